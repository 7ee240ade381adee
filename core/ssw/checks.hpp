#pragma once
// The smaller statutory benchmarks: driving experience, age thresholds, the sector exam's ten-year
// validity and the Japanese-language requirement per sector (with the CEFR framework from 2027-04-01).
#include <string>

#include "json/json.hpp"
#include "ssw/dates.hpp"

namespace zelvo::ssw {

json::Value computeDrivingExperience(const json::Value& facts, Day today);
json::Value computeAgeRules(const json::Value& facts, Day today);
json::Value computeSectorExamValidity(const json::Value& facts, Day today);
// sector: truck, bus or taxi (sectorOf); the sub-sector comes from the facts.
json::Value evaluateJapaneseRequirement(const json::Value& facts, const std::string& sector, Day today);

// N1 5 … N5 1, NONE or unknown 0: from jlptLevel, jlptStatus.level or japaneseExam.
int jlptRank(const json::Value& facts);
std::string jlptLevelOf(const json::Value& facts);
bool hasJftBasic(const json::Value& facts);
// A sector exam counts when its pass date is valid, or, without a date, by the pass flags.
bool hasValidSectorExam(const json::Value& facts, Day today);

// The day the CEFR framework replaces the JLPT-only reading of the intermediate level.
Day cefrSwitchDay();

}  // namespace zelvo::ssw
