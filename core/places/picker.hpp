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
// The region table: regions in their order, each with its prefectures (capitalised id, "東京都 (Tokyo)").
json::Value regionList();
// Municipalities of a prefecture (id, romaji name, kanji); an unrecognised prefecture gives [].
json::Value municipalitiesOf(std::string_view prefecture);
// Cities of the city table for a prefecture (id, name, wards).
json::Value citiesOf(std::string_view prefecture);
// Every distinct line name once, "name (operator)" when the operator is known.
json::Value allLines();

}  // namespace zelvo::places
