/*
 * Translates Japanese job-ad text one line, sentence and clause at a time. translateText cuts the
 * normalised text into lines, sets aside a leading bullet and splits each line at 。, ! and ?.
 * translateSentence peels off leading 【headings】 and cuts the rest at 、 outside brackets.
 * translateClause tries, in order: passing non-Japanese text through, an exact lexicon entry, a
 * word list, the sentence rules in table order, and a whole place name; anything else is kept
 * behind kUntranslatedMark. Brackets inside a word list recurse back into translateSentence, and
 * the depth argument bounds that recursion.
 */
#include "translate/rule_translator.hpp"

#include <optional>
#include <utility>

#include "places/localize.hpp"
#include "places/transliterate.hpp"
#include "text/normalize.hpp"
#include "translate/lexicon.hpp"
#include "translate/money.hpp"
#include "translate/rules.hpp"
#include "translate/text_shape.hpp"

namespace zelvo::translate {
namespace {

using places::Lang;

// Both the bracket recursion in wordList and the heading loop in translateSentence stop at this
// depth, so 20000 nested （ or 【 cannot overflow the stack.
constexpr int kMaxNesting = 4;  // brackets inside brackets; deeper text is left untranslated
// Job-ad clauses are short; a longer run of text is no clause of an ad (and matching rules against it
// would cost time that grows with its length squared), so it is left untranslated.
constexpr std::size_t kMaxClauseBytes = 600;
// The longest place name tried inside a clause, in characters (whole addresses are tried as a clause).
constexpr std::size_t kMaxPlaceChars = 16;

// `i` may equal s.size(), which gives an empty substring; a larger `i` makes substr throw, so
// callers keep i <= s.size().
bool startsWith(std::string_view s, std::size_t i, std::string_view p) { return s.substr(i, p.size()) == p; }

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A kana or kanji character at `i` (the middle dot separates words, so it is not one).
bool japaneseCharAt(std::string_view s, std::size_t i, std::size_t* size) {
  *size = utf8Length(static_cast<unsigned char>(s[i]));
  // A lead byte whose sequence would run past the end counts as one byte, which then fails the
  // size > 1 test.
  if (i + *size > s.size()) *size = 1;
  return *size > 1 && !startsWith(s, i, "・") && hasJapanese(s.substr(i, *size));
}

struct Result {
  std::string text;
  bool ok = true;
  // When false, translateSentence leaves the clause's case alone; its text holds no Japanese that
  // needs counting.
  bool fromJapanese = true;  // a translation, as opposed to Latin text passed through as written
};

// Declared ahead because wordList translates bracketed text as a sentence of its own.
Result translateSentence(std::string_view body, Lang lang, bool capitalize, int depth);

// ---------------------------------------------------------------------------------------------------
// Place names: whatever the place tables localise completely (prefectures, cities, wards, stations,
// lines, and bare city names known as station names such as 札幌).

struct Affix {
  std::string_view prefix, suffix;
};

// The station marker for each language; placeName strips it from a localised station name when
// present, so the bare name can stand in a list.
Affix stationAffix(Lang lang) {
  switch (lang) {
    case Lang::uz: return {"", " bekati"};
    case Lang::ru: return {"ст. ", ""};
    case Lang::zh: return {"", "站"};
    case Lang::vi: return {"Ga ", ""};
    case Lang::ne: return {"", " स्टेशन"};
    case Lang::ja: return {"", "駅"};
    default: return {"", " Stn."};
  }
}

// A name counts as known only when its English form changed and holds no Japanese, so a partly
// localised name is rejected. The free-text tables are tried before the station table.
std::optional<std::string> placeName(std::string_view name, Lang lang) {
  const std::string en = places::localizeFreeText(name, Lang::en);
  if (en != name && !hasJapanese(en)) return places::localizeFreeText(name, lang);
  const std::string station = places::localizeStation(name, Lang::en);
  if (station == name || hasJapanese(station)) return std::nullopt;
  std::string local = places::localizeStation(name, lang);
  const Affix a = stationAffix(lang);
  if (!a.prefix.empty() && local.starts_with(a.prefix)) local.erase(0, a.prefix.size());
  // The length test keeps a name that is only the suffix; an emptied name is caught at the next
  // check.
  if (!a.suffix.empty() && local.size() > a.suffix.size() && local.ends_with(a.suffix))
    local.erase(local.size() - a.suffix.size());
  if (local.empty()) return std::nullopt;
  return local;
}

// ---------------------------------------------------------------------------------------------------
// Word lists: a clause made only of known words, amounts, numbers, Latin words and places, with ・ / 〜
// brackets, spaces and the joining words と, 兼 and 及び between them.

enum class Kind { Word, Space, List, Slash, Range, Join, Open, Close };

struct Token {
  Kind kind;
  std::string text;
};

// Only zh and vi render 兼 differently from the other joins.
std::string_view joinText(std::string_view ja, Lang lang) {
  const bool alongside = ja == "兼";  // "staff and driver" as one job
  switch (lang) {
    case Lang::uz: return " va ";
    case Lang::ru: return " и ";
    case Lang::zh: return alongside ? "兼" : "和";
    case Lang::vi: return alongside ? " kiêm " : " và ";
    case Lang::ne: return " र ";
    default: return " and ";
  }
}

constexpr std::string_view kJoins[] = {"および", "及び", "兼", "と"};

// Two passes: the clause is first cut into tokens, and any unknown piece makes the whole list fail
// so the sentence rules can try it; the tokens are then rendered with separators for `lang`.
std::optional<std::string> wordList(std::string_view s, Lang lang, int depth) {
  const Lexicon& lexicon = Lexicon::instance();
  const bool zh = lang == Lang::zh;
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      tokens.push_back({Kind::Space, ""});
      ++i;
      continue;
    }
    // The bracket closes where the nesting level returns to zero, with ASCII and full-width
    // brackets counted alike. In "(大型（4t）)", the close is the final ")". Unbalanced or empty
    // brackets fail the whole list.
    if (c == '(' || startsWith(s, i, "（")) {
      if (depth >= kMaxNesting) return std::nullopt;
      int level = 0;
      std::size_t j = i, close = std::string_view::npos, closeSize = 0;
      while (j < s.size() && close == std::string_view::npos) {
        if (s[j] == '(' || startsWith(s, j, "（")) {
          ++level;
          j += s[j] == '(' ? 1 : 3;
        } else if (s[j] == ')' || startsWith(s, j, "）")) {
          closeSize = s[j] == ')' ? 1 : 3;
          if (--level == 0) close = j;
          j += closeSize;
        } else {
          // Stepping byte by byte cannot match inside a multibyte character, because UTF-8
          // continuation bytes never equal an ASCII byte or a lead byte.
          ++j;
        }
      }
      if (close == std::string_view::npos) return std::nullopt;
      const std::size_t open = c == '(' ? 1 : 3;
      Result inner = translateSentence(s.substr(i + open, close - i - open), lang, false, depth + 1);
      if (!inner.ok || inner.text.empty()) return std::nullopt;
      tokens.push_back({Kind::Open, ""});
      tokens.push_back({Kind::Word, std::move(inner.text)});
      tokens.push_back({Kind::Close, ""});
      i = close + closeSize;
      continue;
    }
    if (startsWith(s, i, "・")) {
      tokens.push_back({Kind::List, ""});
      i += 3;
      continue;
    }
    if (c == '/') {
      tokens.push_back({Kind::Slash, ""});
      ++i;
      continue;
    }
    // A hyphen between spaces joins two parts like a dash: "時給1,200円 - 交通費支給".
    if (c == '-' && i > 0 && s[i - 1] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') {
      tokens.push_back({Kind::Range, ""});
      ++i;
      continue;
    }
    if (c == '~' || startsWith(s, i, "〜")) {
      tokens.push_back({Kind::Range, ""});
      i += c == '~' ? 1 : 3;
      continue;
    }
    std::size_t length = 0;
    // Longest lexicon match first; an entry with no form in `lang` falls through to the amount,
    // Latin and place cases.
    if (const Meaning* m = lexicon.longestAt(s, i, &length); m && !m->in(lang).empty()) {
      tokens.push_back({Kind::Word, std::string(m->in(lang))});
      i += length;
      continue;
    }
    // Tried before the Latin run so that "1,400円" becomes one amount rather than "1,400" followed
    // by an unknown 円.
    if (auto amount = yenAmountAt(s, i, lang)) {
      tokens.push_back({Kind::Word, std::move(amount->text)});
      i = amount->end;
      continue;
    }
    // A Latin run may hold . , - or + only between two alphanumerics: "4.5t" stays whole. "¥" is
    // two bytes (lead 0xC2), so "¥1,200" is kept whole as well.
    if (isAsciiAlnum(c) || (startsWith(s, i, "¥") && i + 2 < s.size() && isAsciiAlnum(s[i + 2]))) {
      std::size_t j = i + (c == '\xC2' ? 2 : 0);
      while (j < s.size() && (isAsciiAlnum(s[j]) || ((s[j] == '.' || s[j] == ',' || s[j] == '-' || s[j] == '+') &&
                                                     j + 1 < s.size() && isAsciiAlnum(s[j + 1]))))
        ++j;
      tokens.push_back({Kind::Word, std::string(s.substr(i, j - i))});
      i = j;
      continue;
    }
    // Joins come after the lexicon, so a known word that begins with と is taken as the word.
    bool joined = false;
    for (auto join : kJoins)
      if (startsWith(s, i, join)) {
        tokens.push_back({Kind::Join, std::string(joinText(join, lang))});
        i += join.size();
        joined = true;
        break;
      }
    if (joined) continue;
    // A place: the longest run of at least two kana or kanji from here that the place tables know.
    std::vector<std::size_t> ends;
    // `ends` holds the byte end of each of up to kMaxPlaceChars successive kana or kanji.
    for (std::size_t k = i, n; k < s.size() && ends.size() < kMaxPlaceChars && japaneseCharAt(s, k, &n);)
      ends.push_back(k += n);
    bool placed = false;
    // Tries the longest run first and stops before the one-character run. For "札幌駅" the ends are
    // 3, 6 and 9, so 札幌駅 is tried, then 札幌.
    for (auto end = ends.rbegin(); end != ends.rend() && end + 1 != ends.rend(); ++end)
      if (auto place = placeName(s.substr(i, *end - i), lang)) {
        tokens.push_back({Kind::Word, std::move(*place)});
        i = *end;
        placed = true;
        break;
      }
    if (!placed) return std::nullopt;
  }

