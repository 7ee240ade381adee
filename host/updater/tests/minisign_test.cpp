#include <gtest/gtest.h>

#include "minisign.hpp"
#include "test_support.hpp"
#include "updater.hpp"

using namespace zelvo::updater;
using namespace zelvo::updater::testing;

namespace {

const std::vector<uint8_t> kPackage = bytesOf("\x7f"
                                              "ELF new host build 1.4.0");

Release releaseOf(const std::string& version, const std::string& signature) {
  Release r;
  r.version = version;
  r.package = {"https://u/zelvo", signature};
  return r;
}

class MinisignTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    key_ = new SigningKey();
    other_ = new SigningKey();
  }
  static void TearDownTestSuite() {
    delete key_;
    delete other_;
  }
  static SigningKey* key_;
  static SigningKey* other_;
};
SigningKey* MinisignTest::key_ = nullptr;
SigningKey* MinisignTest::other_ = nullptr;

}  // namespace

TEST_F(MinisignTest, VerifiesPrehashedAndLegacySignatures) {
  auto pub = decodePublicKey(key_->publicKeyBase64());
  for (bool legacy : {false, true}) {
    auto sig = decodeSignature(key_->sign(kPackage, "timestamp:1\tfile:zelvo\tversion:1.4.0", legacy));
    EXPECT_EQ(sig.prehashed, !legacy);
    EXPECT_NO_THROW(verifySignature(pub, sig, kPackage)) << "legacy=" << legacy;
    EXPECT_NO_THROW(verifyPackage(pub, releaseOf("1.4.0", key_->sign(kPackage, "version:1.4.0", legacy)), kPackage));
  }
}

TEST_F(MinisignTest, RefusesEveryTamperedInput) {
  auto pub = decodePublicKey(key_->publicKeyBase64());
  for (bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "prehashed");
    std::string good = key_->sign(kPackage, "version:1.4.0", legacy);

    auto flipped = kPackage;
    flipped[5] ^= 0x01;
    EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.0", good), flipped), SignatureError);

    auto longer = kPackage;
    longer.push_back(0);
    EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.0", good), longer), SignatureError);

    EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.0", other_->sign(kPackage, "version:1.4.0", legacy)), kPackage),
                 SignatureError);

    // A genuine package signed for another version must not be installable under this manifest version.
    EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.0", key_->sign(kPackage, "version:1.3.5", legacy)), kPackage),
                 SignatureError);
    EXPECT_THROW(
        verifyPackage(pub, releaseOf("1.4.0", key_->sign(kPackage, "timestamp:1\tfile:zelvo", legacy)), kPackage),
        SignatureError);

    // Editing the trusted comment by hand breaks the global signature.
    auto file = decodeBase64(good).value();
    std::string text(file.begin(), file.end());
    text.replace(text.find("version:1.4.0"), 13, "version:1.4.1");
    EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.1", base64(text)), kPackage), SignatureError);
  }
}

TEST_F(MinisignTest, AcceptsVersionTagVariantsInTheTrustedComment) {
  auto pub = decodePublicKey(key_->publicKeyBase64());
  EXPECT_NO_THROW(verifyPackage(pub, releaseOf("v1.4.0", key_->sign(kPackage, "file:z version:1.4.0")), kPackage));
  EXPECT_THROW(verifyPackage(pub, releaseOf("1.4.0", key_->sign(kPackage, "version:1.4.0-beta")), kPackage),
               SignatureError);
}

TEST(MinisignDecode, ExplainsUndecodableSignatures) {
  try {
    decodeSignature("not base64 at all!");
    FAIL();
  } catch (const SignatureError& e) {
    EXPECT_EQ(
        std::string(e.what()).rfind("The signature not base64 at all! could not be decoded, please check if it is a "
                                    "valid base64 string.",
                                    0),
        0u)
        << e.what();
  }
  const char* malformed[] = {
      "",
      "one line only",
      "untrusted comment: x\nAAAA\ntrusted comment: y\nAAAA",
  };
  for (const char* text : malformed)
    EXPECT_THROW(decodeSignature(base64(std::string_view(text))), SignatureError) << text;

  std::vector<uint8_t> unknownAlgorithm(74, 0);
  unknownAlgorithm[0] = 'X';
  unknownAlgorithm[1] = 'y';
  std::string file = "untrusted comment: x\n" + base64(unknownAlgorithm) + "\ntrusted comment: y\n" +
                     base64(std::vector<uint8_t>(64, 0));
  try {
    decodeSignature(base64(file));
    FAIL();
  } catch (const SignatureError& e) { EXPECT_STREQ(e.what(), "unsupported signature algorithm"); }
}

TEST(MinisignDecode, PublicKeyFromFileOrKeyLine) {
  SigningKey key;
  auto fromFile = decodePublicKey(key.publicKeyBase64());
  auto file = decodeBase64(key.publicKeyBase64()).value();
  std::string text(file.begin(), file.end());
  std::string keyLine = text.substr(text.find('\n') + 1);
  auto fromLine = decodePublicKey(keyLine);
  EXPECT_EQ(fromFile.key, fromLine.key);
  EXPECT_EQ(fromFile.keyId, fromLine.keyId);
  EXPECT_THROW(decodePublicKey("%%%"), SignatureError);
  EXPECT_THROW(decodePublicKey(base64(std::string_view("untrusted comment: x\nAAAA\n"))), SignatureError);
}

TEST(MinisignDecode, TrustedCommentFields) {
  EXPECT_EQ(trustedCommentField("timestamp:1\tfile:zelvo\tversion:1.4.0", "version").value(), "1.4.0");
  EXPECT_EQ(trustedCommentField("version:2.0.0 file:x", "version").value(), "2.0.0");
  EXPECT_FALSE(trustedCommentField("subversion:1 file:version", "version"));
  EXPECT_FALSE(trustedCommentField("", "version"));
}
