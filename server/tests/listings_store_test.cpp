// Listing storage and list queries on SQLite (the API suite runs the same paths on PostgreSQL).
#include <gtest/gtest.h>

#include <set>

#include "listings/listing_store.hpp"
#include "listings/listing_view.hpp"
#include "listings/query_params.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

using nlohmann::json;

// json::parse throws on malformed text, so a broken fixture stops the test at once.
json parse(std::string_view text) { return json::parse(text); }
// Returns "" for a record without an "id" member, because value() falls back to its default.
std::string idOf(const std::string& recordText) { return json::parse(recordText).value("id", ""); }

// Each test gets a fresh in-memory SQLite database, so no rows carry over between tests.
class ListingStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = store::openDatabase("sqlite::memory:", 1);
    // The schema is built here, before any put() or query touches the tables.
    store::migrate(*db_);
  }

  // Works as an upsert: a second put with the same id updates the row, which is how the tombstone
  // test rewrites "a". authorId defaults to "u1" when the record has none. publishedAt and
  // updatedAt both take `at`, so `at` alone drives both ordering and the since filter.
  void put(std::string_view recordJson, std::int64_t at, Kind kind = Kind::Job) {
    StoredListing l;
    l.record = parse(recordJson);
    l.id = l.record.value("id", "");
    l.authorId = l.record.value("authorId", "u1");
    l.publishedAt = l.updatedAt = at;
    // The lookup and the write share one transaction, so the choice between update and insert is
    // made on the row as it stands.
    db_->transaction([&](store::Connection& c) {
      if (findListing(c, kind, l.id)) updateListing(c, kind, l);
      else insertListing(c, kind, l);
    });
  }

  // Returns only the ids, in the order listListings gave them, so the assertions check order as
  // well as membership.
  std::vector<std::string> ids(const ListQuery& q) {
    std::vector<std::string> out;
    for (const auto& item : listListings(*db_, q).items) out.emplace_back(idOf(item.record));
    return out;
  }

  std::unique_ptr<store::Database> db_;
};

// Twenty-five records over five times, five records per time, test paging across ties. Time 1004
// holds j4, j9, j14, j19 and j24. j9 comes first because ties fall back to the id text in
// descending order ("j9" > "j4" > "j24").
TEST_F(ListingStoreTest, PagesNewestFirstWithoutGapsOrRepeats) {
  for (int i = 0; i < 25; ++i)
    put(R"({"id":"j)" + std::to_string(i) + R"(","title":"t","prefecture":"東京都"})", 1000 + (i % 5));  // ties on time
  ListQuery q;
  q.limit = 10;
  std::vector<std::string> seen;
  int pages = 0;
  // The cap of ten pages keeps a cursor that never runs out from looping forever.
  do {
    auto page = listListings(*db_, q);
    for (auto& item : page.items) seen.emplace_back(idOf(item.record));
    q.cursor = page.nextCursor;
    ++pages;
  } while (!q.cursor.empty() && pages < 10);
  // 10 + 10 + 5 records make three pages, so the last page must hand back an empty nextCursor
  // rather than lead to an empty fourth page.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(seen.size(), 25u);
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 25u);
  EXPECT_EQ(seen.front(), "j9");  // time 1004, largest id of that time

  // A cursor the store cannot read throws std::invalid_argument instead of restarting from the
  // first page.
  q.cursor = "not-a-cursor";
  EXPECT_THROW(listListings(*db_, q), std::invalid_argument);
}