  std::string out;
  // lastWord means the output ends in a word or a closing bracket; space records spaces seen right
  // after such a word.
  bool lastWord = false, space = false, anyWord = false;
  for (auto& t : tokens) {
    switch (t.kind) {
      case Kind::Space: space = lastWord; continue;
      // Words split by a space form a list (", " or 、); touching words get a single space. Chinese
      // adds one only between two ASCII alphanumerics. "月給25〜30万円 大型トラック" gives the salary word, "
      // ", the amount, ", " and the truck word.
      case Kind::Word:
        if (lastWord) {
          if (space) out += zh ? "、" : ", ";
          else if (!zh || (isAsciiAlnum(out.back()) && isAsciiAlnum(t.text.front()))) out += ' ';
        } else if (space && !out.empty()) {
          out += ' ';
        }
        out += t.text;
        lastWord = anyWord = true;
        break;
      case Kind::List:
      case Kind::Join:
      case Kind::Range:
        // A separator must follow a word; a trailing one is rejected by the check after the loop.
        if (!lastWord) return std::nullopt;
        out += t.kind == Kind::List ? (zh ? "、" : " / ") : t.kind == Kind::Range ? (zh ? "至" : " – ") : t.text;
        lastWord = false;
        break;
      case Kind::Slash:
        out += '/';
        lastWord = false;
        break;
      case Kind::Open:
        out += zh ? "（" : " (";
        lastWord = false;
        break;
      case Kind::Close:
        out += zh ? "）" : ")";
        // A closing bracket ends a word, so a spaced word after it still becomes a list item.
        lastWord = true;
        break;
    }
    space = false;
  }
  if (!anyWord || !lastWord) return std::nullopt;
  // The trim removes the " (" space of a list that opens with a bracket.
  return std::string(trimSpaces(out));
}

