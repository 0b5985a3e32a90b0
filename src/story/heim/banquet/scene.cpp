/*
 * Builds the banquet hall and connects its parts to the GodsBanquetteSettings that runs the game.
 * Build sets the food pictures before it calls Table and FoodOnTray, because both take the first
 * picture from that list. The slots on the table and the trays start hidden, and the controller
 * shows them as foods are served and words are asked. A dropped food reports back through its
 * onLetGo handler, which calls LetGo.
 */
#include "engine/physics/collider.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "story/heim/banquet/controller.h"
#include "story/heim/common/props.h"
#include "story/heim/common/spelling_help.h"
#include "texts/text_reader.h"

namespace vorby::heim::banquet {
namespace {

constexpr Colour kTimber = Hex(0x6B4430);
constexpr Rect kTableTop{{4, 6.6}, {28, 8.9}};
// These make 39 places, the most that can be served: 20 foods of one kind end the game, with up to
// 19 of the other kind beside them.
constexpr int kSlotColumns = 13, kSlotRows = 3;
constexpr int kTrays = 3;

void Hall(Scene& scene) {
  // The planks from y 6 upwards are the back wall of the hall, and the stones below them are the
  // floor in front of it.
  kit::PlankFloor(scene, {{0, 6}, {32, 18}}, Hex(0x9A6440));
  kit::StoneWall(scene, {{0, 0}, {32, 6}}, Hex(0x8583A8));
  for (float x : {6.9f, 25.1f}) kit::Prop(scene, "art/heim/banquet/banner", {x, 9.3}, 4.4f);
  for (float x : {13.2f, 18.8f}) {
    kit::Glow(scene, {x, 12.2}, 5, kit::kAttention.WithAlpha(0.5f));
    kit::Prop(scene, "stock/fire", {x, 11.7}, 1.3f, kit::Motion::Sway);
    AddPanel(scene, {x, 11.3}, {0.35, 1}, kTimber, 0.15f);
  }
}

void Table(Scene& scene, Ref<GodsBanquetteSettings> game) {
  game->Gods = {AddGod(scene, "thor", {10.4, 8.5}, 4.7f), AddGod(scene, "odin", {16, 8.5}, 4.9f),
                AddGod(scene, "freya", {21.6, 8.5}, 4.7f)};
  game->loki = AddGod(scene, "loki", {30, 7.5}, 3.2f);
  AddSprite(scene, kBarrel, {30, 6.4}, 3)->SetLocalScale({1.3, 1, 1});
  // The pivot is the middle of the top edge, so the picture hangs from 8.9 down to 5.1. The three
  // gods rise from 8.5, which lets the table overlap them by 0.4.
  AddSprite(scene, "art/heim/banquet/table", {kTableTop.centre().x, kTableTop.max.y}, 3.8f)->pivot = {0.5, 1};
  // Reaches from 5.8 up to 14, well above the drawn table, so a food let go over one of the three
  // gods counts as served too. LetGo tests the food's own position, not its whole box.
  game->table = {{kTableTop.min.x, 5.8}, {kTableTop.max.x, 14}};

  for (int slot = 0; slot < kSlotColumns * kSlotRows; ++slot) {
    const int row = slot / kSlotColumns, column = slot % kSlotColumns;
    // Rows run from the back of the table to the front, and odd rows shift by 0.8 so that foods
    // lie in the gaps of the row behind. Slot 14 is row 1, column 1: x = 5.6 + 1.68 + 0.8 = 8.08
    // and y = 8.7 - 0.7 = 8.
    const Vec2 place{5.6f + 1.68f * column + row % 2 * 0.8f, 8.7f - 0.7f * row};
    game->foodSlot.emplace_back(AddSprite(scene, game->foodSprites.front(), place, 1.3f))->SetActive(false);
  }
}

Ref<FoodDrag> FoodOnTray(Ref<Node> trays, Ref<GodsBanquetteSettings> game, int number) {
  // The tray has to be the food's parent: PlayTrayAnim moves the tray to carry the food in, and
  // CheckAnswer shows its feedback where the tray stands.
  const Ref<Object> tray = NewObject(trays, "Tray");
  AddSprite(tray, "art/heim/banquet/tray", {0, -1.75}, 1.15f);
  const auto food = NewObject(tray, fmt::format("Button{}Food", number))->Add<FoodDrag>();
  food->serving = AddSprite(food, game->foodSprites.front(), {0, 1.5}, 2.8f);
  food->spelling = kit::Sign(food, {0, -0.6}, {6.8, 1.7}, "", 11);
  food->spelling->wrap = false;
  // Spans -1.7 to 2.7 in height, so the food can be grabbed by its picture or by its sign.
  AddBox(food, {6.8, 4.4}, {0, 0.5});
  food->onLetGo = [game, food](auto) { game->LetGo(food); };
  tray->SetActive(false);
  return food;
}

/// An empty meter on a named plate of oak, hung on the hall's wall.
Ref<HealthSystem> FoodMeter(Scene& scene, Vec2 centre, const std::string& title, Colour colour) {
  const Ref<Panel> plate = kit::Card(scene, centre, {4.8, 1.9}, kTallyBoard);
  AddLabel(plate, title, {0, 0.35}, {.size = 6.5, .colour = kWhite, .box = {4.4, 0.9}})->wrap = false;
  const auto meter = kit::HealthBar(plate, {0, -0.4}, {3.6, 0.4}, kFoodsToEnd);
  // The same colour at any fill, because this bar counts up towards kFoodsToEnd and its colour
  // tells real from fake.
  meter->healthColours.fill(colour);
  meter->SetCurrentHealth(0);
  return meter;
}

void Gauges(Scene& scene, Ref<GodsBanquetteSettings> game) {
  game->RealFoodBar = FoodMeter(scene, {2.9, 12}, OwnText("Real food"), kit::kGo);
  game->FakeFoodBar = FoodMeter(scene, {29.1, 12}, OwnText("Fake food"), kit::kStop);

  const Ref<Object> gauges = NewObject(scene, "Gauges");
  gauges->SetLayer(Layer::Hud);
  game->controls.push_back(gauges);
  game->lvlDifText = AddLevelCounter(gauges);
  // Takes the place where other games show lives. NewWord shows or hides it by the level of the
  // word.
  game->PatienceBarGO = kit::Pill(gauges, kit::kLivesPlace, kit::kLivesSize);
  AddSprite(game->PatienceBarGO, "stock/hourglass-not-done", {-1.5, 0}, 1.1f);
  game->PatienceBar = kit::HealthBar(game->PatienceBarGO, {0.5, 0}, {2.7, 0.4}, kFullPatience);
}

/// A help picture: a food, and what a god makes of it.
std::function<void(Ref<Node>)> ServingExample(std::string spelling, std::string god, God::Mood mood) {
  // Captures by copy, because the returned function outlives the arguments of this call.
  return [=](Ref<Node> page) {
    AddSprite(page, "stock/poultry-leg", {-5, 1.2}, 3);
    kit::Sign(page, {-5, -1.4}, {5.5, 1.9}, spelling, 12, kit::kCalm);
    AddSprite(page, "art/ui/next", {}, 2)->colour = kit::kInk;
    // Set directly and not through React, so no timer calms the god while the page is open.
    AddGod(page, god, {5, -2.8}, 5.6f)->mood = mood;
  };
}

// The texts repeat the controller's numbers by hand: 50, 10 and 25 points and the 20 foods. "Level
// 5" is kFirstImpatientLevel, 4, counted from 1.
kit::MinigameOptions Options() {
  return {.level = "Lvl_h_banquet",
          .title = "The Gods' Banquet",
          .goal = "Listen to the word, then drag the food that spells it right onto the gods' table.",
          .howToPlay = {{"Real food is spelt right, and wins 50 points. Serve 20 and the gods will be full!",
                         ServingExample("said", "odin", God::Mood::Full)},
                        {"Fake food is spelt wrongly. It loses 10 points, and makes Loki laugh.",
                         ServingExample("sed", "loki", God::Mood::Laughing)},
                        {"From level 5 the gods grow impatient. If their bar runs out, you lose 25 points.",
                         kit::PictureRow({"stock/hourglass-not-done", "−25"})},
                        ListeningHelp()},
          .theory = SpellingTheory()};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<GodsBanquetteSettings>(scene, Options());
  game->foodSprites = {"stock/poultry-leg", "stock/cheese-wedge", "stock/bread",   "stock/pie",      "stock/grapes",
                       "stock/red-apple",   "stock/pot-of-food",  "stock/pretzel", "stock/shortcake"};
  Hall(scene);
  Table(scene, game);
  Gauges(scene, game);
  game->Vorby = kit::Vorby(scene, {2.3, 0.8}, 4);
  game->Vezizodav = kit::Vezizodav(scene, {29.9, 0.5}, 4, {.facing = kit::Facing::Left});

  const Ref<Object> trays = NewObject(scene, "Trays");
  // The controller starts with two foods in play and later uses foods.size(), so there must be at
  // least two trays; three give the third food.
  for (int number = 1; number <= kTrays; ++number) game->foods.push_back(FoodOnTray(trays, game, number));
  game->card = AddWordCard(scene);
  game->controls.insert(game->controls.end(), {game->card, trays});

  const auto tut = game->tut = kit::Tutorial(scene);
  // The table is where the food goes and the trays fill the floor, so no box of words would cover nothing there: the
  // hand shows the way from a tray to the table until the first food is served.
  tut->AddStage({kit::PointingHand(tut, game->foods.front(), Vec2{16, 6.8})});
}

const SceneEntry kScene("Levels/Heim/GodsBanquette/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::banquet
