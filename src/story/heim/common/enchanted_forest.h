#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"

namespace vorby::heim {

/// The controller of a forest that asks no questions: a button sets Vorby off to one side, once.
class EnchantedForestSettings : public GenericSettings {
 public:
  Ref<kit::Character> vorby;

  void ListMessages(Messages& messages) const override;

 private:
  /// To the left when the button's first value is "left", else to the right.
  void Walk(const std::vector<std::string>& values);

  bool isMoving_ = false;
};

}  // namespace vorby::heim
