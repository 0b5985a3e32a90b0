// The pilot's check of what a scene's author can get wrong in silence.
#include "pilot/scene_faults.h"

#include <gmock/gmock.h>

#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/minigame/tutorial.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The one scene that must report nothing. Its path is also the one that the row of Lvl_test names,
// so any other scene that claims this level disagrees with the row.
constexpr char kSound[] = "Test/Faults/Sound";
constexpr char kListedWithoutGame[] = "Test/Faults/ListedWithoutGame";

// Gives a scene something for its `controls` list, so that an empty list is not reported on top of
// the fault being tested.
Ref<Object> Point(Scene& scene, Ref<GenericSettings> game) {
  return kit::Button(scene, {16, 4}, "Point")->OnTap(game, &GenericSettings::IncreaseScore, 20)->object();
}

// The first scene is sound; each of the others departs from it in one way, so that a report can be
// traced to its cause.
const SceneEntry kEntries[] = {
    {kSound,
     [](Scene& scene) {
       const auto game = kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Sample"});
       game->controls.push_back(Point(scene, game));
       kit::Tutorial(scene)->AddStage({kit::Hint(scene, {16, 12}, "Tap Point.")});
     }},
    {"Test/Faults/TutorialFirst",
     [](Scene& scene) {
       // The same parts as in the sound scene, but with the tutorial made ahead of the game's
       // shell; the order alone is the fault.
       const auto tutorial = kit::Tutorial(scene);
       const auto game = kit::Minigame<GenericSettings>(scene, {});
       game->controls.push_back(Point(scene, game));
       tutorial->AddStage({kit::Hint(tutorial, {16, 12}, "Tap Point.")});
     }},
    {"Test/Faults/NoControls", [](Scene& scene) { kit::Minigame<GenericSettings>(scene, {}); }},
    {"Test/Faults/NotOnPlayer",
     [](Scene& scene) {
       // The shell is built by hand here because kit::Minigame puts the controller on "Player",
       // which would hide the fault.
       const auto game = NewObject(scene, "Game")->Add<GenericSettings>();
       kit::BuildShell(scene, game, {});
       game->controls.push_back(Point(scene, game));
     }},
    {"Test/Faults/OthersLevel",
     [](Scene& scene) {
       // One borrowed level id gives two faults: the row names another scene, and its name "Sample
       // game" lacks the title "Another", whereas it contains the sound scene's "Sample".
       const auto game = kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Another"});
       game->controls.push_back(Point(scene, game));
     }},
    {kListedWithoutGame, [](Scene& scene) { NewObject(scene, "Nothing"); }},
};

// Both rows are added for every scene, whichever is opened, so a scene without a level of its own
// must not be blamed for them.
std::vector<std::string> FaultsOf(const std::string& scene) {
  Pilot pilot;
  pilot.Open(scene, [] {
    ZavadSave::save->levels.push_back({.id = "Lvl_test", .name = "Sample game", .levelPath = kSound});
    ZavadSave::save->levels.push_back({.id = "Lvl_listed", .name = "Nothing", .levelPath = kListedWithoutGame});
  });
  pilot.Step();
  return SceneFaults(pilot);
}

// ElementsAre fixes the number and order of the faults as well as their wording, so a scene that
// sets off a second check fails here too.
TEST(SceneFaults, AreEachReportedAndASoundSceneHasNone) {
  EXPECT_THAT(FaultsOf(kSound), IsEmpty());
  EXPECT_THAT(FaultsOf("Test/Faults/TutorialFirst"), ElementsAre(HasSubstr("was built before the shell")));
  EXPECT_THAT(FaultsOf("Test/Faults/NoControls"), ElementsAre(HasSubstr("`controls` list is empty")));
  EXPECT_THAT(FaultsOf("Test/Faults/NotOnPlayer"), ElementsAre(HasSubstr("is on \"Game\", not on \"Player\"")));
  EXPECT_THAT(FaultsOf("Test/Faults/OthersLevel"),
              ElementsAre(HasSubstr("the row of Lvl_test names Test/Faults/Sound"),
                          HasSubstr("the start page says \"Another\" and the row of Lvl_test \"Sample game\"")));
  EXPECT_THAT(FaultsOf(kListedWithoutGame), ElementsAre(HasSubstr("no controller on \"Player\"")));
}

}  // namespace
}  // namespace vorby
