// What the preparation notice lists: the server's missing items, normalised by the same engine rule the
// passport screen uses (aliases, upper case, each once, the three defaults when the answer named none),
// with the roll-call video added when a readiness result says there is none.
import { callEngine } from '../../platform/engine';
import type { PrepItem } from '../../platform/engineRecords';

export function prepItemsFor(missingItems: unknown, readiness: { hasTenkoVideo?: unknown } | null = null): PrepItem[] {
  return callEngine('normalizePrepItems', Array.isArray(missingItems) ? missingItems : null, readiness);
}

const ITEM_TEXT: Record<string, { key: string; def: string }> = {
  SSW_EXAM: { key: 'sswItemSswExam', def: '自動車運送業分野 特定技能1号評価試験の合格日' },
  JAPANESE_N4_OR_JFT: { key: 'sswItemJapaneseN4', def: '日本語の証明（JLPT N4以上またはJFT-Basic）' },
  JAPANESE_N3: { key: 'sswItemJapaneseN3', def: '日本語JLPT N3以上の証明（バス・タクシーに必要）' },
  STAY_90_DAYS: { key: 'sswItemStay90', def: '外国免許の発行日・有効期限と、発給国での90日以上の滞在' },
  DRIVING_RECORD_CERT: { key: 'sswItemDrivingRecord', def: '更新された免許のための運転経歴証明書' },
  TENKO_VIDEO: { key: 'sswItemTenkoVideo', def: '日本の人事担当者向け30秒「点呼」安全動画' },
};

/** The translation key and Japanese default of an item; an item this build does not know shows its code. */
export function prepItemText(item: string): { key: string; def: string } | null {
  return ITEM_TEXT[item] ?? null;
}
