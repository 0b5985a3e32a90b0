#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <set>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/common/story_mode.h"
#include "story/radazoz/estimation_diving/diving.h"
#include "story/radazoz/estimation_diving/estimates.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr char kScene[] = "Levels/Radazoz/EstimationDiving/Stage2";

/// The sum on the card to the nearest ten, halves up, worked out here; empty while none is shown.
std::optional<int> EstimateOnTheCard(const Pilot& pilot) {
  const std::vector<SeenText> shown = pilot.TextsOn("Question");
  if (shown.empty()) return {};
  int a = 0, b = 0;
  char sign[4] = {};
  if (std::sscanf(shown[0].text.c_str(), "%d %3s %d", &a, sign, &b) != 3) return {};
  const int exact = std::string(sign) == "+" ? a + b : a - b;
  return (exact + 5) / 10 * 10;
}

/// Touches the sea so that Vorby swims to meet the nearest bubble below him with the estimate: across towards it, and
/// slower or faster down as he needs the time.
void SwimToTheEstimate(Pilot& pilot, int estimate) {
  const Vec2 diver = pilot.Where(Find("Diver"));
  std::optional<SeenText> best;
  for (const SeenText& bubble : pilot.TextsOn("Estimate")) {
    if (bubble.text != std::to_string(estimate) || bubble.area.centre().y > diver.y + 0.3f) continue;
    if (!best || bubble.area.centre().y > best->area.centre().y) best = bubble;
  }
  if (!best) {
    pilot.MoveTo(diver + Vec2{0, -1});  // nothing to catch yet: dive on
    return;
  }
  const Vec2 apart = best->area.centre() - diver;
  const float needed = std::abs(apart.x) / 2, coming = -apart.y / 2.1f;
  pilot.MoveTo(diver + Vec2{std::clamp(apart.x, -2.f, 2.f), needed > coming ? 0.5f : coming > needed + 2 ? -1.f : 0});
}

/// The floor's three boxes and three slots, and which box goes in each slot to make a true sum with the inverse sign.
struct FloorPanel {
  std::vector<Ref<Object>> boxes, slots;
  std::array<int, 3> order{0, 1, 2};
};

FloorPanel WorkOutTheInverse(const Pilot& pilot) {
  FloorPanel panel;
  for (const Ref<Object>& child : Find("Prove")->children()) {
    if (child->name() == "Box") panel.boxes.push_back(child);
    if (child->name() == "Slot") panel.slots.push_back(child);
  }
  const auto byX = [&](const Ref<Object>& a, const Ref<Object>& b) { return pilot.Where(a).x < pilot.Where(b).x; };
  std::sort(panel.slots.begin(), panel.slots.end(), byX);
  const bool minus = pilot.Read("Prove/Operator") == "−";
  const std::vector<SeenText> numbers = pilot.TextsOn("Number");
  const auto number = [&](int i) {
    const Vec2 at = pilot.Where(panel.boxes[i]);
    const auto nearest = std::min_element(numbers.begin(), numbers.end(), [&](const SeenText& a, const SeenText& b) {
      return Length(a.area.centre() - at) < Length(b.area.centre() - at);
    });
    return std::stoi(nearest->text);
  };
  do {
    const int x = number(panel.order[0]), y = number(panel.order[1]), z = number(panel.order[2]);
    if ((minus ? x - y : x + y) == z) break;
  } while (std::next_permutation(panel.order.begin(), panel.order.end()));
  return panel;
}

void PutInSlot(Pilot& pilot, const FloorPanel& panel, int slot) {
  pilot.Drag(pilot.Where(panel.boxes[panel.order[slot]]), pilot.Where(panel.slots[slot]), 0.4f);
  pilot.Wait(0.3f);
}

void ProveTheSum(Pilot& pilot) {
  const FloorPanel panel = WorkOutTheInverse(pilot);
  for (int k = 0; k < 3; ++k) PutInSlot(pilot, panel, k);
  pilot.Tap("Check");
}

