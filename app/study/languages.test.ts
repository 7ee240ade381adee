import { describe, expect, it } from 'vitest';
import { isStudyLangRtl, normalizeStudyLang, STUDY_LANG_CODES } from './languages';

describe('normalizeStudyLang', () => {
  it.each([
    ['fil-PH', 'en', 'tl'], ['Filipino', 'en', 'tl'], [' PT_br ', 'en', 'pt'], ['zh-Hant-TW', 'en', 'zh'], ['bangla', 'en', 'bn'],
    ['vn', 'uz', 'vi'], ['ja', 'en', 'ja'], ['', 'uz', 'uz'], ['xx', 'en', 'en'], ['klingon', 'uz', 'uz'], ['uzb-Latn', 'en', 'uz'],
    ['rus', 'en', 'ru'], ['mya', 'en', 'my'], ['hindi-IN', 'en', 'hi'],
  ])('%s with fallback %s gives %s', (input, fallback, want) => {
    expect(normalizeStudyLang(input, fallback)).toBe(want);
  });

  it('keeps the fifteen codes in table order and treats only Urdu as right-to-left', () => {
    expect(STUDY_LANG_CODES.join(',')).toBe('ja,uz,en,ru,zh,vi,ne,tl,id,my,si,hi,bn,ur,pt');
    expect(STUDY_LANG_CODES.filter(isStudyLangRtl)).toEqual(['ur']);
    expect(isStudyLangRtl('urdu')).toBe(true);
  });
});
