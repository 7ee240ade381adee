// Runs the golden-case tables (core/golden/*.json) through the batched entry point; the WebAssembly
// suite runs the same files against the module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "api/dispatch.hpp"
#include "json/json.hpp"

namespace zelvo::api {
namespace {

struct Table {
  std::string file;
  std::string function;
  json::Value cases;
};

std::vector<Table> loadTables() {
  std::vector<Table> tables;
  const std::filesystem::path dir = std::filesystem::path(ZELVO_CORE_SOURCE_DIR) / "golden";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = json::parse(text.str());
    if (!doc || !doc->isObject()) {
      tables.push_back({path.filename().string(), "<unreadable>", json::Value()});
      continue;
    }
    for (const auto& [fn, cases] : doc->members()) tables.push_back({path.filename().string(), fn, cases});
  }
  return tables;
}

void PrintTo(const Table& t, std::ostream* os) { *os << t.file << ":" << t.function; }

class Golden : public ::testing::TestWithParam<Table> {};

TEST_P(Golden, MatchesExpectedResults) {
  const Table& t = GetParam();
  ASSERT_TRUE(t.cases.isArray()) << t.file << " is not a table of cases";
  for (const auto& c : t.cases.items()) {
    const json::Value* args = c.find("args");
    const json::Value* expect = c.find("expect");
    ASSERT_TRUE(args && expect) << t.file << ": a case needs args and expect";
    const json::Value result = call(t.function, *args);
    ASSERT_TRUE(result.find("ok")->asBool()) << json::write(result);
    EXPECT_EQ(json::write(*result.find("value")), json::write(*expect))
        << t.function << json::write(*args) << (c.find("note") ? "  (" + std::string(c.str("note")) + ")" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, Golden, ::testing::ValuesIn(loadTables()), [](const auto& info) {
  std::string name = info.param.function;
  for (auto& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(CallBatch, AnswersMalformedRequestsWithErrors) {
  EXPECT_EQ(callBatch("not json"), R"({"ok":false,"error":"request must be a JSON array of calls"})");
  EXPECT_EQ(
      callBatch(R"([{"fn":"nope"},{},{"fn":"formatCount","args":[2,"ja"]}])"),
      R"([{"ok":false,"error":"unknown function: nope"},{"ok":false,"error":"a call needs \"fn\""},{"ok":true,"value":"2件"}])");
}

}  // namespace
}  // namespace zelvo::api
