/*
 * Checks the motion components by running them under a simulated Pilot. Each test builds its
 * objects, starts a motion or a gesture, lets the pilot advance time, then compares the resulting
 * position, scale, alpha or callback count. Results that build up over frames are compared within
 * a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "framework/motion/fade_over_time.h"
#include "framework/motion/moveable.h"
#include "framework/motion/scaleable.h"
#include "framework/motion/swipeable.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(Motion, AMoveArrivesExactlyAndCanBeCutShort) {
  Pilot pilot;
  const auto box = NewObject(NewObject({}, "Shelf", {5, 5}), "Box")->Add<Moveable>();
  int arrivals = 0;
  box->MyDelegate = [&] { ++arrivals; };
  box->Local = true;
  // The target is in the parent's space: the shelf at (5, 5) plus (10, 0) gives the world position
  // (15, 5).
  box->StartRoutine(box->MoveMe({10, 0}));
  pilot.WaitUntil([&] { return !box->Moving; }, box->Speed);
  EXPECT_EQ(box->position(), Vec3(15, 5));

  box->StartRoutine(box->MoveMe({0, 0}));
  // Cutting the move short must still land on the target and call the delegate, hence two
  // arrivals; the steps after it show that nothing moves the box further.
  box->End();
  pilot.Step(2);
  EXPECT_EQ(box->position(), Vec3(5, 5));
  EXPECT_EQ(arrivals, 2);
}

TEST(Motion, AReversedPopEndsOnceAndHidesItsCompanion) {
  Pilot pilot;
  const auto panel = NewObject({}, "Panel")->Add<Scaleable>();
  int ends = 0;
  panel->ToggledGameObject = NewObject({}, "Companion");
  panel->MyDelegate = [&] { ++ends; };
  panel->SetLocalScale(0);
  panel->StartScale(true);
  pilot.Wait(0.1f);
  EXPECT_NEAR(panel->localScale().x, 0.55f, 0.1f);
  // Turning round mid-growth drops the first run without calling the delegate, so only the shrink
  // to zero counts.
  panel->StartScale(false);
  pilot.Wait(0.3f);
  EXPECT_EQ(panel->localScale(), Vec3());
  EXPECT_FALSE(panel->ToggledGameObject->active());
  // Already at zero, so asking again must not report a second end.
  panel->StartScale(false);
  EXPECT_EQ(ends, 1);
}

TEST(Motion, AFadedTextShowsAgainWhenSwitchedOn) {
  Pilot pilot;
  const auto label = AddLabel({}, "+10", kStageCentre);
  label->Add<FadeOverTime>();
  pilot.Wait(1.2f);
  EXPECT_EQ(label->colour.a, 0);
  label->SetActive(false);
  // Reactivation restarts the fade from full alpha: half a second later about 0.5 is left.
  label->SetActive(true);
  pilot.Wait(0.5f);
  EXPECT_NEAR(label->colour.a, 0.5f, 0.05f);
}

struct ListSpy : Component {
  Vec3 swiped;
  int taps = 0;
  // Sums the steps, so the total holds however many a drag is split into.
  void Swiped(Vec3 step) { swiped += step; }
  void Tapped() { ++taps; }
  void ListMessages(Messages& messages) const override {
    messages.Add("Swiped", &ListSpy::Swiped);
    messages.Add("Tapped", &ListSpy::Tapped);
  }
};

TEST(Motion, ASwipeScrollsAndIsNoTap) {
  Pilot pilot;
  const auto list = NewObject({}, "List")->Add<ListSpy>();
  const auto item = NewObject({}, "Item", kStageCentre)->Add<Swipeable>();
  AddBox(item, {4, 2});
  item->horizontal = false;
  item->scrolling = item->actionObject = list->object();
  item->function = "Tapped";
  // With horizontal off, the drag's x of 2 is dropped and only y of 3 reaches the list.
  pilot.Drag(kStageCentre, kStageCentre + Vec2(2, 3));
  EXPECT_NEAR(Distance(list->swiped, {0, 3}), 0, 0.01f);
  EXPECT_EQ(list->taps, 0);
  pilot.TapAt(kStageCentre);
  EXPECT_EQ(list->taps, 1);

  // Now the drag moves the item itself, still only vertically.
  item->action = true;
  pilot.Drag(kStageCentre, kStageCentre + Vec2(2, 3));
  EXPECT_NEAR(Distance(item->position(), kStageCentre + Vec2(0, 3)), 0, 0.01f);
}

}  // namespace
}  // namespace vorby
