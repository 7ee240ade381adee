#include "places/registry.hpp"

#include <algorithm>

#include "places/data_tables.hpp"
#include "places/registry_build.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::places {
namespace {

using data::Rows;
using text::placeKey;

constexpr std::string_view kTokyo23 = "東京23区";

// An alias never overwrites an earlier one: the first place registered under a name keeps it.
template <typename Map, typename V>
void addAlias(Map& map, const std::string& alias, const V& value) {
  if (!alias.empty()) map.emplace(alias, value);
}

void loadPrefectures(Registry& reg) {
  Rows rows("prefectures");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Prefecture p;
    p.id = std::string(rows.get(i, "id"));
    p.capId = std::string(rows.get(i, "capId"));
    p.kanji = std::string(rows.get(i, "kanji"));
    p.shortKanji = p.kanji == "北海道" ? p.kanji : std::string(dropLastCodePoint(p.kanji));
    for (Lang lang : kAllLangs) p.names[static_cast<int>(lang)] = std::string(rows.get(i, langCode(lang)));
    if (p.names[0].empty()) p.names[0] = p.kanji;
    p.region = std::string(rows.get(i, "region"));
    reg.prefectures.push_back(std::move(p));
  }
  for (int i = 0; i < static_cast<int>(reg.prefectures.size()); ++i) {
    const Prefecture& p = reg.prefectures[i];
    const std::string& en = p.names[static_cast<int>(Lang::en)];
    const std::string& uz = p.names[static_cast<int>(Lang::uz)];
    std::vector<std::string> aliases = {p.id,
                                        p.capId,
                                        p.kanji,
                                        p.shortKanji,
                                        en,
                                        en + " prefecture",
                                        en + " pref.",
                                        en + " pref",
                                        uz,
                                        uz + " prefekturasi",
                                        uz + " viloyati"};
    for (const auto& name : p.names) aliases.push_back(name);
    const std::string& zh = p.names[static_cast<int>(Lang::zh)];
    for (std::string_view suffix : {"省", "县", "都", "府"})
      if (endsWith(zh, suffix) && zh != "北海道") aliases.push_back(zh.substr(0, zh.size() - suffix.size()));
    for (const auto& a : aliases) {
      if (a.empty()) continue;
      addAlias(reg.prefectureAliases, a, i);
      addAlias(reg.prefectureAliases, lower(a), i);
    }
  }
}

std::string stripSuffix(std::string_view s, std::string_view suffix) {
  return std::string(endsWith(s, suffix) ? s.substr(0, s.size() - suffix.size()) : s);
}

CityKind kindOf(std::string_view name) {
  if (name == kTokyo23) return CityKind::special23;
  if (endsWith(name, "区")) {
    const std::size_t shi = name.find("市");
    if (shi != std::string_view::npos && shi > 0 && shi + 3 < name.size() - 3) return CityKind::city_ward;
    return CityKind::ward;
  }
  if (endsWith(name, "市")) return CityKind::city;
  return CityKind::town;
}

class CityBuilder {
 public:
  explicit CityBuilder(Registry& reg) : reg_(reg) {}

  // Registers (or extends) a city under a prefecture and returns its index.
  int add(std::string_view rawName, int pref, std::string_view slug, std::string_view romaji = {}) {
    const std::string key = placeKey(rawName);
    if (key.empty()) return -1;
    auto [it, inserted] = reg_.cityByKey.emplace(key, static_cast<int>(reg_.cities.size()));
    if (inserted) {
      City c;
      c.name = std::string(trim(rawName));
      c.key = key;
      c.slug = lower(slug);
      c.kind = kindOf(key);
      c.romaji = !romaji.empty() ? std::string(romaji) : romajiFromSlug(slug);
      if (c.kind == CityKind::special23) c.romaji = "Tokyo 23 Wards";
      fillCompound(c);
      reg_.cities.push_back(std::move(c));
    }
    City& c = reg_.cities[it->second];
    if (pref >= 0 && std::find(c.prefectures.begin(), c.prefectures.end(), pref) == c.prefectures.end())
      c.prefectures.push_back(pref);
    return it->second;
  }

