// The perimeter races: Vorby, Vezizodav and a potato race their chariots three laps round a track. Vorby's chariot
// stops at every corner, and goes on only when the pupil types the distance travelled from the start of the lap up to
// the next corner: the sides so far and the next one. At the last corner that is the lap's perimeter. Each lap the
// sides are multiplied by a new factor. Vorby's horse runs on carrots, which the pupil feeds it by tapping.
#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/keypad.h"
#include "story/zudezodez/perimeter_race/tracks.h"

namespace vorby::zudezodez::perimeter_race {

class Rework_Race;

/// The length label of one side of Vorby's lane. Its length is the base length times the lap's factor.
class Edge : public Component {
 public:
  float edgeLength = 0;          ///< this lap's, in `centimetres` or metres
  float edgeOriginalLength = 0;  ///< at the factor 1
  bool centimetres = false;
  /// The label hides the number, for a side that is heard rather than read.
  bool audioStage = false;
  Ref<Label> label;
  Ref<Panel> back;

  void SetText();
  /// The side that the next answer adds stands out.
  void SetAsked(bool asked);
};

/// One lane of a track: its corners in driving order, the first being the start and the finish line.
class Rework_Track : public Component {
 public:
  std::vector<Ref<Node>> nodeList;
  /// Vorby's lane only: a label for each side, side k starting at corner k.
  std::vector<Ref<Edge>> edges;
  bool isCentimetres = false;
  /// Its size against Vorby's: a rival's track is smaller, and its chariot covers it in the same time.
  float scale = 1;
};

/// What both kinds of chariot share: the lane, the corner reached last and the one being driven to.
class Chariot : public Component {
 public:
  float speed = 2;  ///< units a second
  float startSpeed = 0;
  int nodeId = 0;
  Ref<Node> nextNode;
  Ref<Rework_Track> racetrack;
  bool racing = false;
  int lap = 1;
  /// The horse, cart and driver, turned to face the way that it drives.
  Ref<Node> look;
  Ref<kit::Character> driver;

  int corners() const { return static_cast<int>(racetrack->nodeList.size()); }
  Vec3 Corner(int k) const;
  void FaceTarget(Vec3 target);
  /// Counts corner `nodeId` + 1 as reached and picks the next one: after the last corner comes corner 0, and after
  /// corner 0 corner 1. Answers whether the corner reached was the finishing line.
  bool NextCorner();
  /// Puts it on the start line of `track`.
  void PlaceOn(Ref<Rework_Track> track);
};

/// Vorby's chariot: it stops at every corner until the pupil answers, and its speed is its horse's hunger.
class Rework_PlayerChariot : public Chariot {
 public:
  Ref<Rework_Race> race;
  /// How well fed the horse is: the speed is `startSpeed` times this. Each carrot adds 1, each lap 7.
  float hunger = 5;
  /// Shows the hunger against `kFullHunger`.
  Ref<kit::ProgressBar> hungerBar;
  bool answeringQuestion = false;
  bool atCorner = false;

  static constexpr float kFullHunger = 10;
  static constexpr float kLapCarrots = 7;

  void SetupChariot(Ref<Rework_Track> track);
  /// One tap of the carrot.
  void Feed();
  void UpdateHungerDisplay();
  /// Drives to the next corner and stops there.
  Routine ChariotAI();
  void NextNode();

  void ListMessages(Messages& messages) const override;

 private:
  Routine Hunger();
};

/// A rival, which never stops at a corner and drives at a speed that changes all the time.
class Rework_EnemyChariot : public Chariot {
 public:
  Ref<Rework_Race> race;
  std::string racer;  ///< "Potato" for the potato chariot
  /// How many times faster than usual it goes: once Vorby has finished, the others hurry to the line, so that the
  /// pupil is not kept waiting for the podium.
  float hurry = 1;
  /// The potatoes in the stand, which jump for joy when the potato chariot finishes.
  std::vector<Ref<Node>> potatoes;

  void SetupChariot(Ref<Rework_Track> track);
  void PotatoesJump();

 private:
  Routine ChariotAI();
  Routine VaryingSpeed();
  Routine SinglePotatoJump(Ref<Node> potato, Vec3 base);
};

/// The race manager on "RaceManager": the tracks, the lengths of Vorby's sides, the answer due, the laps and the
/// podium.
class Rework_Race : public Component {
 public:
  std::vector<Ref<Object>> placement;  ///< who has finished, the winner first
  Ref<Rework_PlayerChariot> playerChariot;
  Ref<Rework_EnemyChariot> vezizodavChariot, potatoChariot;
  /// Each holds three lanes, each a track of its own, for Vorby, Vezizodav and the potato.
  std::vector<Ref<Object>> tracks;
  std::vector<Ref<Rework_Track>> currentTracks;
  Ref<Rework_Track> playerTrack;
  Ref<Object> keypad;
  Ref<MorvikKeypad> entry;
  /// The distance travelled, with its heading, in words; the question; and the card around both.
  Ref<Label> perimeterText, perimeterHeading;
  Ref<Object> topBox;
  Ref<Panel> topCard;
  Ref<Object> carrot;
  Ref<Label> lapText;
  Ref<Object> podiumSection;
  /// The three steps of the podium, first, second and third, where the finishers stand.
  std::vector<Ref<Node>> steps;
  /// The confetti of a race that has been won.
  Ref<Node> confetti;
  Ref<GennericTutorial> tut;
  /// The table whose words the race reads: the unit words, the headings and the numbers in words.
  std::string words = "Zudezodez/IrregularPerimeter";

  float perimeter = 0;  ///< travelled so far this lap
  std::vector<float> edgeLengths;
  std::string answerWanted;
  int scoreToAdd = 20;
  bool paused = false;
  std::vector<int> modifierUsed;
  std::vector<Ref<Object>> tracksUsed;

  /// The paragraphs of the table that the race reads.
  enum Text {
    kNextCorner = 4,
    kPerimeterHeading = 115,
    kLap = 116,
    kNextRace = 117,
    kMetres = 118,
    kCentimetres = 119,
    kDistanceTravelled = 120,
    kFinished = 121,
    kTapRapidly = 122,
    kFeed = 123,
    kMetre = 226,
    kCentimetre = 227,
    kMoreMetres = 228,
    kMoreCentimetres = 233,
  };
  /// Points for the podium, by place.
  static constexpr int kPlacePoints[3] = {10, 5, 1};
  /// Where the feedback mark is shown.
  Vec3 feedbackPlace{14.5f, 7, -12};

  void Start() override;
  void StartNewRace();
  int GetRandomTrack();
  int GetRandomModifier();
  void SetupPlayerTrack();
  void SetLapText();
  void SetDistanceTravelled();
  void Correct();
  void Wrong();
  void ReachedNode();
  void FinishRace(Ref<Object> chariot);
  void PlayerFinishRace();
  /// A word of the race's own table in the pupil's language.
  std::string Word(int paragraph) const;

  void ListMessages(Messages& messages) const override;

 private:
  Routine NextLap();
  Routine PauseGame();
  void EndRace();
  void ShowKeypad(bool shown);
  void MarkAsked();
  /// Shows the question, and that distance in words after its heading.
  void ShowDistance(int whole);
  /// The first steps go a stage at a time: the side and the keypad, the carrot, the next side, the perimeter.
  void AdvanceTutorial(int stage);

  bool changingLap_ = false;
  int shownDistance_ = 0;
  int tutorialStage_ = 0;
};

}  // namespace vorby::zudezodez::perimeter_race
