#pragma once
// The search words of a listing beyond its own text: for every job type, licence, vehicle or ad word it
// mentions (in its Japanese texts, or by a field code such as subcategory "driver_taxi" or licence
// "lic_oogata"), that meaning's words in all seven languages. A reader searching "taxi", "такси" or
// "出租车" finds the listing that says タクシー.
#include <string>

#include "json/json.hpp"

namespace zelvo::translate {

std::string vocabularyWords(const json::Value& listing);

}  // namespace zelvo::translate
