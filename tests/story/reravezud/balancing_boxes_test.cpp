#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "story/reravezud/balancing_boxes/controller.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::reravezud::balancing_boxes {
namespace {

constexpr char kScene[] = "Levels/Reravezud/BalancingBoxes/Stage1";
constexpr float kThinkingSeconds = 0.5f;

Ref<W1L10S1Settings> Game() { return Find("Player")->Get<W1L10S1Settings>(); }

/// A crate's picture as it is drawn, in the world.
std::vector<Vec2> Outline(const Ref<Object>& crate) {
  std::vector<Vec2> corners;
  for (const Ref<Line>& line : crate->GetAllInChildren<Line>()) {
    for (const Vec3& point : line->points) corners.push_back(line->ToWorld(point).xy());
  }
  return corners;
}

/// The same about the crate's centre, at the size of a crate on the boat.
std::vector<Vec2> Shape(const Ref<Object>& crate) {
  const Vec2 centre = crate->position().xy();
  const float scale = std::abs(crate->worldScale().y);
  std::vector<Vec2> corners;
  for (const Vec2& corner : Outline(crate)) corners.push_back((corner - centre) / scale);
  return corners;
}

struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

/// The boat that lies still, with its mast at its origin.
Ref<Object> BoatAtRest() {
  const Ref<Object> boat = Game()->ship;
  return boat && std::abs(boat->position().x - Game()->deck.mast) < 1e-3f ? boat : Ref<Object>{};
}

/// Where a crate stands, counted from the mast outwards and from the deck up.
Cell CellOf(const Ref<Object>& crate) {
  const Deck& deck = Game()->deck;
  const Vec3 at = crate->position();
  return {static_cast<int>(std::lround(std::abs(at.x - deck.mast) / deck.cell - 0.5f)),
          static_cast<int>(std::lround((at.y - deck.top) / deck.cell - 0.5f))};
}

struct Boat {
  std::vector<std::pair<Cell, Ref<Object>>> pattern, reflection;
};

/// The crates of that name now on the screen.
std::vector<Ref<Object>> Crates(std::string_view name) {
  std::vector<Ref<Object>> crates;
  for (const Ref<W1L10S1AnswerBoxes>& crate : FindAll<W1L10S1AnswerBoxes>()) {
    if (crate->object()->name() == name && !IsDoomed(crate)) crates.push_back(crate->object());
  }
  return crates;
}

Boat Look(const Ref<Object>& boat) {
  Boat seen;
  for (const Ref<Object>& crate : boat->children()) {
    if (!crate->Get<W1L10S1AnswerBoxes>() || IsDoomed(crate)) continue;
    auto& side = crate->position().x < Game()->deck.mast ? seen.pattern : seen.reflection;
    side.push_back({CellOf(crate), crate});
  }
  return seen;
}

/// A pattern crate whose reflection is missing and can be reached by a falling crate.
std::vector<std::pair<Cell, Ref<Object>>> Needed(const Boat& boat) {
  const auto built = [&](Cell cell) {
    for (const auto& [at, crate] : boat.reflection) {
      if (at == cell) return true;
    }
    return false;
  };
  std::vector<std::pair<Cell, Ref<Object>>> needed;
  for (const auto& [cell, crate] : boat.pattern) {
    if (!built(cell) && (cell.row == 0 || built({cell.column, cell.row - 1}))) needed.push_back({cell, crate});
  }
  return needed;
}

std::vector<Ref<Object>> Offered() { return Crates("Offered"); }

/// Whether an offered crate mirrors the crate of one of those places.
bool Fits(const Ref<Object>& offered, const std::vector<std::pair<Cell, Ref<Object>>>& needed) {
  return std::any_of(needed.begin(), needed.end(),
                     [&](const auto& place) { return SameOutline(Shape(offered), Reflected(Shape(place.second))); });
}

Ref<Object> Falling() {
  const Ref<W1L10S1AnswerBoxes> crate = Game()->shape;
  return crate && crate->falling() ? crate->object() : Ref<Object>{};
}

/// Steers the falling crate over a column on the right of the mast, and drops it.
void SteerTo(Pilot& pilot, int column, bool drop = true) {
  const Ref<Object> crate = Falling();
  ASSERT_TRUE(crate);
  const float x = Game()->deck.ColumnX(column);
  // The clock can end the game while the crate is steered; the end page has no arrows.
  for (int tries = 0; tries < 8 && !pilot.GameOver() && std::abs(crate->position().x - x) > 0.1f; ++tries) {
    pilot.Tap(crate->position().x < x ? "Right" : "Left");
  }
  if (pilot.GameOver()) return;
  EXPECT_NEAR(crate->position().x, x, 1e-3f);
  if (drop) pilot.TapUnlessOver("Drop");
}

/// Picks the offered crate that mirrors a needed one, steers it above its place and drops it.
bool PlaceOne(Pilot& pilot) {
  const Ref<Object> boat = BoatAtRest();
  if (!boat) return false;
  const Boat seen = Look(boat);
  for (const Ref<Object>& offered : Offered()) {
    for (const auto& [cell, crate] : Needed(seen)) {
      // The reflection of the crate on the left, moved to the centre of its own crate.
      if (!SameOutline(Shape(offered), Reflected(Shape(crate)))) continue;
      pilot.Tap(offered);
      pilot.Wait(kThinkingSeconds / 2);
      SteerTo(pilot, cell.column);
      return true;
    }
  }
  ADD_FAILURE() << "no offered crate mirrors a needed one";
  return false;
}

TEST(BalancingBoxes, TheCratesAreStackedFromTheDeckAndEachOfferHoldsOneThatIsNeeded) {
  RandomSource random(7);
  for (int round = 0; round < 200; ++round) {
    const Pattern pattern = DrawPattern(random);
    int crates = 0;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
      if (pattern[cell] == kEmpty) continue;
      ++crates;
      EXPECT_GE(pattern[cell], 0);
      EXPECT_LT(pattern[cell], kPatternShapes);
      if (cell >= kColumns) EXPECT_NE(pattern[cell - kColumns], kEmpty) << cell;
    }
    EXPECT_GE(crates, 6);
    std::vector<Target> targets = TargetsFor(pattern);
    // Filling the reachable places one by one fills them all.
    for (size_t filled = 0; filled < targets.size(); ++filled) {
      const int needed = NeededShape(targets, random);
      const std::array<int, 3> offered = OfferedShapes(needed, random);
      EXPECT_EQ(offered[0], needed);
      EXPECT_NE(offered[0], offered[1]);
      EXPECT_NE(offered[1], offered[2]);
      EXPECT_NE(offered[0], offered[2]);
      const std::vector<Target> reachable = Reachable(targets);
      ASSERT_FALSE(reachable.empty());
      // The needed shape is one that a falling crate can land on now, so every offer holds a right choice.
      EXPECT_TRUE(std::any_of(reachable.begin(), reachable.end(), [&](const Target& t) { return t.shape == needed; }));
      for (Target& target : targets) {
        if (!target.filled && target.column == reachable[0].column && target.row == reachable[0].row) {
          target.filled = true;
        }
      }
    }
    EXPECT_TRUE(Reachable(targets).empty());
  }
}

