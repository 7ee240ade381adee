#include "listings/listing_form.hpp"

#include <cmath>
#include <initializer_list>

#include "listings/address_parts.hpp"
#include "places/strings.hpp"
#include "text/normalize.hpp"

namespace zelvo::listings {
namespace {

using json::Value;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string textOf(const Value* v) {
  if (!v) return "";
  if (v->isString()) return places::trim(text::trimWhitespace(v->asString()));
  if (v->isNumber() && std::isfinite(v->asNumber())) {
    const double d = v->asNumber();
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return std::to_string(d);
  }
  return "";
}

// The first non-empty of the given keys; a dotted key reads one level down ("contact.phone").
std::string firstText(const Value& record, std::initializer_list<std::string_view> keys) {
  for (auto key : keys) {
    const Value* v = nullptr;
    if (const auto dot = key.find('.'); dot != std::string_view::npos) {
      const Value* parent = record.find(key.substr(0, dot));
      v = parent && parent->isObject() ? parent->find(key.substr(dot + 1)) : nullptr;
    } else {
      v = record.find(key);
    }
    std::string t = textOf(v);
    if (!t.empty()) return t;
  }
  return "";
}

std::vector<std::string> textsOf(const Value& record, std::initializer_list<std::string_view> keys) {
  for (auto key : keys) {
    const Value* v = record.find(key);
    if (!v || !v->isArray() || v->items().empty()) continue;
    std::vector<std::string> out;
    for (const auto& item : v->items()) {
      std::string t = item.isObject() ? firstText(item, {"name", "license", "key"}) : textOf(&item);
      if (!t.empty()) out.push_back(std::move(t));
    }
    return out;
  }
  return {};
}

std::string yesNo(const Value* v) {
  if (!v) return "";
  if (v->isBool()) return v->asBool() ? "yes" : "no";
  const std::string t = textOf(v);
  return t == "yes" || t == "no" ? t : "";
}

std::string comparable(std::string_view s) { return places::trim(text::trimWhitespace(text::normalizeCompat(s))); }

bool allDigits(std::string_view s, std::size_t minLen, std::size_t maxLen) {
  if (s.size() < minLen || s.size() > maxLen) return false;
  for (char c : s)
    if (!isDigit(c)) return false;
  return true;
}

// 0\d{1,4}-?\d{1,4}-?\d{3,4}: a Japanese number with its optional dashes.
bool isJapanesePhoneShape(std::string_view s) {
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b)
      for (int c = 3; c <= 4; ++c)
        for (int d1 = 0; d1 <= 1; ++d1)
          for (int d2 = 0; d2 <= 1; ++d2) {
            if (static_cast<std::size_t>(1 + a + d1 + b + d2 + c) != s.size() || s[0] != '0') continue;
            std::size_t i = 1;
            const auto digits = [&](int n) {
              for (int k = 0; k < n; ++k, ++i)
                if (!isDigit(s[i])) return false;
              return true;
            };
            const auto dash = [&](int present) { return !present || s[i++] == '-'; };
            if (digits(a) && dash(d1) && digits(b) && dash(d2) && digits(c)) return true;
          }
  return false;
}

bool blank(std::string_view s) { return places::trim(text::trimWhitespace(s)).empty(); }

}  // namespace

bool isPlausiblePhone(std::string_view phone) {
  std::size_t digits = 0;
  for (char c : text::normalizeCompat(phone))
    if (isDigit(c)) ++digits;
  return digits >= 9 && digits <= 15;
}

bool isPlausibleEmailShape(std::string_view raw) {
  const std::string email = places::trim(text::trimWhitespace(raw));
  const std::size_t at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  for (char c : email)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
  const std::string_view domain = std::string_view(email).substr(at + 1);
  // A dot with something on both sides, somewhere in the domain.
  for (std::size_t i = 1; i + 1 < domain.size(); ++i)
    if (domain[i] == '.') return true;
  return false;
}

