// The share page's small decisions: which language a visitor reads and which link opens the application.
#include <gtest/gtest.h>

#include "share/share_page.hpp"
#include "share/share_texts.hpp"

namespace zelvo::server::share {
namespace {

TEST(SharePage, PicksTheLinksLanguageThenTheBrowsersPreferredOne) {
  struct Case {
    const char* query;
    const char* header;
    Lang expected;
  };
  // A known query language wins over the header, and an unknown one ("xx") falls back to the
  // header. Header entries rank by q weight, q=0 excludes a language, case and subtags are
  // ignored, and ja is used when nothing matches.
  const Case cases[] = {
      {"vi", "ru", Lang::vi},           {"", "fr-FR, ru;q=0.5, en;q=0.8", Lang::en},  // weights, not order
      {"", "ZH-hans", Lang::zh},        {"", "en;q=0, uz", Lang::uz},                 // q=0 means "not this one"
      {"xx", "de, fr;q=0.9", Lang::ja}, {"", "", Lang::ja},
  };
  for (const auto& c : cases) EXPECT_EQ(pickLanguage(c.query, c.header), c.expected) << c.query << " | " << c.header;
}

TEST(SharePage, AppLinkKeepsOnlyTheReferralQueryAndEncodesEverything) {
  // std::map stores these alphabetically, yet the link lists ref, adType, adId, companyId in that
  // order, so the order is fixed by appLink. lang and next are dropped.
  const std::map<std::string, std::string> query{{"ref", "usr_1"},     {"adType", "job"}, {"adId", "a&b"},
                                                 {"companyId", "c 1"}, {"lang", "ru"},    {"next", "//evil"}};
  // The id is percent-encoded whole, slash and question mark included, so it stays a single path
  // segment.
  EXPECT_EQ(appLink("https://zelvo.jp/", listings::Kind::Job, "job_1/../x?y", query),
            "https://zelvo.jp/s/job/job_1%2F..%2Fx%3Fy?ref=usr_1&adType=job&adId=a%26b&companyId=c%201");
  EXPECT_EQ(appLink("https://zelvo.jp", listings::Kind::School, "s1", {}), "https://zelvo.jp/s/school/s1");
  EXPECT_EQ(escapeHtml(R"(<a href="x">'&'</a>)"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

}  // namespace
}  // namespace zelvo::server::share
