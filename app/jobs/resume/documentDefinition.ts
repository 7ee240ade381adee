// The JIS résumé (履歴書) as a pdfmake document definition: a pure function of the form, so what the PDF
// says and how its tables are laid out is decided (and tested) here, without fonts or a browser.
import { cleanPdfText } from './pdfText';
import { resumeAge, resumeEraDate, type CalendarDate } from './resumeDates';
import { historyRows, licenseRows, motivationBoxText, requestsBoxText, resumeAddress, type TableRow } from './resumeContent';
import type { ResumeForm } from './resumeForm';

export const RESUME_FONT = 'SawarabiGothic';

/** A pdfmake node: plain data (and the table layouts' callbacks), never a class instance. */
export type PdfNode = Record<string, unknown>;

export interface DocumentOptions {
  /** Tokyo's date the résumé is dated and the age is counted on. */
  today: CalendarDate;
  /** The photo as a JPEG or PNG data URL, or none. */
  photo?: string | null;
}

const LINE = '#999999';
const LABEL_COLOR = '#666666';

const styles = {
  title: { fontSize: 18, bold: true, characterSpacing: 6 },
  subtitle: { fontSize: 7.5, alignment: 'right' },
  label: { fontSize: 7, color: LABEL_COLOR },
  value: { fontSize: 10 },
};

const thin = (width: number) => ({
  hLineWidth: () => width,
  vLineWidth: () => width,
  hLineColor: () => LINE,
  vLineColor: () => LINE,
});

const one = (value: unknown) => cleanPdfText(value);
const many = (value: unknown) => cleanPdfText(value, true);

function photoCell(photo: string | null | undefined): PdfNode {
  // Fitted into the 70 × 90 pt box, keeping the photo's proportions: a photo that is not 3:4 is not stretched.
  if (photo) return { image: photo, fit: [70, 90], alignment: 'center', margin: [2, 2, 2, 2], rowSpan: 3 };
  return {
    rowSpan: 3,
    stack: [
      { text: '写　真', fontSize: 6.5, color: LINE, alignment: 'center', margin: [0, 24, 0, 2] },
      { text: '（3cm x 4cm）', fontSize: 6.5, color: LINE, alignment: 'center' },
      { text: 'カラー・脱帽', fontSize: 6.5, color: LINE, alignment: 'center' },
    ],
  };
}

function nameCell(form: ResumeForm): PdfNode {
  return {
    colSpan: 2,
    table: {
      widths: [45, '*'],
      body: [
        [{ text: 'ふりがな', style: 'label' }, { text: one(form.furigana), style: 'label' }],
        [{ text: '氏　　名', style: 'label', margin: [0, 4, 0, 0] }, { text: one(form.fullName), fontSize: 13, bold: true }],
      ],
    },
    layout: {
      // Only the rule under the furigana row: the outer table draws the cell's frame.
      hLineWidth: (i: number) => (i === 1 ? 0.5 : 0),
      vLineWidth: () => 0,
      hLineColor: () => LINE,
    },
  };
}

function birthCell(form: ResumeForm, today: CalendarDate): PdfNode {
  const era = resumeEraDate(form.birthDate);
  const age = resumeAge(form.birthDate, today);
  const gender = form.gender === 'male' ? '男' : form.gender === 'female' ? '女' : '';
  return {
    colSpan: 2,
    table: {
      widths: [45, '*', 58, 20],
      body: [
        [
          { text: '生年月日', style: 'label' },
          { text: era ? `${era} 生` : '', style: 'value' },
          { text: `（満 ${age === '' ? '  ' : age} 歳）`, style: 'value' },
          { text: gender, style: 'value', alignment: 'center' },
        ],
      ],
    },
    layout: {
      hLineWidth: () => 0,
      // The gender mark sits in a cell of its own, set off by a rule on its left.
      vLineWidth: (i: number) => (i === 3 ? 0.5 : 0),
      vLineColor: () => LINE,
    },
  };
}

