#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/clear_of_numbers.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/number_tag.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/vovoro_zedezevorir/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::vovoro_zedezevorir {
namespace {

constexpr char kTextTable[] = "Radazoz/CannonMathematics";

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kGameTitle = 3,
  kBondsHeading = 17,
  kBondsAre = 25,
  kToTenHeading,
  kToTwentyHeading,
  kToHundredHeading,
  kToTen,
  kTenPairs,
  kToTwenty = 33,
  kTwentyPairs,
  kToHundred = 41,
  kHundredPairs,
  kAimHint = 47,
  kFire,
  kHitHint,
  kTooClose,
  kShootTheAnswer,
  kTapToFire = 53,
  kGoal = 101,
};

constexpr float kBeachTop = 3.4f;
constexpr Vec2 kCannon{16, 3.2f}, kChest{27, kBeachTop}, kFirePlace{28.2f, 1.5f};
constexpr Colour kIron = Hex(0x3A3566), kGold = Hex(0xFFD23F);

/// A help picture: the pairs of a few paragraphs, side by side.
std::function<void(Ref<Node>)> Pairs(int first, int count) {
  std::vector<std::string> pairs;
  for (int i = 0; i < count; ++i) pairs.push_back(story::Paragraph(first + i));
  return kit::PictureRow(pairs);
}

/// A beach on a little island, where Vorby guards his treasure. At the pupil's own level he has moved it to the
/// island's far end in the evening: a fisher's hut and a boat drawn up on the sand, rocks, and the lighthouse.
void TreasureBeach(Scene& scene, bool atYourLevel) {
  // In the evening the flock flies past where the far palm would stand, and the low sun shows whole or not at all
  // behind the question.
  const Ref<Object> sea = OpenSea(scene, {.horizon = 11.2f,
                                          .shift = atYourLevel ? 4.f : -5.f,
                                          .ship = false,
                                          .sunset = atYourLevel,
                                          .farPalm = !atYourLevel});
  kit::KeepSceneryWhole(sea);
  if (atYourLevel) {
    Lighthouse(scene, {30.2f, 10.2f}, 5.2f);
  } else {
    // Right of the flock's cards, wherever they are.
    Island(scene, {28.8f, 10.6f}, 3.4f);
  }
  kit::Dunes(scene, kBeachTop + 0.6f, kColours.near,
             {.relief = 0.8f, .shift = atYourLevel ? 13.f : 4.f, .left = -8, .right = 48});
  kit::Ground(scene, kBeachTop, kColours.ground, {.left = -8, .right = 48});
  if (atYourLevel) {
    kit::Prop(scene, "stock/hut", {2.4f, kBeachTop - 0.3f}, 4.2f)->SetLayer(Layer::Backdrop);
    kit::Prop(scene, "stock/canoe", {8.2f, 0.3f}, 1.8f)->SetLayer(Layer::Backdrop);
    // Left of Fire, which keeps to the screen's right corner.
    kit::Prop(scene, "art/scenery/rock", {23, 0.4f}, 1.3f)->SetLayer(Layer::Backdrop);
    kit::Prop(scene, "stock/turtle", {20.4f, 0.5f}, 1.1f, kit::Motion::Sway)->SetLayer(Layer::Backdrop);
    return;
  }
  kit::Prop(scene, "art/scenery/palm", {2.2f, kBeachTop - 0.2f}, 7, kit::Motion::Sway)->SetLayer(Layer::Backdrop);
  kit::Prop(scene, "stock/crab", {21.5f, 0.9f}, 1.2f, kit::Motion::Sway)->SetLayer(Layer::Backdrop);
  kit::Prop(scene, "stock/spiral-shell", {9.5f, 0.7f}, 0.9f)->SetLayer(Layer::Backdrop);
}

Ref<Object> Chest(Scene& scene) {
  const Ref<Object> chest = NewObject(scene, "Treasure", {kChest, 0});
  AddPanel(chest, {0, 0.8f}, {2.6f, 1.6f}, kTimber, 0.2f)->lip = 0.15f;
  AddPanel(chest, {0, 1.8f}, {2.6f, 0.7f}, kDarkTimber, 0.3f);
  AddPanel(chest, {0, 1.1f}, {0.5f, 0.6f}, kGold, 0.1f);
  kit::Prop(chest, "stock/coin", {-0.7f, 2.1f}, 0.8f);
  kit::Prop(chest, "stock/gem-stone", {0.5f, 2.1f}, 0.8f);
  return chest;
}

