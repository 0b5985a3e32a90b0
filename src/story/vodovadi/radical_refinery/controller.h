// Radical Refinery: a dropper lets scrap cubes and toxic barrels fall onto a conveyor belt that runs into Vorby's
// refining machine. A cube in the machine shows its decimal, and the pupil types it rounded to the nearest whole
// number: right turns it into a gem that rides on into the bucket, wrong destroys it. Barrels must be dragged off the
// belt into the recycling before they reach the machine, where they explode. Whatever reaches the machine while it is
// busy falls off the table. Drops come faster, and the belt runs faster, as the score grows; the clock ends the game.
#pragma once

#include <vector>

#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/radical_refinery/rounding.h"

namespace vorby {
class Keypad;
class Label;
class Sprite;
}  // namespace vorby

namespace vorby::vodovadi::radical_refinery {

/// A scrap cube or a toxic barrel; only a barrel can be dragged.
class DropperObject : public GenericAnswerBoxes {
 public:
  enum class Type { Scrap, Toxic };
  enum class State { Falling, Riding, InMachine, Leaving, Exploding, FallingOff };
  Type type = Type::Scrap;
  State state = State::Falling;
  Scrap scrap;
  /// Its number, hidden until it is in the machine; the cube's look and the gem that it turns into.
  Ref<Label> label;
  Ref<Object> tag, body, gem;
  /// Where it was picked up, to go back to when it is let go anywhere but over the recycling.
  Vec3 pickedAt;

  void OnPress() override;
};

class RefinerySettings : public GenericSettings {
 public:
  Ref<Object> scrapTemplate, toxicTemplate;
  /// Where drops appear, the belt's top that they land on, the machine's mouth and the spot inside where a cube halts.
  Vec3 dropStart;
  float beltTop = 4, entranceX = 18, stopX = 20;
  float fallSpeed = 6, baseSpeed = 2;
  float maxToxicChance = 30;
  Vec3 bucket;
  /// The recycling's mouth, where a barrel is let go.
  Rect disposal;
  Ref<Object> machine, machineDoor;
  Ref<Object> questionPanel;
  Ref<Label> question, typed;
  Ref<Keypad> keypad;
  /// The question's words before and after the number, and the language's decimal sign.
  std::string questionLead = "What is", questionTail = "rounded to the nearest whole number?", decimalSign = ".";
  /// The belt's stripes, which run with it.
  std::vector<Ref<Object>> stripes;
  float stripeSpan = 20;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  void StartGame() override;
  void update() override;

  /// The keypad's Submit: the typed text against the rounded number.
  void InputAnswer();
  /// A barrel let go: into the recycling, or back where it was picked up.
  void LetGo(Ref<DropperObject> drop);

  Ref<DropperObject> inMachine() const { return inMachine_; }

 private:
  Routine DropMachine();
  Ref<DropperObject> DropOne(bool toxic);
  void Ride(const Ref<DropperObject>& drop, float speed);
  void EnterMachine(Ref<DropperObject> drop);
  void ShowQuestion(bool shown);
  Routine ToxicExplode(Ref<DropperObject> drop);
  Routine FallOffTable(Ref<DropperObject> drop);
  Routine AnswerCorrect(Ref<DropperObject> drop);
  Routine Pulse();

  std::vector<Ref<DropperObject>> drops_;
  Ref<DropperObject> inMachine_;
  ToxicOdds odds_{0};
};

}  // namespace vorby::vodovadi::radical_refinery
