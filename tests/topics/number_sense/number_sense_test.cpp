/*
 * Answers number-sense questions by reading the wording, the labels and the picture's description,
 * or by counting the sprites actually drawn. Glimpsed does that counting both for Solve and for
 * the timing test, which waits on either side of the moment when the things should vanish. The
 * last test checks which rows the subject refuses.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "pilot/inspection.h"
#include "topics/common/arithmetic.h"
#include "topics/common/player.h"

namespace vorby::topics {
namespace {

// The picture must show the same numbers as the sum, in the same order. The blank is missing from
// n, so "8 - 3 = □" and "8 - □ = 3" both give 5, while "3 + □ = 8" gives 8 - 3 because the box is
// not at the end.
Solution SolveEquation(const Shown& shown) {
  const std::vector<double> n = NumbersIn(shown.text);
  EXPECT_EQ(NumbersIn(shown.picture), n) << "the spots of " << shown.text;
  if (Contains(shown.text, "-")) return n[0] - n[1];
  return shown.text.ends_with("□") ? n[0] + n[1] : n[1] - n[0];
}

/// The things to count that are seen: those of the glimpse while it lasts.
std::vector<Ref<Sprite>> Glimpsed(Ref<Node> drawn) {
  // Each sprite's holders are climbed up to the drawn node, and a sprite below one named "Asked"
  // is left out, since it belongs to the question and would spoil the count.
  std::vector<Ref<Sprite>> glimpsed;
  for (const Ref<Sprite>& sprite : drawn->GetAllInChildren<Sprite>()) {
    bool asked = false;
    for (Ref<Object> holder = sprite->object(); holder && holder.get() != drawn.get(); holder = holder->parent()) {
      asked = asked || holder->name() == "Asked";
    }
    if (!asked) glimpsed.push_back(sprite);
  }
  return glimpsed;
}

// The tests run from wording that can be worked out in numbers to the last line, which counts what
// is on the screen and so must run before the things vanish.
Solution Solve(const Shown& shown) {
  const auto says = [&](const char* words) { return Contains(shown.text, words); };
  if (says("=")) return SolveEquation(shown);
  if (says("make"))
    return OptionsWhere(shown,
                        [&](const std::string& sum) { return Total(NumbersIn(sum)) == Total(NumbersIn(shown.text)); });
  if (says("whole")) return Total(NumbersIn(Join(shown.labels, " ")));
  // The labels are text, so this joins them: "3" and "4" make "34", not 7.
  if (says("chart")) return shown.labels.at(1) + shown.labels.at(3);
  if (says("counters")) return Total(NumbersIn(shown.picture));
  // Putting a nought for " tens" turns "3 tens" into 30, ready to be added to the ones.
  if (says("blocks")) return Total(NumbersIn(Replace(shown.picture, " tens", "0")));
  return static_cast<int>(Glimpsed(shown.drawn).size());
}

TEST(NumberSense, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("number-sense", Solve, 60); }

TEST(NumberSense, PlaysInEveryMode) { ExpectPlaysInEveryMode("number-sense", Solve); }

// Every call draws the figure afresh, so its time starts from zero. A tenth of a second on either
// side of the limit pins down the moment of vanishing, and the help picture must outlast it.
TEST(NumberSense, ThingsVanishAfterAGlanceButNotFromTheFeedback) {
  Pilot pilot(SubjectNamed("number-sense").scene);
  const auto staysFor = [&](const Figure& figure, float seconds) {
    const Ref<Object> drawn = DrawFigure({}, figure, {{0, 0}, kFigureBox});
    pilot.Wait(seconds);
    return !Glimpsed(drawn).empty();
  };
  EXPECT_TRUE(staysFor(QuestionsFor("number-sense", "SenseCount3", Mode::Practice)[0].picture, 5));
  const std::pair<const char*, float> kGlances[] = {
      {"SenseGlance3", 2}, {"SenseGlance5", 1.5f}, {"SenseGlance10", 1}, {"SenseFlash10", 0.75f}};
  for (const auto& [key, seconds] : kGlances) {
    const Question question = QuestionsFor("number-sense", key, Mode::Rating)[0];
    EXPECT_TRUE(staysFor(question.picture, seconds - 0.1f)) << key;
    EXPECT_FALSE(staysFor(question.picture, seconds + 0.1f)) << key;
    EXPECT_TRUE(staysFor(question.helpPicture, 5)) << key;
    // The card is not left bare, nor does one thing stay to be counted: a cover with a question mark stands over all
    // the things were.
    const Ref<Object> drawn = DrawFigure({}, question.picture, {{0, 0}, kFigureBox});
    // The bounds are taken before the wait, because afterwards there are no sprites left to
    // measure.
    std::vector<Rect> things;
    for (const Ref<Sprite>& thing : Glimpsed(drawn)) things.push_back(DrawnBounds(thing));
    pilot.Wait(seconds + 0.1f);
    EXPECT_TRUE(drawn->GetAllInChildren<Sprite>().empty()) << key;
    Ref<Object> covering;
    // The cover is looked for among the panels, so it does not count as a sprite in the check
    // above.
    for (const Ref<Panel>& panel : drawn->GetAllInChildren<Panel>()) {
      if (panel->object()->name() == "Cover") covering = panel->object();
    }
    ASSERT_TRUE(covering) << key;
    const Rect cover = DrawnBounds(covering);
    for (const Rect& thing : things) EXPECT_TRUE(cover.Contains(thing.min) && cover.Contains(thing.max)) << key;
  }
}

// Just the level, the question and the picture are filled in. The accepted row of "Big Gems" shows
// that the blank cells are not what gets the others refused.
TEST(NumberSense, RowsWithoutNumbersToDrawAreRefused) {
  const auto refused = [](int level, const char* line, const char* picture) {
    const Row row{.level = level, .cells = {"", "", "", "", "", line, "", picture}};
    return !SubjectNamed("number-sense").fault(row).empty();
  };
  EXPECT_FALSE(refused(3, "How many?", "Big Gems"));
  EXPECT_TRUE(refused(3, "How many?", "Sheep"));
  EXPECT_TRUE(refused(2, "How many?", "Gem"));
  EXPECT_TRUE(refused(7, "Make $", "abc"));
  EXPECT_TRUE(refused(2, "$ x % = ?", "Objects"));
}

}  // namespace
}  // namespace vorby::topics
