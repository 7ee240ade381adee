#include "translate/money.hpp"

#include <optional>

namespace zelvo::translate {
namespace {

// Digits come as ASCII or full width (０-９, three bytes EF BC 90-99), as listings are typed in
// Japanese input methods.
int digitAt(std::string_view s, std::size_t i, std::size_t* size) {
  if (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    *size = 1;
    return s[i] - '0';
  }
  if (i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF && static_cast<unsigned char>(s[i + 1]) == 0xBC) {
    const auto c = static_cast<unsigned char>(s[i + 2]);
    if (c >= 0x90 && c <= 0x99) {
      *size = 3;
      return c - 0x90;
    }
  }
  return -1;
}

struct Number {
  std::size_t end = 0;  // byte after the number
  std::string written;  // as written, full-width digits as ASCII
  std::string whole;    // integer digits without separators
  std::string fraction;
};

// A number at `i`: digits, "," between digit groups, and an optional "." with more digits.
std::optional<Number> numberAt(std::string_view s, std::size_t i) {
  std::size_t size = 0;
  if (digitAt(s, i, &size) < 0) return std::nullopt;
  Number n;
  while (true) {
    const int d = digitAt(s, i, &size);
    if (d >= 0) {
      n.written += static_cast<char>('0' + d);
      n.whole += static_cast<char>('0' + d);
      i += size;
    } else if (s.substr(i, 1) == "," && digitAt(s, i + 1, &size) >= 0) {
      n.written += ',';
      ++i;
    } else {
      break;
    }
  }
  if (s.substr(i, 1) == "." && digitAt(s, i + 1, &size) >= 0) {
    n.written += '.';
    ++i;
    for (int d; (d = digitAt(s, i, &size)) >= 0; i += size) {
      n.written += static_cast<char>('0' + d);
      n.fraction += static_cast<char>('0' + d);
    }
  }
  n.end = i;
  return n;
}

// The number times 10,000 in whole yen (fractions of a yen rounded); nothing for absurd lengths.
std::optional<long long> manYen(const Number& n) {
  std::string_view whole = n.whole;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (whole.size() > 12) return std::nullopt;
  long long value = 0;
  for (char c : whole) value = value * 10 + (c - '0');
  value *= 10000;
  std::string frac = n.fraction.substr(0, 5);
  frac.resize(5, '0');
  long long part = 0;
  for (char c : frac) part = part * 10 + (c - '0');
  return value + (part + 5) / 10;
}

bool startsWith(std::string_view s, std::size_t i, std::string_view prefix) { return s.substr(i, prefix.size()) == prefix; }

std::size_t skipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

constexpr std::string_view kManYen = "万円";
constexpr std::string_view kYen = "円";
// "〜" (wave dash), "～" (full-width tilde, what most keyboards type for it), "~" and "-".
constexpr std::string_view kRangeMarks[] = {"〜", "～", "~", "-"};

// The range "A〜B万円" starting with the number `a`: the end and the rewritten text.
std::optional<std::pair<std::size_t, std::string>> rangeAt(std::string_view s, const Number& a, places::Lang lang) {
  std::size_t i = skipSpaces(s, a.end);
  std::size_t markSize = 0;
  for (auto mark : kRangeMarks)
    if (startsWith(s, i, mark)) markSize = mark.size();
  if (markSize == 0) return std::nullopt;
  i = skipSpaces(s, i + markSize);
  const auto b = numberAt(s, i);
  if (!b || !startsWith(s, b->end, kManYen)) return std::nullopt;
  const auto low = manYen(a), high = manYen(*b);
  if (!low || !high) return std::nullopt;
  std::string out;
  if (lang == places::Lang::zh)
    out = a.written + "〜" + b->written + "万日元 (¥" + groupThousands(*low) + "〜¥" + groupThousands(*high) + ")";
  else
    out = "¥" + groupThousands(*low) + " – ¥" + groupThousands(*high);
  return std::make_pair(b->end + kManYen.size(), std::move(out));
}

}  // namespace

std::string groupThousands(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::vector<Piece> rewriteYenAmounts(std::string_view text, places::Lang lang) {
  std::vector<Piece> pieces;
  std::string plain;
  auto emit = [&](std::string amount) {
    if (!plain.empty()) pieces.push_back({std::move(plain), false});
    plain.clear();
    pieces.push_back({std::move(amount), true});
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const auto n = numberAt(text, i);
    if (!n) {
      plain += text[i++];
      continue;
    }
    if (auto range = rangeAt(text, *n, lang)) {
      emit(std::move(range->second));
      i = range->first;
    } else if (startsWith(text, n->end, kManYen) && manYen(*n)) {
      const long long yen = *manYen(*n);
      emit(lang == places::Lang::zh ? n->written + "万日元 (¥" + groupThousands(yen) + ")" : "¥" + groupThousands(yen));
      i = n->end + kManYen.size();
    } else if (startsWith(text, n->end, kYen)) {
      emit("¥" + n->written);
      i = n->end + kYen.size();
    } else {
      plain.append(text.substr(i, n->end - i));
      i = n->end;
    }
  }
  if (!plain.empty()) pieces.push_back({std::move(plain), false});
  return pieces;
}

}  // namespace zelvo::translate
