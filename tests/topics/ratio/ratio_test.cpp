/*
 * Works out ratio questions from their wording, numbers, labels and drawn sprites, and checks that
 * the game takes the answers. Solve gathers the text into one string and picks a formula by the
 * first phrase that fits, so the order of its tests matters. Questions about equal ratios or
 * fractions end in Equivalent, which marks the options that fit, and the others give a number or a
 * written ratio. Two further tests cover how a ratio is spoken and which rows are refused.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "topics/common/player.h"

namespace vorby::topics {
namespace {

using Numbers = std::vector<double>;

/// Every option that is the same ratio or fraction, however it is written.
Solution Equivalent(const Shown& shown, double first, double second) {
  return OptionsWhere(shown, [=](const std::string& option) {
    const Numbers pair = NumbersIn(option);
    // Cross-multiplying avoids rounding: 6:4 equals 3:2 because 6 × 2 = 4 × 3. An option with
    // fewer than two numbers throws.
    return pair.at(0) * second == pair.at(1) * first;
  });
}

Solution SolvePicture(const Shown& shown) {
  // "What is the ratio of ducks to frogs?"; plurals are matched by their first letters, and a biscuit is the
  // picture library's cookie.
  const std::vector<std::string> words = Split(shown.text, " ");
  const auto count = [&](const std::string& plural) {
    const auto sprites = shown.drawn->GetAllInChildren<Sprite>();
    const std::string start = plural.substr(0, 3) == "bis" ? "cookie" : plural.substr(0, 3);
    return std::count_if(sprites.begin(), sprites.end(),
                         [&](Ref<Sprite> sprite) { return Contains(sprite->name(), start); });
  };
  // Words 5 and 7, counted from 0, are the two kinds. Their order gives the order of the ratio.
  return Equivalent(shown, count(words.at(5)), count(words.at(7)));
}

Solution SolveFraction(const Shown& shown, const Numbers& n) {
  const std::string firstKind = Split(shown.text, " ").at(3);
  // The parts add up to the whole: in 2:3 the first kind is 2/5 and the second 3/5.
  return Equivalent(shown, Contains(shown.secondLine, firstKind) ? n[0] : n[1], n[0] + n[1]);
}

/// Vorby's and Yunna's parts, then one known amount.
Solution SolvePuzzle(const Shown& shown, const Numbers& n) {
  // The third number is Yunna's amount here: with 2:5 and 20, one part is 4 and the difference 3 ×
  // 4 = 12.
  if (Contains(shown.secondLine, "How many more")) return n[2] / n[1] * (n[1] - n[0]);
  // Here it is Vorby's amount: with 2:5 and 8, one part is 4 and the total 7 × 4 = 28.
  if (Contains(shown.secondLine, "altogether")) return n[2] / n[0] * (n[0] + n[1]);
  // Here it is the difference: with 2:5 and 9, one part is 3 and Vorby has 6.
  return n[2] / (n[1] - n[0]) * n[0];
}

Solution Solve(const Shown& shown) {
  // The labels come last, so numbers in the sentences keep the first positions in n.
  const std::string all = shown.text + " " + shown.secondLine + " " + Join(shown.labels, " ");
  const auto says = [&](const char* words) { return Contains(all, words); };
  const Numbers n = NumbersIn(all);
  if (says("What is the ratio")) return SolvePicture(shown);
  if (says("simplest")) {
    const int common = std::gcd(static_cast<int>(n[0]), static_cast<int>(n[1]));
    // Just one option may equal the ratio. An unsimplified twin among the options would fail here.
    EXPECT_THAT(Equivalent(shown, n[0], n[1]).answers, testing::SizeIs(1)) << all;
    return fmt::format("{}:{}", static_cast<int>(n[0]) / common, static_cast<int>(n[1]) / common);
  }
  if (says("What fraction")) return SolveFraction(shown, n);
  if (says("How long is it now")) return n[0] * n[1];
  if (says("What is the scale factor")) return n[1] / n[0];
  if (says("%")) return n[0] * n[1] / 100;
  if (says(" gets ")) return SolvePuzzle(shown, n);
  // 12 shared as 1:2 makes parts of 4, so Vorby gets 4 and Yunna 8.
  if (says("share")) return n[0] / (n[1] + n[2]) * (says("does Vorby") ? n[1] : n[2]);
  if (says("road")) return n[2] / n[1] * n[0];
  // Scales a known pair: if 2 goes with 50, then 6 goes with 6 / 2 × 50 = 150. The at() throws
  // when an unknown question with fewer numbers falls through to here.
  return n.at(2) / n[0] * n[1];
}

TEST(Ratio, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("ratio", Solve, 2); }

TEST(Ratio, PlaysInEveryMode) { ExpectPlaysInEveryMode("ratio", Solve); }

TEST(Ratio, ARatioIsSpokenWithTo) {
  Pilot pilot;
  EXPECT_EQ(QuestionsFor("ratio", "Ratio7", Mode::Practice, 1)[0].spoken,
            "Vorby and Yunna share 12 gems in the ratio 1 to 2. How many does Yunna get?");
}

TEST(Ratio, RowsThatCannotBeDrawnAreRefused) {
  Pilot pilot;
  const auto refused = [](const char* key, const char* picture, const char* right) {
    // The cells go by position, so the empty ones must stay to keep the picture and the right
    // answer in their columns.
    const Row row{.key = key, .cells = {"", "", "", "", "", "Which?", "", picture, right, "a", "b", "c"}};
    return !SubjectNamed("ratio").fault(row).empty();
  };
  // The sound row comes first, to show that the refusals after it come from what was changed.
  EXPECT_FALSE(refused("Ratio1", "duck:frog", "3:2"));
  EXPECT_TRUE(refused("Ratio1", "duck:nothing", "3:2"));
  EXPECT_TRUE(refused("Ratio1", "duck", "3:2"));
  EXPECT_TRUE(refused("Ratio1", "duck:frog", "30:2"));
  EXPECT_TRUE(refused("Ratio3", "Table of 1,2,3", "6"));
  EXPECT_TRUE(refused("Ratio4", "", ""));
}

}  // namespace
}  // namespace vorby::topics