/// A ship's gun on its wooden carriage: the barrel, which turns to aim, with its gold bands and muzzle, and the
/// carriage and its two wheels, which stay.
Ref<Object> Cannon(Scene& scene) {
  const Ref<Object> barrel = NewObject(scene, "Cannon", {kCannon, 0});
  AddOval(barrel, {}, {1.6f, 1.6f}, kIron);
  AddPanel(barrel, {0, 1.3f}, {1.2f, 2.8f}, kIron, 0.5f);
  AddPanel(barrel, {-0.28f, 1.4f}, {0.22f, 2}, kIron.Lighter(0.3f), 0.11f);
  for (const float y : {0.7f, 1.9f}) AddPanel(barrel, {0, y}, {1.35f, 0.26f}, kGold, 0.13f);
  AddPanel(barrel, {0, 2.75f}, {1.6f, 0.5f}, kGold.Darker(0.15f), 0.25f);
  const Vec2 carriage = kCannon - Vec2{0, 0.55f};
  AddPanel(scene, {carriage, 0}, {3, 1.1f}, kTimber, 0.3f)->lip = 0.15f;
  AddPanel(scene, {carriage + Vec2{0, 0.35f}, 0}, {3, 0.3f}, kDarkTimber, 0.15f);
  for (const float side : {-1.f, 1.f}) {
    const Vec2 wheel = kCannon + Vec2{side * 1.1f, -1};
    AddOval(scene, {wheel, 0}, {1.5f, 1.5f}, kDarkTimber);
    AddOval(scene, {wheel, 0}, {0.9f, 0.9f}, kTimber);
    AddOval(scene, {wheel, 0}, {0.35f, 0.35f}, kGold);
  }
  return barrel;
}

Ref<Object> Crosshair(Scene& scene) {
  const Ref<Object> crosshair = NewObject(scene, "Crosshair", {16, 12, 0});
  const Ref<Drawing> ring = AddDrawing(crosshair);
  ring->Circle({}, 0.9f, kit::kStop.WithAlpha(0.15f), {kit::kStop, 0.18f});
  ring->Line({-1.3f, 0}, {-0.5f, 0}, {kit::kStop, 0.16f});
  ring->Line({0.5f, 0}, {1.3f, 0}, {kit::kStop, 0.16f});
  ring->Line({0, -1.3f}, {0, -0.5f}, {kit::kStop, 0.16f});
  ring->Line({0, 0.5f}, {0, 1.3f}, {kit::kStop, 0.16f});
  return crosshair;
}

Ref<Object> Net() {
  const Ref<Object> net = NewTemplate("Net");
  const Ref<Drawing> drawing = AddDrawing(net);
  drawing->Circle({}, 0.7f, kWhite.WithAlpha(0.35f), {kWhite, 0.1f});
  drawing->Line({-0.5f, -0.5f}, {0.5f, 0.5f}, {kWhite, 0.08f});
  drawing->Line({-0.5f, 0.5f}, {0.5f, -0.5f}, {kWhite, 0.08f});
  net->Add<NetMovement>();
  return net;
}

/// The flock's formation, with a slot for each bird, and the birds waiting off screen.
void Flock(Scene& scene, Ref<L1S1Settings> game) {
  game->BirdMovement = NewObject(scene, "Formation", {16, game->StartHeight, 0});
  for (int i = 0; i < kBirds; ++i) {
    const Ref<Object> slot = NewObject(game->BirdMovement, "Slot", {SlotX(i, kSlotSpacing), 0, 0});
    const Ref<Object> bird = NewObject(scene, "Bird", {16, 22, 0});
    const auto ai = bird->Add<BirdAi>();
    ai->slot = slot;
    kit::Prop(bird, "stock/parrot", {0, -0.6f}, 2, kit::Motion::Bob)->flipX = i % 2 == 0;
    ai->board = NewObject(bird, "Sign", {0, -1.7f, 0});
    ai->sign = AddNumberTag(ai->board, {.size = {2.7f, 1.5f}, .widest = kWidestSign, .colour = kit::kPaper});
    game->birds.push_back(ai);
  }
}

