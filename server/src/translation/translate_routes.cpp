// Listing translation for readers of the other UI languages. A configured outside translation service
// answers first; without one, or when it fails, the engine's listing rules answer (the same the app
// uses offline) and say how much of the listing they covered, so the app can tell a partial translation
// from a whole one.
#include "translation/translate_routes.hpp"

#include <chrono>

#include "api/body.hpp"
#include "api/answer.hpp"
#include "api/signed_in.hpp"
#include "accounts/auth.hpp"
#include "translate/fallback.hpp"
#include "translation/translation_service.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using json::Value;

// A listing's texts are a few kilobytes; anything near this is not a listing.
constexpr std::size_t kMaxBodyBytes = 256 * 1024;
// The app gives up after 4.5 s; the rules must still have time to answer.
constexpr std::chrono::milliseconds kServiceTimeout{3500};

constexpr std::string_view kPlainFields[] = {"location", "description", "workplaceScope", "dutiesScope",
                                             "renewalLimit"};
constexpr std::string_view kCourseFields[] = {"name", "title", "price", "duration", "note"};

// The first string among `keys`, if any.
const Value* firstText(const Value& body, std::initializer_list<std::string_view> keys) {
  for (auto key : keys)
    if (const Value* v = body.find(key); v && v->isString()) return v;
  return nullptr;
}

bool isCourseField(std::string_view key) {
  for (auto field : kCourseFields)
    if (key == field) return true;
  return false;
}

// The fields with every text the reader sees replaced by `f(text)`, in one fixed order (so texts sent
// to the service and its answers line up).
template <typename F>
Value mapTexts(const Value& fields, F&& f) {
  Value out = Value::object();
  for (const auto& [key, value] : fields.members()) {
    if (value.isString()) {
      out.set(key, Value(f(value.asString())));
    } else if (key == "courses" && value.isArray()) {
      Value courses = Value::array();
      for (const auto& course : value.items()) {
        if (!course.isObject()) {
          courses.push(course);
          continue;
        }
        Value mapped = Value::object();
        for (const auto& [field, text] : course.members())
          mapped.set(field, text.isString() && isCourseField(field) ? Value(f(text.asString())) : text);
        courses.push(std::move(mapped));
      }
      out.set(key, std::move(courses));
    } else {
      out.set(key, value);
    }
  }
  return out;
}

// The fields translated by the outside service, or nothing.
std::optional<Value> serviceTranslation(const ServerConfig& config, const Value& fields, places::Lang lang) {
  if (config.translateUrl.empty()) return std::nullopt;
  std::vector<std::string> texts;
  mapTexts(fields, [&](const std::string& text) {
    texts.push_back(text);
    return text;
  });
  const auto answer = translation::translateTexts(translation::parseServiceUrl(config.translateUrl),
                                                  config.translateKey, texts, places::langCode(lang), kServiceTimeout);
  if (!answer) return std::nullopt;
  std::size_t i = 0;
  return mapTexts(fields, [&](const std::string&) { return (*answer)[i++]; });
}

Response translateListing(Context& ctx, Request& req, accounts::Principal&) {
  if (req.body.size() > kMaxBodyBytes)
    return Response::error(413, "PAYLOAD_TOO_LARGE", "The listing is too large to translate.");
  Value body;
  if (auto refused = api::readBody(req, body)) return *refused;

  const std::string_view code = !body.str("targetLang").empty() ? body.str("targetLang") : body.str("lang");
  const auto lang = translate::fallbackLanguage(code);
  const bool japanese = code.size() >= 2 && (code[0] | 0x20) == 'j' && (code[1] | 0x20) == 'a' &&
                        (code.size() == 2 || code[2] == '-' || code[2] == '_');
  if (!lang && !japanese)
    return Response::error(400, "UNSUPPORTED_LANGUAGE", "lang must be one of ja, uz, en, ru, zh, vi, ne.");

  // The reader's fields: a school's name and price stand where a job's title and salary are.
  Value fields = Value::object();
  if (const Value* title = firstText(body, {"title", "name"})) fields.set("title", *title);
  if (const Value* salary = firstText(body, {"salary", "price"})) fields.set("salary", *salary);
  for (auto key : kPlainFields)
    if (const Value* v = body.find(key); v && v->isString()) fields.set(std::string(key), *v);
  if (const Value* courses = body.find("courses"); courses && courses->isArray()) fields.set("courses", *courses);

  Value answer = Value::object();
  Value translated;
  if (!lang) {
    translated = fields;
    answer.set("source", "original");
    answer.set("complete", true);
  } else if (auto byService = serviceTranslation(ctx.config, fields, *lang)) {
    translated = std::move(*byService);
    answer.set("source", "service");
    answer.set("complete", true);
  } else {
    Value result = translate::translateListingWithCoverage(fields, *lang);
    translated = *result.find("translated");
    answer.set("source", "rules");
    answer.set("complete", *result.find("complete"));
    Value coverage = Value::object();
    coverage.set("sentences", *result.find("sentences"));
    coverage.set("translated", *result.find("translatedSentences"));
    answer.set("coverage", std::move(coverage));
    answer.set("untranslated", *result.find("untranslated"));
  }
  if (const Value* title = translated.find("title")) translated.set("name", Value(*title));
  if (const Value* salary = translated.find("salary")) translated.set("price", Value(*salary));
  answer.set("translated", std::move(translated));
  return api::jsonAnswer(200, answer);
}

}  // namespace

void registerTranslateRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/ai/translate-listing", api::signedIn(ctx, translateListing));
}

}  // namespace zelvo::server
