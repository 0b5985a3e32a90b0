// Spelling: the child hears a word and types it into its sentence, or in the catch-up assessment picks its spelling.
#include "engine/core/strings.h"
#include "service/records/app.h"
#include "topics/common/subject.h"
#include "topics/words/spelling_words.h"
#include "topics/words/voice.h"

namespace vorby::topics::spelling {
namespace {

using words::SpellingWord;

// Small letters only, in the order in which LiveKeys goes through them; the apostrophe serves
// words such as don't.
constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz'";
/// For each school year after the first.
constexpr int kDecoysPerYear = 3;

/// The word's own letters, and more others the older the child is.
std::string LiveKeys(const SpellingWord& entry, RandomSource& random) {
  // The keys are small letters, so a capital left in the word would count as missing from it.
  const std::string word = Lower(entry.word);
  std::string live, spare;
  // Each key falls on one side once: for bell, live becomes bel and spare the other 24 keys.
  for (const char key : kKeys) (word.find(key) == std::string::npos ? spare : live) += key;
  // The first year gets no decoys and the third gets 3 * 2 = 6, or fewer if spare runs out.
  for (int i = 0; i < kDecoysPerYear * (entry.year - 1) && !spare.empty(); ++i) live += random.Take(spare);
  return live;
}

// Both modes speak the whole sentence; they differ in what is shown and how it is answered.
Question Make(const Row& row, Asking& asking) {
  const SpellingWord entry = SpellingWord::From(row.cells);
  Question question{.spoken = AudioTextReplacerStatic::ReplaceText(entry.Whole(), TextType::Literacy),
                    .sound = words::WordClip(entry.word),
                    .recorded = entry.Gapped("_")};
  if (asking.mode == Mode::CatchUp) {
    // The misspellings are offered as choices, so the text has a gap where the word goes and the
    // whole sentence is kept for the correction.
    question.text = entry.Gapped();
    question.correction = entry.Whole();
    question.answer = OneOf(entry.word, entry.misspellings, asking.random);
  } else {
    question.text = entry.sentence;
    question.answer = WordEntry{entry.word, asking.helped ? LiveKeys(entry, asking.random) : ""};
  }
  return question;
}

// ToCells writes the cells that SpellingWord::From reads, so Make and the fault check treat a
// custom word like one from the sheet.
std::vector<Row> CustomRows() {
  std::vector<Row> rows;
  for (const SpellingWord& entry : words::CustomWords()) {
    rows.push_back({.key = entry.topicKey,
                    .id = entry.id,
                    .name = entry.topicName,
                    .level = entry.level,
                    .cells = entry.ToCells()});
  }
  return rows;
}

const SubjectEntry kSubject({
    .name = "spelling",
    .app = kSpellingApp,
    .stem = "Spelling",
    .practiceSeconds = 120,
    .make = Make,
    .fault = [](const Row& row) { return SpellingWord::From(row.cells).Fault(); },
    .customRows = CustomRows,
    .dealing = Dealing::EachOnce,
    .recycles = false,
    .firstRatingLevel = 1,
    .startsNearAbility = true,
    .speech = TextType::Literacy,
    .howToAnswer = "Listen to the word, type it and tap the green tick.",
    .props = {.aloft = {"stock/eagle", "stock/butterfly"}, .aside = {"stock/books", "stock/pencil"}},
});

}  // namespace
}  // namespace vorby::topics::spelling
