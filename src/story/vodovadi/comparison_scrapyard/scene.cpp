// A recycling yard on Vodovadi: a rack of five by four cells on steel legs, a dropper running along a rail above it,
// Vezizodav by his button on the left, ready to slip in a bomb, and Vorby on the right, waiting for ordered lines.
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/scene_props.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/comparison_scrapyard/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::comparison_scrapyard {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kGreaterCard = 11,
  kLessCard,
  kEqualCard,
  kSymbolsHeading,
  kExamplesHeading,
  kExamplesLeadIn,
  kGreaterExample,
  kLessExample,
  kEqualExample,
  kDropperPage,
  kMovingPage,
  kSwappingPage,
  kTaskPage,
  kAnswersPage,
  kLinePage,
  kOverflowPage,
  kBombsPage,
  kExplosionsPage,
  kMysteryPage,
  kObjective = 57,
  kLowest,
  kHighest,
  kDragHint,
  kMysteryHint,
  kSymbolHint,
  kTask,
  kGreaterWords,
  kEqualWords,
  kLessWords,
  kSymbolPrompt,
  kStatementPrompt,
  kStatementStem
};

constexpr float kGroundTop = 2;
constexpr float kCell = 2.6f, kBoxSize = 2.3f;
constexpr Vec3 kFirstCell{11.2f, 4.6f};
constexpr float kYardLeft = kFirstCell.x - kCell / 2, kYardBottom = kFirstCell.y - kCell / 2;
constexpr float kYardWidth = kCell * kColumns, kYardHeight = kCell * kRows;
constexpr float kRailHeight = 15.1f, kDropperHeight = 14.3f;
/// Clear of the screen's left edge and of the yard.
constexpr Vec3 kGuidePlace{5, 10.6f};
/// Along the foot, below the yard's frame and between Vezizodav and Vorby.
constexpr Rect kHintArea{{5.6f, 0.25f}, {26.4f, 2.55f}};
/// Between the yard and Vorby, wide enough for its word in every language.
constexpr Vec3 kHoldPlace{kYardLeft + kYardWidth + 2.35f, 6.7f};
constexpr Vec2 kHoldSize{4, 3};
/// Above the bottom rows, where most lines are made, so that the line stays in sight.
constexpr Vec3 kQuestionPlace{kYardLeft + kYardWidth / 2, 11.2f};
constexpr Colour kBoxColour = kRust, kBoxLip = Hex(0xA85A2E);

Ref<WarehouseBox> BoxTemplate(Scene& scene, BoxKind kind) {
  const auto object = NewObject(scene, "Box");
  const auto box = object->Add<WarehouseBox>();
  box->MyType = kind;
  AddBox(object, {kBoxSize, kBoxSize});
  if (kind == BoxKind::Bomb) {
    AddPanel(object, {0.35f, 1.05f}, {0.18f, 0.6f}, kDarkSteel, 0.09f)->object()->SetLocalAngle(-25);
    AddOval(object, {0.5f, 1.35f}, {0.35f, 0.35f}, kHazard);
    AddOval(object, {}, {2.1f, 2.1f}, kit::kInk);
    box->Text = AddLabel(object, "10.0", {0, -0.05f}, {.size = 8, .colour = kit::kPaper, .name = "Fuse"});
  } else {
    const bool mystery = kind == BoxKind::Mystery;
    const auto panel = AddPanel(object, {}, {kBoxSize, kBoxSize}, mystery ? kHazard : kBoxColour, 0.25f);
    panel->lip = 0.16f;
    panel->lipColour = mystery ? Hex(0xC9A224) : kBoxLip;
    AddPanel(object, {0, 0.78f}, {kBoxSize - 0.5f, 0.14f}, kit::kInk.WithAlpha(0.18f), 0.07f);
    AddPanel(object, {0, -0.78f}, {kBoxSize - 0.5f, 0.14f}, kit::kInk.WithAlpha(0.18f), 0.07f);
    box->Text = AddLabel(object, mystery ? "?" : "", {0, -0.02f}, {.size = mystery ? 14.f : 8.5f, .name = "Number"});
  }
  box->Text->SetOrder(2);
  return AsTemplate(box);
}

