// `pilot questions Lvl_learn_addition` lists a learn game's questions as a child who answers each one right meets
// them, topic by topic in the order that the menus offer them. The facts come in their first round's order; a
// spelling word as its first round picks it, and a phonics word as its missing-sound round asks it. What is heard,
// and not read, stands in brackets.
#include <fmt/format.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/learn/facts/facts.h"
#include "story/learn/phonics/sounds.h"
#include "story/learn/spelling/word_queue.h"
#include "texts/sheet.h"
#include "topics/words/phonics_words.h"
#include "topics/words/spelling_words.h"

namespace vorby::learn {
namespace {

using Questions = std::vector<ListedQuestion>;

/// The choices of the learn menu's tiles of that app and kind, in their order.
std::vector<std::string> Tiles(const std::string& app, const std::string& kind) {
  std::vector<std::string> values;
  ForEachRow("catalogues/menus/learn_tiles", [&](const SheetRow& row) {
    if (row.Text(0) == app && row.Text(2) == kind) values.push_back(row.Text(3));
  });
  return values;
}

/// Goes through the topics in turn, and round again, until `count` questions are listed.
Questions TopicByTopic(int count, const std::vector<std::string>& topics,
                       const std::function<void(const std::string& topic, Questions&)>& ask) {
  Questions questions;
  for (size_t listed = 1; std::ssize(questions) < count && listed > 0;) {
    const size_t before = questions.size();
    for (const std::string& topic : topics) ask(topic, questions);
    listed = questions.size() - before;
  }
  if (std::ssize(questions) > count) questions.resize(count);
  return questions;
}

void AskFacts(const std::string& key, const std::vector<Fact>& facts, Questions& questions) {
  for (const Fact& fact : facts) questions.push_back({key, 1, fact.asked, {}, std::to_string(fact.Answer)});
}

Questions Addition(const std::string& key, int count, RandomSource& random) {
  return TopicByTopic(count, Tiles("addition", "topic"), [&](const std::string& topic, Questions& questions) {
    AskFacts(key, AdditionFacts(topic, random), questions);
  });
}

Questions Multiplication(const std::string& key, int count, RandomSource&) {
  std::vector<std::string> halves;
  for (const std::string& table : Tiles("multiplication", "table")) {
    for (const std::string& half : Tiles("multiplication", "half")) halves.push_back(table + "|" + half);
  }
  return TopicByTopic(count, halves, [&](const std::string& choice, Questions& questions) {
    const size_t bar = choice.find('|');
    AskFacts(key, MultiplicationFacts(std::stoi(choice.substr(0, bar)), choice.substr(bar + 1)), questions);
  });
}

template <class Sheet>
std::vector<std::string> TopicsOf(const Sheet& sheet) {
  std::vector<std::string> topics;
  for (const words::Entry& topic : sheet.Topics()) topics.push_back(topic.topicKey);
  return topics;
}

/// The word is shown for a moment and heard, then hidden, and picked from its spellings.
Questions Spelling(const std::string& key, int count, RandomSource& random) {
  constexpr int kOptions = 4;
  const auto& sheet = words::SpellingSheet();
  return TopicByTopic(count, TopicsOf(sheet), [&](const std::string& topic, Questions& questions) {
    const std::vector<words::SpellingWord> chosen = spelling::ChooseWords(sheet.OfTopic(topic), random);
    spelling::WordQueue queue(static_cast<int>(chosen.size()));
    if (chosen.empty()) return;
    queue.Restart(random);
    do {
      const int asked = queue.Draw(random);
      const words::SpellingWord& word = chosen[asked];
      const std::string dashes(CharacterCount(word.word), '-');
      questions.push_back({key, 1,
                           word.Gapped(dashes) + " " + PictureFacts("[heard and shown for a moment: {}]", word.word),
                           spelling::DealSpellings(word, kOptions, random), word.word});
      queue.Settle(asked, true, true, random);
    } while (queue.CheckForQuestions(random));
  });
}

/// The word is heard, with one sound's letters blank, and the ghost of that sound is shot among four.
Questions Phonics(const std::string& key, int count, RandomSource& random) {
  const auto& sheet = words::PhonicsSheet();
  return TopicByTopic(count, TopicsOf(sheet), [&](const std::string& topic, Questions& questions) {
    for (const words::PhonicsWord& word : phonics::ChooseWords(sheet.OfTopic(topic), random)) {
      const int step = random.Index(word.sounds);
      std::vector<std::string> ghosts;
      for (const words::WordSound& sound : phonics::SoundChoices(word.sounds[step], random))
        ghosts.push_back(sound.letters);
      questions.push_back({key, 1,
                           phonics::Blanked(word, step, step + 1) + " " + PictureFacts("[heard: {}]", word.word),
                           ghosts, word.sounds[step].letters});
    }
  });
}

const PlanetQuestions kQuestions("Lvl_learn", "learn",
                                 {{"Lvl_learn_addition", Addition},
                                  {"Lvl_learn_multiplication", Multiplication},
                                  {"Lvl_learn_spelling", Spelling},
                                  {"Lvl_learn_phonics", Phonics}});

}  // namespace
}  // namespace vorby::learn
