#pragma once
// Compatibility normalisation of the Japanese texts users and companies type.
//
// Listings arrive with the same place written many ways: ＴＯＫＹＯ and TOKYO, ２３区 and 23区, ﾄｳｷｮｳ and
// トウキョウ, ideographic and no-break spaces, 茅ヶ崎 and 茅ケ崎. The app compares such texts with the
// browser's NFKC; the engines must reach the same result without carrying the Unicode tables, so
// normalizeCompat implements exactly the NFKC mappings these inputs use:
//   - full-width ASCII U+FF01..U+FF5E (letters, digits, punctuation, ＿, －) to ASCII, ⦅⦆ and the
//     full-width signs U+FFE0..U+FFEE (￥, ￡, ￢, ￤ …) to their ordinary forms;
//   - half-width katakana and CJK punctuation U+FF61..U+FF9F to full width, with ﾞ and ﾟ composed
//     onto the preceding kana (ｶﾞ -> ガ, ﾊﾟ -> パ), as are combining U+3099/U+309A after any kana;
//     spacing marks ゛ ゜ become a space followed by the combining mark (as NFKC does);
//   - compatibility spaces (U+00A0, U+2000..U+200A, U+202F, U+205F, U+3000) to U+0020;
//   - compatibility dashes: U+2011 to U+2010, small and vertical dashes U+FE31, U+FE32, U+FE58 and
//     U+FE63 to their ordinary forms;
//   - circled and bracketed numbers ① .. ⑳, ⑴ .. ⒇, ⒈ .. ⒛, and ㈱ ㈲ ㍿ from company names.
// Everything else passes unchanged (the full NFKC set is not needed and not matched); invalid UTF-8
// becomes U+FFFD.
#include <string>
#include <string_view>

namespace zelvo::text {

std::string normalizeCompat(std::string_view text);

// Trims the characters JavaScript's String.prototype.trim removes (ASCII and Unicode white space,
// line and paragraph separators, BOM).
std::string_view trimWhitespace(std::string_view text);

// Lower case for the scripts place names and searches use: ASCII, Latin-1, Latin Extended-A,
// Vietnamese (Latin Extended Additional), Greek and Cyrillic. Other characters pass unchanged.
std::string toLowerCase(std::string_view text);

// K(s): the comparison form of place names: normalizeCompat, trimmed, ヶ and ヵ folded to ケ
// (茅ヶ崎 = 茅ケ崎 = 茅ヵ崎).
std::string placeKey(std::string_view text);

// N(s): the search form: the place comparison form in lower case.
std::string searchKey(std::string_view text);

// Replaces ヶ and ヵ by ケ without any other change.
std::string foldSmallKe(std::string_view text);

}  // namespace zelvo::text
