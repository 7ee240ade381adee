#pragma once
// Which listings are shown at all: demo records (the fixtures of review and development accounts) are
// dropped everywhere, inactive listings are never listed publicly.
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

// Deployment-specific demo markers on top of the fixed development ids and patterns.
struct DemoMarkers {
  std::vector<std::string> recordIds;  // e.g. a production demo school
  std::vector<std::string> userIds;    // e.g. a production demo account
  std::vector<std::string> emails;     // review accounts, lower case
};

bool isDemoRecord(const json::Value& record, const DemoMarkers& markers = {});

// isActive false, deleted, deletedAt set, or a status such as "paused" or "archived".
bool isInactiveListing(const json::Value& record);

}  // namespace zelvo::listings