// ---------------------------------------------------------------------------------------------------
// Sentence rules: the Japanese pattern cut into literal text and slots, tried in table order.

struct Part {
  bool slot;
  std::string_view text;  // the literal, or the slot's name ("T", "T2", "N")
};

struct Rule {
  std::vector<Part> parts;
  const SentenceRow* row;
};

// Cuts "{T}歓迎" into slot "T" and literal "歓迎"; a pattern that starts with a slot produces no empty
// literal. Each "{" is expected to have a "}".
std::vector<Part> parsePattern(std::string_view p) {
  std::vector<Part> parts;
  while (!p.empty()) {
    const auto open = p.find('{');
    if (open != 0) {
      parts.push_back({false, p.substr(0, open)});
      if (open == std::string_view::npos) break;
      p.remove_prefix(open);
    }
    const auto close = p.find('}');
    parts.push_back({true, p.substr(1, close - 1)});
    p.remove_prefix(close + 1);
  }
  return parts;
}

const std::vector<Rule>& rules() {
  // Built once, on first use, from the rows in table order, and that order is the priority
  // matchFrom's callers follow.
  static const std::vector<Rule> all = [] {
    std::vector<Rule> out;
    for (const auto& row : sentenceRows()) out.push_back({parsePattern(row.in(Lang::ja)), &row});
    return out;
  }();
  return all;
}

