#include "places/rail.hpp"

#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::places {

using text::placeKey;

LineAndOperator splitOperator(std::string_view text, const Registry& reg) {
  const std::string t = trim(text);
  const std::string base = dropTrailingBracket(t);
  if (base.size() == t.size()) return {t, {}};
  std::string inner = t.substr(base.size());
  inner = trim(inner);
  // inner is "(operator)" or "（operator）"
  const std::size_t open = inner[0] == '(' ? 1 : std::string_view("（").size();
  const std::size_t close = endsWith(inner, ")") ? 1 : std::string_view("）").size();
  if (inner.size() < open + close) return {t, {}};
  const std::string op = trim(std::string_view(inner).substr(open, inner.size() - open - close));
  if (reg.operatorEn.count(op)) return {base, op};
  return {t, {}};
}

const Line* findLine(std::string_view text, const Registry& reg) {
  auto lookup = [&](const std::string& s) -> const Line* {
    auto it = reg.lineAliases.find(s);
    return it == reg.lineAliases.end() ? nullptr : &reg.lines[it->second];
  };
  const std::string name = splitOperator(text, reg).name;
  const std::string key = placeKey(name);
  if (key.empty()) return nullptr;
  if (const Line* l = lookup(key)) return l;
  return lookup(lower(key));
}

bool isLine(std::string_view text, const Registry& reg) {
  if (findLine(text, reg)) return true;
  const std::string key = placeKey(splitOperator(text, reg).name);
  for (std::string_view word : {"線", "ライン", "エクスプレス", "モノレール", "ゆいレール", "ハピライン"})
    if (endsWith(key, word)) return true;
  return false;
}

std::size_t lineStationSeparator(std::string_view text, const Registry& reg) {
  constexpr std::string_view kDot = "・";
  for (std::size_t dot = text.find(kDot); dot != std::string_view::npos; dot = text.find(kDot, dot + kDot.size()))
    if (dot > 0 && isLine(text.substr(0, dot), reg)) return dot;
  return std::string_view::npos;
}

std::string canonicalLine(std::string_view text, const Registry& reg) {
  if (const Line* l = findLine(text, reg)) return l->name;
  return placeKey(splitOperator(text, reg).name);
}

namespace {
constexpr std::string_view kLeadingWords[] = {"ст. ", "станция ", "ga ", "station "};
constexpr std::string_view kTrailingWords[] = {" station", " stn.", " stn", " bekati", " vokzali", " स्टेशन", "駅", "站"};
constexpr std::string_view kExplicitWords[] = {"駅", "站", " station", " stn.", " stn", " bekati", " vokzali", " स्टेशन"};
}  // namespace

std::string stripStationWords(std::string_view textIn) {
  std::string t = placeKey(textIn);
  std::string l = lower(t);
  bool changed = true;
  while (changed) {
    changed = false;
    for (auto w : kLeadingWords)
      if (startsWith(l, w) && l.size() > w.size()) {
        t = trim(std::string_view(t).substr(w.size()));
        l = lower(t);
        changed = true;
      }
    for (auto w : kTrailingWords)
      if (endsWith(l, w) && l.size() > w.size()) {
        t = trim(std::string_view(t).substr(0, t.size() - w.size()));
        l = lower(t);
        changed = true;
      }
  }
  return t;
}

bool hasStationWord(std::string_view text) {
  const std::string l = lower(placeKey(text));
  for (auto w : kExplicitWords)
    if (endsWith(l, w)) return true;
  return false;
}

std::string stationCore(std::string_view textIn, const Registry& reg) {
  std::string t = placeKey(textIn);
  if (t.empty()) return t;
  if (const std::size_t dot = lineStationSeparator(t, reg); dot != std::string::npos) {
    t = trim(std::string_view(t).substr(dot + std::string_view("・").size()));
  } else if (const std::size_t space = t.find(' ');
             space != std::string::npos && space > 0 && isLine(std::string_view(t).substr(0, space), reg)) {
    t = trim(std::string_view(t).substr(space + 1));
  }
  t = removeBracketed(t);
  if (t.empty()) return t;
  if (isLine(t, reg) && !endsWith(t, "駅")) return std::string();
  const std::string core = stripStationWords(t);
  auto it = reg.stationAliases.find(core);
  if (it == reg.stationAliases.end()) it = reg.stationAliases.find(lower(core));
  return it != reg.stationAliases.end() ? it->second : core;
}

std::vector<std::string> stationCores(std::string_view field, const Registry& reg) {
  std::vector<std::string> out;
  for (const auto& piece : splitAny(field, {",", "、", "/", "／"})) {
    std::string core = stationCore(piece, reg);
    if (!core.empty()) out.push_back(std::move(core));
  }
  return out;
}

}  // namespace zelvo::places
