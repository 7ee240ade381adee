// The fifteen study languages in table order; the first seven are the interface languages.
export const STUDY_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne', 'tl', 'id', 'my', 'si', 'hi', 'bn', 'ur', 'pt'];
export const UI_LANGS = STUDY_LANGS.slice(0, 7);

// The sentence given to a word that has no written example yet, and its translation in each language.
export const TEMPLATE_EXAMPLE = {
  ja: (w) => `「${w}」を覚えましょう。`,
  uz: (w) => `«${w}» so‘zini yodlaylik.`,
  en: (w) => `Let's learn the word “${w}”.`,
  ru: (w) => `Давайте выучим слово «${w}».`,
  zh: (w) => `我们来记住“${w}”这个词吧。`,
  vi: (w) => `Hãy cùng ghi nhớ từ “${w}”.`,
  ne: (w) => `“${w}” शब्द सम्झौँ।`,
  tl: (w) => `Tandaan natin ang salitang “${w}”.`,
  id: (w) => `Mari kita hafalkan kata “${w}”.`,
  my: (w) => `“${w}” ဆိုတဲ့ စကားလုံးကို မှတ်ကြစို့။`,
  si: (w) => `“${w}” යන වචනය මතක තබා ගනිමු.`,
  hi: (w) => `आइए “${w}” शब्द याद करें।`,
  bn: (w) => `চলো “${w}” শব্দটি মনে রাখি।`,
  ur: (w) => `آئیے لفظ “${w}” یاد کریں۔`,
  pt: (w) => `Vamos memorizar a palavra “${w}”.`,
};
export const templateReading = (reading) => `「${reading}」をおぼえましょう。`;

// Kanji mnemonic templates: component C with its gloss G, example word W, meaning M, S strokes.
export const MNEMONIC = {
  ja: (c, g, w, m, s) => `部首「${c}（${g}）」と用例「${w}」から「${m}」を覚えよう（${s}画）。`,
  uz: (c, g, w, m, s) => `"${c}" (${g}) radikali va "${w}" misoli orqali "${m}" ma’nosini eslang (${s} chiziq).`,
  en: (c, g, w, m, s) => `Connect radical ${c} (${g}) and ${w} to lock in "${m}" (${s} strokes).`,
  ru: (c, g, w, m, s) => `Свяжите ключ ${c} (${g}) и пример «${w}» со значением «${m}» (${s} черт).`,
  zh: (c, g, w, m, s) => `结合部首「${c}（${g}）」与例词「${w}」记住「${m}」（${s}画）。`,
  vi: (c, g, w, m, s) => `Gắn bộ thủ ${c} (${g}) và từ "${w}" với nghĩa "${m}" (${s} nét).`,
  ne: (c, g, w, m, s) => `मूल तत्व ${c} (${g}) र शब्द "${w}" बाट "${m}" अर्थ सम्झनुहोस् (${s} स्ट्रोक)।`,
  pt: (c, g, w, m, s) => `Ligue o radical ${c} (${g}) à palavra ${w} para fixar "${m}" (${s} traços).`,
};