TEST_F(ListingStoreTest, SearchFiltersAgreeWithTheEngineRules) {
  put(R"({"id":"tokyo-oogata","title":"大型ドライバー","prefecture":"東京都","city":"江東区","salary":"月給30万円","licenses":["lic_ogata"]})",
      1);
  put(R"({"id":"tokyo-other","title":"2t配送","prefecture":"東京都","city":"大田区","salary":"時給1,200円","licenses":["lic_futsu"]})",
      2);
  put(R"({"id":"osaka-oogata","title":"大型トラック","prefecture":"大阪府","salary":"日給12000円","licenses":["lic_oogata"]})",
      3);
  put(R"({"id":"branches","title":"4t配送","prefecture":"東京都","salary":"年収360万円","hiringScope":"branch",
          "branches":[{"name":"札幌営業所","prefecture":"北海道","city":"札幌市"},{"name":"仙台営業所","prefecture":"宮城県","city":"仙台市"}]})",
      4);
  // The paused record and the "dev-" record never appear in any result below, even where their
  // title and prefecture match.
  put(R"({"id":"paused","title":"大型","prefecture":"東京都","status":"paused"})", 5);
  put(R"({"id":"dev-job-101","title":"大型","prefecture":"東京都"})", 6);

  ListQuery q;
  // With no filters the four visible records come newest first, at times 4, 3, 2, 1.
  EXPECT_EQ(ids(q), (std::vector<std::string>{"branches", "osaka-oogata", "tokyo-other", "tokyo-oogata"}));
  // Every word must match the same record, so tokyo-other, which lacks 大型, drops out.
  q.q = "tokyo 大型";
  EXPECT_EQ(ids(q), std::vector<std::string>{"tokyo-oogata"});
  // The branches record names 東京都 at top level yet is excluded. With hiringScope "branch", its
  // places are those of its branches.
  q.q = "東京";
  EXPECT_EQ(ids(q), (std::vector<std::string>{"tokyo-other", "tokyo-oogata"}));
  q.q.clear();
  // A romanized prefecture name matches 北海道 in one of the branches.
  q.prefecture = "hokkaido";
  EXPECT_EQ(ids(q), std::vector<std::string>{"branches"});
  q.prefecture = "東京都";
  EXPECT_EQ(ids(q), (std::vector<std::string>{"tokyo-other", "tokyo-oogata"}));
  q.city = "江東区";
  EXPECT_EQ(ids(q), std::vector<std::string>{"tokyo-oogata"});
  q = ListQuery{};
  // Salary texts of different periods are compared on one scale. The monthly 300,000, the yearly
  // 3,600,000 and the daily 12,000 pass, and the hourly 1,200 does not.
  q.minSalary = 250000;
  EXPECT_EQ(ids(q), (std::vector<std::string>{"branches", "osaka-oogata", "tokyo-oogata"}));
  q = ListQuery{};
  // tokyo-oogata stores "lic_ogata" yet matches the filter "lic_oogata", so both spellings count
  // as the same license.
  q.license = "lic_oogata";
  EXPECT_EQ(ids(q), (std::vector<std::string>{"osaka-oogata", "tokyo-oogata"}));
  q = ListQuery{};
  // The words left out of the statement are still applied afterwards: swapping the last word for
  // "osaka" below empties the result.
  q.q = "大型 ドライバー tokyo 江東 東京 koto";  // more words than go into the statement
  EXPECT_EQ(ids(q), std::vector<std::string>{"tokyo-oogata"});
  q.q = "大型 ドライバー tokyo 江東 東京 osaka";
  EXPECT_TRUE(ids(q).empty());
  q.license = "lic_oogata";
  q.q = "50%_off";  // wildcard characters are text, not patterns
  EXPECT_TRUE(ids(q).empty());
}

TEST_F(ListingStoreTest, ChangesSinceIncludeTombstonesButNeverDemoRecords) {
  put(R"({"id":"a","title":"t"})", 100);
  put(R"({"id":"b","title":"t"})", 200);
  put(R"({"id":"dev-job-7","title":"t"})", 300);
  put(R"({"id":"a","title":"t","status":"deleted","isActive":false})", 400);
  ListQuery q;
  // Changes come oldest first: b at 200, then a's tombstone at 400. The tombstone is included, but
  // the demo record at 300 is not.
  q.since = 150;
  EXPECT_EQ(ids(q), (std::vector<std::string>{"b", "a"}));
  q.since = std::nullopt;
  // Without since, the withdrawn "a" is hidden from the plain list.
  EXPECT_EQ(ids(q), std::vector<std::string>{"b"});
  // The author's own list still shows the withdrawn "a", first because it was updated last. The
  // demo record stays out even though its author is also u1.
  q.own = true;
  q.authorId = "u1";
  EXPECT_EQ(ids(q), (std::vector<std::string>{"a", "b"}));
}

