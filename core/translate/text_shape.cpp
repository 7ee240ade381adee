/*
 * Implements the shaping rules declared in the header with a hand-written UTF-8 decoder and
 * encoder. decodeAt feeds the code-point scan of hasJapanese and the first letter of
 * capitalizeFirst, which encode writes back after upper. closesPhrase and isSpace drive the
 * per-line spacing of tidySpaces. Every function is stateless and returns a new string or a flag.
 */
#include "translate/text_shape.hpp"

namespace zelvo::translate {
namespace {

// A sequence cut off by the end of s is read as one byte. The lead mask 0xFF >> (n + 1) keeps the
// lead's payload bits: "é" = C3 A9 gives 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t* size) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = utf8Length(c);
  if (i + n > s.size()) n = 1;
  *size = n;
  if (n == 1) return c;
  char32_t cp = c & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Inverse of decodeAt: 0xE9 is below 0x800, so it becomes 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Only the listed ranges move, each by a fixed offset; anything else, including 0xF7, comes back
// unchanged. For example ё is 0x451, and 0x451 - 80 = 0x401, which is Ё.
char32_t upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1
  if (c >= 0x100 && c <= 0x17F && (c & 1)) return c - 1;     // Latin Extended-A (đ -> Đ …)
  if (c == 0x1A1 || c == 0x1B0) return c - 1;                // ơ ư
  if (c >= 0x1E00 && c <= 0x1EFF && (c & 1)) return c - 1;   // Vietnamese vowels with marks
  if (c >= 0x430 && c <= 0x44F) return c - 32;               // Cyrillic а-я
  if (c >= 0x450 && c <= 0x45F) return c - 80;               // ё …
  return c;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Terms are set between spaces, so a term followed by punctuation would otherwise read
// "dormitory available . no experience"; no space is kept in front of these marks.
bool closesPhrase(std::string_view rest) {
  static constexpr std::string_view kMarks[] = {".",  ",",  "]",  ")",  ":",  ";",  "!",  "?", "。",
                                                "、", "）", "】", "！", "？", "：", "；", "，"};
  for (auto mark : kMarks)
    if (rest.substr(0, mark.size()) == mark) return true;
  return false;
}

constexpr std::pair<std::string_view, std::string_view> kPunctuation[] = {{"【", "["},   {"】", "] "}, {"・", " / "},
                                                                          {"／", " / "}, {"。", ". "}, {"、", ", "}};

}  // namespace

std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Han ideographs and 々 count too, so Chinese text also returns true.
bool hasJapanese(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n;
    const char32_t c = decodeAt(text, i, &n);
    i += n;
    if (c == 0x30FB || c == 0x30FC) continue;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF66 && c <= 0xFF9F) || c == 0x3005)
      return true;
  }
  return false;
}

std::string rewritePunctuation(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  // One byte is copied when no entry matches, so other characters pass through intact.
  // Replacements carry their own spaces ("。" becomes ". "), which can leave runs of spaces that
  // tidySpaces collapses.
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kPunctuation)
      if (text.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string tidySpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  // Using <= lets the empty line after a final '\n' run once, so that '\n' is written back.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    bool pendingSpace = false;
    bool any = false;
    char previous = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (isSpace(c)) {
        // A space only becomes pending after visible text, and it is written only before the next
        // visible character, which trims both line ends: "  a  ,b " gives "a,b".
        pendingSpace = any;
        continue;
      }
      // No space after an opening bracket either: "( C)" reads "(C)".
      if (pendingSpace && !closesPhrase(line.substr(i)) && previous != '(' && previous != '[') out += ' ';
      pendingSpace = false;
      any = true;
      out += c;
      previous = c;
    }
    if (cr) out += '\r';
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string capitalizeFirst(std::string_view text, places::Lang lang) {
  // Only the first code point is changed, so text that opens with a digit or "«" comes back as
  // given.
  if (lang == places::Lang::zh || lang == places::Lang::ne || lang == places::Lang::ja || text.empty())
    return std::string(text);
  std::size_t n;
  const char32_t c = decodeAt(text, 0, &n);
  std::string out;
  encode(upper(c), out);
  out.append(text.substr(n));
  return out;
}

}  // namespace zelvo::translate
