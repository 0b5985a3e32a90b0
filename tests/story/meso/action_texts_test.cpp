#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

TEST(MesoActionTexts, EachLanguageHasItsWordsOrElseTheEnglish) {
  struct Case {
    int language;
    const char* table;
    int file, paragraph;
    const char* text;
  };
  Pilot pilot;
  for (const Case& each :
       {Case{1, "Meso/DuckHunt", 0, 19, "Throw"}, Case{5, "Meso/DuckHunt", 0, 19, "Lancer"},
        Case{4, "Meso/VorbyEscape", 0, 17, ""}, Case{8, "Meso/Runner", 0, 32, "roda/rodas/8"},
        Case{1, "MesoRunnerStage1", 4, 21, " estatua/estatuas"}, Case{1, "MesoDuckHuntStage1", 8, 0, "enviar"},
        Case{0, "MesoMazeStage1", 8, 28, "thousand"}}) {
    TextReader::ChangeLanguage(each.language);
    EXPECT_EQ(TableText(each.table, each.file, each.paragraph), each.text) << each.table;
  }
}

}  // namespace
}  // namespace vorby::meso
