/*
 * Builds the mountain top and joins up the objects that the controllers need: the hammer and the
 * villain know the game and each other, and the game knows the hammer, the card and the buttons.
 * These links are plain fields that nothing else here fills, and the controllers use them without
 * checking, so each has to be set in Build. Positions hang on kGround and kHammerHead, which the
 * hammer and the bolt share.
 */
#include "engine/render/particles.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/mjolnir/controller.h"

namespace vorby::heim::mjolnir {
namespace {

constexpr char kHammer[] = "art/heim/mjolnir/hammer", kBolt[] = "art/heim/mjolnir/bolt";
constexpr float kGround = 4.2f;
constexpr Vec2 kHammerHead{11.5, 9.3};
constexpr int kLetterButtons = 4;

void Snowfall(Scene& scene) {
  const auto snow = NewObject(scene, "Snow", {16, 18.5})->Add<Particles>();
  snow->SetLayer(Layer::Scenery);
  // With animations switched off, no flake is ever released.
  snow->emitting = !AnimationsOff();
  snow->area = {36, 0};
  // At 8 a second, each lasting 8 to 10 seconds, between 64 and 80 flakes are in the air at once.
  snow->perSecond = 8;
  snow->lifetime = {8, 10};
  // Degrees, where 270 is straight down, so most flakes drift a little to one side.
  snow->direction = {250, 280};
  snow->size = {0.12f, 0.25f};
  snow->clock = Clock::Real;
}

/// A snowy mountain top on a stormy night, in falling snow.
void ThunderPeak(Scene& scene) {
  kit::Sky(scene, Hex(0x2D3278), Hex(0xA9B8F0));
  kit::SnowyMountains(scene, 12.5f, Hex(0x7A86C9), {.shift = 18});
  kit::PineLine(scene, 7.6f, Hex(0x4A5E9E), {.relief = 2.2f});
  kit::Hills(scene, 5.8f, Hex(0xCFDDF7), {.relief = 1});
  kit::Ground(scene, kGround + 0.5f, Hex(0xEEF4FF));
  kit::Prop(scene, "art/scenery/pine", {1, kGround}, 6.5f, kit::Motion::Sway);
  kit::Prop(scene, "stock/goat", {2.6, 1.2}, 2.4f, kit::Motion::Sway);
  kit::Prop(scene, "stock/snowman-without-snow", {29.4, 0.8}, 2.6f);
  Snowfall(scene);
}

/// The hammer hovers over a rock, with its charge above it.
Ref<ChargingScript> Hammer(Scene& scene) {
  const auto hammer = NewObject(scene, "Mjolnir", kHammerHead)->Add<ChargingScript>();
  // The hammer's origin is its head, high above the ground. Taking that height off again gives 4.2
  // - 9.3 - 0.2 = -5.3, which sets the rock at 4.0, just under kGround.
  kit::Prop(hammer, "art/scenery/rock", {0, kGround - kHammerHead.y - 0.2f}, 1.7f);
  hammer->glow = kit::Glow(hammer, {}, 9, kit::kAttention);
  kit::Prop(hammer, kHammer, {0, -3.5}, 4.5f, kit::Motion::Bob);
  const Ref<Panel> pill = kit::Pill(hammer, {0, 2.5}, {7.4, 1.4});
  AddSprite(pill, "stock/high-voltage", {-2.9, 0}, 1.1f);
  hammer->chargeBar = kit::Bar(pill, {0.6, 0}, {5.4, 0.6}, kit::kAttention, kit::kSoftText);
  return hammer;
}

Ref<VezizodavScript> Villain(Scene& scene) {
  const auto villain = NewObject(scene, "Villain", {29, kGround})->Add<VezizodavScript>();
  // From x = 29 he needs 13 units to reach the hammer's goal line at 16, which takes about 144
  // seconds. One strike's push of 4.5 units costs him some 50 seconds.
  villain->vezizodavSpeed = 0.09f;
  villain->figure = kit::Vezizodav(villain, {}, 5.8f, {.facing = kit::Facing::Left});
  villain->figure->speed = 0.6f;
  villain->healthBar = kit::HealthBar(villain, {0, 6.5});
  // Belongs to the scene and not to the villain, so that its origin stays at the hammer while he
  // walks.
  villain->bolt = AddSprite(scene, kBolt, kHammerHead, 2.4f);
  // Pivoting on the middle of the left end keeps that end on the hammer's head when AimBolt turns
  // and lengthens the sprite.
  villain->bolt->pivot = {0, 0.5};
  villain->bolt->stretch = true;
  return villain;
}

void AddLetterButtons(Scene& scene, Ref<MCSettings> game) {
  const Ref<Object> row = NewObject(scene, "Letters", {16, 1.9});
  row->SetLayer(Layer::Hud);
  for (int i = 0; i < kLetterButtons; ++i) {
    // Offsets are -7.2, -2.4, 2.4 and 7.2, centred on the row. At 4.2 wide, the buttons stand 0.6
    // apart. The "a" is replaced when NextLetter deals the first letters.
    const auto button = kit::Button(row, {(i - 1.5f) * 4.8f, 0}, "a",
                                    {.size = {4.2, 3}, .colour = kit::kAttention, .fontSize = 18, .name = "Letter"});
    // AnswerGiven looks the button up by i, so the order in answers has to be the order of these
    // numbers.
    game->answers.push_back(button->OnTap(game, &MCSettings::AnswerGiven, i));
  }
  game->controls.push_back(row);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_h_mjolnir",
          .title = "Mjolnir",
          .goal = "Tap the word's letters in order to charge Thor's hammer and zap Vezizodav.",
          .howToPlay = {ListeningHelp(),
                        {"One of the four buttons has the next letter. A whole word wins 40 points. "
                         "A wrong letter loses 20, and brings a new word.",
                         kit::PictureRow({"stock/snowflake", "sn__", "art/ui/next", "sno_", "art/ui/next", "snow"})},
                        {"When the bar is full, the hammer zaps Vezizodav back and you win 100 points. "
                         "Keep spelling, because the charge leaks away!",
                         kit::PictureRow({kHammer, "stock/high-voltage", "art/characters/vezizodav"})}},
          .theory = SpellingTheory(),
          .seconds = 420};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<MCSettings>(scene, Options());
  ThunderPeak(scene);
  game->vorby = kit::Vorby(scene, {6, kGround}, 5);
  game->mjolnir = Hammer(scene);
  game->mjolnir->player = game;
  const auto villain = game->mjolnir->vezizodav = Villain(scene);
  villain->player = game;
  villain->vorby = game->vorby;

  game->card = AddWordCard(scene);
  game->controls.push_back(game->card);
  AddLetterButtons(scene, game);
  game->tutorial = kit::Tutorial(scene);
  game->tutorial->AddStage({kit::Hint(game->tutorial, {20, 5.4}, "Tap the first letter.")});
}

const SceneEntry kScene("Levels/Heim/Mjolnir/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::mjolnir
