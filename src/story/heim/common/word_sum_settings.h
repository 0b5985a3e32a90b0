#pragma once

#include "engine/audio/audio.h"
#include "framework/widgets/health.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_sums.h"

namespace vorby::heim {

/// What the suffix games share: a sheet of word sums that is asked level by level, three hearts and the scoring.
class WordSumSettings : public LiteracySettings {
 public:
  static constexpr int kHearts = 3;

  std::string csvFile;
  Ref<Morvik_LifeSystem> hearts;
  Ref<Label> levelText;
  Ref<Label> correction;  ///< shows the right spelling for a while after a wrong answer
  Ref<AudioSource> voice;

  void Start() override;
  /// Says the word that is being asked.
  void ReadMessage();

 protected:
  int currentDifficulty() const { return currentDifficulty_; }
  int answeredThisLevel() const { return answeredThisLevel_; }
  bool levelHasQuestions() const { return !deck_.empty(); }
  const WordSum& question() const { return question_; }

  void NextLevel();
  /// Deals the next sum, and says its word.
  void NextQuestion();
  /// Records and scores an answer to the current question.
  void Mark(bool right, std::string answer);

 private:
  void ShowCorrection();

  std::vector<WordSum> questionPool_;
  WordSumDeck deck_;
  WordSum question_;
  int currentDifficulty_ = 0;
  int answeredThisLevel_ = 0;
  RoutineHandle hidingCorrection_;
};

/// Gives the game its hearts, level and voice, and the sign that corrects a mistake. The gems keep the score and the
/// hearts the mistakes, so no tally of right and wrong crowds the bar.
void AddWordSumHud(Ref<Node> parent, Ref<WordSumSettings> game, Vec2 correctionPlace);

}  // namespace vorby::heim
