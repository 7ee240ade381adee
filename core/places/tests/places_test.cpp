#include <gtest/gtest.h>

#include <string>

#include "json/json.hpp"
#include "places/localize.hpp"
#include "places/match.hpp"
#include "places/registry.hpp"

namespace zelvo::places {
namespace {

TEST(LocalizeMemo, StopsGrowingAtItsLimitAndStaysCorrect) {
  for (int i = 0; i < 9000; ++i) localizeCity("未知の町" + std::to_string(i), Lang::en);
  EXPECT_LE(localizeMemoSize(), kLocalizeMemoLimit);
  EXPECT_EQ(localizeCity("札幌市中央区", Lang::en), "Chuo Ward, Sapporo");
  EXPECT_EQ(localizeCity("未知の町12345", Lang::en), "未知の町12345");
}

TEST(ListingCandidates, AreCachedPerIdAndUpdatedAt) {
  auto listing = json::parse(R"({"id":"c1","updatedAt":"1","prefecture":"東京都","city":"新宿区"})");
  ASSERT_TRUE(listing);
  EXPECT_EQ(listingCandidates(*listing)->at(0).location.city, "新宿区");
  // Same id and updatedAt: the cached candidates stand even if the record object differs.
  auto sameVersion = json::parse(R"({"id":"c1","updatedAt":"1","prefecture":"大阪府","city":"堺市"})");
  EXPECT_EQ(listingCandidates(*sameVersion)->at(0).location.city, "新宿区");
  // An edit changes updatedAt and is parsed afresh.
  auto edited = json::parse(R"({"id":"c1","updatedAt":"2","prefecture":"大阪府","city":"堺市"})");
  EXPECT_EQ(listingCandidates(*edited)->at(0).location.prefectureId, "osaka");
}

TEST(Registry, HoldsTheTablesCounts) {
  const Registry& reg = registry();
  EXPECT_EQ(reg.prefectures.size(), 47u);
  EXPECT_EQ(reg.designatedCities.size(), 20u);
  EXPECT_EQ(reg.tokyo23Wards.size(), 23u);
  EXPECT_EQ(reg.lines.size(), 126u);
  EXPECT_EQ(reg.operatorEn.size(), 38u);
}

TEST(RomajiFromSlug, FollowsTheRegistryRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"sapporo_chuo", "Sapporo Chuo"},
      {"osakashi", "Osaka"},
      {"fuchu_hiroshima", "Fuchu"},
      {"nishi_tokyo", "Nishi-Tokyo"},
      {"higashiosaka", "Higashi-Osaka"},
      {"sendai_taihaiku", "Sendai Taihaku"},
      {"date_city", "Date"},
      {"odashi", "Oda"},
  };
  for (const auto& [slug, romaji] : cases) EXPECT_EQ(romajiFromSlug(slug), romaji) << slug;
}

}  // namespace
}  // namespace zelvo::places
