#pragma once
// The checks a listing must pass before it is published. The editor, the quick form and the server run
// the same function, so a refusal carries the same rule name (the translation key the editor shows)
// wherever it is made.
#include <string>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

enum class ListingKind { Job, School };

enum class CheckScope {
  Editor,     // the full editor: every field it asks for
  QuickPost,  // the 30-second job form: company, prefecture, the two disclosures confirmed
  Published,  // what the server holds any stored listing to, whichever form sent it
};

struct ListingBranchFields {
  std::string name, postalCode, prefecture, city, town, phone, walkMinutes, headcount;
};

// Form and payload spellings are both read (detailAddress or city, townAddress or addressLine,
// shoukaiFee or shoukaiAmount, contact.phone, …), so the server checks a payload with the form's rules.
struct ListingFields {
  std::string title, salary, employmentType, bonus, subcategory;
  std::string postalCode, prefecture, city, town;
  std::string phone, email, description;
  std::string hasShoukai;  // "yes", "no" or ""
  std::string shoukaiFee;
  std::string hiringScope;
  std::vector<ListingBranchFields> branches;
  std::vector<std::string> courses, langs;
  std::string workplaceScopeOfChange, dutiesScopeOfChange, renewalLimitText;
  std::string company, fixedOvertimeDisclosure, passiveSmokingMeasure;
  bool disclosureConfirmed = true;
};

ListingFields listingFieldsFromJson(const json::Value& record, ListingKind kind);

struct ListingProblem {
  std::string field;  // the form field: "title", "type", "detailAddress", "shoukaiFee", "branches", …
  std::string rule;   // "reqTitle", "invalidPhone", "minShoukaiSum", "invalidBranch", …
  int branch = -1;    // for invalidBranch: the position of the first faulty branch
};

// In the order the editor scrolls to them (branches, title, salary, type, …, hasShoukai, shoukaiFee).
std::vector<ListingProblem> listingProblems(const ListingFields& fields, ListingKind kind, CheckScope scope);

// Single rules the editor also applies while typing.
bool isPlausiblePhone(std::string_view phone);       // 9 to 15 digits
bool isPlausibleEmailShape(std::string_view email);  // local@domain.tld, no spaces
bool isValidBranch(const ListingBranchFields& branch);
// The referral amount as a whole number of yen ("1,000円", "¥5000"); 0 when unreadable.
std::int64_t referralAmount(std::string_view text);

json::Value toJson(const std::vector<ListingProblem>& problems);

}  // namespace zelvo::listings
