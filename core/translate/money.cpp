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

bool startsWith(std::string_view s, std::size_t i, std::string_view prefix) {
  return s.substr(i, prefix.size()) == prefix;
}

std::size_t skipSpaces(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

constexpr std::string_view kManYen = "万円";
constexpr std::string_view kYen = "円";
// "〜" (wave dash), "～" (full-width tilde, what most keyboards type for it), "~" and "-".
constexpr std::string_view kRangeMarks[] = {"〜", "～", "~", "-"};

// "from ¥15,000" in each language, for an amount followed by an open 〜.
std::string openRange(std::string amount, places::Lang lang) {
  switch (lang) {
    case places::Lang::uz: return amount + " dan";
    case places::Lang::ru: return "от " + amount;
    case places::Lang::zh: return amount + "起";
    case places::Lang::vi: return "từ " + amount;
    case places::Lang::ne: return amount + " देखि";
    default: return "from " + amount;
  }
}

std::size_t rangeMarkAt(std::string_view s, std::size_t i) {
  i = skipSpaces(s, i);
  for (auto mark : kRangeMarks)
    if (startsWith(s, i, mark)) return skipSpaces(s, i + mark.size());
  return std::string_view::npos;
}

}  // namespace

std::optional<std::pair<std::size_t, std::string>> writtenNumberAt(std::string_view text, std::size_t pos) {
  const auto n = numberAt(text, pos);
  if (!n) return std::nullopt;
  return std::make_pair(n->end, n->written);
}

std::optional<YenAmount> yenAmountAt(std::string_view s, std::size_t pos, places::Lang lang) {
  const auto a = numberAt(s, pos);
  if (!a) return std::nullopt;
  const bool zh = lang == places::Lang::zh;
  constexpr std::string_view kMan = "万";
  // The unit written after the first number, if any: 万円, 万 (a range "35万〜45万円") or 円.
  std::size_t i = a->end;
  enum class Unit { None, Man, Yen } unit = Unit::None;
  if (startsWith(s, i, kManYen)) unit = Unit::Man, i += kManYen.size();
  else if (startsWith(s, i, kMan)) unit = Unit::Man, i += kMan.size();
  else if (startsWith(s, i, kYen)) unit = Unit::Yen, i += kYen.size();
  const bool wroteYen = unit == Unit::Yen || (unit == Unit::Man && startsWith(s, a->end, kManYen));

  // A second number after a range mark closes a range when it carries the unit.
  if (const std::size_t at = rangeMarkAt(s, i); at != std::string_view::npos) {
    if (const auto b = numberAt(s, at)) {
      const bool bMan = startsWith(s, b->end, kManYen), bYen = startsWith(s, b->end, kYen);
      if (bMan && unit != Unit::Yen) {
        const auto low = manYen(*a), high = manYen(*b);
        if (low && high) {
          std::string text = zh ? a->written + "〜" + b->written + "万日元 (¥" + groupThousands(*low) + "〜¥" +
                                      groupThousands(*high) + ")"
                                : "¥" + groupThousands(*low) + " – ¥" + groupThousands(*high);
          return YenAmount{b->end + kManYen.size(), std::move(text)};
        }
      }
      if (bYen && unit != Unit::Man)
        return YenAmount{b->end + kYen.size(), "¥" + a->written + (zh ? "〜¥" : " – ¥") + b->written};
    }
  }
  if (!wroteYen) return std::nullopt;
  std::string text;
  if (unit == Unit::Man) {
    const auto yen = manYen(*a);
    if (!yen) return std::nullopt;
    text = zh ? a->written + "万日元 (¥" + groupThousands(*yen) + ")" : "¥" + groupThousands(*yen);
  } else {
    text = "¥" + a->written;
  }
  // "15,000円〜" with nothing after the mark: an open range.
  const std::size_t afterMark = startsWith(s, skipSpaces(s, i), "-") ? std::string_view::npos : rangeMarkAt(s, i);
  if (afterMark != std::string_view::npos && !numberAt(s, afterMark))
    return YenAmount{afterMark, openRange(std::move(text), lang)};
  return YenAmount{i, std::move(text)};
}

std::string groupThousands(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace zelvo::translate
