#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/frogger/controller.h"

namespace vorby::heim::frogger {
namespace {

constexpr char kBoat[] = "art/heim/frogger/boat";
constexpr char kLog[] = "art/heim/frogger/log";
constexpr int kBoatsInARow = 4;
constexpr Colour kMeadow = Hex(0x7CC986), kSand = Hex(0xEBD9A8);
constexpr Vec2 kArrowsPlace{3.3, 1.6}, kJumpPlace{28.6, 1.6}, kHintPlace{16, 1.3};

void Banks(Ref<Node> map) {
  const float middle = (kWaterStart + kWaterEnd) / 2, width = kWaterEnd - kWaterStart;
  AddPanel(map, {16, middle}, {33, width + 0.8f}, kSand);
  AddPanel(map, {16, middle}, {33, width}, kit::kHeimColours.water)->bottomColour = Hex(0x3A92D6);
  for (int i = 0; i < 12; ++i) {
    const Vec2 place{1.5f + 2.7f * i, kWaterStart + 0.5f + i * 7 % 5};
    kit::Prop(map, "art/heim/ripple", place, 0.4f, kit::Motion::Bob)->colour = kWhite.WithAlpha(0.4f);
  }
  for (int i = 0; i < 18; ++i) {
    const Vec2 place{Decor().Real(1, 31), i % 2 ? Decor().Real(0.3f, 3.6f) : Decor().Real(11, 17)};
    const bool flower = i % 3 == 0;
    kit::Prop(map, flower ? "art/scenery/flower" : "art/scenery/tuft", place, 0.7f)->colour =
        flower ? kit::kPaper : kMeadow.Darker(0.2f);
  }
  for (float x : {1.5f, 5.f, 8.5f, 24.f, 27.f, 30.5f}) {
    kit::Prop(map, "art/scenery/pine", {x, Decor().Real(12, 13.5f)}, Decor().Real(3.6f, 4.4f), kit::Motion::Sway);
  }
}

Ref<River> NewRiver(Scene& scene, const char* name) {
  const auto map = NewObject(scene, name)->Add<River>();
  Banks(map);
  map->gem = NewObject(map, "Gem", {kStartSpot.x, kFarBank + 0.9f});
  kit::Prop(map->gem, "stock/gem-stone", {0, -0.7}, 1.6f, kit::Motion::Bob);
  return map;
}

Ref<River> BoatRiver(Scene& scene, int dir, Picture animal) {
  const Ref<River> map = NewRiver(scene, "River");
  kit::Prop(map, std::move(animal), {16 - 5 * dir, 11.2}, 1.5f, kit::Motion::Sway);
  for (int i = 0; i < kBoatsInARow; ++i) {
    const auto boat = NewObject(map, "Boat", {2 + i * kBoatCircuit / kBoatsInARow, kDeck})->Add<Longboat>();
    boat->dir = dir;
    boat->speed = 2;
    boat->hull = NewObject(boat, "Hull");
    AddPanel(boat->hull, {0, 1.3}, {0.25, 3.2}, Hex(0x6B4430), 0.12f);
    AddSprite(boat->hull, kBoat, {}, kBoatLength / Picture(kBoat).aspect())->flipX = dir < 0;
    boat->letter = kit::Sign(boat, {0, 1.5}, {2.8, 2.2}, "", 17);
    map->boats.push_back(boat);
  }
  return map;
}

Ref<River> LogRiver(Scene& scene) {
  const Ref<River> map = NewRiver(scene, "LogRiver");
  AddSprite(map, kLog, {kStartSpot.x, 7.4}, 7.4f);
  kit::Prop(map, "stock/swan", {7, 7}, 2, kit::Motion::Bob);
  kit::Prop(map, "stock/duck", {25, 6}, 1.5f, kit::Motion::Bob);
  map->answerText = kit::Sign(map->gem, {0, 2.7}, {12, 2.2}, "", 14);
  map->answerText->colour = kit::kGoText;
  return map;
}

void BalanceGauge(Scene& scene, Ref<SpellingFroggerSettings> game) {
  const Ref<Node> gauge = game->balanceSlider = kit::Pill(scene, {kStartSpot.x, 3.1}, {6.6, 1.1});
  AddPanel(gauge, {}, {5.8, 0.45}, kit::kStop, 0.22f);
  AddPanel(gauge, {}, {3, 0.45}, kit::kGo, 0.22f);
  game->balanceNeedle = AddOval(gauge, {}, {0.85, 0.85}, kWhite);
  game->balanceNeedle->SetName("Needle");
  gauge->SetActive(false);
}

void Controls(Scene& scene, Ref<SpellingFroggerSettings> game) {
  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  game->card = AddWordCard(hud);
  game->arrows = kit::Arrows(hud, kArrowsPlace, kit::Axes::Horizontal, 2.7f);
  kit::Button(hud, kJumpPlace, "Jump",
              {.size = {5.6, 2.5}, .colour = kit::kAttention, .icon = "art/ui/up", .fontSize = 10})
      ->OnTap(game, &SpellingFroggerSettings::JumpForward)
      ->actsOnPress = true;

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "Jump onto the boat with the first letter.")});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "Now jump to the far bank!")});
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "If Vorby tips, tap the other arrow.")});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_h_frogger",
          .title = "River Hop",
          .goal =
              "Spell the word one letter at a time. Walk along the bank and jump onto the boat with the next letter, "
              "then jump ashore. Use the arrows to balance on the log.",
          .howToPlay = {{"Walk with the arrows. Tap Jump when the boat with the next letter is in front of you. "
                         "The other boats sink!",
                         kit::PictureRow({"ca_", "art/characters/vorby", "art/ui/next", kBoat, "t"})},
                        {"After each word Vorby walks over a log. When he tips one way, tap the arrow that points "
                         "the other way. Crossing wins 15 points for each letter.",
                         kit::PictureRow({"art/ui/left", kLog, "art/ui/right"})},
                        ListeningHelp()},
          .theory = SpellingTheory(),
          .seconds = 420};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<SpellingFroggerSettings>(scene, Options());
  kit::Sky(scene, kMeadow, kMeadow);
  game->boatMaps = {BoatRiver(scene, 1, "stock/ewe"), BoatRiver(scene, -1, "stock/goat")};
  game->logMap = LogRiver(scene);
  game->boatMaps.back()->SetActive(false);
  game->logMap->SetActive(false);
  BalanceGauge(scene, game);
  game->vorby = kit::Vorby(scene, kStartSpot, 2.7f);
  Controls(scene, game);
}

const SceneEntry kScene("Levels/Heim/FroggerSpelling/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::frogger
