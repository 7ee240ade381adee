/*
 * Checks HS256 token signing and verification, version ordering and word filtering for the update
 * feed, and the defaults remote content falls back to when flags or sections are missing or
 * malformed.
 */
#include <gtest/gtest.h>

#include "content/remote_content.hpp"
#include "updates/update_feed.hpp"
#include "util/crypto.hpp"
#include "util/jwt.hpp"

using namespace zelvo::server;

TEST(Jwt, VerifiesOnlyOurUnexpiredHs256Tokens) {
  crypto::initialise();
  JwtSigner signer(std::string(64, 'k'));
  const auto token = signer.sign({{"sub", "u1"}, {"exp", 2000}});
  // At 1999 the token verifies and its payload is returned, so verify yields the decoded claims.
  ASSERT_TRUE(signer.verify(token, 1999));
  EXPECT_EQ((*signer.verify(token, 1999))["sub"], "u1");
  EXPECT_FALSE(signer.verify(token, 2000));  // exp is exclusive
  // The same token checked with a different 64-byte key is refused.
  EXPECT_FALSE(JwtSigner(std::string(64, 'x')).verify(token, 1000));

  // Payload swapped for one claiming another user: the signature no longer matches.
  const auto forged = token.substr(0, token.find('.') + 1) + crypto::base64UrlEncode(R"({"sub":"admin","exp":2000})") +
                      token.substr(token.rfind('.'));
  // The spliced token keeps the original header and signature but carries a new middle segment, so
  // the signature over header.payload no longer matches.
  EXPECT_FALSE(signer.verify(forged, 1000));
  // "alg":"none" with an empty signature.
  const auto none =
      crypto::base64UrlEncode(R"({"alg":"none"})") + "." + crypto::base64UrlEncode(R"({"sub":"u1","exp":2000})") + ".";
  // A header naming alg none, with an empty third segment, must be refused rather than accepted
  // unsigned.
  EXPECT_FALSE(signer.verify(none, 1000));
  // A correctly signed token without exp is refused, so exp is required.
  EXPECT_FALSE(signer.verify(signer.sign({{"sub", "u1"}}), 1000));  // no exp
  // Two segments instead of three are refused.
  EXPECT_FALSE(signer.verify("a.b", 1000));
}

TEST(UpdateFeed, ComparesVersionsLikeTheHost) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"1.3.0", "1.3.0", 0}, {"1.4.0", "1.3.9", 1}, {"v1.10.0", "1.9.9", 1}, {"1.3.0-beta", "1.3.0", 0},
      {"1.3", "1.3.0", 0},   {"x.y.z", "0.0.0", 0}, {"2.0.0", "10.0.0", -1},
  };
  // The table shows how versions compare. A leading v is ignored, parts compare as numbers (2
  // below 10), a missing part counts as 0, a -beta suffix changes nothing, and non-numeric text
  // ties with 0.0.0.
  for (const auto& c : cases) EXPECT_EQ(updates::compareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  for (const char* bad : {"..", "win/dows", "Windows", "", "a.b"}) EXPECT_FALSE(updates::isSafeWord(bad)) << bad;
  EXPECT_TRUE(updates::isSafeWord("x86_64"));
}

TEST(RemoteContent, FlagsAreOnUnlessExplicitlyFalseAndMaintenanceOnlyWhenExplicitlyTrue) {
  const auto answer =
      contentAnswer({{"flags", {{"jobs", false}, {"map", 0}, {"music", "false"}, {"maintenance", "true"}}}});
  EXPECT_EQ(answer["flags"]["jobs"], false);
  // Only a boolean false turns a flag off. Here 0 and the string "false" leave map and music on,
  // and the absent academy defaults to on.
  EXPECT_EQ(answer["flags"]["map"], true);
  EXPECT_EQ(answer["flags"]["music"], true);
  EXPECT_EQ(answer["flags"]["academy"], true);
  // Maintenance works the other way round: the string "true" leaves it off, and only a boolean
  // true turns it on.
  EXPECT_EQ(answer["flags"]["maintenance"], false);
  EXPECT_EQ(contentAnswer({{"flags", {{"maintenance", true}}}})["flags"]["maintenance"], true);
  // Garbage in place of whole sections falls back to the defaults.
  const auto junk = contentAnswer({{"flags", 3}, {"announcement", "x"}, {"appConfig", {{"version", 7}}}});
  EXPECT_EQ(junk["flags"]["jobs"], true);
  EXPECT_EQ(junk["content"]["announcement"]["enabled"], false);
  // A numeric version is replaced by the default 1.3.0, just as the non-object flags and string
  // announcement fall back to defaults.
  EXPECT_EQ(junk["appConfig"]["version"], "1.3.0");
}
