#include <gtest/gtest.h>

#include "security_policy.hpp"

using namespace zelvo::host;

namespace {

NonceSource counter() {
  auto n = std::make_shared<int>(0);
  return [n] { return "n" + std::to_string(++*n); };
}

}  // namespace

TEST(SecurityPolicy, EveryPlaceholderGetsItsOwnNonceAndHashesFollowTheNonces) {
  const std::string page =
      "<script nonce=\"__ZELVO_SCRIPT_NONCE__\"></script><script nonce=\"__ZELVO_SCRIPT_NONCE__\"></script>"
      "<style nonce=\"__ZELVO_STYLE_NONCE__\"></style>";
  PolicyHashes hashes{{"'sha256-g1'", "'sha256-p1'"}, {}};
  const auto r = applySecurityPolicy("default-src 'self'; script-src 'self' blob:; style-src 'unsafe-inline'", page,
                                     hashes, counter());
  EXPECT_EQ(r.page, "<script nonce=\"n1\"></script><script nonce=\"n2\"></script><style nonce=\"n3\"></style>");
  EXPECT_EQ(r.header, "default-src 'self'; script-src 'self' blob: 'nonce-n1' 'nonce-n2' 'sha256-g1' 'sha256-p1'; "
                      "style-src 'unsafe-inline' 'self' 'nonce-n3'");
}

TEST(SecurityPolicy, PolicyIsUnchangedWithoutNoncesOrHashes) {
  const auto r = applySecurityPolicy("img-src 'self' data:;  script-src blob:", "<p>plain</p>", {}, counter());
  EXPECT_EQ(r.header, "img-src 'self' data:; script-src blob:");
  EXPECT_EQ(r.page, "<p>plain</p>");
}

TEST(SecurityPolicy, MissingDirectiveIsAddedWithSelf) {
  const auto r = applySecurityPolicy("img-src 'self'", "<style nonce=\"__ZELVO_STYLE_NONCE__\">", {}, counter());
  EXPECT_EQ(r.header, "img-src 'self'; style-src 'self' 'nonce-n1'");
}

TEST(SecurityPolicy, InvalidUtf8InThePageIsReplaced) {
  const auto r = applySecurityPolicy("",
                                     std::string("a\xFF"
                                                 "b"),
                                     {}, counter());
  EXPECT_EQ(r.page, "a\xEF\xBF\xBD"
                    "b");
}

TEST(SecurityPolicy, RandomNoncesAreLongAndDistinct) {
  const std::string a = randomNonce(), b = randomNonce();
  EXPECT_NE(a, b);
  EXPECT_GE(a.size(), 20u);  // about 128 bits in decimal
  EXPECT_EQ(a.find_first_not_of("0123456789"), std::string::npos);
}

TEST(SecurityPolicy, ConfiguredPolicyKeepsTheDirectiveOrder) {
  const PolicyMap p = parsePolicy(defaultSecurityPolicy("https://api.zelvo.jp"));
  std::vector<std::string> names;
  for (const auto& [name, _] : p) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"default-src", "script-src", "style-src", "font-src", "img-src", "media-src",
                                      "connect-src", "worker-src", "child-src", "frame-src", "object-src"}));
  EXPECT_EQ(p[1].second, (std::vector<std::string>{"'self'", "blob:", "'unsafe-inline'", "'wasm-unsafe-eval'"}));
  const auto& connect = p[6].second;
  EXPECT_EQ(connect[0], "'self'");
  EXPECT_NE(std::find(connect.begin(), connect.end(), "wss://api.zelvo.jp"), connect.end());
  EXPECT_NE(std::find(connect.begin(), connect.end(), "https://api.zelvo.jp"), connect.end());
  EXPECT_EQ(serializePolicy(p), defaultSecurityPolicy("https://api.zelvo.jp"));
}
