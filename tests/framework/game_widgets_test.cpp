/*
 * Puts widgets on a stage, works them by a simulated finger, by keys or by direct calls, and reads
 * back what they show and what they tell the game. An object named Player takes the messages a
 * controller would get, and its counters tell one ending from two. The pilot's waits go on while
 * the game is paused, so a test can show what a pause holds back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "framework/widgets/count_down.h"
#include "framework/widgets/debugger.h"
#include "framework/widgets/health.h"
#include "framework/widgets/hide_element.h"
#include "framework/widgets/image_container.h"
#include "framework/widgets/label_helpers.h"
#include "framework/widgets/steering.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// Stands in for a game's controller.
struct Listener : Component {
  Vec2 joy;
  int joysEnded = 0, gamesEnded = 0;

  void Joy(Vec2 direction) { joy = direction; }
  void EndJoy() { ++joysEnded; }
  void EndGame() { ++gamesEnded; }
  // Messages are matched by name, so these strings must equal the ones the widgets send.
  void ListMessages(Messages& messages) const override {
    messages.Add("Joy", &Listener::Joy);
    messages.Add("EndJoy", &Listener::EndJoy);
    messages.Add("EndGame", &Listener::EndGame);
  }
};

class GameWidgets : public testing::Test {
 protected:
  Pilot pilot;
  Ref<Listener> player = NewObject({}, "Player")->Add<Listener>();
};

TEST_F(GameWidgets, TheJoystickFollowsAFingerToItsRimAndTheArrowKeys) {
  const auto stick = kit::Stick({}, {4, 4});
  pilot.Press({4, 4});
  // The finger goes 8 to the right and 0.1 up. The reach is capped at 1, and so slight a slant is
  // dropped altogether: y is exactly 0, not 0.0125.
  pilot.MoveTo({12, 4.1}, 0.3f);
  EXPECT_NEAR(player->joy.x, 1, 0.01);
  EXPECT_EQ(player->joy.y, 0);
  pilot.Release();
  pilot.Wait(1);
  EXPECT_EQ(player->joysEnded, 1);
  EXPECT_NEAR(Length(stick->knob->localPosition()), 0, 0.01);

  pilot.KeyDown("up");
  pilot.Step();
  EXPECT_EQ(player->joy, Vec2(0, 1));
  // The up key is still held, so switching the stick off must itself clear the direction and send
  // the second `EndJoy`.
  stick->grabable = false;
  pilot.Step();
  EXPECT_EQ(stick->direction(), Vec2());
  EXPECT_EQ(player->joysEnded, 2);
}

TEST_F(GameWidgets, TheArrowPadStepsOncePerPressAndNotWhilePaused) {
  const auto pad = kit::Arrows({}, {4, 4}, kit::Axes::Horizontal);
  std::vector<float> steps;
  pad->onPress = [&steps](Vec2 direction) { steps.push_back(direction.x); };
  pilot.Press(pilot.Where(Find("Left")));
  pilot.Wait(1);
  pilot.MoveTo(pilot.Where(Find("Right")), 0.2f);
  pilot.Release();
  pilot.Tap("Right");
  pilot.Key("left");
  pilot.Key("up");
  SetTimeScale(0);
  pilot.Key("right");
  // Pressing Left gives -1 and holding it adds nothing; sliding onto Right gives 1, the tap 1 and
  // the left key -1. The up key is off this pad's axis, and the right key falls in the pause.
  EXPECT_EQ(steps, (std::vector<float>{-1, 1, 1, -1}));
}

TEST_F(GameWidgets, HealthChangesColourAndEndsTheGameEvenWhenItsOwnerHasGone) {
  const auto health = kit::HealthBar({}, kStageCentre);
  // Each hit starts from the health the last one left. 30.9 from 100 leaves 70, not 69, so a
  // fraction works in the owner's favour; -500 heals from 20 but stops at 100.
  const struct {
    float damage;
    int left;
    Colour colour;
  } kHits[] = {{30.9f, 70, kit::kGo}, {25, 45, kit::kAttention}, {25, 20, kit::kStop}, {-500, 100, kit::kGo}};
  for (const auto& hit : kHits) {
    health->TakeDamage(hit.damage);
    EXPECT_EQ(health->GetHealth(), hit.left);
    EXPECT_EQ(health->bar->fill->colour, hit.colour);
  }
  // Setting the health to 0 directly ends nothing, even after 2 s. The blow that follows does,
  // about 1 s later, and the bar is destroyed meanwhile to show that the delayed message does not
  // depend on it.
  health->SetCurrentHealth(0);
  pilot.Wait(2);
  health->TakeDamage(200);
  Destroy(health);
  pilot.Wait(0.9f);
  EXPECT_EQ(player->gamesEnded, 0);
  pilot.Wait(0.2f);
  EXPECT_EQ(player->gamesEnded, 1);
}

/// The hearts in a pill of lives that are not yet lost, and how many it shows.
std::pair<int, int> HeartsLit(Ref<Morvik_LifeSystem> lives) {
  int lit = 0;
  for (const Ref<Object>& heart : lives->hearts->children()) lit += heart->opacity() >= 1 ? 1 : 0;
  return {lit, static_cast<int>(lives->hearts->children().size())};
}

TEST_F(GameWidgets, LosingTheLastLifeEndsTheGameOnce) {
  const auto health = kit::HealthBar({}, kStageCentre);
  health->lives = kit::Lives({}, 2);
  // With a life to spare, a fatal blow costs one heart and refills the health to 100.
  health->TakeDamage(100);
  // Two hearts say the count alone, with nothing written beside them.
  pilot.Step(1);
  EXPECT_EQ(HeartsLit(health->lives), std::pair(1, 2));
  EXPECT_TRUE(pilot.TextsOn("Lives").empty());
  EXPECT_EQ(health->GetHealth(), 100);
  health->TakeDamage(100);
  // A loss with no lives left must not send a second `EndGame`; the wait outlasts the delay of
  // about 1 s before the message.
  health->lives->RemoveLife();
  pilot.Wait(2);
  EXPECT_FALSE(health->lives->text->live()) << "with no lives left the pill shows nothing";
  EXPECT_FALSE(health->lives->Get<Panel>()->enabled());
  EXPECT_EQ(player->gamesEnded, 1);
}

TEST_F(GameWidgets, MoreLivesThanHeartsAreWrittenBesideThem) {
  const auto lives = kit::Lives({}, 7);
  EXPECT_EQ(pilot.Read("Lives"), "×7");
  lives->RemoveLife();
  EXPECT_EQ(pilot.Read("Lives"), "×6");
  pilot.Step(1);
  // Six lives are left, but the row stops at five hearts and the text carries the true number.
  EXPECT_EQ(HeartsLit(lives).second, 5);
}

/// Five hearts once lay on one another and over the pill's rounded ends.
TEST_F(GameWidgets, TheHeartsOfAPillOfLivesNeitherTouchNorReachItsEnds) {
  for (const int count : {1, 3, 4, 5, 7}) {
    const auto lives = kit::Lives({}, count);
    pilot.Step(1);
    // For a pill 6 wide and 2 high, the limit below is 3 - 1 + 0.85 = 2.85 from its centre, so
    // hearts may enter the round ends but not reach the tips.
    const Ref<Panel> pill = lives->Get<Panel>();
    // The pill's round ends take half its height at each side.
    const float inner = pill->size.x / 2 - pill->size.y / 2 + 0.5f * pill->size.y * 0.85f;
    std::vector<Rect> hearts;
    for (const Ref<Sprite>& heart : lives->hearts->GetAllInChildren<Sprite>())
      hearts.push_back(Rect::Around(heart->position().xy(), heart->size));
    // Ordered by left edge, so comparing each heart with the one before it is enough to find an
    // overlap.
    std::sort(hearts.begin(), hearts.end(), [](const Rect& a, const Rect& b) { return a.min.x < b.min.x; });
    for (size_t i = 0; i < hearts.size(); ++i) {
      EXPECT_GT(hearts[i].min.x, pill->position().x - inner) << count << " lives, heart " << i;
      EXPECT_LT(hearts[i].max.x, pill->position().x + inner) << count << " lives, heart " << i;
      if (i > 0) EXPECT_GT(hearts[i].min.x, hearts[i - 1].max.x) << count << " lives: hearts " << i - 1 << " and " << i;
    }
    Destroy(lives);
    pilot.Step(1);
  }
}

TEST_F(GameWidgets, TheCountDownWaitsForThePauseToEndAndHoldsTheGameStill) {
  SetTimeScale(0);
  bool done = false;
  kit::StartCountDown([&done] { done = true; });
  // Longer than the 3.3 s and 1.2 s allowed for the count below, so one that ran during the pause
  // would be over before "3" is looked for.
  pilot.Wait(5);
  SetTimeScale(1);
  pilot.WaitFor("3");
  // Taken while the count shows; the game's clock must read the same at "GO!".
  const double gameTime = Now();
  pilot.WaitFor("GO!", 3.3f);
  EXPECT_EQ(Now(), gameTime);
  pilot.WaitUntil([&done] { return done; }, 1.2f);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(GameWidgets, AQuestionsPictureIsFoundWhateverItsCaseAndSpaces) {
  const auto holder = kit::PictureHolder({}, kStageCentre, {6, 6}, "art/scenery");
  holder->SetImage("Wind Mill");
  // An unknown name leaves the earlier picture in place.
  holder->SetImage("nothing");
  EXPECT_EQ(holder->spr->picture.name(), "art/scenery/windmill");
  EXPECT_FALSE(holder->HasImage("pirateship"));
  holder->ignoresHyphens = true;
  EXPECT_TRUE(holder->HasImage("pirateship"));
}

TEST_F(GameWidgets, AnElementOutsideItsBandIsNeitherSeenNorTouched) {
  const Ref<Label> label = AddLabel({}, "Here", {16, 2});
  const Ref<Collider> collider = AddBox(label, {2, 2});
  label->Add<HideElement>();
  pilot.Step(2);
  EXPECT_TRUE(pilot.Sees("Here"));
  // The label stood right at the edge of the band, so a step of 0.01 is enough to hide it and
  // switch off its collider.
  label->Move({0, 0.01});
  pilot.Step();
  EXPECT_FALSE(pilot.Sees("Here"));
  EXPECT_FALSE(collider->enabled());
}

TEST_F(GameWidgets, ABackdropFollowsItsText) {
  const Ref<Label> label = AddLabel({}, "Hi", kStageCentre);
  label->Add<TextFieldScaler>();
  pilot.Step(2);
  label->text = "A good deal longer";
  pilot.Step();
  // The backdrop is 1 wider than the text in all, and must be measured again when the text
  // changes.
  EXPECT_NEAR(label->Child("Backdrop")->Get<Panel>()->size.x, label->localBounds().size().x + 1, 0.01);
}

TEST_F(GameWidgets, TheScreenLogShowsLinesOnlyOnceTheSceneHasIt) {
  // Logged before the scene has a log, so this line is not kept for later.
  Debugger::LogError("lost");
  kit::DebugLog({});
  Debugger::Log("kept");
  pilot.Tap("Log");
  EXPECT_TRUE(pilot.Sees("kept"));
  EXPECT_FALSE(pilot.Sees("lost"));
}

}  // namespace
}  // namespace vorby