TEST(BalancingBoxes, ReflectingEachCrateInTheMastGivesItsPartnersPictureAndEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int built = 0;
  while (!pilot.GameOver()) {
    pilot.WaitUntil([&] { return pilot.GameOver() || Offered().size() == 3; }, 10);
    if (pilot.GameOver()) break;
    pilot.Wait(kThinkingSeconds);
    if (pilot.GameOver() || Offered().size() != 3) continue;
    const int score = pilot.Score();
    if (!PlaceOne(pilot)) continue;
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.Score() != score; }, 10);
    if (pilot.GameOver()) break;
    ASSERT_EQ(pilot.Score(), score + 10);
    ++built;
    // Every crate built so far is the mirror image of its partner, in the same row and as far from the mast.
    if (const Ref<Object> boat = BoatAtRest()) {
      const Boat seen = Look(boat);
      for (const auto& [cell, crate] : seen.reflection) {
        int partners = 0;
        for (const auto& [other, partner] : seen.pattern) {
          if (other == cell) partners += SameOutline(Outline(crate), Reflected(Outline(partner), Game()->deck.mast));
        }
        EXPECT_EQ(partners, 1) << cell.column << "," << cell.row;
      }
    }
  }
  EXPECT_GE(pilot.Score(), 800) << built << " crates";
}

