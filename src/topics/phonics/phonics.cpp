// Phonics: the child reads a word, and picks the one of two pictures or two spoken words that matches it.
#include "engine/core/strings.h"
#include "service/records/app.h"
#include "topics/common/subject.h"
#include "topics/words/phonics_words.h"
#include "topics/words/pictures.h"
#include "topics/words/voice.h"

namespace vorby::topics::phonics {
namespace {

using words::PhonicsWord;

/// Both pictures say the word that is asked; each loudspeaker says its own.
Option OptionFor(const PhonicsWord& entry, const std::string& word) {
  return {.text = word,
          .picture = entry.pictures ? PictureFigure(words::WordPicture(word).name()) : Figure(),
          .sound = words::WordClip(entry.pictures ? entry.word : word),
          .hidden = !entry.pictures,
          .right = word == entry.word};
}

/// The word's sounds as they are written, one after another: "c · a-e · k". Blending them into the word on one of
/// the two cards is the reading that the two spoken words ask for, where they cannot be heard.
std::string WrittenSounds(const PhonicsWord& entry) {
  std::vector<std::string> letters;
  for (const words::WordSound& sound : entry.sounds) letters.push_back(sound.letters);
  return Join(letters, " · ");
}

Question Make(const Row& row, Asking& asking) {
  const PhonicsWord entry = PhonicsWord::From(row.cells);
  return {.text = entry.pictures ? "Which picture is this word?" : "Listen to both. Which one says this word?",
          .secondLine = entry.word,
          .readAloud = false,
          .writtenText = entry.pictures ? "" : "Which word do these sounds make?",
          .writtenSecondLine = entry.pictures ? "" : WrittenSounds(entry),
          .answer = Shuffled({OptionFor(entry, entry.word), OptionFor(entry, entry.wrongWord)}, asking.random,
                             Choice::Picking::PickOne),
          .recorded = entry.word};
}

const SubjectEntry kSubject({
    .name = "phonics",
    .app = kPhonicsApp,
    .stem = "Phonics",
    .catchUp = false,
    .make = Make,
    .fault = [](const Row& row) { return PhonicsWord::From(row.cells).Fault(); },
    .dealing = Dealing::FromBag,
    .speech = TextType::Literacy,
    .howToAnswer = "Tap the card that says the word, then tap Submit.",
});

}  // namespace
}  // namespace vorby::topics::phonics