 private:
  void fillCompound(City& c) {
    if (c.kind != CityKind::city_ward) {
      if (c.kind == CityKind::ward) {
        auto w = reg_.wardRomaji.find(c.key);
        if (w != reg_.wardRomaji.end()) c.romaji = w->second;
      }
      return;
    }
    // The longest designated city the name starts with, else the part up to the first 市.
    std::string cityPart;
    for (const auto& d : reg_.designatedCities)
      if (startsWith(c.key, d.kanji) && d.kanji.size() > cityPart.size() && d.kanji.size() < c.key.size())
        cityPart = d.kanji;
    if (cityPart.empty()) cityPart = c.key.substr(0, c.key.find("市") + 3);
    c.wardPart = c.key.substr(cityPart.size());
    if (auto d = reg_.designatedByKey.find(cityPart); d != reg_.designatedByKey.end()) {
      c.designatedParent = cityPart;
      c.cityRomaji = romajiFromSlug(reg_.designatedCities[d->second].slug);
    }
    const auto parts = split(c.slug, '_');
    if (c.cityRomaji.empty()) c.cityRomaji = romajiFromSlug(parts.empty() ? std::string_view() : parts[0]);
    if (auto w = reg_.wardRomaji.find(c.wardPart); w != reg_.wardRomaji.end()) {
      c.wardRomaji = w->second;
    } else if (parts.size() > 1) {
      std::string rest;
      for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "_" : "") + std::string(parts[i]);
      c.wardRomaji = romajiFromSlug(rest);
    }
    c.romaji = c.cityRomaji + (c.wardRomaji.empty() ? "" : " " + c.wardRomaji);
  }

  Registry& reg_;
};