/// Junk about the yard, clear of the rack, its keys and the hint: oil drums and a tyre by Vezizodav's button, and, on a
/// taller screen, heaps, bolts and drums on the ground in front. Each shows whole or not at all.
void Junk(Scene& scene) {
  const Ref<Object> junk = NewObject(scene, "Junk");
  junk->SetLayer(Layer::Backdrop);
  kit::KeepSceneryWhole(junk);
  kit::Prop(junk, "stock/oil-drum", {8.3f, kGroundTop}, 1.5f);
  kit::Prop(junk, "stock/wheel", {7.5f, kGroundTop}, 1.1f);
  kit::Prop(junk, "stock/oil-drum", {23.8f, kGroundTop}, 1.2f);
  ScrapHeap(junk, {2.4f, -2.9f}, 2.2f);
  kit::Prop(junk, "stock/nut-and-bolt", {5.2f, -2.3f}, 1.1f);
  kit::Prop(junk, "stock/wheel", {26.4f, -2.6f}, 1.5f);
  kit::Prop(junk, "stock/oil-drum", {28.1f, -2.8f}, 1.9f);
  kit::Prop(junk, "stock/oil-drum", {29.3f, -2.9f}, 1.5f);
  ScrapHeap(junk, {30.7f, -3}, 1.8f, true);
}

void Yard(Scene& scene, Ref<WarehouseSettings> game) {
  // The rack hangs from the crane's rail by two cables past the dropper's way, leaving the ground below it clear for
  // the first hints.
  for (float x : {kYardLeft + 0.3f, kYardLeft + kYardWidth - 0.3f}) {
    const float top = kYardBottom + kYardHeight;
    AddPanel(scene, {x, (top + kRailHeight) / 2}, {0.16f, kRailHeight - top}, kDarkSteel);
  }
  AddPanel(scene, {kYardLeft + kYardWidth / 2, kYardBottom + kYardHeight / 2}, {kYardWidth + 0.5f, kYardHeight + 0.5f},
           kDarkSteel, 0.35f);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const Vec3 centre = kFirstCell + Vec3{kCell * static_cast<float>(column), kCell * static_cast<float>(row)};
      game->cells[column][row] = AddPanel(scene, centre, {kCell - 0.15f, kCell - 0.15f}, kit::kPaper, 0.25f);
    }
  }
  // The rail and the dropper that runs along it. The rail runs on past the stage to the gantry's legs, which a wide
  // screen shows standing on the ground.
  AddPanel(scene, {16, kRailHeight}, {kFullestScreen.size().x, 0.35f}, kDarkSteel, 0.17f);
  for (const float x : {-1.6f, 33.6f}) {
    AddPanel(scene, {x, (kRailHeight + kGroundTop) / 2, 0.2f}, {0.55f, kRailHeight - kGroundTop}, kDarkSteel);
    for (float y = kGroundTop + 2; y < kRailHeight - 1; y += 3) {
      AddPanel(scene, {x, y, 0.15f}, {1.3f, 0.22f}, kSteel);
    }
    AddPanel(scene, {x, kGroundTop + 0.3f, 0.1f}, {1.6f, 0.6f}, kHazard, 0.15f);
  }
  const auto dropper = NewObject(scene, "Dropper", {kFirstCell.x + 2 * kCell, kDropperHeight});
  AddPanel(dropper, {0, 0.45f}, {1.6f, 0.7f}, kSteel, 0.3f);
  AddPanel(dropper, {0, 0.45f}, {1.6f, 0.2f}, kHazard, 0.1f);
  AddPanel(dropper, {-0.7f, -0.15f}, {0.25f, 0.8f}, kDarkSteel, 0.12f);
  AddPanel(dropper, {0.7f, -0.15f}, {0.25f, 0.8f}, kDarkSteel, 0.12f);
  game->Dropper = dropper->Add<Moveable>();
  game->Dropper->Speed = 0.6f;
  game->Room = NewObject(scene, "Room");
  game->firstCell = kFirstCell;
  game->SnapOffset = kCell;
  game->dropperHeight = kDropperHeight;
  game->Spawnables = {BoxTemplate(scene, BoxKind::Box)->object(), BoxTemplate(scene, BoxKind::Mystery)->object(),
                      BoxTemplate(scene, BoxKind::Bomb)->object()};
}

