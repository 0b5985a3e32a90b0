/*
 * Checks a counting game in two ways: its number rules are called directly, and its scene is
 * played through a pilot that reads the texts on screen and taps. The clue's words give the
 * multiple, the leaves give numbers and places, and the smallest fitting leaf above the last one
 * counted is tapped. A hop counts as made once the score rises. Callers keep `multiple` and `last`
 * between hops, starting both at 0, so the count carries on from one call to the next.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/deda_rezuruvu/controller.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::deda_rezuruvu {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/VineSwinging/Stage1";

TEST(DedaRezuruvuCounting, EachStretchCountsOnThreeMultiplesBesideDecoysAndTheGripShortensWithScore) {
  RandomSource random;
  for (int stretch = 0; stretch < 3; ++stretch) {
    // The index is the multiple's place, from 0, in the order 6, 7, 9, 25. For 6 on stretch 1 the
    // right numbers start at 6 * (3 + 0 + 1) = 24, then go to 30 and 36. Front and back lie 1
    // apart, or 10 for 25, with back the larger.
    for (const auto& [multiple, index, gap] : {std::tuple{6, 0, 1}, {9, 2, 1}, {25, 3, 10}}) {
      const auto pairs = LayOutStretch(multiple, index, stretch, random);
      for (int k = 0; k < kPairs; ++k) {
        EXPECT_EQ(pairs[k].right(), multiple * (3 * stretch + k + 1));
        EXPECT_EQ(pairs[k].back - pairs[k].front, gap);
      }
    }
  }
  // At 150 the grip stays as it was, 6 or 5. In the other rows the result differs from the grip
  // before, so there the score decides.
  const struct {
    int score;
    float before, seconds;
  } kGrips[] = {{0, 3, 6}, {99, 5, 6}, {150, 6, 6}, {150, 5, 5}, {200, 6, 5}, {350, 6, 4}, {400, 6, 3}, {-60, 3, 6}};
  for (const auto& grip : kGrips) EXPECT_EQ(GripSeconds(grip.score, grip.before), grip.seconds) << grip.score;
  EXPECT_EQ(HangingPoint(51, 1), 25);
  EXPECT_EQ(HangingPoint(51, 0), 46);
  EXPECT_EQ(HangingPoint(6, 0), 3);
}

// The closing full stop is part of the match, so "six" cannot match the start of a longer word. 0
// means that no known multiple is named.
int MultipleNamed(const std::string& clue) {
  const std::map<std::string, int> kWords{{"six", 6}, {"seven", 7}, {"nine", 9}, {"twenty-five", 25}};
  for (const auto& [word, multiple] : kWords) {
    if (clue.find("multiples of " + word + ".") != std::string::npos) return multiple;
  }
  return 0;
}

/// The clue of the stretch in view.
int MultipleOnTheClue(const Pilot& pilot) {
  for (const SeenText& seen : pilot.TextsOn("Clue")) {
    // The stage is 32 wide, so only a clue within 4 of its middle counts; while none is there the
    // result is 0.
    if (std::abs(seen.area.centre().x - 16) < 4) return MultipleNamed(seen.text);
  }
  return 0;
}

struct Leaf {
  int number = 0;
  Vec2 centre;
  std::string text;
};

/// The leaves on the stage, with the numbers they show.
std::vector<Leaf> LeavesInView(const Pilot& pilot) {
  std::vector<Leaf> leaves;
  for (const SeenText& seen : pilot.TextsOn("Leaf")) {
    const Vec2 centre = seen.area.centre();
    if (centre.x > 0 && centre.x < 32) leaves.push_back({std::stoi(seen.text), centre, seen.text});
  }
  return leaves;
}

/// Counts on from `last` in the clue's multiple, as a child does, and says which leaf comes next.
std::optional<Leaf> NextInTheCount(const Pilot& pilot, int multiple, int last) {
  std::optional<Leaf> next;
  for (const Leaf& leaf : LeavesInView(pilot)) {
    // Keeps the smallest fit whatever order the leaves come in: after 6 in sixes, 12 wins over 18,
    // and 13 is passed over. `multiple` must not be 0, which the caller sees to.
    if (leaf.number > last && leaf.number % multiple == 0 && (!next || leaf.number < next->number)) next = leaf;
  }
  return next;
}

/// Taps the next leaf in the count once it hangs still and can be tapped, and waits for the hop to pay. False when
/// the game ends first.
bool HopToTheNextVine(Pilot& pilot, int& multiple, int& last) {
  std::optional<Leaf> seen;
  while (!pilot.GameOver()) {
    const int shown = MultipleOnTheClue(pilot);
    // A changed clue starts a new count. A clue out of view reads as 0, which also clears `last`
    // and leaves no leaf to tap until a clue is back.
    if (shown != multiple) multiple = shown, last = 0;
    const std::optional<Leaf> next = multiple ? NextInTheCount(pilot, multiple, last) : std::nullopt;
    // Still means that two looks in a row found the leaf in the same place, so the first look
    // never taps. `seen` is renewed before the wait, to give the next look something to compare
    // with.
    const bool still = next && seen && Distance(next->centre, seen->centre) < 0.01f;
    seen = next;
    if (!still || !pilot.CanTap(next->text)) {
      pilot.Wait(0.2f);
      continue;
    }
    pilot.Wait(0.5f);
    const int before = pilot.Score();
    pilot.TapAt(next->centre);
    // If the score has not risen after 300 frames, the outer loop looks afresh and tries again
    // with the same `last`.
    for (int frame = 0; frame < 300 && pilot.Score() <= before && !pilot.GameOver(); ++frame) pilot.Step();
    // The score is tested before the loop looks at the game's end again, so a hop that pays on the
    // very last frame still counts.
    if (pilot.Score() > before) {
      last = next->number;
      return true;
    }
  }
  return false;
}

TEST(DedaRezuruvu, CountingOnInEveryMultipleCrossesEveryStretchAndTurnsTheTimeLeftIntoScore) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int multiple = 0, last = 0, hops = 0;
  std::vector<int> multiples;
  while (HopToTheNextVine(pilot, multiple, last)) {
    // Notes a multiple only when it changes, so the nine hops made in one multiple leave a single
    // entry.
    if (multiples.empty() || multiples.back() != multiple) multiples.push_back(multiple);
    ++hops;
  }
  EXPECT_EQ(multiples, (std::vector<int>{6, 7, 9, 25}));
  EXPECT_EQ(hops, 4 * 3 * 3);
  // The 36 hops pay 30 each, 1080 in all; the time left must bring at least 60 more.
  EXPECT_GE(pilot.Score(), 36 * 30 + 60);
  EXPECT_TRUE(pilot.GameOver());
}

/// Where a picture lies on the stage.
Rect OnScreen(Ref<Renderer> drawn) {
  const Rect world = drawn->bounds();
  const float depth = drawn->position().z;
  return {OnStage(drawn, {world.min, depth}), OnStage(drawn, {world.max, depth})};
}

/// The bough, leaves and clue of the stretch ahead stay out of sight on the widest screen until Vorby sets off for it,
/// where a scrap of them would show at the screen's right edge, and come into view with it.
TEST(DedaRezuruvu, NothingOverheadOfTheStretchAheadShowsAtTheEdgeOfAWideScreenBeforeOrAfterACrossing) {
  Pilot pilot(kScene, {.width = 2400, .height = 1080});
  pilot.Tap("Play");
  const auto ahead = [] {
    int seen = 0;
    for (const Ref<Renderer>& drawn : FindAll<Renderer>()) {
      if (!drawn->object()->active()) continue;
      // Climbs to the root, because the name sits on an ancestor or on the object itself, not
      // always on what is drawn.
      for (Ref<Object> up = drawn->object(); up; up = up->parent()) {
        if (up->name() == kOverhead) seen += OnScreen(drawn).max.x > kStage.max.x;
      }
    }
    return seen;
  };
  EXPECT_EQ(ahead(), 0);
  int multiple = 0, last = 0;
  // Three hops finish the first stretch, and the wait after them leaves time for the crossing.
  for (int hop = 0; hop < 3; ++hop) ASSERT_TRUE(HopToTheNextVine(pilot, multiple, last));
  pilot.Wait(6);
  EXPECT_EQ(ahead(), 0);
  // A full set of leaves, two to a pair, shows that the next stretch did arrive.
  EXPECT_EQ(LeavesInView(pilot).size(), 2u * kPairs);
}

/// The first hint lies on the lagoon between the teleporter's panel, which counts the attempts from the start, and the
/// vines and their leaves, clear of Vorby and the monster, until the first leaf is tapped.
TEST(DedaRezuruvu, TheFirstHintLiesOnTheLagoonClearOfTheTeleportersPanelUntilTheFirstLeafIsTapped) {
  for (const auto& [language, width, height] : {std::tuple{kEnglish, 1280, 720},
                                                {kRussian, 1280, 720},
                                                {kArabic, 1280, 720},
                                                {kEnglish, 1024, 768},
                                                {kEnglish, 2400, 1080}}) {
    const std::string where = fmt::format("language {} at {}x{}", language, width, height);
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kScene, [&, language = language] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    pilot.Wait(1);
    const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
    ASSERT_TRUE(box && box->active()) << where;
    const Rect hint = Rect::Around(box->position().xy(), box->size);
    const Ref<Panel> teleporter = Find("Teleporter/Panel")->Get<Panel>();
    EXPECT_FALSE(OnScreen(teleporter).Overlaps(hint)) << where;
    for (const Leaf& leaf : LeavesInView(pilot)) EXPECT_LT(hint.max.y + 4, leaf.centre.y) << where;
    for (const char* character : {"Vorby", "Sea monster"}) {
      for (const Ref<Renderer>& part : Find(character)->GetAllInChildren<Renderer>()) {
        if (part->live()) EXPECT_FALSE(OnScreen(part).Overlaps(hint)) << part->path() << ", " << where;
      }
    }
    // The hop reads the clue's English number words, so the other languages stop here.
    if (language != kEnglish) continue;
    int count = 0, last = 0;
    ASSERT_TRUE(HopToTheNextVine(pilot, count, last));
    EXPECT_FALSE(box->active()) << where;
    EXPECT_TRUE(pilot.Sees("Four attempts remaining.")) << where;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DedaRezuruvu, AWeakVineSnapsAndAGripHeldTooLongTeleportsEachCostingAnAttemptUntilTheTeleporterIsOffline) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const int multiple = MultipleOnTheClue(pilot);
  const auto decoy = [&] {
    for (const Leaf& leaf : LeavesInView(pilot)) {
      // With 6, the numbers 5, 7 and 11 pass the test below 12; the leaf must also be open to a
      // tap.
      if (leaf.number % multiple != 0 && leaf.number < 2 * multiple && pilot.CanTap(leaf.text)) return leaf;
    }
    throw std::runtime_error("no decoy beside the first vine");
  };
  pilot.TapAt(decoy().centre);
  pilot.WaitFor("Three attempts remaining.");
  pilot.WaitUntil([&] { return pilot.Score() == -30; }, 3);

  int count = 0, last = 0;
  // The right hop pays back the 30 that the snapped vine cost, bringing -30 to 0.
  HopToTheNextVine(pilot, count, last);
  EXPECT_EQ(pilot.Score(), 0);
  // From here on nothing is tapped, so the grip runs out again and again, and each time an attempt
  // goes.
  pilot.WaitFor("DANGER IMMINENT!", 8);
  pilot.WaitFor("Two attempts remaining.", 5);
  pilot.WaitUntil([&] { return pilot.Score() == -30; }, 3);
  pilot.WaitFor("Final attempt!", 10);
  pilot.WaitFor("Teleporter offline.", 10);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 5);
}

TEST(DedaRezuruvu, ATapThatReachesTheControllerPastTheLastPairIsIgnored) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<LevelTwoSettings_Vevuzi> game = dynamic_cast<LevelTwoSettings_Vevuzi*>(&*GenericSettings::Current());
  int multiple = 0, last = 0;
  while (game->currentEgg() < kPairs) HopToTheNextVine(pilot, multiple, last);
  pilot.WaitUntil([&] { return !game->running(); }, 3);
  // Calls the controller directly, since no leaf is tapped here. Both sides are tried, so neither
  // a right nor a wrong choice may count.
  for (const Side side : {kFront, kBack}) EXPECT_EQ(game->CheckEggs(side), Choice::Ignored);
  pilot.WaitUntil([&] { return game->currentEgg() == kPairs + 1; }, 3);
  // The ignored calls cost no attempt.
  EXPECT_EQ(game->lives(), 4);
}

}  // namespace
}  // namespace vorby::vevuzi::deda_rezuruvu
