#include "translate/fallback.hpp"

#include "translate/rule_translator.hpp"

namespace zelvo::translate {
namespace {

using json::Value;
using places::Lang;

constexpr std::string_view kListingFields[] = {
    "title", "name", "salary", "price", "location", "description", "workplaceScope", "dutiesScope", "renewalLimit"};
constexpr std::string_view kCourseFields[] = {"name", "title", "price", "duration", "note"};

template <std::size_t N>
bool among(const std::string_view (&keys)[N], std::string_view key) {
  for (auto k : keys)
    if (k == key) return true;
  return false;
}

struct Coverage {
  int sentences = 0, translated = 0;
  Value untranslated = Value::object();

  void add(const std::string& field, const TextTranslation& t) {
    sentences += t.sentences;
    translated += t.translated;
    if (t.untranslated.empty()) return;
    Value list = Value::array();
    for (const auto& s : t.untranslated) list.push(Value(s));
    untranslated.set(field, std::move(list));
  }
};

template <std::size_t N>
Value translateFields(const Value& object, const std::string_view (&keys)[N], Lang lang, Coverage& coverage,
                      const std::string& prefix) {
  Value out = Value::object();
  for (const auto& [key, value] : object.members()) {
    if (!value.isString() || !among(keys, key)) {
      out.set(key, value);
      continue;
    }
    TextTranslation t = translateText(value.asString(), lang);
    coverage.add(prefix + key, t);
    out.set(key, Value(std::move(t.text)));
  }
  return out;
}

Value translateAll(const Value& fields, Lang lang, Coverage& coverage) {
  Value out = translateFields(fields, kListingFields, lang, coverage, "");
  if (const Value* courses = fields.find("courses"); courses && courses->isArray()) {
    Value list = Value::array();
    std::size_t i = 0;
    for (const auto& course : courses->items()) {
      list.push(course.isObject()
                    ? translateFields(course, kCourseFields, lang, coverage, "courses." + std::to_string(i) + ".")
                    : course);
      ++i;
    }
    out.set("courses", std::move(list));
  }
  return out;
}

}  // namespace

std::optional<Lang> fallbackLanguage(std::string_view code) {
  const Lang lang = places::normalizeLanguage(code);
  if (lang == Lang::ja) return std::nullopt;
  return lang;
}

std::string translateFallbackText(std::string_view text, Lang lang) { return translateText(text, lang).text; }

Value translateListingFallback(const Value& fields, Lang lang) {
  if (!fields.isObject() || lang == Lang::ja) return fields;
  Coverage ignored;
  return translateAll(fields, lang, ignored);
}

Value translateListingWithCoverage(const Value& fields, Lang lang) {
  Coverage coverage;
  Value translated = fields.isObject() && lang != Lang::ja ? translateAll(fields, lang, coverage) : fields;
  Value out = Value::object();
  out.set("translated", std::move(translated));
  out.set("complete", coverage.sentences == coverage.translated);
  out.set("sentences", static_cast<double>(coverage.sentences));
  out.set("translatedSentences", static_cast<double>(coverage.translated));
  out.set("untranslated", std::move(coverage.untranslated));
  return out;
}

}  // namespace zelvo::translate
