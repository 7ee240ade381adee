#include "places/localize.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include <unordered_map>

#include "places/rail.hpp"
#include "places/registry.hpp"
#include "places/registry_build.hpp"
#include "places/sync.hpp"
#include "places/strings.hpp"
#include "places/transliterate.hpp"
#include "text/normalize.hpp"

namespace zelvo::places {
namespace {

using text::placeKey;

// ---- lookups -------------------------------------------------------------------------------------

const Prefecture* findPrefecture(std::string_view value, const Registry& reg) {
  const std::string base = dropTrailingBracket(value);
  for (const std::string& candidate : {base, lower(base), placeKey(base), lower(placeKey(base))}) {
    auto it = reg.prefectureAliases.find(candidate);
    if (it != reg.prefectureAliases.end()) return &reg.prefectures[it->second];
  }
  return nullptr;
}

const City* findCity(std::string_view valueIn, const Registry& reg) {
  std::string_view value = valueIn;
  if (const auto sep = value.find("::"); sep != std::string_view::npos) value = value.substr(sep + 2);
  const std::string t = trim(value);
  for (const std::string& candidate : {t, placeKey(t), lower(t), lower(placeKey(t))}) {
    auto it = reg.cityAliases.find(candidate);
    if (it != reg.cityAliases.end()) return &reg.cities[it->second];
  }
  return nullptr;
}

// ---- the localizers without memo (also used to build the registry's localized aliases) ------------

std::string cityIn(const City& c, Lang lang, const Registry& reg) {
  if (lang == Lang::ja) return c.name;
  if (lang == Lang::zh) return toChineseForms(c.name, reg);
  auto script = [&](const std::string& r) {
    return lang == Lang::ru ? toCyrillic(r, reg) : lang == Lang::ne ? toDevanagari(r, reg) : r;
  };
  switch (c.kind) {
    case CityKind::special23:
      switch (lang) {
        case Lang::uz: return "Tokio 23 maxsus tumani";
        case Lang::ru: return "23 спец. района Токио";
        case Lang::vi: return "23 quận đặc biệt Tokyo";
        case Lang::ne: return "टोकियो २३ विशेष वडा";
        default: return "Tokyo 23 Wards";
      }
    case CityKind::city_ward: {
      if (c.cityRomaji.empty() || c.wardRomaji.empty()) return c.name;
      const std::string C = script(c.cityRomaji), W = script(c.wardRomaji);
      switch (lang) {
        case Lang::uz: return C + " sh., " + W + " tumani";
        case Lang::ru: return "г. " + C + ", р-н " + W;
        case Lang::vi: return "Q. " + W + ", TP. " + C;
        case Lang::ne: return C + ", " + W + " वडा";
        default: return W + " Ward, " + C;
      }
    }
    case CityKind::ward: {
      if (c.romaji.empty()) return c.name;
      const std::string R = script(c.romaji);
      switch (lang) {
        case Lang::uz: return R + " tumani";
        case Lang::ru: return "р-н " + R;
        case Lang::vi: return "Quận " + R;
        case Lang::ne: return R + " वडा";
        default: return R + " Ward";
      }
    }
    case CityKind::city: {
      if (c.romaji.empty()) return c.name;
      const std::string R = script(c.romaji);
      switch (lang) {
        case Lang::uz: return R + " shahri";
        case Lang::ru: return "г. " + R;
        case Lang::vi: return "TP. " + R;
        case Lang::ne: return R + " शहर";
        default: return R + " City";
      }
    }
    case CityKind::town: return c.romaji.empty() ? c.name : script(c.romaji);
  }
  return c.name;
}

std::string replaceWord(std::string s, std::string_view word, std::string_view with) {
  s = replaceAll(std::move(s), word, with);
  while (contains(s, "  ")) s = replaceAll(std::move(s), "  ", " ");
  return trim(s);
}

std::string operatorIn(std::string_view company, Lang lang, const Registry& reg) {
  if (lang == Lang::ja) return std::string(company);
  if (lang == Lang::zh) return toChineseForms(company, reg);
  auto it = reg.operatorEn.find(std::string(company));
  std::string en = it != reg.operatorEn.end() ? it->second : std::string(company);
  switch (lang) {
    case Lang::ru:
      en = replaceWord(replaceWord(replaceWord(en, "Urban Monorail", "Монорельс"), "Subway", "Метро"), "Railway", "ЖД");
      break;
    case Lang::uz: en = replaceWord(replaceWord(en, "Subway", "Metrosi"), "Railway", "Temir yo‘li"); break;
    case Lang::vi: en = replaceWord(replaceWord(en, "Subway", "Tàu điện ngầm"), "Railway", "Đường sắt"); break;
    case Lang::ne: en = replaceWord(replaceWord(en, "Subway", "मेट्रो"), "Railway", "रेलवे"); break;
    default: break;
  }
  return en;
}

std::string lineIn(std::string_view value, Lang lang, bool withOperator, const Registry& reg) {
  const LineAndOperator split = splitOperator(value, reg);
  const bool showOperator = withOperator || !split.op.empty();
  const Line* line = findLine(split.name, reg);
  std::string base;  // English base name
  if (line) {
    base = line->en;
  } else if (!startsWith(placeKey(split.name), "JR")) {
    if (const Line* jr = findLine("JR" + placeKey(split.name), reg)) {
      line = jr;
      base = startsWith(jr->en, "JR ") ? jr->en.substr(3) : jr->en;
    }
  }
  const std::string company = !split.op.empty() ? split.op : line ? line->company : std::string();
  const std::string opText = showOperator && !company.empty() ? " (" + operatorIn(company, lang, reg) + ")" : "";
  if (lang == Lang::ja) return split.name + opText;
  if (lang == Lang::zh) return toChineseForms(split.name, reg) + opText;
  if (!line || base.empty()) return std::string(trim(value));

  std::string tail;
  if (endsWith(base, ")")) {
    const std::size_t open = base.rfind(" (");
    if (open != std::string::npos) {
      tail = base.substr(open + 2, base.size() - open - 3);
      base = base.substr(0, open);
    }
  }
  const bool noLineWord = contains(base, "Express") || contains(base, "Railway") || contains(base, "Monorail");
  std::string out;
  switch (lang) {
    case Lang::uz:
      out = replaceWord(replaceWord(replaceWord(base, "Main", "asosiy"), "Loop", "halqa"), "Subway", "metrosi");
      if (!noLineWord) out += " yo‘li";
      if (!tail.empty()) out += " (" + tail + ")";
      break;
    case Lang::ru:
      out = "Линия " +
            toCyrillic(replaceWord(replaceWord(replaceWord(base, "Main", ""), "Loop", "Кольцевая"), "Subway", "Метро"),
                       reg);
      if (!tail.empty()) out += " (" + toCyrillic(tail, reg) + ")";
      break;
    case Lang::vi:
      out = "Tuyến " + replaceWord(replaceWord(replaceWord(base, "Main", "chính"), "Loop", "vòng"), "Subway", "Metro");
      if (!tail.empty()) out += " (" + tail + ")";
      break;
    case Lang::ne:
      out = toDevanagari(replaceWord(replaceWord(base, "Main", ""), "Subway", "मेट्रो"), reg) + " लाइन";
      if (!tail.empty()) out += " (" + toDevanagari(tail, reg) + ")";
      break;
    default:
      out = base + (noLineWord ? "" : " Line");
      if (!tail.empty()) out += " (" + tail + ")";
      break;
  }
  return out + opText;
}

std::string stationIn(std::string_view value, Lang lang, const Registry& reg) {
  const std::string t = trim(value);
  if (const std::size_t dot = lineStationSeparator(t, reg); dot != std::string::npos)
    return lineIn(t.substr(0, dot), lang, false, reg) + " ・ " +
           stationIn(t.substr(dot + std::string_view("・").size()), lang, reg);
  const std::string name = endsWith(t, "駅") ? t.substr(0, t.size() - std::string_view("駅").size()) : t;
  if (lang == Lang::ja) return name.empty() ? t : name + "駅";
  if (lang == Lang::zh) return name.empty() ? t : toChineseForms(name + "駅", reg);
  const std::string key = placeKey(name);
  auto it = reg.stationRomaji.find(key);
  if (it == reg.stationRomaji.end()) it = reg.stationRomaji.find(text::foldSmallKe(name));
  if (it == reg.stationRomaji.end()) return t;
  const std::string& R = it->second;
  const bool airport = endsWith(R, " Airport");
  const std::string stem = airport ? R.substr(0, R.size() - 8) : R;
  switch (lang) {
    case Lang::uz: return (airport ? stem + " aeroporti" : R) + " bekati";
    case Lang::ru: return "ст. " + (airport ? toCyrillic(stem, reg) + " Аэропорт" : toCyrillic(R, reg));
    case Lang::vi: return "Ga " + (airport ? stem + " Sân bay" : R);
    case Lang::ne: return (airport ? toDevanagari(stem, reg) + " विमानस्थल" : toDevanagari(R, reg)) + " स्टेशन";
    default: return R + " Stn.";
  }
}

std::string prefectureIn(std::string_view value, Lang lang, const Registry& reg) {
  if (const Prefecture* p = findPrefecture(value, reg)) {
    const std::string& name = p->names[static_cast<int>(lang)];
    return name.empty() ? p->names[0] : name;
  }
  return lang == Lang::zh ? toChineseForms(value, reg) : std::string(value);
}

// ---- memo ------------------------------------------------------------------------------------------

class Memo {
 public:
  template <typename Fn>
  std::string get(char kind, Lang lang, std::string_view text, Fn compute) {
    std::string key;
    key.reserve(text.size() + 2);
    key += kind;
    key += static_cast<char>('0' + static_cast<int>(lang));
    key += text;
    {
      Guard lock(mutex_);
      if (auto it = map_.find(key); it != map_.end()) return it->second;
    }
    std::string value = compute();
    Guard lock(mutex_);
    if (map_.size() < kLocalizeMemoLimit) map_.emplace(std::move(key), value);
    return value;
  }
  std::size_t size() {
    Guard lock(mutex_);
    return map_.size();
  }

