// Publishing a release: signatures made by the real minisign tool, manifests read back by the update feed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "updates/release_publish.hpp"
#include "updates/update_feed.hpp"

namespace fs = std::filesystem;
using namespace zelvo::server::updates;

namespace {

// Reads the whole file in binary mode, so the .pub bytes reach publicKey() unaltered.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line reads it.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each test works in its own randomly named temporary directory and needs the minisign program on
// the PATH. Two key pairs are made: k signs the package, and o is the other key for the refusal
// case.
class ReleasePublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelvo-publish-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_ / "work");
    // -W makes a key without a password, so signing later needs no prompt.
    ASSERT_EQ(std::system(("minisign -G -W -p " + (dir_ / "work/k.pub").string() + " -s " +
                           (dir_ / "work/k.sec").string() + " >/dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_EQ(std::system(("minisign -G -W -p " + (dir_ / "work/o.pub").string() + " -s " +
                           (dir_ / "work/o.sec").string() + " >/dev/null 2>&1")
                              .c_str()),
              0);
    spit(dir_ / "work/zelvo-1.4.0-setup.exe", "MZ installer 1.4.0");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // minisign writes the signature to the package path plus ".minisig", which is where request()
  // points. The -t text is the signed comment that publishRelease reads the version from. It is
  // wrapped in single quotes so its tabs pass through the shell.
  void sign(const std::string& comment, const std::string& key = "k") {
    ASSERT_EQ(std::system(("minisign -S -s " + (dir_ / "work" / (key + ".sec")).string() + " -m " + package().string() +
                           " -t '" + comment + "' >/dev/null 2>&1")
                              .c_str()),
              0);
  }
  fs::path package() const { return dir_ / "work/zelvo-1.4.0-setup.exe"; }
  fs::path releases() const { return dir_ / "releases"; }
  // Base64-encodes the whole .pub file with the standard alphabet and '=' padding. For example, a
  // 4-byte file gives one full group of four characters, then the leftover byte gives two
  // characters and "==".
  std::string publicKey(const std::string& key = "k") const {
    std::string file = slurp(dir_ / "work" / (key + ".pub"));
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < file.size(); i += 3) {
      unsigned v = (unsigned char)file[i] << 16 | (unsigned char)file[i + 1] << 8 | (unsigned char)file[i + 2];
      for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    if (i < file.size()) {
      unsigned v = (unsigned char)file[i] << 16 | (i + 1 < file.size() ? (unsigned char)file[i + 1] << 8 : 0);
      out += alphabet[(v >> 18) & 63];
      out += alphabet[(v >> 12) & 63];
      out += i + 1 < file.size() ? alphabet[(v >> 6) & 63] : '=';
      out += '=';
    }
    return out;
  }
  PublishRequest request() const {
    PublishRequest r;
    r.package = package();
    r.signature = package().string() + ".minisig";
    // The base URL ends in a slash, yet the offered url has a single slash before "downloads", so
    // the join does not double it.
    r.baseUrl = "https://api.zelvo.example/";
    r.target = "windows";
    r.arch = "x86_64";
    r.installer = "nsis";
    r.notes = "Faster maps";
    r.pubDate = "2026-12-01T10:00:00Z";
    r.publicKey = publicKey();
    return r;
  }

  fs::path dir_;
};

}  // namespace

