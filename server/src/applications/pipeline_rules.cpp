/*
 * Builds the interview JSON stored on an application from the company's proposal and from the
 * candidate's answer, and carries an accepted or rejected status into the company's employee
 * records. companySchedule prepares a new proposal and clears any earlier answer, so
 * candidateAnswer only ever adds an answer to a schedule the company set. followStatusChange
 * builds the employee record from the listing and the company's notes, and needs the status from
 * before the change to tell a new acceptance from one already recorded.
 */
#include "applications/pipeline_rules.hpp"

#include "applications/employee_record.hpp"
#include "applications/engine_bridge.hpp"
#include "applications/pipeline_store.hpp"
#include "listings/listing_store.hpp"
#include "text/utf8.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::applications {
namespace {

using http::Response;
using nlohmann::json;

// Byte cap for the quick reply, which is cut with utf8Prefix to at most this many bytes.
constexpr std::size_t kMaxQuickReplyBytes = 1000;

// The slot's own date goes through slashDate, and the caller passes a date already in that form,
// so both sides are compared in slash form; a slot that is not an object never matches.
bool sameSlot(const json& slot, const std::string& date, const std::string& time) {
  return slot.is_object() && engine::slashDate(std::string(textField(slot, "date"))) == date &&
         textField(slot, "time") == time;
}

}  // namespace

bool isWithdrawable(std::string_view status) {
  return status == "submitted" || status == "reviewing" || status == "reviewed" || status == "interview";
}

json companySchedule(const json& schedule) {
  json out = schedule;
  out["date"] = engine::slashDate(std::string(textField(schedule, "date")));
  if (textField(schedule, "mode") == "phone") out["mode"] = "audio";
  // Only an array of proposedSlots is rewritten; a missing or non-array value is copied unchanged.
  if (json* slots = out.contains("proposedSlots") ? &out["proposedSlots"] : nullptr; slots && slots->is_array())
    for (auto& slot : *slots)
      if (slot.is_object()) slot["date"] = engine::slashDate(std::string(textField(slot, "date")));
  // Cleared together with the reply fields below, so a repeated proposal never keeps the previous
  // answer.
  out["candidateConfirmed"] = false;
  out.erase("candidateQuickReply");
  out.erase("candidateRepliedAt");
  return out;
}

std::variant<json, Response> candidateAnswer(const StoredApplication& app, const json& answer, std::int64_t now) {
  if (!answer.is_object()) return Response::error(400, "VALIDATION_ERROR", "interviewSchedule must be an object.");
  // An answer is taken only while the status is interview and a schedule object is stored.
  if (!app.interviewSchedule.is_object() || app.status != "interview")
    return Response::error(403, "FORBIDDEN", "Applicants only answer an interview the company proposed.");
  json stored = app.interviewSchedule;
  const json* confirmed = memberOf(answer, "candidateConfirmed");
  if (confirmed && !confirmed->is_boolean())
    return Response::error(400, "VALIDATION_ERROR", "candidateConfirmed must be true or false.");
  // Confirming is optional: with candidateConfirmed false or absent, the schedule's date, time and
  // confirmation stay as stored and only the reply and timestamp are written.
  if (confirmed && confirmed->get<bool>()) {
    const std::string date = engine::slashDate(std::string(textField(answer, "date")));
    const std::string time(textField(answer, "time"));
    // The answer counts as offered if it matches the scheduled date and time or any proposed slot;
    // for example, an answer equal to the second proposed slot passes even when the main date
    // differs.
    bool offered = sameSlot(stored, date, time);
    if (const json* slots = memberOf(stored, "proposedSlots"); slots && slots->is_array())
      for (const auto& slot : *slots) offered = offered || sameSlot(slot, date, time);
    // An empty date is refused even when a stored slot also has an empty date.
    if (date.empty() || !offered)
      return Response::error(400, "invalidProposedSlot", "Only a slot the company proposed can be confirmed.");
    stored["date"] = date;
    stored["time"] = time;
    stored["candidateConfirmed"] = true;
  }
  const json* reply = memberOf(answer, "candidateQuickReply");
  // A null reply is allowed and leaves any earlier reply in place.
  if (reply && !reply->is_null() && !reply->is_string())
    return Response::error(400, "VALIDATION_ERROR", "candidateQuickReply must be text.");
  if (reply && reply->is_string())
    stored["candidateQuickReply"] =
        std::string(zelvo::text::utf8Prefix(reply->get<std::string>(), kMaxQuickReplyBytes));
  // Stamped on every accepted answer, whether or not it confirms a slot.
  stored["candidateRepliedAt"] = isoTime(now);
  return stored;
}

void followStatusChange(store::Connection& c, const StoredApplication& app, const std::string& before,
                        std::int64_t now) {
  // accepted and hired count as one state, so moving between them does not rebuild the record.
  const bool accepted = app.status == "accepted" || app.status == "hired";
  if (accepted && before != "accepted" && before != "hired") {
    const auto kind = app.type == "school" ? listings::Kind::School : listings::Kind::Job;
    // A missing listing gives an empty object to build the record from.
    const auto listing = listings::findListing(c, kind, app.targetId);
    putEmployee(c, app.ownerId, app.id,
                employeeRecordOf(app, listing ? listing->record : json::object(), readNotes(c, app.id, "company")),
                now);
  } else if (app.status == "rejected") {
    removeEmployee(c, app.ownerId, app.id);
  }
}

}  // namespace zelvo::server::applications
