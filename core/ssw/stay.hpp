#pragma once
// Stay in the licence's issuing country for a foreign licence conversion (外免切替): at least 90 days,
// or three calendar months, there after the licence was issued, and a licence still valid or expired
// less than six months ago (道路交通法施行令 第34条の4第2項・第39条の5).
#include "json/json.hpp"
#include "ssw/dates.hpp"

namespace zelvo::ssw {

// Both passes: from the issue date, then from the original first issue (a renewed licence, shown with a
// driving record certificate). Status MET, MET_WITH_DRIVING_RECORD_CERT, EXPIRED_OVER_SIX_MONTHS,
// INSUFFICIENT_STAY, SHORTFALL (a confirmed day count without dates) or INCOMPLETE_DATA.
json::Value computeGaimenStay(const json::Value& facts, Day today);

// The factual sheet's older form: the issue date only; MET or ATTENTION_REQUIRED.
json::Value computeGaimenStayLegacy(const json::Value& facts, Day today);

// Whether a stay result lets a foreign licence be converted (met and within the grace window).
bool stayAllowsConversion(const json::Value& stay);

}  // namespace zelvo::ssw
