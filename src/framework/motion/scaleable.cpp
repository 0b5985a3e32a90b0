/*
 * Steps x towards its target, by which alone the end is judged, and carries y and z along.
 */
#include "framework/motion/scaleable.h"

namespace vorby {

void Scaleable::StartScale(bool grow) {
  // A change stopped midway never reaches its callback, so MyDelegate stays for the change that
  // replaces it.
  StopAllRoutines();
  StartRoutine(ScaleMe(grow));
}

void Scaleable::SetGameObject(bool shown) {
  if (ToggledGameObject) ToggledGameObject->SetActive(shown);
}

Routine Scaleable::ScaleMe(bool grow) {
  const float target = grow ? MaxSize : 0;
  if (grow) SetGameObject(true);
  while (grow ? localScale().x < target : localScale().x > target) {
    const Vec3 scale = localScale();
    const float x = MoveTowards(scale.x, target, MaxSize * Speed * DeltaTime());
    // When x goes from 0.5 to 0.6, a y of 0.8 goes to 0.9.
    SetLocalScale({x, scale.y + x - scale.x, scale.z + x - scale.x});
    co_await NextFrame();
  }
  SetLocalScale(target);
  if (!grow) SetGameObject(false);
  // A copy is called, because a callback may replace itself.
  if (const auto ended = MyDelegate) ended();
  MyDelegate = nullptr;
}

}  // namespace vorby
