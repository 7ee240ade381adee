#pragma once
// Decimal text to a double without strtod for the common short forms. strtod is exact but slow in
// WebAssembly's C library (it works in software 128-bit floating point), and the engines read many
// numbers per call: JSON bodies, drawn points, SVG path data.
#include <optional>
#include <string_view>

namespace zelvo::json {

// The value of [sign] digits [. digits] [e|E [sign] digits] (".5" and "5." included) when it has at most
// 19 significant digits worth at most 2^53 and a decimal exponent within 22 of them: then both parts are
// exact doubles and one multiplication or division rounds correctly, giving exactly strtod's result.
// nullopt for anything else (longer numbers, other text), which the caller hands to strtod.
std::optional<double> exactShortDecimal(std::string_view text);

}  // namespace zelvo::json
