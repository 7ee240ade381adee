#include "text/normalize.hpp"

#include <array>

#include "text/utf8.hpp"

namespace zelvo::text {
namespace {

constexpr char32_t kVoicedMark = 0x3099;
constexpr char32_t kSemiVoicedMark = 0x309A;

// Half-width U+FF61..U+FF9F to full width.
constexpr std::array<char16_t, 0x3F> kHalfwidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7,      0x30A9,         0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD,      0x30AF,         0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,      0x30CA,         0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0,      0x30E1,         0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, kVoicedMark, kSemiVoicedMark};

// Full-width signs U+FFE0..U+FFEE (0 = unassigned, U+FFE3 is handled apart).
constexpr std::array<char16_t, 0x0F> kFullwidthSigns = {0x00A2, 0x00A3, 0x00AC, 0,      0x00A6, 0x00A5, 0x20A9, 0,
                                                        0x2502, 0x2190, 0x2191, 0x2192, 0x2193, 0x25A0, 0x25CB};

// Kana that take the voiced mark: the composite is the next code point (カ -> ガ). The semi-voiced
// mark applies to the は row only, composite two code points on (ハ -> パ).
bool takesVoicedMarkPlusOne(char32_t c) {
  if ((c >= 0x304B && c <= 0x3062 && (c % 2) == 1) || (c >= 0x30AB && c <= 0x30C2 && (c % 2) == 1)) return true;
  if (c == 0x3064 || c == 0x3066 || c == 0x3068 || c == 0x30C4 || c == 0x30C6 || c == 0x30C8) return true;
  if ((c >= 0x306F && c <= 0x307B && (c - 0x306F) % 3 == 0) || (c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0))
    return true;
  return c == 0x309D || c == 0x30FD;  // ゝ ヽ
}

char32_t composeVoiced(char32_t base, char32_t mark) {
  if (mark == kVoicedMark) {
    if (takesVoicedMarkPlusOne(base)) return base + 1;
    switch (base) {
      case 0x3046: return 0x3094;  // う -> ゔ
      case 0x30A6: return 0x30F4;  // ウ -> ヴ
      case 0x30EF: return 0x30F7;  // ワ -> ヷ
      case 0x30F0: return 0x30F8;
      case 0x30F1: return 0x30F9;
      case 0x30F2: return 0x30FA;
      default: return 0;
    }
  }
  if ((base >= 0x306F && base <= 0x307B && (base - 0x306F) % 3 == 0) ||
      (base >= 0x30CF && base <= 0x30DB && (base - 0x30CF) % 3 == 0))
    return base + 2;
  return 0;
}

void appendNumber(std::u32string& out, unsigned n) {
  if (n >= 10) out.push_back(U'0' + n / 10);
  out.push_back(U'0' + n % 10);
}

// Appends the compatibility mapping of `cp`; returns false when the code point maps to itself.
bool appendMapped(std::u32string& out, char32_t cp) {
  if (cp >= 0xFF01 && cp <= 0xFF5E) return out.push_back(cp - 0xFEE0), true;
  if (cp == 0xFF5F) return out.push_back(0x2985), true;
  if (cp == 0xFF60) return out.push_back(0x2986), true;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return out.push_back(kHalfwidthKana[cp - 0xFF61]), true;
  if (cp == 0xFFE3) return out.append(U" \u0304"), true;
  if (cp >= 0xFFE0 && cp <= 0xFFEE && kFullwidthSigns[cp - 0xFFE0] != 0)
    return out.push_back(kFullwidthSigns[cp - 0xFFE0]), true;
  if (cp == 0x00A0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F || cp == 0x3000)
    return out.push_back(U' '), true;
  if (cp == 0x2011) return out.push_back(0x2010), true;
  if (cp == 0xFE31 || cp == 0xFE58) return out.push_back(0x2014), true;
  if (cp == 0xFE32) return out.push_back(0x2013), true;
  if (cp == 0xFE63) return out.push_back(U'-'), true;
  if (cp == 0x309B) return out.append(U" \u3099"), true;
  if (cp == 0x309C) return out.append(U" \u309A"), true;
  if (cp >= 0x2460 && cp <= 0x2473) return appendNumber(out, cp - 0x2460 + 1), true;
  if (cp >= 0x2474 && cp <= 0x2487) {
    out.push_back(U'(');
    appendNumber(out, cp - 0x2474 + 1);
    out.push_back(U')');
    return true;
  }
  if (cp >= 0x2488 && cp <= 0x249B) {
    appendNumber(out, cp - 0x2488 + 1);
    out.push_back(U'.');
    return true;
  }
  if (cp == 0x3231) return out.append(U"(株)"), true;
  if (cp == 0x3232) return out.append(U"(有)"), true;
  if (cp == 0x337F) return out.append(U"株式会社"), true;
  return false;
}

bool isJsWhitespace(char32_t c) {
  return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
         c == 0xFEFF;
}

char32_t lowerCodePoint(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return U'i';  // İ: JavaScript gives i + combining dot; plain i is what searches need
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x149 && c <= 0x177 && c != 0x149) return (c % 2 == 0) ? c + 1 : c;
    if (c < 0x138) return (c % 2 == 0) ? c + 1 : c;
    return c;
  }
  if (c == 0x1A0 || c == 0x1AF) return c + 1;  // Ơ Ư (Vietnamese)
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x1E00 && c <= 0x1EFF && c != 0x1E9E && !(c >= 0x1E96 && c <= 0x1E9F)) return (c % 2 == 0) ? c + 1 : c;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
  return c;
}

}  // namespace

