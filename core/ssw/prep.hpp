#pragma once
// Small rules around the preparation screens: the licence-conversion knowledge check, the list of
// missing items a refused application shows, and the candidate's consent to third-party sharing.
#include "json/json.hpp"

namespace zelvo::ssw {

// answers: {"GK-Q1": true, …}; only true and false count as answered.
json::Value scoreGaimenQuiz(const json::Value& answers);

// Upper-cased, old names mapped (SSW_CLASSNK_EXAM, LICENSE_OR_90DAY_STAY), each once; without a list the
// three usual items; TENKO_VIDEO is added when a readiness result without a roll-call video is given.
json::Value normalizePrepItems(const json::Value& items, const json::Value& readiness);

// Granted explicitly by one of the consent flags and refused by none.
bool hasThirdPartyConsent(const json::Value& facts);

}  // namespace zelvo::ssw