/// Dives to the floor catching each estimate, and proves the sum there unless told to stop on the floor.
void DiveAndProve(Pilot& pilot, bool prove = true) {
  pilot.Press(pilot.Where(Find("Diver")) + Vec2{0, -1});
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > 20000) throw std::runtime_error("the game does not end");
    if (Find("Prove")) {
      pilot.Release();
      pilot.Wait(1.5f);
      if (!prove) return;
      ProveTheSum(pilot);
      pilot.WaitUntil([&] { return pilot.GameOver(); }, 10);
      return;
    }
    if (const std::optional<int> estimate = EstimateOnTheCard(pilot)) SwimToTheEstimate(pilot, *estimate);
    pilot.Wait(0.15f);
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  DiveAndProve(pilot);
});

TEST(EstimationDivingColumn, CatchingTheEstimatesAndProvingTheSumEarnsThreeGemsAndTheTrophy) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Estimation Diving: Stage 2", kScene);
  EXPECT_TRUE(pilot.Sees("nearest ten"));
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  DiveAndProve(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t03_2")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t03_2"));
}

// The first moments show what to catch: a row of three bubbles, the estimate on one of them, rises into sight within
// three seconds of the dive, while the hand that shows the first touch is still up, with no words over the way down.
TEST(EstimationDivingColumn, TheFirstRowOfBubblesIsInSightSoonAfterTheDiveBeginsWithTheEstimateOnOne) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    float seconds = 0;
    std::vector<SeenText> inSight;
    for (; inSight.size() < 3 && seconds < 6; seconds += 0.1f) {
      pilot.Wait(0.1f);
      inSight = pilot.TextsOn("Estimate");
      std::erase_if(inSight, [](const SeenText& bubble) { return bubble.text.empty(); });
    }
    EXPECT_LE(seconds, 3) << width;
    ASSERT_EQ(inSight.size(), 3u) << width;
    const std::optional<int> estimate = EstimateOnTheCard(pilot);
    ASSERT_TRUE(estimate) << width;
    EXPECT_EQ(std::count_if(inSight.begin(), inSight.end(),
                            [&](const SeenText& bubble) { return bubble.text == std::to_string(*estimate); }),
              1)
        << width;
    const Ref<Object> tutorial = Find("Tutorial");
    ASSERT_TRUE(tutorial) << width;
    EXPECT_TRUE(tutorial->active()) << width;
    EXPECT_TRUE(pilot.TextsOn("Tutorial").empty()) << width;
  }
}

TEST(EstimationDivingColumn, TheFloorsCheckWantsABoxInEverySlotAndPaysOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  DiveAndProve(pilot, false);
  const int before = pilot.Score();
  pilot.Tap("Check");  // no box is placed yet
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), before);
  const FloorPanel panel = WorkOutTheInverse(pilot);
  for (int k = 0; k < 3; ++k) PutInSlot(pilot, panel, k);
  // Lifting the first box out again leaves its slot empty.
  pilot.Drag(pilot.Where(panel.slots[0]), {16, 14}, 0.4f);
  pilot.Wait(0.6f);
  pilot.Tap("Check");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), before);
  PutInSlot(pilot, panel, 0);
  pilot.Tap("Check");
  pilot.Tap("Check");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), before + 50);
}

