/*
 * Turns a game's choices into the list of questions to ask: three for practice, then the real
 * ones. PlanCheck tries the sources from the most particular to the most general: a fixed set, a
 * limited homework, free practice on chosen tables, and last a weighted pool. The pool makers work
 * table by table, Dealt shuffles a pool and cuts it to length, and Joined puts the practice
 * questions in front. Randomness comes in through the RandomSource argument, and no state is kept
 * between calls.
 */
#include "topics/exams/tables_check/questions.h"

#include <numeric>

#include "engine/core/numbers.h"
#include "topics/exams/common/sheets.h"

namespace vorby::exams {
namespace {

using Pool = std::vector<MTCQuestions>;

constexpr int kLeastFactor = 2, kGreatestFactor = 12;
// One entry for each real question, so a table's weight is how often it stands here: 6, 7, 8, 9
// and 12 come three times, 2 and 10 once. The length must stay kCheckQuestions.
constexpr int kQuestionOrder[kCheckQuestions] = {3,  4, 5, 6, 6, 7, 7, 8, 8, 9,  9,  11, 12,
                                                 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// How many questions one table gives to a pool. A share can't pass 11, since SharedOut has just
// the factors 2 to 12 to take from. The shares of a check add up to 25, so that Dealt has enough
// to fill it.
struct Share {
  int table, questions;
};
using Shares = std::vector<Share>;

const Shares kYear3Event = {{6, 3}, {4, 3}, {8, 3}, {2, 4}, {5, 4}, {10, 4}, {3, 4}};

// Ties a flag of GameChoice, held as a pointer to the member, to the shares that it stands for.
// PlanCheck takes the first set whose flag is on, so the order of kLimitedSets decides when
// several are.
struct LimitedSet {
  bool GameChoice::*flag;
  Shares shares;
};
const LimitedSet kLimitedSets[] = {
    {&GameChoice::MTCLimited, {{2, 6}, {3, 6}, {5, 6}, {10, 7}}},
    {&GameChoice::MTCLimited2, {{2, 4}, {3, 4}, {4, 4}, {5, 5}, {8, 4}, {10, 4}}},
    {&GameChoice::MTCLimited3, {{2, 8}, {5, 9}, {10, 8}}},
};

std::vector<int> AllFactors() {
  std::vector<int> factors(kGreatestFactor - kLeastFactor + 1);
  std::iota(factors.begin(), factors.end(), kLeastFactor);
  return factors;
}

Pool Joined(Pool first, const Pool& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// No multiplier comes twice in one table.
Pool SharedOut(const Shares& shares, RandomSource& random) {
  Pool pool;
  for (const Share& share : shares) {
    std::vector<int> multipliers = AllFactors();
    for (int i = 0; i < share.questions; ++i) pool.push_back({share.table, share.table, random.Take(multipliers)});
  }
  return pool;
}

// Puts the table second, as in 7 x 6 for the table of 6. The swap leaves `table` alone, so the
// answer is still counted under 6.
Pool GenerateYear3EventQuestions(RandomSource& random) {
  Pool pool = SharedOut(kYear3Event, random);
  for (MTCQuestions& question : pool) std::swap(question.first, question.second);
  return pool;
}

// Draws each question on its own, so the same one can come twice, unlike in SharedOut.
Pool DrawnFreely(const std::vector<int>& tables, int count, RandomSource& random) {
  Pool questions;
  for (int i = 0; i < count; ++i) {
    const int table = random.Pick(tables);
    questions.push_back({table, table, random.Between(kLeastFactor, kGreatestFactor), true});
  }
  return questions;
}

// Takes its own copy, so the caller's pool keeps its order and size. The pool needs at least
// `count` questions, because resize would fill a shorter one with 0 x 0.
Pool Dealt(Pool pool, int count, RandomSource& random) {
  random.Shuffle(pool);
  pool.resize(count);
  return pool;
}

/// The practice questions leave the pool whole.
Pool AskedFrom(const Pool& pool, RandomSource& random) {
  // A question asked for practice can therefore come again among the real ones.
  const Pool practice = Dealt(pool, kPracticeQuestions, random);
  return Joined(practice, Dealt(pool, kCheckQuestions, random));
}

// Practice picks among the tables evenly, whatever their shares. The shares add up to 25, so Dealt
// drops nothing here and just mixes the tables.
Pool LimitedCheck(const Shares& shares, RandomSource& random) {
  std::vector<int> tables;
  for (const Share& share : shares) tables.push_back(share.table);
  const Pool practice = DrawnFreely(tables, kPracticeQuestions, random);
  return Joined(practice, Dealt(SharedOut(shares, random), kCheckQuestions, random));
}

// A fixed set keeps its written order, and its first question is asked three times as practice. An
// unknown key still gives a playable check.
Pool FixedCheck(const std::string& key, RandomSource& random) {
  const Pool set = GenerateFixedQuestions(key);
  if (!set.empty()) return Joined(Pool(kPracticeQuestions, set.front()), set);
  log::Warning("There is no fixed set \"{}\"; asking the usual check", key);
  return AskedFrom(GenerateQuestions(random), random);
}

}  // namespace

std::string MTCQuestions::topicKey() const { return fmt::format("MTC{}", table); }
std::string MTCQuestions::mtcAnswer() const { return std::to_string(first * second); }
// A question from a pool reads "3 x 4= ", and one drawn freely "3 x 4 = ".
std::string MTCQuestions::recorded() const { return fmt::format("{} x {}{}= ", first, second, drawnFreely ? " " : ""); }

Pool GenerateQuestions(RandomSource& random) {
  Pool pool;
  for (const int table : kQuestionOrder) {
    std::vector<int> candidates = AllFactors();
    for (const MTCQuestions& taken : pool) {
      // Both ways round are struck out: once 3 x 7 is in the pool, a later 7 can't draw 3, nor a
      // later 3 draw 7.
      if (taken.first == table) std::erase(candidates, taken.second);
      if (taken.second == table) std::erase(candidates, taken.first);
    }
    // Earlier draws can use up all the partners of a late table, such as the last 12. The whole
    // pool is then drawn afresh.
    if (candidates.empty()) return GenerateQuestions(random);
    pool.push_back({table, table, random.Pick(candidates)});
  }
  return pool;
}

Pool GenerateFixedQuestions(const std::string& key) {
  Pool found;
  ForEachRow(ExamSheet("TablesCheckSets"), [&](const SheetRow& row) {
    if (row.Cell(0) != key) return;
    Pool set;
    for (const std::string& item : row.List(1, ",")) {
      const std::vector<std::string> factors = Split(item, "x");
      const std::optional<int> first = ParseInt(factors.front()), second = ParseInt(factors.back());
      // The count matters as well as the numbers: the first and last factors of "2 x 3 x 4" would
      // both parse.
      row.Require(factors.size() == 2 && first && second, "a question is written as 2 x 3");
      set.push_back({*first, *first, *second});
    }
    row.Require(set.size() == kCheckQuestions, "a set has 25 questions");
    // When several rows have the key, the last one wins.
    found = set;
  });
  return found;
}

// The order of the tests is the order of precedence. The limited sets apply to homework alone, and
// free practice needs at least one chosen table to pick from.
Pool PlanCheck(const GameChoice& choice, const std::optional<std::string>& homeworkType, RandomSource& random) {
  if (homeworkType && Contains(*homeworkType, "mtcfixed")) return FixedCheck(*homeworkType, random);
  for (const LimitedSet& set : kLimitedSets) {
    if (homeworkType && choice.*set.flag) return LimitedCheck(set.shares, random);
  }
  if (choice.practiceGame && !choice.MTCLevelsSelected.empty()) {
    return DrawnFreely(choice.MTCLevelsSelected, kPracticeQuestions + kCheckQuestions, random);
  }
  Pool pool = choice.mtcy3 ? GenerateYear3EventQuestions(random) : GenerateQuestions(random);
  // Homework draws on two pools, so it varies more than the check itself does.
  if (homeworkType) pool = Joined(pool, GenerateQuestions(random));
  // Without homework the pool has exactly 25 questions and all are asked, in a new order. With
  // homework 25 are taken out of 50, and a product can come from both pools.
  return AskedFrom(pool, random);
}

}  // namespace vorby::exams
