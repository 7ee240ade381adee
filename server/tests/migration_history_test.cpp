// Released migrations are frozen: a database that already ran one never runs it again, so editing its
// text in place would leave old and new databases with different schemas. A schema change is a new
// migration at the end of the history; on release, its name and checksum are added to the table below.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "store/migrations.hpp"

namespace zelvo::server::store {
namespace {

// FNV-1a over the statements, each followed by a zero byte so that moving text between two statements
// changes the sum too.
std::uint64_t checksumOf(const Migration& m) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (auto statement : m.statements) {
    for (unsigned char byte : statement) mix(byte);
    mix(0);
  }
  return hash;
}

struct Released {
  int version;
  const char* name;
  std::uint64_t checksum;
};

constexpr Released kReleased[] = {
    {1, "accounts", 0x87e39442d0e1fce9ull},
    {2, "listings", 0x6d62fbf596ae4650ull},
    {3, "listing_place_index", 0xfc27e32116f500beull},
    {4, "applications", 0x82a6598567617518ull},
    {5, "moderation", 0xe485e6ba993bca91ull},
    {6, "study_progress", 0x56d3e89f03b2bb0dull},
    {7, "listing_expiry", 0x7ca874e95916d64dull},
    {8, "application_pipeline", 0x29e4f11397bc18e5ull},
};

TEST(MigrationHistory, ReleasedMigrationsKeepTheirNameAndText) {
  const auto& history = schemaHistory();
  ASSERT_GE(history.size(), std::size(kReleased)) << "a released migration was removed";
  for (const auto& frozen : kReleased) {
    const auto& m = history[frozen.version - 1];
    EXPECT_EQ(m.name, frozen.name) << "migration " << frozen.version << " was renamed";
    EXPECT_EQ(checksumOf(m), frozen.checksum)
        << "released migration " << frozen.version << " (" << frozen.name
        << ") was edited in place; put the change in a new migration at the end instead";
  }
}

TEST(MigrationHistory, VersionsCountUpFromOneAndNamesAreUnique) {
  std::set<std::string_view> names;
  int expected = 1;
  for (const auto& m : schemaHistory()) {
    EXPECT_EQ(m.version, expected++);
    EXPECT_FALSE(m.name.empty()) << "migration " << m.version;
    EXPECT_TRUE(names.insert(m.name).second) << "name used twice: " << m.name;
    EXPECT_FALSE(m.statements.empty()) << "migration " << m.version;
  }
}

}  // namespace
}  // namespace zelvo::server::store
