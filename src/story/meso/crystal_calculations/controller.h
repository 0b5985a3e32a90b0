// Crystal Calculations: the pupil joins the factor pairs of a number with lightning.
#pragma once

#include <set>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/meso/crystal_calculations/pieces.h"

namespace vorby::meso::crystal_calculations {

class L6Settings : public GenericSettings {
 public:
  enum Hint { kFirstEndHint, kSecondEndHint, kPairsHint, kSubmitHint };

  /// Won for each right wire, and lost for each wrong one.
  int baseScore = 30;
  std::vector<Ref<WireBox>> slots;  ///< the left column first
  Ref<Gem> gem;
  std::vector<Ref<Node>> lightningOrigins;
  Ref<Label> question;
  Ref<GenericSpeechHandler> voice;  ///< reads out each new question
  std::string questionLine;         ///< about the number 20
  std::string warningLine;          ///< with X for the pairs that are still needed
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  void Start() override;
  void StartGame() override;
  void Submit();

 private:
  void GenerateQuestion();
  void Drop();
  /// Takes a gem that was dropped on a slot. Returns whether that made a wire.
  bool WireIn(Ref<WireBox> slot);
  void Connect(Ref<WireBox> left, Ref<WireBox> right);
  Routine LightningStrike(Wire wire);
  /// Takes away the gem on a slot, with its wire.
  void Clear(Ref<WireBox> slot);
  /// Removes the wrong wires, and returns the points won or lost.
  int Judge();
  void More(int pairs);

  int total_ = 0;
  bool canDraw_ = true;
  Ref<WireBox> currentlyConnecting_;
  std::vector<Wire> wires_;
  std::set<int> rewarded_;  ///< the left numbers of the pairs that have scored
  Ref<Object> warningHolder_;
};

}  // namespace vorby::meso::crystal_calculations
