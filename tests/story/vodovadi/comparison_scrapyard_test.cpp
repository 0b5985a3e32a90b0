#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/text/label.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/comparison_scrapyard/boxes.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::comparison_scrapyard {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/ComparisonScrapyard/Stage1";
/// The yard as the pupil sees it: the centre of the bottom left cell, and the width of a cell.
constexpr Vec2 kFirstCell{11.2f, 4.6f};
constexpr float kCell = 2.6f;
constexpr float kThinkingSeconds = 0.8f;

/// A box standing still in its cell.
struct SeenBox {
  BoxKind kind;
  int hundredths;
  Vec2 at;
};

/// The boxes at rest in the yard, by column and row.
std::map<std::pair<int, int>, SeenBox> SeenYard(const Pilot& pilot) {
  std::map<std::pair<int, int>, SeenBox> yard;
  for (const SeenText& text : pilot.Texts()) {
    const std::string& name = text.label->object()->name();
    if (name != "Number" && name != "Fuse") continue;
    const Vec2 at = text.area.centre();
    const int column = static_cast<int>(std::lround((at.x - kFirstCell.x) / kCell));
    const int row = static_cast<int>(std::lround((at.y - kFirstCell.y) / kCell));
    if (std::abs(at.y - kFirstCell.y - kCell * static_cast<float>(row)) > 0.1f || row < 0 || row >= kRows) continue;
    const BoxKind kind = name == "Fuse" ? BoxKind::Bomb : text.text == "?" ? BoxKind::Mystery : BoxKind::Box;
    const int hundredths = kind == BoxKind::Box ? static_cast<int>(std::lround(std::stod(text.text) * 100)) : 0;
    yard[{column, row}] = {kind, hundredths, at};
  }
  return yard;
}

/// The yard as the game holds it, from what the pupil sees.
Yard AsYard(const std::map<std::pair<int, int>, SeenBox>& seen) {
  Yard yard{};
  for (const auto& [cell, box] : seen) yard[cell.first][cell.second] = {true, box.kind, box.hundredths};
  return yard;
}

/// The yard once what has room below it has fallen.
Yard Settled(Yard yard) {
  for (auto& column : yard) std::stable_partition(column.begin(), column.end(), [](const Cell& c) { return c.filled; });
  return yard;
}

/// The yard after the box in `cell` steps a cell sideways, swapping with a box there.
Yard AfterStep(Yard yard, std::pair<int, int> cell, int step) {
  std::swap(yard[cell.first][cell.second], yard[cell.first + step][cell.second]);
  return Settled(yard);
}

bool AskedABonusQuestion(const Pilot& pilot) { return pilot.CanTap(">") || pilot.CanTap("Greater than"); }

/// Answers the bonus question from its two numbers, by its symbol or by its words; wrongly if asked to.
void AnswerTheQuestion(Pilot& pilot, bool right = true) {
  const int first = static_cast<int>(std::lround(std::stod(pilot.Read("FirstNumber")) * 100));
  const int second = static_cast<int>(std::lround(std::stod(pilot.Read("SecondNumber")) * 100));
  std::string symbol = Comparison(first, second);
  if (!right) symbol = symbol == ">" ? "<" : ">";
  if (pilot.Read("Stem") == "?") return pilot.Tap(symbol);
  const std::map<std::string, std::string> words{{">", "Greater than"}, {"=", "Equal to"}, {"<", "Less than"}};
  pilot.Tap(words.at(symbol));
}

/// Where a child's finger rests between moves, on nothing, so that the game sees someone is there.
constexpr Vec2 kRestingFinger{30.5f, 8};

