/*
 * Gathers a game's answers in one record from `Start` on, and turns that record into coins, a
 * story score or a homework submission when the game ends.
 */
#include "story/heim/common/literacy_settings.h"

#include "service/current_game.h"
#include "service/zavad_save.h"
#include "topics/words/spelling_words.h"

namespace vorby::heim {

void LiteracySettings::Start() {
  GenericSettings::Start();
  record_ = AnswerRecord(AnswerRecord::Timing::Mean, HomeworkId());
}

void LiteracySettings::RecordAnswer(const std::string& topicKey, QuestionAnswered answer) {
  constexpr float kUntimed = 0;
  record_.Add(topicKey, std::move(answer), kUntimed);
}

void LiteracySettings::RecordAnswer(const words::SpellingWord& asked, bool correct, std::string answer) {
  RecordAnswer(asked.topicKey, {asked.sentence, correct, std::move(answer)});
}

void LiteracySettings::EndGame() {
  // Saving comes before the base call, so that `submission` is already filled in when the base
  // ends the game.
  if (!reachedEndGame && ZavadSave::save) SaveResult();
  GenericSettings::EndGame();
}

void LiteracySettings::SaveResult() {
  ZavadSave& save = *ZavadSave::save;
  if (const int coins = coinsPerRightAnswer * record_.right(); coins > 0) save.ChangeCoins(coins);

  const bool ownTopic = !ownTopicKey.empty();
  // Without a key of its own the game needs a first topic to save under. The coins are paid by
  // then either way.
  if (!ownTopic && save.worksheetTopics.empty()) return;
  if (save.storyModeMap) {
    save.SaveSpellingGame(ownTopic ? ownTopicKey : save.worksheetTopics.front().topic_key, scoreCount);
  }
  const bool homework = !save.storyModeMap && (!ownTopic || !save.useHWID.empty());
  if (homework || submitsInStoryMode) submission = record_.ToSubmission();
}

}  // namespace vorby::heim
