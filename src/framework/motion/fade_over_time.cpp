/*
 * Start keeps the first colours, and each Fade runs one routine for the text and one for the
 * picture from them.
 */
#include "framework/motion/fade_over_time.h"

#include "engine/text/label.h"

namespace vorby {

void FadeOverTime::Start() {
  if (started_) return;  // a copy of one that is already fading
  started_ = true;
  if (!Text) Text = Get<Label>();
  if (!Sprite) Sprite = Get<vorby::Sprite>();
  if (Text) textColour_ = Text->colour;
  if (Sprite) spriteColour_ = Sprite->colour;
  Fade(textColour_, spriteColour_);
}

void FadeOverTime::OnEnable() {
  // Before Start has run there are no kept colours to fade from.
  if (started_) Fade(textColour_, spriteColour_);
}

void FadeOverTime::Fade(Colour textColour, Colour spriteColour) {
  StopAllRoutines();
  if (Text) StartRoutine(Fading(Text, textColour));
  if (Sprite) StartRoutine(Fading(Sprite, spriteColour));
}

Routine FadeOverTime::Fading(Ref<Renderer> renderer, Colour colour) {
  co_await Seconds(Delay);
  while (renderer && colour.a > 0) {
    // With TimeToFade 2, a frame of 0.1 seconds takes 0.05 off the alpha; 0 skips the division and
    // clears it at once.
    colour.a = TimeToFade > 0 ? MoveTowards(colour.a, 0, DeltaTime() / TimeToFade) : 0;
    renderer->colour = colour;
    co_await NextFrame();
  }
}

}  // namespace vorby
