#pragma once
// Lines and stations as listings write them: "JR山手線・新宿駅", "新宿", "Shinjuku Stn.", "東京メトロ銀座線".
#include <string>
#include <string_view>
#include <vector>

#include "places/registry.hpp"

namespace zelvo::places {

// A registered line, or a text ending in a line word (線, ライン, エクスプレス, モノレール …).
bool isLine(std::string_view text, const Registry& reg = registry());
// Where "line・station" splits: the first "・" whose left part is a line, since a line name (黒磯〜利府・盛岡)
// and a station name (羽田空港第1・第2ターミナル) may each hold one too. npos when there is no line prefix.
std::size_t lineStationSeparator(std::string_view text, const Registry& reg = registry());

// The registered line of a text (name, comparison form, lower case or localized name); a name with an
// operator in brackets loses the bracket when the operator is a known one. nullptr when not registered.
const Line* findLine(std::string_view text, const Registry& reg = registry());

// The line's canonical name (the registered name, else the comparison form of the text).
std::string canonicalLine(std::string_view text, const Registry& reg = registry());

// Station words removed: "Shinjuku Stn." -> "Shinjuku", "新宿駅" -> "新宿", "ст. Синдзюку" -> "Синдзюку".
std::string stripStationWords(std::string_view text);
// Whether the text ends in an explicit station word (駅, 站, " station", " stn", " bekati" …).
bool hasStationWord(std::string_view text);

// The station a text names: the part after a line ("JR山手線・新宿駅" -> 新宿), bracketed parts dropped,
// a bare line name gives the empty string; the registered station when known, else the comparison form.
std::string stationCore(std::string_view text, const Registry& reg = registry());

// Station cores of a field that may list several stations ("新宿、渋谷 / 池袋").
std::vector<std::string> stationCores(std::string_view field, const Registry& reg = registry());

// Splits "name (operator)" when the operator is a known rail operator.
struct LineAndOperator {
  std::string name;
  std::string op;  // empty when there was no known operator
};
LineAndOperator splitOperator(std::string_view text, const Registry& reg);

}  // namespace zelvo::places
