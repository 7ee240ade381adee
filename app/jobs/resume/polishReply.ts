// "Polish with AI" for the motivation and self-PR boxes: what the assistant is asked, and which replies
// may go into a résumé. A reply is typed into the driver's document, so anything that is not plainly a
// Japanese résumé paragraph is kept out.

export type PolishKind = 'motivation' | 'selfPR';

export const POLISH_TIMEOUT_MS = 12_000;
export const POLISH_MAX_LENGTH = 1500;
export const POLISH_MIN_JAPANESE_SHARE = 0.3;

/** Put in place of a reply that advertises the app or turned into a list. */
export const POLISH_FALLBACK_TEXT =
  '貴社の業務に誠実に取り組み、日本の交通法規と安全運転を徹底して、長く安定して貢献したいと考えております。どうぞよろしくお願い申し上げます。';

const BOX_NAME: Record<PolishKind, string> = { motivation: '志望動機', selfPR: '自己PR' };

export function polishRequest(draft: string, kind: PolishKind): Record<string, unknown> {
  const message =
    `次の下書き（日本語・ウズベク語・英語・ロシア語・中国語・ベトナム語・ネパール語のいずれか）を、JIS規格の履歴書の「${BOX_NAME[kind]}」欄に書く自然で丁寧な日本語（200〜300文字）に翻訳・清書してください。` +
    `事実は変えず、見出しや箇条書きは付けず、本文だけを返してください。\n\n下書き:\n${draft}`;
  return { message, mode: 'fast', speechLang: 'ja-JP', role: 'driver', stream: false, bypassCache: true };
}

/** The assistant's text without citation marks, a sources section, bold marks and wrapping quotes. */
export function cleanAssistantText(text: string): string {
  return text
    .replace(/【出典】[\s\S]*$/, '')
    .replace(/\[\d+\]/g, '')
    .replace(/\*\*/g, '')
    .trim()
    .replace(/^["'「『“]+|["'」』”]+$/g, '')
    .trim();
}

const JAPANESE_CHAR = /[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9f]/gu;
const OWN_FEATURES = /zelvo\s*(?:meet|maps?|radio|マップ|ラジオ|ミート)|ゼルボ/i;
const NUMBERED_LINE = /^\s*(?:\d+\s*[.)．、）]|[①-⑳]|[（(]\d+[）)])/m;

export type PolishOutcome = { kind: 'accepted'; text: string } | { kind: 'refused' };

export function japaneseShare(text: string): number {
  const letters = text.replace(/\s/g, '');
  if (!letters) return 0;
  return (letters.match(JAPANESE_CHAR)?.length ?? 0) / letters.length;
}

/** Whether and how a reply of the assistant may fill the box. */
export function gatePolishReply(reply: unknown): PolishOutcome {
  const record = reply && typeof reply === 'object' ? (reply as Record<string, unknown>) : {};
  const raw = typeof record.text === 'string' && record.text ? record.text : typeof record.reply === 'string' ? record.reply : '';
  const text = cleanAssistantText(raw);
  if (!text || text.length > POLISH_MAX_LENGTH || japaneseShare(text) < POLISH_MIN_JAPANESE_SHARE) return { kind: 'refused' };
  if (OWN_FEATURES.test(text) || NUMBERED_LINE.test(text)) return { kind: 'accepted', text: POLISH_FALLBACK_TEXT };
  return { kind: 'accepted', text };
}

export type PolishTransport = (body: Record<string, unknown>, signal: AbortSignal) => Promise<unknown>;

/**
 * Asks the assistant (when there is one) and gates its reply. No assistant, a failure, a time-out or a
 * refused reply all give "refused": the driver's own text stays.
 */
export async function polishDraft(draft: string, kind: PolishKind, send: PolishTransport | null): Promise<PolishOutcome> {
  if (!send || !draft.trim()) return { kind: 'refused' };
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), POLISH_TIMEOUT_MS);
  try {
    return gatePolishReply(await send(polishRequest(draft, kind), controller.signal));
  } catch {
    return { kind: 'refused' };
  } finally {
    clearTimeout(timer);
  }
}