void loadCities(Registry& reg) {
  Rows wards("wards");
  for (std::size_t i = 0; i < wards.size(); ++i)
    reg.wardRomaji.emplace(placeKey(wards.get(i, "kanji")), std::string(wards.get(i, "romaji")));

  Rows designated("designated_cities");
  for (std::size_t i = 0; i < designated.size(); ++i) {
    DesignatedCity d;
    d.prefecture = reg.prefectureIndex(designated.get(i, "prefecture"));
    d.kanji = placeKey(designated.get(i, "kanji"));
    d.slug = std::string(designated.get(i, "slug"));
    for (auto w : split(designated.get(i, "wards"), ',')) d.wards.push_back(placeKey(w));
    reg.designatedByKey.emplace(d.kanji, static_cast<int>(reg.designatedCities.size()));
    reg.designatedCities.push_back(std::move(d));
  }

  CityBuilder builder(reg);
  Rows municipalities("municipalities");
  for (std::size_t i = 0; i < municipalities.size(); ++i) {
    const int pref = reg.prefectureIndex(lower(municipalities.get(i, "prefectureCap")));
    builder.add(municipalities.get(i, "kanji"), pref, municipalities.get(i, "id"), municipalities.get(i, "name"));
  }
  const int tokyo = reg.prefectureIndex("tokyo");
  Rows cities("cities");
  for (std::size_t i = 0; i < cities.size(); ++i) {
    const int pref = reg.prefectureIndex(cities.get(i, "prefecture"));
    const std::string name = placeKey(cities.get(i, "name"));
    const std::string slug(cities.get(i, "id"));
    builder.add(name, pref, slug);
    const bool isDesignated = reg.designatedByKey.count(name) > 0;
    for (auto ward : split(cities.get(i, "wards"), ',')) {
      const std::string w = placeKey(ward);
      if (w.empty()) continue;
      if (name == kTokyo23) {
        reg.tokyo23Wards.push_back(w);
        builder.add(w, tokyo, slug + "_" + lower(reg.wardRomaji.count(w) ? reg.wardRomaji[w] : std::string()));
      } else if (isDesignated) {
        const std::string compound = startsWith(w, name) ? w : name + w;
        auto r = reg.wardRomaji.find(w);
        builder.add(compound, pref, slug + "_" + (r != reg.wardRomaji.end() ? lower(r->second) : std::string()));
      } else {
        builder.add(w, pref, "");
      }
    }
  }
  // Every designated city's wards, also of cities outside the city table (静岡市葵区, 浜松市中央区 …).
  for (const auto& d : reg.designatedCities) {
    builder.add(d.kanji, d.prefecture, d.slug);
    for (const auto& w : d.wards) {
      auto r = reg.wardRomaji.find(w);
      builder.add(d.kanji + w, d.prefecture,
                  d.slug + "_" + (r != reg.wardRomaji.end() ? lower(r->second) : std::string()));
    }
  }
  builder.add(kTokyo23, tokyo, "tokyo23");

  // City and ward stems read as station names (品川 from 品川区, 千葉 from 千葉市).
  for (const auto& c : reg.cities) {
    if (c.kind == CityKind::city || c.kind == CityKind::ward) {
      const std::string stem = stripSuffix(c.key, c.kind == CityKind::city ? "市" : "区");
      if (!stem.empty() && !c.romaji.empty()) reg.stationRomaji.emplace(stem, c.romaji);
    }
  }

  reg.cityKeysByPrefecture.assign(reg.prefectures.size(), {});
  for (int i = 0; i < static_cast<int>(reg.cities.size()); ++i) {
    if (reg.cities[i].key == kTokyo23) continue;
    reg.allCityKeys.push_back(i);
    for (int p : reg.cities[i].prefectures) reg.cityKeysByPrefecture[p].push_back(i);
  }
  auto longestFirst = [&](int a, int b) { return lengthOf(reg.cities[a].key) > lengthOf(reg.cities[b].key); };
  std::stable_sort(reg.allCityKeys.begin(), reg.allCityKeys.end(), longestFirst);
  for (auto& keys : reg.cityKeysByPrefecture) std::stable_sort(keys.begin(), keys.end(), longestFirst);

  for (int i = 0; i < static_cast<int>(reg.cities.size()); ++i) {
    const City& c = reg.cities[i];
    addAlias(reg.cityAliases, c.name, i);
    addAlias(reg.cityAliases, c.key, i);
    addAlias(reg.cityAliases, lower(c.name), i);
    addAlias(reg.cityAliases, lower(c.key), i);
    addAlias(reg.cityAliases, c.slug, i);
  }
}

void loadRail(Registry& reg) {
  Rows operators("operators");
  for (std::size_t i = 0; i < operators.size(); ++i)
    reg.operatorEn.emplace(std::string(operators.get(i, "kanji")), std::string(operators.get(i, "en")));
  Rows stations("stations");
  for (std::size_t i = 0; i < stations.size(); ++i)
    reg.stationRomaji.insert_or_assign(placeKey(stations.get(i, "kanji")), std::string(stations.get(i, "romaji")));

  Rows lines("lines");
  std::unordered_map<std::string, int> byId;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line l;
    l.prefecture = reg.prefectureIndex(lines.get(i, "prefecture"));
    l.extended = lines.get(i, "table") == "extended";
    l.id = std::string(lines.get(i, "id"));
    l.name = std::string(lines.get(i, "name"));
    l.company = std::string(lines.get(i, "company"));
    l.color = std::string(lines.get(i, "color"));
    l.en = std::string(lines.get(i, "en"));
    byId.emplace(l.id, static_cast<int>(reg.lines.size()));
    reg.lines.push_back(std::move(l));
  }
  Rows lineStations("line_stations");
  for (std::size_t i = 0; i < lineStations.size(); ++i) {
    auto it = byId.find(std::string(lineStations.get(i, "line")));
    if (it != byId.end()) reg.lines[it->second].stations.push_back(std::string(lineStations.get(i, "station")));
  }
  for (int i = 0; i < static_cast<int>(reg.lines.size()); ++i) {
    const Line& l = reg.lines[i];
    addAlias(reg.lineAliases, placeKey(l.name), i);
    addAlias(reg.lineAliases, lower(placeKey(l.name)), i);
    for (const auto& s : l.stations) {
      const std::string name = placeKey(stripSuffix(placeKey(s), "駅"));
      addAlias(reg.stationAliases, name, name);
      addAlias(reg.stationAliases, lower(name), name);
    }
  }
}

