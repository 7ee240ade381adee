import { beforeAll, describe, expect, it } from 'vitest';
import { loadTestEngine } from '../../platform/testing/engine';
import { MOTIVATION_PRESETS } from '../../shared/reference';
import { buildRirekishoDocument, type PdfNode } from './documentDefinition';
import { historyRows, licenseRows, requestsBoxText } from './resumeContent';
import { formFromProfile, type ResumeForm } from './resumeForm';

const today = { year: 2026, month: 12, day: 14 };
const form = (profile: Record<string, unknown>): ResumeForm => formFromProfile(profile);
const texts = (rows: { text: string }[]) => rows.map((r) => r.text);

describe('history rows', () => {
  it('one school and no work: heading, school rows, 以上 and blanks up to twelve', () => {
    const rows = historyRows(form({ educationHistory: [{ school: 'Tashkent Lyceum No. 5', startDate: '2012-09', endDate: '2015-06' }] }));
    expect(rows).toHaveLength(12);
    expect(rows.slice(0, 4)).toEqual([
      { year: '', month: '', text: '学　　歴', align: 'center' },
      { year: '平成24', month: '9', text: 'Tashkent Lyceum No. 5 〔高等学校・リツェイ〕　入学' },
      { year: '平成27', month: '6', text: 'Tashkent Lyceum No. 5 〔高等学校・リツェイ〕　卒業' },
      { year: '', month: '', text: '以　　上', align: 'right' },
    ]);
    expect(rows.slice(4).every((r) => r.text === '' && r.year === '')).toBe(true);
  });

  it.each([
    ['current school', { educationHistory: [{ school: 'Uni', startDate: '2020-04', endDate: 'Present' }] }, ['Uni　入学', 'Uni　現在在学中']],
    ['degree as written', { educationHistory: [{ school: 'A', endDate: '2019-03', degree: '修士課程修了' }] }, ['A　修士課程修了']],
    ['degree without 卒', { educationHistory: [{ school: 'A', endDate: '2019-03', degree: '学士' }] }, ['A　学士　卒業']],
    ['undated school', { educationHistory: [{ school: 'A', major: 'B' }] }, ['A （専攻: B）　卒業']],
    ['job still held', { workHistory: [{ company: 'Aoba', roleCategory: 'taxi_driver', startDate: '2021-05', isCurrent: true }] },
      ['Aoba（タクシードライバー・ハイヤー運転手）　入社', '現在に至る']],
    ['job held without start', { workHistory: [{ company: 'Aoba', position: 'Driver', isCurrent: true }] }, ['Aoba（トラック・車両運転手（Driver））　在職中']],
    ['job left', { workHistory: [{ company: 'Aoba', position: 'ドライバー', startDate: '2018-04', endDate: '2020/3' }] },
      ['Aoba（ドライバー）　入社', 'Aoba　一身上の都合により退社']],
    ['undated job', { workHistory: [{ position: 'Cook' }] }, ['物流・運送企業（Cook）']],
  ])('%s', (_, profile, expected) => {
    const rows = texts(historyRows(form(profile))).filter((t) => t && !/歴|以/.test(t));
    expect(rows).toEqual(expected);
  });

  it('is blank without any history', () => {
    expect(historyRows(form({})).every((r) => r.text === '')).toBe(true);
  });
});

describe('licence rows', () => {
  it('a driver living abroad gets the foreign-licence wording instead of the Japanese class', () => {
    const rows = texts(licenseRows(form({ residenceCountry: 'UZ', driverLicenses: ['lic_oogata'], maxDrivenTonnage: 'trailer' })));
    expect(rows[0]).toBe('外国運転免許〔ウズベキスタン〕（日本の大型一種相当・MT・実務乗務: けん引・トレーラー（フルトレーラー・セミトレーラー）・発給国3ヶ月滞在要件充足・外免切替予定）');
    expect(rows).toHaveLength(6);
  });

  it('a driver in Japan with a Japanese licence gets the official names, certificates and JLPT', () => {
    const rows = texts(licenseRows(form({
      residenceCountry: 'JP', licenseOrigin: 'jp_license', licenseTransmission: 'AT', driverLicenses: ['lic_oogata', 'lic_tractor'],
      techCertificates: ['tech_forklift', 'drone'], jlptStatus: { level: 'N3' },
    })));
    expect(rows).toEqual([
      '大型自動車第一種免許（AT限定） 取得', 'TRACTOR 運転免許（AT限定） 取得', 'フォークリフト運転技能講習 修了', 'DRONE 資格 修了',
      '日本語能力試験 N3 相当（自己申告）', '',
    ]);
  });

  it('a planned licence says so', () => {
    expect(texts(licenseRows(form({ licenseOrigin: 'school_planned', driverLicenses: ['chugata'] })))[0]).toBe('中型一種免許（日本の教習所で取得希望）');
  });
});