function addressCell(form: ResumeForm): PdfNode {
  const address = many(resumeAddress(form));
  const postal = one(form.postalCode).trim();
  return {
    colSpan: 2,
    stack: [
      { columns: [{ text: 'ふりがな', style: 'label', width: 45 }, { text: one(form.addressFurigana), style: 'label' }] },
      {
        columns: [
          { text: '現 住 所', style: 'label', width: 45, margin: [0, 3, 0, 0] },
          { text: postal ? `〒 ${postal}\n${address}` : address, style: 'value' },
        ],
      },
    ],
  };
}

function contactRow(form: ResumeForm): PdfNode[] {
  return [
    { columns: [{ text: '電話番号', style: 'label', width: 45 }, { text: one(form.phone), style: 'value' }] },
    { text: `E-mail: ${one(form.email)}`, fontSize: 8, colSpan: 2 },
    {},
  ];
}

function personalBlock(form: ResumeForm, options: DocumentOptions): PdfNode {
  return {
    table: {
      widths: ['*', 50, 80],
      body: [
        [nameCell(form), {}, photoCell(options.photo)],
        [birthCell(form, options.today), {}, {}],
        [addressCell(form), {}, {}],
        contactRow(form),
      ],
    },
    layout: thin(0.5),
    margin: [0, 6, 0, 10],
  };
}

function rowCells(row: TableRow): PdfNode[] {
  return [
    { text: one(row.year), alignment: 'center' },
    { text: one(row.month), alignment: 'center' },
    { text: one(row.text), ...(row.align ? { alignment: row.align } : {}) },
  ];
}

/** The dated table shared by 学歴・職歴 and 免許・資格: 年 | 月 | content. */
export function datedTable(heading: string, rows: TableRow[]): PdfNode {
  const header = [
    { text: '年', style: 'label', alignment: 'center' },
    { text: '月', style: 'label', alignment: 'center' },
    { text: heading, style: 'label', alignment: 'center' },
  ];
  const body = [header, ...rows.map(rowCells)];
  return {
    // Rows keep the printed form's height even when empty, so a short history still fills its grid.
    table: { widths: [50, 30, '*'], headerRows: 1, heights: (row: number) => (row === 0 ? 12 : 16), body },
    layout: {
      hLineWidth: (i: number) => (i <= 1 || i === body.length ? 0.5 : 0.2),
      vLineWidth: () => 0.5,
      hLineColor: () => LINE,
      vLineColor: () => LINE,
      paddingTop: () => 2,
      paddingBottom: () => 2,
    },
    margin: [0, 0, 0, 10],
  };
}

function freeTextBlock(form: ResumeForm): PdfNode {
  const label = (text: string) => ({ text, style: 'label' });
  const body = [
    [{ stack: [label('志望動機・自己PR・特技など'), { text: many(motivationBoxText(form)), lineHeight: 1.3, style: 'value' }] }],
    [{ stack: [label('趣味・特技'), { text: many(form.hobbies), style: 'value' }] }],
    [
      {
        stack: [
          label('本人希望記入欄（特に給料・職種・勤務時間・勤務地・その他希望があれば記入）'),
          { text: many(requestsBoxText(form)), style: 'value' },
        ],
      },
    ],
  ];
  return { table: { widths: ['*'], heights: [80, 40, 30], body }, layout: thin(0.5) };
}

export function buildRirekishoDocument(form: ResumeForm, options: DocumentOptions): PdfNode {
  return {
    pageSize: 'A4',
    pageOrientation: 'portrait',
    pageMargins: [35, 40, 35, 40],
    info: { title: '履歴書', creator: 'Zelvo' },
    defaultStyle: { font: RESUME_FONT, fontSize: 9.5, color: '#333333' },
    styles,
    content: [
      {
        columns: [
          { text: '履　歴　書', style: 'title', width: '*' },
          { text: `${resumeEraDate(options.today)} 現在`, style: 'subtitle', width: 'auto', margin: [0, 10, 0, 0] },
        ],
      },
      personalBlock(form, options),
      datedTable('学 歴 ・ 職 歴', historyRows(form)),
      datedTable('免 許 ・ 資 格', licenseRows(form)),
      freeTextBlock(form),
    ],
  };
}