TEST(EstimationDivingColumn, TheClamOnTheSeaBedOpensShowsItsPearlAndLetsItSinkAway) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  DiveAndProve(pilot, false);
  const Ref<ClamBehaviour> clam = Find("Clam")->Get<ClamBehaviour>();
  ASSERT_TRUE(clam);
  const int score = pilot.Score();

  // The first tap opens it; the pearl stays hidden until the next.
  pilot.Tap(clam->object());
  pilot.Wait(1);
  EXPECT_FALSE(clam->pearl->active());
  EXPECT_TRUE(clam->shell->object()->active());

  // The next shows the pearl, which follows the finger up and slips away when it is let go.
  const Vec2 at = pilot.Where(clam->object());
  pilot.Press(at);
  EXPECT_TRUE(clam->pearl->active());
  EXPECT_TRUE(clam->altClam->active());
  EXPECT_FALSE(clam->shell->object()->active());
  pilot.MoveTo(at + Vec2{0.5f, 2}, 0.3f);
  EXPECT_NEAR(pilot.Where(clam->pearl).y, at.y + 2, 0.3f);
  pilot.Release();
  pilot.WaitUntil([&] { return clam->pearl->localPosition().y <= ClamBehaviour::kRestY; }, 5);
  EXPECT_FLOAT_EQ(clam->pearl->localPosition().y, ClamBehaviour::kRestY);
  EXPECT_GT(clam->pearl->opacity(), 0.5f);
  pilot.Wait(2.2f);
  EXPECT_FLOAT_EQ(clam->pearl->opacity(), 0);

  // After that a touch only counts: the pearl is no longer moved, and the clam never touches the score.
  const Vec3 rest = clam->pearl->position();
  pilot.Drag(at, at + Vec2{0, 3}, 0.3f);
  EXPECT_EQ(clam->pearl->position(), rest);
  EXPECT_EQ(pilot.Score(), score);
  ProveTheSum(pilot);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 10);
  EXPECT_EQ(pilot.Score(), score + 50);
}

TEST(EstimationDivingColumn, APearlLiftedWellClearOfItsClamSlipsFromTheFinger) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  DiveAndProve(pilot, false);
  const Ref<ClamBehaviour> clam = Find("Clam")->Get<ClamBehaviour>();
  const Vec2 at = pilot.Where(clam->object());
  pilot.TapAt(at);
  pilot.Wait(1);
  pilot.Press(at);
  pilot.MoveTo(at + Vec2{0, ClamBehaviour::kLiftLimit + 1.5f}, 0.4f);
  const float top = clam->pearl->localPosition().y;
  EXPECT_LT(top, ClamBehaviour::kLiftLimit + 0.5f);  // it stopped following
  pilot.Wait(0.2f);
  EXPECT_LT(clam->pearl->localPosition().y, top);  // and sinks while the finger is still down
  pilot.Release();
}

TEST(EstimationDivingColumn, EachListedAnswerIsItsSumToTheNearestTenAndOneOfItsBubbles) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_t03_2")(pilot, "Lvl_t03_2", "practice", 100)) {
    std::smatch numbers;
    ASSERT_TRUE(std::regex_search(question.text, numbers, std::regex("([0-9]+) (\\S+) ([0-9]+)")));
    const int a = std::stoi(numbers[1]), b = std::stoi(numbers[3]);
    const bool plus = numbers[2] == "+";
    EXPECT_EQ(std::to_string(RoundToNearest(plus ? a + b : a - b, 10)), question.answer) << question.text;
    EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1) << question.text;
  }
}

TEST(EstimationDivingColumn, WrongEstimatesChangeOneDigitAndNeverMatchTheAnswer) {
  RandomSource random(9);
  for (int answer : {10, 90, 100, 300, 990, 1000}) {
    for (int i = 0; i < 300; ++i) {
      const int wrong = WrongEstimate(answer, random);
      EXPECT_NE(wrong, answer);
      EXPECT_GT(wrong, 0);
      EXPECT_EQ(wrong % 10, 0);
      const int apart = std::abs(wrong - answer);
      EXPECT_TRUE(apart % 100 == 0 || apart < 100) << answer << " " << wrong;
    }
  }
  for (int i = 0; i < 2000; ++i) {
    const DivingSum sum = SeaSum(random);
    EXPECT_EQ(sum.estimate(), RoundToNearest(sum.exact(), 10));
    EXPECT_LE(sum.estimate(), 1000);
  }
  BubbleDeal deal;
  int right = 0;
  for (int i = 0; i < 30; ++i) right += deal.Next(340, random) == 340 ? 1 : 0;
  EXPECT_EQ(right, 10);
}

}  // namespace
}  // namespace vorby::radazoz::estimation_diving
