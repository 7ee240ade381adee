#pragma once
// The payload checks for job and school listings, used by the server on every write and by the app on
// single reads and on a company's own drafts, so both give the same fixed messages.
//
// Failure: {isValid: false, status: 400, error: "Bad Request", message: <first error>, errors: [{field,
// message}]}. Success: {isValid: true, status: 200, data: {...normalized fields}}.
#include <string>

#include "json/json.hpp"

namespace zelvo::listings {

struct NewRecordDefaults {
  std::string id;         // used when the payload has none ("job_<ms>_<6 base-36>")
  std::string createdAt;  // ISO time, used when the payload has none
};

json::Value validateJobPayload(const json::Value& payload, const NewRecordDefaults& defaults);
json::Value validateSchoolPayload(const json::Value& payload, const NewRecordDefaults& defaults);

// Japan's bounding box as the listing forms use it.
inline bool latitudeInJapan(double lat) { return lat >= 20.0 && lat <= 46.0; }
inline bool longitudeInJapan(double lng) { return lng >= 122.0 && lng <= 154.0; }

}  // namespace zelvo::listings
