// The feed's search text: a query in any script finds the same jobs, and a branch-only job is found by
// its branches, never by its head office.
#include <gtest/gtest.h>

#include "json/json.hpp"
#include "listings/feed_search.hpp"
#include "places/search.hpp"

namespace zelvo::listings {
namespace {

json::Value job(std::string_view text) { return *json::parse(text); }

const json::Value kTokyoOogata =
    job(R"({"id":"1","title":"大型ドライバー 長距離","prefecture":"東京都","city":"江東区"})");
const json::Value kTokyoOther = job(R"({"id":"2","title":"2t ルート配送","prefecture":"東京都","city":"大田区"})");
const json::Value kOsakaOogata = job(R"({"id":"3","title":"大型トラック","prefecture":"大阪府","city":"大阪市"})");
const json::Value kBranchOnly = job(R"({"id":"4","title":"4t 配送","prefecture":"東京都","city":"千代田区",
  "hiringScope":"branch","branches":[{"name":"札幌営業所","prefecture":"北海道","city":"札幌市"},
  {"name":"仙台営業所","prefecture":"宮城県","city":"仙台市"}]})");

std::vector<std::string> matching(std::string_view query, places::Lang lang) {
  std::vector<std::string> ids;
  for (const auto* j : {&kTokyoOogata, &kTokyoOther, &kOsakaOogata, &kBranchOnly})
    if (places::matchSearchText(feedSearchHaystack(*j, lang), query)) ids.emplace_back(j->str("id"));
  return ids;
}

TEST(FeedSearch, EveryTokenMustMatchInAnyUiLanguage) {
  for (auto lang : {places::Lang::ja, places::Lang::en, places::Lang::ru, places::Lang::zh, places::Lang::ne})
    EXPECT_EQ(matching("tokyo 大型", lang), std::vector<std::string>{"1"}) << places::langCode(lang);
  EXPECT_EQ(matching("Токио", places::Lang::ru), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(matching("", places::Lang::ja).size(), 4u);
}

TEST(FeedSearch, BranchOnlyJobIsFoundByItsBranchesNotItsHeadOffice) {
  EXPECT_EQ(matching("東京", places::Lang::ja), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(matching("sapporo", places::Lang::en), std::vector<std::string>{"4"});
  EXPECT_EQ(matching("miyagi", places::Lang::ja), std::vector<std::string>{"4"});
}

TEST(FeedSearch, AllLanguageHaystackCoversEveryScript) {
  const std::string h = feedSearchHaystackAllLanguages(kOsakaOogata);
  for (auto q : {"osaka", "осака", "大阪", "ओसाका"}) EXPECT_TRUE(places::matchSearchText(h, q)) << q;
}

}  // namespace
}  // namespace zelvo::listings