using Captures = std::vector<std::pair<std::string_view, std::string>>;

std::optional<std::string> slotText(std::string_view name, std::string_view span, Lang lang, int depth) {
  span = trimSpaces(span);
  if (span.empty()) return std::nullopt;
  // An N slot must be exactly one written number covering the whole trimmed span; Nepali gets it
  // in Devanagari digits.
  if (name == "N") {
    const auto number = writtenNumberAt(span, 0);
    if (!number || number->first != span.size()) return std::nullopt;
    return lang == Lang::ne ? places::devanagariDigits(number->second) : number->second;
  }
  return wordList(span, lang, depth);
}

// Backtracking match: a literal must sit at `pos`, and a slot tries each end where the next
// literal occurs. Ends are tried shortest first and start one byte after `pos`, so a slot is never
// empty. A failed branch pops its capture, so `captures` holds one entry per slot matched so far.
bool matchFrom(const std::vector<Part>& parts, std::size_t k, std::string_view s, std::size_t pos, Lang lang, int depth,
               Captures& captures) {
  if (k == parts.size()) return pos == s.size();
  const Part& part = parts[k];
  if (!part.slot)
    return startsWith(s, pos, part.text) && matchFrom(parts, k + 1, s, pos + part.text.size(), lang, depth, captures);
  auto tryEnd = [&](std::size_t end) {
    auto text = slotText(part.text, s.substr(pos, end - pos), lang, depth);
    if (!text) return false;
    captures.emplace_back(part.text, std::move(*text));
    if (matchFrom(parts, k + 1, s, end, lang, depth, captures)) return true;
    captures.pop_back();
    return false;
  };
  // The last part is a slot, so it takes everything to the end.
  if (k + 1 == parts.size()) return tryEnd(s.size());
  const std::string_view next = parts[k + 1].text;  // slots never stand side by side
  for (auto at = s.find(next, pos + 1); at != std::string_view::npos; at = s.find(next, at + 1))
    if (tryEnd(at)) return true;
  return false;
}

