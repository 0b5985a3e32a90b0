// Zezozire Zavud: Vorby plans his day with a memory game. Seven activities lie face down as seven pairs of cards;
// each card shows a start time, an end time or a number of hours. A found pair asks for the third: how long, when it
// ends or when it began, answered with a number of hours or with a time of day, set on the clock that the pupil's
// language writes: an hour and its half, am or pm, or an hour of the 24-hour clock.
#pragma once

#include <array>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/zudezodez/zezozire_zavud/day.h"

namespace vorby::zudezodez::zezozire_zavud {

class CompareCardSettings;

/// A card of the deck: which activity it belongs to and what it shows, face up or down.
class Cards1 : public Component {
 public:
  Ref<CompareCardSettings> settings;
  Ref<Object> face, back;
  Ref<Label> faceText;
  Ref<Object> clock;  ///< the face's picture, drawn from its number
  int pairNumber = 0;
  CardKind cardValue = CardKind::Start;
  int cardTimeDuration = 0;
  bool faceUp = false;

  static constexpr float kFlipSeconds = 0.3f;

  void OnTap() override;
  /// Turns it over, face up or down.
  Routine Flip();
};

class CompareCardSettings : public GenericSettings {
 public:
  /// One per activity, with its face's words and colour; copies are dealt face down.
  std::array<Ref<Cards1>, kActivities> cards;
  std::vector<Vec3> cardPositions;  ///< at least 14
  Ref<Object> cardsParent;          ///< "Cards"
  /// Draws a card's face picture: a clock at that hour, or an hourglass.
  std::function<Ref<Object>(Ref<Node> face, CardKind kind, int number)> drawFace;

  /// What a found pair brings: the pair's two places, the question and its answer panel.
  Ref<Object> questionTime;
  std::array<Vec3, 2> pairPlaces;
  Ref<Label> question;
  Ref<Label> hourText, halfText, hoursWord;
  Ref<Object> halfControls;
  /// Whether the pupil's language sets a time on the 12-hour clock with its half; otherwise on the 24-hour clock.
  bool twelveHourClock = true;
  Ref<GenericTimeToScore> timeToScore;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  static constexpr int kPairPoints = 100, kWrongPoints = -25;
  /// The first steps: turn a card; a pair that does not match; answer a question; then nothing.
  enum Stage { kTurnStage, kNoMatchStage, kAnswerStage, kDoneStage };

  void Start() override;
  void update() override;

  void Tapped(Ref<Cards1> card);
  void IncreaseNumber();
  void DecreaseNumber();
  void ToggleAMPM();
  void Submit();

  int pairsCompleted() const { return pairsCompleted_; }
  bool questionOpen() const { return questionOpen_; }

 private:
  void Deal();
  void UpdateCardText(Ref<Cards1> card);
  Routine CheckCards();
  void SpawnQuestion();
  Routine NQ();
  void ShowAnswer();
  void AdvanceTutorial(int stage);

  Ref<Cards1> selectedCard1_, selectedCard2_;
  int flipCounter_ = 0;
  bool flipping_ = false, questionOpen_ = false;
  /// Whether the panel sets a time of day on the 24-hour clock.
  bool OnTwentyFourHourClock() const;
  /// The hours, or the hour of the day, that the panel is set to.
  int SetAnswer() const;

  PairQuestion asked_{};
  bool settingTime_ = false;
  int setHour_ = 1;  ///< the hours, or the hour on the clock that the language sets
  bool afternoon_ = false;
  int pairsCompleted_ = 0;
  int tutorialStage_ = 0;
  friend class Cards1;
};

}  // namespace vorby::zudezodez::zezozire_zavud
