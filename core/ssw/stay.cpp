/*
 * Decides whether the entered stay in the licence's issuing country meets the conversion benchmark
 * and whether the licence is still within its grace window. windowOf fixes the dates that every
 * count shares. rawPeriods reads the stay list against that window, and countFrom clips, merges
 * and counts the periods from one start date. computeGaimenStay counts from the issue date and
 * then from the original first issue, while the legacy form counts from the issue date only.
 */
#include "ssw/stay.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ssw/facts.hpp"

namespace zelvo::ssw {
namespace {

constexpr int kRequiredDays = 90;

struct Period {
  Day from, to;
};

struct Window {
  Day today;
  Day end;  // the expiry when already past, else today
  std::optional<Day> expiry;
  std::optional<Day> graceDeadline;
  bool withinGrace;
};

// Without an expiry the window ends today and the licence reads as within grace. With an expiry
// ten days ago, the end moves back to the expiry and the deadline falls six months after it. The
// deadline day itself still counts as within grace.
Window windowOf(const Value& facts, Day today) {
  Window w{today, today, dateOf(facts, {"foreignLicenseExpiryDate", "licenseExpiryDate"}), std::nullopt, true};
  if (w.expiry) {
    if (*w.expiry < today) w.end = *w.expiry;
    w.graceDeadline = addMonths(*w.expiry, 6).day;
    w.withinGrace = today <= *w.graceDeadline;
  }
  return w;
}

// The stay list as given: a period needs a start; an open one (current) runs to the window's end, one
// without an end to today.
std::vector<Period> rawPeriods(const Value& facts, const Window& w) {
  std::vector<Period> out;
  const Value* list = firstTruthy(facts, {"stayPeriodsInIssuingCountry", "stayPeriods"});
  if (!list || !list->isArray()) return out;
  for (const auto& p : list->items()) {
    if (!p.isObject()) continue;
    const auto from = dateOf(p, {"from", "start", "entryDate", "arrivalDate"});
    if (!from) continue;
    // Given end dates are kept as entered, even past the expiry; countFrom clips them to the
    // window end.
    Day to = w.today;
    if (truthy(field(p, "current"))) to = w.end;
    else if (auto end = dateOf(p, {"to", "end", "exitDate", "departureDate"})) to = *end;
    out.push_back({*from, to});
  }
  return out;
}

struct Count {
  long days = 0;
  bool threeMonths = false;
};

// Clip to [start, window end], merge periods at most one day apart (leaving on one day and returning the
// next is one stay), count days inclusively, and look for one stay lasting three calendar months.
Count countFrom(Day start, const std::vector<Period>& periods, std::optional<double> confirmed, const Window& w) {
  Count c;
  // With no periods, the confirmed count is floored and capped at the days from start through the
  // window end inclusive, so a start 30 days ago with 200 confirmed gives 31. A negative count, or
  // a start after the end, gives 0, and three months is never met this way.
  if (periods.empty()) {
    if (confirmed && *confirmed >= 0) {
      const double span = static_cast<double>(std::max<Day>(0, w.end - start + 1));
      c.days = static_cast<long>(std::floor(std::min(*confirmed, span)));
    }
    return c;
  }
  std::vector<Period> clipped;
  for (const auto& p : periods) {
    const Period q{std::max(p.from, start), std::min(p.to, w.end)};
    if (q.from <= q.to) clipped.push_back(q);
  }
  std::sort(clipped.begin(), clipped.end(), [](const Period& a, const Period& b) { return a.from < b.from; });
  std::vector<Period> merged;
  for (const auto& p : clipped) {
    // For example, 1–10 and 11–20 become 1–20, while 1–10 and 12–20 stay apart. Taking the max
    // keeps a contained period from shortening the stay it falls inside.
    if (!merged.empty() && p.from - merged.back().to <= 1) merged.back().to = std::max(merged.back().to, p.to);
    else merged.push_back(p);
  }
  for (const auto& p : merged) {
    c.days += static_cast<long>(p.to - p.from + 1);
    const MonthStep step = addMonths(p.from, 3);
    // Three months from the 10th end on the 9th; from the 30th of November they end on the clamped 28th.
    const Day needed = step.clamped ? step.day : step.day - 1;
    // One merged stay reaching the mark is enough, so three months can be met under 90 days: from
    // the 1st of February in a common year the mark is the 30th of April, which is 89 days.
    if (p.to >= needed) c.threeMonths = true;
  }
  return c;
}

bool met(const Count& c) { return c.threeMonths || c.days >= kRequiredDays; }

void setDate(Value& out, const char* key, const std::optional<Day>& d) {
  out.set(key, d ? Value(formatDate(*d)) : Value());
}

// licenseCurrentlyValid is null without an expiry, while withinGracePeriod is then true.
Value baseResult(const Window& w) {
  Value out = Value::object();
  out.set("ruleId", "SSW-AUTO-009");
  out.set("statute", "道路交通法施行令 第34条の4第2項・第39条の5");
  out.set("requiredDays", kRequiredDays);
  setDate(out, "windowEnd", w.end);
  setDate(out, "expiryDate", w.expiry);
  setDate(out, "graceDeadline", w.graceDeadline);
  out.set("withinGracePeriod", w.withinGrace);
  out.set("licenseCurrentlyValid", w.expiry ? Value(*w.expiry >= w.today) : Value());
  return out;
}

void setCount(Value& out, const Count& c, bool counted) {
  out.set("daysInCountry", static_cast<double>(c.days));
  out.set("meets90Days", c.days >= kRequiredDays);
  out.set("meetsThreeCalendarMonths", c.threeMonths);
  out.set("meetsByThreeCalendarMonths", c.threeMonths && c.days < kRequiredDays);
  // The shortfall is 90 minus the days only for a count that was made and is unmet, so 60 days
  // gives 30. Meeting by three months alone gives 0.
  out.set("shortfallDays", counted && !met(c) ? static_cast<double>(kRequiredDays - c.days) : 0.0);
}

}  // namespace

Value computeGaimenStay(const Value& facts, Day today) {
  const Window w = windowOf(facts, today);
  Value out = baseResult(w);
  const auto periods = rawPeriods(facts, w);
  const auto confirmed = numberOf(field(facts, "stayDaysConfirmed"));
  auto issue = dateOf(facts, {"foreignLicenseIssueDate", "licenseIssueDate"});
  auto original = dateOf(facts, {"originalLicenseIssueDate", "firstLicenseIssueDate"});
  // Without an issue date the first issue is the only licence date there is.
  if (!issue && original && *original <= today) std::swap(issue, original);
  // A first issue after today or after the issue date cannot widen the count, so it is dropped.
  // The first test also catches a future first issue without an issue date before *issue is read.
  if (original && (*original > today || *original > *issue)) original.reset();
  setDate(out, "issueDate", issue);
  setDate(out, "originalIssueDate", original);

  std::string status;
  bool driving = false;
  if (!issue) {
    // Without an issue date nothing bounds the periods, so only a confirmed count with no periods
    // gives a verdict. That verdict ignores the grace window until meetsAllGaimenStayAndValidity.
    if (confirmed && *confirmed >= 0 && periods.empty()) {
      const Count c{static_cast<long>(std::floor(*confirmed)), false};
      status = met(c) ? "MET" : "SHORTFALL";
      out.set("basis", "confirmedDays");
      setCount(out, c, true);
    } else {
      status = "INCOMPLETE_DATA";
      out.set("basis", Value());
      setCount(out, Count{}, false);
    }
  } else {
    const Count fromIssue = countFrom(*issue, periods, confirmed, w);
    const std::optional<Count> fromOriginal =
        original ? std::optional<Count>(countFrom(*original, periods, confirmed, w)) : std::nullopt;
    if (met(fromIssue)) {
      // A met stay past the six-month deadline reports EXPIRED_OVER_SIX_MONTHS instead.
      status = w.withinGrace ? "MET" : "EXPIRED_OVER_SIX_MONTHS";
      out.set("basis", "issueDate");
      setCount(out, fromIssue, true);
    } else if (fromOriginal && met(*fromOriginal)) {
      status = w.withinGrace ? "MET_WITH_DRIVING_RECORD_CERT" : "EXPIRED_OVER_SIX_MONTHS";
      driving = true;
      out.set("basis", "originalIssueDate");
      setCount(out, *fromOriginal, true);
    } else {
      status = "INSUFFICIENT_STAY";
      // The larger count is reported, so shortfallDays shows the nearer pass; a tie reports the
      // issue date.
      const bool originalLonger = fromOriginal && fromOriginal->days > fromIssue.days;
      out.set("basis", originalLonger ? "originalIssueDate" : "issueDate");
      setCount(out, originalLonger ? *fromOriginal : fromIssue, true);
    }
  }
  out.set("status", status);
  out.set("requiresDrivingRecordCert", driving);
  const bool isMet = status == "MET" || status == "MET_WITH_DRIVING_RECORD_CERT";
  out.set("meetsAllGaimenStayAndValidity", isMet && w.withinGrace);
  return out;
}

// With nothing usable the count is 0. Because it is always treated as counted, shortfallDays reads
// 90 and the status reads ATTENTION_REQUIRED.
Value computeGaimenStayLegacy(const Value& facts, Day today) {
  const Window w = windowOf(facts, today);
  Value out = baseResult(w);
  const auto issue = dateOf(facts, {"foreignLicenseIssueDate", "licenseIssueDate"});
  const auto confirmed = numberOf(field(facts, "stayDaysConfirmed"));
  const auto periods = rawPeriods(facts, w);
  Count c;
  if (issue) c = countFrom(*issue, periods, confirmed, w);
  else if (periods.empty() && confirmed && *confirmed >= 0) c.days = static_cast<long>(std::floor(*confirmed));
  setDate(out, "issueDate", issue);
  setCount(out, c, true);
  out.set("status", met(c) && w.withinGrace ? "MET" : "ATTENTION_REQUIRED");
  return out;
}

// Only a boolean true counts; a missing field, as in a legacy result, reads as false.
bool stayAllowsConversion(const Value& stay) {
  const Value* v = stay.find("meetsAllGaimenStayAndValidity");
  return v && v->isBool() && v->asBool();
}

}  // namespace zelvo::ssw
