#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/shapes.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/reravezud/snap/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::snap {
namespace {

constexpr char kScene[] = "Levels/Reravezud/Snap/Stage1";
constexpr float kThinkingSeconds = 0.45f;
/// Long enough for a few cards to land, however the Vezizodav snaps.
constexpr int kFramesToWatch = 40 * 60;

Ref<SnapSettings> Game() { return Find("Player")->Get<SnapSettings>(); }

/// The card on top of a table pile, once it has landed.
Ref<Object> Top(std::string_view pile) {
  const std::vector<Ref<Object>> cards = Find(pile)->children();
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
    if (!IsDoomed(*card)) return *card;
  }
  return {};
}

/// The statement on top as the pupil reads it, by its place among the statements.
int SeenStatement() {
  const Ref<Object> card = Top("Statements");
  if (!card) return -1;
  for (const Ref<Label>& words : card->GetAllInChildren<Label>()) {
    for (int statement = 0; statement < kStatements; ++statement) {
      if (SceneText(0, kFirstStatement + statement) == words->text) return statement;
    }
  }
  return -1;
}

/// The corners of the shape on top, as drawn.
std::vector<Vec2> SeenShape() {
  const Ref<Object> card = Top("Shapes");
  std::vector<Vec2> corners;
  if (!card) return corners;
  for (const Ref<Line>& line : card->GetAllInChildren<Line>()) {
    for (const Vec3& point : line->points) corners.push_back(line->ToWorld(point).xy());
  }
  return corners;
}

/// Whether the pair on top is a match, worked out from the words and the drawing.
std::optional<bool> Match(Pilot& pilot) {
  const int statement = SeenStatement();
  const std::vector<Vec2> corners = SeenShape();
  if (statement < 0 || corners.size() < 3) return std::nullopt;
  return Holds(statement, Measure(corners));
}

bool BluffOffered(Pilot& pilot) { return pilot.CanTap("Bluff"); }

TEST(SnapShapes, WhatIsTrueOfEachShapeIsMeasuredFromItsCorners) {
  const auto facts = [](int shape) { return Measure(CardShapes().at(shape).corners); };
  // The square is an oblong, a rhombus, a kite, a parallelogram and a trapezium; a parallelogram is a trapezium; a
  // kite with no parallel sides is none.
  for (const int statement :
       {kSquare, kOblong, kRhombus, kKite, kParallelogram, kTrapezium, kQuadrilateral, kTwoParallelPairs,
        kMoreThanTwoLines, kRegular, kNoAcute, kNoObtuse, kEqualParallelPair}) {
    EXPECT_TRUE(Holds(statement, facts(4))) << statement;
  }
  EXPECT_TRUE(Holds(kTrapezium, facts(7)));
  EXPECT_TRUE(Holds(kTrapezium, facts(8)));
  EXPECT_FALSE(Holds(kTrapezium, facts(10)));
  EXPECT_FALSE(Holds(kParallelogram, facts(8)));
  const struct {
    int shape, sides, right, acute, obtuse, parallel, lines;
    bool regular;
  } kCases[] = {
      {0, 3, 0, 3, 0, 0, 3, true},    // equilateral triangle
      {1, 3, 0, 3, 0, 0, 1, false},   // isosceles
      {2, 3, 0, 2, 1, 0, 0, false},   // scalene, with an obtuse angle
      {3, 3, 1, 2, 0, 0, 0, false},   // right-angled
      {5, 4, 4, 0, 0, 2, 2, false},   // oblong
      {7, 4, 0, 2, 2, 2, 0, false},   // parallelogram
      {8, 4, 0, 2, 2, 1, 1, false},   // isosceles trapezium
      {9, 4, 2, 1, 1, 1, 0, false},   // right-angled trapezium
      {10, 4, 0, 1, 3, 0, 1, false},  // kite
      {13, 6, 0, 0, 6, 3, 6, true},   // regular hexagon
      {16, 8, 0, 0, 8, 4, 8, true},   // regular octagon
  };
  for (const auto& c : kCases) {
    const ShapeFacts f = facts(c.shape);
    EXPECT_EQ(f.sides, c.sides) << c.shape;
    EXPECT_EQ(f.rightAngles, c.right) << c.shape;
    EXPECT_EQ(f.acuteAngles, c.acute) << c.shape;
    EXPECT_EQ(f.obtuseAngles, c.obtuse) << c.shape;
    EXPECT_EQ(f.parallelPairs, c.parallel) << c.shape;
    EXPECT_EQ(f.linesOfSymmetry, c.lines) << c.shape;
    EXPECT_EQ(f.regular, c.regular) << c.shape;
  }
  // Every shape has a statement that is true of it, so a forced match can always be met.
  for (int shape = 0; shape < static_cast<int>(CardShapes().size()); ++shape) {
    int trues = 0;
    for (int statement = 0; statement < kStatements; ++statement) trues += Holds(statement, facts(shape));
    EXPECT_GT(trues, 0) << shape;
  }
}

