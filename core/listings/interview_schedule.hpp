#pragma once
// An interview proposed on an application: a date within the 31 days starting today in Tokyo (whatever
// the clock's own time zone), one of the seven half-hour slots, and a video, audio or in-person mode.
// The company's editor offers only these, and the server refuses anything else.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace zelvo::listings {

inline constexpr int kInterviewWindowDays = 31;
inline constexpr std::array<std::string_view, 7> kInterviewSlots = {"10:00 ~ 10:30", "11:00 ~ 11:30", "13:00 ~ 13:30",
                                                                    "14:00 ~ 14:30", "15:00 ~ 15:30", "16:00 ~ 16:30",
                                                                    "18:00 ~ 18:30"};
inline constexpr std::size_t kMaxProposedSlots = 7;
inline constexpr std::array<std::string_view, 3> kInterviewModes = {"video", "audio", "in_person"};
inline constexpr std::string_view kDefaultInterviewSlot = "14:00 ~ 14:30";
inline constexpr std::string_view kDefaultInterviewMode = "video";

// "2026/05/01", … for the 31 days from today in Tokyo.
std::vector<std::string> interviewDates(std::int64_t nowMillis);

// The date as given when it lies in the window ("2026-05-01" and "2026/5/1" read too), else today.
std::string interviewDateInWindow(std::string_view date, std::int64_t nowMillis);

// "phone" is an old name of "audio"; anything unknown is "".
std::string interviewMode(std::string_view mode);

// The first fault of a schedule, or "" when it may be stored: "invalidInterviewDate",
// "invalidInterviewSlot", "invalidInterviewMode", "invalidProposedSlot", "tooManyProposedSlots".
std::string interviewScheduleProblem(const json::Value& schedule, std::int64_t nowMillis);

// What the company's editor opens with, in one answer: the window's dates, the slots and modes offered,
// and the stored schedule's date (moved into the window, else today), time (else the default slot) and
// mode ("phone" read as "audio", else video).
json::Value interviewEditorStart(const json::Value& stored, std::int64_t nowMillis);

// "2026/05/01" from the accepted spellings, or "" when the text is no calendar date.
std::string slashDate(std::string_view date);

}  // namespace zelvo::listings
