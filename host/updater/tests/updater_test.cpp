// The facility end to end over real HTTP (loopback), real minisign signatures and the Linux install step.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "curl_http.hpp"
#include "test_support.hpp"
#include "updater.hpp"

using namespace zelvo::updater;
using namespace zelvo::updater::testing;
using nlohmann::json;

namespace {

const std::vector<uint8_t> kOldBuild = bytesOf("\x7f"
                                               "ELF old host 1.3.0");

std::vector<uint8_t> newBuild() {
  std::vector<uint8_t> bytes = bytesOf("\x7f"
                                       "ELF new host 1.4.0 ");
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));  // several chunks on the wire
  return bytes;
}

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = dir_.path() / "zelvo";
    writeFile(program_, kOldBuild);
    ::chmod(program_.c_str(), 0750);
  }

  // Publishes `package` under /pkg with a manifest on the first endpoint.
  void publish(const std::vector<uint8_t>& package, const std::string& signature, bool chunked = false,
               const std::string& version = "1.4.0") {
    server_.route("/pkg", {200, std::string(package.begin(), package.end()), chunked});
    json manifest = {{"version", version},
                     {"notes", "Faster maps"},
                     {"pub_date", "2026-12-01T10:00:00Z"},
                     {"platforms", {{"linux-x86_64", {{"url", server_.url("/pkg")}, {"signature", signature}}}}}};
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {200, manifest.dump()});
  }

  Updater makeUpdater(const std::string& publicKey, TransferLimits limits = {}) {
    UpdaterSettings s{{server_.url("/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}"),
                       server_.url("/downloads/latest.json")},
                      publicKey,
                      "1.3.0",
                      "linux",
                      "x86_64",
                      "",
                      true};
    return Updater(s, makeCurlHttpClient({true}, limits),
                   makeReplaceExecutableInstaller(program_, [](LogLevel, const std::string&) {}),
                   [](LogLevel, const std::string&) {});
  }

  // A distinct build per version, signed for that version; the manifest offers it.
  std::vector<uint8_t> publishVersion(const std::string& version) {
    auto build = newBuild();
    const auto tag = bytesOf(" " + version);
    build.insert(build.end(), tag.begin(), tag.end());
    publish(build, key_.sign(build, "version:" + version), false, version);
    return build;
  }

  // Runs check + download_and_install; returns the error text ("" on success) and collects the events.
  std::string install(Updater& updater) {
    json offer = updater.check();
    if (offer.is_null()) return "no update";
    try {
      updater.downloadAndInstall(offer["rid"].get<uint64_t>(), [&](const json& e) { events_.push_back(e); });
      return "";
    } catch (const UpdaterError& e) { return e.what(); }
  }

  std::string installed() { return readFile(program_); }

  TempDir dir_;
  std::filesystem::path program_;
  HttpServer server_;
  SigningKey key_;
  std::vector<json> events_;
};

}  // namespace

