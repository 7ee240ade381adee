#pragma once
// An address written as one line ("〒530-0001 大阪府大阪市北区梅田1-1 梅田ビル5F") split into the
// parts the listing form keeps, so a listing that only carries `fullAddress` or `location` opens in
// the editor with its fields filled.
#include <string>
#include <string_view>

namespace zelvo::listings {

struct AddressParts {
  std::string postalCode;    // "530-0001", or ""
  std::string prefecture;    // "大阪府", or ""
  std::string prefectureId;  // "osaka", or ""
  std::string city;          // "大阪市北区"
  std::string town;          // "梅田1-1"
  std::string building;      // "梅田ビル5F"
};

// Postal code, then a prefecture named by kanji, id or English name, then the city up to the first
// 市…区, 郡…町/村, 市, 区, 町 or 村; the next word is the town and the rest the building.
AddressParts parseAddressParts(std::string_view text);

// The city and town of the text after a prefecture name ("江東区新木場1-2-3" -> 江東区 / 新木場1-2-3).
void splitCityAndTown(std::string_view rest, std::string& city, std::string& town);

// "1000001", "100-0001", "〒１００－０００１" -> "100-0001"; "" unless exactly seven digits remain.
std::string normalizePostalCode(std::string_view text);

// The first postal code written in a text (not part of a longer number, such as a phone number).
std::string findPostalCode(std::string_view text);

// The same for text already in its compatibility form (text::normalizeCompat), so a caller that
// normalised a long text once does not pay for it again.
AddressParts parseNormalizedAddressParts(std::string normalized);
std::string findNormalizedPostalCode(std::string_view normalized);

}  // namespace zelvo::listings
