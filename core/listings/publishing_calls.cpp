#include "listings/publishing_calls.hpp"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "listings/address_parts.hpp"
#include "listings/application_meta.hpp"
#include "listings/interview_schedule.hpp"
#include "listings/listing_form.hpp"
#include "listings/publish_rules.hpp"
#include "listings/quick_fill.hpp"
#include "listings/salary_range.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

const Value& arg(const Value& args, std::size_t i) {
  static const Value kNull;
  return args.isArray() && i < args.items().size() ? args.items()[i] : kNull;
}
std::string_view str(const Value& v) { return v.isString() ? std::string_view(v.asString()) : std::string_view(); }
std::string textOf(const Value& v) {
  if (v.isString()) return v.asString();
  if (v.isNumber() && std::isfinite(v.asNumber())) return std::to_string(std::llround(v.asNumber()));
  return "";
}
std::int64_t millis(const Value& v) {
  const double d = v.isNumber() ? v.asNumber() : 0;
  return std::isfinite(d) && std::fabs(d) < 9e15 ? static_cast<std::int64_t>(d) : 0;
}
ListingKind kindOf(const Value& v) { return str(v) == "school" ? ListingKind::School : ListingKind::Job; }
CheckScope scopeOf(const Value& v) {
  const auto s = str(v);
  return s == "quick" ? CheckScope::QuickPost : s == "published" ? CheckScope::Published : CheckScope::Editor;
}
Value strings(const std::vector<std::string>& items) {
  Value out = Value::array();
  for (const auto& s : items) out.push(s);
  return out;
}

Value toJson(const QuickFill& f) {
  Value v = Value::object();
  v.set("title", f.title);
  v.set("salary", f.salary);
  v.set("postalCode", f.postalCode);
  v.set("prefecture", f.prefecture);
  v.set("prefectureId", f.prefectureId);
  v.set("detailAddress", f.city);
  v.set("townAddress", f.town);
  v.set("licenses", strings(f.licenses));
  v.set("workHours", f.workHours);
  v.set("hours", f.hours);
  v.set("carCommuteOk", f.carCommuteOk);
  v.set("description", f.description);
  v.set("subcategory", f.subcategory);
  return v;
}
Value toJson(const SalaryRange& r) {
  Value v = Value::object();
  v.set("min", static_cast<double>(r.min));
  v.set("max", static_cast<double>(r.max));
  return v;
}
Value toJson(const AddressParts& a) {
  Value v = Value::object();
  v.set("postalCode", a.postalCode);
  v.set("prefecture", a.prefecture);
  v.set("prefectureId", a.prefectureId);
  v.set("city", a.city);
  v.set("town", a.town);
  v.set("building", a.building);
  return v;
}

// One item of a batch: {text?, form?, kind?, scope?} -> {fill, salary, problems}.
Value prepareDraft(const Value& item) {
  const Value* text = item.isObject() ? item.find("text") : nullptr;
  const Value* form = item.isObject() ? item.find("form") : nullptr;
  Value merged = form && form->isObject() ? *form : Value::object();
  Value out = Value::object();
  if (text && text->isString()) {
    Value fill = toJson(quickFillFromText(text->asString()));
    merged = applyQuickFill(merged, fill);
    out.set("fill", std::move(fill));
  } else {
    out.set("fill", Value());
  }
  const Value* salary = merged.find("salary");
  out.set("salary", toJson(parseSalaryRange(salary ? textOf(*salary) : "")));
  const ListingKind kind = kindOf(item.isObject() && item.find("kind") ? *item.find("kind") : Value());
  const CheckScope scope = scopeOf(item.isObject() && item.find("scope") ? *item.find("scope") : Value());
  out.set("problems", toJson(listingProblems(listingFieldsFromJson(merged, kind), kind, scope)));
  return out;
}

using Handler = std::function<Value(const Value&)>;