TEST(SnapShapes, AfterFourFalseStatementsTheNextIsTrueAndWithNoneTrueTheFirstDrawStands) {
  RandomSource random(3);
  const auto isTrue = [](int statement) { return statement == kOctagon; };
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawStatement(random, isTrue, 4), kOctagon);
  // No statement is true: the deal goes on with what was drawn.
  const auto never = [](int) { return false; };
  for (int i = 0; i < 50; ++i) {
    const int drawn = DrawStatement(random, never, 4);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, kStatements);
  }
  EXPECT_FLOAT_EQ(DealInterval(0), 2.5f);
  EXPECT_FLOAT_EQ(DealInterval(800), 1);
  EXPECT_FLOAT_EQ(DealInterval(-900), 4);
  EXPECT_FALSE(BluffSnaps(random, 0));
  EXPECT_TRUE(BluffSnaps(random, 11));
}

/// Nobody snaps: a card lands every 3 s at a running score of 0, 2.5 s of waiting and 0.5 s of flight, and each
/// missed match slows the next ones. A gap in which the table froze for the Vezizodav's snap or bluff, or in which the
/// score changed, is not counted.
TEST(Snap, WithNoSnapsCardsLandEveryThreeSecondsAtNoPointsAndSlowerBelow) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Ref<Object> statement = Top("Statements"), shape = Top("Shapes");
  float landedAt = -1;
  int score = 0;
  bool calm = false;
  int gaps = 0, landings = 0;
  for (int frame = 0; gaps < 3 && !pilot.GameOver() && frame < kFramesToWatch; ++frame) {
    pilot.Step();
    calm = calm && !Game()->takingDeck && Game()->normalScore == score && !BluffOffered(pilot);
    const Ref<Object> nowStatement = Top("Statements"), nowShape = Top("Shapes");
    const bool landed = (nowStatement && nowStatement != statement) || (nowShape && nowShape != shape);
    statement = nowStatement;
    shape = nowShape;
    if (!landed) continue;
    if (calm) {
      EXPECT_NEAR(SceneTime() - landedAt, DealInterval(score) + 0.5f, 0.05f) << "at a running score of " << score;
      ++gaps;
    }
    // Counted from the second card on, as the first two are dealt at once; after a take, from the card that lands on
    // the bare table, as a run of matches that the Vezizodav takes at once may leave no pair on it to count from.
    calm = ++landings > 1 || (statement && shape);
    landedAt = SceneTime();
    score = Game()->normalScore;
  }
  EXPECT_GE(gaps, 1);
  EXPECT_FLOAT_EQ(DealInterval(0) + 0.5f, 3);
  EXPECT_FLOAT_EQ(DealInterval(800) + 0.5f, 1.5f);
}