// Every number a listing can carry, as each kind of reader receives it.
TEST(ListingView, PhonesReachOnlyTheReadersAllowedToCallThem) {
  // b1 has no flag and stays public. b2 hides through the boolean phonePublic, and b3 through
  // phone_public given as the string "false".
  const std::string branches =
      R"("branches":[{"id":"b1","phone":"011-200-1234"},{"id":"b2","phone":"022-300-5678","phonePublic":false},)"
      R"({"id":"b3","phone":"03-1111-2222","phone_public":"false"}])";
  const auto publicListing = parse(
      R"({"id":"p","phone":"03-0000-0001","contact":{"phone":"03-0000-0002","email":"a@b.jp"},)" + branches + "}");
  const auto interviewOnly =
      parse(R"({"id":"i","phone":"03-0000-0001","contact":{"phone":"03-0000-0002","email":"a@b.jp",)"
            R"("callReceptionStyle":"interview_only"},)" +
            branches + "}");
  // listing is a reference to the two fixtures above, which outlive the loop.
  struct Case {
    const char* name;
    const json& listing;
    PhoneAccess access;
    std::vector<std::string> phones;  // listing, contact, b1, b2, b3 ("" = absent)
  };
  // Public and Interview readers see the same numbers on a public listing. Only interview_only
  // changes what Public sees, and only Owner sees the two hidden branch numbers.
  const Case cases[] = {
      {"public listing, anyone",
       publicListing,
       PhoneAccess::Public,
       {"03-0000-0001", "03-0000-0002", "011-200-1234", "", ""}},
      {"public listing, interview",
       publicListing,
       PhoneAccess::Interview,
       {"03-0000-0001", "03-0000-0002", "011-200-1234", "", ""}},
      {"public listing, owner",
       publicListing,
       PhoneAccess::Owner,
       {"03-0000-0001", "03-0000-0002", "011-200-1234", "022-300-5678", "03-1111-2222"}},
      {"interview-only, anyone", interviewOnly, PhoneAccess::Public, {"", "", "", "", ""}},
      {"interview-only, interview",
       interviewOnly,
       PhoneAccess::Interview,
       {"03-0000-0001", "03-0000-0002", "011-200-1234", "", ""}},
      {"interview-only, owner",
       interviewOnly,
       PhoneAccess::Owner,
       {"03-0000-0001", "03-0000-0002", "011-200-1234", "022-300-5678", "03-1111-2222"}},
  };
  for (const auto& c : cases) {
    // No author standing is passed and now is 0, so only the phone rules affect the view.
    const auto v = listingView(c.listing, std::nullopt, c.access, 0);
    const auto text = writeJson(v);
    // textField yields "" for an absent member, which matches the "" entries in the expected
    // lists.
    std::vector<std::string> got{std::string(textField(v, "phone")), std::string(textField(v["contact"], "phone"))};
    for (const auto& b : v["branches"]) got.emplace_back(textField(b, "phone"));
    EXPECT_EQ(got, c.phones) << c.name;
    // Besides the named fields, the whole serialized view is searched, so a hidden number copied
    // into any other member is caught as well.
    for (const auto& hidden : {"03-0000-0001", "03-0000-0002", "011-200-1234", "022-300-5678", "03-1111-2222"}) {
      if (std::find(c.phones.begin(), c.phones.end(), hidden) == c.phones.end()) {
        EXPECT_EQ(text.find(hidden), std::string::npos) << c.name << " leaks " << hidden;
      }
    }
    EXPECT_EQ(textField(v["contact"], "email"), "a@b.jp") << c.name;
  }
  // The reception style counts wherever the company set it, and 一般公開 means public.
  EXPECT_TRUE(phonesArePublic(parse(R"({"phoneMode":"一般公開"})")));
  // A blank phoneMode counts as public, but an empty one does not override a contact-level
  // reception style, as the next case shows.
  EXPECT_TRUE(phonesArePublic(parse(R"({"phoneMode":" "})")));
  EXPECT_FALSE(phonesArePublic(parse(R"({"callReceptionStyle":"interview_only"})")));
  EXPECT_FALSE(phonesArePublic(parse(R"({"phoneMode":"","contact":{"callReceptionStyle":"面接時"}})")));
}

