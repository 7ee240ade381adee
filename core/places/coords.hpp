#pragma once
// Approximate coordinates of a place when a listing has none: a major hub named in the city text, else
// the prefecture's capital, else central Tokyo.
#include <string_view>

namespace zelvo::places {

struct Coordinates {
  double lat;
  double lng;
};

inline constexpr Coordinates kTokyoStation{35.6812, 139.7671};

Coordinates fallbackCoordinates(std::string_view prefecture, std::string_view city);

}  // namespace zelvo::places
