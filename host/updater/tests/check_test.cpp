#include <gtest/gtest.h>

#include <deque>

#include "check.hpp"

using namespace zelvo::updater;

namespace {

// Answers scripted per URL; a missing script is a transport error.
class ScriptedHttp : public HttpClient {
 public:
  std::map<std::string, HttpResponse> answers;
  std::vector<std::string> asked;

  HttpResponse getJson(const std::string& url) override {
    asked.push_back(url);
    auto it = answers.find(url);
    if (it == answers.end()) throw TransportError("Connection refused");
    return it->second;
  }
  std::vector<uint8_t> download(const std::string&, const DownloadListener&) override { return {}; }
};

const std::string kFirst = "https://s/api/desktop-updates/windows/x86_64/1.3.0";
const std::string kSecond = "https://s/downloads/latest.json";
const std::string kManifest =
    R"({"version":"1.4.0","notes":"n","platforms":{"windows-x86_64":{"url":"https://s/z.exe","signature":"c2ln"}}})";

struct CheckRun {
  ScriptedHttp http;
  std::vector<std::string> lines;

  std::optional<Release> run(std::string current = "1.3.0") {
    CheckSettings settings{{"https://s/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}", kSecond},
                           {current, "windows", "x86_64", "nsis"},
                           {}};
    return checkForUpdate(settings, http, [&](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  bool logged(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace

TEST(Check, NoContentFromTheFirstEndpointMeansNoUpdateWithoutAskingTheSecond) {
  CheckRun c;
  c.http.answers[kFirst] = {204, ""};
  c.http.answers[kSecond] = {200, kManifest};
  EXPECT_FALSE(c.run());
  EXPECT_EQ(c.http.asked, std::vector<std::string>{kFirst});
  EXPECT_TRUE(c.logged("update endpoint returned 204 No Content"));
}

TEST(Check, FailuresOfTheFirstEndpointFallThroughToTheSecond) {
  struct Case {
    const char* name;
    std::optional<HttpResponse> first;  // nullopt: transport error
    const char* logLine;
  } cases[] = {
      {"server error", HttpResponse{500, "boom"}, "update endpoint did not respond with a successful status code"},
      {"not found", HttpResponse{404, ""}, "update endpoint did not respond with a successful status code"},
      {"transport", std::nullopt, "failed to check for updates: Connection refused"},
      {"bad json", HttpResponse{200, "{\"notes\":1}"}, "failed to deserialize update response: "},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    CheckRun c;
    if (k.first) c.http.answers[kFirst] = *k.first;
    c.http.answers[kSecond] = {200, kManifest};
    auto release = c.run();
    ASSERT_TRUE(release);
    EXPECT_EQ(release->version, "1.4.0");
    EXPECT_EQ(release->package.url, "https://s/z.exe");
    EXPECT_EQ(c.http.asked, (std::vector<std::string>{kFirst, kSecond}));
    EXPECT_TRUE(c.logged(k.logLine));
    EXPECT_TRUE(c.logged("update response: " + kManifest));
    EXPECT_TRUE(c.logged("parsed release response "));
  }
}

TEST(Check, FailsWhenNoEndpointGivesAManifest) {
  CheckRun statuses;
  statuses.http.answers[kFirst] = {500, ""};
  statuses.http.answers[kSecond] = {200, "<html>"};
  try {
    statuses.run();
    FAIL();
  } catch (const UpdaterError& e) { EXPECT_STREQ(e.what(), "Could not fetch a valid release JSON from the remote"); }

  CheckRun unreachable;
  try {
    unreachable.run();
    FAIL();
  } catch (const UpdaterError& e) {
    EXPECT_STREQ(e.what(), "Connection refused");  // the remembered cause
  }
}

TEST(Check, OffersOnlyStrictlyNewerVersions) {
  struct Case {
    const char* manifestVersion;
    const char* running;
    bool offered;
  } cases[] = {{"1.4.0", "1.3.0", true},
               {"1.3.0", "1.3.0", false},
               {"v1.4.0-beta", "1.4.0", false},
               {"v1.4.0-beta", "1.3.0", true},
               {"1.2.9", "1.3.0", false}};
  for (const auto& k : cases) {
    CheckRun c;
    c.http.answers["https://s/api/desktop-updates/windows/x86_64/" + std::string(k.running)] = {
        200, std::string(R"({"version":")") + k.manifestVersion + R"(","url":"https://s/z.exe","signature":"c2ln"})"};
    EXPECT_EQ(c.run(k.running).has_value(), k.offered) << k.manifestVersion << " over " << k.running;
  }
}

TEST(Check, RefusesPackagesOutsideTheUrlPolicy) {
  CheckRun c;
  c.http.answers[kFirst] = {200, R"({"version":"1.4.0","url":"http://evil.example/z.exe","signature":"c2ln"})"};
  EXPECT_THROW(c.run(), UpdaterError);
}
