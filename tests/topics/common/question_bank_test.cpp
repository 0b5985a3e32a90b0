/*
 * Tests how question sheets become rows and topics, and how a bag deals those rows out. The bank
 * tests mount small sheets under made-up names, so each row is there for one rule: skipping, gaps
 * between levels, reading again or quotes. The bag tests draw many times and check the order, the
 * share of each topic and the return of rows that went badly. A last test covers the writing of
 * fractions.
 */
#include "topics/common/question_bank.h"

#include <gmock/gmock.h>

#include "engine/platform/resources.h"
#include "engine/scene/hooks.h"
#include "pilot/pilot.h"
#include "topics/common/row_bag.h"

namespace vorby::topics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Works for topics and rows alike, since both have a key.
std::vector<std::string> KeysOf(const auto& items) {
  std::vector<std::string> keys;
  for (const auto& item : items) keys.push_back(item.key);
  return keys;
}

TEST(QuestionBank, SkipsBadRowsAndListsEachTopicOnce) {
  Pilot pilot;
  resources::Mount("sheets/Vadoriraru/Tiny.tsv",
                   "category\tkey\tid\tdifficulty\ttopic\n"
                   "1\thard\t1\t5\tHard\n"
                   "!\toff\t2\t1\tOff\n"
                   "1\tbeyond\t3\t11\tBeyond\n"
                   "1\tunknown\t4\t1\tUnknown\n"
                   "1\teasy\t5\t1\tEasy\n"
                   "1\thard\t6\t5\tHard\n\n");
  resources::Mount("sheets/Vadoriraru/TinyExtra.csv", "header\n,blank\n1,more,q1,1,2,More,,\"One, two?\",,,,,3\n");
  // The subject's own fault check turns down the key "unknown", in the sheet and later in an
  // update.
  const Subject subject{.practiceSheet = "Tiny", .extraSheet = "TinyExtra", .fault = [](const Row& row) {
                          return row.key == "unknown" ? "no such key" : "";
                        }};
  QuestionBank& bank = QuestionBank::Of(subject);

  // "hard" stands first in the sheet but last here, and its two rows make one topic.
  EXPECT_THAT(KeysOf(bank.Topics()), ElementsAre("easy", "more", "hard"));
  EXPECT_THAT(log::TakeErrors(), ElementsAre(HasSubstr("Tiny, line 4"), HasSubstr("line 5: no such key")));
  EXPECT_EQ(bank.RowsOf({"easy"}).at(0).position, 4);
  EXPECT_EQ(bank.RowsOf({"more"}).at(0).extra->questionline1, "One, two?");
  // No row has level 9, so the nearest, level 5, gives both of its rows.
  EXPECT_THAT(KeysOf(bank.RowsNear(Mode::Practice, 9)), ElementsAre("hard", "hard"));

  // The row with id 5 takes its new key and keeps its place at the front. The update with the
  // refused key and the one that is too short change nothing.
  bank.Update({{"1", "renamed", "5", "9", "Renamed"}, {"1", "unknown", "1", "5", "Hard"}, {"short"}});
  EXPECT_THAT(KeysOf(bank.Topics()), ElementsAre("renamed", "more", "hard"));
}

// The climb through the rating game's levels asks an easier level where the sheet has a gap.
TEST(QuestionBank, ALevelThatTheSheetLacksAsksTheNearestLevelBelowIt) {
  Pilot pilot;
  resources::Mount("sheets/Vadoriraru/Gaps.tsv",
                   "category\tkey\tid\tdifficulty\ttopic\n"
                   "1\tone\t1\t1\tOne\n"
                   "1\ttwo\t2\t2\tTwo\n"
                   "1\tfive\t3\t5\tFive\n"
                   "1\tfive\t4\t5\tFive\n");
  const Subject subject{.ratingSheet = "Gaps"};
  QuestionBank& bank = QuestionBank::Of(subject);
  // Levels 3 and 4 fall back to 2, and 10 falls back to 5. Level 0 has nothing below it and gets
  // the lowest level there is.
  constexpr std::pair<int, const char*> kAsked[] = {{4, "two"},   {3, "two"}, {5, "five"},
                                                    {10, "five"}, {1, "one"}, {0, "one"}};
  for (const auto& [level, asked] : kAsked) {
    EXPECT_THAT(KeysOf(bank.RowsAtOrBelow(Mode::Rating, level)), testing::Each(std::string(asked))) << level;
    // Each is also satisfied by an empty list, so that the list has rows is checked apart.
    EXPECT_FALSE(bank.RowsAtOrBelow(Mode::Rating, level).empty()) << level;
  }
  // The fallback brings all the rows of the level it lands on, not just one.
  EXPECT_EQ(bank.RowsAtOrBelow(Mode::Rating, 9).size(), 2u);
}

TEST(QuestionBank, IsReadAgainAfterASceneThatAskedForNothingAndKeepsItsUpdates) {
  Pilot pilot;
  const auto sheet = [](const char* lastTopic) {
    resources::Mount("sheets/Vadoriraru/Again.tsv", fmt::format("category\tkey\tid\tdifficulty\ttopic\n"
                                                                "1\ta\t1\t1\tOne\n"
                                                                "1\tb\t2\t2\t{}\n",
                                                                lastTopic));
  };
  sheet("Two");
  const Subject subject{.practiceSheet = "Again"};
  QuestionBank& bank = QuestionBank::Of(subject);
  bank.Update({{"1", "a", "1", "1", "First"}});
  // The sheet changes while the bank holds the old rows, so the topic name shows which version is
  // in use.
  sheet("Second");
  RunHooks(Phase::SceneChange);
  // This look at the topics is itself a request in the new scene, so the next scene change keeps
  // the rows too.
  EXPECT_EQ(bank.Topics().at(1).name, "Two") << "asked for in the scene gone, so kept";
  RunHooks(Phase::SceneChange);
  // Nothing was asked for between these two changes, so the second one lets the rows go and the
  // next request reads the sheet again.
  RunHooks(Phase::SceneChange);
  std::vector<std::string> names;
  for (const Topic& topic : bank.Topics()) names.push_back(topic.name);
  EXPECT_THAT(names, ElementsAre("First", "Second")) << "read again, with the update made again";
}