// Slots are looked up by name, so a translation may place {T} and {T2} in a different order from
// the Japanese.
std::string fill(std::string_view pattern, const Captures& captures) {
  std::string out;
  while (!pattern.empty()) {
    const auto open = pattern.find('{');
    out.append(pattern.substr(0, open));
    if (open == std::string_view::npos) break;
    const auto close = pattern.find('}', open);
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    for (const auto& [slot, text] : captures)
      if (slot == name) out += text;
    pattern.remove_prefix(close + 1);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------

Result translateClause(std::string_view clause, Lang lang, int depth) {
  clause = trimSpaces(clause);
  // Text without Japanese passes as written (only rewritePunctuation outside Chinese) and is
  // marked as not from Japanese.
  if (!hasJapanese(clause)) return {lang == Lang::zh ? std::string(clause) : rewritePunctuation(clause), true, false};
  if (const Meaning* m = Lexicon::instance().exactly(clause); m && !m->in(lang).empty())
    return {std::string(m->in(lang)), true};
  if (clause.size() > kMaxClauseBytes) return {std::string(kUntranslatedMark) + " " + std::string(clause), false};
  // A clause of known words reads best word by word ("4t配送ドライバー"); sentence rules carry the rest.
  if (auto words = wordList(clause, lang, depth)) return {std::move(*words), true};
  for (const Rule& rule : rules()) {
    Captures captures;
    if (matchFrom(rule.parts, 0, clause, 0, lang, depth, captures)) return {fill(rule.row->in(lang), captures), true};
  }
  // Last, for whole addresses longer than the place runs wordList tries.
  if (auto place = placeName(clause, lang)) return {std::move(*place), true};
  return {std::string(kUntranslatedMark) + " " + std::string(clause), false};
}

// Clauses are cut at 、 outside brackets.
std::vector<std::string_view> clausesOf(std::string_view s) {
  std::vector<std::string_view> out;
  int level = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '(' || startsWith(s, i, "（")) ++level;
    if ((s[i] == ')' || startsWith(s, i, "）")) && level > 0) --level;
    // The level never drops below zero, so a stray ")" does not hide later 、 marks; an unclosed
    // "(" keeps the rest as one clause.
    if (level == 0 && startsWith(s, i, "、")) {
      out.push_back(s.substr(start, i - start));
      start = i += 3;
      continue;
    }
    i += utf8Length(static_cast<unsigned char>(s[i]));
  }
  out.push_back(s.substr(start));
  return out;
}

Result translateSentence(std::string_view body, Lang lang, bool capitalize, int depth) {
  Result out;
  std::string_view rest = trimSpaces(body);
  // Leading 【headings】 are sentences of their own: "【未経験歓迎】寮完備".
  while (depth < kMaxNesting && startsWith(rest, 0, "【")) {
    const auto close = rest.find("】");
    if (close == std::string_view::npos) break;
    Result heading = translateSentence(rest.substr(3, close - 3), lang, capitalize, depth + 1);
    out.ok = out.ok && heading.ok;
    // Chinese keeps the 【】 brackets; other languages get "[heading] " before the rest.
    out.text += lang == Lang::zh ? "【" + heading.text + "】" : "[" + heading.text + "] ";
    rest = trimSpaces(rest.substr(close + 3));
  }
  bool first = true;
  for (auto clause : clausesOf(rest)) {
    // Skips the empty clauses left by "、、" or a trailing 、.
    if (trimSpaces(clause).empty()) continue;
    Result r = translateClause(clause, lang, depth);
    out.ok = out.ok && r.ok;
    if (!first) out.text += lang == Lang::zh ? "，" : ", ";
    // Only the first clause is capitalised, and only when it was translated.
    out.text += first && capitalize && r.fromJapanese ? capitalizeFirst(r.text, lang) : r.text;
    first = false;
  }
  return out;
}

