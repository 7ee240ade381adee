#pragma once
// Sample listings for a local run: when the listing table is empty, a set of jobs and driving schools
// in several prefectures is written through the normal validation and storage path, so a new user of
// a local backend sees a living feed. None of them is a demo record.
#include <cstddef>

#include "store/database.hpp"

namespace zelvo::server::listings {

// Adds the samples when no listing exists yet; returns how many were added.
std::size_t seedSampleListings(store::Database& db);

}  // namespace zelvo::server::listings
