#include "places/picker.hpp"

#include <algorithm>
#include <set>

#include "places/data_tables.hpp"
#include "places/match.hpp"
#include "places/registry.hpp"
#include "places/strings.hpp"

namespace zelvo::places {
namespace {

using json::Value;

Value entry(std::string id, const Prefecture& p, const std::string& name, bool allJapan) {
  Value e = Value::object();
  e.set("id", std::move(id));
  e.set("prefId", p.id);
  e.set("name", name);
  e.set("kanji", name);
  e.set("value", allJapan ? p.id + "::" + name : name);
  e.set("wards", Value::array());
  return e;
}

void addPrefectureTree(Value& out, int prefIndex, bool allJapan, const Registry& reg) {
  const Prefecture& p = reg.prefectures[prefIndex];
  std::set<std::string> used;
  if (p.id == "tokyo") {
    Value group = entry("tokyo__tokyo23", p, "東京23区", allJapan);
    Value wards = Value::array();
    for (const auto& name : reg.tokyo23Wards) {
      Value w = entry("tokyo__ward_" + name, p, name, allJapan);
      w.set("wardKanji", name);
      wards.push(std::move(w));
      used.insert(name);
    }
    group.set("wards", std::move(wards));
    out.push(std::move(group));
    used.insert("東京23区");
  }
  for (const auto& d : reg.designatedCities) {
    if (d.prefecture != prefIndex) continue;
    Value group = entry(p.id + "__desig_" + d.kanji, p, d.kanji, allJapan);
    Value wards = Value::array();
    for (const auto& w : d.wards) {
      const City* c = reg.city(d.kanji + w);
      if (!c) continue;
      Value e = entry(p.id + "__" + c->slug, p, c->name, allJapan);
      e.set("wardKanji", w);
      wards.push(std::move(e));
      used.insert(c->key);
    }
    group.set("wards", std::move(wards));
    out.push(std::move(group));
    used.insert(d.kanji);
  }
  for (const auto& c : reg.cities) {
    if (std::find(c.prefectures.begin(), c.prefectures.end(), prefIndex) == c.prefectures.end() || used.count(c.key))
      continue;
    if (!c.designatedParent.empty()) continue;
    used.insert(c.key);
    out.push(entry(p.id + "__" + (c.slug.empty() ? c.key : c.slug), p, c.name, allJapan));
  }
}

}  // namespace

Value cityTree(std::string_view prefecture) {
  const Registry& reg = registry();
  Value out = Value::array();
  const std::string id = resolvePrefectureId(prefecture);
  if (id.empty()) {
    if (lower(trim(prefecture)) != "all" && !trim(prefecture).empty()) return out;
    for (int i = 0; i < static_cast<int>(reg.prefectures.size()); ++i) addPrefectureTree(out, i, true, reg);
  } else {
    addPrefectureTree(out, reg.prefectureIndex(id), false, reg);
  }
  return out;
}

Value stationLinesForPrefecture(std::string_view prefecture) {
  const Registry& reg = registry();
  Value out = Value::array();
  const std::string id = resolvePrefectureId(prefecture);
  auto lineValue = [&](const Line& l, bool all) {
    Value v = Value::object();
    const std::string pref = l.prefecture >= 0 ? reg.prefectures[l.prefecture].id : std::string();
    v.set("id", all ? pref + "__" + l.id : l.id);
    v.set("name", all && !l.company.empty() ? l.name + " (" + l.company + ")" : l.name);
    v.set("kanji", l.name);
    v.set("company", l.company);
    v.set("color", l.color);
    return v;
  };
  if (id.empty()) {
    std::set<std::string> seen;
    for (const auto& l : reg.lines)
      if (seen.insert(l.name + "\n" + l.company).second) out.push(lineValue(l, true));
    return out;
  }
  const int pref = reg.prefectureIndex(id);
  for (bool extended : {true, false})
    for (const auto& l : reg.lines)
      if (l.prefecture == pref && l.extended == extended) out.push(lineValue(l, false));
  return out;
}

Value stationsOfLine(std::string_view lineIn) {
  const Registry& reg = registry();
  Value out = Value::array();
  const std::string q = lower(trim(lineIn));
  if (q.empty()) return out;
  std::set<std::string> seen;
  for (const auto& l : reg.lines) {
    const std::string name = lower(l.name), id = lower(l.id);
    const bool hit = name == q || id == q || contains(name, q) || contains(q, name);
    if (!hit) continue;
    for (const auto& s : l.stations)
      if (seen.insert(s).second) {
        Value v = Value::object();
        v.set("id", s);
        v.set("name", s);
        v.set("kanji", s);
        out.push(std::move(v));
      }
  }
  return out;
}

Value prefectureList() {
  const Registry& reg = registry();
  Value out = Value::array();
  for (const auto& p : reg.prefectures) {
    Value v = Value::object();
    v.set("id", p.id);
    v.set("name", p.kanji);
    v.set("nameEn", p.names[static_cast<int>(Lang::en)]);
    v.set("region", p.region);
    for (Lang l : kAllLangs) v.set(std::string(langCode(l)), p.names[static_cast<int>(l)]);
    out.push(std::move(v));
  }
  return out;
}

Value regionList() {
  const Registry& reg = registry();
  data::Rows regions("regions");
  Value out = Value::array();
  for (std::size_t i = 0; i < regions.size(); ++i) {
    Value r = Value::object();
    r.set("id", std::string(regions.get(i, "id")));
    r.set("name", std::string(regions.get(i, "name")));
    r.set("nameUz", std::string(regions.get(i, "nameUz")));
    r.set("nameEn", std::string(regions.get(i, "nameEn")));
    Value prefs = Value::array();
    for (auto id : split(regions.get(i, "prefectures"), ',')) {
      const Prefecture* p = reg.prefecture(id);
      if (!p) continue;
      Value e = Value::object();
      e.set("id", p->capId);
      e.set("name", p->kanji + " (" + p->capId + ")");
      e.set("nameUz", p->names[static_cast<int>(Lang::uz)]);
      e.set("kanji", p->kanji);
      prefs.push(std::move(e));
    }
    r.set("prefectures", std::move(prefs));
    out.push(std::move(r));
  }
  return out;
}

Value municipalitiesOf(std::string_view prefecture) {
  const Registry& reg = registry();
  Value out = Value::array();
  std::string q = trim(prefecture);
  std::string id;
  for (const std::string& candidate :
       {lower(q), lower(std::string(endsWith(q, "都") || endsWith(q, "道") || endsWith(q, "府") || endsWith(q, "県")
                                        ? dropLastCodePoint(q)
                                        : q))})
    for (const auto& p : reg.prefectures)
      if (id.empty() && (candidate == p.id || candidate == p.kanji || candidate == p.shortKanji ||
                         candidate == dropLastCodePoint(p.kanji)))
        id = p.id;
  if (id.empty()) return out;
  const Prefecture* p = reg.prefecture(id);
  data::Rows rows("municipalities");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (lower(rows.get(i, "prefectureCap")) != id) continue;
    Value m = Value::object();
    m.set("id", std::string(rows.get(i, "id")));
    m.set("name", std::string(rows.get(i, "name")));
    m.set("kanji", std::string(rows.get(i, "kanji")));
    out.push(std::move(m));
  }
  (void)p;
  return out;
}

Value citiesOf(std::string_view prefecture) {
  Value out = Value::array();
  const std::string id = resolvePrefectureId(prefecture);
  if (id.empty()) return out;
  data::Rows rows("cities");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.get(i, "prefecture") != id) continue;
    Value c = Value::object();
    c.set("id", std::string(rows.get(i, "id")));
    c.set("name", std::string(rows.get(i, "name")));
    Value wards = Value::array();
    for (auto w : split(rows.get(i, "wards"), ',')) wards.push(std::string(w));
    c.set("wards", std::move(wards));
    out.push(std::move(c));
  }
  return out;
}

Value allLines() {
  const Registry& reg = registry();
  Value out = Value::array();
  std::set<std::string> seen;
  for (const auto& l : reg.lines) {
    if (!seen.insert(l.name).second) continue;
    Value v = Value::object();
    v.set("id", l.name);
    v.set("kanji", l.name);
    v.set("name", l.company.empty() ? l.name : l.name + " (" + l.company + ")");
    v.set("company", l.company);
    out.push(std::move(v));
  }
  return out;
}

}  // namespace zelvo::places
