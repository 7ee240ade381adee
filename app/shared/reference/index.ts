// Driver reference data: the vocabulary every driver form and document shares. Pure data and functions.
export * from './language';
export * from './countries';
export * from './driverOptions';
export * from './licenses';
export * from './licenseLabel';
export * from './katakana';