 private:
  Mutex mutex_;
  std::unordered_map<std::string, std::string> map_;
};

Memo& memo() {
  static Memo m;
  return m;
}

// ---- free text -------------------------------------------------------------------------------------

// A byte trie over every known Japanese place string, each with its localized forms in the seven
// languages (worked out once when the trie is built). Matching walks it from each position and keeps
// the longest hit, so the scan is one left-to-right pass and replaced text is never looked at again.
class PlaceTrie {
 public:
  using Forms = std::array<std::string, 7>;

  PlaceTrie() { nodes_.emplace_back(); }

  void add(std::string_view s, const std::function<std::string(Lang)>& localize) {
    if (s.empty()) return;
    int node = 0;
    for (unsigned char b : s) {
      int next = child(node, b);
      if (next < 0) {
        next = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        nodes_[node].edges.emplace_back(b, next);
      }
      node = next;
    }
    if (nodes_[node].entry >= 0) return;  // the first kind registered for a string wins
    Forms forms;
    for (Lang lang : kAllLangs) forms[static_cast<int>(lang)] = localize(lang);
    nodes_[node].entry = static_cast<int>(entries_.size());
    entries_.push_back(std::move(forms));
  }

  // Sorts every node's edges once, so lookups can binary-search them.
  void freeze() {
    for (auto& n : nodes_) std::sort(n.edges.begin(), n.edges.end());
    frozen_ = true;
  }

