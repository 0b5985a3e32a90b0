#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr float kLinkLength = 1;

/// A body that stays in the plane of the screen and turns only about the axis facing the viewer.
Ref<Body> PlaneBody(Ref<Node> node, float mass = 1) {
  auto body = node->Add<Body>();
  body->mass = mass;
  body->frozenPosition.z = true;
  body->frozenRotation = {.x = true, .y = true};
  return body;
}

/// A carrier moved by its transform, with links hanging from it, each hinged at its top to the one above.
class Chain3D : public testing::Test {
 protected:
  void SetUp() override {
    auto top = NewObject({}, "Carrier", {0, 10});
    AddBox(top, {2, 0.5});
    carrier = AddKinematicBody(top);
    for (int i = 0; i < 4; ++i) Lengthen();
  }

  /// A new link at the bottom of the chain.
  void Lengthen() {
    const Vec3 top = links.empty() ? carrier->position() : links.back()->position() - Vec3{0, kLinkLength / 2};
    auto link = NewObject({}, "Link", top - Vec3{0, kLinkLength / 2});
    AddBox(link, {0.2, kLinkLength});
    auto body = PlaneBody(link, 0.5f);
    body->drag = body->angularDrag = 1;  // as the air and a rope's own stiffness would
    auto hinge = link->Add<HingeJoint>();
    hinge->anchor = {0, kLinkLength / 2};
    hinge->connectedBody = links.empty() ? Ref<BodyBase>(carrier) : Ref<BodyBase>(links.back());
    links.push_back(body);
  }

  Vec3 Top(Ref<Body> link) const { return link->object()->ToWorld({0, kLinkLength / 2}); }
  Vec3 Foot(Ref<Body> link) const { return link->object()->ToWorld({0, -kLinkLength / 2}); }

  /// How far apart the chain has come at its worst joint.
  float WorstGap() const {
    float worst = Distance(Top(links[0]), carrier->position());
    for (size_t i = 1; i < links.size(); ++i) worst = std::max(worst, Distance(Top(links[i]), Foot(links[i - 1])));
    return worst;
  }

  Pilot pilot;
  Ref<Body> carrier;
  std::vector<Ref<Body>> links;
};

TEST_F(Chain3D, HangsTogetherAndFollowsItsCarrierWhetherPutOrMoved) {
  pilot.Wait(2);
  EXPECT_LT(WorstGap(), 0.02);
  EXPECT_NEAR(Foot(links.back()).y, 10 - 4 * kLinkLength, 0.05);
  for (int frame = 0; frame < 120; ++frame) {
    carrier->Move({0.05, 0});
    pilot.Step();
    EXPECT_LT(WorstGap(), 0.1) << frame;
  }
  pilot.Wait(5);
  EXPECT_NEAR(Foot(links.back()).x, 6, 0.3) << "and swings back under it";
  carrier->SetPosition({-3, 12});
  pilot.Wait(5);
  EXPECT_LT(WorstGap(), 0.05);
  EXPECT_NEAR(Foot(links.back()).x, -3, 3) << "it went along, and swings about its new place";
}

TEST_F(Chain3D, LinksCanBeAddedAndTakenOutWhileItHangs) {
  pilot.Wait(1);
  Lengthen();
  pilot.Wait(2);
  EXPECT_EQ(links.size(), 5u);
  EXPECT_LT(WorstGap(), 0.02);
  EXPECT_NEAR(Foot(links.back()).y, 10 - 5 * kLinkLength, 0.05);

  // Take out the top link: the second one is hung from the carrier instead, where it is now, and the chain rises.
  links[1]->Get<HingeJoint>()->connectedBody = carrier;
  Destroy(links[0]->object());
  links.erase(links.begin());
  for (auto link : links) link->Move({0, kLinkLength});
  pilot.Wait(2);
  EXPECT_LT(WorstGap(), 0.05);
  EXPECT_NEAR(Foot(links.back()).y, 10 - 4 * kLinkLength, 0.1);

  // Again, but now the chain is drawn up to the carrier's middle from where it hangs.
  links[1]->Get<HingeJoint>()->connectedBody = carrier;
  links[1]->Get<HingeJoint>()->connectedAnchor = Vec3{};
  Destroy(links[0]->object());
  links.erase(links.begin());
  pilot.Wait(3);
  EXPECT_LT(WorstGap(), 0.05);
  EXPECT_NEAR(Foot(links.back()).y, 10 - 3 * kLinkLength, 0.1);
}

TEST_F(Chain3D, CarriesALoadThatItPicksUpAndDrops) {
  pilot.Wait(1);
  auto load = NewObject({}, "Load", Foot(links.back()) - Vec3{0, 0.5});
  AddBox(load, {1, 1});
  PlaneBody(load, 2);
  auto grip = load->Add<FixedJoint>();
  grip->anchor = {0, 0.5};
  grip->connectedBody = links.back();
  for (int frame = 0; frame < 60; ++frame) {
    carrier->Move({0, 0.03});
    pilot.Step();
  }
  pilot.Wait(3);
  EXPECT_LT(WorstGap(), 0.05) << "the load stretches nothing";
  EXPECT_NEAR(load->position().y, 11.8 - 4 * kLinkLength - 0.5, 0.1);
  grip->SetEnabled(false);
  pilot.Wait(2);
  EXPECT_LT(load->position().y, 0);
  EXPECT_NEAR(Foot(links.back()).y, 11.8 - 4 * kLinkLength, 0.1);
}

TEST(Joints3D, AHingeWithoutABodyHoldsToItsPlaceAndOneSwitchedOffLetsGo) {
  Pilot pilot;
  auto door = NewObject({}, "Door", {2, 0});
  AddBox(door, {4, 0.2});
  PlaneBody(door)->angularDrag = 3;
  auto hinge = door->Add<HingeJoint>();
  hinge->anchor = {-2, 0};
  pilot.Wait(4);
  EXPECT_NEAR(door->ToWorld({-2, 0}).x, 0, 0.02);
  EXPECT_NEAR(door->ToWorld({-2, 0}).y, 0, 0.02);
  EXPECT_NEAR(door->position().y, -2, 0.1) << "it has swung down";
  Remove(hinge);
  pilot.Wait(0.5f);
  EXPECT_LT(door->ToWorld({-2, 0}).y, -1);
}

TEST(Joints3D, AKinematicPusherShovesAStackOffItsShelf) {
  Pilot pilot;
  AddBox(NewObject({}, "Shelf", {0, -0.5}), {6, 1});
  std::vector<Ref<Node>> stack;
  for (int i = 0; i < 4; ++i) {
    auto box = NewObject({}, "Box", {0, 0.5f + 1.05f * i});
    AddBox(box, {1, 1});
    PlaneBody(box);
    stack.push_back(box);
  }
  auto pusher = NewObject({}, "Pusher", {2, 2.5});
  AddBox(pusher, {0.5, 5});
  AddKinematicBody(pusher);
  pilot.Wait(1);
  for (auto box : stack) EXPECT_NEAR(box->position().x, 0, 0.05) << "the stack stands";
  for (int frame = 0; frame < 180; ++frame) {
    pusher->Move({-0.05, 0});
    pilot.Step();
  }
  pilot.Wait(2);
  for (auto box : stack) EXPECT_LT(box->position().y, -1) << "every box has gone over the edge";
}

}  // namespace
}  // namespace vorby
