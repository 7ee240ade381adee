// Listing translation for readers of the other UI languages. No outside translation service is
// configured, so the answer comes from the engine's glossary-and-money rules (the same the app falls
// back to offline) and says so in `source`.
#include "translation/translate_routes.hpp"

#include "api/json_routes.hpp"
#include "translate/fallback.hpp"

namespace zelvo::server {
namespace {

using http::Request;
using http::Response;
using json::Value;

// A listing's texts are a few kilobytes; anything near this is not a listing.
constexpr std::size_t kMaxBodyBytes = 256 * 1024;

constexpr std::string_view kPlainFields[] = {"location", "description", "workplaceScope", "dutiesScope", "renewalLimit"};

// The first string among `keys`, if any.
const Value* firstText(const Value& body, std::initializer_list<std::string_view> keys) {
  for (auto key : keys)
    if (const Value* v = body.find(key); v && v->isString()) return v;
  return nullptr;
}

Response translateListing(Context&, Request& req, accounts::Principal&) {
  if (req.body.size() > kMaxBodyBytes) return Response::error(413, "PAYLOAD_TOO_LARGE", "The listing is too large to translate.");
  auto read = api::readObject(req);
  if (auto* failure = std::get_if<Response>(&read)) return *failure;
  const Value& body = std::get<Value>(read);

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

  Value translated = lang ? translate::translateListingFallback(fields, *lang) : fields;
  if (const Value* title = translated.find("title")) translated.set("name", Value(*title));
  if (const Value* salary = translated.find("salary")) translated.set("price", Value(*salary));

  Value answer = Value::object();
  answer.set("translated", std::move(translated));
  answer.set("source", lang ? "glossary" : "original");
  return api::jsonAnswer(200, answer);
}

}  // namespace

void addTranslateRoutes(http::Router& router, Context& ctx) {
  router.add("POST", "/api/ai/translate-listing", api::signedIn(ctx, translateListing));
}

}  // namespace zelvo::server