/// How a child fills a gap in the bottom row, where no line can run: the top box of the tallest stack steps a cell
/// towards the nearest empty column, into the empty cell beside it, and falls there.
bool FillAGap(Pilot& pilot, const std::map<std::pair<int, int>, SeenBox>& yard) {
  int heights[kColumns] = {};
  for (const auto& seen : yard) heights[seen.first.first] = std::max(heights[seen.first.first], seen.first.second + 1);
  std::optional<std::pair<int, int>> best;  // the column to take from, and the way
  for (int column = 0; column < kColumns; ++column) {
    if (heights[column] < 2 || !yard.count({column, heights[column] - 1})) continue;
    for (int gap = 0; gap < kColumns; ++gap) {
      if (heights[gap] > 0) continue;
      const int step = gap > column ? 1 : -1;
      if (heights[column + step] >= heights[column]) continue;
      const bool better = !best || heights[column] > heights[best->first] ||
                          (heights[column] == heights[best->first] && std::abs(gap - column) < 2);
      if (better) best = {column, step};
    }
  }
  if (!best) return false;
  const Vec2 from = yard.at({best->first, heights[best->first] - 1}).at;
  pilot.Drag(from, from + Vec2{kCell * 1.4f * static_cast<float>(best->second), 0}, 0.25f);
  return true;
}

/// How a child orders the bottom row: fills its gaps first, then swaps the first pair of neighbours that stand the
/// wrong way round, with mystery boxes going left, as they fit anywhere, and bombs right, out of the way.
bool SortBottomRow(Pilot& pilot) {
  const auto yard = SeenYard(pilot);
  if (FillAGap(pilot, yard)) return true;
  const auto key = [&](int column) {
    const SeenBox& box = yard.at({column, 0});
    return box.kind == BoxKind::Mystery ? -1 : box.kind == BoxKind::Bomb ? 1'000'000 : box.hundredths;
  };
  for (int column = 0; column + 1 < kColumns; ++column) {
    if (!yard.count({column, 0}) || !yard.count({column + 1, 0}) || key(column) <= key(column + 1)) continue;
    const Vec2 from = yard.at({column, 0}).at;
    pilot.Drag(from, from + Vec2{kCell * 1.4f, 0}, 0.25f);
    return true;
  }
  pilot.TapAt(kRestingFinger);
  return false;
}

TEST(ComparisonScrapyard, OrderingTheBottomRowAgainAndAgainEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  int questions = 0;
  for (int step = 0; step < 1000 && !pilot.GameOver(); ++step) {
    pilot.Wait(kThinkingSeconds);
    if (AskedABonusQuestion(pilot)) {
      AnswerTheQuestion(pilot);
      ++questions;
      continue;
    }
    SortBottomRow(pilot);
  }
  EXPECT_GE(pilot.Score(), 800) << questions << " bonus questions";
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f05")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f05"));
}

TEST(ComparisonScrapyard, AWrongBonusAnswerCostsTwiceAndLeavesTheLinesOtherBoxesFreeToMove) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Enough points first that the cost can be seen, as the score never goes below nothing; and a line whose other boxes
  // make no line of their own once its mystery box is gone, else they would be sent away at once, with no bomb in the
  // yard that could blow them away meanwhile.
  std::optional<Line> line;
  for (int step = 0; step < 1000 && !line && !pilot.GameOver(); ++step) {
    if (AskedABonusQuestion(pilot)) {
      Yard yard = AsYard(SeenYard(pilot));
      const std::optional<Line> asked = FindLine(yard, true);
      const bool bomb = std::any_of(yard.begin(), yard.end(), [](const auto& column) {
        return std::any_of(column.begin(), column.end(), [](const Cell& c) { return c.kind == BoxKind::Bomb; });
      });
      for (const auto& [column, row] : asked ? asked->cells : std::vector<std::pair<int, int>>{}) {
        if (yard[column][row].kind == BoxKind::Mystery) yard[column][row] = {};
      }
      if (pilot.Score() >= 100 && asked && !bomb && !FindLine(Settled(yard), true)) {
        line = asked;
        break;
      }
      AnswerTheQuestion(pilot);
    }
    pilot.Wait(kThinkingSeconds);
    SortBottomRow(pilot);
  }
  ASSERT_TRUE(line) << "no such mystery box came";
  const int before = pilot.Score();
  AnswerTheQuestion(pilot, false);
  pilot.Wait(0.8f);
  EXPECT_EQ(pilot.Score(), before - 40);
  // The boxes that stay, those of the line first, can be dragged again: one a cell sideways, where it makes no line.
  const auto yard = SeenYard(pilot);
  std::vector<std::pair<int, int>> cells = line->cells;
  for (const auto& seen : yard) cells.push_back(seen.first);
  std::optional<std::pair<std::pair<int, int>, int>> move;  // the box's cell, and the way
  for (const std::pair<int, int>& cell : cells) {
    for (const int step : {1, -1}) {
      const int column = cell.first + step;
      if (move || !yard.count(cell) || yard.at(cell).kind != BoxKind::Box || column < 0 || column >= kColumns) continue;
      if (!FindLine(AfterStep(AsYard(yard), cell, step), true)) move = {cell, step};
    }
  }
  ASSERT_TRUE(move) << "every move makes a line";
  const std::pair<int, int> cell = move->first;
  const int step = move->second;
  const SeenBox box = yard.at(cell);
  pilot.Drag(box.at, box.at + Vec2{kCell * 1.4f * static_cast<float>(step), 0}, 0.25f);
  pilot.Wait(0.8f);
  const auto after = SeenYard(pilot);
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& each) {
    return each.first.first == cell.first + step && each.second.hundredths == box.hundredths;
  }));
}

