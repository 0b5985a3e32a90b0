#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "service/records/progress.h"

namespace vorby::maps {

/// The card that grows out of a map to show one level, with the button that plays it.
class LevelPopup : public Component {
 public:
  struct Details {
    Levels level;
    std::string title;   ///< the level's name when empty
    int score = 0;       ///< the pupil's best
    bool trophy = true;  ///< whether it says if the level's trophy is won
    std::function<void()> play;
  };

  /// Neither starts while the other is still moving.
  void Open(Ref<Node> from, Details details);
  void Hide();

 private:
  void SetupPopup(const Details& details);
  void Play(std::function<void()> play);
  void Show(float share, float scale);
  Routine Popup();
  Routine HidePopup();

  Ref<Object> overlay_, card_;
  Vec2 origin_;
  bool animating_ = false;
};

}  // namespace vorby::maps
