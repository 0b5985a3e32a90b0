/*
 * Tests the 2D joints by letting small sets of bodies hang, swing, be carried and come apart. Each
 * test builds its bodies, runs frames through a Pilot, and compares positions with where the
 * joints should have kept or released them.
 */
#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

// Eight links of 0.5 make a chain of 4, so one hung at height 10 ends at 6.
constexpr int kLinks = 8;
constexpr float kLinkLength = 0.5f;

/// Links that hang from a top which is pinned where it is, each hinged to the one above.
struct Chain {
  Ref<Body2D> top;
  std::vector<Ref<Body2D>> links;
  Ref<HingeJoint2D> topHinge;

  explicit Chain(Vec3 at) {
    top = NewObject({}, "Top", at)->Add<Body2D>();
    // Frozen and not kinematic, so that a test can free the axes later and let the top fall like
    // any other body.
    top->frozenPosition = {true, true};
    Ref<Body2D> above = top;
    for (int i = 1; i <= kLinks; ++i) {
      const Ref<Body2D> link = NewObject({}, "Link", at - Vec3{0, i * kLinkLength, 0})->Add<Body2D>();
      // The first hinge sits on the top and points down to the first link; the others sit on a
      // link and point up. Each pivot is the centre of the upper body, which is why the anchor is
      // zero on the top and one link length up on a link.
      const Ref<HingeJoint2D> hinge = (i == 1 ? above : link)->Add<HingeJoint2D>();
      hinge->connectedBody = i == 1 ? Ref<BodyBase>(link) : Ref<BodyBase>(above);
      hinge->anchor = i == 1 ? Vec3{} : Vec3{0, kLinkLength, 0};
      if (i == 1) topHinge = hinge;
      links.push_back(above = link);
    }
  }

  /// Between the links, below the top.
  float LongestGap() const {
    // The gap between the top and the first link is left out, so the measure still holds after the
    // top has let go.
    float longest = 0;
    for (size_t i = 1; i < links.size(); ++i) {
      longest = std::max(longest, Distance(links[i - 1]->position(), links[i]->position()));
    }
    return longest;
  }
};

TEST(Joints, AHingedChainHoldsItsLengthSwingsWhenPushedAndFallsWhenItsTopLetsGo) {
  Pilot pilot;
  Chain chain({0, 10});
  pilot.Wait(1);
  EXPECT_NEAR(chain.links.back()->position().y, 10 - kLinks * kLinkLength, 0.05);
  EXPECT_NEAR(chain.links.back()->position().x, 0, 0.01);

  chain.links[kLinks / 2]->AddForce({300, 0});
  float furthest = 0, longestGap = 0;
  for (int frame = 0; frame < 90; ++frame) {
    pilot.Step();
    furthest = std::max(furthest, chain.links.back()->position().x);
    // Taken in every frame, because the joints may stretch in mid-swing and have closed again by
    // the end.
    longestGap = std::max(longestGap, chain.LongestGap());
  }
  EXPECT_GT(furthest, 0.4);
  EXPECT_LT(longestGap, kLinkLength * 1.05f);
  EXPECT_EQ(chain.top->position(), Vec3(0, 10));

  chain.topHinge->SetEnabled(false);
  FreeAllAxes(*chain.top);
  chain.top->AddForce({400, 250});
  pilot.Wait(1.5f);
  EXPECT_LT(chain.top->position().y, 8);
  EXPECT_LT(chain.links[0]->position().y, 4);
  EXPECT_LT(chain.LongestGap(), kLinkLength * 1.05f);
}

TEST(Joints, AFixedJointTakesHoldWhereItIsAndCanBeGivenAnotherBody) {
  Pilot pilot;
  const Ref<Body2D> hand = NewObject({}, "Hand", {0, 5})->Add<Body2D>();
  hand->kinematic = true;
  const Ref<FixedJoint2D> grip = hand->Add<FixedJoint2D>();
  const Ref<Body2D> first = NewObject({}, "First", {1, 5})->Add<Body2D>();
  const Ref<Body2D> second = NewObject({}, "Second", {10, 4})->Add<Body2D>();
  // Nothing holds this body until the grip is handed over, and it must still be at its starting
  // height then.
  second->gravityScale = 0;
  grip->connectedBody = first;
  pilot.Step(2);
  const auto carry = [&](Vec3 step) {
    for (int frame = 0; frame < 60; ++frame) {
      hand->Move(step);
      pilot.Step();
    }
    pilot.Step(3);
  };
  // The grip keeps the offset it found, one unit to the right: 60 frames of 0.05 move the hand by
  // 3 and the body from 1 to 4.
  carry({0.05f, 0});
  EXPECT_NEAR(first->position().x, 4, 0.05);
  EXPECT_NEAR(first->position().y, 5, 0.05);

  grip->connectedBody = second;
  pilot.Step(2);
  carry({0, 0.05f});
  EXPECT_LT(first->position().y, 2);
  EXPECT_NEAR(second->position().x, 10, 0.05);
  EXPECT_NEAR(second->position().y, 7, 0.05);

  grip->SetEnabled(false);
  // With neither gravity nor speed, the released body should stay where it was let go.
  second->velocity = {};
  pilot.Wait(0.5f);
  EXPECT_NEAR(second->position().y, 7, 0.05);
}

TEST(Joints, ABodyThatGoesOrIsSwitchedOffIsHeldNoLonger) {
  Pilot pilot;
  Chain chain({0, 10});
  pilot.Wait(0.5f);
  chain.top->SetEnabled(false);
  // The hinge of links[4] loses the body it was connected to and must let go, not pin the link to
  // the spot.
  DestroyNow(chain.links[3]);
  pilot.Wait(1);
  EXPECT_LT(chain.links[0]->position().y, 5);
  EXPECT_LT(chain.links[4]->position().y, 4);
}

}  // namespace
}  // namespace vorby
