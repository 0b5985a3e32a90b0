/*
 * Scrolls a clipped list by swipe, flick, wheel or bar, and runs a draggable slider. Movement of
 * the list goes through ScrollTo, which clamps the offset, places the content and redraws the
 * handle. Update decides what a press has gripped, FollowPointer acts on it while it is held, and
 * the speed left at release carries the list on. Changes of size, length or reach end in ScrollTo
 * too, because they move the limits.
 */
#include "framework/widgets/scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/palette.h"

namespace vorby {
namespace {

constexpr float kSwipeThreshold = 0.35f;
constexpr float kUnitsPerNotch = 2;
constexpr float kFlickKeptPerFrame = 0.92f;
constexpr float kBarWidth = 0.28f;
constexpr float kShortestHandle = 1.2f;
constexpr float kSliderThickness = 0.45f;
/// The bar is this much shorter than the list, and can be gripped this far beside it.
constexpr float kBarInset = 0.6f, kBarGrip = 0.5f;

}  // namespace

// Content shorter than the window stays where it was laid out; content that would not fill the reach is centred.
float CustomScrollView::lowest() const { return std::min(reach_, std::max(0.f, (length_ - window()) / 2)); }
// With a window of 10 and a reach of 2, a length of 20 scrolls from 2 to 8, and a length of 12 is
// fixed at 1, its centre. The outer max keeps the limits in order, as std::clamp requires.
float CustomScrollView::highest() const { return std::max(lowest(), length_ - window() - reach_); }

void CustomScrollView::FitScreen() {
  if (!reachesScreenSides || !horizontal) return;
  const Rect box = Rect::Around(position().xy(), size);
  const Rect reached = ReachingEdges(box);
  // The smaller gap counts, because the window widens equally on both sides: gaps of 3 and 1 give
  // a reach of 1.
  const float reach = std::max(0.f, std::min(box.min.x - reached.min.x, reached.max.x - box.max.x));
  // Update calls this every frame, so the resizing below is done only when the reach has changed.
  if (reach == reach_) return;
  reach_ = reach;
  const Vec2 shown = shownSize();
  SetClip(Rect::Around({}, shown));
  Get<BoxCollider>()->size = {shown.x, shown.y, 1};
  track->size.x = shown.x - kBarInset;
  track->Get<BoxCollider>()->size.x = track->size.x + kBarGrip;
  ScrollTo(offset_);
}

void CustomScrollView::SetLength(float length) {
  length_ = length;
  ScrollTo(offset_);
}

void CustomScrollView::SetSize(Vec2 newSize) {
  size = newSize;
  // Everything is first sized without reach, because FitScreen returns early when it finds none to
  // add.
  reach_ = 0;
  SetClip(Rect::Around({}, size));
  Get<BoxCollider>()->size = {size.x, size.y, 1};
  const Vec2 barSize = horizontal ? Vec2{size.x - kBarInset, kBarWidth} : Vec2{kBarWidth, size.y - kBarInset};
  track->SetLocalPosition(horizontal ? Vec2{0, kBarWidth - size.y / 2} : Vec2{size.x / 2 - kBarWidth, 0});
  track->size = barSize;
  track->Get<BoxCollider>()->size = {barSize.x + kBarGrip, barSize.y + kBarGrip, 1};
  FitScreen();
  ScrollTo(offset_);
}

Vec2 CustomScrollView::NextPlace(float itemLength) {
  // Taken before SetLength adds the item: after a length of 6, an item of 2 has its middle at 7
  // and the length becomes 8.
  const float middle = length_ + itemLength / 2;
  SetLength(length_ + itemLength);
  return horizontal ? Vec2{middle, 0} : Vec2{0, -middle};
}

void CustomScrollView::Clear() {
  content->DestroyChildren();
  speed_ = 0;
  SetLength(0);
}

void CustomScrollView::ScrollTo(float offset) {
  offset_ = std::clamp(offset, lowest(), highest());
  content->SetLocalPosition(horizontal ? Vec2{-size.x / 2 - offset_, 0} : Vec2{0, size.y / 2 + offset_});
  const float range = highest() - lowest();
  track->SetActive(range > 0);
  // An empty list has no range either, so the division by length_ below is never by zero.
  if (range == 0) return;
  const float trackLength = horizontal ? track->size.x : track->size.y;
  // A window of 10 without reach has a track of 9.4; over a length of 20 the handle is 4.7 long,
  // and at offset 5 it stands in the middle.
  const float handleLength = std::max(kShortestHandle, trackLength * (window() + 2 * reach_) / length_);
  const float fromMiddle = (trackLength - handleLength) * ((offset_ - lowest()) / range - 0.5f);
  handle->size = horizontal ? Vec2{handleLength, kBarWidth} : Vec2{kBarWidth, handleLength};
  handle->SetLocalPosition(horizontal ? Vec2{fromMiddle, 0} : Vec2{0, -fromMiddle});
}

void CustomScrollView::JumpTo(Ref<Node> item) {
  speed_ = 0;
  // Puts the item in the middle of the window: one 17 along a window of 10 asks for offset 12,
  // which ScrollTo limits near the ends.
  ScrollTo(-Along(content->ToLocal(item->position()).xy()) - window() / 2);
}

bool CustomScrollView::PointerIsOnIt() const { return HoveredObject() && HoveredObject()->IsInside(object()); }

void CustomScrollView::FollowPointer() {
  const Vec2 pointer = ToLocal(PointerAt(this)).xy();
  const float moved = Along(pointer - lastPointer_);
  if (grip_ == Grip::Bar) {
    // The bar maps the pointer's place, not its movement, to the range. Taking off the shortest
    // handle brings the ends within grasp: in a window of 10 without reach, they lie 4.4 from the
    // middle.
    const float along = 0.5f - Along(pointer) / (window() + 2 * reach_ - kShortestHandle);
    return ScrollTo(Lerp(lowest(), highest(), along));
  }
  if (grip_ == Grip::Undecided) {
    // lastPointer_ stays at the place of the press until the threshold is passed, so slow movement
    // adds up too. A list with no range leaves the press to whatever is under it.
    if (std::abs(moved) < kSwipeThreshold || highest() == lowest()) return;
    grip_ = Grip::List;
    CancelPress();
  }
  ScrollTo(offset_ + moved);
  // Averaging smooths the flick, and a finger that rests before lifting halves the speed each
  // frame, so the list does not shoot off.
  speed_ = Lerp(speed_, moved / kFrameSeconds, 0.5f);
  lastPointer_ = pointer;
}

void CustomScrollView::Update() {
  FitScreen();
  if (input::PointerPressed() && PointerIsOnIt()) {
    grip_ = HoveredObject() == track->object() ? Grip::Bar : Grip::Undecided;
    lastPointer_ = ToLocal(PointerAt(this)).xy();
    speed_ = 0;
  }
  // Release leaves speed_ alone, and the lines below then carry the flick on.
  if (!input::PointerHeld()) grip_ = Grip::None;
  if (grip_ != Grip::None) return FollowPointer();
  if (input::Wheel() != 0 && PointerIsOnIt()) ScrollTo(offset_ - input::Wheel() * kUnitsPerNotch);
  // Without this floor the decay would never quite end; a flick of 10 units a second stops after
  // 36 frames.
  if (std::abs(speed_) < 0.5f) return;
  ScrollTo(offset_ + speed_ * kFrameSeconds);
  speed_ *= kFlickKeptPerFrame;
}

void Slider::SetSlide(float value) {
  value_ = Clamp01(value);
  knob->SetLocalPosition({(value_ - 0.5f) * length, 0});
  // The fill grows from the left end: at 0.25 of a length of 8 it is 2 wide with its middle at -3,
  // so it ends at -2, under the knob.
  fill->size.x = value_ * length;
  fill->SetLocalPosition({(value_ - 1) * length / 2, 0});
}

void Slider::OnDrag() {
  const float before = value_;
  SetSlide(ToLocal(PointerAt(this)).x / length + 0.5f);
  // Dragging on past an end leaves the clamped value as it was, so onChange is not called again.
  // SetSlide itself never calls it.
  if (value_ != before && onChange) onChange(value_);
}

Ref<CustomScrollView> kit::ScrollList(Ref<Node> parent, Vec3 centre, Vec2 size, bool horizontal) {
  const auto list = NewObject(parent, "ScrollList", centre)->Add<CustomScrollView>();
  list->size = size;
  list->horizontal = horizontal;
  list->SetClip(Rect::Around({}, size));
  AddBox(list, size);
  list->content = NewObject(list, "Content");
  const Vec2 barPlace = horizontal ? Vec2{0, kBarWidth - size.y / 2} : Vec2{size.x / 2 - kBarWidth, 0};
  const Vec2 barSize = horizontal ? Vec2{size.x - kBarInset, kBarWidth} : Vec2{kBarWidth, size.y - kBarInset};
  list->track = AddPanel(list, barPlace, barSize, kLilac.WithAlpha(0.5f), kBarWidth / 2);
  AddBox(list->track, barSize + Vec2{kBarGrip, kBarGrip});
  list->handle = AddPanel(list->track, {}, barSize, kOrange, kBarWidth / 2);
  // ScrollTo moves the content and switches the track, so both must exist by now.
  list->ScrollTo(0);
  return list;
}

Ref<Slider> kit::SliderBar(Ref<Node> parent, Vec3 centre, float length, std::string name) {
  const auto slider = NewObject(parent, std::move(name), centre)->Add<Slider>();
  slider->length = length;
  // The box overhangs the bar at both ends, so the knob can still be gripped at 0 and 1.
  AddBox(slider, {length + kLeastTarget, kLeastTarget});
  AddPanel(slider, {}, {length, kSliderThickness}, kLilac, kSliderThickness / 2);
  slider->fill = AddPanel(slider, {}, {length, kSliderThickness}, kGo, kSliderThickness / 2);
  slider->knob = AddOval(slider, {}, {1.2, 1.2}, kSpaceLight)->object();
  AddOval(slider->knob, {}, {0.5, 0.5}, kWhite);
  slider->SetSlide(0);
  return slider;
}

}  // namespace vorby
