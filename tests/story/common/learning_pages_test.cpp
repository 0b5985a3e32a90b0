#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

// A level's learning pages are headed with what it teaches, in the row of its texts that says so, in the pupil's
// language; without such a row they keep the usual heading.
TEST(LearningPages, AreHeadedWithWhatTheLevelTeachesInThePupilsLanguage) {
  const struct {
    const char* scene;
    int language;
    const char* heading;
  } cases[] = {
      {"Levels/Vodovadi/MonorailMania/Stage1", kEnglish, "Counting up and down in hundredths"},
      {"Levels/Vodovadi/MovingMetal/Stage3", kFrench, nullptr},
      {"Levels/Vevuzi/IceBlocks/Stage1", kRussian, nullptr},
      {"Levels/Reravezud/MonkeyBusiness/Stage1", kEnglish, "Angles and turns"},
      {"Levels/Zudezodez/ZirevadiDade/Stage1", kRiverPlate, nullptr},
      {"Levels/Meso/SlitherySnake/Stage1", kEnglish, "Formal written method"},
      {"Levels/Radazoz/PeckishPirate/Stage2", kTurkish, nullptr},
      {"Levels/Rurore/CountingAnimals/Stage4", kArabic, nullptr},
  };
  Pilot pilot;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.scene);
    TextReader::ChangeLanguage(expected.language);
    pilot.Open(expected.scene);
    pilot.Tap("Learning");
    const std::string heading = pilot.Read("HelpHeading");
    if (expected.heading) EXPECT_EQ(heading, expected.heading);
    EXPECT_NE(heading, MenuText(MenuWord::Learning));
    EXPECT_FALSE(heading.empty());
    EXPECT_EQ(heading.find("There is no"), std::string::npos);
  }
  TextReader::ChangeLanguage(kEnglish);
  pilot.Open("Levels/Vodovadi/ComparisonScrapyard/Stage1");
  pilot.Tap("Learning");
  EXPECT_EQ(pilot.Read("HelpHeading"), MenuText(MenuWord::Learning));
}

}  // namespace
}  // namespace vorby::story
