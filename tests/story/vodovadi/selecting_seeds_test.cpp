/*
 * Plays the seed-slicing game through a Pilot and checks the sums and labels behind it.
 * AnswerOnTheCard reads the two fractions and the sign from the card and works out the label to
 * cut, and the slicing helpers in story use it to find that seed within kInTheAir. Some tests play
 * or slice; others only watch the seeds fly, or leave them to grow. The last two open no scene and
 * draw questions and labels straight from a RandomSource.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <optional>

#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/slicing.h"
#include "story/vodovadi/selecting_seeds/controller.h"
#include "story/vodovadi/selecting_seeds/sums.h"

namespace vorby::vodovadi::selecting_seeds {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/SelectingSeeds/Stage1";

struct Read {
  int numerator, denominator;
};

std::optional<Read> FractionIn(const std::string& text) {
  Read read{};
  // sscanf returns how many numbers it filled in, so "5/" gives 1 and counts as no fraction.
  if (std::sscanf(text.c_str(), "%d/%d", &read.numerator, &read.denominator) != 2) return std::nullopt;
  return read;
}

/// Works out the sum on the card, in lowest terms, as a child would write it on a seed.
std::string AnswerOnTheCard(const Pilot& pilot) {
  // Both results are dereferenced at once, so the card must already show a sum when this is
  // called.
  const Read a = *FractionIn(pilot.Read("Fraction1")), b = *FractionIn(pilot.Read("Fraction2"));
  // For 1/2 + 1/6 the common bottom is 6, the tops become 3 and 1, and 4/6 divided by the common
  // factor 2 gives "2/3". A sign other than "+" is taken as a subtraction.
  const int bottom = std::lcm(a.denominator, b.denominator);
  const int left = a.numerator * bottom / a.denominator, right = b.numerator * bottom / b.denominator;
  const int top = pilot.Read("Symbol") == "+" ? left + right : left - right;
  const int common = std::gcd(top, bottom);
  return fmt::format("{}/{}", top / common, bottom / common);
}

constexpr char kSeed[] = "Seed(Clone)";
/// A gently thrown seed peaks with its label just clear of the ground, where a child swipes it all the same.
constexpr Rect kInTheAir{{2, 3}, {30, 10.5f}};

// With wrong set, the search is for a seed whose label differs from the wanted one.
std::optional<SeenText> SeedShowing(const Pilot& pilot, const std::string& wanted, bool wrong = false) {
  return story::FlyingLabel(pilot, kSeed, wanted, wrong, kInTheAir);
}

/// Plays to the end and says how many seeds it sliced.
int PlaySlicingEveryAnswer(Pilot& pilot) {
  pilot.Tap("Play");
  // The function itself is handed over, not its result, so that the answer can be worked out again
  // whenever the card changes.
  return story::PlaySlicingEveryAnswer(pilot, kSeed, AnswerOnTheCard, kInTheAir);
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) { PlaySlicingEveryAnswer(pilot); });

TEST(SelectingSeeds, SlicingEveryAnswerQuicklyEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  EXPECT_TRUE(pilot.Sees("swipe the seed with the answer"));
  EXPECT_GT(PlaySlicingEveryAnswer(pilot), 30);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f18")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f18"));
}

// Also while a slow swipe through the air passes beside it: the hint keeps its place above the seeds.
TEST(SelectingSeeds, NoSeedPassesUnderTheFirstHint) {
  for (const bool swiped : {false, true}) {
    SCOPED_TRACE(swiped ? "after a swipe beside it" : "untouched");
    Pilot pilot(kScene);
    pilot.Tap("Play");
    pilot.KeyDown("shift");  // keeps the idle pause away
    const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
    const Vec3 place = box->position();
    if (swiped) {
      const Rect hint = Rect::Around(place.xy(), box->size);
      // The swipe runs 0.2 units outside the hint's right-hand edge along its full height, slowly
      // enough to last 3 s, so it comes close without crossing it.
      pilot.Drag({hint.max.x + 0.2f, hint.min.y}, {hint.max.x + 0.2f, hint.max.y}, 3);
    }
    int seen = 0;
    for (float waited = 0; waited < 16; waited += 0.1f) {
      pilot.Wait(0.1f);
      ASSERT_TRUE(box->active()) << "the hint stays until the first slice";
      // The place was noted before the swipe, so a hint that shifts aside to avoid a seed fails as
      // surely as one that is passed under.
      ASSERT_EQ(box->position(), place) << "at " << waited << " s";
      const Rect hint = Rect::Around(box->position().xy(), box->size);
      for (const Ref<SeedStuff>& seed : FindAll<SeedStuff>()) {
        ++seen;
        EXPECT_FALSE(seed->picture->bounds().Overlaps(hint)) << "at " << waited << " s";
      }
    }
    // With no seeds in flight the overlap check would never run, and the test would pass without
    // having looked at anything.
    EXPECT_GT(seen, 0);
  }
}

TEST(SelectingSeeds, NoTwoSeedsInTheAirComeCloseEnoughToTouch) {
  // A seed rising meets the one thrown before it, falling, at the same height. However they spin, two seeds do not
  // touch while their centres are further apart than half of each picture's height, the seed's longest side.
  const auto reach = [](const Ref<SeedStuff>& seed) {
    // The scale can be negative when a picture is mirrored, hence the abs. A picture 4 units high
    // at scale 0.5 reaches 1 unit from its centre.
    return seed->picture->size.y * std::abs(seed->object()->worldScale().y) / 2;
  };
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
      Pilot pilot(kScene, {.seed = seed, .width = width, .height = height});
      pilot.Tap("Play");
      pilot.KeyDown("shift");
      int pairs = 0;
      for (float waited = 0; waited < 30; waited += 0.1f) {
        pilot.Wait(0.1f);
        const std::vector<Ref<SeedStuff>> seeds = FindAll<SeedStuff>();
        for (size_t a = 0; a < seeds.size(); ++a) {
          // Starting at a + 1 takes each pair once and never compares a seed with itself.
          for (size_t b = a + 1; b < seeds.size(); ++b) {
            ++pairs;
            EXPECT_GE(Length(seeds[a]->position().xy() - seeds[b]->position().xy()), reach(seeds[a]) + reach(seeds[b]))
                << seeds[a]->labelText->text << " on " << seeds[b]->labelText->text << " at " << waited << " s, "
                << width << "x" << height << ", seed " << seed;
          }
        }
      }
      // Pairs are counted at each look, so this makes sure that seeds really were in the air
      // together.
      EXPECT_GT(pairs, 20);
    }
  }
}

TEST(SelectingSeeds, AWrongSliceCostsFiftyAndKeepsTheSum) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string sum = pilot.Read("Fraction1") + pilot.Read("Symbol") + pilot.Read("Fraction2");
  std::optional<SeenText> wrong;
  // The assignment inside the condition keeps the seed as it was at the moment it was found, ready
  // to be sliced at that place.
  pilot.WaitUntil([&] { return (wrong = SeedShowing(pilot, AnswerOnTheCard(pilot), true)).has_value(); });
  story::SliceAcross(pilot, *wrong);
  pilot.Wait(0.5f);
  // The score starts at 0 and isn't held there: a wrong slice takes it below.
  EXPECT_EQ(pilot.Score(), -50);
  EXPECT_EQ(pilot.Read("Fraction1") + pilot.Read("Symbol") + pilot.Read("Fraction2"), sum);
}

TEST(SelectingSeeds, APressWithoutASwipeSlicesNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::optional<SeenText> seed;
  pilot.WaitUntil([&] { return (seed = SeedShowing(pilot, "", true)).has_value(); });
  pilot.TapAt(seed->area.centre());
  pilot.Wait(0.5f);
  // A wrong slice would have left -50, so 0 shows that the tap cost nothing.
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(SelectingSeeds, SeedsLeftAloneGrowThreePlantsOfEachKindAndNoMore) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.Wait(200);
  std::map<std::string, int> grown;
  // A plant that never grew has no entry, and operator[] then gives 0, so the check below fails
  // with a plain count.
  for (const Ref<Sprite>& sprite : FindAll<Sprite>()) ++grown[sprite->name()];
  for (const char* plant : {"sunflower", "deciduous-tree", "herb", "evergreen-tree"})
    EXPECT_EQ(grown[plant], 3) << plant;
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(SelectingSeedsSums, AreFairAndTheirWrongSeedsAreNeverRight) {
  RandomSource random(7);
  for (int i = 0; i < 2000; ++i) {
    const SeedQuestion question = NewQuestion(random);
    EXPECT_NE(question.first.denominator, question.second.denominator);
    // These are the two tops over the shared bottom, whole. For 3/4 - 1/6 they are 18 and 4 over
    // 24, and 14/24 simplifies to 7/12.
    const int top = question.first.numerator * question.second.denominator;
    const int bottom = question.second.numerator * question.first.denominator;
    if (question.subtract) EXPECT_GT(top, bottom) << "the larger fraction comes first";
    const int whole = question.first.denominator * question.second.denominator;
    EXPECT_EQ(question.answer, SimplifiedFraction({question.subtract ? top - bottom : top + bottom, whole}));
    EXPECT_GT(question.answer.numerator, 0);
    EXPECT_EQ(GCD(question.answer.numerator, question.answer.denominator), 1);
    EXPECT_NE(WrongLabel(question.answer, random), question.answer);
  }
}

TEST(SelectingSeedsSums, TheAnswerComesAtLeastOnceInThreeSeeds) {
  RandomSource random(3);
  SeedLabels labels;
  const Fraction answer{5, 6};
  int wrongInARow = 0, answers = 0;
  for (int i = 0; i < 600; ++i) {
    // Read before Next, which may change the count: after one fake the next label has to be the
    // answer.
    const bool mustBeRight = labels.fakes() == 1;
    const bool right = labels.Next(answer, random) == answer;
    EXPECT_TRUE(right || !mustBeRight);
    wrongInARow = right ? 0 : wrongInARow + 1;
    answers += right;
    // Once in three means that no more than two wrong labels may come together.
    EXPECT_LE(wrongInARow, 2);
  }
  // One answer in every three of the 600 labels would make exactly 200, so more than that shows
  // that some come sooner than they must.
  EXPECT_GT(answers, 200);
}

}  // namespace
}  // namespace vorby::vodovadi::selecting_seeds
