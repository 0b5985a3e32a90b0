// Percentages Shooter: Vorby's ship skims the bay while flying fish leap past with numbers; he catches the fish that
// shows the percentage asked.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/daverod/percentages_shooter/percentages.h"

namespace vorby::daverod::percentages_shooter {

/// Where the ship may fly and the fish leap.
inline constexpr Rect kField{{2, 3}, {30, 12.6}};
/// The heights the fish leap at, far enough apart that the ship can wait between them.
inline constexpr float kLanes[] = {4.2f, 7, 9.8f, 12.6f};
/// How wide the paper bubble is that carries a fish's number.
inline constexpr float kBubble = 2.3f;
/// How far a fish reaches behind its middle, and its bubble ahead of it.
inline constexpr float kFishBehind = 1.8f, kBubbleAhead = 0.6f + kBubble / 2;

class FFSettings;

/// A fish that leaps across the bay from right to left with a number, bobbing as it goes.
class AnswerFish : public Component {
 public:
  Ref<FFSettings> settings;
  Ref<Label> label;
  int hundredths = 0;
  float speed = 0;  ///< units a second, leftwards
  float lane = 0;   ///< the height it leaps at

  void Update() override;
};

/// Sends the fish one after another, each in another lane than the last.
class FlyingFish : public Component {
 public:
  Ref<FFSettings> settings;
  Ref<AnswerFish> answerFish;  ///< a template
  float launchDelay = 1.5f;    ///< seconds between two fish

  /// Starts sending the fish of a new question; the fish already out keep their numbers.
  void LaunchAnswers();

 private:
  Routine ShootingAnswers();
  void Launch();

  FishNumbers numbers_;
  int lastLane_ = -1;
};

/// The ship, which flies towards a held pointer. A mouse also turns it.
class FFVorby : public Component {
 public:
  Ref<FFSettings> settings;
  float speed = 6;  ///< units a second

  void Update() override;

 private:
  bool mouse_ = false;
};

class FFSettings : public GenericSettings {
 public:
  Ref<Label> questionText;
  Ref<FFVorby> ship;
  Ref<FlyingFish> launcher;
  Ref<GennericTutorial> tutorial;

  void StartGame() override;
  const PercentageQuestion& question() const { return question_; }
  /// Whether a fish at this place is close enough to the ship to be caught. Nothing is caught before the pupil first
  /// steers, so that fish leaping into a ship left where it started win and lose no points.
  bool Touches(Vec3 place) const;
  void Catch(Ref<AnswerFish> fish);
  /// The pupil has begun to steer.
  void Steered();

 private:
  void NewQuestion();

  PercentageQuestion question_;
  bool steered_ = false;
};

}  // namespace vorby::daverod::percentages_shooter
