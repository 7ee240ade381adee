#pragma once
// Internal: the second stage of building the registry, which needs the localizers (localized names of
// cities, lines and stations are aliases too). Defined in localize.cpp.
#include "places/registry.hpp"

namespace zelvo::places::detail {
void addLocalizedAliases(Registry& reg);
}
