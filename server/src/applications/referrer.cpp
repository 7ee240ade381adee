/*
 * Cleans a referrer id taken from user input or a link and decides whether it may be stored on an
 * application.
 */
#include "applications/referrer.hpp"

#include "accounts/user.hpp"
#include "places/strings.hpp"

namespace zelvo::server::applications {

std::string normalizeReferrerId(std::string_view given) {
  std::string id = places::trim(given);
  // '#' is removed before 'zelvo-', so ' # zelvo- 42 ' becomes '42', while 'zelvo-#42' becomes
  // '#42'.
  if (!id.empty() && id.front() == '#') id = places::trim(std::string_view(id).substr(1));
  if (id.rfind("zelvo-", 0) == 0) id = places::trim(std::string_view(id).substr(6));
  return id;
}

std::optional<std::string> acceptedReferrer(store::Connection& c, std::string_view given,
                                            const StoredApplication& app) {
  const std::string id = normalizeReferrerId(given);
  // Compared after normalising, so '#' plus the applicant's own id is still refused.
  if (id.empty() || id == app.applicantId || id == app.ownerId) return std::nullopt;
  const auto referrer = accounts::findUserById(c, id);
  if (!referrer || referrer->role != "driver" || referrer->status != "active") return std::nullopt;
  return id;
}

}  // namespace zelvo::server::applications
