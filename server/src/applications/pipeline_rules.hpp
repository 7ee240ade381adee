#pragma once
// How an application moves once the company answers it: the schedule the company proposes, the
// candidate's answer to it, withdrawal, and what acceptance and rejection leave behind.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "applications/application_store.hpp"
#include "http/message.hpp"
#include "store/database.hpp"

namespace zelvo::server::applications {

// "submitted", "reviewing", "reviewed" or "interview": not yet decided.
bool isWithdrawable(std::string_view status);

// The company's schedule as stored: the date with slashes, "phone" read as "audio", the candidate's
// confirmation cleared (a new proposal waits for a new answer).
nlohmann::json companySchedule(const nlohmann::json& schedule);

// The candidate's answer laid over the stored schedule: a confirmed slot (one the company proposed,
// or the scheduled one) with candidateConfirmed true, or a quick reply alone. The status never changes.
std::variant<nlohmann::json, http::Response> candidateAnswer(const StoredApplication& app, const nlohmann::json& answer,
                                                             std::int64_t nowMs);

// Acceptance registers the hire as the company's employee (a school's student); rejection removes exactly
// the record this application created.
void followStatusChange(store::Connection& c, const StoredApplication& app, const std::string& before,
                        std::int64_t nowMs);

}  // namespace zelvo::server::applications
