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

class GenericSettings;

/// A value of the controller's that anyone may read and only the controller may change, so that every change to the
/// score passes the one check that refuses it after the end.
template <typename T>
class ReadOnly {
 public:
  ReadOnly() = default;
  /// Copied with the controller, as `Instantiate` copies it.
  ReadOnly(const ReadOnly&) = default;
  operator T() const { return value_; }

 private:
  friend class GenericSettings;
  ReadOnly& operator=(const ReadOnly&) = default;
  ReadOnly& operator=(T value) {
    value_ = value;
    return *this;
  }
  T value_{};
};

/// The controller that every minigame's derives from: the countdown, the score, pausing, feedback and the end.
/// `kit::Minigame` puts it on "Player" and builds its shell. A game starts frozen, on its start page.
///
/// Each overridable hook below says when it is called, what the base does, and whether an override must call it.
class GenericSettings : public Component {
 public:
  /// The scene's controller; empty in a scene that is no minigame.
  static Ref<GenericSettings> Current();

  std::string LevelID;
  float timeCount = 300;  ///< seconds left; 0 from the start means untimed
  bool infinite = false;  ///< the countdown does not end the game
  /// Idle seconds after which the game pauses itself: seconds in which the pupil has touched, moved, held and typed
  /// nothing, and the game has told them of nothing that they did (see `WatchForIdleness`).
  float inactiveTime = 30;
  /// At 0 seconds it gets `NewRound` instead of `EndGame`, and the end starts no upload.
  bool learnMode = false;
  /// Shown only while the game runs.
  std::vector<Ref<Node>> controls;

  /// The answers that the game hands in with its result, by topic and one by one. A game that keeps them sets it before
  /// `EndGame`.
  std::optional<Submission> submission;

  /// Changed only by `IncreaseScore`, `SetScore` and `AddPoints`, which refuse any change once `EndGame` has run:
  /// whatever still flies then (a stone, a landing, a count of the time left) lands on a game that is over.
  ReadOnly<int> scoreCount;
  /// The score handed in by `EndGame`.
  ReadOnly<int> endScore;
  int totalChallenges = 0, successfulChallenges = 0;
  bool began = false;
  ReadOnly<bool> reachedEndGame;

  Ref<TopBar> topBar;
  Ref<Reset> menu;
  /// Silenced at each start, pause and feedback.
  Ref<GenericPlayMultipleClips> audioQueue;

  /// Whether the pupil is playing: started, not paused and not over.
  bool playing() const { return TimeScale() > 0 && started_ && !reachedEndGame; }
  /// Whether the task is done and the end is on its way (`StartFinish`), so the game can no longer be paused.
  bool finishing() const { return finishing_; }
  /// The task is done, and something is counted in before `EndGame`, such as the time bonus: the clock no longer ends
  /// the game, and the pause menu no longer opens.
  void StartFinish();

  // Starting and pausing.

  /// In the scene's first frame, before the start page is tapped. The base freezes time, sets the score to 0, makes a
  /// game with `timeCount` 0 untimed and hides `controls`. An override calls the base first; the first question can be
  /// dealt after it.
  void Start() override;
  /// By the start page's play button in a game whose shell has `startsWithBegin`, and by the message "Begin". The base
  /// calls `StartGame` the first time and `ContinueGame` after that; an override calls the base.
  virtual void Begin();
  /// The first time the start page's play button is tapped. The base starts the clock, silences `audioQueue`, shows
  /// the score and then does what `ContinueGame` does. An override calls the base.
  virtual void StartGame();
  /// Each later time the pause page's play button is tapped. The base sets time going and shows `controls` and the
  /// top bar. An override calls the base.
  virtual void ContinueGame();
  /// As the pause or a help page opens, and at the end. The base freezes time, hides `controls` and the top bar and
  /// silences `audioQueue`. An override calls the base.
  virtual void HelpMenu();
  void ShowObjective();
  /// When the pupil leaves by the menu's exit, before the edition changes the scene. The base does nothing.
  virtual void OnQuit() {}

  /// Each frame after the clock and the idle watch, frozen or not: the game's own work. The base does nothing.
  virtual void update() {}

  // The clock.

  /// In a learn round (`learnMode`), when the countdown reaches 0, in place of `EndGame`. The base stops the countdown
  /// from ending anything (`infinite`); an override that starts another round calls `setTime` and need not call it.
  virtual void NewRound();
  /// Sets the countdown going again from `timeCount`.
  void setTime();

  // Answers and score.

  /// Asked by an answer slot (`GenericSelection`) when an answer is dropped into it: the tag that scores. The base
  /// answers "", which no answer matches.
  virtual std::string CorrectAnswer() { return ""; }
  /// After an answer slot has taken the right answer and added its points. The base does nothing.
  virtual void Answer() {}
  /// A tick or a cross at a point of the world, with its sound.
  void GiveFeedback(Vec3 position, bool correct, bool playAudio = true);
  /// Called by the game for points earned, and by `GenericTimeToScore` for each second left. The base adds them and
  /// counts up to the new total in the top bar; after the end it changes nothing. An override calls the base.
  virtual void IncreaseScore(int newPoints);
  /// After the end, as `IncreaseScore`, it changes nothing.
  void SetScore(int score);
  /// Adds to the score at once, with no counting up in the top bar and no `IncreaseScore`; nothing after the end.
  void AddPoints(int points);
  void NewChallenge(bool success);
  /// Floating words at a point of the world, for that many seconds; with 0 they stay.
  Ref<Label> TextPopup(Vec3 position, std::string message, float seconds);

  /// When the countdown reaches 0 outside a learn round, or when the game calls it. The base, on its first call only,
  /// freezes the game, shows the end menu and hands the result with `submission` to the edition
  /// (`Edition::TakeResult`), or the score to the host page when the level is inside one. An override calls the base,
  /// and sets what it hands in (`submission`, the score) before; one that pays or submits tests `reachedEndGame` first.
  virtual void EndGame();

  void ListMessages(Messages& messages) const override;
  void Update() final;

 private:
  void CountDown();
  /// A pupil who steers, holds a key or a finger, or is scored or told right or wrong for what they did is playing,
  /// not idle, however long ago they last pressed anything; one who has gone is idle, and the game pauses itself
  /// `inactiveTime` after the last of those, or at once when the window is hidden.
  void WatchForIdleness();
  /// The game has answered the pupil, with points or a mark. It counts as play only while the pupil is still there:
  /// within `inactiveTime` of their last touch, so that points that a game gives by itself keep no game from pausing
  /// when the pupil has gone.
  void Answered();
  void ShowControls(bool shown);
  /// Whether the score may still change; it logs a change that comes after the end.
  bool TakesPoints(int change) const;

  bool started_ = false;
  bool finishing_ = false;
  bool untimed_ = false;
  float idleSeconds_ = 0;  ///< since the pupil's last input or the game's last answer to it
  float sinceInput_ = 0;   ///< since the pupil last touched, moved, held or typed anything
};

}  // namespace vorby
