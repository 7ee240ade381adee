export * from './japanSearchMatch';
export * from './localizeJapanLocation';
export * from './japanRegions';
export type * from './types';
