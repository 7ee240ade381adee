// Makes the JIS résumé PDF. The PDF library and the Japanese font (almost 2 MB) are loaded on the first
// request only and then kept; the fallback fonts only when a résumé has text the Japanese face lacks.
import { buildRirekishoDocument, RESUME_FONT, type PdfNode } from './documentDefinition';
import { readFontCoverage, type FontCoverage } from './fontCoverage';
import { applyFontRuns, collectTexts, missingFrom, type CoveredFont } from './fontRuns';
import { loadResumePhoto } from './photoEmbed';
import { todayInTokyo, type CalendarDate } from './resumeDates';
import { formFromProfile } from './resumeForm';

export type ResumeProgress = 'loading_font' | 'generating_pdf' | 'downloading' | 'completed' | 'failed';

export const RESUME_FONT_URL = '/SawarabiGothic-Regular.ttf';
export const FONT_FETCH_ERROR = 'Failed to fetch Japanese font file.';

interface FallbackFont {
  name: string;
  url: string;
  /** Whether a character the Japanese face lacks is one this font is there for (decides the download). */
  serves(codePoint: number): boolean;
}

const DEVANAGARI = (cp: number) => (cp >= 0x0900 && cp <= 0x097f) || (cp >= 0xa8e0 && cp <= 0xa8ff) || (cp >= 0x1cd0 && cp <= 0x1cff);

export const FALLBACK_FONTS: readonly FallbackFont[] = [
  { name: 'LohitDevanagari', url: '/fonts/pdf/Lohit-Devanagari.ttf', serves: DEVANAGARI },
  { name: 'DejaVuSans', url: '/fonts/pdf/DejaVuSans.ttf', serves: (cp) => !DEVANAGARI(cp) },
];

type PdfMake = (typeof import('pdfmake/build/pdfmake'))['default'];

interface PdfEngine {
  pdfMake: PdfMake;
  coverage: FontCoverage;
}

let enginePromise: Promise<PdfEngine> | null = null;
const fallbackPromises = new Map<string, Promise<CoveredFont>>();

const faces = (file: string) => ({ normal: file, bold: file, italics: file, bolditalics: file });

async function fetchFont(url: string): Promise<Uint8Array> {
  let response: Response;
  try {
    response = await fetch(url);
  } catch {
    throw new Error(FONT_FETCH_ERROR);
  }
  if (!response.ok) throw new Error(FONT_FETCH_ERROR);
  return new Uint8Array(await response.arrayBuffer());
}

async function loadEngine(): Promise<PdfEngine> {
  const [module, bytes] = await Promise.all([import('pdfmake/build/pdfmake'), fetchFont(RESUME_FONT_URL)]);
  const pdfMake = module.default;
  const file = RESUME_FONT_URL.slice(1);
  pdfMake.sharedVirtualfs.writeFileSync(file, bytes);
  // One face serves normal, bold and italic, so bold text is drawn with the same face; "Roboto", the
  // library's default family, is mapped to it too, so no text can ask for a font that is not there.
  pdfMake.fonts = { ...pdfMake.fonts, [RESUME_FONT]: faces(file), Roboto: faces(file) };
  // Documents are built from profile data: they may not make the library fetch anything by URL.
  pdfMake.setUrlAccessPolicy(() => false);
  return { pdfMake, coverage: readFontCoverage(bytes) };
}

/** Loads the PDF library and the Japanese font once; a failure is forgotten so the next call retries. */
export function initFonts(): Promise<PdfEngine> {
  enginePromise ??= loadEngine().catch((error: unknown) => {
    enginePromise = null;
    throw error;
  });
  return enginePromise;
}

function loadFallback(engine: PdfEngine, font: FallbackFont): Promise<CoveredFont> {
  let promise = fallbackPromises.get(font.name);
  if (!promise) {
    promise = fetchFont(font.url).then((bytes) => {
      const file = font.url.slice(1);
      engine.pdfMake.sharedVirtualfs.writeFileSync(file, bytes);
      engine.pdfMake.fonts = { ...engine.pdfMake.fonts, [font.name]: faces(file) };
      return { name: font.name, coverage: readFontCoverage(bytes) };
    });
    promise.catch(() => fallbackPromises.delete(font.name));
    fallbackPromises.set(font.name, promise);
  }
  return promise;
}

/** The definition with per-run fonts for text the Japanese face lacks (fallbacks fetched as needed). */
async function withFallbackFonts(engine: PdfEngine, doc: PdfNode): Promise<PdfNode> {
  const missing = collectTexts(doc.content).flatMap((t) => missingFrom(t, engine.coverage));
  const primary: CoveredFont = { name: RESUME_FONT, coverage: engine.coverage };
  if (!missing.length) return doc;
  const needed = FALLBACK_FONTS.filter((f) => missing.some((cp) => f.serves(cp)));
  // A fallback that cannot be fetched only costs its characters (left out), never the document.
  const loaded = await Promise.all(needed.map((f) => loadFallback(engine, f).catch(() => null)));
  const fonts = [primary, ...loaded.filter((f): f is CoveredFont => f !== null)];
  return { ...doc, content: applyFontRuns(doc.content, fonts) };
}

export interface GenerateOptions {
  onProgress?: (progress: ResumeProgress) => void;
  /** Tokyo's date to print (today unless given). */
  today?: CalendarDate;
}

/** The résumé of a profile-like record as a PDF blob. */
export async function generateRirekishoBlob(profile: Record<string, unknown>, options: GenerateOptions = {}): Promise<Blob> {
  const report = (p: ResumeProgress) => {
    try {
      options.onProgress?.(p);
    } catch {
      // A progress listener's failure is not the document's.
    }
  };
  try {
    report('loading_font');
    const [engine, photo] = await Promise.all([initFonts(), loadResumePhoto(profile)]);
    report('generating_pdf');
    const form = formFromProfile(profile);
    const doc = await withFallbackFonts(engine, buildRirekishoDocument(form, { today: options.today ?? todayInTokyo(), photo }));
    const blob = await engine.pdfMake.createPdf(doc).getBlob();
    report('downloading');
    report('completed');
    return blob;
  } catch (error) {
    report('failed');
    throw error;
  }
}
