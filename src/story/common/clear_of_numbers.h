#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace vorby::story {

/// Fades a pointing hand while a number the child must read passes under it or close by, so that the number stays
/// readable and the hand never touches its sign; it comes back once the number has gone.
class ClearOfNumbers : public Component {
 public:
  std::vector<Ref<Label>> numbers;

  void LateUpdate() override {
    const Ref<Sprite> hand = object()->Get<Sprite>();
    if (!hand) return;
    const Rect box = hand->bounds();
    const Rect near{box.min - Vec2{kClearance, kClearance}, box.max + Vec2{kClearance, kClearance}};
    const bool over = std::any_of(numbers.begin(), numbers.end(), [&](const Ref<Label>& number) {
      return number && number->live() && near.Overlaps(number->bounds());
    });
    shown_ = MoveTowards(shown_, over ? 0.f : 1.f, DeltaTime() / kFadeSeconds);
    object()->SetOpacity(object()->opacity() * shown_);
  }

  float shown() const { return shown_; }

 private:
  static constexpr float kFadeSeconds = 0.15f, kClearance = 0.5f;
  float shown_ = 1;
};

/// Gives `hand` a `ClearOfNumbers` for `numbers`, and the name "Hand".
inline Ref<Object> ClearOf(Ref<Object> hand, std::vector<Ref<Label>> numbers) {
  hand->Add<ClearOfNumbers>()->numbers = std::move(numbers);
  hand->SetName("Hand");
  return hand;
}

}  // namespace vorby::story
