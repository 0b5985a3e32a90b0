/*
 * Checks the boards of matching fractions, decimals and percentages first as plain data, then by
 * playing the level through the pilot. The play tests know a board only by its labels:
 * ColumnOnScreen collects a column from the top down, with each label turned into a number by
 * ValueOf. Match compares those numbers and swaps nodes until the rows agree, after which a test
 * presses the power button and checks the score. Match has to be given the page in view, because
 * the other boards are not shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/power_puzzle/switchboard.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::power_puzzle {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/PowerPuzzle/Stage1";

TEST(PowerPuzzle, EveryBoardStartsWithNoRowLitAndKeepsItsOwnAmounts) {
  RandomSource random(11);
  for (int draw = 0; draw < 200; ++draw) {
    // Twenty-one amounts in boards of three rows make the seven boards expected below.
    const Boards boards = MixedBoards(21, 3, random);
    ASSERT_EQ(boards.boards(), 7);
    for (int board = 0; board < boards.boards(); ++board) {
      EXPECT_EQ(boards.CompleteRows(board), 0);
      for (const std::vector<int>& column : boards.columns) {
        // A board owns a run of three entries in each column: board 2 has entries 6 to 8, which
        // must hold 6, 7 and 8 in some order. If an amount strayed to another board, swaps within
        // one board could not solve it.
        std::vector<int> own(column.begin() + board * 3, column.begin() + board * 3 + 3);
        std::sort(own.begin(), own.end());
        EXPECT_EQ(own, (std::vector<int>{board * 3, board * 3 + 1, board * 3 + 2}));
      }
    }
  }
  // With two rows, a node out of place means that the pair is crossed, so one swap rights both and
  // the second row finds nothing to do. Only rows 0 and 1 are touched, so board 1 stays mixed.
  Boards boards = MixedBoards(6, 2, random);
  for (int column : {kDecimals, kPercentages}) {
    for (int row = 0; row < 2; ++row) {
      if (boards.columns[column][row] != boards.columns[kFractions][row]) boards.Swap(column, row, 1 - row);
    }
  }
  EXPECT_TRUE(boards.Solved(0));
  EXPECT_FALSE(boards.Solved(1));
}

TEST(PowerPuzzle, TheAmountsDifferAndEachIsWrittenThreeWays) {
  // Equal amounts collapse in a set: 1/2 and 2/4 would both be 0.5 and leave it smaller than the
  // list.
  std::set<double> values;
  for (const Fraction amount : kAmounts) {
    values.insert(static_cast<double>(amount.top) / amount.bottom);
    // A decimal that ends: the denominator has no factor but 2 and 5.
    int rest = amount.bottom;
    // For 20 the rest goes 10, 5, 1 and passes; 12 would stop at 3, and its decimal might never
    // end.
    for (const int factor : {2, 5})
      while (rest % factor == 0) rest /= factor;
    EXPECT_EQ(rest, 1) << amount.top << "/" << amount.bottom;
  }
  EXPECT_EQ(values.size(), kAmounts.size());
  // The sign is the decimal mark, and the layout places the percent sign around the number, so
  // "%#" with a comma writes 1/8 as "%12,5". One third shows where an endless decimal is cut:
  // after seven digits in both forms.
  const struct {
    Fraction amount;
    const char *decimal, *percent, *sign, *layout;
  } cases[] = {{{1, 4}, "0.25", "25%", ".", "#%"},    {{1, 3}, "0.3333333", "33.33333%", ".", "#%"},
               {{1, 8}, "0,125", "%12,5", ",", "%#"}, {{7, 20}, "0.35", "35%", ".", "#%"},
               {{3, 5}, "0,6", "60 %", ",", "# %"},   {{1, 100}, "0.01", "1%", ".", "#%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalLabel(c.amount, c.sign), c.decimal);
    EXPECT_EQ(PercentLabel(c.amount, c.layout, c.sign), c.percent);
  }
  EXPECT_EQ(FractionLabel({3, 8}), "<frac=3/8>");
}

/// A node's amount, read from its label as a child reads it: "3/8", "0.375" or "37.5%".
double ValueOf(std::string text) {
  // In the default C locale std::stod stops at a comma and would read "0,125" as 0.
  std::replace(text.begin(), text.end(), ',', '.');
  if (Contains(text, "/")) {
    const std::vector<std::string> parts = Split(text, "/");
    return std::stod(parts.at(0)) / std::stod(parts.at(1));
  }
  // The sign may stand on either side, with or without a space. "%12,5" is "%12.5" by now, then
  // "12.5", and returns 0.125; std::stod would throw on a leading "%".
  if (Contains(text, "%")) return std::stod(Replace(Replace(text, "%", ""), " ", "")) / 100;
  return std::stod(text);
}

struct SeenNode {
  SeenText seen;
  double value;
};

/// The nodes of one column of the board on screen, top row first.
std::vector<SeenNode> ColumnOnScreen(const Pilot& pilot, int page, int column) {
  std::vector<SeenNode> nodes;
  for (const SeenText& seen : pilot.TextsOn(fmt::format("Page{}/Switchboard/Column{}", page, column))) {
    nodes.push_back({seen, ValueOf(seen.text)});
  }
  // Screen heights grow upwards, so the highest node comes first and an index in the result is a
  // row of the board.
  std::sort(nodes.begin(), nodes.end(),
            [](const SeenNode& a, const SeenNode& b) { return a.seen.area.centre().y > b.seen.area.centre().y; });
  return nodes;
}

// The values come from divisions of different numbers, such as 7/20 and 35/100, so they may differ
// in their last bits.
bool Same(double a, double b) { return std::abs(a - b) < 1e-6; }

/// Swaps the decimals and the percentages of the board until each row matches its fraction.
void Match(Pilot& pilot, int page) {
  // The fractions stay where they are, and the other two columns are brought into line with them.
  // A row once matched is not disturbed, since the amounts differ and a later row's partner cannot
  // be in it.
  for (const int column : {kDecimals, kPercentages}) {
    for (int row = 0; row < 3; ++row) {
      // Read afresh for each row, because the swap before may have moved the nodes.
      const std::vector<SeenNode> fractions = ColumnOnScreen(pilot, page, kFractions);
      const std::vector<SeenNode> nodes = ColumnOnScreen(pilot, page, column);
      // A failed ASSERT returns from this helper only; the calling test carries on.
      ASSERT_EQ(fractions.size(), 3u);
      ASSERT_EQ(nodes.size(), 3u);
      if (Same(nodes[row].value, fractions[row].value)) continue;
      const auto match = std::find_if(nodes.begin(), nodes.end(),
                                      [&](const SeenNode& node) { return Same(node.value, fractions[row].value); });
      ASSERT_NE(match, nodes.end()) << "no node for " << fractions[row].seen.text;
      pilot.Tap(match->seen.label);
      pilot.Wait(0.3f);
      pilot.Tap(nodes[row].seen.label);
      pilot.Wait(0.8f);
    }
  }
}

TEST(PowerPuzzle, MatchingEveryBoardLightsTheTownForThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  for (int page = 0; page < 7; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pilot.Read("Buildings"), fmt::format("{}/7", page + 1));
    // Only the board in view shows, so that no other peeks in at a wide screen's edge.
    for (int other = 0; other < 7; ++other) EXPECT_EQ(!!Find(fmt::format("Page{}/Switchboard", other)), other == page);
    Match(pilot, page);
    // Taken after the matching and just before the button, so the difference is what this one
    // board earns.
    const int before = pilot.Score();
    pilot.Tap("Power on");
    pilot.Wait(0.5f);
    EXPECT_EQ(pilot.Score(), before + kLitPoints);
    // After the last board no button comes back, so the end of the game must end the wait too.
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Power on"); });
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); });
  RecordProperty("score", pilot.Score());
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f17")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f17"));
}

TEST(PowerPuzzle, SwitchingOnTooSoonCostsTwentyFiveAndLeavesTheBoardToMend) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const std::vector<SeenNode> decimals = ColumnOnScreen(pilot, 0, kDecimals);
  // Tapping a node twice puts it down again; then one picked and another column's node picked instead.
  pilot.Tap(decimals[0].seen.label);
  pilot.Tap(decimals[0].seen.label);
  // The first two taps cancel out; this one picks the node again, so that the tap in the other
  // column has a pick to replace.
  pilot.Tap(decimals[0].seen.label);
  pilot.Tap(ColumnOnScreen(pilot, 0, kPercentages)[0].seen.label);
  pilot.Wait(1);
  EXPECT_EQ(ColumnOnScreen(pilot, 0, kDecimals)[0].seen.text, decimals[0].seen.text) << "nothing swapped";

  pilot.Tap("Power on");
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Score(), -kWrongCost);
  EXPECT_FALSE(pilot.CanTap("Power on")) << "blocked while the board shows what was wrong";
  pilot.Wait(1);
  pilot.Tap("Power on");
  pilot.Wait(1.2f);
  EXPECT_EQ(pilot.Score(), -2 * kWrongCost) << "the score may go below 0";

  // The two wrong presses left the first board in place, so it can still be matched. The next
  // board lies 32 units to the right, and the camera is measured again only once the button can be
  // tapped there.
  const float cameraX = MainCamera()->position().x;
  Match(pilot, 0);
  pilot.Tap("Power on");
  pilot.WaitUntil([&] { return pilot.CanTap("Power on"); });
  EXPECT_FLOAT_EQ(MainCamera()->position().x, cameraX + 32);
  EXPECT_EQ(pilot.Score(), -2 * kWrongCost + kLitPoints);
  EXPECT_EQ(ColumnOnScreen(pilot, 1, kFractions).size(), 3u);
}

TEST(PowerPuzzle, TheBoardReadsInArabicAndTurkish) {
  const struct {
    int language;
    const char *power, *percent;
  } cases[] = {{kArabic, "تشغيل", "%"}, {kTurkish, "Elektriği aç", "%"}};
  for (const auto& c : cases) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(c.language); });
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    EXPECT_TRUE(pilot.Sees(c.power));
    // Each decimal with the language's own mark: the point in Arabic, the comma in Turkish.
    for (const SeenNode& node : ColumnOnScreen(pilot, 0, kDecimals))
      EXPECT_FALSE(Contains(node.seen.text, c.language == kArabic ? "," : ".")) << node.seen.text;
    // Turkish puts the percent sign before the number, as in "%12,5".
    if (c.language == kTurkish) {
      for (const SeenNode& node : ColumnOnScreen(pilot, 0, kPercentages)) EXPECT_EQ(node.seen.text.substr(0, 1), "%");
    }
    EXPECT_THAT(LabelFaults(pilot), IsEmpty());
  }
}

}  // namespace
}  // namespace vorby::vodovadi::power_puzzle
