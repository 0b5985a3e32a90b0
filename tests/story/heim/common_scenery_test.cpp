/*
 * Drives Heim's shared screens through a pilot and checks what a child can see and tap there. Two
 * tests also reach past the buttons to the live InfoScreen and EnchantedForestSettings objects, to
 * set a stage or send a move directly. The last one opens two scenes in two screen shapes, writes
 * wide words into the labels already on show and searches the look faults of a captured frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/heim/common/enchanted_forest.h"
#include "story/heim/common/grammar_settings.h"
#include "story/heim/common/info_screen.h"

namespace vorby::heim {
namespace {

TEST(HeimScenery, AnInfoScreenShowsOneTabAndRevealsThemByStages) {
  Pilot pilot;
  GrammarTheory().front().picture(NewObject({}, "Page", kStageCentre));
  EXPECT_TRUE(pilot.Sees("A noun"));
  pilot.Tap("Adverb");
  EXPECT_TRUE(pilot.Sees("An adverb"));
  EXPECT_FALSE(pilot.Sees("A noun"));

  const auto screen = FindFirst<InfoScreen>();
  // With the buttons all off beforehand, a tappable Noun afterwards can only come from Stage, not
  // from the state the page opened in.
  for (const InfoScreen::Tab& tab : screen->tabs) tab.button->SetActive(false);
  screen->Stage(1);
  EXPECT_TRUE(pilot.Sees("A verb"));
  EXPECT_TRUE(pilot.CanTap("Noun"));
  EXPECT_FALSE(pilot.CanTap("Adjective"));
}

TEST(HeimScenery, TheForestWalkGoesTheWayTappedAndStartsOnlyOnce) {
  Pilot pilot(kForestScene);
  pilot.Tap("Play");
  const auto forest = FindFirst<EnchantedForestSettings>();
  const float start = forest->vorby->position().x;
  EXPECT_TRUE(pilot.Sees("Tap an arrow")) << "play says what to do, as the start page does";
  pilot.Tap("GoLeft");
  EXPECT_FALSE(pilot.CanTap("GoRight"));
  EXPECT_FALSE(pilot.Sees("Tap an arrow"));
  // GoRight can no longer be tapped, so the second move goes straight to the settings object; he
  // must still end more than 1 unit to the left.
  forest->Send("Move", std::vector<std::string>{"right"});
  pilot.Wait(1);
  EXPECT_LT(forest->vorby->position().x, start - 1);
}

// The widest words that a shield's round face or a dragon's card is given still leave it a margin either side, and a
// shield's letter keeps below Vorby standing behind the shields.
TEST(HeimScenery, TheWidestWordsKeepAMarginInsideWhatTheyAreWrittenOn) {
  const struct {
    const char* scene;
    const char* holder;
    std::vector<const char*> words;
  } cases[] = {{"Levels/Heim/AnagramSpelling/Stage1", "Shields", {"m", "W"}},
               {"Levels/Heim/DragonCrossing/Stage1", "DragonRow", {"semi-colon", "I will wait"}}};
  for (const auto& [scene, holder, words] : cases) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.Tap("Play");
      pilot.Wait(4);
      for (const char* word : words) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", word, width, height));
        const std::vector<SeenText> labels = pilot.TextsOn(holder);
        ASSERT_FALSE(labels.empty());
        // Overwriting the dealt text tests the widest case whatever was drawn; the step that
        // follows comes before the capture, so that the frame is taken with the new words.
        for (const SeenText& label : labels) label.label->text = word;
        pilot.Step(1);
        std::vector<std::string> found;
        for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height), TakeGlance(pilot)))
          found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
        EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("edge to edge"))));
        EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("lies over Longboat/Vorby"))));
      }
    }
  }
}

}  // namespace
}  // namespace vorby::heim