TEST_F(ReleasePublishTest, WritesAPerPlatformManifestTheFeedOffers) {
  sign("timestamp:1\tfile:zelvo-1.4.0-setup.exe\tversion:1.4.0");
  // The version comes from the "version:" field of the signed comment.
  auto result = publishRelease(releases(), request());
  EXPECT_EQ(result.version, "1.4.0");
  EXPECT_EQ(publishedPackagePath(releases(), "zelvo-1.4.0-setup.exe").value(),
            releases() / "packages" / "zelvo-1.4.0-setup.exe");
  // A name that climbs out of the packages directory, or one never published, yields nothing.
  EXPECT_FALSE(publishedPackagePath(releases(), "../windows-x86_64.json"));
  EXPECT_FALSE(publishedPackagePath(releases(), "missing.exe"));

  // An offer is made only to a client on an older version. The same version gets none below.
  auto offer = offerFor(releases().string(), "windows", "x86_64", "1.3.0");
  ASSERT_TRUE(offer);
  EXPECT_EQ((*offer)["version"], "1.4.0");
  EXPECT_EQ((*offer)["notes"], "Faster maps");
  EXPECT_EQ((*offer)["pub_date"], "2026-12-01T10:00:00Z");
  // Platform entries are keyed as target-arch-installer.
  const auto& entry = (*offer)["platforms"]["windows-x86_64-nsis"];
  EXPECT_EQ(entry["url"], "https://api.zelvo.example/downloads/packages/zelvo-1.4.0-setup.exe");
  EXPECT_NE(entry["signature"].get<std::string>().find("dW50cnVzdGVkIGNvbW1lbnQ6"), std::string::npos)
      << "base64 of the whole .minisig file";
  EXPECT_FALSE(offerFor(releases().string(), "windows", "x86_64", "1.4.0"));

  // A second installer kind of the same version joins the manifest.
  auto msi = request();
  msi.installer = "msi";
  // The second publish merges into windows-x86_64.json instead of replacing the nsis entry.
  publishRelease(releases(), msi);
  auto both = readManifest((releases() / "windows-x86_64.json").string());
  EXPECT_TRUE((*both)["platforms"].contains("windows-x86_64-nsis"));
  EXPECT_TRUE((*both)["platforms"].contains("windows-x86_64-msi"));
}

TEST_F(ReleasePublishTest, FlatFormGoesToLatestJson) {
  sign("version:1.4.0");
  auto r = request();
  // With no target, arch or installer, the manifest goes to latest.json in flat form and carries
  // the url given here.
  r.target = r.arch = r.installer = "";
  r.url = "https://cdn.zelvo.example/z.exe";
  publishRelease(releases(), r);
  auto manifest = readManifest((releases() / "latest.json").string());
  ASSERT_TRUE(manifest);
  EXPECT_EQ((*manifest)["url"], "https://cdn.zelvo.example/z.exe");
  EXPECT_FALSE(manifest->contains("platforms"));
}

TEST_F(ReleasePublishTest, RefusesReleasesHostsWouldReject) {
  struct Case {
    const char* name;
    std::string comment, key;
    std::function<void(PublishRequest&)> change;
    const char* error;
  } cases[] = {
      {"no version", "timestamp:1\tfile:z", "k", [](PublishRequest&) {}, "names no version"},
      {"other key", "version:1.4.0", "o", [](PublishRequest&) {}, "another key"},
      {"changed package", "version:1.4.0", "k", [this](PublishRequest&) { spit(package(), "MZ tampered"); },
       "does not match"},
      {"plain http", "version:1.4.0", "k", [](PublishRequest& r) { r.baseUrl = "http://api.zelvo.example"; }, "https"},
      {"bad target", "version:1.4.0", "k", [](PublishRequest& r) { r.target = "../etc"; }, "--target"},
  };
  // Each case first restores the package and signs it anew, because the "changed package" case
  // rewrites it after signing and would otherwise spoil the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spit(package(), "MZ installer 1.4.0");
    sign(c.comment, c.key);
    auto r = request();
    c.change(r);
    try {
      publishRelease(releases(), r);
      ADD_FAILURE() << "published";
    } catch (const std::invalid_argument& e) {
      // Only a fragment of the message is matched, which is enough to tell the refusals apart.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    // A refused release must leave no manifest behind.
    EXPECT_FALSE(fs::exists(releases() / "windows-x86_64.json"));
  }
}

// Letters, digits, dots, dashes and underscores pass, with or without an extension. Empty names, a
// leading dot, either slash and spaces are refused.
TEST(ReleasePackageNames, OnlyPlainFileNames) {
  for (const char* ok : {"zelvo-1.4.0-setup.exe", "Zelvo_1.4.0_x64.msi", "zelvo"})
    EXPECT_TRUE(isSafePackageName(ok)) << ok;
  for (const char* bad : {"", ".hidden", "../x", "a/b", "a\\b", "a b"}) EXPECT_FALSE(isSafePackageName(bad)) << bad;
}
