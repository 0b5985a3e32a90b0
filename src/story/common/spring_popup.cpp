#include "story/common/spring_popup.h"

#include <algorithm>

namespace vorby::story {

void SpringPopup::Update() {
  if (started_ || TimeScale() == 0) return;
  started_ = true;
  SetLocalScale(0);
  StartRoutine(Show());
}

Routine SpringPopup::Show() {
  const double start = Now(Clock::Real);
  for (float age = 0; age < kSeconds; age = static_cast<float>(Now(Clock::Real) - start)) {
    if (age < kSpring) {
      SetLocalScale(age / kSpring);
    } else if (age < kFadeFrom) {
      SetLocalScale(1);
    } else {
      const float fading = age - kFadeFrom;
      // The words are gone a third of a second into the fade, while the shrinking goes on to the end.
      SetOpacity(1 - std::min(1.f, 3 * fading));
      SetLocalScale(1 - fading);
    }
    co_await NextFrame();
  }
  Destroy(object());
}

}  // namespace vorby::story
