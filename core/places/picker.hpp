#pragma once
// Data for the location pickers: the city tree of a prefecture and the lines of a prefecture.
#include <string_view>

#include "json/json.hpp"

namespace zelvo::places {

// "all" for every prefecture (values "prefecture::city"), else one prefecture (plain values).
json::Value cityTree(std::string_view prefecture);
json::Value stationLinesForPrefecture(std::string_view prefecture);
// Stations of a line found by name or id (case-insensitive; exact or either containing the other).
json::Value stationsOfLine(std::string_view line);
// The 47 prefectures in north-to-south order with their names in the seven languages.
json::Value prefectureList();

}  // namespace zelvo::places
