#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"

namespace vorby::heim {

inline constexpr char kForestScene[] = "Heim/EnchantedForest";

/// The controller of a forest that asks no questions: a button sets Vorby off to one side, once, and when Vorby has
/// walked into the trees the pupil goes back to where they came from.
class EnchantedForestSettings : public GenericSettings {
 public:
  Ref<kit::Character> vorby;
  /// The buttons that choose the way; hidden once Vorby is walking.
  Ref<Object> paths;
  /// Says to tap an arrow, until one is tapped.
  Ref<GennericTutorial> tutorial;

  void ListMessages(Messages& messages) const override;

 private:
  /// To the left when the button's first value is "left", else to the right.
  void Walk(const std::vector<std::string>& values);
  Routine WalkAway(Vec3 to);

  bool isMoving_ = false;
};

}  // namespace vorby::heim