bool isValidBranch(const ListingBranchFields& b) {
  if (comparable(b.name).empty() || comparable(b.prefecture).empty() || comparable(b.city).empty() ||
      comparable(b.town).empty())
    return false;
  std::string postal = comparable(b.postalCode);
  if (places::startsWith(postal, "〒")) postal = places::trim(postal.substr(std::string_view("〒").size()));
  const bool postalOk =
      allDigits(postal, 7, 7) || (postal.size() == 8 && postal[3] == '-' && allDigits(postal.substr(0, 3), 3, 3) &&
                                  allDigits(postal.substr(4), 4, 4));
  if (!postalOk) return false;
  std::string phone;
  for (char c : places::replaceAll(places::replaceAll(comparable(b.phone), "（", ""), "）", ""))
    if (c != ' ' && c != '(' && c != ')') phone += c;
  if (!isJapanesePhoneShape(phone)) return false;
  const std::string walk = comparable(b.walkMinutes);
  if (!walk.empty() && !allDigits(walk, 1, 3)) return false;
  const std::string headcount = comparable(b.headcount);
  if (!headcount.empty() && (!allDigits(headcount, 1, 4) || std::stoi(headcount) <= 0)) return false;
  return true;
}

std::int64_t referralAmount(std::string_view raw) {
  std::string digits;
  for (char c : text::normalizeCompat(raw)) {
    if (isDigit(c) || c == '.') digits += c;
  }
  if (digits.empty()) return 0;
  const double v = std::strtod(digits.c_str(), nullptr);
  return std::isfinite(v) && v > 0 && v < 1e13 ? std::llround(v) : 0;
}

ListingFields listingFieldsFromJson(const Value& r, ListingKind kind) {
  ListingFields f;
  if (!r.isObject()) return f;
  const bool job = kind == ListingKind::Job;
  f.title = job ? firstText(r, {"title"}) : firstText(r, {"title", "type", "name"});
  f.salary = job ? firstText(r, {"salary"}) : firstText(r, {"salary", "price"});
  f.employmentType = firstText(r, {"employmentType", "type"});
  f.bonus = job ? firstText(r, {"bonus", "bonusPrivilege"}) : firstText(r, {"bonus", "discount"});
  f.subcategory = firstText(r, {"subcategory"});
  f.postalCode = firstText(r, {"postalCode"});
  f.prefecture = firstText(r, {"prefecture", "location.prefecture"});
  f.city = firstText(r, {"detailAddress", "city", "location.city"});
  f.town = firstText(r, {"townAddress", "addressLine"});
  f.phone = firstText(r, {"phone", "contact.phone"});
  f.email = firstText(r, {"email", "contact.email"});
  f.description = firstText(r, {"description"});
  f.hasShoukai = yesNo(r.find("hasShoukai"));
  f.shoukaiFee = firstText(r, {"shoukaiFee", "shoukaiAmount"});
  f.hiringScope = firstText(r, {"hiringScope"});
  if (const Value* branches = r.find("branches"); branches && branches->isArray())
    for (const auto& b : branches->items()) {
      if (!b.isObject()) {
        f.branches.push_back({});
        continue;
      }
      f.branches.push_back({firstText(b, {"name"}), firstText(b, {"postalCode"}), firstText(b, {"prefecture"}),
                            firstText(b, {"city"}), firstText(b, {"town", "addressLine"}), firstText(b, {"phone"}),
                            firstText(b, {"walkMinutes"}), firstText(b, {"headcount"})});
    }
  f.courses = textsOf(r, {"courses"});
  f.langs = textsOf(r, {"langs", "languages"});
  f.workplaceScopeOfChange = firstText(r, {"workplaceScopeOfChange"});
  f.dutiesScopeOfChange = firstText(r, {"dutiesScopeOfChange"});
  f.renewalLimitText = firstText(r, {"renewalLimitText"});
  f.company = firstText(r, {"company", "companyName"});
  f.fixedOvertimeDisclosure = firstText(r, {"fixedOvertimeDisclosure"});
  f.passiveSmokingMeasure = firstText(r, {"passiveSmokingMeasure"});
  const Value* confirmed = r.find("disclosureConfirmed");
  f.disclosureConfirmed = !(confirmed && confirmed->isBool() && !confirmed->asBool());
  return f;
}

