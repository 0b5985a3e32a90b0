// Gem Generator: the pupil sorts factors onto three pillars, and the right ones grow a great gem.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/meso/gem_generator/factors.h"

namespace vorby::meso::gem_generator {

/// A gem with a factor on it.
class GGGem : public GenericAnswerBoxes {
 public:
  int number = 0;
  Ref<Label> label;
  Ref<Node> rightMark;
};

/// One slot of a pillar.
class GGPillar : public Component {
 public:
  Pillar kind = Pillar::Left;
  Ref<GGGem> gemInside;
};

class GGSettings : public GenericSettings {
 public:
  Ref<Label> leftPillar, rightPillar;
  std::vector<Ref<GGPillar>> slots;
  Ref<GGGem> gem;      ///< the template
  Ref<Object> slider;  ///< the tray
  float gemSpacing = 0;
  Ref<Object> gemSpot;  ///< the great gem
  Ref<GenericMenus> submit;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  void Start() override;
  /// Judges the round, once every gem is on a pillar.
  void Submit();

 private:
  void NewQuestion();
  void Drop(Ref<GGGem> dropped);
  Ref<GGPillar> FreeSlotNear(Vec3 position) const;
  bool AllPlaced() const;
  Routine GenerateGems();
  bool Judge(const GGPillar& slot);
  Routine ScaleGem(float share);

  Round round_;
  std::vector<Ref<GGGem>> gemsSpawned_;
  bool judging_ = false;
};

/// The sign of an outer pillar, which takes no common factor: "34 only".
std::string Only(int number);

}  // namespace vorby::meso::gem_generator
