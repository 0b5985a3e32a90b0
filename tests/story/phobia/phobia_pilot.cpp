// `pilot questions Lvl_p1` lists a Phobia level's questions as its game draws them, at each level in turn. A phonics
// question is a word heard, in brackets, and its two options, written or, where the game shows them so, as pictures.
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/phobia/chase/controller.h"
#include "story/phobia/common/questions.h"
#include "story/phobia/mummy_maze/maze.h"
#include "story/phobia/potions/controller.h"
#include "story/phobia/torch_search/controller.h"
#include "topics/common/question.h"
#include "topics/fractions/story_questions.h"

namespace vorby::phobia {
namespace {

/// The word heard, and the two options in the order shown.
ListedQuestion Phonics(const std::string& key, int level, const Question& question, RandomSource& random,
                       const std::string& seen = "") {
  const auto shown = [&](const std::string& word) {
    return question.pictures ? PictureFacts("[a picture of {}]", word) : word;
  };
  std::vector<std::string> options{shown(question.word), shown(question.wrongWord)};
  random.Shuffle(options);
  return {key, level + 1, seen + PictureFacts("[heard: {}]", question.word), options, shown(question.word)};
}

std::vector<ListedQuestion> Listed(const std::string& key, int count, RandomSource& random) {
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int level = i % (kTopLevel + 1);
    if (key == "Lvl_p1" || key == "Lvl_p2") {
      questions.push_back(Phonics(key, level, SheetQuestion(level, random), random));
    } else if (key == "Lvl_p3") {
      questions.push_back(Phonics(key, level, LevelQuestion(level, potions::kFirstPictureLevel, random), random));
    } else if (key == "Lvl_p5") {
      questions.push_back(Phonics(key, level, LevelQuestion(level, chase::kFirstPictureLevel, random), random));
    } else if (key == "Lvl_p6") {
      questions.push_back(Phonics(key, level, LevelQuestion(level, torch_search::kFirstPictureLevel, random), random));
    } else if (key == "Lvl_p4") {
      // The keys lie about the maze: the word's letters, to be fetched in order, and two that are not in it.
      const mummy_maze::Maze& maze = random.Pick(mummy_maze::Mazes());
      const Question question = mummy_maze::DrawQuestion(maze, level, random);
      const std::string keys = Upper(mummy_maze::KeyLetters(question.word, random));
      questions.push_back(
          Phonics(key, level, question, random, PictureFacts("[keys: {}]", Join(Characters(keys), " ")) + " "));
    }
  }
  return questions;
}

/// The rocket's fractions, decimals and percentages: the question and its four asteroids.
std::vector<ListedQuestion> Fractions(const std::string& key, int count, RandomSource& random) {
  topics::fractions::FractionsEasyQuestionsGeneration generator;
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const topics::fractions::EasyQuestion asked = generator.GenerateQuestion();
    std::vector<std::string> options;
    for (const topics::fractions::NumberOption& option : asked.options)
      options.push_back(topics::PlainText(option.label));
    random.Shuffle(options);
    questions.push_back({key, 1, topics::PlainText(Replace(asked.text, "\n", " ")), options,
                         topics::PlainText(asked.options.front().label)});
  }
  return questions;
}

const PlanetQuestions kQuestions("Lvl_p", "Phobia",
                                 {{"Lvl_p1", Listed},
                                  {"Lvl_p2", Listed},
                                  {"Lvl_p3", Listed},
                                  {"Lvl_p4", Listed},
                                  {"Lvl_p5", Listed},
                                  {"Lvl_p6", Listed},
                                  {"Lvl_p7", Fractions}});

}  // namespace
}  // namespace vorby::phobia