/// The sign that says which way the numbers must run: an example row, from "Lowest" to "Highest". Its flat, pale tiles,
/// under the words "For example:", keep it from passing for boxes to drag.
Ref<Panel> Guide(Scene& scene) {
  const auto sign = kit::Card(scene, kGuidePlace, {8.8f, 5.4f});
  AddLabel(sign, story::Paragraph(kObjective), {0, 1.95f}, {.size = 7, .box = {8.4f, 1.4f}});
  AddLabel(sign, OwnText("For example:"), {0, 0.72f},
           {.size = 7, .colour = kit::kInk.WithAlpha(0.7f), .box = {8, 0.9f}});
  const char* numbers[] = {"1.25", "2.50", "2.75", "3.10"};
  for (int k = 0; k < 4; ++k) {
    const auto tile = AddPanel(sign, {-3.15f + 2.1f * static_cast<float>(k), -0.4f}, {1.85f, 1.1f},
                               kBoxColour.WithAlpha(0.25f), 0.2f);
    tile->borderWidth = 0.06f;
    tile->borderColour = kBoxColour.WithAlpha(0.6f);
    AddLabel(tile, NumberMarks(numbers[k]), {}, {.size = 7})->SetOrder(1);
  }
  for (const auto& [paragraph, x] : {std::pair(kLowest, -2.3f), std::pair(kHighest, 2.3f)})
    AddLabel(sign, story::Paragraph(paragraph), {x, -1.75f}, {.size = 7, .box = {3.6f, 1}})->minFontSize = 5.5f;
  AddSprite(sign, "art/ui/next", {0, -1.75f}, 0.7f)->colour = kit::kInk;
  return sign;
}

/// A padlock beside the yard locks the boxes still, so that a finger can rest on the yard to read the numbers; the open
/// padlock that takes its place lets them move again. Each says in a word what it does.
void HoldButtons(Scene& scene, Ref<WarehouseSettings> game) {
  const Ref<Object> place = NewObject(scene, "HoldButtons", kHoldPlace);
  game->controls.push_back(place);
  const auto button = [&](const char* name, const char* icon, const std::string& word, bool status) {
    const Ref<GenericMenus> made = kit::Button(
        place, {}, "", {.size = kHoldSize, .colour = kit::kCalm, .icon = std::string("art/ui/") + icon, .name = name});
    // The padlock above, its word below on one line, both on the face, so that they sink with it.
    made->icon->size = {1.4f, 1.4f};
    made->icon->SetLocalPosition({0, 0.45f});
    const Ref<Label> words =
        AddLabel(made->face, OwnText(word), {0, -0.75f}, {.size = 7, .box = {kHoldSize.x - 0.4f, 1}});
    words->wrap = false;
    words->minFontSize = 5.5f;
    made->Add<props::ToggleBoxes>()->Status = status;
    return made->object();
  };
  game->holdBoxes = button("HoldBoxes", "lock", "Lock", false);
  game->freeBoxes = button("FreeBoxes", "unlock", "Unlock", true);
  game->freeBoxes->SetActive(false);
}

void Question(Scene& scene, Ref<WarehouseSettings> game) {
  const auto card = kit::Card(scene, kQuestionPlace, {13.6f, 8.4f});
  card->object()->SetLayer(Layer::Hud);
  card->object()->SetOrder(20);
  game->QuestionDisplay = card->object();
  game->prompt = AddLabel(card, "", {0, 2.9f}, {.size = 7.5f, .box = {13.5f, 1.5f}});
  game->firstNumber = AddLabel(card, "", {-4.6f, 0.7f}, {.size = 13, .name = "FirstNumber"});
  game->stem = AddLabel(card, "", {0, 0.7f}, {.size = 9, .box = {5, 1.6f}, .name = "Stem"});
  game->secondNumber = AddLabel(card, "", {4.6f, 0.7f}, {.size = 13, .name = "SecondNumber"});
  game->symbolPrompt = story::Paragraph(kSymbolPrompt);
  game->statementPrompt = story::Paragraph(kStatementPrompt);
  game->statementStem = story::Paragraph(kStatementStem);

  const auto answer = [game](const char* symbol) { return [game, symbol] { game->InputAnswer({symbol}); }; };
  game->symbolButtons = NewObject(card, "Symbols", {0, -2.2f});
  const char* symbols[] = {">", "<", "="};
  for (int k = 0; k < 3; ++k) {
    kit::Button(game->symbolButtons, {-3.6f + 3.6f * static_cast<float>(k), 0}, symbols[k],
                {.size = {2.8f, 2.2f}, .colour = kit::kCalm, .fontSize = 14})
        ->OnTap(answer(symbols[k]));
  }
  game->statementButtons = NewObject(card, "Statements", {0, -2.2f});
  const std::pair<int, const char*> statements[] = {{kGreaterWords, ">"}, {kEqualWords, "="}, {kLessWords, "<"}};
  for (int k = 0; k < 3; ++k) {
    kit::Button(game->statementButtons, {-4.5f + 4.5f * static_cast<float>(k), 0},
                story::Paragraph(statements[k].first), {.size = {4.2f, 2.2f}, .colour = kit::kCalm, .fontSize = 7})
        ->OnTap(answer(statements[k].second));
  }
}

