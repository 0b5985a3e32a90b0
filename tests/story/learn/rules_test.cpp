/*
 * Checks the rules behind the learn games by calling them directly, without playing a scene. Fact
 * lists are solved again from their question text with Solve, so a stored answer is held against a
 * second reckoning. Where a result is drawn at random, a test repeats the draw and checks what
 * must hold each time. The word queue is driven through its whole loop of draw, settle and check.
 */
#include <gmock/gmock.h>

#include <set>

#include <fmt/format.h>

#include "story/learn/facts/facts.h"
#include "story/learn/learner.h"
#include "story/learn/phonics/sounds.h"
#include "story/learn/spelling/word_queue.h"

namespace vorby::learn {
namespace {

// ASSERT_EQ leaves this helper alone, so a wrong count skips the reads of front and back while the
// calling test goes on to its next family.
void ExpectFamily(const std::vector<Fact>& facts, size_t count, int first, int last) {
  ASSERT_EQ(facts.size(), count);
  EXPECT_EQ(facts.front().Answer, first) << facts.front().asked;
  EXPECT_EQ(facts.back().Answer, last) << facts.back().asked;
  for (const Fact& fact : facts) EXPECT_EQ(fact.Answer, Solve(fact.asked)) << fact.asked;
}

TEST(LearnRules, EveryAdditionTileAndEveryHalfOfATableHasItsFacts) {
  RandomSource random;
  ExpectFamily(AdditionFacts("learndouble1", random), 6, 0, 10);
  ExpectFamily(AdditionFacts("learndouble2", random), 6, 10, 20);
  for (int n = 0; n <= 10; ++n) {
    ExpectFamily(AdditionFacts("learnadding" + std::to_string(n), random), 11, n, n + 10);
    // Taking away 0 has ten facts with answers from 1 to 10, as n == 0 gives 1 for the first
    // answer. Any other n has eleven, from 0 to 10.
    ExpectFamily(AdditionFacts("learnsubtraction" + std::to_string(n), random), n == 0 ? 10 : 11, n == 0, 10);
  }
  for (int table = 1; table <= 12; ++table) {
    ExpectFamily(MultiplicationFacts(table, "lower"), 6, table, 6 * table);
    // For the table of 7 the lower half runs from 7 to 42 and the higher from 49 to 84.
    ExpectFamily(MultiplicationFacts(table, "higher"), 6, 7 * table, 12 * table);
  }
}

// Whichever number of a bond hides, its line in the list is the same, so the list shows each bond once and in order.
TEST(LearnRules, TheListOfBondsHasEachBondOnceInOrderWhereverItsBoxFalls) {
  struct Family {
    const char* key;
    int whole, first, last;
  };
  constexpr Family kFamilies[] = {{"learnbonds5", 5, 0, 5},
                                  {"learnbonds10", 10, 0, 10},
                                  {"learnbonds20lower", 20, 0, 10},
                                  {"learnbonds20higher", 20, 10, 20}};
  RandomSource random(7);
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.key);
    std::set<bool> boxesFirst;
    for (int draw = 0; draw < 20; ++draw) {
      const std::vector<Fact> facts = AdditionFacts(family.key, random);
      ASSERT_EQ(std::ssize(facts), family.last - family.first + 1);
      for (int part = family.first; part <= family.last; ++part) {
        // The list starts at the family's first part, so in learnbonds20higher the part 13 is at
        // index 3 and reads "13 + 7 = 20".
        const Fact& fact = facts[part - family.first];
        EXPECT_EQ(fact.solvedLine, fmt::format("{} + {} = {}", part, family.whole - part, family.whole));
        EXPECT_EQ(fact.Answer, Solve(fact.asked)) << fact.asked;
        boxesFirst.insert(fact.asked.starts_with("□"));
      }
    }
    EXPECT_EQ(boxesFirst.size(), 2u) << "the box falls in both places";
  }
}

TEST(LearnRules, WrongWordsComeBackFiveTimes) {
  RandomSource random;
  spelling::WordQueue queue(5);
  queue.Restart(random);
  std::multiset<int> asked;
  do {
    const int word = *asked.insert(queue.Draw(random));
    // Word 3 is settled as wrong each time, the other four as right at once. It is thus asked once
    // and five times more, which makes ten questions in all.
    queue.Settle(word, word != 3, true, random);
  } while (queue.CheckForQuestions(random));
  EXPECT_THAT(asked, testing::ElementsAre(0, 1, 2, 3, 3, 3, 3, 3, 3, 4));
  EXPECT_EQ(queue.QuestionsRemaining(), 1);
}

TEST(LearnRules, TilesHaveTheirSmallVowelsLast) {
  // The small vowels e, a, u, e keep their order behind b, c, s. In "Easy" the capital E stays in
  // front and y counts as no vowel.
  EXPECT_EQ(spelling::NoNaughtyWordsString("because"), "bcseaue");
  EXPECT_EQ(spelling::NoNaughtyWordsString("Easy"), "Esya");
}

TEST(LearnRules, NoDecoyLooksOrSoundsLikeTheRightGhost) {
  RandomSource random;
  for (const words::WordSound& right : {words::WordSound{"uu", "oo"}, {"ai", "a"}, {"ee", "ea"}}) {
    for (int draw = 0; draw < 50; ++draw) {
      std::set<std::string> names, letters;
      for (const words::WordSound& choice : phonics::SoundChoices(right, random)) {
        names.insert(choice.name);
        letters.insert(choice.letters);
      }
      // Four names and four spellings among the choices mean that no two share either.
      EXPECT_TRUE(names.size() == 4 && letters.size() == 4 && letters.contains(right.letters)) << right.name;
    }
  }
}

TEST(LearnRules, ASplitSoundIsBlankedInBothItsPlaces) {
  words::PhonicsWord cake;
  cake.word = "cake";
  cake.sounds = {{"k", "c", {0}}, {"ai", "a-e", {1, 3}}, {"k", "k", {2}}};
  // The range of sounds leaves out its end, so 1 to 2 blanks just "a-e", at letters 1 and 3.
  EXPECT_EQ(phonics::Blanked(cake, 1, 2), "c_k_");
  EXPECT_EQ(phonics::Blanked(cake, 2, 3), "ca_e");
}

}  // namespace
}  // namespace vorby::learn
