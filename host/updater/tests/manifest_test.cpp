#include <gtest/gtest.h>

#include "manifest.hpp"

using namespace zelvo::updater;

namespace {
std::vector<std::string> kWindowsKeys = platformKeys("windows", "x86_64", "nsis");
auto noLog = [](const std::string&) {};
}  // namespace

TEST(Manifest, ReadsFlatForm) {
  auto m = parseManifest(R"({"version":"1.4.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z",
                            "url":"https://u.example/z.exe","signature":"c2ln"})");
  EXPECT_EQ(m.version, "1.4.0");
  EXPECT_EQ(m.notes, "Fixes");
  EXPECT_EQ(m.pubDate.value(), "2026-12-01T10:00:00Z");
  auto p = selectPackage(m, kWindowsKeys, noLog);
  EXPECT_EQ(p.url, "https://u.example/z.exe");
  EXPECT_EQ(p.signature, "c2ln");
}

TEST(Manifest, PrefersInstallerKeyThenFallsBackToArchitectureKey) {
  auto both = parseManifest(R"({"version":"1.4.0","platforms":{
      "windows-x86_64":{"url":"https://u/plain","signature":"a"},
      "windows-x86_64-nsis":{"url":"https://u/nsis","signature":"b"}}})");
  std::vector<std::string> searched;
  EXPECT_EQ(selectPackage(both, kWindowsKeys, [&](const std::string& l) { searched.push_back(l); }).url,
            "https://u/nsis");
  EXPECT_EQ(searched, std::vector<std::string>{"Searching for updater target 'windows-x86_64-nsis' in release data"});

  auto archOnly =
      parseManifest(R"({"version":"1.4.0","platforms":{"windows-x86_64":{"url":"https://u/plain","signature":"a"}}})");
  EXPECT_EQ(selectPackage(archOnly, kWindowsKeys, noLog).url, "https://u/plain");
}

TEST(Manifest, PerPlatformFormWithoutOurKeysFails) {
  auto m = parseManifest(R"({"version":"1.4.0","platforms":{"linux-x86_64":{"url":"https://u/l","signature":"a"}}})");
  try {
    selectPackage(m, kWindowsKeys, noLog);
    FAIL() << "expected a failure";
  } catch (const UpdaterError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("windows-x86_64-nsis"), std::string::npos) << message;
    EXPECT_NE(message.find("`windows-x86_64`"), std::string::npos) << message;
    EXPECT_NE(message.find("was not found in the response `platforms` object"), std::string::npos) << message;
  }
}

TEST(Manifest, RejectsMalformedDocumentsWithTheFieldName) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1,2]", "expected a JSON object"},
      {R"({"url":"https://u","signature":"s"})", "missing field `version`"},
      {R"({"version":140,"url":"https://u","signature":"s"})", "invalid type for `version`"},
      {R"({"version":"1.4.0","signature":"s"})", "missing field `url`"},
      {R"({"version":"1.4.0","url":"https://u"})", "missing field `signature`"},
      {R"({"version":"1.4.0","platforms":{"windows-x86_64":{"url":"https://u"}}})",
       "`signature` in `platforms.windows-x86_64`"},
      {R"({"version":"1.4.0","platforms":["x"]})", "invalid type for `platforms`"},
      {R"({"version":"1.4.0","pub_date":"yesterday","url":"https://u","signature":"s"})", "pub_date"},
      {R"({"version":"1.4.0","notes":7,"url":"https://u","signature":"s"})", "`notes`"},
  };
  for (const auto& c : cases) {
    try {
      parseManifest(c.json);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const ManifestError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.json << " -> " << e.what();
    }
  }
}

TEST(Manifest, Rfc3339DateTimes) {
  for (const char* ok : {"2026-12-01T10:00:00Z", "2026-12-01T10:00:00.123+09:00", "2026-02-28t23:59:60-05:30"})
    EXPECT_TRUE(isRfc3339DateTime(ok)) << ok;
  for (const char* bad : {"2026-12-01", "2026-13-01T10:00:00Z", "2026-12-01T10:00:00", "2026-12-01T10:00:00+0900",
                          "2026-12-01T10:00:00.Z", "2026-12-01T25:00:00Z"})
    EXPECT_FALSE(isRfc3339DateTime(bad)) << bad;
}
