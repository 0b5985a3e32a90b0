#include <gtest/gtest.h>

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
  forest->Send("Move", std::vector<std::string>{"right"});
  pilot.Wait(1);
  EXPECT_LT(forest->vorby->position().x, start - 1);
}

}  // namespace
}  // namespace vorby::heim
