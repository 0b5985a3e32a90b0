// Rudevo Duzo: Vorby throws an apple to the alpaca whose number answers the question.
#pragma once

#include "framework/kit/characters.h"
#include "story/common/shooting_gallery.h"
#include "story/common/task_game.h"

namespace vorby::meso::rudevo_duzo {

class L5Settings : public story::TaskGame {
 public:
  Ref<shooting_gallery::Gallery> gallery;
  Ref<kit::Character> vorby;
  Ref<Sprite> heldApple;
  Ref<Sprite> apple;  ///< the template of one in flight

  void Start() override;
  /// Refused while a throw lasts.
  bool ShootAnswer(Ref<shooting_gallery::Target> target);

 private:
  void NewQuestion();
  Routine ThrowApple(bool correct, Ref<shooting_gallery::Target> target);

  bool throwing_ = false;
};

}  // namespace vorby::meso::rudevo_duzo
