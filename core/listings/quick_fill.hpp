#pragma once
// A job advertisement pasted into the editor read into form fields, so a company that already has its
// ad as text does not type it again. Only what the text states is filled; the rest stays empty.
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::listings {

struct QuickFill {
  std::string title;   // after 募集職種/職種/仕事の内容/求人タイトル and a colon, 2 to 50 characters
  std::string salary;  // "月給 250,000〜300,000円"
  std::string postalCode;  // "135-0001"
  std::string prefecture;  // "東京都"
  std::string prefectureId;
  std::string city;  // the form's detailAddress
  std::string town;  // the form's townAddress
  std::vector<std::string> licenses;
  std::string workHours;  // "8:00〜17:00"
  std::string hours;      // "wh_day", "wh_shift", "wh_night" or ""
  bool carCommuteOk = false;
  std::string description;  // the whole text, at most 2,000 characters
  std::string subcategory;  // derived from the licences, for a form that has none
};

QuickFill quickFillFromText(std::string_view text);

// The subcategory a set of licences points to (bus, taxi, trailer, … else local delivery).
std::string subcategoryForLicences(const std::vector<std::string>& licenses);

// The first `maxChars` code points.
std::string firstCodePoints(std::string_view s, std::size_t maxChars);

}  // namespace zelvo::listings
