// The glossary as compiled in must be the table as written, and translating a phrase alone must give
// its own term: a row shadowed by another spelling of the same words would never be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "translate/fallback.hpp"
#include "translate/glossary.hpp"
#include "translate/text_shape.hpp"

namespace zelvo::translate {
namespace {

using places::Lang;

std::vector<std::vector<std::string>> tableRows() {
  std::ifstream in(std::filesystem::path(ZELVO_CORE_SOURCE_DIR) / "translate" / "data" / "glossary.tsv");
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      EXPECT_EQ(line, "ja\tuz\ten\tru\tzh\tvi\tne");
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::stringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

const GlossaryEntry* entryFor(std::string_view ja) {
  for (const auto& e : glossary())
    if (e.ja == ja) return &e;
  return nullptr;
}

TEST(Glossary, CompiledRowsAreTheTableInOrder) {
  const auto rows = tableRows();
  ASSERT_EQ(glossary().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& e = glossary()[i];
    EXPECT_EQ(rows[i],
              (std::vector<std::string>{std::string(e.ja), std::string(e.uz), std::string(e.en), std::string(e.ru),
                                        std::string(e.zh), std::string(e.vi), std::string(e.ne)}));
  }
}

TEST(Glossary, EveryPhraseAloneBecomesItsOwnTerm) {
  for (const auto& e : glossary())
    for (Lang lang : {Lang::uz, Lang::en, Lang::ru, Lang::zh, Lang::vi, Lang::ne})
      EXPECT_EQ(translateFallbackText(e.ja, lang), capitalizeFirst(e.in(lang), lang))
          << e.ja << " in " << places::langCode(lang);
}

TEST(Glossary, SalaryLineReadsInEnglish) {
  const auto* monthly = entryFor("月給");
  const auto* largeTruck = entryFor("大型トラック");
  ASSERT_TRUE(monthly && largeTruck);
  EXPECT_EQ(translateFallbackText("月給25〜30万円 大型トラック", Lang::en),
            capitalizeFirst(monthly->en, Lang::en) + " ¥250,000 – ¥300,000, " + std::string(largeTruck->en));
  // Chinese: the amounts keep 万, and words follow each other without spaces.
  EXPECT_EQ(translateFallbackText("月給25〜30万円", Lang::zh),
            std::string(monthly->zh) + "25〜30万日元 (¥250,000〜¥300,000)");
}

}  // namespace
}  // namespace zelvo::translate
