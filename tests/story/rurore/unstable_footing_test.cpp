/*
 * Plays the stage through a Pilot, building charts and judging statements about them, and also
 * tests the pie tables and statements directly. A turn reads the values off the screen, then
 * either sets the chart and crosses or answers True or False. IsTrue works out a statement's truth
 * from its English words alone, so it serves both as the player's judgement and as a check on the
 * game's own marking. It therefore needs the language to be English.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/core/strings.h"
#include "pilot/screen_sides.h"
#include "story/rurore/chart_reading.h"
#include "story/rurore/unstable_footing/statements.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::rurore::unstable_footing {
namespace {

constexpr char kScene[] = "Levels/Rurore/UnstableFooting/Stage1";

// Expects the four colours' values in the order of the colour keys, followed by their total, as
// the numbers in the table. Texts that do not start with a digit, such as headings, are passed
// over.
void PaintThePie(Pilot& pilot) {
  std::vector<int> table;
  for (const SeenText& seen : pilot.TextsOn("PieTable")) {
    if (std::isdigit(seen.text[0])) table.push_back(std::stoi(seen.text));
  }
  const Vec2 centre = pilot.Where(Find("Pie"));
  // Twenty slices of 18° fill the circle, so slice 0 has its middle at 81° and slice 1 at 63°.
  const auto middleOf = [&](int slice) { return centre + Direction(81 - 18 * slice) * 3.5f; };
  int next = 0;
  for (int colour = 0; colour < 4 && !pilot.GameOver(); ++colour) {
    // The last number is the total, so a value of 10 out of 40 gives 10 * 20 / 40 = 5 slices.
    const int end = next + table[colour] * 20 / table.back();
    // Pressing for a colour without slices would paint one that belongs to the next colour.
    if (next == end) continue;
    pilot.Tap(fmt::format("Colour{}", colour));
    pilot.Press(middleOf(next));
    while (next < end) pilot.MoveTo(middleOf(next++), 0.1f);
    pilot.Release();
  }
}

/// The value of each colour or sign, by the word that statements use for it.
std::map<std::string, int> ValuesShown(Pilot& pilot) {
  std::map<std::string, int> values;
  if (Find("Pie")) {
    for (const char* colour : {"red", "blue", "green", "yellow"}) {
      // A colour that is nowhere on the pie still gets an entry, with the value 0.
      values[colour] = 0;
      for (const SeenText& slice : pilot.TextsOn("Slice")) values[colour] += Lower(slice.text)[0] == colour[0];
    }
  }
  const char* signs[] = {"bird", "lion", "snake", "bowl", "hand"};
  // The number of values so far picks the next sign, so the first point is the bird and the second
  // the lion. This works only from an empty map and for at most five points.
  for (const SeenText& point : pilot.TextsOn("Platform")) values.emplace(signs[values.size()], std::stoi(point.text));
  return values;
}

// Takes values from 0 to 20, the bounds that least and most start from.
bool IsTrue(const std::string& statement, const std::map<std::string, int>& values) {
  std::vector<int> named, numbers;
  int least = 20, most = 0;
  for (const auto& [name, value] : values) {
    least = std::min(least, value);
    most = std::max(most, value);
  }
  for (const std::string& word : Split(statement, " ")) {
    if (std::isdigit(word[0])) numbers.push_back(std::stoi(word));
    for (const auto& [name, value] : values) {
      // Matching the start of a word lets "birds" and "lions." count too. Names are collected in
      // the order of the statement, which the comparisons below rely on.
      if (word.starts_with(name)) named.push_back(value);
    }
  }
  const auto says = [&](const char* part) { return Contains(statement, part); };
  // Where values tie, each of those sharing the extreme counts as the largest or smallest.
  if (says("largest") || says("smallest")) return named[0] == (says("largest") ? most : least);
  if (says("larger") || says("smaller")) return says("larger") ? named[0] > named[1] : named[0] < named[1];
  if (says("more") || says("fewer")) return named[0] - named[1] == (says("more") ? numbers[0] : -numbers[0]);
  // One slice of twenty is 5%, so 5 slices make "25%" true; stoi stops at the sign.
  if (says("%")) return named[0] * 5 == numbers[0];
  // The first number is the denominator. With 4 and then 1, 5 slices are a quarter, as 5 * 4 == 20
  // * 1, and multiplying avoids rounding.
  if (says("total")) return named[0] * numbers[0] == 20 * numbers[1];
  return named[0] == named[1];
}

void PlayATurn(Pilot& pilot) {
  if (Find("Statement")) {
    EXPECT_FALSE(Find("Submit"));
    const bool verdict = IsTrue(pilot.Read("Statement"), ValuesShown(pilot));
    pilot.Wait(4);
    // The game can run out during the wait above, and then there is nothing left to answer.
    if (!pilot.GameOver()) pilot.Tap(verdict ? "True" : "False");
    pilot.Wait(2.2f);
    // Waits for a single map to remain, so that the next turn does not read the charts of two at
    // once.
    pilot.WaitUntil([&] { return pilot.GameOver() || Find("Maps")->childCount() == 1; });
    return;
  }
  pilot.Wait(Find("Pie") ? 25 : 12);
  Find("Pie") ? PaintThePie(pilot) : DragPoints(pilot, ReadChart(Find("Chart")));
  Cross(pilot);
}

TEST(UnstableFooting, BuildingAndJudgingEveryChartRightEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    const int before = pilot.Score();
    PlayATurn(pilot);
    // A drop in score stops the run at the very turn that was misjudged or misbuilt.
    ASSERT_GE(pilot.Score(), before);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(UnstableFooting, ABlankPieDropsVorbyAndDawdlingEndsTheGame) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Cross(pilot);
  EXPECT_EQ(pilot.Score(), -50);
  // Thirty-three rounds of five seconds pass without another crossing, so time alone has to end
  // the game.
  for (int second = 0; second < 165; second += 5) {
    pilot.TapAt({16, 6});
    pilot.Wait(5);
  }
  EXPECT_TRUE(pilot.GameOver());
}

TEST(UnstableFooting, AColourCountsByItsFirstWholeRun) {
  // The pie is a ring: two slices at the end join two at the start to make 4. In the last case
  // slice 0 is blank, so slices 19 and 1 stay apart and the run is 1. A full pie must stop at 20
  // rather than go round again.
  const std::pair<std::string_view, int> cases[] = {{"xx................xx", 4},  {"..xxx..xx...........", 3},
                                                    {"....................", 0},  {".........xxxxxxxxxxx", 11},
                                                    {"xxxxxxxxxxxxxxxxxxxx", 20}, {".x.................x", 1}};
  for (const auto& [drawn, run] : cases) {
    Slices pie;
    for (int i = 0; i < kSlices; ++i) pie[i] = drawn[i] == 'x' ? 0 : kNoColour;
    EXPECT_EQ(RunLength(pie, 0), run) << drawn;
  }
}

TEST(UnstableFooting, EveryTableDealtFillsThePieAndGivesEachColourSomething) {
  // Fixed seeds let a failing table be dealt again from the number in the message.
  for (uint32_t seed = 1; seed <= 5000; ++seed) {
    RandomSource random(seed);
    const PieTable table = NewPieTable(random);
    ASSERT_EQ(std::accumulate(table.slices.begin(), table.slices.end(), 0), kSlices) << "seed " << seed;
    for (int colour = 0; colour < kSegments; ++colour) {
      ASSERT_GT(table.ValueOf(colour), 0) << kColourNames[colour] << " under seed " << seed;
    }
  }
}

TEST(UnstableFooting, StatementsAreMarkedTrulyAndDoNotRepeatUntilTheyRunOut) {
  RandomSource random;
  for (int round = 0; round < 100; ++round) {
    const PieTable table = NewPieTable(random);
    const std::vector<int>& sizes = table.slices;
    Statements statements = Statements::AboutPie(table);
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
      const Statement next = statements.Next(random);
      ASSERT_EQ(next.isCorrect,
                IsTrue(next.text, {{"red", sizes[0]}, {"blue", sizes[1]}, {"green", sizes[2]}, {"yellow", sizes[3]}}))
          << next.text;
      ASSERT_TRUE(seen.insert(next.text).second) << next.text;
    }
  }
  // With yellow at 0, no statement may speak of the smallest. With all five points equal, one
  // sentence is left, and it has to come again on every draw.
  Statements noYellow = Statements::AboutPie({.slices = {9, 8, 3, 0}});
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(Contains(noYellow.Next(random).text, "smallest"));
  Statements flat = Statements::AboutLine({3, 3, 3, 3, 3});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(flat.Next(random).text, "There are as many birds as lions.");
}

TEST(UnstableFooting, StatementsAreInThePupilsLanguageWithEveryGapFilled) {
  Pilot pilot;
  // Equal values leave only one possible sentence, so it can be compared exactly whatever the
  // random source gives.
  const std::pair<int, std::string_view> flat[] = {
      {kEnglish, "There are as many birds as lions."},
      {kRiverPlate, "El grupo de pájaros es igual de grande que el de leones."},
      {kTurkish, "Kuş sayısı ile aslan sayısı aynı."},
      {kArabic, "عدد الطيور يساوي عدد الأسود."},
      {kFrench, "Le groupe des oiseaux a la même taille que celui des lions."},
      {kRussian, "Птиц столько же, сколько львов."},
      {kVietnamese, "Số chim bằng số sư tử."},
      {kPortugueseBrazil, "O grupo de pássaros é do mesmo tamanho que o de leões."}};
  RandomSource random;
  for (const auto& [language, sentence] : flat) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(Statements::AboutLine({3, 3, 3, 3, 3}).Next(random).text, sentence);
    for (int round = 0; round < 20; ++round) {
      Statements pie = Statements::AboutPie(NewPieTable(random)), line = Statements::AboutLine(NewLineValues(random));
      for (Statements* statements : {&pie, &line}) {
        const std::string text = statements->Next(random).text;
        // These characters mark gaps in the templates, so one left in the text means a word was
        // not filled in.
        EXPECT_EQ(text.find_first_of("&*^"), std::string::npos) << text;
        // Arabic has no capitals, so its first letter equals its own upper case and passes.
        EXPECT_EQ(Substring(text, 0, 1), Upper(Substring(text, 0, 1))) << text;
      }
    }
  }
  // The language outlives this test, and IsTrue understands English only.
  TextReader::ChangeLanguage(kEnglish);
}

TEST(UnstableFooting, SubmitKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Submit", 1, 32 - 28.9f}});
}

}  // namespace
}  // namespace vorby::rurore::unstable_footing