std::vector<ListingProblem> listingProblems(const ListingFields& f, ListingKind kind, CheckScope scope) {
  std::vector<ListingProblem> out;
  const auto add = [&](const char* field, const char* rule, int branch = -1) { out.push_back({field, rule, branch}); };
  const bool job = kind == ListingKind::Job;

  if (scope == CheckScope::QuickPost) {
    if (blank(f.company)) add("company", "reqCompany");
    if (blank(f.prefecture)) add("prefecture", "reqPrefecture");
    if (blank(f.fixedOvertimeDisclosure) || blank(f.passiveSmokingMeasure) || !f.disclosureConfirmed)
      add("disclosureConfirmed", "reqDisclosureConfirm");
    return out;
  }
  const bool editor = scope == CheckScope::Editor;
  if (f.hiringScope == "branch") {
    if (f.branches.empty()) add("branches", "reqBranches");
    // Stored branches keep what older clients sent (some without a town or postal code): only the
    // editor holds each branch to every field.
    else if (editor)
      for (std::size_t i = 0; i < f.branches.size(); ++i)
        if (!isValidBranch(f.branches[i])) {
          add("branches", "invalidBranch", static_cast<int>(i));
          break;
        }
  }
  if (blank(f.title)) add("title", "reqTitle");
  if (blank(f.salary) && (editor || job)) add("salary", "reqSalary");
  if (editor) {
    if (job && blank(f.employmentType)) add("type", "reqJobType");
    if (blank(f.bonus)) add("bonus", "reqBonus");
    if (job && blank(f.subcategory)) add("subcategory", "reqSubcategory");
  }
  if (blank(f.postalCode)) {
    if (editor) add("postalCode", "reqPostalCode");
  } else if (normalizePostalCode(f.postalCode).empty()) {
    add("postalCode", "invalidPostalCode");
  }
  if (blank(f.prefecture)) add("prefecture", "reqPrefecture");
  if (editor) {
    if (blank(f.city)) add("detailAddress", "reqDetailAddress");
    if (blank(f.town)) add("townAddress", "reqTownAddress");
    if (!job && f.courses.empty()) add("courses", "reqCourses");
    if (!job && f.langs.empty()) add("langs", "reqLangs");
  } else if (!job && f.courses.empty()) {
    add("courses", "reqCourses");
  }
  if (blank(f.phone)) {
    if (editor) add("phone", "reqPhone");
  } else if (!isPlausiblePhone(f.phone)) {
    add("phone", "invalidPhone");
  }
  if (blank(f.email)) {
    if (editor) add("email", "reqEmail");
  } else if (!isPlausibleEmailShape(f.email)) {
    add("email", "invalidEmail");
  }
  if (editor) {
    if (blank(f.description)) add("description", "reqDesc");
    if (job) {
      if (blank(f.workplaceScopeOfChange)) add("workplaceScopeOfChange", "reqWorkplaceScope");
      if (blank(f.dutiesScopeOfChange)) add("dutiesScopeOfChange", "reqDutiesScope");
      if (blank(f.renewalLimitText)) add("renewalLimitText", "reqRenewalLimit");
    }
    if (f.hasShoukai.empty()) add("hasShoukai", "reqShoukai");
  }
  if (f.hasShoukai == "yes") {
    const auto amount = referralAmount(f.shoukaiFee);
    if (blank(f.shoukaiFee) || amount == 0) add("shoukaiFee", "reqShoukaiSum");
    else if (amount < 1000) add("shoukaiFee", "minShoukaiSum");
  }
  return out;
}

json::Value toJson(const std::vector<ListingProblem>& problems) {
  Value out = Value::array();
  for (const auto& p : problems) {
    Value v = Value::object();
    v.set("field", p.field);
    v.set("rule", p.rule);
    if (p.branch >= 0) v.set("branch", p.branch);
    out.push(std::move(v));
  }
  return out;
}

}  // namespace zelvo::listings
