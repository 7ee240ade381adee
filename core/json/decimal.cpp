/*
 * Reads a decimal number into a double only when the conversion is exact. It gathers up to 19
 * significant digits into an integer and tracks the decimal exponent. It then applies one power of
 * ten from a table of exact doubles.
 */
#include "json/decimal.hpp"

#include <cstdint>

namespace zelvo::json {

std::optional<double> exactShortDecimal(std::string_view text) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  bool negative = false;
  // Unlike JSON, a leading sign is optional here, and '+' leaves the value positive.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint64_t digits = 0;
  int significant = 0, exponent = 0, mantissaDigits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    ++mantissaDigits;
    if (point) --exponent;  // every digit after the point moves it one place
    // Leading zeros add no significant digit but still count as mantissa digits and move the
    // exponent, so "0.05" gives digits 5 and exponent -2.
    if (digits == 0 && c == '0') continue;
    if (++significant > 19) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExp = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExp = text[i++] == '-';
    if (!isDigit(i)) return std::nullopt;
    int e = 0;
    for (; isDigit(i); ++i) {
      e = e * 10 + (text[i] - '0');
      if (e > 400) return std::nullopt;
    }
    exponent += negativeExp ? -e : e;
  }
  if (i != text.size()) return std::nullopt;
  if (digits == 0) return negative ? -0.0 : 0.0;
  if (digits > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return std::nullopt;
  const double m = static_cast<double>(digits);
  // Example: "2.5e-3" gives digits 25, the point makes the exponent -1 and the exponent part
  // brings it to -4, so the result is 25 / 1e4.
  const double v = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
  return negative ? -v : v;
}

}  // namespace zelvo::json
