#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/dudid_u_riri/controller.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"
#include "story/vevuzi/multiples_clue.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

constexpr char kCounting[] = "Levels/Vevuzi/Hatchery/Stage1", kAsking[] = "Levels/Vevuzi/Hatchery/Stage2";
/// Where an egg's number stands once the egg is all the way up, above its hole.
constexpr float kNumberAboveHole = 0.756f;
constexpr float kHoleRows[] = {7.4f, 3.9f};

TEST(DudidURiriHatchery, EachSetHoldsTheNextMultipleBetweenItsNeighboursAndEggsQuickenWithTheScore) {
  EXPECT_EQ(EggNumbers(4, 0), (std::array{3, 4, 5}));
  EXPECT_EQ(EggNumbers(8, 5), (std::array{47, 48, 49}));
  EXPECT_EQ(EggNumbers(100, 9), (std::array{999, 1000, 1001}));
  // The count so far starts from 0, keeps its last four numbers, and asks for the next until the tenth.
  EXPECT_EQ(CountedSoFar(4, 0), "0, ?");
  EXPECT_EQ(CountedSoFar(4, 2), "0, 4, 8, ?");
  EXPECT_EQ(CountedSoFar(8, 5), "16, 24, 32, 40, ?");
  EXPECT_EQ(CountedSoFar(100, 10), "700, 800, 900, 1,000");
  const struct {
    int score;
    float counting, answering;
  } kBands[] = {{-40, 2.5f, 2.5f}, {150, 2.5f, 2.5f}, {151, 2, 2.25f},  {300, 2, 2.25f},
                {450, 1.5f, 2},    {600, 1, 1.75f},   {601, 0.5f, 1.5f}};
  for (const auto& band : kBands) {
    EXPECT_EQ(EggSeconds(band.score, false), band.counting) << band.score;
    EXPECT_EQ(EggSeconds(band.score, true), band.answering) << band.score;
  }
}

/// A number as an egg or a question writes it, commas and all.
std::optional<double> NumberIn(const std::string& text) {
  const std::string bare = Replace(Replace(text, ",", ""), "−", "-");
  if (!std::regex_match(bare, std::regex(R"(-?\d+(\.\d+)?)"))) return std::nullopt;
  return std::stod(bare);
}

struct Egg {
  std::string text;
  Vec2 centre;
};

/// The eggs that stand all the way up out of their holes.
std::vector<Egg> EggsUp(const Pilot& pilot) {
  std::vector<Egg> up;
  for (const SeenText& seen : pilot.TextsOn("Number")) {
    const Vec2 centre = seen.area.centre();
    for (const float row : kHoleRows) {
      if (std::abs(centre.y - (row + kNumberAboveHole)) < 0.02f) up.push_back({seen.text, centre});
    }
  }
  return up;
}

/// Waits for the egg that `isRight` picks to stand up, thinks, taps it and waits for the score to change. False when
/// the game ends first.
bool HatchTheRightEgg(Pilot& pilot, const std::function<bool(const std::string&)>& isRight) {
  while (!pilot.GameOver()) {
    for (const Egg& egg : EggsUp(pilot)) {
      if (!isRight(egg.text) || !pilot.CanTap(egg.text)) continue;
      pilot.Wait(0.1f);
      const int before = pilot.Score();
      pilot.TapAt(egg.centre);
      for (int frame = 0; frame < 120 && pilot.Score() == before && !pilot.GameOver(); ++frame) pilot.Step();
      // The clock can end the game as the egg is tapped.
      if (pilot.GameOver()) return false;
      EXPECT_GT(pilot.Score(), before) << egg.text;
      pilot.Wait(1.6f);
      return true;
    }
    pilot.Step(6);
  }
  return false;
}

TEST(DudidURiri, CountingOnInFoursEightsFiftiesAndHundredsHatchesFortyEggsAndTurnsTheTimeLeftIntoScore) {
  Pilot pilot(kCounting);
  pilot.Tap("Play");
  std::vector<int> multiples;
  int last = 0, hatched = 0;
  // The clue changes as a multiple is finished, so the child reads it again while waiting for the next egg.
  const auto isNext = [&](const std::string& text) {
    const int multiple = MultipleOnTheClue(pilot);
    if (multiple == 0) return false;
    if (multiples.empty() || multiples.back() != multiple) multiples.push_back(multiple), last = 0;
    if (NumberIn(text) != last + multiple) return false;
    // Under the clue, the count so far ends on the last right egg and asks for this one.
    EXPECT_TRUE(pilot.Read("Counted so far").ends_with(WithCommas(last) + ", ?")) << pilot.Read("Counted so far");
    return true;
  };
  while (HatchTheRightEgg(pilot, isNext)) {
    last += multiples.back();
    ++hatched;
  }
  EXPECT_EQ(multiples, (std::vector<int>{4, 8, 50, 100}));
  EXPECT_EQ(last, 1000);
  EXPECT_EQ(hatched, 4 * kRightPerMultiple);
  EXPECT_GE(pilot.Score(), 800);
}

