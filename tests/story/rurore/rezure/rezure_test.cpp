/*
 * Plays the Temple of Mirrors stages using the help they show or speak, and checks the room's
 * rules, its clues and their wording. Each solver finds out which mirror belongs where, PushToRow
 * walks the figure there by arrow taps, and CheckOpensTheDoor tells from the score whether the
 * room is solved. Rows and lanes are read from the positions of nodes on the screen, so each tap
 * is followed by a wait before the next reading. The later tests partly skip the play and call
 * CanStep, DrawClue and ClueText directly.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/expected_texts.h"
#include "story/rurore/rezure/controller.h"
#include "story/rurore/rezure/words.h"

namespace vorby::rurore::rezure {
namespace {

constexpr float kSecondsPerTap = 0.35f;

std::string StagePath(int number) { return fmt::format("Levels/Rurore/TempleOfMirrors/Stage{}", number); }
int RowOf(Ref<Node> node) { return std::lround((node->position().y - kGrid.min.y) / kRowHeight); }
// Columns count from 1 as on the graph's X axis, but the nodes are named from 0: Mirror(1) finds
// "Mirror0".
Ref<Object> Mirror(int x) { return Find(fmt::format("Mirror{}", x - 1)); }
int Columns() { return Find("Mirrors")->childCount(); }

void TapArrow(Pilot& pilot, const char* arrow, int times = 1) {
  // Stops tapping once the game is over, which can happen in the middle of a walk.
  for (int i = 0; i < times && !pilot.GameOver(); ++i) {
    pilot.Tap(arrow);
    pilot.Wait(kSecondsPerTap);
  }
}

void WalkToRow(Pilot& pilot, int row) {
  const int rise = row - RowOf(Find("Walker"));
  // A rise of 0 chooses "Down" but taps it 0 times.
  TapArrow(pilot, rise > 0 ? "Up" : "Down", std::abs(rise));
}

/// Walks round the other mirrors to get behind this one, pushes it, and steps aside.
void PushToRow(Pilot& pilot, int x, int row) {
  const int from = RowOf(Mirror(x));
  if (from == row) return;
  const float halfColumn = kGrid.size().x / Columns() / 2;
  // Mirrors stand at odd half columns and the gaps between them at even ones, so halving gives the
  // gap's number: half column 4 is lane 2, just right of mirror 2. Lane x - 1 is the one left of
  // mirror x, where both loops below end.
  const int lane = std::lround((Find("Walker")->position().x - kGrid.min.x) / halfColumn) / 2;
  for (int passed = lane + 1; passed < x; ++passed) {
    // Mirrors cannot be pushed sideways, so one in the walker's own row would bar the way; a step
    // up clears it. Two taps then lead to the next gap.
    if (RowOf(Mirror(passed)) == RowOf(Find("Walker"))) TapArrow(pilot, "Up");
    TapArrow(pilot, "Right", 2);
  }
  for (int passed = lane; passed >= x; --passed) {
    if (RowOf(Mirror(passed)) == RowOf(Find("Walker"))) TapArrow(pilot, "Up");
    TapArrow(pilot, "Left", 2);
  }
  // The walker must start on the far side of the push: below the mirror to send it up, above it to
  // send it down. For row 9 that is row 10, outside the graph's rows.
  WalkToRow(pilot, row > from ? from - 1 : from + 1);
  TapArrow(pilot, "Right");
  // The mirror moves along with the walker, so from row 4 to row 7 takes three taps from row 3.
  TapArrow(pilot, row > from ? "Up" : "Down", std::abs(row - from));
  // Back into the gap, so that the next walk up or down does not push this mirror again.
  TapArrow(pilot, "Left");
}

bool CheckOpensTheDoor(Pilot& pilot) {
  const int before = pilot.Score();
  pilot.Key("return");
  pilot.Wait(2.5f);
  return pilot.Score() > before;
}

void SolveByTable(Pilot& pilot) {
  const int multiplier = std::stoi(pilot.Read("CoordY"));
  int x = 0;
  for (const SeenText& cell : pilot.TextsOn("TableY")) {
    pilot.Wait(2);
    // The table holds Y values and the walker needs rows: a cell of 12 on an axis with steps of 3
    // means row 4. Cells are taken in order of X, starting at 1.
    PushToRow(pilot, ++x, std::stoi(cell.text) / multiplier);
  }
  EXPECT_TRUE(CheckOpensTheDoor(pilot));
}

void SolveByEar(Pilot& pilot) {
  // One thing to do at a time: listen, then push.
  EXPECT_EQ(pilot.Read("Subtitle"), "Tap \"Listen\" to hear which mirror to move.");
  pilot.Tap("Instruction");
  EXPECT_TRUE(Contains(pilot.Read("Subtitle"), "Tap the arrows")) << pilot.Read("Subtitle");
  // The spoken instruction is the last sound after the tap, and its words name the mirror and the
  // row.
  const auto heard = Pattern(R"(Move mirror (?<x>\d+) to Y value (?<y>\d))").Find(SoundsHeard().back());
  ASSERT_TRUE(heard);
  pilot.Wait(5);
  PushToRow(pilot, std::stoi(heard->Group("x")), std::stoi(heard->Group("y")));
  EXPECT_TRUE(CheckOpensTheDoor(pilot));
}

/// Reads all four clues, and moves the one mirror that they and the chart leave.
void SolveByClues(Pilot& pilot) {
  std::string clues;
  for (int i = 0; i < kClueCount; ++i) {
    pilot.Wait(4);
    // The clues are joined into one text, so the patterns below find theirs in whatever order they
    // are shown.
    clues += pilot.Read("Clue");
    pilot.Tap("NextClue");
  }
  const int above = std::stoi(Pattern(R"(X is greater than (?<n>\d+))").Find(clues)->Group("n"));
  const int below = std::stoi(Pattern(R"(X is less than (?<n>\d+))").Find(clues)->Group("n"));
  // "Y is 2 less than mirror 3's Y", or "Y is the same as mirror 3's Y".
  const auto height =
      Pattern(R"(Y is (?:(?<n>\d) (?<way>less|greater) than|the same as) mirror (?<x>\d+)'s)").Find(clues);
  const int other = std::stoi(height->Group("x"));
  // "The same as" captures no number, and 0 then makes the direction below meaningless too.
  const int by = height->Group("n").empty() ? 0 : std::stoi(height->Group("n"));
  // The mirror named in the clue already stands where it belongs, so its present row can be
  // counted from: row 6 and "2 less" give row 4.
  const int row = RowOf(Mirror(other)) + by * (height->Group("way") == "less" ? -1 : 1);
  int odds = 0;
  for (int x = 1; x <= Columns(); ++x) odds += RowOf(Mirror(x)) % 2;

  std::vector<int> suspects;
  for (int x = above + 1; x < below; ++x) {
    const int now = RowOf(Mirror(x));
    const bool named = Contains(clues, fmt::format("mirror {}'s", x));
    // Tests what the odd count would be after the move: with 2 mirrors on odd rows, one going from
    // row 4 to row 7 makes 2 - 0 + 1 = 3, which must equal the chart's number. Mirrors named in a
    // clue, or already on the row, are left out.
    if (!named && now != row && odds - now % 2 + row % 2 == std::stoi(pilot.Read("OddCount"))) suspects.push_back(x);
  }
  // Returns from this solver when it fails, so the first suspect is read only if there is one.
  ASSERT_EQ(suspects.size(), 1u) << clues;
  PushToRow(pilot, suspects[0], row);
  EXPECT_TRUE(CheckOpensTheDoor(pilot));
}

TEST(Rezure, EveryStageCanBeSolvedFromItsOwnHelpForThreeGems) {
  struct Case {
    int stage;
    const char* level;
    void (*solve)(Pilot&);
  };
  for (const Case& c : {Case{1, "Lvl_a05", SolveByTable}, Case{2, "Lvl_a05_2", SolveByClues},
                        Case{3, "Lvl_a05_3", SolveByClues}, Case{4, "Lvl_a05_4", SolveByEar}}) {
    SCOPED_TRACE(c.stage);
    Pilot pilot(StagePath(c.stage), {.pupil = school::kNewPupil.username});
    pilot.Tap("Play");
    for (int room = 0; room < 8; ++room) {
      pilot.Wait(4);
      c.solve(pilot);
    }
    // After eight solved rooms the next is left as it is, and the time runs out over checks that
    // cost no points.
    while (!pilot.GameOver()) {
      pilot.Key("return");
      pilot.Wait(10);
    }
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel(c.level)->score, pilot.Score());
  }
}

TEST(Rezure, OnAWideScreenTheControlsAndTheHandThatPointsAtThemKeepToTheRightEdge) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
    Pilot pilot(StagePath(1), {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    const Vec2 pad = pilot.Where(Find("ArrowPad")), hand = pilot.Where(Find("hand"));
    EXPECT_NEAR(Screen().max.x - pad.x, 3.55f, 0.1f) << width;
    EXPECT_NEAR(hand.x, pad.x + 2.1f, 0.8f) << width;
  }
}

TEST(Rezure, OnAWideScreenTheSwayingPlantsOfTheSerpentHallLeaveTheWallsPictureAsItIs) {
  Pilot pilot(StagePath(2), {.width = 2400, .height = 1080});
  pilot.StartPlaying();
  pilot.Wait(1);
  // With the snake's ledge laid over the pot below it, the wall's picture ended there whenever the pot swayed and went
  // on over the board whenever it paused: the board was drawn into it again every few frames, 5 % of the window a
  // frame.
  EXPECT_LT(pilot.DrawWhilePlaying(90).layers, 0.03);
}

TEST(Rezure, AWrongLayoutCostsNothingAndResetRestoresTheStartingRows) {
  Pilot pilot(StagePath(1));
  pilot.Tap("Play");
  pilot.Wait(3);
  EXPECT_FALSE(CheckOpensTheDoor(pilot));
  const int start = RowOf(Mirror(1));
  // Picks a row at the far end, so the mirror is sure to have moved before the reset: from 7 it
  // goes to 1, from 3 to 9.
  PushToRow(pilot, 1, start > 5 ? 1 : 9);
  pilot.Tap("Reset Mirrors");
  pilot.Wait(3);
  EXPECT_EQ(RowOf(Mirror(1)), start);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(Rezure, MirrorsArePushedOnlyUpOrDownAndStayOnTheGraph) {
  const Room room{.answers = {1, 1, 1}, .rows = {9, 4, 1}};
  // Places are given as half column and row, so mirror 1 is at half column 1 and row 9, the top
  // one: from below it cannot go further.
  EXPECT_FALSE(CanStep(room, {1, 8}, {1, 9}));
  EXPECT_TRUE(CanStep(room, {1, 10}, {1, 9}));
  // Mirror 3 is at half column 5 on row 1, the lowest, and cannot be pushed down.
  EXPECT_FALSE(CanStep(room, {5, 2}, {5, 1}));
  EXPECT_FALSE(CanStep(room, {2, 4}, {3, 4}));
  // Half column 6 is the gap after the last of three mirrors, so 7 lies outside the room.
  EXPECT_FALSE(CanStep(room, {6, 4}, {7, 4}));
}

TEST(Rezure, HeightCluesSpeakOfWhereMirrorsBelongWhereverTheyStand) {
  RandomSource random;
  const Room room{.answers = {3, 8, 5}, .rows = {6, 1, 5}, .wrongBox = 1};
  // Mirror 2 (wrongBox counts from 0) belongs on row 8, above both others, so no "less" clue can
  // be made.
  EXPECT_FALSE(DrawClue(room, ClueKind::YLess, random));
  // 8 - 3 = 5 uses the row where mirror 1 belongs; the row 6 where it stands would give 2.
  EXPECT_EQ(DrawClue(room, ClueKind::YGreater, random)->number, 5);
  // A mirror of the same height is named by one clue; the other compares with its next mirror where it has one.
  const struct {
    Room room;
    int lessX, lessBy, greaterX, greaterBy;
  } kLevels[] = {
      {{.answers = {4, 4, 2, 9}, .rows = {4, 7, 2, 9}, .wrongBox = 1}, 4, 5, 1, 0},
      {{.answers = {4, 4, 2, 1}, .rows = {4, 7, 2, 1}, .wrongBox = 1}, 1, 0, 3, 2},
  };
  for (const auto& [level, lessX, lessBy, greaterX, greaterBy] : kLevels) {
    const std::optional<Clue> less = DrawClue(level, ClueKind::YLess, random),
                              greater = DrawClue(level, ClueKind::YGreater, random);
    ASSERT_TRUE(less && greater);
    // In the first room the misplaced mirror 2 belongs on row 4: 5 less than mirror 4's 9, and
    // level with mirror 1, which gives 0.
    EXPECT_EQ(std::pair(less->otherX, less->number), std::pair(lessX, lessBy));
    EXPECT_EQ(std::pair(greater->otherX, greater->number), std::pair(greaterX, greaterBy));
  }
}

TEST(Rezure, EveryLanguageHasFourDifferentCluesWithNoMarkLeftUnfilled) {
  Pilot pilot(StagePath(2));
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    std::set<std::string> texts;
    for (int kind = 0; kind < kClueCount; ++kind) {
      const std::string text = ClueText(static_cast<ClueKind>(kind), Clue{7, 3});
      // The first two kinds of clue speak of one number alone, so the 3 may appear only from kind
      // 2 on, where a height is compared with another mirror's.
      EXPECT_TRUE(Contains(text, "7") && Contains(text, "3") == (kind >= 2)) << text;
      texts.insert(text);
    }
    EXPECT_EQ(std::ssize(texts), kClueCount);
  }
}

TEST(Rezure, TheMirrorAndDuelTablesLabelTheRightThings) {
  story::ExpectTexts({{7, kTextTable, 0, 46, "Lẻ"},
                      {1, "RuroreTempleOfMirrorsStage1", 6, 8, "Par"},
                      {1, "MultiplayerAsteroidVsStage1", 6, 1, "Intentalo de nuevo"},
                      {0, "MultiplayerAsteroidVsStage1", 8, 11, "Your health is critical!"},
                      {3, "Multiplayer/AsteroidVs", 0, 9, "Bilgi: Beşte birin eşidini biliyor musun?"}});
}

}  // namespace
}  // namespace vorby::rurore::rezure
