/*
 * Builds a staff-record JSON object from a stored application, its listing and the company's
 * notes. Values the applicant sent are preferred, and fixed Japanese defaults fill any that are
 * blank. Two helpers do the reading: one returns the first non-empty text among several keys, the
 * other copies a member unless it is missing or null. A "school" application produces a student
 * record, and every other type produces a new-hire employee record.
 */
#include "applications/employee_record.hpp"

#include <initializer_list>
#include <string>

#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using nlohmann::json;

// Keys are tried in order and the first with non-empty text wins, so an empty fullName falls
// through to name; the result is "" when none has text.
std::string firstText(const json& record, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (const auto t = textField(record, key); !t.empty()) return std::string(t);
  return "";
}

json copyOr(const json& record, const char* key, json fallback) {
  const json* v = memberOf(record, key);
  return v && !v->is_null() ? *v : fallback;
}

}  // namespace

json employeeRecordOf(const StoredApplication& app, const json& listing, const json& companyNotes) {
  const json& d = app.applicantData.is_object() ? app.applicantData : json::object();
  // The applicant id is the record id, and the application id stands in only when that is empty.
  const std::string id = app.applicantId.empty() ? app.id : app.applicantId;
  // For example, id "usr_abc123xyz" gives suffix "123xyz" and zelvoId "#Zelvo-123xyz"; an id of
  // six or fewer characters is used whole.
  const std::string suffix = id.size() > 6 ? id.substr(id.size() - 6) : id;
  const std::string name = firstText(d, {"fullName", "name"});
  // On the job path, the application's branch name wins over the listing's company field, then its
  // name field.
  const std::string branch = app.branchName ? *app.branchName : firstText(listing, {"company", "name"});
  json e = json::object();
  e["id"] = id;
  e["sourceApplicationId"] = app.id;
  e["applicationId"] = app.id;
  // An id that already starts with '#' is kept unchanged.
  e["zelvoId"] = !id.empty() && id[0] == '#' ? id : "#Zelvo-" + suffix;
  e["phone"] = firstText(d, {"phone"});
  e["email"] = firstText(d, {"email"});
  e["birthDate"] = firstText(d, {"birthDate"});
  e["nationality"] = firstText(d, {"nationality"});
  e["address"] = firstText(d, {"address"});
  e["driverLicenses"] = copyOr(d, "driverLicenses", json::array());
  e["techCertificates"] = copyOr(d, "techCertificates", json::array());
  const std::string jlpt = firstText(d, {"jlptLevel"});
  // A stored "N2" becomes "JLPT N2"; a blank level stays blank rather than becoming "JLPT ".
  e["jlptLevel"] = jlpt.empty() ? "" : "JLPT " + jlpt;
  e["experience"] = copyOr(d, "experience", "");
  e["education"] = copyOr(d, "education", "");
  std::string note;
  // Only the first call log's note is used; when it is absent or empty, the applicant's motivation
  // fills hrNotes.
  if (const json* logs = memberOf(companyNotes, "callLogs"); logs && logs->is_array() && !logs->empty())
    note = textField((*logs)[0], "note");
  e["hrNotes"] = note.empty() ? firstText(d, {"motivation"}) : note;
  if (app.type == "school") {
    const std::string course = firstText(d, {"courseLabel", "course"});
    const std::string enrolled = course.empty() ? "普通・大型教習コース" : course;
    e["personCategory"] = "student";
    e["trainingStage"] = "第1段階（学科・所内技能）";
    e["enrolledCourse"] = enrolled;
    e["name"] = name.empty() ? "新規入校教習生" : name + "（教習生）";
    e["role"] = "教習生 ・ " + enrolled;
    const std::string language = firstText(d, {"preferredLanguage", "language"});
    e["department"] = language.empty() ? "サポートクラス" : language + " サポートクラス";
    e["branch"] = app.branchName ? *app.branchName : "本校コース";
    const std::string style = firstText(d, {"preferredStyle"});
    e["employmentType"] = style.empty() ? "通学教習生" : style;
  } else {
    e["name"] = name.empty() ? "新規採用社員" : name;
    const std::string title = firstText(listing, {"title"});
    e["role"] = title.empty() ? "運転手" : title;
    e["department"] = branch;
    e["branch"] = branch;
    e["employmentType"] = "正社員（新規採用）";
  }
  return e;
}

}  // namespace zelvo::server::applications
