/*
 * Plays a listening game the way a child would: waits, has the word spoken, then picks the option
 * on screen that matches it or, on request, one that does not.
 */
#include "story/phobia/listener.h"

#include <gtest/gtest.h>

#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "topics/words/pictures.h"

namespace vorby::phobia {

std::string Listen(Pilot& pilot) {
  if (!pilot.GameOver()) pilot.TapAt(pilot.Where(Find("Listen")));
  return story::WordHeard();
}

Ref<Option> OptionFor(const std::string& word, bool right) {
  for (const Ref<Option>& option : FindAll<Option>()) {
    const Picture& shown = option->picture->picture;
    // A picture is compared by name and a written option by its label. Testing that result against
    // `right` lets the one loop look for a match or a mismatch.
    if ((shown ? shown.name() == words::WordPicture(word).name() : option->label->text == word) == right) return option;
  }
  throw std::runtime_error("no such option for " + word);
}

Ref<Option> Decide(Pilot& pilot, bool right) {
  pilot.Wait(kThinkingSeconds);
  const std::string word = Listen(pilot);
  return pilot.GameOver() ? FindFirst<Option>() : OptionFor(word, right);
}

void ExpectThreeGems(Pilot& pilot, const std::string& level) {
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_GE(pilot.Score(), kThirdGemScore);
  EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
}

}  // namespace vorby::phobia