// Marks that end a sentence (after compatibility normalisation ！ and ？ are ASCII).
std::size_t terminatorAt(std::string_view s, std::size_t i) {
  if (startsWith(s, i, "。")) return 3;
  if (s[i] == '!' || s[i] == '?') return 1;
  return 0;
}

std::string terminatorIn(std::string_view mark, Lang lang) {
  const bool zh = lang == Lang::zh;
  if (mark == "!") return zh ? "！" : "!";
  if (mark == "?") return zh ? "？" : "?";
  return zh ? "。" : ".";
}

// A bullet that opens a line, and what it becomes.
std::size_t bulletAt(std::string_view line, std::string* shown, Lang lang) {
  // "・" is tested first and becomes "•" outside Chinese; the returned byte length lets the caller
  // strip the bullet, so a leading ・ is never read as a list separator.
  static constexpr std::string_view kBullets[] = {"・", "●", "○", "■", "□", "◆", "◇", "★", "☆", "※", "•", "-", "*"};
  for (auto b : kBullets)
    if (startsWith(line, 0, b)) {
      *shown = b == "・" && lang != Lang::zh ? "•" : std::string(b);
      return b.size();
    }
  return 0;
}

}  // namespace

TextTranslation translateText(std::string_view text, Lang lang) {
  TextTranslation result;
  // Japanese comes back unchanged with both counts left at zero.
  if (lang == Lang::ja) {
    result.text = std::string(text);
    return result;
  }
  const std::string normalized = text::normalizeCompat(text);
  const std::string_view all = normalized;
  std::string out;
  std::size_t start = 0;
  // The <= lets a trailing "\n" yield a final empty line, so the newline is kept; a "\r" before it
  // is set aside and restored.
  while (start <= all.size()) {
    std::size_t end = all.find('\n', start);
    const bool lastLine = end == std::string_view::npos;
    if (lastLine) end = all.size();
    std::string_view line = all.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);

    line = trimSpaces(line);
    std::string bullet;
    if (const std::size_t b = bulletAt(line, &bullet, lang)) {
      out += bullet + " ";
      line = trimSpaces(line.substr(b));
    }
    bool firstSentence = true;
    // Each pass takes the body up to the next terminator, or to the line's end with an empty
    // terminator. "。。" yields an empty body, which emits only its terminator.
    for (std::size_t from = 0, i = 0; from < line.size();) {
      std::size_t mark = 0;
      while (i < line.size() && (mark = terminatorAt(line, i)) == 0)
        i += utf8Length(static_cast<unsigned char>(line[i]));
      const std::string_view body = line.substr(from, i - from);
      const std::string_view terminator = line.substr(i, mark);
      i += mark;
      from = i;
      if (trimSpaces(body).empty()) {
        out += terminator.empty() ? "" : terminatorIn(terminator, lang);
        continue;
      }
      Result r = translateSentence(body, lang, true, 0);
      // Only bodies holding Japanese are counted. An untranslated one is recorded with its
      // terminator, as "社長は優しい人です。" in the tests; `body` points into `line`, which gives its
      // offset.
      if (hasJapanese(body)) {
        ++result.sentences;
        if (r.ok) ++result.translated;
        else
          result.untranslated.emplace_back(
              trimSpaces(std::string_view(line).substr(body.data() - line.data(), body.size() + mark)));
      }
      // Sentences on one line are joined by a space except in Chinese.
      if (!firstSentence && lang != Lang::zh) out += ' ';
      out += r.text;
      if (!terminator.empty()) out += terminatorIn(terminator, lang);
      firstSentence = false;
    }
    if (cr) out += '\r';
    if (lastLine) break;
    out += '\n';
    start = end + 1;
  }
  result.text = tidySpaces(out);
  return result;
}

}  // namespace zelvo::translate
