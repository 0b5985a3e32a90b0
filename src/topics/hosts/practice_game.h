// The timed practice game of every subject, which also serves homework, duels and races.
#pragma once

#include <optional>

#include "topics/common/question_view.h"
#include "topics/common/row_bag.h"
#include "topics/hosts/pages.h"
#include "topics/hosts/practice_hud.h"

namespace vorby {
struct Homework;
}

namespace vorby::topics {

/// What a race against other pupils changes. The set-up that a `RaceEntry` registers fills it in.
struct Race {
  /// Of the stream that this device draws its questions from.
  uint32_t seed = 0;
  int maxDifficulty = kLevels;
  /// Gets the usual end page, once the result is saved, to add to or to replace.
  std::function<void(Ref<EndPage>)> onEnd;
  /// Leaves the scene, in place of the usual way out.
  std::function<void()> onExit;
};

class GenericZavadGameSetup : public Component {
 public:
  Ref<QuestionView> view;
  Ref<PracticeHud> hud;
  /// Set when the holder of the topics is flagged `Multiplayer`.
  std::optional<Race> race;

  explicit GenericZavadGameSetup(const Subject& subject) : subject_(&subject) {}

  int playerScore() const { return playerScore_; }
  bool ended() const { return state_ == State::Ended; }
  const AnswerLog& answers() const { return answers_; }

  /// Sends what has been answered as incomplete, unless the game has ended, and leaves.
  void ExitGame();

  void Start() override;
  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  enum class State { Waiting, Playing, Ended };

  void SetUpRace();
  std::vector<Row> ChosenRows() const;
  void SetLength();
  void ShowStart();
  void Begin();

  void NewQuestion();
  void Judge(const Answer& answer);
  Routine ShowCorrect();
  void BackFromGame();

  void EndGame();
  EndPage::Contents Results();
  void DuelEndgame();
  void OnScoresFetched(int ownScore);
  /// Hands the answers to the edition, which also rates a finished rating game.
  void Submit(bool finished);

  const Subject* subject_;
  std::shared_ptr<Homework> homework_;
  bool rated_ = false;
  RowBag bag_;
  Asking asking_;
  AnswerLog answers_{AnswerLog::Timing::MeanOfRight};

  State state_ = State::Waiting;
  int playerScore_ = 0, combo_ = 0;
  float timeLength_ = 0, timePlayed_ = 0;  ///< seconds
  /// When above 0, the game ends after this many questions and not by the clock.
  int questionCount_ = 0;
  Ref<EndPage> endPage_;
};

/// Declared at namespace scope: `setUp` runs as a multiplayer game starts, before its first question.
struct RaceEntry {
  explicit RaceEntry(std::function<void(Ref<GenericZavadGameSetup>)> setUp);
};

}  // namespace vorby::topics
