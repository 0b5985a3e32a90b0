// How the pilot plays Heim, and `pilot questions Lvl_h_frogger`: each level's questions as its game draws them, at each
// of the spelling sheet's levels in turn. A spelling game lists the word that is heard in brackets; a game that spells
// letter by letter lists one question for each letter, with the sentence as far as it is spelt.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/heim/anagram/anagrams.h"
#include "story/heim/banquet/controller.h"
#include "story/heim/common/grammar_settings.h"
#include "story/heim/common/misspelling.h"
#include "story/heim/common/word_picker.h"
#include "story/heim/common/word_sums.h"
#include "story/heim/dragon_crossing/stages.h"
#include "story/heim/sailing/controller.h"
#include "story/heim/snake/addition_levels.h"
#include "story/heim/snake/sum_snake.h"
#include "story/heim/snake/word_snake.h"
#include "texts/units.h"

namespace vorby::heim {
namespace {

/// The river is empty until the first wave has floated in.
const Starting kVoyage("Levels/Heim/ScrollingSpelling/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(7);
});

/// Frogger's boats and Mjolnir's keys.
constexpr int kBoats = 4, kHammerKeys = 4;
/// The dragons of a row, as many as the buttons under a grammar question.
constexpr int kGrammarOptions = 4;

std::string Heard(const SpellingWord& word) { return " " + PictureFacts("[heard: {}]", word.word); }

/// A word spelt letter by letter, each letter chosen from `offered(wanted)`.
void LetterByLetter(std::vector<ListedQuestion>& questions, const std::string& key, const SpellingWord& word,
                    const std::function<std::vector<std::string>(const std::string&)>& offered) {
  for (int known = 0; known < CharacterCount(word.word); ++known) {
    const std::string wanted = Substring(word.word, known, 1);
    questions.push_back({key, word.level, SentenceSoFar(word, known) + Heard(word), offered(wanted), wanted});
  }
}

std::vector<ListedQuestion> Spelling(const std::string& key, int count, RandomSource& random) {
  std::vector<ListedQuestion> questions;
  std::string previous;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int level = i % words::kLevels;
    if (key == "Lvl_h_frogger" || key == "Lvl_h_mjolnir") {
      const int letters = key == "Lvl_h_frogger" ? kBoats : kHammerKeys;
      LetterByLetter(questions, key, PickWord(level),
                     [&](const std::string& wanted) { return LettersToOffer(wanted, letters, random); });
    } else if (key == "Lvl_h_snake") {
      LetterByLetter(questions, key, PickWord(level), [&](const std::string& wanted) {
        std::vector<std::string> fruit = DecoysFor(wanted, snake::kLetterDecoys, random);
        fruit.push_back(wanted);
        std::sort(fruit.begin(), fruit.end());
        return fruit;
      });
    } else if (key == "Lvl_h_sailing" || key == "Lvl_h_banquet") {
      const SpellingWord word = PickWord(level);
      const int offered = key == "Lvl_h_sailing"                            ? sailing::kGates
                          : LevelOf(word) < banquet::kFirstLevelOfThirdFood ? 2
                                                                            : 3;
      questions.push_back(
          {key, word.level, word.Gapped() + Heard(word), SpellingsToOffer(word, offered, random), word.word});
    } else if (key == "Lvl_h_anagram") {
      const SpellingWord word = anagram::PickAnagram(level, previous).value();
      previous = word.word;
      questions.push_back(
          {key, word.level, word.Gapped() + Heard(word), anagram::Jumbled(word.word, random), word.word});
    } else if (key == "Lvl_h_wrongword") {
      // The signs are tapped by their place along the row, from 1.
      const SpellingWord word = PickWord(level);
      const Misspelling shown = WithOneWrongLetter(word.word, random);
      std::vector<std::string> signs;
      for (const std::string& letter : Characters(shown.shown)) {
        signs.push_back(fmt::format("{} {}", signs.size() + 1, letter));
      }
      questions.push_back({key, word.level, word.Gapped(shown.shown) + Heard(word), signs, signs[shown.wrongPlace]});
    }
  }
  questions.resize(count);
  return questions;
}