// The record claims verification and ends 2000 ms after the epoch.
TEST(ListingView, BadgeFollowsTheAuthorsAccountAndEndedListingsSaySo) {
  const auto stale = parse(R"({"id":"j","authorVerified":true,"isContractVerified":true,"verified":true,)"
                           R"("authorVerifiedAt":"2026-01-01T00:00:00.000Z","expiresAt":"1970-01-01T00:00:02Z"})");
  // A "rejected" standing overrides the record's own flags. The verified flag and authorVerifiedAt
  // are removed, and now = 1000 is before the end, so no status is added.
  const auto revoked = listingView(stale, standingOf("rejected", 5000), PhoneAccess::Public, 1000);
  EXPECT_EQ(revoked["authorVerified"], false);
  EXPECT_EQ(revoked["isContractVerified"], false);
  EXPECT_FALSE(revoked.contains("verified"));
  EXPECT_FALSE(revoked.contains("authorVerifiedAt"));
  EXPECT_FALSE(revoked.contains("status")) << "not ended yet at 1 s";

  // authorVerifiedAt comes from the standing's time 0, written with milliseconds. At now = 2000,
  // equal to expiresAt, the status already reads expired.
  const auto granted = listingView(parse(R"({"id":"j","expiresAt":"1970-01-01T00:00:02Z"})"), standingOf("verified", 0),
                                   PhoneAccess::Public, 2000);
  EXPECT_EQ(granted["authorVerified"], true);
  EXPECT_EQ(textField(granted, "authorVerifiedAt"), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(textField(granted, "status"), "expired");
  // hasEnded reports true even at time 0, because the view's written status is expired.
  EXPECT_TRUE(hasEnded(granted, 0));

  // A withdrawn listing stays withdrawn; one without an account behind it keeps what the server wrote.
  EXPECT_EQ(listingView(parse(R"({"status":"paused","expiresAt":"1970-01-01T00:00:00Z"})"), std::nullopt,
                        PhoneAccess::Owner, 5)
                .value("status", ""),
            "paused");
  // Without a standing, the stored authorVerified true is kept.
  EXPECT_EQ(listingView(stale, std::nullopt, PhoneAccess::Public, 0)["authorVerified"], true);
}

TEST(ListingQueryParams, ReadsQueriesAndTimes) {
  // "+" decodes to a space and %-escapes to UTF-8. The malformed "%zz" is kept as written, and a
  // bare key maps to "".
  const auto q = parseQuery("q=tokyo+%E5%A4%A7%E5%9E%8B&limit=20&prefecture=all&bad=%zz&flag");
  EXPECT_EQ(q.at("q"), "tokyo 大型");
  EXPECT_EQ(q.at("bad"), "%zz");
  EXPECT_EQ(q.at("flag"), "");
  EXPECT_EQ(parseTimeMs("1970-01-01T00:00:01.5Z"), 1500);
  // 09:00 at a +09:00 offset is the same instant as 00:00 Z.
  EXPECT_EQ(parseTimeMs("2026-03-01T09:00:00+09:00"), parseTimeMs("2026-03-01T00:00:00Z"));
  // A string of digits is read as milliseconds since the epoch, unchanged.
  EXPECT_EQ(parseTimeMs("1772323200000"), 1772323200000);
  EXPECT_FALSE(parseTimeMs("yesterday"));
  EXPECT_FALSE(parseTimeMs("2026-13-01"));
}

}  // namespace
}  // namespace zelvo::server::listings
