// Finished listing views are kept, so each case reads the same stored text several times in a row: the
// kept view must be exactly what building it afresh for that reader gives.
#include <gtest/gtest.h>

#include <string>

#include "listings/shown_listing.hpp"
#include "util/clock.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// A fixed clock value keeps end-date results independent of the machine's time.
constexpr std::int64_t kNow = 1'780'000'000'000;  // 2026-05-28

// The listing has phoneMode interview_only and a branch number marked non-public. extra is
// inserted before the closing brace, so it must begin with a comma.
std::string record(const std::string& id, const std::string& extra = "") {
  return R"({"id":")" + id + R"(","title":"t","status":"active","phone":"03-1111-0001","phoneMode":"interview_only",)" +
         R"("branches":[{"id":"b","phone":"022-300-0004","phonePublic":false}])" + extra + "}";
}

json shown(const std::string& text, Shape shape, std::optional<AuthorStanding> author = std::nullopt,
           std::int64_t now = kNow) {
  const std::string id = json::parse(text)["id"];
  return json::parse(showListing(Kind::Job, id, text, author, shape, now)->json);
}

// Searches the whole serialized view, so the number counts wherever it appears.
bool hasPhone(const json& view, const char* number) { return view.dump().find(number) != std::string::npos; }

// The same text is shown in forward and reverse reader order. The listing number reaches only
// Owner and Interview, and the branch number only Owner, whichever reader came first.
TEST(ShownListing, EachReaderClassGetsItsOwnViewWhoeverReadFirst) {
  const std::string text = record("job_view_order");
  // Every order of readers over one unchanged record: the owner's whole view first, then the others.
  for (const auto& order : {std::vector{Shape::Owner, Shape::Interview, Shape::Public, Shape::Listed},
                            std::vector{Shape::Listed, Shape::Public, Shape::Interview, Shape::Owner}})
    for (const Shape shape : order) {
      const json view = shown(text, shape);
      const bool listingPhone = shape == Shape::Owner || shape == Shape::Interview;
      // The shape is printed as a character to name the failing reader.
      EXPECT_EQ(hasPhone(view, "03-1111-0001"), listingPhone) << static_cast<char>(shape);
      EXPECT_EQ(hasPhone(view, "022-300-0004"), shape == Shape::Owner) << static_cast<char>(shape);
    }
}

TEST(ShownListing, TheBadgeFollowsTheStandingItWasShownWith) {
  const std::string text = record("job_view_badge", R"(,"authorVerified":true)");
  // A verified standing at kNow - 1000 sets the badge. The default AuthorStanding{} clears it,
  // although the record says true.
  const AuthorStanding verified{true, kNow - 1000};
  EXPECT_EQ(shown(text, Shape::Public, verified)["authorVerified"], true);
  EXPECT_EQ(shown(text, Shape::Public, AuthorStanding{})["authorVerified"], false);
  EXPECT_EQ(shown(text, Shape::Public, verified)["authorVerifiedAt"], isoTime(kNow - 1000));
  // No account behind the listing: the record's own word stays.
  EXPECT_EQ(shown(text, Shape::Public)["authorVerified"], true);
}

// The edited text keeps the same id, and the new title shows, so a kept view is tied to the text
// and not only to the id.
TEST(ShownListing, AnEditedRecordIsShownAsEdited) {
  EXPECT_EQ(shown(record("job_view_edit"), Shape::Public)["title"], "t");
  const std::string edited = R"({"id":"job_view_edit","title":"u","status":"active"})";
  EXPECT_EQ(shown(edited, Shape::Public)["title"], "u");
  // Withdrawn: strangers' lists get a bare tombstone, the author still the whole listing.
  const std::string withdrawn = R"({"id":"job_view_edit","title":"u","status":"deleted","isActive":false})";
  // Lists for strangers reduce a deleted record to its id and isActive false.
  EXPECT_EQ(shown(withdrawn, Shape::Listed), json({{"id", "job_view_edit"}, {"isActive", false}}));
  EXPECT_EQ(shown(withdrawn, Shape::Owner)["title"], "u");
  const auto facts = showListing(Kind::Job, "job_view_edit", withdrawn, std::nullopt, Shape::Public, kNow);
  EXPECT_TRUE(facts->hiddenFromStrangers);
  EXPECT_FALSE(facts->demo);
}

TEST(ShownListing, AViewKeptBeforeTheEndDateIsNotUsedAfterIt) {
  // An end 60 s after kNow is tested at kNow and at exactly the end.
  const std::int64_t end = kNow + 60'000;
  const std::string text = record("job_view_end", R"(,"expiresAt":")" + isoTime(end) + "\"");
  EXPECT_EQ(shown(text, Shape::Public, std::nullopt, kNow)["status"], "active");
  EXPECT_EQ(shown(text, Shape::Listed, std::nullopt, kNow)["status"], "active");
  // At the end instant itself the status is expired and lists get the tombstone, so the end is
  // inclusive.
  EXPECT_EQ(shown(text, Shape::Public, std::nullopt, end)["status"], "expired");
  EXPECT_EQ(shown(text, Shape::Listed, std::nullopt, end), json({{"id", "job_view_end"}, {"isActive", false}}));
}

TEST(ShownListingCache, DropsTheLeastRecentlyUsedViewsBeyondItsSize) {
  // The cache holds 65,536 bytes and each view is 6,000 bytes, so about ten views fit.
  ShownListingCache cache(64 * 1024);
  auto view = [](char fill) {
    auto v = std::make_shared<ShownListing>();
    v->json.assign(6000, fill);
    v->validUntil = kNow + 1;
    return std::shared_ptr<const ShownListing>(std::move(v));
  };
  // Reading k0 after every put keeps it most recently used. k1 is never read again, so it is among
  // the first dropped.
  for (int i = 0; i < 30; ++i) {
    cache.put("k" + std::to_string(i), view('a'));
    ASSERT_NE(cache.get("k0", kNow), nullptr) << "the view read most often stays";
  }
  EXPECT_LE(cache.bytes(), 64u * 1024);
  EXPECT_EQ(cache.get("k1", kNow), nullptr);
  EXPECT_NE(cache.get("k29", kNow), nullptr);
  // validUntil is kNow + 1, so a read at kNow + 1 is already past it.
  EXPECT_EQ(cache.get("k29", kNow + 1), nullptr) << "past its end date";
  // 20,000 bytes exceeds 65,536 / 8 = 8,192, so this view is never kept.
  cache.put("huge", std::make_shared<const ShownListing>(ShownListing{std::string(20000, 'x')}));
  EXPECT_EQ(cache.get("huge", 0), nullptr) << "one listing may not take an eighth of the cache";
}

}  // namespace
}  // namespace zelvo::server::listings
