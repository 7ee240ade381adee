import { beforeAll, describe, expect, it } from 'vitest';
import { changeLanguage, initI18n, startupLanguage, t } from './engine';

beforeAll(() => {
  initI18n('ja');
});

describe('t: lookup order and pass-through', () => {
  it.each([
    ['absent key with a default', () => t(undefined, 'Fallback'), 'Fallback'],
    ['null key', () => t(null), ''],
    ['number key', () => t(42), '42'],
    ['object key passes the first text argument', () => t({ a: 1 }, { defaultValue: 'x' }, 'Shown'), 'Shown'],
    ['missing key with a default', () => t('noSuchKey', 'Def'), 'Def'],
    ['missing key with defaultValue', () => t('noSuchKey', { defaultValue: 'Def2' }), 'Def2'],
    ['missing key without a default', () => t('noSuchKey'), 'noSuchKey'],
    ['default is interpolated', () => t('noSuchKey', '{{n}} items', { n: 3 }), '3 items'],
  ])('%s', (_name, call, expected) => {
    expect(call()).toBe(expected);
  });

  it('uses the current language, then English, then the default', () => {
    changeLanguage('ru', false);
    expect(t('navHome', 'ホーム')).toBe('Главная');
    changeLanguage('ja', false);
    expect(t('navHome', 'Home')).toBe('ホーム');
    expect(t('homeGreeting', { name: 'Aziz' })).toBe('こんにちは、Azizさん');
  });

  it('keeps keys with dots, colons and brackets as whole keys', () => {
    // Stored option values are keys as written; none of them may be split into a path.
    expect(t('Futsu (Oddiy).x: y', 'kept')).toBe('kept');
  });

  it('sets the document language on every change', () => {
    changeLanguage('vi', false);
    expect(document.documentElement.lang).toBe('vi');
    changeLanguage('ja', false);
    expect(document.documentElement.lang).toBe('ja');
  });
});

describe('startupLanguage', () => {
  it.each([
    ['?lang=ru', null, 'ru'],
    ['?lang=de', 'vi', 'vi'],
    ['', 'uz', 'uz'],
    ['', 'xx', 'ja'],
    ['?lang=ZH', null, 'ja'],
    ['', null, 'ja'],
  ])('%s with stored %s → %s', (search, stored, expected) => {
    expect(startupLanguage(search, stored)).toBe(expected);
  });
});