/// A help picture: a symbol card's sign, big, with its name below.
std::function<void(Ref<Node>)> SymbolCards() {
  return [](Ref<Node> page) {
    for (int k = 0; k < 3; ++k) {
      const std::string card = SceneText(0, kGreaterCard + k);
      const size_t breakAt = card.find('\n');
      const float x = 5.5f * static_cast<float>(k - 1);
      kit::Sign(page, {x, 0.8f}, {3, 3}, card.substr(0, breakAt), 20, kit::kCalm);
      AddLabel(page, card.substr(breakAt + 1), {x, -1.4f}, {.size = 6, .box = {5, 1.2f}});
    }
  };
}

/// A box of a help picture: its cell, counted from the bottom left, and its label; "?" is a mystery box and "bomb" a
/// bomb. A marked cell is lit, as the yard lights a line or a bomb's reach.
struct Drawn {
  int column, row;
  std::string label;
  bool marked = false;
  Colour light = kit::kGo;
};

/// A help picture: a small yard of five columns and four rows with some boxes in it.
std::function<void(Ref<Node>)> MiniYard(std::vector<Drawn> boxes, int rows = kRows) {
  return [boxes = std::move(boxes), rows](Ref<Node> page) {
    // Wider than high, so that the numbers can be read on the page; centred in the picture's room, so that four rows
    // keep clear of the page's title.
    constexpr Vec2 kSmallCell{2, 1.4f};
    const Vec2 inside = kSmallCell - Vec2{0.1f, 0.1f}, box = kSmallCell - Vec2{0.22f, 0.22f};
    const Vec3 first{-2 * kSmallCell.x, -kSmallCell.y * static_cast<float>(rows - 1) / 2};
    const auto at = [&](int column, int row) {
      return first + Vec3{kSmallCell.x * static_cast<float>(column), kSmallCell.y * static_cast<float>(row)};
    };
    AddPanel(page, at(2, 0) + Vec3{0, kSmallCell.y * static_cast<float>(rows - 1) / 2},
             {kSmallCell.x * kColumns + 0.3f, kSmallCell.y * static_cast<float>(rows) + 0.3f}, kDarkSteel, 0.25f);
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < rows; ++row) AddPanel(page, at(column, row), inside, kSteel, 0.15f);
    }
    for (const Drawn& drawn : boxes) {
      const Vec3 centre = at(drawn.column, drawn.row);
      if (drawn.marked) AddPanel(page, centre, inside, drawn.light, 0.15f);
      if (drawn.label.empty()) continue;
      if (drawn.label == "bomb") {
        AddOval(page, centre, {1.3f, 1.3f}, kit::kInk)->SetOrder(1);
        AddLabel(page, "3.0", centre, {.size = 5.5f, .colour = kit::kPaper})->SetOrder(2);
        continue;
      }
      const bool mystery = drawn.label == "?";
      const auto panel = AddPanel(page, centre, box, mystery ? kHazard : kBoxColour, 0.15f);
      panel->SetOrder(1);
      AddLabel(panel, drawn.label, {}, {.size = mystery ? 8.f : 6.f})->SetOrder(1);
    }
  };
}

