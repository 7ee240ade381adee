#include "accounts/registration_calls.hpp"

namespace zelvo::accounts {
namespace {

std::string text(const json::Value& form, std::string_view key) {
  const json::Value* v = form.isObject() ? form.find(key) : nullptr;
  return v && v->isString() ? v->asString() : std::string();
}

bool flag(const json::Value& form, std::string_view key) {
  const json::Value* v = form.isObject() ? form.find(key) : nullptr;
  return v && v->isBool() && v->asBool();
}

std::vector<std::string> texts(const json::Value& form, std::string_view key) {
  std::vector<std::string> out;
  const json::Value* v = form.isObject() ? form.find(key) : nullptr;
  if (v && v->isArray())
    for (const auto& item : v->items())
      if (item.isString()) out.push_back(item.asString());
  return out;
}

}  // namespace

RegistrationForm registrationFormFromJson(const json::Value& form, std::string_view role, bool emailVerified) {
  RegistrationForm f;
  f.role = std::string(role);
  f.emailVerified = emailVerified;
  f.consentTerms = flag(form, "consentTerms");
  f.password = text(form, "password");
  f.fullName = text(form, "fullName");
  f.companyName = text(form, "companyName");
  f.phone = text(form, "phone");
  f.birthDate = text(form, "birthDate");
  f.residenceCountry = text(form, "residenceCountry");
  f.driverZipCode = text(form, "driverZipCode");
  f.address = text(form, "address");
  f.corporateNumber = text(form, "corporateNumber");
  f.agencySubTypes = texts(form, "agencySubTypes");
  f.mhlwPermitNumber = text(form, "mhlwPermitNumber");
  f.mhlwPermitValidUntil = text(form, "mhlwPermitValidUntil");
  f.isaRsoNumber = text(form, "isaRsoNumber");
  f.supportedLanguages = texts(form, "supportedLanguages");
  return f;
}

CivilDate tokyoDateAtMillis(std::int64_t unixMillis) {
  // Floor, not truncation: a time just before 1970 belongs to the second before.
  const std::int64_t seconds = unixMillis >= 0 ? unixMillis / 1000 : -((-unixMillis + 999) / 1000);
  return tokyoDate(seconds);
}

json::Value registrationProblemOf(const json::Value& form, std::string_view role, bool emailVerified,
                                  std::int64_t nowMillis) {
  const auto problem =
      firstRegistrationProblem(registrationFormFromJson(form, role, emailVerified), tokyoDateAtMillis(nowMillis));
  if (problem == RegistrationProblem::None) return json::Value();
  return json::Value(problemName(problem));
}

json::Value passwordLengthProblemOf(std::string_view password) {
  const auto problem = passwordLengthProblem(password);
  if (problem == RegistrationProblem::None) return json::Value();
  return json::Value(problemName(problem));
}

}  // namespace zelvo::accounts