  // Longest match starting at `pos`: its length in bytes (0 for none) and its localized forms.
  std::pair<std::size_t, const Forms*> longest(std::string_view text, std::size_t pos) const {
    int node = 0;
    std::pair<std::size_t, const Forms*> best{0, nullptr};
    for (std::size_t i = pos; i < text.size(); ++i) {
      node = child(node, static_cast<unsigned char>(text[i]));
      if (node < 0) break;
      if (nodes_[node].entry >= 0) best = {i + 1 - pos, &entries_[nodes_[node].entry]};
    }
    return best;
  }

 private:
  struct Node {
    std::vector<std::pair<unsigned char, int>> edges;
    int entry = -1;
  };
  int child(int node, unsigned char b) const {
    const auto& edges = nodes_[node].edges;
    if (frozen_) {
      auto it = std::lower_bound(edges.begin(), edges.end(), std::make_pair(b, -1));
      return it != edges.end() && it->first == b ? it->second : -1;
    }
    for (const auto& [byte, next] : edges)
      if (byte == b) return next;
    return -1;
  }
  bool frozen_ = false;
  std::vector<Node> nodes_;
  std::vector<Forms> entries_;
};

const PlaceTrie& placeTrie() {
  static const PlaceTrie trie = [] {
    const Registry& reg = registry();
    PlaceTrie t;
    for (const auto& p : reg.prefectures) t.add(p.kanji, [&](Lang lang) { return prefectureIn(p.kanji, lang, reg); });
    for (const auto& c : reg.cities) {
      t.add(c.name, [&](Lang lang) { return cityIn(c, lang, reg); });
      t.add(c.key, [&](Lang lang) { return cityIn(c, lang, reg); });
    }
    for (const auto& l : reg.lines) t.add(l.name, [&](Lang lang) { return lineIn(l.name, lang, false, reg); });
    for (const auto& l : reg.lines)
      for (const auto& s : l.stations) {
        const std::string name = endsWith(s, "駅") ? s : s + "駅";
        t.add(name, [&](Lang lang) { return stationIn(name, lang, reg); });
      }
    t.freeze();
    return t;
  }();
  return trie;
}

bool endsWithSeparator(std::string_view s) {
  for (std::string_view sep : {" ", "・", ",", "/", "、", "(", "（", "\n"})
    if (endsWith(s, sep)) return true;
  return false;
}
bool startsWithSeparator(std::string_view s) {
  for (std::string_view sep : {" ", "・", ",", "/", "、", ")", "）", "\n", "."})
    if (startsWith(s, sep)) return true;
  return false;
}

bool isTokenSeparator(std::string_view s, std::size_t i, std::size_t& len) {
  const char c = s[i];
  if (c != ' ' && c != ',' && c != '/' && c != '\xE3') return false;
  for (std::string_view sep : {" ", "・", ",", "/", "、"})
    if (s.substr(i, sep.size()) == sep) return len = sep.size(), true;
  return false;
}

// Tokens that are prefecture aliases or city slugs ("tokyo", "Osaka", "yokohama") are localized first.
std::string localizeTokens(std::string_view text, Lang lang, const Registry& reg) {
  std::string out;
  std::size_t start = 0;
  auto flush = [&](std::size_t end) {
    const std::string_view token = text.substr(start, end - start);
    if (token.empty()) return;
    const std::string l = lower(token);
    if (reg.prefectureAliases.count(std::string(token)) || reg.prefectureAliases.count(l)) {
      out += localizePrefecture(token, lang);
    } else if (auto it = reg.cityAliases.find(l); it != reg.cityAliases.end() && reg.cities[it->second].slug == l) {
      out += localizeCity(reg.cities[it->second].name, lang);
    } else {
      out += token;
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len;
    if (isTokenSeparator(text, i, len)) {
      flush(i);
      out += text.substr(i, len);
      i += len;
      start = i;
    } else {
      ++i;
    }
  }
  flush(text.size());
  return out;
}

}  // namespace

namespace detail {

void addLocalizedAliases(Registry& reg) {
  for (int i = 0; i < static_cast<int>(reg.cities.size()); ++i)
    for (Lang lang : kAllLangs) reg.cityAliases.emplace(lower(cityIn(reg.cities[i], lang, reg)), i);
  for (int i = 0; i < static_cast<int>(reg.lines.size()); ++i)
    for (Lang lang : kAllLangs) reg.lineAliases.emplace(lower(lineIn(reg.lines[i].name, lang, false, reg)), i);
  std::vector<std::string> stations;
  for (const auto& [alias, name] : reg.stationAliases)
    if (alias == name) stations.push_back(name);
  for (const auto& name : stations)
    for (Lang lang : kAllLangs) {
      const std::string localized = stationIn(name, lang, reg);
      reg.stationAliases.emplace(lower(localized), name);
      reg.stationAliases.emplace(lower(stripStationWords(localized)), name);
    }
}

}  // namespace detail

std::string localizePrefecture(std::string_view value, Lang lang) {
  return memo().get('p', lang, value, [&] { return prefectureIn(value, lang, registry()); });
}

std::string localizeCity(std::string_view value, Lang lang) {
  return memo().get('c', lang, value, [&] {
    const Registry& reg = registry();
    if (const City* c = findCity(value, reg)) return cityIn(*c, lang, reg);
    std::string_view v = value;
    if (const auto sep = v.find("::"); sep != std::string_view::npos) v = v.substr(sep + 2);
    return lang == Lang::zh ? toChineseForms(v, reg) : std::string(v);
  });
}

std::string localizeLine(std::string_view value, Lang lang, bool withOperator) {
  return memo().get(withOperator ? 'L' : 'l', lang, value,
                    [&] { return lineIn(value, lang, withOperator, registry()); });
}

std::string localizeStation(std::string_view value, Lang lang) {
  return memo().get('s', lang, value, [&] { return stationIn(value, lang, registry()); });
}

std::string localizeFreeText(std::string_view input, Lang lang) {
  if (lang == Lang::ja) return std::string(input);
  const Registry& reg = registry();
  const std::string tokens = localizeTokens(input, lang, reg);
  const PlaceTrie& trie = placeTrie();
  std::string out;
  out.reserve(tokens.size() * 2);
  for (std::size_t i = 0; i < tokens.size();) {
    const auto [len, forms] = trie.longest(tokens, i);
    if (len == 0) {
      out += tokens[i++];
      continue;
    }
    // Romanised names written next to other text get a space, so "東京都新宿区" reads "Tokyo Shinjuku Ward".
    const bool spaced = lang != Lang::zh;
    if (spaced && !out.empty() && !endsWithSeparator(out)) out += ' ';
    out += (*forms)[static_cast<int>(lang)];
    i += len;
    if (spaced && i < tokens.size() && !startsWithSeparator(std::string_view(tokens).substr(i))) out += ' ';
  }
  if (lang == Lang::zh) return toChineseForms(out, reg);
  return replaceAll(std::move(out), "・", ", ");
}

std::string formatCount(std::int64_t n, Lang lang) {
  const std::string num = std::to_string(n);
  switch (lang) {
    case Lang::ja: return num + "件";
    case Lang::zh: return num + "项";
    case Lang::uz: return num + " ta";
    case Lang::ne: return devanagariDigits(num) + " वटा";
    default: return num;
  }
}

std::string formatMoreCount(std::int64_t n, Lang lang) {
  const std::string num = std::to_string(n);
  switch (lang) {
    case Lang::ja: return "外" + num + "件";
    case Lang::uz: return "+" + num + " ta";
    case Lang::en: return "+" + num + " more";
    case Lang::ru: return "ещё " + num;
    case Lang::zh: return "另" + num + "项";
    case Lang::vi: return "+" + num + " khác";
    case Lang::ne: return "+" + devanagariDigits(num) + " थप";
  }
  return "+" + num;
}

std::size_t localizeMemoSize() { return memo().size(); }

}  // namespace zelvo::places
