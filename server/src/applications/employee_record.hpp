#pragma once
// The staff record an accepted application becomes: an employee of a company, or a student of a driving
// school, filled from the applicant's details and the listing they applied to.
#include <nlohmann/json.hpp>

#include "applications/application_store.hpp"

namespace zelvo::server::applications {

// `listing` is the job or school record (null when it is gone); `companyNotes` the company's notes.
nlohmann::json employeeRecordOf(const StoredApplication& app, const nlohmann::json& listing,
                                const nlohmann::json& companyNotes);

}  // namespace zelvo::server::applications
