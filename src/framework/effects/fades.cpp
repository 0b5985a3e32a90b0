/*
 * Both fades run as routines that OnEnable starts and that take a share of the alpha off in each
 * frame until none is left. The picture's routine then switches its object off, while the label's
 * leaves its object on with a clear label.
 */
#include "framework/effects/fades.h"

#include "engine/text/label.h"

namespace vorby {

void FadeScreen::OnEnable() { StartRoutine(FadeToBlack(Get<Renderer>())); }

Routine FadeScreen::FadeToBlack(Ref<Renderer> picture) {
  picture->colour = kWhite;
  while (picture->colour.a > 0) {
    picture->colour.a = Clamp01(picture->colour.a - DeltaTime() / timeToFade);
    co_await NextFrame();
  }
  SetActive(false);
}

void FadeTextMesh::Fade(Colour colour) {
  Get<Label>()->colour = colour;
  StartRoutine(Fading(Get<Label>()));
}

void FadeTextMesh::OnCreate() {
  if (const auto label = Get<Label>()) defaultColour = label->colour;
  // Once only: a copy brings its faders with it.
  if (!std::exchange(fadesChildren_, false)) return;
  // The children's faders are made without the flag for children, so they add no more of their
  // own.
  for (const auto& label : GetAllInChildren<Label>()) label->Add<FadeTextMesh>(timeToFade, delay);
}

void FadeTextMesh::OnEnable() {
  if (const auto label = Get<Label>()) StartRoutine(Fading(label));
}

void FadeTextMesh::ListMessages(Messages& messages) const { messages.Add("Fade", &FadeTextMesh::Fade); }

Routine FadeTextMesh::Fading(Ref<Label> label) {
  constexpr float kExtraSecondsPerFrame = 0.005f;
  co_await Seconds(delay);
  while (label->colour.a > 0) {
    // The extra seconds below are added even when no time passes, so without this test a paused
    // game would still fade the text. With a one-second fade and frames of 0.02 s, each frame
    // takes off 0.025, and the text is gone in about 0.8 s.
    if (TimeScale() != 0) {
      label->colour.a = Clamp01(label->colour.a - (DeltaTime() + kExtraSecondsPerFrame) / timeToFade);
    }
    co_await NextFrame();
  }
  label->colour = kBlack.WithAlpha(0);
}

}  // namespace vorby
