// Listing translation for readers of the other UI languages. A configured outside translation service
// answers first; without one, or when it fails, the engine's listing rules answer (the same the app
// uses offline) and say how much of the listing they covered, so the app can tell a partial translation
// from a whole one.
#include "translation/translate_routes.hpp"

#include <chrono>

#include "accounts/auth.hpp"
#include "api/body.hpp"
#include "api/signed_in.hpp"
#include "translate/fallback.hpp"
#include "translation/engine_bridge.hpp"
#include "translation/translation_service.hpp"
#include "util/json_text.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using nlohmann::json;

// A listing's texts are a few kilobytes; anything near this is not a listing.
constexpr std::size_t kMaxBodyBytes = 256 * 1024;
// The app gives up after 4.5 s; the rules must still have time to answer.
constexpr std::chrono::milliseconds kServiceTimeout{3500};

constexpr const char* kPlainFields[] = {"location", "description", "workplaceScope", "dutiesScope", "renewalLimit"};
constexpr std::string_view kCourseFields[] = {"name", "title", "price", "duration", "note"};

// The first string among `keys`, if any.
const json* firstText(const json& body, std::initializer_list<const char*> keys) {
  for (auto key : keys)
    if (const json* v = memberOf(body, key); v && v->is_string()) return v;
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
json mapTexts(const json& fields, F&& f) {
  json out = json::object();
  for (const auto& [key, value] : fields.items()) {
    if (value.is_string()) {
      out[key] = f(value.template get<std::string>());
    } else if (key == "courses" && value.is_array()) {
      json courses = json::array();
      for (const auto& course : value) {
        if (!course.is_object()) {
          courses.push_back(course);
          continue;
        }
        json mapped = json::object();
        for (const auto& [field, text] : course.items())
          mapped[field] = text.is_string() && isCourseField(field) ? json(f(text.template get<std::string>())) : text;
        courses.push_back(std::move(mapped));
      }
      out[key] = std::move(courses);
    } else {
      out[key] = value;
    }
  }
  return out;
}

// The fields translated by the outside service, or nothing.
std::optional<json> serviceTranslation(const ServerConfig& config, const json& fields, places::Lang lang) {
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
  json body;
  if (auto refused = api::readBody(req, body)) return *refused;

  const std::string_view code =
      !textField(body, "targetLang").empty() ? textField(body, "targetLang") : textField(body, "lang");
  const auto lang = translate::fallbackLanguage(code);
  const bool japanese = code.size() >= 2 && (code[0] | 0x20) == 'j' && (code[1] | 0x20) == 'a' &&
                        (code.size() == 2 || code[2] == '-' || code[2] == '_');
  if (!lang && !japanese)
    return Response::error(400, "UNSUPPORTED_LANGUAGE", "lang must be one of ja, uz, en, ru, zh, vi, ne.");

  // The reader's fields: a school's name and price stand where a job's title and salary are.
  json fields = json::object();
  if (const json* title = firstText(body, {"title", "name"})) fields["title"] = *title;
  if (const json* salary = firstText(body, {"salary", "price"})) fields["salary"] = *salary;
  for (auto key : kPlainFields)
    if (const json* v = memberOf(body, key); v && v->is_string()) fields[key] = *v;
  if (const json* courses = memberOf(body, "courses"); courses && courses->is_array()) fields["courses"] = *courses;

  json answer = json::object();
  json translated;
  if (!lang) {
    translated = fields;
    answer["source"] = "original";
    answer["complete"] = true;
  } else if (auto byService = serviceTranslation(ctx.config, fields, *lang)) {
    translated = std::move(*byService);
    answer["source"] = "service";
    answer["complete"] = true;
  } else {
    json result = translation::engine::translateByRules(fields, *lang);
    translated = std::move(result["translated"]);
    answer["source"] = "rules";
    answer["complete"] = result["complete"];
    answer["coverage"] = {{"sentences", result["sentences"]}, {"translated", result["translatedSentences"]}};
    answer["untranslated"] = result["untranslated"];
  }
  if (const json* title = memberOf(translated, "title")) translated["name"] = json(*title);
  if (const json* salary = memberOf(translated, "salary")) translated["price"] = json(*salary);
  answer["translated"] = std::move(translated);
  return Response::json(200, answer);
}

}  // namespace

void registerTranslateRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/ai/translate-listing", api::signedIn(ctx, translateListing));
}

}  // namespace zelvo::server
