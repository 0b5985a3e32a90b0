// Duck Demonstration: the pupil fires Rezevi's steam crossbow at the tin duck that shows the value of x.
#pragma once

#include "framework/kit/characters.h"
#include "story/common/shooting_gallery.h"

namespace vorby::mechanus::duck_demonstration {

class Algo_Crossbow : public GenericSettings {
 public:
  Ref<shooting_gallery::Gallery> gallery;
  Ref<Node> reticle;
  Ref<Node> crossbow;  ///< drawn pointing right
  Ref<Node> bolt;      ///< the one that rests on the crossbow
  Ref<kit::Character> vorby;

  void Start() override;
  void update() override;
  /// Refused while a bolt is on its way.
  bool ShootAnswer(Ref<shooting_gallery::Target> target);

 private:
  Routine FireArrow(bool correct, Ref<shooting_gallery::Target> target);

  bool throwing_ = false;
};

}  // namespace vorby::mechanus::duck_demonstration
