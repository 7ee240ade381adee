#pragma once
// The place registries: prefectures, cities and wards, designated cities, rail lines and stations, with
// their alias tables. Built once from the embedded data tables on first use and read-only afterwards,
// so every engine call shares them without locking.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "places/language.hpp"

namespace zelvo::places {

struct Prefecture {
  std::string id;                    // "tokyo"
  std::string capId;                 // "Tokyo"
  std::string kanji;                 // "東京都"
  std::string shortKanji;            // "東京" (北海道 stays whole)
  std::array<std::string, 7> names;  // by Lang
  std::string region;
};

enum class CityKind { special23, city_ward, ward, city, town };

struct City {
  std::string name;  // as registered (札幌市中央区)
  std::string key;   // comparison form of the name
  std::string slug;
  std::string romaji;      // whole-name romaji (towns, cities, wards)
  std::string cityRomaji;  // city_ward: the city part
  std::string wardRomaji;  // city_ward: the ward part
  CityKind kind = CityKind::town;
  std::vector<int> prefectures;  // indices into Registry::prefectures, in registration order
  std::string designatedParent;  // key of the designated city of a compound
  std::string wardPart;          // compound: the part after the city (中央区)
};

struct DesignatedCity {
  int prefecture;
  std::string kanji;  // key form
  std::string slug;
  std::vector<std::string> wards;
};

struct Line {
  int prefecture;
  bool extended;
  std::string id, name, company, color, en;
  std::vector<std::string> stations;  // with 駅, running order
};

struct Registry {
  std::vector<Prefecture> prefectures;
  std::unordered_map<std::string, int> prefectureAliases;

  std::vector<City> cities;
  std::unordered_map<std::string, int> cityAliases;  // alias -> city index
  std::unordered_map<std::string, int> cityByKey;
  std::vector<std::vector<int>> cityKeysByPrefecture;  // longest first, without 東京23区
  std::vector<int> allCityKeys;                        // longest first, without 東京23区
  std::vector<std::string> tokyo23Wards;               // keys, in official order
  std::vector<DesignatedCity> designatedCities;
  std::unordered_map<std::string, int> designatedByKey;

  std::unordered_map<std::string, std::string> wardRomaji;     // 中央区 -> Chuo
  std::unordered_map<std::string, std::string> stationRomaji;  // 新宿 -> Shinjuku (+ city/ward stems)
  std::unordered_map<std::string, std::string> operatorEn;     // JR東日本 -> JR East

  std::vector<Line> lines;
  std::unordered_map<std::string, int> lineAliases;             // alias -> line index
  std::unordered_map<std::string, std::string> stationAliases;  // alias -> station name without 駅

  std::unordered_map<std::string, std::string> ruExceptions, neExceptions;
  std::vector<std::pair<std::string, std::string>> zhWhole, zhSub;

  const Prefecture* prefecture(std::string_view id) const;
  int prefectureIndex(std::string_view id) const;
  const City* city(std::string_view key) const;
  const DesignatedCity* designated(std::string_view key) const;
  bool isTokyo23Ward(std::string_view key) const;
};

const Registry& registry();

// The romaji a place registry reads from a slug ("sapporo_chuo" -> "Sapporo Chuo", "osakashi" -> "Osaka").
std::string romajiFromSlug(std::string_view slug);

}  // namespace zelvo::places
