// What lies over a game while it is played.
#pragma once

#include <optional>

#include "framework/kit/panels.h"

namespace vorby {

class GenericMenus;
class GenericSettings;

/// A score as the bar shows it: a score of nothing shows nothing, and the gems say that the game has begun.
std::string ScoreText(int points);

/// Narrows a score's pill round its gems while there is no score to show, so that it never looks half empty, and widens
/// it again for a score; the pill keeps its left end and the gems their place.
void FitScorePill(Ref<Panel> pill, Ref<Node> gems, bool bare);

/// Gems and score on the left, the clock in the middle, the pupil's avatar and the pause button on the right.
/// Between x 9 and 13.5, and between 18.5 and 25.5, there is room for a game's own counters.
class TopBar : public Component {
 public:
  int secondGemScore = 400, thirdGemScore = 800;
  Ref<Label> score, timer;
  Ref<kit::GemRow> gems;
  /// The pill that holds the gems and the score.
  Ref<Panel> scorePill;
  Ref<GenericMenus> pause;

  /// No seconds: an untimed game, whose clock's pill is hidden.
  void ShowTime(std::optional<int> seconds);
  /// Shows or hides the clock with its pill; a hidden clock stays hidden whatever the time.
  void ShowClock(bool shown);

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Only the controller shows a score, so that none is shown that it has refused.
  friend class GenericSettings;
  void SetScore(int points);
  /// Counts up to the new total, with the change floating beside it.
  void AddToScore(int total, int change);

  Routine CountUp(int from);
  void ShowPill();
  /// Narrows the score's pill round the gems while there is no score to show, so that it never looks half empty.
  void FitPill();

  int total_ = 0;
  bool timed_ = true, clockShown_ = true;
  RoutineHandle counting_;
  Ref<Label> increment_;
};

/// Shows the pupil's avatar, name and coins as they change. Any of the three may be left out.
class PupilBadge : public Component {
 public:
  Ref<Sprite> icon;
  Ref<Label> username, coinDisplay;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

namespace kit {

/// An object named "TopBar" in `Layer::Hud`; its pause button is still to be bound.
Ref<TopBar> AddTopBar(Ref<Node> parent);

/// A pill, 11 units wide, with the pupil's avatar, name and coins.
Ref<PupilBadge> Badge(Ref<Node> parent, Vec3 centre);
Ref<PupilBadge> Avatar(Ref<Node> parent, Vec3 centre, float size = 1.6f);

/// A tick or a cross that grows, waits and fades, with its sound.
void FeedbackMark(Ref<Node> parent, Vec3 position, bool correct, bool playAudio = true);

/// White words with an ink edge, for where there is no card to put them on.
Ref<Label> Caption(Ref<Node> parent, Vec3 position, std::string text, float fontSize = 9);
/// Gives a label that lies on a busy picture an edge of ink or of paper, whichever its own colour is not.
Ref<Label> Outlined(Ref<Label> label);

}  // namespace kit
}  // namespace vorby