/// The first hint lies along the path at the foot, with air between it and the lowest nests, far from the clue,
/// on every screen shape, however the eggs bob up and down in their holes: an egg takes a finger only where it
/// shows above its hole, so none lies unseen under the hint, which has nothing to make way for.
TEST(DudidURiri, TheFirstHintLiesAlongThePathWellBelowTheNests) {
  for (const char* scene : {kCounting, kAsking}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      const std::string where = std::string(scene) + " at " + std::to_string(width) + "x" + std::to_string(height);
      for (float waited = 0; waited < 12; waited += 0.25f) {
        pilot.Wait(0.25f);
        const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
        ASSERT_TRUE(box && box->active()) << where;
        const Rect hint = Rect::Around(box->position().xy(), box->size);
        // The lowest nests' rims lie about 0.7 below their holes.
        ASSERT_LT(hint.max.y, kHoleRows[1] - 0.7f - 0.3f) << where << " after " << waited << " s";
        for (const Ref<HatchEggs>& egg : FindAll<HatchEggs>()) {
          if (!egg->box->enabled()) continue;
          ASSERT_GE(egg->box->bounds().min.y, kHoleRows[1] - 0.15f) << where << " after " << waited << " s";
        }
      }
    }
  }
}

TEST(DudidURiri, EveryHatcheryHasAHoleForEachOfFiveEggsAndAnEggWaitsForOneToComeFree) {
  for (const char* scene : {kCounting, kAsking, "Levels/Vevuzi/VivezuriDoza/Stage1"}) {
    Pilot pilot(scene);
    EXPECT_GE(FindAll<LevelFourSettings_Vevuzi>().at(0)->eggSpots.size(), 5u) << scene;
  }
  // With two holes for the eggs of a set, two are up at most, and the play goes on.
  Pilot pilot(kAsking);
  const Ref<LevelFourSettings_Vevuzi> game = FindAll<LevelFourSettings_Vevuzi>().at(0);
  game->eggSpots.resize(2);
  pilot.Tap("Play");
  for (int look = 0; look < 40; ++look) {
    pilot.Wait(0.25f);
    const auto eggs = FindAll<HatchEggs>();
    EXPECT_LE(std::count_if(eggs.begin(), eggs.end(), [](const auto& egg) { return egg->box->enabled(); }), 2);
  }
  EXPECT_FALSE(pilot.GameOver());
}

TEST(DudidURiri, AWrongEggCracksEmptyAndCostsTwentyAndStaysCrackedTillTheSetEnds) {
  Pilot pilot(kCounting);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return !EggsUp(pilot).empty(); }, 10);
  std::optional<Egg> decoy;
  pilot.WaitUntil(
      [&] {
        for (const Egg& egg : EggsUp(pilot)) {
          if (NumberIn(egg.text) != 4 && pilot.CanTap(egg.text)) decoy = egg;
        }
        return decoy.has_value();
      },
      20);
  pilot.TapAt(decoy->centre);
  pilot.WaitUntil([&] { return pilot.Score() == -20; }, 2);
  // The cracked egg no longer shows its number, and a second tap on it costs nothing more.
  pilot.Wait(1);
  pilot.TapAt(decoy->centre);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), -20);
  HatchTheRightEgg(pilot, [](const std::string& text) { return NumberIn(text) == 4; });
  EXPECT_EQ(pilot.Score(), 0);
}

/// Works out a place-value question as a child would, from its words and numbers.
std::optional<double> WorkOut(const std::string& question) {
  std::vector<double> numbers;
  const std::string bare = Replace(Replace(question, ",", ""), "−", "-");
  static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
  for (auto it = std::sregex_iterator(bare.begin(), bare.end(), kNumber); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stod(it->str()));
  }
  const auto says = [&](std::string_view part) { return Contains(question, part); };
  if (says("more than") && numbers.size() == 2) return numbers[1] + numbers[0];
  if (says("less than") && numbers.size() == 2) return numbers[1] - numbers[0];
  if (says("colder") && numbers.size() == 2) return numbers[0] - numbers[1];
  if (says("warmer") && numbers.size() == 2) return numbers[0] + numbers[1];
  if (says("Round") && numbers.size() == 2) {
    const double to = numbers[1];
    return std::copysign(std::floor(std::abs(numbers[0]) / to + 0.5), numbers[0]) * to;
  }
  if (says("÷") && numbers.size() == 2) return numbers[0] / numbers[1];
  if (says("missing number") && numbers.size() == 3) return numbers[2] - numbers[0] - numbers[1];
  if (says("next number") && numbers.size() >= 2) {
    return numbers.back() + (numbers.back() - numbers[numbers.size() - 2]);
  }
  if (says("place") && !numbers.empty()) {
    const std::vector<std::pair<std::string, double>> kPlaces = {
        {"hundred thousands", 1e5}, {"ten thousands", 1e4}, {"millions", 1e6}, {"thousands", 1e3},
        {"hundreds", 100},          {"tens", 10},           {"ones", 1}};
    for (const auto& [place, value] : kPlaces) {
      if (says(place + " place")) return std::fmod(std::floor(std::abs(numbers.back()) / value), 10);
    }
  }
  return std::nullopt;
}

TEST(DudidURiri, AnsweringThePlaceValueQuestionsOnTheEggsReachesTheTopBandBeforeTheClockEnds) {
  Pilot pilot(kAsking);
  pilot.Tap("Play");
  int answered = 0;
  while (!pilot.GameOver()) {
    const std::string question = pilot.Read("Clue");
    const std::optional<double> answer = WorkOut(question);
    ASSERT_TRUE(answer) << question;
    const bool hatched = HatchTheRightEgg(pilot, [&](const std::string& text) {
      const std::optional<double> shown = NumberIn(text);
      return shown && std::abs(*shown - *answer) < 1e-6;
    });
    if (!hatched) break;
    ++answered;
  }
  EXPECT_GE(answered, 40);
  EXPECT_GE(pilot.Score(), 800);
}

}  // namespace
}  // namespace vorby::vevuzi::dudid_u_riri
