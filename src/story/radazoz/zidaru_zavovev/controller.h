// Zidaru Zavovev: Vorby's treasure chest opens into three columns, hundreds, tens and ones, each with its own small
// sum. The pupil solves them ones first by catching the lobster that carries the column's answer: dragging it into
// the column's net, or steering a cage left and right and dropping it. A column that reaches the next place up must
// carry, and a subtraction column whose top is too small must borrow, before play goes on: by tapping the exchange
// button beside the column, or by choosing the right exchange on a panel. Additions and subtractions take turns
// until the time is up.
#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/speech_handler.h"
#include "story/radazoz/zidaru_zavovev/columns.h"

namespace vorby::radazoz::zidaru_zavovev {

/// A lobster that carries a number.
class FishAnswer : public Component {
 public:
  Ref<Label> Text;
  Ref<Sprite> picture;  ///< turned the way that it swims
  float MinSpeed = 1, MaxSpeed = 2.6f;
  float speed = 0;
  bool caught = false;
};

/// One place's column of the chest: its top and bottom numbers, its operator and its answer cell.
struct Column {
  Ref<Label> top, bottom, answer, sign;
  Ref<Object> net;  ///< hangs under the column; lowered while its place is solved
  Ref<Object> tag;  ///< the net's own, seen while it is lowered, since a raised net lies behind the column's card
  float x = 0;
};

class L2Settings : public GenericSettings {
 public:
  enum class Stage { Stage1, Stage2, Stage3, Stage4 };

  // Set by the scene.
  Stage Mystage = Stage::Stage1;
  bool NetsMove = false;  ///< cage mode: the pupil steers and drops the net
  Column columns[kPlaces];
  std::vector<Ref<FishAnswer>> _fishGameObjects;
  Ref<Label> SumTop, SumBottom, SumAnswer, SumSign;
  Ref<GenericMenus> Button;      ///< the exchange button of the first stage
  Ref<Object> ExchangeQuestion;  ///< the panel of exchanges to choose from
  std::vector<Ref<GenericMenus>> choices;
  Ref<GenericMenus> Continuebutton;
  Ref<Object> NetControls;
  Ref<Label> prompt;  ///< tells what to do now
  std::string catchWords, carryWords, borrowWords;
  Ref<kit::Character> vorby;
  /// The listening stage: reads the column's sum and the numbered exchanges aloud.
  Ref<GenericSpeechHandler> speaker;
  /// The typing stage: the exchange typed as its amount and the place values it moves between.
  Ref<Object> TypedPanel;
  Ref<Keypad> keypad;
  Ref<Label> typed[3];
  std::vector<Ref<Panel>> typedBoxes;
  /// Spoken exchanges: ten ones for a ten, ten tens for a hundred, a ten for ten ones, a hundred for ten tens.
  std::string instructions[4];
  Ref<GennericTutorial> tutorial;
  float NetSpeed = 9;  ///< of the cage, units a second
  float lowerLimit = 2.5f, higherLimit = 29.5f;
  float NetRest = 8.6f, NetLowered = 5.2f;  ///< heights of a net's middle
  float SeaFloor = 2.55f;                   ///< where a cage that meets no lobster turns back
  /// The heights of the lowest and the highest lobster's lanes: the lowest sign clears the hints along the
  /// sand, the highest lobster swims below the chest, and the signs of neighbouring lanes keep a gap between them.
  float LowestLane = 3.55f, HighestLane = 7.55f;
  int ScoreModifiers[2] = {25, -25};

  void Start() override;
  void Begin() override;
  void update() override;

  /// The cage's arrows, while held; -1 left, 1 right.
  void NewMove(int direction);
  /// The catch button drops the cage.
  void CatchFish();
  /// The first stage's exchange button: makes the exchange that it carries.
  void ExchangeAcrossColumns();
  /// A choice of the panel.
  void Choose(int choice);
  void CheckExchangeAnswer(Exchange exchange);
  /// The listening stage's confirm button sends the chosen exchange.
  void ConfirmExchange();
  /// A tap on one of the typed boxes.
  void TypeInto(int box);
  void SubmitTyped();
  void EndExchange();
  /// A lobster let go inside the active net, or grabbed by the cage.
  void CheckAnswer(Ref<FishAnswer> fish);

  const ColumnSum& sum() const { return sum_; }
  int ActiveNet() const { return activeNet_; }

 private:
  void SetQuestionNumbers();
  void ShowColumns();
  void StartFishing();
  void SpawnFish();
  void RemoveFish();
  void MoveNet(int place, bool lowered);
  void Swim(float seconds);
  void DropCage(float seconds);
  void AskExchange(Exchange exchange);
  void ExchangeDone();
  void Correct();
  void UpdateRunningAnswer(int part);
  void Prompt(const std::string& words);
  void ShowSelection();
  static int Instruction(int place, bool carry);
  Ref<Object> ActiveCage() const { return columns[activeNet_].net; }
  /// Where a lobster starts across the sea, for a share from 0 to 1 of the room that it may start in.
  float SeaX(float share) const;

  ColumnSum sum_;
  bool positive_ = true;
  int activeNet_ = 0;
  int running_ = 0;
  bool fishing_ = false;
  bool exchanging_ = false;  ///< an exchange is asked for
  bool exchanged_ = false;   ///< and has been made
  bool carry_ = false;       ///< the exchange asked for is a carry
  Exchange pending_;
  std::vector<Exchange> offered_;
  std::vector<int> spoken_;  ///< the instructions behind the numbered choices
  int selected_ = -1;
  int typing_ = 0;
  enum class Cage { Resting, Dropping, Rising } cage_ = Cage::Resting;
  Ref<FishAnswer> held_;
};

}  // namespace vorby::radazoz::zidaru_zavovev