/// A help picture: the worked examples, each with its two numbers' digits under one another, so that the first place
/// where they differ, which decides, stands out.
std::function<void(Ref<Node>)> Examples() {
  return [](Ref<Node> page) {
    for (int k = 0; k < 3; ++k) {
      const std::vector<std::string> lines = Split(SceneText(0, kGreaterExample + k), "\n");
      const float x = 8.2f * static_cast<float>(k - 1);
      // The sentence takes a second line where it is too long for one, rather than shrinking out of easy reading.
      const auto card = kit::Card(page, {x, 0.2f}, {7.6f, 5}, kit::kCalm);
      AddLabel(card, lines.at(0), {0, 1.8f}, {.size = 6, .box = {7.2f, 1}});
      AddLabel(card, lines.at(1), {0, 0.4f}, {.size = 11, .box = {7.2f, 1.6f}});
      AddLabel(card, lines.at(2), {0, -1.3f}, {.size = 6, .box = {7, 1.6f}});
    }
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f05",
          .title = "Comparison Scrapyard",
          .goal = story::Paragraph(kTask),
          .howToPlay = {{story::Paragraph(kMission), MiniYard({{0, 0, "4.05", true},
                                                               {1, 0, "4.50", true},
                                                               {2, 0, "4.61", true},
                                                               {3, 0, "5.20", true},
                                                               {4, 0, "3.97"},
                                                               {4, 1, "6.12"}})},
                        {story::Paragraph(kDropperPage), MiniYard({{1, 0, "6.30"}, {3, 0, "5.90"}, {3, 1, "4.75"}})},
                        {story::Paragraph(kMovingPage), kit::PictureRow({std::string("art/ui/hand"), "art/ui/right"})},
                        {story::Paragraph(kSwappingPage), MiniYard({{1, 0, "5.50"}, {2, 0, "5.05"}}, 1)},
                        {story::Paragraph(kTaskPage),
                         MiniYard({{0, 0, "1.25"}, {1, 0, "2.50"}, {2, 0, "2.75"}, {3, 0, "3.10"}}, 1)},
                        {story::Paragraph(kAnswersPage), MiniYard({{2, 0, "1.20", true},
                                                                   {2, 1, "1.25", true},
                                                                   {2, 2, "1.50", true},
                                                                   {2, 3, "2.05", true},
                                                                   {0, 0, "8.40"}})},
                        {story::Paragraph(kLinePage), MiniYard({{1, 0, "3.10", true},
                                                                {2, 0, "3.10", true},
                                                                {3, 0, "3.40", true},
                                                                {4, 0, "3.90", true},
                                                                {2, 1, "7.15"}})},
                        {story::Paragraph(kOverflowPage),
                         MiniYard({{2, 0, "9.10"}, {2, 1, "2.35"}, {2, 2, "6.04"}, {2, 3, "1.88"}, {0, 0, "5.50"}})},
                        {story::Paragraph(kBombsPage), MiniYard({{0, 0, "4.20"}, {1, 0, "bomb"}, {2, 0, "4.70"}})},
                        {story::Paragraph(kExplosionsPage), MiniYard({{0, 1, "", true, kit::kStop},
                                                                      {1, 1, "bomb", true, kit::kStop},
                                                                      {2, 1, "", true, kit::kStop},
                                                                      {3, 1, "", true, kit::kStop},
                                                                      {4, 1, "", true, kit::kStop},
                                                                      {1, 0, "", true, kit::kStop},
                                                                      {1, 2, "", true, kit::kStop},
                                                                      {1, 3, "", true, kit::kStop},
                                                                      {3, 0, "6.60"}})},
                        {story::Paragraph(kMysteryPage),
                         MiniYard({{0, 0, "2.30"}, {1, 0, "?"}, {2, 0, "2.60"}, {3, 0, "2.80"}}, 1)}},
          .theory = {{story::Lesson(kSymbolsHeading, kSymbolHint), SymbolCards()},
                     {story::Lesson(kExamplesHeading, kExamplesLeadIn), Examples()}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/ComparisonScrapyard");
  const auto game = kit::Minigame<WarehouseSettings>(scene, Options());
  // Clouds and the moon show whole or not at all behind the cards.
  // No moon: the dropper's rail runs across the sky where it would hang.
  Scrapyard(scene, {.shift = 2, .groundTop = kGroundTop, .moon = false});
  // The crane's drive wheel, turning on a bracket under the rail.
  constexpr Vec2 kWheel{28.8f, 11.6f};
  AddPanel(scene, {kWheel.x, (kRailHeight + kWheel.y) / 2, 0.1f}, {0.4f, kRailHeight - kWheel.y}, kDarkSteel);
  Cog(scene, kWheel, 2);
  AddOval(scene, {kWheel.x, kWheel.y, -0.1f}, {0.5f, 0.5f}, kDarkSteel);
  ScrapHeap(scene, {25, kGroundTop}, 1.5f);
  ScrapHeap(scene, {31, kGroundTop}, 1.2f, true);
  Junk(scene);
  game->vezizodav = kit::Vezizodav(scene, {3.4f, kGroundTop}, 3.6f);
  const auto button = AddPanel(scene, {6.4f, kGroundTop + 0.7f}, {1.1f, 1.4f}, kDarkSteel, 0.2f);
  AddOval(button, {0, 0.75f}, {0.8f, 0.4f}, kit::kStop);
  kit::Vorby(scene, {28.4f, kGroundTop}, 2.8f, {.facing = kit::Facing::Left});

  Yard(scene, game);
  game->controls.push_back(Guide(scene));
  HoldButtons(scene, game);
  Question(scene, game);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  for (const int hint : {kDragHint, kMysteryHint}) {
    // On a taller screen it goes down with the ground, clear of the rack.
    tutorial->AddStage({KeepToEdges(story::FittedHint(tutorial, kHintArea, story::Paragraph(hint)), {0, -1})});
  }
}

const SceneEntry kScene("Levels/Vodovadi/ComparisonScrapyard/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::comparison_scrapyard
