// The card of one level of a planet's map: its name, what it is about, its picture, the best score with its gems, its
// trophies, and the button that plays it. A locked level's card says how it opens; one whose game this build lacks
// says so, and neither has a way in.
#pragma once

#include <functional>
#include <string>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"

namespace vorby::legacy {

class LevelCard : public Component {
 public:
  /// Neither starts while the card is moving. A locked level's card says what opens it, `whyLocked`; an open one's
  /// has none.
  void Open(Vec2 from, const Level& level, std::string whyLocked, int planet, std::function<void()> play);
  void Hide();
  bool open() const { return static_cast<bool>(overlay_); }
  bool animating() const { return animating_; }

 private:
  void Build(const Level& level, std::string whyLocked, int planet);
  void Play();
  Routine Grow();
  Routine Shrink();

  std::function<void()> play_;
  Ref<Object> overlay_, card_;
  Vec2 origin_;
  bool animating_ = false;
};

}  // namespace vorby::legacy
