// The 120 N5 kanji as full records (a fallback when the kanji index cannot be fetched).
export { N5_KANJI_LIST } from '../generated/kanjiCatalogN5';
