#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "service/records/results.h"

namespace vorby {

class GenericPlayMultipleClips;
class Label;
class Reset;
class TopBar;

inline constexpr int kSecondGemScore = 400, kThirdGemScore = 800;
/// 1, 2 or 3.
constexpr int GemsFor(int score) { return score < kSecondGemScore ? 1 : score < kThirdGemScore ? 2 : 3; }

/// The controller that every minigame's derives from: the countdown, the score, pausing, feedback and the end.
/// `kit::Minigame` puts it on "Player" and builds its shell. A game starts frozen, on its start page.
class GenericSettings : public Component {
 public:
  /// The scene's controller; empty in a scene that is no minigame.
  static Ref<GenericSettings> Current();

  std::string LevelID;
  float timeCount = 300;    ///< seconds left; 0 from the start means untimed
  bool infinite = false;    ///< the countdown does not end the game
  float inactiveTime = 30;  ///< idle seconds after which the game pauses itself
  /// At 0 seconds it gets `NewRound` instead of `EndGame`, and the end starts no upload.
  bool learnMode = false;
  /// Shown only while the game runs.
  std::vector<Ref<Node>> controls;

  /// The answers that the game hands in with its result, by topic and one by one. A game that keeps them sets it before
  /// `EndGame`.
  std::optional<Submission> submission;

  int scoreCount = 0;
  int endScore = 0;
  int totalChallenges = 0, successfulChallenges = 0;
  bool began = false;
  bool reachedEndGame = false;

  Ref<TopBar> topBar;
  Ref<Reset> menu;
  /// Silenced at each start, pause and feedback.
  Ref<GenericPlayMultipleClips> audioQueue;

  /// Whether the pupil is playing: started, not paused and not over.
  bool playing() const { return TimeScale() > 0 && started_ && !reachedEndGame; }

  // Starting and pausing. An override calls the base.

  void Start() override;
  /// `StartGame` the first time, `ContinueGame` after that.
  virtual void Begin();
  virtual void StartGame();
  virtual void ContinueGame();
  /// Freezes the game and hides its controls, for the pause and help pages.
  virtual void HelpMenu();
  void ShowObjective();
  /// The pupil is leaving by the menu; the scene changes straight afterwards.
  virtual void OnQuit() {}

  /// The game's own work for each frame, frozen or not.
  virtual void update() {}

  // The clock.

  virtual void NewRound();
  /// Sets the countdown going again from `timeCount`.
  void setTime();

  // Answers and score.

  virtual std::string CorrectAnswer() { return ""; }
  virtual void Answer() {}
  /// A tick or a cross at a point of the world, with its sound.
  void GiveFeedback(Vec3 position, bool correct, bool playAudio = true);
  virtual void IncreaseScore(int newPoints);
  void SetScore(int score);
  /// Adds to the score at once, with no counting up in the top bar and no `IncreaseScore`.
  void AddPoints(int points);
  void NewChallenge(bool success);
  /// Floating words at a point of the world, for that many seconds; with 0 they stay.
  Ref<Label> TextPopup(Vec3 position, std::string message, float seconds);

  /// Freezes the game, shows the end menu and hands the result to the edition (`Edition::TakeResult`), or to the
  /// host page when the level is inside one. Only its first call does anything, so an override that pays or submits
  /// tests `reachedEndGame` first.
  virtual void EndGame();

  void ListMessages(Messages& messages) const override;
  void Update() final;

 private:
  void CountDown();
  void WatchForIdleness();
  void ShowControls(bool shown);

  bool started_ = false;
  bool untimed_ = false;
  float idleSeconds_ = 0;
};

}  // namespace vorby