TEST(QuestionBank, UnwrapsAQuotedTopicNameOnlyWhenItHoldsAComma) {
  Pilot pilot;
  resources::Mount("sheets/Vadoriraru/Quoted.tsv",
                   "category\tkey\tid\tdifficulty\ttopic\n"
                   "1\ta\t1\t1\t\"Tens, ones\"\n"
                   "1\tb\t2\t1\t\"Tens\"\n"
                   "1\tc\t3\t1\tTens, \"ones\"\n\n");
  const Subject subject{.practiceSheet = "Quoted"};
  QuestionBank& bank = QuestionBank::Of(subject);
  std::vector<std::string> names;
  for (const Topic& topic : bank.Topics()) names.push_back(topic.name);
  // The quotes round "Tens, ones" are there because of its comma and are removed. Those round
  // "Tens" alone are part of the name and stay.
  EXPECT_THAT(names, ElementsAre("Tens, ones", "\"Tens\"", "Tens, \"ones"));

  // A name that comes in an update is unwrapped in the same way as one from the sheet.
  bank.Update({{"1", "a", "1", "1", "\"Hundreds, tens\""}});
  EXPECT_EQ(bank.Topics().at(0).name, "Hundreds, tens");
}

// Each pass over the four rows must deal four different ids, with no key twice running.
TEST(RowBag, DealsEachRowOnceAndChangesTopic) {
  RandomSource random;
  RowBag bag({{.key = "a", .id = "1"}, {.key = "a", .id = "2"}, {.key = "b", .id = "3"}, {.key = "b", .id = "4"}},
             Dealing::FromBag, true);
  std::string lastKey;
  for (int pass = 0; pass < 10; ++pass) {
    std::set<std::string> ids;
    for (int i = 0; i < bag.size(); ++i) {
      const Row& row = bag.Draw(random);
      // The last key is kept from one pass to the next, so the change of topic is also checked
      // where the bag is refilled.
      EXPECT_NE(row.key, std::exchange(lastKey, row.key));
      ids.insert(row.id);
    }
    EXPECT_EQ(ids.size(), 4u);
  }
}

// Three topics share 900 draws, so each should get about 300, although "large" has ten rows and
// the others have one each.
TEST(RowBag, GivesASmallTopicAndAnExtraRowAsManyTurnsAsALargeTopic) {
  std::vector<Row> rows{{.key = "small"}, {.key = "extra", .extra = ExtraTopicQuestionAdditions()}};
  for (int i = 0; i < 10; ++i) rows.push_back({.key = "large", .id = std::to_string(i)});
  RandomSource random;
  RowBag bag(rows, Dealing::ByTopic, true);
  std::map<std::string, int> turns;
  // Rows are told apart by address, since two of them have no id.
  std::set<const Row*> asked;
  for (int i = 0; i < 900; ++i) {
    const Row& row = bag.Draw(random);
    ++turns[row.key];
    asked.insert(&row);
  }
  for (const char* key : {"small", "extra", "large"}) EXPECT_NEAR(turns[key], 300, 60) << key;
  EXPECT_EQ(asked.size(), rows.size());
}

TEST(RowBag, BringsBackAMissedOrSlowRowAfterThreeAnswers) {
  std::vector<Row> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({.key = std::to_string(i)});
  // Draws a row, answers it as told and counts the other rows dealt before it returns. Those are
  // answered rightly in a second, so they do not come back themselves. A result of 10 means that
  // it was not seen again within the limit.
  const auto returnsAfter = [&](bool right, float seconds) {
    RandomSource random;
    RowBag bag(rows, Dealing::FromBag, true);
    const std::string key = bag.Draw(random).key;
    bag.Answered(right, seconds);
    int between = 0;
    for (; between < 10 && bag.Draw(random).key != key; ++between) bag.Answered(true, 1);
    return between;
  };
  // A missed row returns after two others, a slow one after three. The pair 3.6 and 3.4 places the
  // limit for slowness between them.
  EXPECT_EQ(returnsAfter(false, 1), 2);
  EXPECT_EQ(returnsAfter(true, 3.6f), 3);
  EXPECT_EQ(returnsAfter(true, 3.4f), 10);
}

TEST(QuestionTexts, FractionsStackAndReadBack) {
  // Leading zeros go, but a lone 0 stays. The bar parts a whole number from its fraction, and
  // "km/h" is left alone because it has no digits round its slash.
  EXPECT_EQ(StackFractions("03/08 + 0/5 = 2|?/4 km/h"), "<frac=3/8> + <frac=0/5> = 2<frac=?/4> km/h");
  // Reading back drops the bold tags and puts a space between 2 and 3/4. A "<" that opens no tag
  // is kept.
  EXPECT_EQ(PlainText("<b>2<frac=3/4></b> < 3"), "2 3/4 < 3");
}

}  // namespace
}  // namespace vorby::topics
