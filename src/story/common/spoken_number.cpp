/*
 * Turns a whole number into words, and the words into a clip in the scene's voice. SpokenNumber
 * gets its text from SpokenNumberText, which joins the pieces of SpokenNumberWords for English and
 * asks for the language's own words otherwise. A number out of range gives no pieces, then empty
 * text, then an empty clip.
 */
#include "story/common/spoken_number.h"

#include "engine/core/strings.h"
#include "framework/widgets/scene_voice.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

constexpr int kLargest = 9999;

std::string Below100(int number) { return NumberInWords(kEnglish, number, NumberForm::Lower); }

}  // namespace

std::vector<std::string> SpokenNumberWords(int number) {
  if (number < 0 || number > kLargest) return {};
  if (number < 100) return {Below100(number)};
  std::vector<std::string> words;
  // 2040 splits into 2, 0 and 40; the zero adds no piece, giving "two thousand and forty".
  const int thousands = number / 1000, hundreds = number / 100 % 10, rest = number % 100;
  if (thousands > 0) {
    words.push_back(Below100(thousands));
    words.push_back("thousand");
  }
  if (hundreds > 0) {
    words.push_back(Below100(hundreds));
    words.push_back("hundred");
  }
  if (rest > 0) {
    words.push_back("and");
    words.push_back(Below100(rest));
  }
  return words;
}

std::string SpokenNumberText(int number, int language) {
  if (language == kEnglish) return Join(SpokenNumberWords(number), " ");
  if (number < 0 || number > kLargest) return "";
  return NumberInWords(language, number, NumberForm::Lower);
}

AudioClip SpokenNumber(int number) {
  const std::string words = SpokenNumberText(number, SceneLanguage());
  return words.empty() ? AudioClip() : SpokenInScene(words);
}

}  // namespace vorby::story