describe('requests box', () => {
  it.each([
    [{}, '貴社規定に従います。'],
    [{ nationality: 'UZ', visaStatus: 'ssw1_driver', personalRequests: '関東希望' }, '【国籍】 ウズベキスタン　【在留資格・応募区分】 特定技能1号（自動車運送業）\n関東希望'],
    [{ nationality: 'Kyrgyz' }, '【国籍】 Kyrgyz\n貴社規定に従います。'],
  ])('%j', (profile, expected) => {
    expect(requestsBoxText(form(profile))).toBe(expected);
  });
});

/** Every text of a node tree, in document order. */
function allTexts(node: unknown): string[] {
  if (Array.isArray(node)) return node.flatMap(allTexts);
  if (!node || typeof node !== 'object') return [];
  const n = node as PdfNode;
  const own = typeof n.text === 'string' ? [n.text] : [];
  return [...own, ...Object.entries(n).filter(([k]) => k !== 'text').flatMap(([, v]) => allTexts(v))];
}

describe('the document definition', () => {
  beforeAll(loadTestEngine);
  const full = form({
    fullName: 'Aziz Karimov', birthDate: '2019-04-30', gender: 'male', residenceCountry: 'UZ', address: 'Toshkent sh., Chilonzor',
    postalCode: '100000', phone: '+998 90 123 45 67', email: 'aziz@example.com', motivation: 'Men haydovchiman', hobbies: 'Futbol\nKitob',
  });

  it('is an A4 page in Sawarabi Gothic with the title and the era date of today', () => {
    const doc = buildRirekishoDocument(full, { today });
    expect(doc).toMatchObject({ pageSize: 'A4', pageMargins: [35, 40, 35, 40], defaultStyle: { font: 'SawarabiGothic', fontSize: 9.5, color: '#333333' } });
    const [title] = doc.content as PdfNode[];
    expect(allTexts(title)).toEqual(['履　歴　書', '令和8年12月14日 現在']);
  });

  it('prints the birth date by era, a blank age under 16, the gender mark and the placeholder photo box', () => {
    const t = allTexts(buildRirekishoDocument(full, { today }).content);
    expect(t).toContain('平成31年4月30日 生');
    expect(t).toContain('（満    歳）');
    expect(t).toContain('男');
    expect(t).toEqual(expect.arrayContaining(['写　真', '（3cm x 4cm）', 'カラー・脱帽']));
    expect(t).toContain('〒 100000\nウズベキスタン・タシュケント（Toshkent sh., Chilonzor）');
    expect(t).toContain('E-mail: aziz@example.com');
    expect(t).toContain(`${MOTIVATION_PRESETS[0].jaText}\n【候補者原文】: Men haydovchiman\n\n${'健康管理と時間厳守を徹底しており、長距離・早朝・夜間の運行スケジュールにも柔軟に対応できます。車両の日常点検と丁寧な挨拶・礼儀を大切にしています。'}`);
    expect(t).toContain('Futbol\nKitob');
  });

  it('prints an adult age and the photo at 70 × 90 pt spanning three rows', () => {
    const doc = buildRirekishoDocument({ ...full, birthDate: '1990-05-01' }, { today, photo: 'data:image/jpeg;base64,/9j/' });
    const personal = (doc.content as PdfNode[])[1] as { table: { widths: unknown[]; body: PdfNode[][] } };
    expect(personal.table.widths).toEqual(['*', 50, 80]);
    expect(personal.table.body[0][2]).toMatchObject({ image: 'data:image/jpeg;base64,/9j/', fit: [70, 90], rowSpan: 3 });
    expect(allTexts(personal)).toContain('（満 36 歳）');
  });

  it('leaves the name empty for the guest and cleans what it prints', () => {
    const t = allTexts(buildRirekishoDocument(form({ fullName: 'Mehmon', phone: '090‐1234\n5678' }), { today }).content);
    expect(t).toContain('090-1234 5678');
    expect(t).not.toContain('Mehmon');
  });

  it('draws the history table with the ruled grid of the printed form', () => {
    const history = (buildRirekishoDocument(full, { today }).content as PdfNode[])[2] as {
      table: { widths: unknown[]; body: PdfNode[][] };
      layout: { hLineWidth: (i: number) => number; paddingTop: () => number };
    };
    expect(history.table.widths).toEqual([50, 30, '*']);
    expect(history.table.body).toHaveLength(13);
    const rules = history.table.body.map((_, i) => history.layout.hLineWidth(i)).concat(history.layout.hLineWidth(13));
    expect(rules.slice(0, 3)).toEqual([0.5, 0.5, 0.2]);
    expect(rules.at(-1)).toBe(0.5);
    expect(history.layout.paddingTop()).toBe(2);
  });
});
