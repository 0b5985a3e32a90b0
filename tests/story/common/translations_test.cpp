/*
 * Opens each level of the listed groups in each language after English and checks that its texts
 * fit. The start page is checked first, then the screen that follows Play.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

/// 22 px in a window 720 high, to the nearest pixel.
constexpr float kLeastFontSize = 5.375f;

void ExpectRoomForEveryText(const Pilot& pilot) {
  for (const SeenText& seen : pilot.Texts()) {
    EXPECT_FALSE(seen.label->overflows()) << seen.text;
    // A label designed smaller than the least size is held only to its own size: one set at 4 must
    // show at 4, while one set at 8 may shrink to 5.375.
    EXPECT_GE(seen.label->shownFontSize(), std::min(kLeastFontSize, seen.label->fontSize)) << seen.text;
  }
}

TEST(Translations, FitTheStartPageAndTheFirstScreenOfEveryTranslatedLevel) {
  Pilot pilot;
  for (const std::string& scene : ScenePaths()) {
    if (!scene.starts_with("Levels/Meso/") && !scene.starts_with("Levels/Rurore/") &&
        !scene.starts_with("Levels/Vodovadi/") && !scene.starts_with("Levels/Reravezud/") &&
        !scene.starts_with("Levels/Zudezodez/") && !scene.starts_with("Levels/Vevuzi/") &&
        !scene.starts_with("Levels/Radazoz/")) {
      continue;
    }
    for (int language = kEnglish + 1; language < kLanguageCount; ++language) {
      SCOPED_TRACE(scene + " in " + kLanguages[language].englishName);
      pilot.Open(scene, [&] { TextReader::ChangeLanguage(language); });
      ExpectRoomForEveryText(pilot);
      // A scene whose main camera has no text reader is checked once, on its first page, and its
      // other languages are skipped.
      if (!MainCamera()->Get<TextReader>()) break;
      pilot.Tap("Play");
      ExpectRoomForEveryText(pilot);
    }
  }
}

}  // namespace
}  // namespace vorby::story
