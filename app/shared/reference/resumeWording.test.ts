import { describe, expect, it } from 'vitest';
import {
  MOTIVATION_PRESETS,
  REFERENCE_LANGUAGES,
  SELF_PR_PRESETS,
  formatResumeAddress,
  formatResumeEducation,
  formatResumeLicense,
  formatResumeWork,
  resolveMotivationJa,
  resolveSelfPrJa,
} from './index';

describe('résumé address', () => {
  it.each([
    ['Toshkent sh., Chilonzor', 'UZ', 'ウズベキスタン・タシュケント（Toshkent sh., Chilonzor）'],
    ['г. Ташкент, ул. Навои 5', 'uz', 'ウズベキスタン・タシュケント（г. Ташкент, ул. Навои 5）'],
    ["Farg`ona viloyati", 'UZ', "ウズベキスタン・フェルガナ（Farg`ona viloyati）"],
    ['', 'VN', 'ベトナム（海外在住）'],
    ['ウズベキスタン タシケント市', 'UZ', 'ウズベキスタン タシケント市'],
    ['Kathmandu-5, Nepal', 'NP', 'ネパール・カトマンズ（Kathmandu-5, Nepal）'],
    // Not a whole word: "Toshkentskaya" names no region.
    ['Toshkentskaya 12', 'UZ', 'ウズベキスタン（Toshkentskaya 12）'],
    ['東京都江東区豊洲1-2-3', 'JP', '東京都江東区豊洲1-2-3'],
    ['', 'JP', ''],
    ['Hanoi, Ba Dinh', '', 'ハノイ（Hanoi, Ba Dinh）'],
    ['Some street 5', 'JP', 'Some street 5'],
    ['Main St 1', 'US', '外国（その他）（Main St 1）'],
  ])('%s (%s) → %s', (address, country, expected) => {
    expect(formatResumeAddress(address, country)).toBe(expected);
  });
});

describe('résumé licence line', () => {
  it.each([
    ['lic_futsu', { licenseOrigin: 'jp_license', licenseTransmission: 'AT' }, '普通自動車一種（総重量3.5t未満・最大積載2t未満）（日本の免許証保有・AT限定）'],
    ['oogata', { licenseOrigin: 'school_planned' }, '大型一種免許（日本の教習所で取得希望）'],
    ['lic_oogata', { residenceCountry: 'UZ', licenseTransmission: 'MT', maxDrivenTonnage: 'over_11t', gaimenStay3Months: 'yes' },
      '外国運転免許〔ウズベキスタン〕（日本の大型一種相当・MT・実務乗務: 大型トラック相当（11t以上・10t大型ダンプ・長距離等）・発給国3ヶ月滞在要件充足・外免切替予定）'],
    ['kenin', { licenseOrigin: 'foreign_gaimen', residenceCountry: 'JP', nationalityCode: 'VN' }, '外国運転免許〔ベトナム〕（日本のけん引一種相当・外免切替予定）'],
    ['kenin', { licenseOrigin: 'foreign_gaimen' }, '外国運転免許〔外国（その他）〕（日本のけん引一種相当・外免切替予定）'],
    ['tractor', {}, 'tractor'],
  ])('%s %j', (id, context, expected) => {
    expect(formatResumeLicense(id, context)).toBe(expected);
  });
});

describe('school and job lines', () => {
  it.each([
    [{ school: 'Tashkent State University', major: 'Logistics' }, 'Tashkent State University 〔4年制大学（学士課程）〕 （専攻: Logistics）'],
    [{ school: 'Andijon avtotransport kolleji' }, 'Andijon avtotransport kolleji 〔専門学校・カレッジ〕'],
    [{ school: 'Texnikum No. 3' }, 'Texnikum No. 3 〔専門学校・カレッジ〕'],
    [{ school: '第一高校', degreeLevel: 'high_school' }, '第一高校 〔高等学校・リツェイ卒業〕'],
    [{ school: '', major: 'Math' }, '（専攻: Math）'],
  ])('education %j', (entry, expected) => {
    expect(formatResumeEducation(entry)).toBe(expected);
  });

  it.each([
    [{ company: 'Asia Trans', position: 'Fura haydovchisi' }, 'Asia Trans', 'トレーラー・けん引運転手（Fura haydovchisi）'],
    [{ position: 'Og‘ir yuk mashinasi haydovchisi' }, '物流・運送企業', '大型トラック運転手（10t車以上）（Og‘ir yuk mashinasi haydovchisi）'],
    [{ position: 'Водитель тяжелого грузовика' }, '物流・運送企業', '大型トラック運転手（10t車以上）（Водитель тяжелого грузовика）'],
    [{ position: 'Driver 10 t' }, '物流・運送企業', '大型トラック運転手（10t車以上）（Driver 10 t）'],
    [{ position: 'Sherman' }, '物流・運送企業', '大型トラック運転手（10t車以上）（Sherman）'],
    [{ position: 'Manager' }, '物流・運送企業', 'Manager'],
    [{ position: '大型ドライバー' }, '物流・運送企業', '大型トラック運転手（10t車以上）'],
    [{ company: 'X', position: '', roleCategory: 'bus_driver' }, 'X', 'バス運転手（路線バス・観光バス・送迎バス）'],
    [{ company: 'X', position: 'Cook' }, 'X', 'Cook'],
    [{}, '物流・運送企業', 'ドライバー'],
  ])('work %j', (entry, company, position) => {
    expect(formatResumeWork(entry)).toEqual({ companyLabel: company, positionLabel: position });
  });
});

describe('motivation and self-PR', () => {
  const [safety, heavy] = MOTIVATION_PRESETS;
  it('every preset text exists in every form language', () => {
    for (const preset of [...MOTIVATION_PRESETS, ...SELF_PR_PRESETS]) {
      for (const lang of REFERENCE_LANGUAGES) expect(preset.nativeTexts[lang].length, `${preset.id} ${lang}`).toBeGreaterThan(28);
      expect(preset.nativeTexts.ja).toBe(preset.jaText);
    }
  });

  it.each([
    [{ motivation: '' }, safety.jaText],
    [{ motivation: 'x', motivationJa: '  丁寧に運転します。 ' }, '丁寧に運転します。'],
    [{ motivation: `  ${heavy.nativeTexts.ne} (edited)` }, heavy.jaText],
    [{ motivation: heavy.nativeTexts.uz.slice(0, 40) }, heavy.jaText],
    [{ motivation: '日本で長く働きたいです。' }, '日本で長く働きたいです。'],
    [{ motivation: 'Men Yaponiyada ishlashni xohlayman' }, `${safety.jaText}\n【候補者原文】: Men Yaponiyada ishlashni xohlayman`],
  ])('motivation %j', (profile, expected) => {
    expect(resolveMotivationJa(profile)).toBe(expected);
  });

  it('self-PR uses its own preset', () => {
    expect(resolveSelfPrJa({ selfPR: '' })).toBe(SELF_PR_PRESETS[0].jaText);
    expect(resolveSelfPrJa({ selfPR: 'Strong' })).toBe(`${SELF_PR_PRESETS[0].jaText}\n【候補者原文】: Strong`);
  });
});
