#pragma once
// The prefecture an address text names, for listings that arrive with a full address but no prefecture
// field ("横浜市港北区…" is in Kanagawa).
#include <string>
#include <string_view>

namespace zelvo::listings {

// The capitalised prefecture id ("Kanagawa"), or "" when the text names none. Tried in order: a full
// prefecture name (神奈川県), a big city (横浜市 -> Kanagawa), the id as a whole word ("osaka"), then the
// short name (大阪, 北海道) unless it is part of a city, ward, town, village or station name.
std::string prefectureFromText(std::string_view text);

}  // namespace zelvo::listings
