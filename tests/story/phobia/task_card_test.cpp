#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "story/phobia/listener.h"
#include "texts/text_reader.h"

namespace vorby::phobia {
namespace {

struct Listening {
  const char* scene;
  const char* task;
};

const Listening kGames[] = {
    {"Levels/Phobia/AsteroidPhonics/Stage1", "Listen, then hit the rock with the word you heard."},
    {"Levels/Phobia/FlappyBat/Stage1", "Tap the picture of the word you hear."},
    {"Levels/Phobia/FrankChase/Stage1", "Listen, then tap the word you heard."},
    {"Levels/Phobia/MummyMaze/Stage1", "Pick up the word's letters."},
    {"Levels/Phobia/Potions/Stage1", "Drag the jar of the word you hear into the pot."},
    {"Levels/Phobia/TorchSearch/Stage1", "Find the two cards, then tap the word you heard."},
};

std::string Shown(const Pilot& pilot) {
  const std::vector<SeenText> texts = pilot.TextsOn("Task");
  return texts.empty() ? "" : Replace(texts.front().text, "\n", " ");
}

// Mid-play each listening game says what to do with the word, in the pupil's language, and the key beside it says
// the word that the game will judge: one of the options, and the right one.
TEST(PhobiaTaskCard, MidPlayTheCardSaysWhatToDoAndTheListenKeySaysTheWordBeingJudged) {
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
      EXPECT_EQ(Shown(pilot), OwnText(game.task));
      if (language != kEnglish) EXPECT_NE(Shown(pilot), game.task) << "it is in the pupil's language";
      const std::string heard = Listen(pilot);
      EXPECT_TRUE(OptionFor(heard)->correct) << heard;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::phobia
