/*
 * Builds the river-hopping level in one pass: Build makes the settings object first, then hands it
 * the scenery, boats, gauge and controls that the game works with. Three rivers lie on the same
 * spot, two with boats and one with a log, and NewRiver gives them all the same water, meadows and
 * gem. Just the first boat river starts active. The help pages draw their examples with the
 * level's own boat and log, so a change of those pictures shows up there too.
 */
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/wildlife.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/frogger/controller.h"
#include "texts/text_reader.h"

namespace vorby::heim::frogger {
namespace {

constexpr char kBoat[] = "art/heim/frogger/boat";
constexpr char kLog[] = "art/heim/frogger/log";
constexpr char kReeds[] = "art/heim/frogger/reeds";
constexpr int kBoatsInARow = 4;
constexpr Colour kMeadow = Hex(0x7CC986), kSand = Hex(0xEBD9A8);
constexpr Vec2 kArrowsPlace{3.3, 1.6}, kJumpPlace{28.6, 1.6}, kHintPlace{16, 1.3};

/// The river runs from edge to edge of the widest screen, with a bay every four units along both banks.
void Stream(Ref<Node> map) {
  // Bays sit at x = 4i along kWaterStart and at 4i - 2 along kWaterEnd, which staggers the two
  // banks. With i from -1 to 10 their centres reach from -4 to 40 and from -6 to 38. If
  // kFullestScreen grew beyond that, the ends of the banks would run straight.
  constexpr int kFirstBay = -1, kLastBay = 10;
  const float middle = (kWaterStart + kWaterEnd) / 2, width = kWaterEnd - kWaterStart;
  // The sand goes down first and the water over it. Its margin of 0.7 makes the sand band 0.7
  // taller than the water band, so a strip of 0.35 stays visible along each bank.
  for (const auto& [colour, margin] : {std::pair(kSand, 0.7f), {kit::kHeimColours.water, 0.f}}) {
    AddPanel(map, {kFullestScreen.centre().x, middle}, {kFullestScreen.size().x, width + margin - 0.3f}, colour);
    for (int i = kFirstBay; i <= kLastBay; ++i) {
      // The bays are wider than the four units between their centres, so neighbours overlap and
      // leave no gap in the shore.
      const Vec2 bay{5.4f + margin, 1.3f + margin};
      AddOval(map, {4 * i, kWaterStart + 0.4f}, bay, colour);
      AddOval(map, {4 * i - 2, kWaterEnd - 0.4f}, bay, colour);
    }
  }
  for (int i = 0; i < 12; ++i) {
    // For i = 0 to 4 the last term gives 0, 2, 4, 1, 3, and then it repeats. Ripples next to each
    // other therefore lie at different heights, without any random draw.
    const Vec2 place{1.5f + 2.7f * i, kWaterStart + 0.5f + i * 7 % 5};
    kit::Prop(map, "art/heim/ripple", place, 0.4f, kit::Motion::Bob)->colour = kWhite.WithAlpha(0.4f);
  }
  for (float x : {1.f, 9.6f, 22.f, 30.6f}) kit::Prop(map, kReeds, {x, kWaterStart - 0.7f}, 1.5f, kit::Motion::Sway);
}

void Meadows(Ref<Node> map) {
  for (int i = 0; i < 26; ++i) {
    // Odd plants go into the low strip and even ones into the high strip, 13 each. Every third is
    // a flower, which gives the low strip four flowers and the high one five.
    const Vec2 place{Decor().Real(1, 31), i % 2 ? Decor().Real(0.3f, 3.4f) : Decor().Real(11, 12.5f)};
    const bool flower = i % 3 == 0;
    kit::Prop(map, flower ? "art/scenery/flower" : "art/scenery/tuft", place, 0.7f)->colour =
        flower ? kit::kPaper : kMeadow.Darker(0.2f);
  }
}

Ref<River> NewRiver(Scene& scene, const char* name) {
  const auto map = NewObject(scene, name)->Add<River>();
  Stream(map);
  Meadows(map);
  // The gem is a bare node with the stone as its child. The stone can bob while the node stays
  // put, and other things can hang from the node, as the log river's sign does.
  map->gem = NewObject(map, "Gem", {kStartSpot.x, kFarBank + 0.9f});
  kit::Prop(map->gem, "stock/gem-stone", {0, -0.7}, 1.6f, kit::Motion::Bob);
  return map;
}

/// A boat's looks, around its deck. Returns the letter on its sail.
Ref<Label> DrawBoat(Ref<Node> hull, int dir, std::string letter = "") {
  kit::Prop(hull, "art/heim/frogger/sail", {0, -0.1}, 3.3f);
  // Dividing the length by the picture's aspect gives the height that keeps its proportions: a
  // boat 6 long with an aspect of 2 would be 3 high. A new picture thus changes the height and
  // leaves kBoatLength true.
  AddSprite(hull, kBoat, {}, kBoatLength / Picture(kBoat).aspect())->flipX = dir < 0;
  return AddLabel(hull, std::move(letter), {0, 1.7}, {.size = 16});
}

/// The far bank has a farm on one side, and its animal on the other.
Ref<River> BoatRiver(Scene& scene, int dir, Picture animal) {
  const Ref<River> map = NewRiver(scene, "River");
  // Mirrors the bank about the stage's centre. The longhouse's 11.5 lands to the right when dir is
  // 1 and to the left when it is -1, and the negative offsets land on the opposite side.
  const auto across = [dir](float offset) { return Vec2{kStageCentre.x + offset * dir, kFarBank}; };
  kit::Prop(map, "art/scenery/longhouse", across(11.5f), 2.2f);
  kit::Prop(map, "art/scenery/fence", across(7.6f), 1);
  kit::Prop(map, "art/scenery/bush", across(-12.5f), 1.3f);
  kit::Prop(map, "art/scenery/rock", across(-10.4f), 0.9f);
  kit::Grazer(map, std::move(animal), across(-6), 1.8f);
  // Evenly spaced around the river that the screen shows.
  const float spacing = CurrentBoatCircuit().length / kBoatsInARow;
  for (int i = 0; i < kBoatsInARow; ++i) {
    // A circuit of 40 would put the boats at 2, 12, 22 and 32. They share one speed and direction,
    // which keeps those gaps even.
    const auto boat = NewObject(map, "Boat", {2 + i * spacing, kDeck})->Add<Longboat>();
    boat->dir = dir;
    boat->speed = 2;
    boat->hull = NewObject(boat, "Hull");
    boat->letter = DrawBoat(boat->hull, dir);
    map->boats.push_back(boat);
  }
  return map;
}

Ref<River> LogRiver(Scene& scene) {
  const Ref<River> map = NewRiver(scene, "LogRiver");
  AddSprite(map, kLog, {kStartSpot.x, 7.4}, 7.4f);
  kit::Prop(map, "stock/swan", {7, 7}, 2, kit::Motion::Bob);
  for (const Vec2 place : {Vec2{3, 6}, {11, 8.6}, {21, 8}, {29, 8.4}})
    kit::Prop(map, "stock/lotus", place, 1.2f, kit::Motion::Bob);
  kit::Prop(map, "stock/duck", {25, 6}, 1.5f, kit::Motion::Bob);
  // As a child of the gem, the sign goes wherever the gem goes. It starts with no text.
  map->answerText = kit::Sign(map->gem, {0, 2.7}, {12, 2.2}, "", 14);
  map->answerText->colour = kit::kGoText;
  return map;
}

void BalanceGauge(Scene& scene, Ref<SpellingFroggerSettings> game) {
  const Ref<Node> gauge = game->balanceSlider = kit::Pill(scene, {kStartSpot.x, 3.1}, {6.6, 1.1});
  AddPanel(gauge, {}, {5.8, 0.45}, kit::kStop, 0.22f);
  // Laid over the wider kStop strip, this leaves kGo within 1.5 units of the middle and kStop from
  // there out to 2.9. Code that moves the needle has to agree with these widths.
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
  game->arrows = KeepToEdges(kit::Arrows(hud, kArrowsPlace, kit::Axes::Horizontal, 2.7f), {-1, -1});
  // The button acts when it is pressed, not when it is let go, because the boats sail on while a
  // finger is down.
  KeepToEdges(
      kit::Button(hud, kJumpPlace, OwnText("Jump"),
                  {.size = {5.6, 2.5}, .colour = kit::kAttention, .icon = "art/ui/up", .fontSize = 10, .name = "Jump"}),
      {1, -1})
      ->OnTap(game, &SpellingFroggerSettings::JumpForward)
      ->actsOnPress = true;

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "Jump onto the boat with the first letter.")});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "Now jump to the far bank!")});
  // This stage shows nothing, but it holds third place. Without it the tipping hint would move
  // from index 3 to index 2.
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, "If Vorby tips, tap the other arrow.")});
}