void loadScriptTables(Registry& reg) {
  Rows ru("ru_exceptions");
  for (std::size_t i = 0; i < ru.size(); ++i)
    reg.ruExceptions.emplace(lower(ru.get(i, "word")), std::string(ru.get(i, "ru")));
  Rows ne("ne_exceptions");
  for (std::size_t i = 0; i < ne.size(); ++i)
    reg.neExceptions.emplace(lower(ne.get(i, "word")), std::string(ne.get(i, "ne")));
  Rows zh("zh_forms");
  for (std::size_t i = 0; i < zh.size(); ++i) {
    auto pair = std::make_pair(std::string(zh.get(i, "from")), std::string(zh.get(i, "to")));
    if (pair.first.empty()) continue;
    (zh.get(i, "kind") == "whole" ? reg.zhWhole : reg.zhSub).push_back(std::move(pair));
  }
}

Registry build() {
  Registry reg;
  loadPrefectures(reg);
  loadScriptTables(reg);
  loadCities(reg);
  loadRail(reg);
  detail::addLocalizedAliases(reg);
  return reg;
}

}  // namespace

const Prefecture* Registry::prefecture(std::string_view id) const {
  const int i = prefectureIndex(id);
  return i < 0 ? nullptr : &prefectures[i];
}

int Registry::prefectureIndex(std::string_view id) const {
  for (int i = 0; i < static_cast<int>(prefectures.size()); ++i)
    if (prefectures[i].id == id) return i;
  return -1;
}

const City* Registry::city(std::string_view key) const {
  auto it = cityByKey.find(std::string(key));
  return it == cityByKey.end() ? nullptr : &cities[it->second];
}

const DesignatedCity* Registry::designated(std::string_view key) const {
  auto it = designatedByKey.find(std::string(key));
  return it == designatedByKey.end() ? nullptr : &designatedCities[it->second];
}

bool Registry::isTokyo23Ward(std::string_view key) const {
  for (const auto& w : tokyo23Wards)
    if (w == key) return true;
  return false;
}

const Registry& registry() {
  static const Registry reg = build();
  return reg;
}

std::string romajiFromSlug(std::string_view slugIn) {
  std::string slug = lower(slugIn);
  if (slug == "nishi_tokyo") slug = "nishi-tokyo";
  else if (slug == "higashiosaka") slug = "higashi-osaka";
  else if (slug == "higashimatsushima") slug = "higashi-matsushima";
  else if (slug == "sendai_taihaiku") slug = "sendai_taihaku";
  for (std::string_view suffix :
       {"city", "ibaraki", "gunma", "fukuoka", "saga", "nagasaki", "oita", "hiroshima", "yamaguchi"}) {
    const std::string tail = "_" + std::string(suffix);
    if (endsWith(slug, tail) && slug.size() > tail.size()) {
      slug.resize(slug.size() - tail.size());
      break;
    }
  }
  for (std::string_view stem : {"osaka", "saitama", "chiba", "nagoya", "fukuoka", "kitakyushu", "sapporo", "kyoto",
                                "kobe", "yamanashi", "hyuga", "kumano", "izumo", "oda"}) {
    if (slug == std::string(stem) + "shi") {
      slug = std::string(stem);
      break;
    }
  }
  std::string out;
  for (auto word : split(slug, '_')) {
    if (word.empty()) continue;
    if (!out.empty()) out += ' ';
    bool first = true;
    for (auto part : split(word, '-')) {
      if (!first) out += '-';
      first = false;
      out += capitalizeFirst(part);
    }
  }
  return out;
}

}  // namespace zelvo::places