/// A hand that drags across the sea below the birds' signs, left of the cannon, and fades should a sign come down
/// to it, so that it never hides a number.
Ref<Object> AimingHand(Ref<L1S1Settings> game) {
  std::vector<Ref<Label>> numbers;
  for (const Ref<BirdAi>& bird : game->birds) numbers.push_back(bird->sign.number);
  return story::ClearOf(kit::PointingHand(game->tutorial, {8.5f, 8}, Vec2{13.5f, 8}), std::move(numbers));
}

void QuestionCard(Scene& scene, Ref<L1S1Settings> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 14.6f}, {13, 2});
  card->SetLayer(Layer::Hud);
  constexpr float kPlaces[] = {-4.2f, -0.6f, 3.6f};
  for (int i = 0; i < 3; ++i) {
    game->_questionDisplays.push_back(AddLabel(card, "", {kPlaces[i], 0}, {.size = 12, .name = "Place"}));
  }
  game->_operatorText = AddLabel(card, "", {-2.4f, 0}, {.size = 12, .name = "Operator"});
  game->_equalsText = AddLabel(card, "=", {1.5f, 0}, {.size = 12, .name = "Equals"});
  game->question = AddLabel(card, "", {}, {.size = 11, .box = {12.4f, 1.9f}, .name = "Question"});
  game->speaker = kit::ListenButton(scene, {23.8f, 14.6f});
  game->speaker->object()->SetLayer(Layer::Hud);
}

kit::MinigameOptions Options(bool atYourLevel) {
  return {.level = atYourLevel ? "Lvl_t01_2" : "Lvl_t01",
          .title = story::StageTitle("Vovoro Zedezevorir", atYourLevel ? 2 : 1),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"stock/parrot", "→", "stock/gem-stone", "→", "art/characters/vorby"})},
                        {story::Paragraph(kAimHint), kit::PictureRow({"art/ui/hand", "→", "stock/parrot|7"})},
                        {story::Paragraph(kHitHint), story::PointsPicture(50, 20)},
                        {story::Paragraph(kTooClose),
                         kit::PictureRow({"stock/parrot", "stock/coin", "art/ui/wrong-mark"})}},
          .theory = {{story::Lesson(kBondsHeading, kBondsAre), Pairs(18, 5)},
                     {story::Lesson(kToTenHeading, kToTen), Pairs(kTenPairs, 3)},
                     {story::Lesson(kToTwentyHeading, kToTwenty), Pairs(kTwentyPairs, 4)},
                     {story::Lesson(kToHundredHeading, kToHundred), Pairs(kHundredPairs, 5)}},
          .startsWithBegin = true};
}

void Build(Scene& scene, bool atYourLevel) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<L1S1Settings>(scene, Options(atYourLevel));
  game->storedText = atYourLevel;
  TreasureBeach(scene, atYourLevel);
  game->_treasureChest = Chest(scene);
  game->vorby = kit::Vorby(scene, {5, kBeachTop - 0.2f}, 3.6f);
  game->CannonBarrel = Cannon(scene);
  game->netTemplate = Net();
  Flock(scene, game);
  game->Crosshair = Crosshair(scene);

  const Ref<Object> sea = NewObject(scene, "Sea", {16, 9.6f, 0});
  AddBox(sea, {32, 11.2f});
  sea->Add<AimArea>()->settings = game;
  QuestionCard(scene, game);
  const auto fire = kit::Button(scene, kFirePlace, story::Paragraph(kFire),
                                {.size = {6, 2}, .colour = kit::kAttention, .fontSize = 11, .name = "Fire"});
  fire->OnTap(game, &L1S1Settings::FireNet)->hotkey = "space";
  KeepToEdges(fire->object(), {1, -1});
  game->controls = {sea, fire, game->speaker->object()};

  game->tutorial = kit::Tutorial(scene);
  // On the sand left of the cannon, below Vorby, clear of the wheels and of Fire.
  const Rect hintArea{{0.3f, 0.05f}, {14.1f, 2.25f}};
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kAimHint)), AimingHand(game)});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kTapToFire)),
                            KeepToEdges(kit::PointingHand(game->tutorial, kFirePlace), {1, -1})});
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/VovoroZedezevorir/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kAtYourLevelScene("Levels/Radazoz/VovoroZedezevorir/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::radazoz::vovoro_zedezevorir
