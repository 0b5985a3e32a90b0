// Mixing Fuel: Vorby brews fuel for his cleaning robot in three beakers. Each beaker must hold the number of tenths
// that its target card asks for; while it does, its fuel cooks and grows purer, and now and then its target moves up
// or down by a tenth. The pupil drags the flask onto a beaker to add a tenth and the dropper to take one out.
#pragma once

#include <array>

#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"

namespace vorby {
class Label;
class Panel;
}  // namespace vorby

namespace vorby::vodovadi::mixing_fuel {

class LevelTwoSettings_Vodovadi : public GenericSettings {
 public:
  struct Beaker {
    Ref<Object> mask;  ///< scaled upright to the level
    Ref<Panel> liquid;
    Ref<Node> surface;  ///< the top of the liquid
    Ref<Label> requirement;
    Ref<Panel> card;
    Ref<Object> bubbles;  ///< shown while it cooks
    Ref<Object> alarm;    ///< shown while it is off its target
    int level = 1, target = 1;
    float purity = 0;  ///< seconds it has been right, up to `howLongToSpoil`
    float timer = 1;   ///< until its target may move
  };
  std::array<Beaker, 3> beakers;
  /// The height of a full beaker, and half the width of what a tool must be let go over.
  float beakerHeight = 6, beakerReach = 1.8f;
  float howLongToSpoil = 32;
  /// At full purity and at none.
  std::array<Colour, 2> liquidColours{};
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  Ref<GenericAnswerBoxes> flask, dropper;
  /// The targets are not shown but spoken, each by its card's listen button, and they move a little less often. Where
  /// nothing can be heard, a spoken stage shows them written instead.
  bool spoken = false;
  std::array<Ref<GenericSpeechHandler>, 3> sayers;
  /// What a listen button says before the target, and the target's words, from one tenth to ten tenths.
  std::string leadIn;
  std::array<std::string, 10> tenthWords;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// A tool let go at a point of the world: a tenth more from the flask, a tenth less from the dropper.
  void Drop(Ref<GenericAnswerBoxes> tool);
  void FixLiquid(int beaker, int change);

 private:
  void SetLiquid(int beaker, int value);
  void ShowTarget(int beaker);
  void CheckValues();
};

}  // namespace vorby::vodovadi::mixing_fuel
