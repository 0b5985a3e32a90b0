// The daily workout: one story level a day, drawn at random, for extra coins.
#pragma once

#include <string>
#include <vector>

#include "framework/widgets/generic_menus.h"

namespace vorby::hub {

/// The card beside the homework list.
class DailyWorkout : public Component {
 public:
  static void Create(Ref<Node> parent, Vec2 centre, Vec2 size);

  /// Why it cannot be played now; empty when it can.
  std::string lock() const;

  void Update() override;

 private:
  void PlayWorkout();

  std::vector<std::string> pool_;  ///< scene paths
  Ref<GenericMenus> play_;
};

}  // namespace vorby::hub
