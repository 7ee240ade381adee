// Driver reference data: the vocabulary every driver form and document shares. Pure data and functions.
// The seven-language labels stay here beside their ids rather than in the translation tables: records store
// the ids, Japanese documents print the official wording kept with them, and foreign licence classes are
// named per licensing system; the labels are part of each record, not interface text.
export * from './language';
export * from './countries';
export * from './driverOptions';
export * from './licenses';
export * from './licenseLabel';
export * from './katakana';
export * from './presets';
export * from './regions';
export * from './resumeWording';
export * from './vehiclePresets';