// The yard opens with three boxes apart on its floor, so there is something to order from the first moment.
TEST(ComparisonScrapyard, ThePadlockHoldsTheBoxesWhereTheyStandAndTheHandLetsThemMoveAgain) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto opening = SeenYard(pilot);
  for (const int column : {0, 2, 4}) EXPECT_TRUE(opening.count({column, 0})) << column;
  EXPECT_EQ(opening.size(), 3u);
  // The box in the left corner, with room on the floor beside it.
  const int column = 0, step = 1;
  const SeenBox box = opening.at({column, 0});
  const auto dragAndLook = [&] {
    pilot.Drag(box.at, box.at + Vec2{kCell * 1.4f * static_cast<float>(step), 0}, 0.25f);
    pilot.Wait(0.5f);
    const auto yard = SeenYard(pilot);
    const auto stays = yard.find({column, 0});
    return stays != yard.end() && stays->second.hundredths == box.hundredths;
  };
  pilot.Tap("HoldBoxes");
  EXPECT_FALSE(pilot.CanTap("HoldBoxes"));
  EXPECT_TRUE(dragAndLook()) << "a held box moved";
  pilot.Tap("FreeBoxes");
  EXPECT_TRUE(pilot.CanTap("HoldBoxes"));
  EXPECT_FALSE(dragAndLook()) << "a freed box stayed";
}

// The padlock's word, locked or open, keeps a margin on its key in every language.
TEST(ComparisonScrapyard, ThePadlocksWordsFitTheirKeyInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    for (const char* key : {"HoldBoxes", "FreeBoxes"}) {
      pilot.Wait(0.5f);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << "before tapping " << key;
      pilot.Tap(key);
    }
  }
}

Yard Boxes(std::initializer_list<std::tuple<int, int, BoxKind, int>> boxes) {
  Yard yard{};
  for (auto [column, row, kind, hundredths] : boxes) yard[column][row] = {true, kind, hundredths};
  return yard;
}