void BoardingExample(Ref<Node> page) {
  AddLabel(page, "ca_", {-8, 0}, {.size = 14});
  AddSprite(page, "art/characters/vorby", {-3.5, 0}, 4);
  AddSprite(page, "art/ui/next", {}, 2)->colour = kit::kInk;
  // The t on the sail fills the gap in "ca_".
  DrawBoat(NewObject(page, "Example", {5.5, -0.8}), 1, "t");
}

void BalancingExample(Ref<Node> page) {
  AddSprite(page, kLog, {}, 6);
  kit::Prop(page, "art/characters/vorby", {0, -1.4}, 3.6f)->SetAngle(-25);
  kit::IconButton(page, {-5, 0}, "Example", "left", kit::kAttention, 2.6f);
  AddSprite(page, "art/ui/hand", {-4, -1.8}, 2.2f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_h_frogger",
          .title = "River Hop",
          .goal = "Walk with the arrows. Tap Jump to board the boat with the word's next letter.",
          .howToPlay = {{"Walk with the arrows. Tap Jump when the boat with the next letter is in front of you. "
                         "The other boats sink!",
                         BoardingExample},
                        {"After each word Vorby walks over a log. When he tips one way, tap the arrow that points "
                         "the other way. Crossing wins 15 points for each letter.",
                         BalancingExample},
                        ListeningHelp()},
          .theory = SpellingTheory(),
          .seconds = 420};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<SpellingFroggerSettings>(scene, Options());
  kit::Sky(scene, kMeadow, kMeadow);
  // A braced list is evaluated from left to right, so the front river has boats with dir 1, and
  // back() is the mirrored one that is switched off below.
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
