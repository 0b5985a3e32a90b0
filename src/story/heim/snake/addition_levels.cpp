/*
 * Sorts the sheet's catch-up keys into a list for each level, then draws at random from the filled
 * list nearest to the level asked for.
 */
#include "story/heim/snake/addition_levels.h"

#include "texts/sheet.h"
#include "topics/addition/sums.h"

namespace vorby::heim::snake {
namespace {

enum Column { kKey = 1, kLevel = 3 };

}  // namespace

FFQuestions::FFQuestions(std::string_view sheet) : iad_(topics::kLevels) {
  ForEachRow(sheet, [this](const SheetRow& row) {
    const std::string& key = row.Text(kKey);
    // Every row's key is checked, even one that the next line passes over.
    row.Require(topics::addition::IsKey(key), "there is no topic " + key);
    if (topics::addition::IsCatchUpKey(key)) iad_[row.Int(kLevel, 1, topics::kLevels) - 1].TopicKey.push_back(key);
  });
}

std::string FFQuestions::DrawKey(int level, RandomSource& random) const {
  int nearest = 0;
  for (int other = 1; other < topics::kLevels; ++other) {
    // An empty starting level gives way to the first filled one. With keys only at 2 and 4, asking
    // for 3 keeps 2, as a tie does not replace it.
    const bool better = iad_[nearest].TopicKey.empty() || std::abs(other - level) < std::abs(nearest - level);
    if (better && !iad_[other].TopicKey.empty()) nearest = other;
  }
  return random.Pick(iad_[nearest].TopicKey);
}

}  // namespace vorby::heim::snake