TEST(ComparisonScrapyard, FourOrMoreInOrderWithNoGapOrBombMakeALine) {
  constexpr BoxKind box = BoxKind::Box, mystery = BoxKind::Mystery, bomb = BoxKind::Bomb;
  const struct {
    const char* what;
    Yard yard;
    size_t length;  ///< 0 for none
    bool mystery;
  } cases[] = {
      {"columns 1 to 4, ties in order", Boxes({{1, 0, box, 210}, {2, 0, box, 300}, {3, 0, box, 300}, {4, 0, box, 745}}),
       4, false},
      {"a gap", Boxes({{0, 0, box, 210}, {1, 0, box, 300}, {3, 0, box, 300}, {4, 0, box, 745}}), 0, false},
      {"the last four of five",
       Boxes({{0, 0, box, 900}, {1, 0, box, 100}, {2, 0, box, 200}, {3, 0, box, 300}, {4, 0, box, 400}}), 4, false},
      {"the first four of five",
       Boxes({{0, 0, box, 100}, {1, 0, box, 200}, {2, 0, box, 300}, {3, 0, box, 400}, {4, 0, box, 50}}), 4, false},
      {"all five", Boxes({{0, 0, box, 100}, {1, 0, box, 200}, {2, 0, box, 300}, {3, 0, box, 400}, {4, 0, box, 500}}), 5,
       false},
      {"a mystery box fills the fourth",
       Boxes({{0, 0, box, 100}, {1, 0, box, 200}, {2, 0, box, 300}, {3, 0, mystery, 0}}), 4, true},
      {"a bomb breaks it",
       Boxes({{0, 0, box, 100}, {1, 0, box, 200}, {2, 0, bomb, 0}, {3, 0, box, 300}, {4, 0, box, 400}}), 0, false},
      {"a column from the bottom up", Boxes({{2, 0, box, 512}, {2, 1, box, 520}, {2, 2, box, 601}, {2, 3, box, 610}}),
       4, false},
      {"a column the wrong way", Boxes({{2, 0, box, 610}, {2, 1, box, 601}, {2, 2, box, 520}, {2, 3, box, 512}}), 0,
       false},
      // The mystery box of another strip does not make this line ask a question.
      {"a question only for its own line",
       Boxes({{0, 1, mystery, 0},
              {1, 1, box, 900},
              {2, 1, box, 100},
              {0, 0, box, 100},
              {1, 0, box, 200},
              {2, 0, box, 300},
              {3, 0, box, 400}}),
       4, false},
  };
  for (const auto& each : cases) {
    const std::optional<Line> line = FindLine(each.yard, true);
    EXPECT_EQ(line ? line->cells.size() : 0, each.length) << each.what;
    if (line) EXPECT_EQ(line->hasMystery, each.mystery) << each.what;
  }
  EXPECT_TRUE(FindLine(Boxes({{2, 0, box, 610}, {2, 1, box, 601}, {2, 2, box, 520}, {2, 3, box, 512}}), false));
  EXPECT_EQ(BoxLabel(350), "3.50");
  EXPECT_EQ(BoxLabel(1207), "12.07");
  EXPECT_EQ(Comparison(1076, 1074), ">");
  EXPECT_EQ(Comparison(758, 758), "=");
}

TEST(ComparisonScrapyard, BombsAndMysteryBoxesComeOftenerTheLongerSinceTheLast) {
  RandomSource random;
  Dropping dropping(true);
  int bombs = 0, mysteries = 0, plainRun = 0, longestPlainRun = 0;
  for (int i = 0; i < 2000; ++i) {
    const BoxKind kind = dropping.Next(random);
    bombs += kind == BoxKind::Bomb;
    mysteries += kind == BoxKind::Mystery;
    plainRun = kind == BoxKind::Box ? plainRun + 1 : 0;
    longestPlainRun = std::max(longestPlainRun, plainRun);
  }
  EXPECT_GT(bombs, 100);
  EXPECT_GT(mysteries, 200);
  EXPECT_LE(longestPlainRun, 9) << "after nine plain boxes the next that is no bomb is a mystery";
  Dropping plain(false);
  for (int i = 0; i < 200; ++i) EXPECT_NE(plain.Next(random), BoxKind::Mystery);
}

TEST(ComparisonScrapyard, TheNumbersWidenWithTheScoreButNeverFallBelowNothing) {
  RandomSource random;
  NumberRange range;
  int least = range.centre, most = range.centre;
  for (int score = 0; score <= 3000; score += 100) {
    range.Widen(score);
    for (int i = 0; i < 50; ++i) {
      const auto [first, second] = ComparisonPair(range, random);
      least = std::min({least, first, second});
      most = std::max({most, first, second});
    }
  }
  EXPECT_EQ(least, 0);
  EXPECT_GT(most, 1500);
  EXPECT_EQ(BoxLabel(least), "0.00");
}

}  // namespace
}  // namespace vorby::vodovadi::comparison_scrapyard
