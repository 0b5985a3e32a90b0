/*
 * Plays the shooting stage as a child would, and checks its rules without playing where that is
 * quicker. An order's text and a solid's picture are both turned into the same pair of numbers,
 * solid and colour, and a tap goes to the sprite whose pair equals the order's. The object named
 * "Q" is the wave in play, so a different "Q" means that a new wave has come. The later tests draw
 * waves, read the tables, or step frame by frame and compare bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"
#include "pilot/pilot.h"
#include "story/reravezud/vuvazoro_razudo/controller.h"
#include "story/reravezud/vuvazoro_razudo/solids.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::vuvazoro_razudo {
namespace {

constexpr char kScene[] = "Levels/Reravezud/VuvazoroRazudo/Stage1";
/// A child reads the order and looks for the solid as it comes down.
constexpr float kLookingSeconds = 2.5f;

/// The words of an order, in the order of the solids' and colours' numbers.
constexpr const char* kSolidWords[] = {"cone", "cube", "cuboid", "cylinder", "pyramid", "sphere", "triangular prism"};
constexpr const char* kColourWords[] = {"red", "green", "blue", "yellow", "orange"};

// Both numbers count from 0, so -1 marks a part that was not recognised.
struct Order {
  int solid = -1, colour = -1;
};

/// What the order at the bottom left asks for.
Order ReadOrder(const Pilot& pilot) {
  const std::string order = pilot.Read("Order");
  Order read;
  for (int colour = 0; colour < kColourNames; ++colour) {
    // The spaces on both sides make the colour match as a whole word. "Shoot the blue cylinder"
    // holds " blue ", so colour becomes 2.
    if (order.find(std::string(" ") + kColourWords[colour] + " ") != std::string::npos) read.colour = colour;
  }
  for (int solid = 0; solid < kSolidKinds; ++solid) {
    // The solid closes the sentence, so only the end is compared: "Shoot the orange triangular
    // prism" gives 6. Text that ends in none of the words leaves -1.
    if (order.ends_with(std::string(" ") + kSolidWords[solid])) read.solid = solid;
  }
  return read;
}

/// What a solid on the screen is: the kind whose outline its picture matches, and the colour nearest its own.
Order Recognise(const Sprite& sprite) {
  const Image seen = *sprite.picture.Pixels();
  Order read;
  int fewest = INT_MAX;
  for (int solid = 0; solid < kSolidKinds; ++solid) {
    // Drawn at the width of the picture seen, so that one x and y means the same spot in both. The
    // grey is of no matter here, since only alpha is compared.
    const Image drawn = *Picture::FromSvg(SolidSvg(solid, 0x888888, seen.width)).Pixels();
    int mismatched = 0;
    for (int y = 0; y < seen.height; ++y) {
      // Adds one for each pixel that is inside one outline and outside the other.
      for (int x = 0; x < seen.width; ++x) mismatched += (seen.At(x, y).a > 0.5f) != (drawn.At(x, y).a > 0.5f);
    }
    if (mismatched < fewest) read.solid = solid, fewest = mismatched;
  }
  // The colour whose drawing of that solid its pixels are nearest.
  float nearest = 1e9f;
  for (int colour = 0; colour < kColourNames; ++colour) {
    // Needs the kind found above: with another solid's outline, the background would count as a
    // difference in colour.
    const Image drawn = *Picture::FromSvg(SolidSvg(read.solid, kSolidColours[colour], seen.width)).Pixels();
    float difference = 0;
    // Every second pixel of every second row is a quarter of the work, and the colours are still
    // summed over the whole picture.
    for (int y = 0; y < seen.height; y += 2) {
      for (int x = 0; x < seen.width; x += 2) {
        const Colour a = seen.At(x, y), b = drawn.At(x, y);
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    }
    if (difference < nearest) read.colour = colour, nearest = difference;
  }
  return read;
}

// Empty while no wave is in play. Solids already doomed are left out, so a caller gets only those
// still in the game.
std::vector<Ref<Sprite>> SolidsOnScreen() {
  std::vector<Ref<Sprite>> solids;
  const Ref<Object> wave = Find("Q");
  if (!wave) return solids;
  for (const Ref<Object>& solid : wave->children()) {
    if (!IsDoomed(solid)) solids.push_back(solid->GetInChildren<Sprite>());
  }
  return solids;
}

/// Waits for the next wave, and gives it time to come down.
void NextWave(Pilot& pilot, Ref<Object>& last) {
  // The end of the game ends the wait too, as no further wave may come, so a caller that plays on
  // must ask GameOver first. Updating last afterwards keeps the same wave from being taken twice.
  pilot.WaitUntil([&] { return pilot.GameOver() || (Find("Q") && Find("Q") != last); });
  last = Find("Q");
  pilot.Wait(kLookingSeconds);
}

TEST(VuvazoroRazudo, ShootingTheSolidThatEachOrderNamesEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Ref<Object> last;
  int waves = 0;
  while (!pilot.GameOver()) {
    NextWave(pilot, last);
    if (pilot.GameOver()) break;
    const Order order = ReadOrder(pilot);
    ASSERT_GE(order.solid, 0) << pilot.Read("Order");
    ASSERT_GE(order.colour, 0) << pilot.Read("Order");
    int found = 0;
    for (const Ref<Sprite>& solid : SolidsOnScreen()) {
      const Order seen = Recognise(*solid);
      if (seen.solid != order.solid || seen.colour != order.colour) continue;
      // Read again before each tap, so that the 50 points are measured for this solid alone and
      // not for the game so far.
      const int before = pilot.Score();
      // The place is asked for at the moment of the tap, because the solids keep moving.
      pilot.TapAt(pilot.Where(solid));
      EXPECT_EQ(pilot.Score(), before + 50) << pilot.Read("Order");
      ++found;
      pilot.Wait(0.4f);
    }
    EXPECT_GE(found, 1) << pilot.Read("Order");
    ++waves;
  }
  EXPECT_GE(waves, 30);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VuvazoroRazudo, ASolidTappedTwiceAtOnceIsJudgedOnceAndAWrongOneCosts) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Ref<Object> last;
  NextWave(pilot, last);
  const Order order = ReadOrder(pilot);
  // Each solid of the wave overwrites one of these two, so they end as the last that matches the
  // order and the last that does not.
  Ref<Sprite> right, wrong;
  for (const Ref<Sprite>& solid : SolidsOnScreen()) {
    const Order seen = Recognise(*solid);
    (seen.solid == order.solid && seen.colour == order.colour ? right : wrong) = solid;
  }
  ASSERT_TRUE(right && wrong);
  // Kept for both taps: the first may take the solid away, and the second must still land on the
  // same spot.
  const Vec2 at = pilot.Where(right);
  pilot.TapAt(at);
  pilot.TapAt(at);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 50);
  pilot.TapAt(pilot.Where(wrong));
  pilot.Wait(0.5f);
  // The wrong solid takes off 25: 50 - 25 = 25.
  EXPECT_EQ(pilot.Score(), 25);
}

TEST(VuvazoroRazudo, WavesComeEveryEightSecondsWithFiveSolidsFromFiveHundredPoints) {
  RandomSource random(9);
  // The scores lie on either side of the step: 499 still gives three solids and 500 gives five. A
  // score below zero must draw as a low one does.
  for (const auto& [score, solids] : {std::pair(499, 3), {500, 5}, {-25, 3}}) {
    for (int draw = 0; draw < 300; ++draw) {
      const Wave wave = DrawWave(random, score);
      int placed = 0, targets = 0;
      // A lane holds a solid's number, or a negative one when it is empty, so lanes at 0 or more
      // are counted as placed.
      for (const int lane : wave.lanes) placed += lane >= 0, targets += lane == wave.target;
      EXPECT_EQ(placed, solids);
      EXPECT_EQ(targets, 1) << "the ordered solid stands in one lane";
    }
  }
  // Nothing shot: the score stays, and the wave goes after its eight seconds.
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // This may be a wave already under way, so the test waits for the next one and counts that from
  // its start.
  Ref<Object> wave = Find("Q");
  pilot.WaitUntil([&] { return Find("Q") && Find("Q") != wave; });
  wave = Find("Q");
  int frames = 0;
  while (Find("Q") == wave) pilot.Step(), ++frames;
  // At 60 frames a second, eight seconds are 480 frames, and the tolerance allows three either
  // way.
  EXPECT_NEAR(frames / 60.f, 8, 0.05f);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(VuvazoroRazudo, EverySolidHasTheNumbersOfItsKindAndEveryOrderItsWords) {
  const struct {
    int solid;
    Properties properties;
  } kKinds[] = {{kCube, {6, 12, 8}}, {kCuboid, {6, 12, 8}}, {kPyramid, {5, 8, 5}}, {kTriangularPrism, {5, 9, 6}}};
  for (const auto& kind : kKinds) {
    const Properties p = PropertiesOf(kind.solid);
    EXPECT_EQ(p.faces + p.vertices - p.edges, 2) << kind.solid;  // Euler, for the polyhedra
    // With faces and edges fixed, the sum above settles the vertices as well: for the cube, 2 + 12
    // - 6 = 8.
    EXPECT_EQ(p.faces, kind.properties.faces);
    EXPECT_EQ(p.edges, kind.properties.edges);
  }
  Pilot pilot;
  for (int language = 0; language < 9; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/ShootingShapes").GetFile(0);
    ASSERT_EQ(words.size(), 52u) << language;
    for (int paragraph = 0; paragraph < 52; ++paragraph) {
      EXPECT_EQ(words[paragraph].empty(), paragraph == 0 || paragraph == 9 || paragraph == 46) << paragraph;
    }
    // The end is not included, so this takes paragraphs 10 to 44: seven solids in five colours
    // make 35. The set drops duplicates, so two orders worded alike would make it smaller.
    const std::set<std::string> orders(words.begin() + 10, words.begin() + 45);
    EXPECT_EQ(orders.size(), 35u) << "every order differs, in language " << language;
  }
  TextReader::ChangeLanguage(0);
  EXPECT_EQ(TableText("Reravezud/ShootingShapes", 0, 10 + TargetOf(kCylinder, kBlue)), "Shoot the blue cylinder");
  // The last solid in the last colour stands at 10 + 34, the end of the orders.
  EXPECT_EQ(TableText("Reravezud/ShootingShapes", 0, 44), "Shoot the orange triangular prism");
}

// A solid waits out of sight in the crater for its turn, then each flies clear of the others and of the first hint,
// so that a tap meant for one never lands on another.
TEST(VuvazoroRazudo, NoSolidOfAWaveLiesOverAnotherOrUnderTheFirstHint) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const auto game = Find("Player")->Get<W1L4S1Settings>();
  const Ref<Panel> hint = Find("Tutorial")->GetInChildren<Panel>();
  ASSERT_TRUE(hint && hint->live());
  const Rect box = hint->bounds();
  int waves = 0, hidden = 0;
  size_t most = 0;
  // Runs until the fourth wave appears or play stops. The step is in the loop's head, so a frame
  // without a wave still moves the game on.
  for (Ref<Object> wave; waves <= 3 && game->playing(); pilot.Step()) {
    if (!game->q) continue;
    if (game->q != wave) {
      wave = game->q;
      // From the second wave on, five solids at once, as from five hundred points.
      if (++waves == 2) game->SetScore(500);
    }
    std::vector<Rect> taps;
    for (const Ref<Collider>& solid : wave->GetAllInChildren<Collider>()) {
      if (!solid->live()) {
        ++hidden;
        EXPECT_FALSE(solid->GetInChildren<Sprite>()->live()) << "a solid that cannot be tapped is not seen";
        continue;
      }
      taps.push_back(solid->bounds());
    }
    // The most solids that could be tapped in one frame. Together with hidden it shows at the end
    // that there was something to compare.
    most = std::max(most, taps.size());
    for (size_t i = 0; i < taps.size(); ++i) {
      if (waves == 1) EXPECT_FALSE(taps[i].Overlaps(box)) << "wave " << waves;
      // Starting at i + 1 compares each pair once: five solids make ten pairs.
      for (size_t j = i + 1; j < taps.size(); ++j) EXPECT_FALSE(taps[i].Overlaps(taps[j])) << "wave " << waves;
    }
  }
  EXPECT_GT(waves, 3);
  EXPECT_GT(hidden, 0);
  EXPECT_EQ(most, 5u);
}

TEST(VuvazoroRazudo, TheRocksThatTheVolcanoThrowsFallBackWellBelowTheBar) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // Counts sightings, not rocks: one rock in view for ten frames adds ten. Without it the test
  // would pass if no rock flew.
  int rocksSeen = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    pilot.Step();
    for (const Ref<W1L4S1RockFlying>& rock : FindAll<W1L4S1RockFlying>()) {
      ++rocksSeen;
      EXPECT_LT(rock->GetInChildren<Renderer>()->bounds().max.y, kit::kTopBarFoot - 1) << frame;
    }
  }
  EXPECT_GT(rocksSeen, 0);
}

}  // namespace
}  // namespace vorby::reravezud::vuvazoro_razudo
