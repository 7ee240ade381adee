export * from './languages';
export * from './pick';
export { tableText, tableTexts } from './tableText';
export * from './money';
export * from './dates';
export { i18n, t, initI18n, useT, changeLanguage, currentLanguage, startupLanguage, LANG_STORAGE_KEY } from './engine';
export type { Translate } from './lookup';
