#include <gtest/gtest.h>

#include "engine/audio/output.h"
#include "engine/core/strings.h"
#include "story/phobia/listener.h"
#include "texts/text_reader.h"

namespace vorby::phobia {
namespace {

struct Listening {
  const char* scene;
  /// What it says where the word can be heard, and where it cannot, as here, with the word written for "{}".
  const char* task;
  const char* unheard;
};

const Listening kGames[] = {
    {"Levels/Phobia/AsteroidPhonics/Stage1", "Listen, then hit the rock with the word you heard.",
     "Hit the rock with the word \"{}\"."},
    {"Levels/Phobia/FlappyBat/Stage1", "Tap the card of the word you hear.", "Tap \"{}\"."},
    {"Levels/Phobia/FrankChase/Stage1", "Listen, then tap the word you heard.", "Tap \"{}\"."},
    {"Levels/Phobia/MummyMaze/Stage1", "Pick up the word's letters.", "Pick up the letters of \"{}\"."},
    {"Levels/Phobia/Potions/Stage1", "Drag the jar of the word you hear into the pot.",
     "Drag the jar of \"{}\" into the pot."},
    {"Levels/Phobia/TorchSearch/Stage1", "Find the two cards, then tap the word you heard.",
     "Find the two cards, then tap \"{}\"."},
};

std::string Shown(const Pilot& pilot) {
  const std::vector<SeenText> texts = pilot.TextsOn("Task");
  return texts.empty() ? "" : Replace(texts.front().text, "\n", " ");
}

// Mid-play each listening game says what to do with the word, in the pupil's language, and the key beside it says
// the word that the game will judge: one of the options, and the right one. With no sound, as here, the card writes
// that word, so that a child who cannot hear it still knows which to choose.
TEST(PhobiaTaskCard, MidPlayTheCardSaysWhatToDoAndWritesTheWordBeingJudgedWhereNothingCanBeHeard) {
  ASSERT_FALSE(audio::Audible());
  for (const Listening& game : kGames) {
    SCOPED_TRACE(game.scene);
    Pilot pilot(game.scene);
    for (const int language : {kEnglish, kRussian}) {
      TextReader::ChangeLanguage(language);
      pilot.Open(game.scene);
      pilot.Wait(0.5f);
      EXPECT_EQ(Shown(pilot), "") << "before play there is only the start page";
      pilot.Tap("Play");
      pilot.Wait(6);
      const std::string heard = Listen(pilot);
      EXPECT_TRUE(OptionFor(heard)->correct) << heard;
      EXPECT_EQ(Shown(pilot), fmt::format(fmt::runtime(OwnText(game.unheard)), heard));
      if (language == kEnglish) continue;
      EXPECT_NE(OwnText(game.unheard), game.unheard) << "it is in the pupil's language";
      EXPECT_NE(OwnText(game.task), game.task) << "as is what it says where the word can be heard";
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::phobia
