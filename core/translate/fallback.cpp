#include "translate/fallback.hpp"

#include <vector>

#include "translate/glossary.hpp"
#include "translate/money.hpp"

namespace zelvo::translate {
namespace {

using json::Value;
using places::Lang;

// Replaces `phrase` by " term " in the pieces not yet translated. Finished pieces are skipped, so a
// term's own text (a Chinese term may contain kanji) is never matched by a later, shorter phrase.
void replacePhrase(std::vector<Piece>& pieces, std::string_view phrase, std::string_view term) {
  std::vector<Piece> out;
  out.reserve(pieces.size());
  for (auto& piece : pieces) {
    std::size_t at = piece.done ? std::string::npos : piece.text.find(phrase);
    if (at == std::string::npos) {
      out.push_back(std::move(piece));
      continue;
    }
    std::size_t from = 0;
    for (; at != std::string::npos; at = piece.text.find(phrase, from)) {
      if (at > from) out.push_back({piece.text.substr(from, at - from), false});
      out.push_back({" " + std::string(term) + " ", true});
      from = at + phrase.size();
    }
    if (from < piece.text.size()) out.push_back({piece.text.substr(from), false});
  }
  pieces = std::move(out);
}

constexpr std::pair<std::string_view, std::string_view> kPunctuation[] = {
    {"【", "["}, {"】", "] "}, {"・", " / "}, {"／", " / "}, {"。", ". "}, {"、", ", "}};

std::string rewritePunctuation(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kPunctuation)
      if (text.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    if (!replaced) out += text[i++];
  }
  return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Glossary terms are set between spaces, so a term followed by punctuation would otherwise read
// "dormitory available . no experience"; no space is kept in front of these marks.
bool closesPhrase(std::string_view rest) {
  static constexpr std::string_view kMarks[] = {".", ",", "]", ")", ":", ";", "!", "?",
                                                "。", "、", "）", "】", "！", "？", "：", "；"};
  for (auto mark : kMarks)
    if (rest.substr(0, mark.size()) == mark) return true;
  return false;
}

// Runs of spaces become one, no space stays before closing punctuation, and every line loses its leading
// and trailing spaces (line ends, "\r\n" included, are kept).
std::string tidySpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    bool pendingSpace = false;
    bool any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (isSpace(c)) {
        pendingSpace = any;
        continue;
      }
      if (pendingSpace && !closesPhrase(line.substr(i))) out += ' ';
      pendingSpace = false;
      any = true;
      out += c;
    }
    if (cr) out += '\r';
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

constexpr std::string_view kListingFields[] = {"title",       "name",           "salary",      "price",
                                               "location",    "description",    "workplaceScope",
                                               "dutiesScope", "renewalLimit"};
constexpr std::string_view kCourseFields[] = {"name", "title", "price", "duration", "note"};

template <std::size_t N>
bool among(const std::string_view (&keys)[N], std::string_view key) {
  for (auto k : keys)
    if (k == key) return true;
  return false;
}

template <std::size_t N>
Value translateFields(const Value& object, const std::string_view (&keys)[N], Lang lang) {
  Value out = Value::object();
  for (const auto& [key, value] : object.members())
    out.set(key, value.isString() && among(keys, key) ? Value(translateFallbackText(value.asString(), lang)) : value);
  return out;
}

}  // namespace

std::optional<Lang> fallbackLanguage(std::string_view code) {
  const Lang lang = places::normalizeLanguage(code);
  if (lang == Lang::ja) return std::nullopt;
  return lang;
}

std::string translateFallbackText(std::string_view text, Lang lang) {
  if (lang == Lang::ja) return std::string(text);
  std::vector<Piece> pieces = rewriteYenAmounts(text, lang);
  for (const auto& entry : glossary())
    if (!entry.ja.empty() && !entry.in(lang).empty()) replacePhrase(pieces, entry.ja, entry.in(lang));
  std::string joined;
  for (const auto& p : pieces) joined += p.text;
  // Chinese reads the Japanese full-width punctuation natively.
  if (lang != Lang::zh) joined = rewritePunctuation(joined);
  return tidySpaces(joined);
}

Value translateListingFallback(const Value& fields, Lang lang) {
  if (!fields.isObject() || lang == Lang::ja) return fields;
  Value out = translateFields(fields, kListingFields, lang);
  if (const Value* courses = fields.find("courses"); courses && courses->isArray()) {
    Value list = Value::array();
    for (const auto& course : courses->items())
      list.push(course.isObject() ? translateFields(course, kCourseFields, lang) : course);
    out.set("courses", std::move(list));
  }
  return out;
}

}  // namespace zelvo::translate