/// The suffix games: a level's deck, ten sums from each level in turn.
std::vector<ListedQuestion> WordSums(const std::string& key, int count, RandomSource& random) {
  const bool dropTheE = key == "Lvl_h_drop_the_e";
  const std::vector<WordSum> pool = LoadQuestionsFromCSV(dropTheE ? "Words/DropTheE" : "Words/YToI");
  std::vector<ListedQuestion> questions;
  for (int level = 1; std::ssize(questions) < count; ++level) {
    WordSumDeck deck(pool, level);
    if (deck.empty()) {
      level = 0;
      continue;
    }
    for (int asked = 0; asked < 10 && std::ssize(questions) < count; ++asked) {
      const WordSum sum = deck.PopNextQuestion(random);
      if (dropTheE) {
        questions.push_back({key, sum.level, sum.wordSum, {"Drop", "Keep"}, sum.shouldDrop ? "Drop" : "Keep"});
      } else {
        questions.push_back({key, sum.level, sum.wordSum, {}, sum.correctWord});
      }
    }
  }
  return questions;
}

/// The snake's sums, at each level in turn; the answer's fruit lies among two others.
std::vector<ListedQuestion> SnakeSums(const std::string& key, int count, RandomSource& random) {
  const snake::FFQuestions sheet;
  topics::Asking asking;
  asking.random.Seed(random.Range(0, 1 << 30));
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int level = i % words::kLevels;
    const snake::SnakeSum sum = snake::MakeSnakeSum(sheet.DrawKey(level, random), asking);
    // As the snake's card and fruit show them, with the pupil's marks in their numbers.
    std::vector<std::string> fruit;
    for (const std::string& each : sum.fruits) fruit.push_back(NumberMarks(each));
    std::sort(fruit.begin(), fruit.end());
    questions.push_back({key, level + 1, NumberMarks(sum.text), fruit, NumberMarks(sum.fruits.front())});
  }
  return questions;
}

/// The grammar games: the question with its sentence, and the options on the dragons or the buttons.
std::vector<ListedQuestion> Grammar(const std::string& key, int count, RandomSource& random) {
  const words::GrammarGameQuestionGeneration generator;
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int level = i % words::kLevels;
    const GrammarQuestion question = generator.NextQuestion(level + 1);
    const auto listed = [&](const GrammarQuestion& asked) {
      questions.push_back({key, level + 1, Replace(asked.BothLines(), "\n", " "),
                           OptionsToShow(asked, kGrammarOptions, random), Join(asked.CorrectAnswers, " or ")});
    };
    listed(question);
    // The second stage asks on its buttons first, and then its dragons carry one right answer only.
    if (key == "Lvl_h_dragonrows") listed(dragon_crossing::WithOneRightAnswer(question, random));
  }
  questions.resize(count);
  return questions;
}

const PlanetQuestions kQuestions("Lvl_h_", "Heim",
                                 {{"Lvl_h_frogger", Spelling},
                                  {"Lvl_h_sailing", Spelling},
                                  {"Lvl_h_anagram", Spelling},
                                  {"Lvl_h_banquet", Spelling},
                                  {"Lvl_h_mjolnir", Spelling},
                                  {"Lvl_h_snake", Spelling},
                                  {"Lvl_h_wrongword", Spelling},
                                  {"Lvl_h_drop_the_e", WordSums},
                                  {"Lvl_h_y_to_i", WordSums},
                                  {"Lvl_h_addsnake", SnakeSums},
                                  {"Lvl_h_dragons", Grammar},
                                  {"Lvl_h_lich", Grammar},
                                  {"Lvl_h_dragonrows", Grammar}});

}  // namespace
}  // namespace vorby::heim
