/*
 * Checks the tools built on the Pilot: the script player, the monkey that taps about at random,
 * and the search for labels that are hard to read. Two small scenes registered here serve the
 * first two: a hall with one button that leaves and one that logs an error, and an empty yard
 * behind it. Scripts are played from a string and judged by what they print or throw. The label
 * tests place texts on the stage at chosen sizes and positions and compare the list of faults in
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "pilot/label_faults.h"
#include "pilot/monkey.h"
#include "pilot/script.h"

namespace vorby {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Tappable : public Component {
 public:
  // Must be set before the first tap, since calling an empty std::function throws.
  std::function<void()> action;
  void OnTap() override { action(); }
};

void AddTinyButton(Scene& scene, const char* text, Vec2 position, std::function<void()> action) {
  auto label = AddLabel(scene, text, position);
  // The box is 0.2 units a side, about 4 pixels in a window with 20 pixels to the unit, so a tap
  // has to be aimed well.
  AddBox(label, {0.2, 0.2});
  label->Add<Tappable>()->action = std::move(action);
}

const SceneEntry kHall("PilotTools/Hall", [](Scene& scene) {
  AddTinyButton(scene, "Leave", {8, 13.5}, [] { LoadScene("PilotTools/Yard"); });
  AddTinyButton(scene, "Break", {24, 4}, [] { log::Error("broken"); });
});
const SceneEntry kYard("PilotTools/Yard", [](Scene&) {});

// Each call has a Pilot of its own, and an exception from a failing step passes through to the
// caller.
std::string Play(const std::string& script, PilotOptions options = {}) {
  Pilot pilot(std::move(options));
  std::istringstream in(script);
  std::ostringstream out;
  PlayScript(pilot, in, out);
  return out.str();
}

TEST(PilotScripts, PixelsCountFromTheTopLeftOfALetterboxedWindow) {
  // 640 pixels for 32 units make 20 a unit, so the stage is 360 high with bars of 60 above and
  // below. Leave at 8, 13.5 is then at x 8 * 20 = 160 and y 60 + (18 - 13.5) * 20 = 150. The scene
  // name may be cut short as long as one scene fits it.
  const std::string script = "# A comment\nopen PilotTools/H\ntexts\n\ntap 160 150\nscene\n";
  const std::string printed = Play(script, {.width = 640, .height = 480});
  EXPECT_THAT(printed, testing::ContainsRegex(R"("text":"Leave","x":13[0-9],"y":1[34][0-9],)"));
  EXPECT_THAT(printed, testing::EndsWith("PilotTools/Yard\n"));
}

TEST(PilotScripts, AFailureNamesItsLine) {
  const std::pair<const char*, const char*> kCases[] = {{"dance", "no such step"},      {"drag 1 2 3", "takes X Y X Y"},
                                                        {"wait soon", "takes SECONDS"}, {"tap Nothing", "to tap"},
                                                        {"tap Break", "broken"},        {"open Nowhere", "no scene"},
                                                        {"open PilotTools", "any of"}};
  for (const auto& [step, cause] : kCases) {
    const std::string script = std::string("open PilotTools/Hall\n\n") + step;
    EXPECT_THAT([&] { Play(script); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("line 3"), HasSubstr(cause))));
  }
}

TEST(PilotMonkey, FindsTinyButtonsAndComesBackAfterLeavingTheSameWayEachTime) {
  const auto errorsFound = [] {
    Pilot pilot(PilotOptions{.stopOnError = false});
    PlayAsMonkey(pilot, "PilotTools/Hall", 120);
    // The frame count is compared as well, so two runs that took different ways to the same number
    // of errors are told apart.
    return std::pair(pilot.errors().size(), FrameCount());
  };
  const auto first = errorsFound();
  // Leave leads to a scene without buttons, so this many errors need the monkey to find its way
  // back to the hall.
  EXPECT_GT(first.first, 8u);
  EXPECT_EQ(errorsFound(), first);
}

TEST(PilotGallery, WarnsOfLabelsThatAreHardToRead) {
  Pilot pilot;
  AddLabel({}, "Fine", {4, 16}, {.size = 5.5f});
  // The text may not shrink below 8 to fit its box of one unit, so it runs over.
  AddLabel({}, "Big box", {16, 12}, {.box = {1, 1}})->minFontSize = 8;
  AddLabel({}, "Edge", {32, 9});
  AddLabel({}, "Small", {4, 9})->SetLocalScale(0.5f);
  // Letters drawn smaller than the label's size count, a power beside its letter does not.
  AddLabel({}, "Just under", {4, 6}, {.size = 5.48f});
  AddLabel({}, "<frac=3/4>", {9, 6}, {.size = 4.68f});
  AddLabel({}, "A <size=60%>tag</size>", {13, 6}, {.size = 6});
  AddLabel({}, "6cm<sup>2</sup>", {20, 6}, {.size = 6});
  AddLabel({}, "Under", {16, 3});
  AddLabel({}, "Over", {16.5, 3});
  AddLabel({}, "Behind a page", {26, 3}, {.size = 2});
  AddBox(NewObject({}, "Page", {26, 3}), {4, 4})->SetLayer(Layer::Menu);
  // Reaching past the edge behind a page that runs out to it.
  AddLabel({}, "Past the edge behind a page", {33, 14}, {.size = 2});
  AddBox(NewObject({}, "Wide page", {31, 14}), {6, 3})->SetLayer(Layer::Menu);
  // A size unit is 4 pixels here: 5.48 gives 21.9 and is named, 5.5 gives 22 and is not. The tag
  // at 60% of 6 gives 14.4. The texts behind pages would be 8 pixels high, yet are not listed.
  EXPECT_THAT(LabelFaults(pilot),
              testing::ElementsAre(HasSubstr("box\" overflows"), HasSubstr("\"Edge\" lies partly off"),
                                   HasSubstr("\"Small\" is only 16.0 px"), HasSubstr("\"Just under\" is only 21.9 px"),
                                   HasSubstr("\"3/4\" is only 18.7 px"), HasSubstr("\"A tag\" is only 14.4 px"),
                                   HasSubstr("\"Over\" overlaps \"Under\"")));
}

TEST(PilotGallery, TextCrossingTheEdgeIsOnItsWayNotCutOff) {
  Pilot pilot;
  const Ref<Label> coming = AddLabel({}, "Coming", {33, 15});
  const Ref<Label> going = AddLabel({}, "Going", {31.5f, 9});
  const Ref<Label> bobbing = AddLabel({}, "Bobbing", {32, 6});
  AddLabel({}, "Staying", {32, 3});
  // The earlier look must be taken before the labels move. Coming and Going then shift sideways by
  // 0.8 and 0.7, which excuses them; Bobbing's 0.01 upwards does not.
  const InkPlaces earlier = InkOfTexts(pilot);
  coming->SetPosition({32.2f, 15, 0});
  going->SetPosition({32.2f, 9, 0});
  bobbing->SetPosition({32, 6.01f, 0});
  EXPECT_THAT(LabelFaults(pilot, earlier),
              testing::ElementsAre(HasSubstr("\"Bobbing\" lies partly off"), HasSubstr("\"Staying\" lies partly off")));
  // Without an earlier look, all four are off the edge.
  EXPECT_EQ(LabelFaults(pilot).size(), 4u);
}

}  // namespace
}  // namespace vorby