TEST(Snap, SnappingEveryMatchAndCallingEveryBluffWinsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Ref<Object> snapped;
  int snaps = 0, bluffs = 0;
  while (!pilot.GameOver()) {
    pilot.Step();
    if (BluffOffered(pilot)) {
      const std::optional<bool> match = Match(pilot);
      ASSERT_TRUE(match);
      pilot.Wait(kThinkingSeconds);
      if (!*match && BluffOffered(pilot)) {
        pilot.Tap("Bluff");
        ++bluffs;
      }
      pilot.WaitUntil([&] { return pilot.GameOver() || !BluffOffered(pilot); }, 5);
      continue;
    }
    const Ref<Object> top = Top("Shapes"), statement = Top("Statements");
    if (!top || !statement || Game()->takingDeck) continue;
    const std::optional<bool> match = Match(pilot);
    if (!match || !*match || statement == snapped || top == snapped) continue;
    pilot.Wait(kThinkingSeconds);
    pilot.Tap("Snap");
    snapped = Top("Statements") == statement ? statement : top;
    ++snaps;
  }
  EXPECT_GE(pilot.Score(), 800) << snaps << " snaps, " << bluffs << " bluffs";
}

TEST(Snap, EveryLanguageHoldsEveryParagraphAndTheCardsSpeakIt) {
  constexpr int kLanguages = 9, kArabic = 4, kRussian = 6;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/Snap").GetFile(0);
    ASSERT_EQ(words.size(), 74u) << language;
    for (int paragraph = 0; paragraph < 74; ++paragraph) {
      EXPECT_EQ(words[paragraph].empty(), paragraph == 11) << language << " " << paragraph;
    }
  }
  for (const auto& [language, word] : {std::pair{kArabic, "التقط!"}, std::pair{kRussian, "Хлоп!"}}) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    pilot.WaitUntil([&] { return SeenStatement() >= 0; }, 10);
    EXPECT_TRUE(pilot.Sees(word)) << language;
  }
  TextReader::ChangeLanguage(0);
}

// Each statement, in every language, on the card at the top of its pile: none is too small to read or fills the card,
// down to the Russian "четырёхугольник".
TEST(Snap, EveryStatementFitsItsCardAtAReadableSizeInEveryLanguage) {
  constexpr int kLanguages = 9;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    pilot.WaitUntil([&] { return SeenStatement() >= 0; }, 10);
    const Ref<Label> words = Top("Statements")->GetInChildren<Label>();
    for (int statement = 0; statement < kStatements; ++statement) {
      words->text = SceneText(0, kFirstStatement + statement);
      pilot.Step(2);
      EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << language;
    }
  }
  TextReader::ChangeLanguage(0);
}

// Snap tapped as a statement is on its way, turned half over the table: it goes back to its pile while the pair is
// judged and taken, rather than hang there over the statement that the child is reading.
TEST(Snap, ACardOnItsWayWhenSnapIsCalledWaitsOnItsPileAndHidesNothing) {
  Pilot pilot;
  pilot.Open(kScene);
  pilot.StartPlaying();
  const auto flying = [] {
    for (const Ref<Panel>& face : FindAll<Panel>()) {
      const Ref<Object> card = face->object()->parent();
      if (face->object()->name() == "Face" && face->live() && card && card->name() == "Statement" && !card->parent() &&
          card->localScale().x < 0.9f)
        return true;
    }
    return false;
  };
  // A statement comes over a pair only if the pair before it stays: the child calls Vezizodav's bluffs, which would
  // take the table, and snaps the true pairs that he would take.
  for (int frames = 0; !(SeenStatement() >= 0 && flying()); ++frames) {
    ASSERT_LT(frames, 90 * 60) << "no statement came over a pair on the table";
    if (BluffOffered(pilot) && Match(pilot) == false) {
      pilot.Tap("Bluff");
    } else if (!Game()->takingDeck && Match(pilot) == true) {
      pilot.Tap("Snap");
    }
    pilot.Step();
  }
  pilot.Tap("Snap");
  pilot.Wait(0.5f);
  EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty());
}

