// Minisign signatures checked through libgcrypt (the Windows build's stand-in for libsodium): signatures made
// by the real minisign tool verify, altered data or comments do not, and the base64 reader is as strict as
// libsodium's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "minisign.hpp"

namespace zelvo::updater {
namespace {

std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(ZELVO_SIGNED_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The key line of the public key file (the line after the comment), as minisign prints it.
MinisignPublicKey fixtureKey() {
  const std::string file = readFixture("key.pub");
  const auto lineStart = file.find('\n') + 1;
  return decodePublicKey(file.substr(lineStart, file.find_first_of("\r\n", lineStart) - lineStart));
}

TEST(GcryptSignatures, MinisignSignaturesVerify) {
  const MinisignPublicKey key = fixtureKey();
  const auto data = bytes(readFixture("package.bin"));
  for (const char* file : {"prehashed.minisig", "legacy.minisig"}) {
    const MinisignSignature sig = parseSignatureFile(readFixture(file));
    EXPECT_NO_THROW(verifySignature(key, sig, data)) << file;
  }
}

TEST(GcryptSignatures, AlteredDataOrCommentIsRefused) {
  const MinisignPublicKey key = fixtureKey();
  auto data = bytes(readFixture("package.bin"));
  for (const char* file : {"prehashed.minisig", "legacy.minisig"}) {
    const MinisignSignature sig = parseSignatureFile(readFixture(file));
    auto altered = data;
    altered[0] ^= 1;
    EXPECT_THROW(verifySignature(key, sig, altered), SignatureError) << file;
    MinisignSignature comment = sig;
    comment.trustedComment = "version:9.9.9";
    EXPECT_THROW(verifySignature(key, comment, data), SignatureError) << file;
  }
}

TEST(GcryptSignatures, Base64IsStrict) {
  struct Case {
    std::string text;
    std::optional<std::string> decoded;
  };
  const std::vector<Case> cases{
      {"", ""},
      {"Zm9v", "foo"},
      {"Zm8=", "fo"},
      {"Zg==", "f"},
      {"Zm9v\nYmFy", "foobar"},
      {"Zm8", std::nullopt},  // missing padding
      {"Zg=", std::nullopt},
      {"Zm9v=", std::nullopt},
      {"Zh==", std::nullopt},  // leftover bits that are not zero
      {"Z=g=", std::nullopt},
      {"Zm9v!", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto out = decodeBase64(c.text);
    if (!c.decoded) {
      EXPECT_FALSE(out.has_value()) << c.text;
    } else {
      ASSERT_TRUE(out.has_value()) << c.text;
      EXPECT_EQ(std::string(out->begin(), out->end()), *c.decoded) << c.text;
    }
  }
}

}  // namespace
}  // namespace zelvo::updater
