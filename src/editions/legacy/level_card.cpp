/*
 * Shows one level on a card that grows out of its stop and shrinks away again. Open builds the
 * whole card and starts Grow; Hide starts Shrink, which destroys it, so overlay_ is set just while
 * a card stands. animating_ holds off Hide and Play during either move. The card does not start
 * the level itself: Play runs the callback that Open was given.
 */
#include "editions/legacy/level_card.h"

#include <fmt/format.h>

#include "editions/legacy/planets.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

constexpr float kGrowSeconds = 0.3f, kSettleSeconds = 0.1f, kOvershoot = 1.3f;
constexpr Vec2 kCardSize{24, 14};
constexpr Vec2 kPicturePlace{-5.6, 1}, kPictureSize{10.4, 5.85};
constexpr float kTrophyX = 1.7f;

void AddPicture(Ref<Node> card, const Level& level, int planet) {
  AddPanel(card, kPicturePlace, kPictureSize + Vec2{0.5, 0.5}, kit::kSpaceDark, 0.4f);
  // A screenshot that is not named, or not among the resources, gives way to the planet's own
  // picture.
  if (!level.screenshot.empty() && resources::Exists(level.screenshot)) {
    AddSprite(card, level.screenshot, kPicturePlace, kPictureSize.y);
    return;
  }
  kit::Glow(card, kPicturePlace, kPictureSize.y, kit::kCalm.WithAlpha(0.5f));
  AddSprite(card, kPlanetLooks[planet].picture, kPicturePlace, kPictureSize.y - 1);
}

void AddScore(Ref<Node> card, const Level& level) {
  AddLabel(card, Said(Say::BestScore), {-10.9, -3.5}, {.size = 7, .colour = kit::kSoftText, .align = Align::Left});
  AddLabel(card, std::to_string(level.score), {-0.4, -3.5}, {.size = 10, .align = Align::Right, .name = "BestScore"});
  kit::Bar(card, {-7.6, -5.2}, {6.6, 0.8})->SetShare(static_cast<float>(level.score) / kTopScore);
  kit::Gems(card, {-2.1, -5.2}, 1.2f, ScoreToGems(level.score));
}

/// The level's own trophy, won with its first score and raised by each band.
void AddTrophies(Ref<Node> card, const Level& level) {
  // Stays 0 when the save has no achievement under the level's id, which shows as a grey cup over
  // 0/3.
  int won = 0;
  for (const Achievement& achievement : Saving::save->achievements) {
    if (achievement.id == level.myScoreAch) won = achievement.unlocked;
  }
  // The cup over its count, both in a column of their own between the score and the key that plays.
  AddSprite(card, "stock/trophy", {kTrophyX, -3.4}, 1.5f)->SetGrey(won == 0);
  AddLabel(card, fmt::format("{}/3", won), {kTrophyX, -5.2}, {.box = {2.6, 1.3}, .name = "TrophyCount"});
}

}  // namespace

void LevelCard::Open(Vec2 from, const Level& level, std::string whyLocked, int planet, std::function<void()> play) {
  // overlay_ stays set until Shrink has ended, so a card on its way out also turns a new Open
  // down.
  if (overlay_) return;
  origin_ = from;
  play_ = std::move(play);
  Build(level, std::move(whyLocked), planet);
  StartRoutine(Grow());
}

void LevelCard::Hide() {
  if (overlay_ && !animating_) StartRoutine(Shrink());
}

void LevelCard::Build(const Level& level, std::string whyLocked, int planet) {
  overlay_ = kit::Overlay(this, "LevelCard");
  card_ = kit::Card(overlay_, origin_, kCardSize)->object();
  AddLabel(card_, level.name, {0, 5.5}, {.size = 12, .box = {18.5, 2.2}, .name = "LevelName"});
  AddPicture(card_, level, planet);
  AddLabel(card_, level.description, {5.9, 1},
           {.box = {10.4, 6.4}, .align = Align::Left, .bold = false, .name = "Description"});
  AddScore(card_, level);
  AddTrophies(card_, level);
  // A game that cannot be played overrides any other reason, since meeting that one would not open
  // it. From here on an empty whyLocked means the play button, and any text the padlock.
  if (!level.playable()) whyLocked = Said(Say::NotBuiltYet);
  if (whyLocked.empty()) {
    kit::Button(card_, {7.7, -4.6}, WordOf(Word::PlayLevel),
                {.size = {7.6, 2.6}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 10, .name = "Play level"})
        ->OnTap(this, &LevelCard::Play)
        ->hotkey = "return";
  } else {
    AddSprite(card_, "stock/locked", {5.8, -4.5}, 1.8f)->SetName("Padlock");
    AddLabel(card_, whyLocked, {9.1, -4.5}, {.size = 6.5, .box = {4.8, 2.6}, .bold = false, .name = "Locked"});
  }
  kit::IconButton(card_, {10.6, 5.6}, "Close", "close", kit::kStop)->OnTap(this, &LevelCard::Hide)->hotkey = "escape";
}

void LevelCard::Play() {
  // The return key leads here too, hence the test for a card that is still moving.
  if (!animating_ && play_) play_();
}

Routine LevelCard::Grow() {
  animating_ = true;
  PlayOneShot("audio/effects/pop");
  const auto show = [this](float share, float scale) {
    card_->SetLocalPosition(Lerp(origin_, kStageCentre, share));
    card_->SetLocalScale(scale);
    overlay_->Child("Shade")->SetOpacity(share);
  };
  // The scale runs from 0 to 1.3 while the card travels to the stage's centre, then falls back to
  // 1 with the place and the shade already final, at a share of 1.
  co_await Tween(kGrowSeconds, [show](float share) { show(share, kOvershoot * share); });
  co_await Tween(kSettleSeconds, [show](float share) { show(1, Lerp(kOvershoot, 1.f, share)); });
  animating_ = false;
}

Routine LevelCard::Shrink() {
  animating_ = true;
  const Ref<Object> card = card_;
  co_await Tween(kGrowSeconds, [card](float share) { card->SetLocalScale(1 - share); });
  Destroy(overlay_);
  // Must be cleared by hand, because Open, Hide and open() all judge by it whether a card stands.
  overlay_ = nullptr;
  animating_ = false;
}

}  // namespace vorby::legacy