// One pass for the three forms: NFKC subset, optionally with ヶ/ヵ folded to ケ and lower case. Folding
// and lower-casing apply to what is written; composition looks at the code point before them (ヶ has
// no voiced form, so ヶ + ゛ must not become ゲ).
static std::string normalizeWith(std::string_view text, bool foldKe, bool lowerCase) {
  // Streams into UTF-8 directly; only the last code point written is needed for composition.
  std::string out;
  out.reserve(text.size());
  char32_t last = 0;          // last code point written (0 = none)
  std::size_t lastAt = 0;     // its byte offset in `out`
  std::size_t macronRun = 0;  // bytes of trailing U+0304 marks (for canonical ordering)
  auto put = [&](char32_t cp) {
    lastAt = out.size();
    char32_t shown = cp;
    if (foldKe && (cp == 0x30F5 || cp == 0x30F6)) shown = 0x30B1;
    if (lowerCase) shown = lowerCodePoint(shown);
    appendUtf8(out, shown);
    macronRun = cp == 0x0304 ? macronRun + (out.size() - lastAt) : 0;
    last = cp;
  };
  std::u32string mapped;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // ASCII maps to itself
      out.push_back(static_cast<char>(lowerCase && b >= 'A' && b <= 'Z' ? b + 32 : b));
      last = b, lastAt = out.size() - 1, macronRun = 0;
      ++i;
      continue;
    }
    const auto d = decodeAt(text, i);
    i += d.size;
    mapped.clear();
    if (!appendMapped(mapped, d.value)) mapped.push_back(d.value);
    for (char32_t m : mapped) {
      // Canonical composition of kana + voiced mark. Only the mark right after the kana can compose:
      // a second mark is blocked by the first (both have the same combining class).
      if ((m == kVoicedMark || m == kSemiVoicedMark) && last != 0) {
        if (char32_t composite = composeVoiced(last, m)) {
          out.resize(lastAt);
          put(composite);
          continue;
        }
        // Canonical ordering: the kana marks (combining class 8) go before the macron of ￣ (class 230).
        if (macronRun) {
          std::string mark;
          appendUtf8(mark, m);
          out.insert(out.size() - macronRun, mark);
          continue;
        }
      }
      put(m);
    }
  }
  return out;
}

std::string normalizeCompat(std::string_view text) { return normalizeWith(text, false, false); }

std::string_view trimWhitespace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto d = decodeAt(text, begin);
    if (!isJsWhitespace(d.value)) break;
    begin += d.size;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the start of the last code point.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    const auto d = decodeAt(text, start);
    if (start + d.size != end || !isJsWhitespace(d.value)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string toLowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b));
      ++i;
      continue;
    }
    const auto d = decodeAt(text, i);
    const char32_t lowered = lowerCodePoint(d.value);
    if (lowered == d.value && d.value != kReplacementChar) out.append(text.substr(i, d.size));
    else appendUtf8(out, lowered);
    i += d.size;
  }
  return out;
}

std::string foldSmallKe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // ヵ = E3 83 B5, ヶ = E3 83 B6, ケ = E3 82 B1
    if (i + 2 < text.size() && text[i] == '\xE3' && text[i + 1] == '\x83' &&
        (text[i + 2] == '\xB5' || text[i + 2] == '\xB6')) {
      out.append("\xE3\x82\xB1");
      i += 3;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string placeKey(std::string_view text) {
  std::string s = normalizeWith(text, true, false);
  const std::string_view t = trimWhitespace(s);
  return t.size() == s.size() ? s : std::string(t);
}

std::string searchKey(std::string_view text) {
  std::string s = normalizeWith(text, true, true);
  const std::string_view t = trimWhitespace(s);
  return t.size() == s.size() ? s : std::string(t);
}

}  // namespace zelvo::text
