/*
 * Shows one level on a card that flies out of the tapped place to the middle of the stage, and
 * flies back when closed. Open builds the whole card afresh and starts Popup; Hide starts
 * HidePopup, which destroys it again. `overlay_` tells whether a card exists and `animating_`
 * whether it is moving, and together they decide which taps count. Both routines move the card
 * through Show.
 */
#include "hub/maps/level_popup.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "hub/maps/story_levels.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_reader.h"

namespace vorby::maps {
namespace {

constexpr float kGrowSeconds = 0.35f, kSettleSeconds = 0.1f;
constexpr float kOvershoot = 1.5f;
constexpr Vec2 kCardSize{24, 14};
// The picture is 16:9, as 10.4 * 9 / 16 = 5.85.
constexpr Vec2 kPicturePlace{-5.6, 0.9}, kPictureSize{10.4, 5.85};

// A level without a screenshot gets the planet's picture on a glow, a little smaller than the
// frame.
void AddPicture(Ref<Node> card, const Levels& level) {
  AddPanel(card, kPicturePlace, kPictureSize + Vec2{0.5, 0.5}, kit::kSpaceDark, 0.4f);
  if (const Picture screenshot = Screenshot(level)) {
    AddSprite(card, screenshot, kPicturePlace, kPictureSize.y);
    return;
  }
  kit::Glow(card, kPicturePlace, kPictureSize.y, kit::kCalm.WithAlpha(0.5f));
  AddSprite(card, PlanetPicture(), kPicturePlace, kPictureSize.y - 1);
}

void AddScore(Ref<Node> card, int score) {
  AddLabel(card, AppText("Best score"), {-10.9, -3.4}, {.size = 7, .colour = kit::kSoftText, .align = Align::Left});
  AddLabel(card, std::to_string(score), {-0.4, -3.4}, {.size = 10, .align = Align::Right, .name = "BestScore"});
  // The bar is full at the score of the third gem. Dividing as float keeps the fractions below it.
  kit::Bar(card, {-7.6, -5.1}, {6.6, 0.8})->SetShare(static_cast<float>(score) / kThirdGemScore);
  kit::Gems(card, {-2.1, -5.1}, 1.2f, GemsFor(score));
}

void AddTrophy(Ref<Node> card, const Levels& level) {
  const bool won = ZavadSave::save->HasUnlockedTrophy(level.myTrophy);
  AddSprite(card, "stock/trophy", {1.7, -4.6}, 1.7f)->SetGrey(!won);
  AddLabel(card, won ? "1/1" : "0/1", {3.5, -4.6}, {.name = "TrophyCount"});
}

}  // namespace

void LevelPopup::Open(Ref<Node> from, Details details) {
  if (overlay_) return;
  // This comes before SetupPopup, which creates the card at `origin_`. HidePopup flies back to the
  // same point, so `from` is not needed after this call.
  origin_ = from->position().xy();
  SetupPopup(details);
  StartRoutine(Popup());
}

void LevelPopup::Hide() {
  if (overlay_ && !animating_) StartRoutine(HidePopup());
}

void LevelPopup::SetupPopup(const Details& details) {
  const Levels& level = details.level;
  overlay_ = kit::Overlay(this, "Popup");
  card_ = kit::Card(overlay_, origin_, kCardSize)->object();
  const std::string name = LevelTitle(level.id, level.name);
  AddLabel(card_, details.title.empty() ? name : details.title, {0, 5.5},
           {.size = 12, .box = {18.5, 2.2}, .name = "LevelName"});
  AddPicture(card_, level);
  const std::string description = LevelDescription(level.id, level.description);
  // When the caller gives its own title, that becomes the heading, and the level's name moves into
  // the text in bold so that it is still shown.
  const std::string about = details.title.empty() ? description : fmt::format("<b>{}</b>\n{}", name, description);
  AddLabel(card_, about, {5.9, 0.7}, {.box = {10.4, 6.6}, .align = Align::Left, .bold = false, .name = "Description"});
  AddScore(card_, details.score);
  if (details.trophy) AddTrophy(card_, level);

  const auto play =
      kit::Button(card_, {8, -4.6}, AppText("Play"),
                  {.size = {6.2, 2.6}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 11, .name = "Play"});
  play->OnTap(this, &LevelPopup::Play, details.play)->hotkey = "return";
  kit::IconButton(card_, {10.6, 5.6}, "Close", "close", kit::kStop)->OnTap(this, &LevelPopup::Hide)->hotkey = "escape";
}

void LevelPopup::Play(std::function<void()> play) {
  // A tap or the return key during the flight does nothing. The card isn't closed here.
  if (!animating_) play();
}

/// `share` is how far the card has come from its origin towards the middle of the stage.
void LevelPopup::Show(float share, float scale) {
  // Scale is separate from `share` because the card still shrinks from its overshoot after it has
  // arrived. In the growing step, a share of 0.5 puts it halfway at scale 0.75.
  card_->SetLocalPosition(Lerp(origin_, kStageCentre, share));
  card_->SetLocalScale(scale);
  overlay_->Child("Shade")->SetOpacity(share);
}

Routine LevelPopup::Popup() {
  animating_ = true;
  PlayOneShot("audio/effects/pop");
  co_await Tween(kGrowSeconds, [this](float share) { Show(share, kOvershoot * share); });
  co_await Tween(kSettleSeconds, [this](float share) { Show(1, Lerp(kOvershoot, 1.f, share)); });
  // Cleared only after both steps, so until then Hide and Play are ignored.
  animating_ = false;
}

Routine LevelPopup::HidePopup() {
  animating_ = true;
  // The opening in reverse: the card swells from 1 to 1.5 in place, then shrinks to nothing on its
  // way back.
  co_await Tween(kSettleSeconds, [this](float share) { Show(1, Lerp(1.f, kOvershoot, share)); });
  co_await Tween(kGrowSeconds, [this](float share) { Show(1 - share, kOvershoot * (1 - share)); });
  // The card is a child of the overlay and goes with it. Nothing here resets `overlay_`, so the
  // next Open depends on its testing false once the object is destroyed.
  Destroy(overlay_);
  animating_ = false;
}

}  // namespace vorby::maps