TEST(Snap, AWrongSnapCostsPerCardAndTheScoreShownNeverFalls) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // The first statement and shape are dealt at once: the table is not bare for long.
  pilot.WaitUntil([&] { return Top("Statements") && Top("Shapes"); }, 3);
  EXPECT_EQ(Game()->deck, 2);
  pilot.WaitUntil([&] { return Top("Shapes") && Match(pilot) == false && !BluffOffered(pilot); }, 60);
  const int cards = Game()->deck, theirs = Game()->sCards, before = Game()->normalScore;
  pilot.Tap("Snap");
  pilot.Wait(1.5f);
  EXPECT_EQ(Game()->normalScore, before - 14 * cards);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_EQ(Game()->sCards, theirs + cards);
  EXPECT_EQ(Game()->deck, 0);
  // With one card on the table a snap does nothing.
  pilot.WaitUntil([&] { return Game()->deck == 1 && !Game()->takingDeck; }, 10);
  pilot.Tap("Snap");
  pilot.Wait(0.5f);
  EXPECT_EQ(Game()->deck, 1);
}

// The Vezizodav's bluff on a true pair comes the moment it lands: a child who lets it pass loses the cards but no
// points, and one who calls it is wrong and pays for each card.
TEST(Snap, ABluffOnATruePairCostsPointsOnlyWhenItIsCalled) {
  for (const bool call : {false, true}) {
    SCOPED_TRACE(call ? "called" : "let pass");
    Pilot pilot(kScene);
    pilot.StartPlaying();
    // His next bluff falls on the next true pair; one on a pair that is not true may already be under way.
    for (int frame = 0; frame < 120 * 60 && !(BluffOffered(pilot) && Match(pilot) == true); ++frame) {
      Game()->sCorrect = true;
      Game()->sStack = 9;
      pilot.Step();
    }
    ASSERT_EQ(Match(pilot), true);
    const int cards = Game()->deck, theirs = Game()->sCards, before = Game()->normalScore;
    if (call) pilot.Tap("Bluff");
    pilot.WaitUntil([&] { return Game()->deck == 0 && !Game()->takingDeck; }, 5);
    EXPECT_EQ(Game()->sCards, theirs + cards);
    EXPECT_EQ(Game()->normalScore, call ? before - 14 * cards : before);
  }
}

// Only the top card of a table pile shows its words, and the cards taken to a pile leave its count in sight.
TEST(Snap, NoWordsPeekFromUnderTheTopCardNorLieOverAPilesCount) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  std::vector<std::string> found;
  bool covered = false;
  const auto watch = [&](float seconds) {
    for (float watched = 0; watched < seconds; watched += 0.25f) {
      pilot.Wait(0.2f);
      const Glance earlier = TakeGlance(pilot);
      pilot.Step(4);
      for (const LookFault& fault : PlayFaults(pilot, earlier)) {
        if (std::string_view(fault.kind) == "overlap") found.push_back(fault.what);
      }
      covered = covered || std::ranges::count_if(Find("Statements")->children(),
                                                 [](const Ref<Object>& card) { return !IsDoomed(card); }) > 1;
    }
  };
  watch(16);
  // Only a statement landed on another can show what peeks from under it, and the Vezizodav may take pair after pair.
  for (float watched = 0; !covered && watched < 120; watched += 1) watch(1);
  ASSERT_TRUE(covered) << "no statement landed on another";
  // The table may be bare, with the deal at its slowest and his bluff falling on the first pair to come; he never
  // bluffs on the pair after a bluff, so a pair lies there to snap within two bluffs and four deals.
  constexpr float kLongestForAPair = 2 * (3 + 0.6f) + 4 * (4 + 0.5f);
  pilot.WaitUntil([&] { return Game()->deck >= 2 && !Game()->takingDeck; }, kLongestForAPair + 5);
  pilot.Tap("Snap");
  watch(4);
  EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
}

// Watching is how Snap is played: a minute with no match to snap leaves the cards coming and the clock running.
TEST(Snap, AChildWhoWatchesAMinuteWithoutTouchingIsNotPaused) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const float clock = Game()->timeCount;
  pilot.Wait(60);
  EXPECT_GT(TimeScale(), 0) << "the game paused itself";
  EXPECT_LT(Game()->timeCount, clock - 55);
}

}  // namespace
}  // namespace vorby::reravezud::snap
