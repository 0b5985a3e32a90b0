// The daily workout: one story level a day, drawn at random, for extra coins.
#pragma once

#include <string>
#include <vector>

#include "framework/widgets/generic_menus.h"

namespace vorby::hub {

/// The card beside the homework list.
class DailyWorkout : public Component {
 public:
  /// A level that can be drawn, and the app that earns its experience.
  struct Level {
    std::string scene;
    int app = 0;
  };

  static void Create(Ref<Node> parent, Vec2 centre, Vec2 size);

  /// Why it cannot be played now; empty when it can.
  std::string lock() const;

  void Update() override;

 private:
  void PlayWorkout();

  std::vector<Level> pool_;
  Ref<GenericMenus> play_;
};

}  // namespace vorby::hub
