#pragma once

#include <functional>

#include "engine/render/sprite.h"

namespace vorby {

/// A clipped list that scrolls by a swipe anywhere on it (also on its buttons), by the wheel and by its bar.
class CustomScrollView : public Component {
 public:
  Vec2 size;
  bool horizontal = false;
  /// Put the items in this. Its origin is the middle of the top edge, with y running down into the negatives; in a
  /// horizontal list it is the middle of the left edge.
  Ref<Object> content;
  Ref<Panel> track, handle;
  /// A horizontal strip as wide as the stage reaches out to the sides of a wider screen, by as much on each side; it
  /// scrolls so that the extra is filled wherever the content is long enough.
  bool reachesScreenSides = false;

  /// How far the content reaches, in units.
  void SetLength(float length);
  /// Gives the window a new size about the same middle, keeping its content where it was scrolled to.
  void SetSize(Vec2 newSize);
  /// Where the next item of that length goes, in `content`; the list grows by it.
  Vec2 NextPlace(float itemLength);
  /// Destroys the items and goes back to the start.
  void Clear();

  float offset() const { return offset_; }
  /// What it shows of its content: its size, and what it reaches beyond that on a wider screen.
  Vec2 shownSize() const { return size + Vec2{2 * reach_, 0}; }
  void ScrollTo(float offset);
  /// Scrolls so that this item of the list is in the middle, as far as the ends allow.
  void JumpTo(Ref<Node> item);

  void Swiped(Vec3 change) { ScrollTo(offset_ + Along(change.xy())); }

  void ListMessages(Messages& messages) const override { messages.Add("Swiped", &CustomScrollView::Swiped); }
  void Start() override { FitScreen(); }
  void Update() override;

 private:
  enum class Grip { None, Undecided, List, Bar };

  float Along(Vec2 v) const { return horizontal ? -v.x : v.y; }
  float window() const { return horizontal ? size.x : size.y; }
  /// The offsets it scrolls between.
  float lowest() const;
  float highest() const;
  void FitScreen();
  bool PointerIsOnIt() const;
  void FollowPointer();

  float length_ = 0;
  float offset_ = 0;
  float reach_ = 0;  ///< beyond each side of its size
  float speed_ = 0;  ///< units a second, after a flick
  Grip grip_ = Grip::None;
  Vec2 lastPointer_;
};

/// A knob on a level track, for a value from 0 to 1.
class Slider : public Component {
 public:
  float length = 8;
  Ref<Object> knob;
  Ref<Panel> fill;
  /// Called as the pupil moves it.
  std::function<void(float)> onChange;

  float value() const { return value_; }
  void SetSlide(float value);

  void OnPress() override { OnDrag(); }
  void OnDrag() override;

 private:
  float value_ = 0;
};

namespace kit {

/// The bar lies just inside the right (or bottom) edge, and shows only when there is more than fits.
Ref<CustomScrollView> ScrollList(Ref<Node> parent, Vec3 centre, Vec2 size, bool horizontal = false);
Ref<Slider> SliderBar(Ref<Node> parent, Vec3 centre, float length, std::string name);

}  // namespace kit
}  // namespace vorby