const std::unordered_map<std::string_view, Handler>& handlers() {
  static const std::unordered_map<std::string_view, Handler> table = {
      // Many pasted texts and forms in one call: the editor's paste box and the benchmark.
      {"prepareListingDrafts",
       [](const Value& a) {
         Value out = Value::array();
         if (arg(a, 0).isArray())
           for (const auto& item : arg(a, 0).items()) out.push(prepareDraft(item));
         return out;
       }},
      {"quickFillFromText", [](const Value& a) { return toJson(quickFillFromText(str(arg(a, 0)))); }},
      {"applyQuickFill", [](const Value& a) { return applyQuickFill(arg(a, 0), arg(a, 1)); }},
      {"parseSalaryRange", [](const Value& a) { return toJson(parseSalaryRange(textOf(arg(a, 0)))); }},
      {"quickPostSalary",
       [](const Value& a) {
         const auto q = quickPostSalary(textOf(arg(a, 0)), textOf(arg(a, 1)));
         Value v = Value::object();
         v.set("min", static_cast<double>(q.min));
         v.set("max", static_cast<double>(q.max));
         v.set("text", q.text);
         return v;
       }},
      {"parseAddressParts", [](const Value& a) { return toJson(parseAddressParts(str(arg(a, 0)))); }},
      {"normalizePostalCode", [](const Value& a) { return Value(normalizePostalCode(textOf(arg(a, 0)))); }},
      {"listingProblems",
       [](const Value& a) {
         const ListingKind kind = kindOf(arg(a, 1));
         return toJson(listingProblems(listingFieldsFromJson(arg(a, 0), kind), kind, scopeOf(arg(a, 2))));
       }},
      {"jobPublishRules", [](const Value& a) { return jobPublishRules(arg(a, 0)); }},
      {"schoolPublishRules", [](const Value& a) { return schoolPublishRules(arg(a, 0)); }},
      {"inferJobLicences", [](const Value& a) { return strings(inferJobLicences(str(arg(a, 0)), str(arg(a, 1)))); }},
      {"lanesAndTracks",
       [](const Value& a) {
         std::vector<std::string> chosen;
         if (arg(a, 0).isArray())
           for (const auto& l : arg(a, 0).items())
             if (l.isString()) chosen.push_back(l.asString());
         const auto lt = lanesAndTracks(chosen, arg(a, 1).isBool() && arg(a, 1).asBool());
         Value v = Value::object();
         v.set("lanes", strings(lt.lanes));
         v.set("tracks", strings(lt.tracks));
         return v;
       }},
      {"interviewDates", [](const Value& a) { return strings(interviewDates(millis(arg(a, 0)))); }},
      {"interviewDateInWindow",
       [](const Value& a) { return Value(interviewDateInWindow(str(arg(a, 0)), millis(arg(a, 1)))); }},
      {"interviewEditorStart", [](const Value& a) { return interviewEditorStart(arg(a, 0), millis(arg(a, 1))); }},
      {"interviewScheduleProblem",
       [](const Value& a) {
         const std::string problem = interviewScheduleProblem(arg(a, 0), millis(arg(a, 1)));
         return problem.empty() ? Value() : Value(problem);
       }},
      {"interviewMetaForSide", [](const Value& a) { return interviewMetaForSide(arg(a, 0), str(arg(a, 1))); }},
  };
  return table;
}

}  // namespace

Value applyQuickFill(const Value& form, const Value& fill) {
  Value out = form.isObject() ? form : Value::object();
  if (!fill.isObject()) return out;
  for (std::string_view key : {"title", "salary", "postalCode", "prefecture", "detailAddress", "townAddress",
                               "workHours", "hours", "description"}) {
    const Value* v = fill.find(key);
    if (v && v->isString() && !v->asString().empty()) out.set(std::string(key), *v);
  }
  if (const Value* l = fill.find("licenses"); l && l->isArray() && !l->items().empty()) out.set("licenses", *l);
  if (const Value* c = fill.find("carCommuteOk"); c && c->isBool() && c->asBool()) out.set("carCommuteOk", true);
  const Value* current = out.find("subcategory");
  const bool empty = !current || !current->isString() || current->asString().empty();
  if (const Value* s = fill.find("subcategory"); empty && s && s->isString() && !s->asString().empty())
    out.set("subcategory", *s);
  return out;
}

std::optional<Value> publishingCall(std::string_view fn, const Value& args) {
  const auto& table = handlers();
  const auto it = table.find(fn);
  if (it == table.end()) return std::nullopt;
  return it->second(args);
}

std::vector<std::string_view> publishingFunctionNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, handler] : handlers()) names.push_back(name);
  return names;
}

}  // namespace zelvo::listings