TEST_F(UpdaterTest, InstallsAVerifiedZipPackageAndStreamsProgress) {
  auto build = newBuild();
  auto zip = makeZip({{"README.txt", bytesOf("notes")}, {"zelvo-1.4.0/zelvo", build}});
  publish(zip, key_.sign(zip, "timestamp:1\tfile:zelvo.zip\tversion:1.4.0"));
  auto updater = makeUpdater(key_.publicKeyBase64());

  json offer = updater.check();
  ASSERT_FALSE(offer.is_null());
  EXPECT_EQ(offer["version"], "1.4.0");
  EXPECT_EQ(offer["currentVersion"], "1.3.0");
  EXPECT_EQ(offer["body"], "Faster maps");
  EXPECT_EQ(offer["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(server_.lastAcceptHeader(), "application/json");

  updater.downloadAndInstall(offer["rid"].get<uint64_t>(), [&](const json& e) { events_.push_back(e); });
  EXPECT_EQ(installed(), std::string(build.begin(), build.end()));
  struct stat st {};
  ::stat(program_.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0750u) << "the new build keeps the program's permissions";

  ASSERT_GE(events_.size(), 3u);
  EXPECT_EQ(events_.front(), (json{{"event", "Started"}, {"data", {{"contentLength", zip.size()}}}}));
  EXPECT_EQ(events_.back(), (json{{"event", "Finished"}}));
  size_t total = 0;
  for (size_t i = 1; i + 1 < events_.size(); ++i) {
    EXPECT_EQ(events_[i]["event"], "Progress");
    total += events_[i]["data"]["chunkLength"].get<size_t>();
  }
  EXPECT_EQ(total, zip.size());
  EXPECT_EQ(std::filesystem::directory_iterator(dir_.path())->path(), program_) << "no temporary file left behind";
}

TEST_F(UpdaterTest, BarePackageOfUnknownLengthWithLegacySignature) {
  auto build = newBuild();
  publish(build, key_.sign(build, "version:1.4.0", /*legacy=*/true), /*chunked=*/true);
  auto updater = makeUpdater(key_.publicKeyBase64());
  EXPECT_EQ(install(updater), "");
  EXPECT_EQ(installed(), std::string(build.begin(), build.end()));
  EXPECT_EQ(events_.front(), (json{{"event", "Started"}, {"data", json::object()}}));
}

TEST_F(UpdaterTest, NothingIsInstalledUnlessEveryCheckPasses) {
  auto build = newBuild();
  SigningKey otherKey;
  auto tampered = build;
  tampered[100] ^= 0x20;
  auto zipWithoutProgram = makeZip({{"zelvo-setup.exe", build}});
  const std::string kOld(kOldBuild.begin(), kOldBuild.end());

  struct Case {
    const char* name;
    std::vector<uint8_t> served;
    std::string signature;
    const char* error;
  } cases[] = {
      {"one byte changed", tampered, key_.sign(build, "version:1.4.0"), "does not match its content"},
      {"other key", build, otherKey.sign(build, "version:1.4.0"), "not with the updater key"},
      {"other version", build, key_.sign(build, "version:1.3.9"), "signed as version 1.3.9"},
      {"undecodable signature", build, "%%%", "could not be decoded"},
      {"zip without the program", zipWithoutProgram, key_.sign(zipWithoutProgram, "version:1.4.0"),
       "binary for the current target not found in the archive"},
      {"not an executable", bytesOf("hello"), key_.sign(bytesOf("hello"), "version:1.4.0"), "not an executable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    publish(c.served, c.signature);
    auto updater = makeUpdater(key_.publicKeyBase64());
    std::string error = install(updater);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(installed(), kOld);
  }
}

TEST_F(UpdaterTest, DownloadFailuresAndUnknownHandles) {
  publish(newBuild(), key_.sign(newBuild(), "version:1.4.0"));
  server_.route("/pkg", {404, "gone"});
  auto updater = makeUpdater(key_.publicKeyBase64());
  EXPECT_EQ(install(updater), "Download request failed with status: 404");
  EXPECT_TRUE(events_.empty()) << "an error page is not reported as download progress";
  EXPECT_THROW(updater.downloadAndInstall(987654, nullptr), UpdaterError);
}

TEST_F(UpdaterTest, SecondEndpointAnswersWhenTheFirstFails) {
  auto build = newBuild();
  publish(build, key_.sign(build, "version:1.4.0"));
  server_.route("/downloads/latest.json", {200, R"({"version":"1.4.0","url":")" + server_.url("/pkg") +
                                                    R"(","signature":")" + key_.sign(build, "version:1.4.0") + "\"}"});
  server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {500, "down"});
  auto updater = makeUpdater(key_.publicKeyBase64());
  EXPECT_EQ(install(updater), "");
  EXPECT_EQ(server_.requests().front(), "/api/desktop-updates/linux/x86_64/1.3.0");
}

TEST(UpdaterSettings, RefusesConfigurationsThatCouldNeverWork) {
  SigningKey key;
  auto make = [&](std::vector<std::string> endpoints, std::string pub, bool loopback) {
    return Updater({endpoints, pub, "1.3.0", "linux", "x86_64", "", loopback}, makeCurlHttpClient({loopback}),
                   makeReplaceExecutableInstaller("/nonexistent", nullptr), nullptr);
  };
  EXPECT_NO_THROW(make({"https://updates.example/latest.json"}, key.publicKeyBase64(), false));
  EXPECT_THROW(make({"http://127.0.0.1:8787/latest.json"}, key.publicKeyBase64(), false), UpdaterError);
  EXPECT_THROW(make({"https://updates.example/latest.json"}, "bm90IGEga2V5", false), UpdaterError);
  EXPECT_THROW(make({}, key.publicKeyBase64(), true), UpdaterError);
}

TEST_F(UpdaterTest, AnInstalledReleaseIsOnlyFollowedByANewerOne) {
  auto updater = makeUpdater(key_.publicKeyBase64());
  publishVersion("1.4.0");
  const uint64_t older = updater.check()["rid"].get<uint64_t>();
  const uint64_t sameAgain = updater.check()["rid"].get<uint64_t>();
  const auto build150 = publishVersion("1.5.0");
  const uint64_t newer = updater.check()["rid"].get<uint64_t>();

  updater.downloadAndInstall(newer, nullptr);
  ASSERT_EQ(installed(), std::string(build150.begin(), build150.end()));
  // Handles from checks made before that install: neither puts 1.4.0 back over 1.5.0.
  for (uint64_t rid : {older, sameAgain}) {
    try {
      updater.downloadAndInstall(rid, nullptr);
      ADD_FAILURE() << "an older release was installed over a newer one";
    } catch (const UpdaterError& e) {
      EXPECT_NE(std::string(e.what()).find("version 1.5.0 is already installed"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(installed(), std::string(build150.begin(), build150.end()));
  EXPECT_TRUE(updater.check().is_null()) << "the installed release is not offered again";
}

TEST_F(UpdaterTest, ConcurrentInstallsOfOneReleasePutItInEffectOnce) {
  auto updater = makeUpdater(key_.publicKeyBase64());
  const auto build = publishVersion("1.4.0");
  const uint64_t first = updater.check()["rid"].get<uint64_t>();
  const uint64_t second = updater.check()["rid"].get<uint64_t>();
  std::string errors[2];
  auto run = [&](uint64_t rid, std::string& error) {
    try {
      updater.downloadAndInstall(rid, nullptr);
    } catch (const UpdaterError& e) { error = e.what(); }
  };
  std::thread a(run, first, std::ref(errors[0]));
  std::thread b(run, second, std::ref(errors[1]));
  a.join();
  b.join();
  EXPECT_EQ(errors[0].empty() + errors[1].empty(), 1) << errors[0] << " / " << errors[1];
  EXPECT_NE((errors[0] + errors[1]).find("already installed"), std::string::npos);
  EXPECT_EQ(installed(), std::string(build.begin(), build.end()));
}

TEST_F(UpdaterTest, OversizedManifestsAndPackagesAreRefused) {
  const std::string kOld(kOldBuild.begin(), kOldBuild.end());
  auto build = newBuild();  // about 5 kB
  const TransferLimits limits{2048, 4096};
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "without a length" : "with a length");
    publish(build, key_.sign(build, "version:1.4.0"), chunked);
    auto updater = makeUpdater(key_.publicKeyBase64(), limits);
    EXPECT_EQ(install(updater), "the update package is larger than 4096 bytes, the most this program downloads");
    EXPECT_EQ(installed(), kOld);
  }

  // A manifest over the limit counts as a failed endpoint: the next one is asked, and when none is left
  // the check says why.
  const std::string padding(2100, ' ');
  server_.route("/api/desktop-updates/linux/x86_64/1.3.0",
                {200, R"({"version":"1.4.0","url":")" + server_.url("/pkg") + R"(","signature":"x")" + padding + "}"});
  server_.route("/downloads/latest.json", {200, R"({"version":"1.3.0","url":"https://a/b","signature":"x"})"});
  auto updater = makeUpdater(key_.publicKeyBase64(), limits);
  EXPECT_TRUE(updater.check().is_null());
  EXPECT_EQ(server_.requests().back(), "/downloads/latest.json");
  server_.route("/downloads/latest.json", {200, R"({"version":"1.4.0","notes":")" + padding + R"("})", true});
  try {
    updater.check();
    ADD_FAILURE() << "an oversized manifest was read";
  } catch (const UpdaterError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than 2048 bytes, too large for an update manifest"), std::string::npos)
        << e.what();
  }
}
