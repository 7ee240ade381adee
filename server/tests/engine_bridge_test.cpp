// The crossing between the server's JSON and the engine's values: documents survive it unchanged, and the
// listing bridge's shortcut (it hands the status rules only the members they read) judges every record
// as the rules do on the whole record.
#include <gtest/gtest.h>

#include "api/engine_json.hpp"
#include "listings/engine_bridge.hpp"
#include "listings/status.hpp"

namespace zelvo::server {
namespace {

using nlohmann::json;

TEST(EngineJson, DocumentsComeBackAsTheyWentIn) {
  const json cases[] = {
      json::parse(R"({"salary":300000,"ratio":1.5,"neg":-3,"big":9007199254740992,"list":[true,null,"x",{}]})"),
      json::parse(R"({"nested":{"a":[[1,2],[3]],"text":"月給30万円"},"empty":[]})"),
      json::parse(R"([0,-0.25,"",false])"),
  };
  for (const auto& doc : cases) {
    const json back = api::fromEngine(api::toEngine(doc));
    EXPECT_EQ(back, doc) << doc.dump();
    // Whole numbers stay integers: stored records are not rewritten as "300000.0".
    EXPECT_EQ(back.dump(), doc.dump());
  }
}

TEST(EngineJson, DepthBeyondTheBodyLimitBecomesNull) {
  json deep = "leaf";
  for (int i = 0; i < 80; ++i) deep = json::array({deep});
  json back = api::fromEngine(api::toEngine(deep));
  int depth = 0;
  while (back.is_array()) back = back[0], ++depth;
  EXPECT_TRUE(back.is_null());
  EXPECT_LT(depth, 80);
}

TEST(ListingEngineBridge, StatusShortcutAgreesWithTheRulesOnWholeRecords) {
  const char* records[] = {
      R"({"id":"job_1","title":"t","status":"active","branches":[{"status":"paused"}]})",
      R"({"id":"job_2","status":" Paused "})",
      R"({"id":"job_3","isActive":false})",
      R"({"id":"job_4","deleted":true})",
      R"({"id":"job_5","deletedAt":""})",
      R"({"id":"job_6","deletedAt":"2026-01-01T00:00:00Z"})",
      R"({"id":"dev-job-101","title":"t"})",
      R"({"id":"job_7","isSeed":true})",
      R"({"id":"job_8","authorId":"dev-driver-1"})",
      R"({"id":"job_9","companyId":42,"contact":{"email":"a@b.jp"}})",
      R"({"jobId":"log-job-3"})",
      R"([1,2])",
      R"("text")",
  };
  for (const char* text : records) {
    const json record = json::parse(text);
    const auto whole = api::toEngine(record);
    EXPECT_EQ(listings::engine::isInactive(record), zelvo::listings::isInactiveListing(whole)) << text;
    EXPECT_EQ(listings::engine::isDemo(record), zelvo::listings::isDemoRecord(whole)) << text;
  }
}

}  // namespace
}  // namespace zelvo::server
