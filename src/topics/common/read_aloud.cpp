#include "topics/common/read_aloud.h"

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "texts/language.h"
#include "texts/spoken_signs.h"
#include "texts/text_reader.h"
#include "topics/common/question_card.h"

namespace vorby::topics {
namespace {

/// Both lines as the child reads them, with a word to find written in its gap.
std::string Shown(const Question& question) {
  const auto* entry = std::get_if<WordEntry>(&question.answer);
  const std::string text = entry ? WithGapFilled(question.text, entry->word) : question.text;
  return Trim(PlainText(text + " " + question.secondLine));
}

}  // namespace

int ReadingLanguage(const Question& question) {
  // A word is two letters or more: "x" alone is a sign or an unknown.
  static const Pattern kWord(R"(\p{L}{2,})");
  const int pupils = TextReader::getLang();
  if (pupils == kEnglish || question.translated) return pupils;
  return kWord.Matches(Shown(question)) ? kEnglish : pupils;
}

std::string ReadAloudText(const Question& question, TextType speech) {
  // The numbers as the child reads them, "0,27" in French, which is how that language's voice reads them too.
  if (ReadingLanguage(question) != kEnglish) return SpokenSigns(Shown(AsShown(question)));
  if (!question.spoken.empty()) return question.spoken;
  return AudioTextReplacerStatic::ReplaceText(Shown(question), speech);
}

}  // namespace vorby::topics
