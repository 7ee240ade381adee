// The rule translator against the listings a new user meets first (the server's sample listings, read
// from their source so a new sample sentence cannot slip by untranslated) and against text it does not
// know, which must stay in Japanese, marked, and be counted as untranslated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "json/json.hpp"
#include "translate/fallback.hpp"
#include "translate/rule_translator.hpp"
#include "translate/text_shape.hpp"

namespace zelvo::translate {
namespace {

using places::Lang;

constexpr Lang kTargets[] = {Lang::uz, Lang::en, Lang::ru, Lang::zh, Lang::vi, Lang::ne};

// Every JSON array between R"json( and )json" in the sample-listing source.
std::vector<json::Value> sampleListings() {
  std::ifstream in(std::filesystem::path(ZELVO_CORE_SOURCE_DIR) / ".." / "server" / "src" / "listings" / "seed.cpp");
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  std::vector<json::Value> out;
  for (std::size_t at = source.find("R\"json("); at != std::string::npos; at = source.find("R\"json(", at + 1)) {
    const std::size_t from = at + 7, to = source.find(")json\"", from);
    const auto list = json::parse(std::string_view(source).substr(from, to - from));
    if (list && list->isArray())
      for (const auto& item : list->items()) out.push_back(item);
  }
  return out;
}

TEST(RuleTranslator, EverySampleListingSentenceIsTranslatedInEveryLanguage) {
  const auto listings = sampleListings();
  ASSERT_GE(listings.size(), 10u) << "the sample listings could not be read";
  for (const auto& listing : listings) {
    // A school's own name is a proper name: it is shown as written, marked, and left out here.
    json::Value fields = json::Value::object();
    for (const auto& [key, value] : listing.members())
      if (key != "name") fields.set(key, value);
    for (Lang lang : kTargets) {
      const json::Value result = translateListingWithCoverage(fields, lang);
      EXPECT_TRUE(result.find("complete")->asBool())
          << listing.str("id") << " in " << places::langCode(lang) << ": " << json::write(*result.find("untranslated"));
      const json::Value& translated = *result.find("translated");
      for (const char* key : {"title", "salary", "description"})
        EXPECT_FALSE(hasJapanese(translated.str(key)) && lang != Lang::zh)
            << listing.str("id") << "." << key << " in " << places::langCode(lang) << ": " << translated.str(key);
    }
  }
}

TEST(RuleTranslator, SentencesItDoesNotKnowStayJapaneseMarkedAndCounted) {
  const TextTranslation t = translateText("寮完備。社長は優しい人です。\n・日払いOK、ゴルフ必須", Lang::en);
  EXPECT_EQ(t.text, "Dormitory available. [JA] 社長は優しい人です.\n• Daily pay OK, [JA] ゴルフ必須");
  EXPECT_EQ(t.sentences, 3);
  EXPECT_EQ(t.translated, 1);
  EXPECT_EQ(t.untranslated, (std::vector<std::string>{"社長は優しい人です。", "日払いOK、ゴルフ必須"}));

  // The listing answer names the fields and says the listing is not complete.
  const auto parsed =
      json::parse(R"({"title":"大型ドライバー","description":"寮完備。社長は優しい人です。","id":"x"})");
  const json::Value result = translateListingWithCoverage(*parsed, Lang::ru);
  EXPECT_FALSE(result.find("complete")->asBool());
  EXPECT_EQ(result.find("sentences")->asNumber(), 3);
  EXPECT_EQ(result.find("translatedSentences")->asNumber(), 2);
  EXPECT_EQ(json::write(*result.find("untranslated")), R"({"description":["社長は優しい人です。"]})");
  EXPECT_EQ(result.find("translated")->str("id"), "x");
}

TEST(RuleTranslator, TextWithoutJapaneseIsNotCountedAndJapaneseReadersGetTheOriginal) {
  const TextTranslation latin = translateText("ETC, AT 4t", Lang::en);
  EXPECT_EQ(latin.text, "ETC, AT 4t");
  EXPECT_EQ(latin.sentences, 0);
  EXPECT_TRUE(translateListingWithCoverage(*json::parse(R"({"title":""})"), Lang::vi).find("complete")->asBool());
  EXPECT_EQ(translateText("社長は優しい人です。", Lang::ja).text, "社長は優しい人です。");
}

TEST(RuleTranslator, TextNoAdIsMadeOfStaysJapaneseWithoutDeepRecursion) {
  std::string longRun, headings, brackets;
  for (int i = 0; i < 30000; ++i) longRun += "あ";
  for (int i = 0; i < 20000; ++i) headings += "【";
  for (int i = 0; i < 20000; ++i) brackets += "（大型";
  for (const auto& text : {longRun, headings + "寮", brackets}) {
    const TextTranslation t = translateText(text, Lang::en);
    EXPECT_EQ(t.sentences, 1);
    EXPECT_EQ(t.translated, 0);
    EXPECT_TRUE(t.text.starts_with(std::string(kUntranslatedMark)) ||
                t.text.find(kUntranslatedMark) != std::string::npos);
  }
}

}  // namespace
}  // namespace zelvo::translate