TEST(BalancingBoxes, AWrongCrateSinksAndCostsAndTheArrowsStopBeyondTheTargets) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.WaitUntil([&] { return Offered().size() == 3; }, 10);
  // Beyond the deck a crate falls into the sea, even one with a shape that the boat needs: every offer holds one.
  Ref<Object> right;
  for (const Ref<Object>& offered : Offered()) {
    if (Fits(offered, Needed(Look(BoatAtRest())))) right = offered;
  }
  ASSERT_TRUE(right);
  pilot.Tap(right);
  const Ref<Object> crate = Falling();
  ASSERT_TRUE(crate);
  for (int i = 0; i < 7; ++i) pilot.Tap("Left");
  EXPECT_NEAR(crate->position().x, Game()->deck.ColumnX(-1), 1e-4f);
  for (int i = 0; i < 7; ++i) pilot.Tap("Right");
  EXPECT_NEAR(crate->position().x, Game()->deck.ColumnX(kColumns), 1e-4f);
  // Dropping twice goes back to the slow fall.
  const auto falling = crate->Get<W1L10S1AnswerBoxes>();
  pilot.Tap("Drop");
  EXPECT_EQ(falling->fallSpeed, W1L10S1Settings::kDropping);
  pilot.Tap("Drop");
  EXPECT_EQ(falling->fallSpeed, W1L10S1Settings::kFalling);
  pilot.Tap("Drop");
  pilot.WaitUntil([&] { return pilot.Score() != 0; }, 10);
  EXPECT_EQ(pilot.Score(), -2);
  EXPECT_TRUE(Offered().empty());
  pilot.WaitUntil([&] { return Offered().size() == 3; }, 4);
  // A right shape in another column is wrong as well. Where every column of the deck wants that shape, the crate
  // goes over the pattern, which is no place for it either.
  const std::vector<std::pair<Cell, Ref<Object>>> stillNeeded = Needed(Look(BoatAtRest()));
  const auto rightElsewhere = [&] {
    for (const Ref<Object>& offered : Offered()) {
      for (const auto& [cell, partner] : stillNeeded) {
        if (!SameOutline(Shape(offered), Reflected(Shape(partner)))) continue;
        int other = -1;
        for (int column = 0; column < kColumns; ++column) {
          bool fits = column == cell.column;
          for (const auto& [place, crate] : stillNeeded) {
            fits |= place.column == column && SameOutline(Shape(offered), Reflected(Shape(crate)));
          }
          if (!fits) other = column;
        }
        pilot.Tap(offered);
        SteerTo(pilot, other);
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(rightElsewhere()) << "no offered crate mirrors a needed one";
  pilot.WaitUntil([&] { return pilot.Score() != -2; }, 10);
  EXPECT_EQ(pilot.Score(), -4);
  // A shape that no open place needs, dropped onto one, sinks too. Not every offer holds one: a child who looks for
  // it builds on with the right crates until one comes.
  for (int offers = 0; offers < 12; ++offers) {
    pilot.WaitUntil([&] { return BoatAtRest() && Offered().size() == 3; }, 10);
    const Boat seen = Look(BoatAtRest());
    const std::vector<std::pair<Cell, Ref<Object>>> needed = Needed(seen);
    Ref<Object> wrong;
    for (const Ref<Object>& offered : Offered()) {
      if (!Fits(offered, needed)) wrong = offered;
    }
    const int score = pilot.Score();
    if (!wrong) {
      ASSERT_TRUE(PlaceOne(pilot));
      pilot.WaitUntil([&] { return pilot.Score() != score; }, 10);
      continue;
    }
    ASSERT_FALSE(needed.empty());
    pilot.Tap(wrong);
    const Ref<Object> sinking = Falling();
    SteerTo(pilot, needed.front().first.column);
    pilot.WaitUntil([&] { return pilot.Score() != score; }, 10);
    EXPECT_EQ(pilot.Score(), score - 2);
    EXPECT_EQ(Look(BoatAtRest()).reflection.size(), seen.reflection.size());
    pilot.WaitUntil([&] { return !sinking; }, 10);
    return;
  }
  ADD_FAILURE() << "twelve offers and none held a crate that no open place needs";
}

TEST(BalancingBoxes, EveryLanguageHoldsEveryParagraphAndThePanelsSpeakIt) {
  constexpr int kLanguages = 9, kRiverPlate = 1, kSpanish = 2, kArabic = 4, kRussian = 6;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/Balance").GetFile(0);
    ASSERT_EQ(words.size(), 34u) << language;
    for (int paragraph = 0; paragraph < 34; ++paragraph) {
      EXPECT_EQ(words[paragraph].empty(), paragraph == 0 || paragraph == 2 || paragraph == 25)
          << language << " " << paragraph;
    }
    EXPECT_TRUE(TextReader("Reravezud/Balance").GetFile(1).empty());
    EXPECT_EQ(words[1].substr(words[1].size() - 3), "\n\n\n") << language;
  }
  TextReader::ChangeLanguage(kRiverPlate);
  const std::vector<std::string> riverPlate = TextReader("Reravezud/Balance").GetFile(0);
  TextReader::ChangeLanguage(kSpanish);
  ExpectSpainsRowsAreTheRiverPlatesInTu(TextReader("Reravezud/Balance").GetFile(0), riverPlate);
  for (const auto& [language, word] :
       {std::pair{kArabic, "اختر شكلًا للجانب الآخر."}, std::pair{kRussian, "Выбери фигуру для другой стороны."}}) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    pilot.WaitUntil([&] { return Offered().size() == 3; }, 10);
    EXPECT_TRUE(pilot.Sees(word)) << language;
  }
  TextReader::ChangeLanguage(0);
}

TEST(BalancingBoxes, OfferingAgainReplacesTheCratesOnOffer) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.WaitUntil([&] { return Offered().size() == 3; }, 10);
  Game()->SetupDisplay();
  pilot.Step();
  EXPECT_EQ(Offered().size(), 3u);
}

}  // namespace
}  // namespace vorby::reravezud::balancing_boxes
