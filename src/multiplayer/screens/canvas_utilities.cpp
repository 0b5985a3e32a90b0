#include "multiplayer/screens/canvas_utilities.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/cursor.h"
#include "engine/render/collage.h"
#include "engine/render/screen.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"

namespace vorby::multiplayer {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// How long a page's heading takes to give way to the line of what went wrong, and to come back after it.
constexpr float kHeadingFadeSeconds = 0.15f;
/// The name that a page's heading has in the kit.
constexpr std::string_view kHeadingName = "Heading";
constexpr Rect kErrorArea{{5.8f, 15.6f}, {29.6f, 17.6f}};
/// Long enough for a young reader.
constexpr float kErrorSeconds = 4;
constexpr int kCursorPixels = 48, kFingertipX = 21, kFingertipY = 3;
constexpr float kClickedCursorScale = 0.8f;

/// A pointing hand, scaled about its fingertip.
Image Hand(float scale) {
  constexpr float kSide = kCursorPixels;
  constexpr Vec2 kFingertip{kFingertipX, kSide - kFingertipY};
  const Ref<Object> studio = NewTemplate("Studio");
  AddSprite(studio, "stock/backhand-index-pointing-up", Lerp(kFingertip, Vec2{kSide, kSide} / 2, scale), kSide * scale);
  Image image = Image::Filled(kCursorPixels, kCursorPixels, kClear);
  PaintSprites(studio, {{0, 0}, {kSide, kSide}}, image);
  DestroyNow(studio);
  return image;
}

void ShowCursor(const Image& hand) { device::SetCursor(hand, kFingertipX, kFingertipY); }

}  // namespace

void CanvasUtilities::Build() {
  loader_ = kit::Overlay(this, "Loader");
  loaderText_ = kit::Sign(loader_, kStageCentre, {14, 3.4}, "", 11);
  HideLoader();
  // Across the top of the page, from just right of the back button and of the room page's wider "Leave"; on a taller
  // screen it keeps to the top, as the list's heading does, clear of the list's card.
  errorText_ = kit::Sign(KeepToEdges(NewObject(this, "Error"), {0, 1}), kErrorArea.centre(), kErrorArea.size(), "", 8,
                         kit::kAttention);
  errorText_->SetLayer(Layer::Popup);
  errorText_->SetActive(false);
  cursor_ = Hand(1);
  clickedCursor_ = Hand(kClickedCursorScale);
  ShowCursor(cursor_);
}

void CanvasUtilities::Update() {
  if (input::PointerPressed()) ShowCursor(clickedCursor_);
  if (input::PointerReleased()) ShowCursor(cursor_);
  // The line of what went wrong comes down where the page's heading stands: the heading gives way before it comes
  // and returns once it has gone, on whichever page is showing by then, so the two are never read through each other.
  if (headingsHidden_ == 0 && !headingsFaded_) return;
  for (const Ref<Label>& heading : FindAll<Label>()) {
    if (heading->name() == kHeadingName) heading->SetOpacity(1 - headingsHidden_);
  }
  headingsFaded_ = headingsHidden_ > 0;
}

void CanvasUtilities::OnDestroy() { device::UseUsualCursor(); }

void CanvasUtilities::ShowLoader(std::string text) {
  loaderText_->text = AppText(text);
  loader_->SetActive(true);
  loader_->SetOpacity(0);
  loaderFade_.Stop();
  loaderFade_ = StartRoutine(FadeTo(loader_, 1, kFadeSeconds, Clock::Real));
}

void CanvasUtilities::ShowError(std::string text) {
  errorText_->text = AppText(text);
  errorFlash_.Stop();
  errorFlash_ = StartRoutine(FlashError());
}

Routine CanvasUtilities::FlashError() {
  if (!errorText_->activeSelf()) {
    errorText_->SetActive(true);
    errorText_->SetOpacity(0);
  }
  const float hidden = headingsHidden_;
  co_await Tween(
      kHeadingFadeSeconds, [this, hidden](float t) { headingsHidden_ = Lerp(hidden, 1, t); }, Ease::Linear,
      Clock::Real);
  co_await FadeTo(errorText_, 1, kFadeSeconds, Clock::Real);
  co_await RealSeconds(kErrorSeconds);
  co_await FadeTo(errorText_, 0, kFadeSeconds, Clock::Real);
  errorText_->SetActive(false);
  co_await Tween(
      kHeadingFadeSeconds, [this](float t) { headingsHidden_ = 1 - t; }, Ease::Linear, Clock::Real);
}

}  // namespace vorby::multiplayer
