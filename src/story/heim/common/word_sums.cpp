/*
 * Reads word sums from a sheet, one to a row, and deals those of a single level through a deck
 * that refills itself.
 */
#include "story/heim/common/word_sums.h"

#include "engine/core/strings.h"
#include "texts/sheet.h"

namespace vorby::heim {
namespace {

// The values are column positions counted from 0, so the order here must match the sheet's.
enum Column { kLevel, kNumber, kBase, kSuffix, kSum, kDrop, kRight, kWrong, kAudio };

WordSum Parse(const SheetRow& row) {
  const auto text = [&](Column column) { return Trim(row.Text(column)); };
  return {.level = row.Int(kLevel, 1),
          .baseWord = text(kBase),
          .suffix = text(kSuffix),
          .wordSum = text(kSum),
          .shouldDrop = Trim(row.Cell(kDrop)) == "1",
          .correctWord = text(kRight),
          .incorrectWord = text(kWrong),
          .audioRef = text(row.Has(kAudio) ? kAudio : kRight)};
}

}  // namespace

std::vector<WordSum> LoadQuestionsFromCSV(std::string_view sheet) { return LoadSheet(sheet, Parse); }

WordSumDeck::WordSumDeck(const std::vector<WordSum>& pool, int level) {
  for (const WordSum& sum : pool) {
    if (sum.level == level) sums_.push_back(sum);
  }
}

WordSum WordSumDeck::PopNextQuestion(RandomSource& random) {
  // Refilled only once it has run out. The last sum of one round can therefore be the first of the
  // next.
  if (undealt_.empty()) undealt_ = sums_;
  return random.Take(undealt_);
}

}  // namespace vorby::heim
