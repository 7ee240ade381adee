#include "listings/text_scan.hpp"

#include <cmath>
#include <cstdlib>

#include "places/strings.hpp"

namespace zelvo::listings {

std::size_t matchPrefix(std::string_view s, std::initializer_list<std::string_view> prefixes) {
  for (auto p : prefixes)
    if (!p.empty() && s.substr(0, p.size()) == p) return p.size();
  return 0;
}

bool containsAny(std::string_view s, std::initializer_list<std::string_view> words) {
  for (auto w : words)
    if (!w.empty() && s.find(w) != std::string_view::npos) return true;
  return false;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::string removeBracketed(std::string_view s) { return places::removeBracketed(s); }

double numberOf(const json::Value* v) {
  if (!v) return 0;
  if (v->isNumber()) return std::isfinite(v->asNumber()) ? v->asNumber() : 0;
  if (!v->isString()) return 0;
  std::string cleaned;
  for (char c : v->asString())
    if (c != ',' && c != ' ' && c != '$') cleaned += c;
  cleaned = places::replaceAll(places::replaceAll(cleaned, "¥", ""), "￥", "");
  if (cleaned.empty()) return 0;
  char* end = nullptr;
  const double d = std::strtod(cleaned.c_str(), &end);
  return end && *end == '\0' && std::isfinite(d) ? d : 0;
}

double numberField(const json::Value& record, std::string_view key) { return numberOf(record.find(key)); }

bool isTrue(const json::Value& record, std::string_view key) {
  const json::Value* v = record.find(key);
  return v && v->isBool() && v->asBool();
}

std::vector<std::string> stringsOf(const json::Value* v) {
  std::vector<std::string> out;
  if (!v) return out;
  if (v->isString()) {
    if (!v->asString().empty()) out.push_back(v->asString());
  } else if (v->isArray()) {
    for (const auto& item : v->items())
      if (item.isString() && !item.asString().empty()) out.push_back(item.asString());
  }
  return out;
}

std::string_view text(const json::Value& record, std::string_view key) { return record.str(key); }

}  // namespace zelvo::listings
