// Vorby's town at dusk, along the scrapyard: seven buildings in a row, each with its switchboard beside it, and the
// view moves from one to the next as each lights up.
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/power_puzzle/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::power_puzzle {
namespace {

constexpr int kPages = 7, kRows = 3;
constexpr float kPageStep = 32, kGroundTop = 2.2f;
/// Its top keeps a gap below the first hints.
constexpr Vec3 kBoardCentre{12.5f, 8.15f, 0.4f};
constexpr Vec2 kBoardSize{19, 10.1f};
constexpr float kColumnX[kColumns] = {7.2f, 12.5f, 17.8f};
constexpr float kTopRowY = 10.4f, kRowStep = 2.7f, kHeadingY = 12.55f;
constexpr Vec2 kNodeSize{4.7f, 2.3f};
constexpr float kBarWidth = 2, kBarHeight = 0.55f;
/// Over the board, and clear of the planet beside it.
constexpr Rect kHintArea{{3, 13.6f}, {22, 15.7f}};
constexpr Colour kBoardColour = Hex(0x3C4566), kCable = Hex(0x2A2F45), kWindowDark = Hex(0x4A4F73),
                 kLit = Hex(0xFFE27A);

/// The look of each building, in the order they are lit.
struct Building {
  float width, height;
  Colour wall, roof;
  int windowColumns, windowRows;
};
constexpr Building kBuildings[kPages] = {
    {5, 6, Hex(0xF2A65A), Hex(0xC9563C), 2, 2},     {4.2f, 9, Hex(0x7FC8F8), Hex(0x4F7CAC), 2, 4},
    {5.6f, 5, Hex(0xB9E07A), Hex(0x6FA84F), 3, 2},  {4.6f, 7.5f, Hex(0xF7B2C4), Hex(0xC45B8A), 2, 3},
    {5.4f, 10, Hex(0xC4B5F5), Hex(0x7E6BC4), 3, 4}, {4.8f, 6.5f, Hex(0xFFD86B), Hex(0xD9824A), 2, 3},
    {6, 8.5f, Hex(0x9FE3D2), Hex(0x3FA38A), 3, 3},
};

void Town(Scene& scene) {
  const Ref<Object> sky = NewObject(scene, "Sky");
  sky->SetLayer(Layer::Sky);
  kit::Sky(sky, kColours);
  // The planet hangs between the board and the bar's buttons, over the tallest roof.
  kit::Prop(sky, "art/planets/ice", {24.4f, 13.9f}, 1.9f, kit::Motion::Bob);
  kit::Clouds(sky, 3, 12.8f, 15.6f);
  // A cloud drifting behind the board or the hint would show in scraps.
  kit::KeepSceneryWhole(sky);
  const Ref<Object> land = NewObject(scene, "Land");
  land->SetLayer(Layer::Backdrop);
  const kit::LandOptions along{.left = -10, .right = kPageStep * kPages + 10};
  // A chimney stands behind the house and rises over its roof, as its own would; the others stand behind the board.
  // None peeps out between the two.
  kit::Factories(land, 11, kColours.far, {.shift = 17.4f, .left = along.left, .right = along.right});
  kit::Dunes(land, kGroundTop + 4, kColours.middle, {.shift = 7, .left = along.left, .right = along.right});
  kit::Hills(land, kGroundTop + 1.4f, kColours.near,
             {.relief = 1.2f, .shift = 2, .left = along.left, .right = along.right});
  kit::Ground(land, kGroundTop, kColours.ground, along);
}

/// A building, its windows dark; the lit windows and the lamp on its roof are returned, to be shown when it is on.
std::vector<Ref<Object>> DrawBuilding(Ref<Node> page, const Building& look, float x) {
  const Ref<Object> building = NewObject(page, "Building", {x, kGroundTop, 0.3f});
  AddPanel(building, {0, look.height / 2}, {look.width, look.height}, look.wall, 0.25f);
  AddPanel(building, {0, look.height + 0.3f}, {look.width + 0.6f, 0.8f}, look.roof, 0.35f);
  AddPanel(building, {0, 0.8f, -0.05f}, {1.1f, 1.6f}, look.roof.Darker(0.2f), 0.3f);
  const Ref<Object> lit = NewObject(building, "Lights");
  const float gapX = look.width / static_cast<float>(look.windowColumns);
  const float gapY = (look.height - 2.2f) / static_cast<float>(look.windowRows);
  for (int c = 0; c < look.windowColumns; ++c) {
    for (int r = 0; r < look.windowRows; ++r) {
      const Vec3 at{-look.width / 2 + gapX * (static_cast<float>(c) + 0.5f),
                    2.3f + gapY * (static_cast<float>(r) + 0.5f), -0.05f};
      AddPanel(building, at, {0.9f, 0.9f}, kWindowDark, 0.15f);
      AddPanel(lit, at + Vec3{0, 0, -0.02f}, {0.9f, 0.9f}, kLit, 0.15f);
    }
  }
  kit::Glow(lit, {0, look.height + 1.1f, -0.1f}, 2.2f, kLit);
  AddOval(building, {0, look.height + 1.0f, -0.06f}, {0.6f, 0.6f}, kWindowDark);
  AddOval(lit, {0, look.height + 1.0f, -0.12f}, {0.6f, 0.6f}, kLit);
  lit->SetActive(false);
  return {lit};
}

/// The thick cable from the board to its building, dark until the power runs.
Ref<Object> Cable(Ref<Node> page, float from, float to) {
  constexpr float kY = 4.6f;
  AddPanel(page, {(from + to) / 2, kY, 0.35f}, {to - from, 0.35f}, kCable, 0.17f);
  const Ref<Object> lit = NewObject(page, "LitCable");
  AddPanel(lit, {(from + to) / 2, kY, 0.34f}, {to - from, 0.2f}, kLit, 0.1f);
  lit->SetActive(false);
  return lit;
}

Vodovadi_Settings_PowerPuzzle::Page Page(Scene& scene, int index) {
  Vodovadi_Settings_PowerPuzzle::Page page;
  page.root = NewObject(scene, fmt::format("Page{}", index), {kPageStep * static_cast<float>(index), 0});
  const Building& look = kBuildings[index];
  const float buildingX = 26.6f;
  page.lights = DrawBuilding(page.root, look, buildingX);
  // The switchboard shows only while the view is on its building or on its way there: the next one would otherwise
  // peek in, cut, at a wide screen's edge.
  page.board = NewObject(page.root, "Switchboard");
  page.lights.push_back(Cable(page.board, kBoardCentre.x + kBoardSize.x / 2, buildingX - look.width / 2 + 0.2f));
  // The board on its two legs, with its columns' headings.
  for (const float leg : {-7.f, 7.f}) {
    AddPanel(page.board, {kBoardCentre.x + leg, kGroundTop + 0.6f, 0.45f}, {0.6f, 2}, kDarkSteel, 0.2f);
  }
  const Ref<Panel> board = AddPanel(page.board, kBoardCentre, kBoardSize, kBoardColour, 0.6f);
  board->lip = 0.3f;
  board->lipColour = kBoardColour.Darker(0.35f);
  const int headings[kColumns] = {kFractionHeading, kDecimalHeading, kPercentHeading};
  for (int column = 0; column < kColumns; ++column) {
    AddLabel(page.board, SceneText(0, headings[column]), {kColumnX[column], kHeadingY, 0.3f},
             {.size = 6.5f, .colour = kWhite, .box = {kNodeSize.x + 0.4f, 1.2f}});
    // The wires that run down each column behind its nodes.
    AddPanel(page.board, {kColumnX[column], kTopRowY - kRowStep, 0.35f}, {0.2f, kRowStep * 2}, kCable);
    page.anchors[column] = NewObject(page.board, fmt::format("Column{}", column), {kColumnX[column], kTopRowY, 0.2f});
  }
  // A lamp at the end of each row, which lights with the building.
  const Ref<Object> lamps = NewObject(page.board, "Lamps");
  for (const float y : {kTopRowY, kTopRowY - kRowStep, kTopRowY - 2 * kRowStep}) {
    const Vec3 at{kBoardCentre.x + kBoardSize.x / 2 - 0.7f, y, 0.3f};
    AddOval(page.board, at, {0.55f, 0.55f}, kWindowDark);
    kit::Glow(lamps, at + Vec3{0, 0, -0.05f}, 1.2f, kLit);
    AddOval(lamps, at + Vec3{0, 0, -0.1f}, {0.55f, 0.55f}, kLit);
  }
  lamps->SetActive(false);
  page.lights.push_back(lamps);
  return page;
}

Ref<Object> NodeTemplate() {
  const Ref<Object> node = NewTemplate("Node");
  const Ref<Panel> state = kit::Card(node, {}, kNodeSize, kit::kPaper);
  state->object()->SetName("State");
  AddLabel(node, "", {0, 0, -0.05f}, {.size = 9, .box = {kNodeSize.x - 0.6f, kNodeSize.y - 0.3f}, .name = "Label"});
  // On a fraction the bar stands beside the fraction, which then keeps to the left.
  const Ref<Object> bar = NewObject(node, "Bar", {0.95f, 0, -0.05f});
  AddPanel(bar, {}, {kBarWidth, kBarHeight}, kit::kLilac, kBarHeight / 2);
  const Ref<Object> fill = NewObject(bar, "Fill", {-kBarWidth / 2, 0, -0.01f});
  AddPanel(fill, {kBarWidth / 2, 0}, {kBarWidth, kBarHeight}, kRust, kBarHeight / 2);
  const Ref<Sprite> mark =
      AddSprite(node, "art/ui/tick", {kNodeSize.x / 2 - 0.45f, kNodeSize.y / 2 - 0.4f, -0.1f}, 0.7f);
  mark->object()->SetName("Mark");
  return node;
}

/// A help picture: one row of a board, the amount written three ways, over its bar.
std::function<void(Ref<Node>)> Row(Fraction amount) {
  return [=](Ref<Node> page) {
    const std::string sign = DecimalMark(), layout = SceneText(0, kPercentLayout);
    const std::string labels[] = {FractionLabel(amount), DecimalLabel(amount, sign),
                                  PercentLabel(amount, layout, sign)};
    for (int column = 0; column < kColumns; ++column) {
      const Ref<Panel> card = kit::Card(page, {-4.6f + 4.6f * static_cast<float>(column), 0.9f}, {4, 2.1f}, kLit);
      AddLabel(card, labels[column], {0, 0, -0.05f}, {.size = 8.5f, .box = {3.6f, 1.9f}});
    }
    constexpr float kWidth = 12;
    AddPanel(page, {0, -1.4f}, {kWidth, 0.7f}, kit::kLilac, 0.35f);
    const float share = static_cast<float>(amount.top) / static_cast<float>(amount.bottom);
    AddPanel(page, {-kWidth / 2 + kWidth * share / 2, -1.4f, -0.05f}, {kWidth * share, 0.7f}, kRust, 0.35f);
    for (int part = 1; part < amount.bottom; ++part) {
      AddPanel(page, {kWidth * (static_cast<float>(part) / static_cast<float>(amount.bottom) - 0.5f), -1.4f, -0.1f},
               {0.08f, 0.7f}, kit::kPaper);
    }
  };
}

/// A help picture: a hundred square with the amount's hundredths shaded, and the amount three ways beside it.
std::function<void(Ref<Node>)> HundredSquare(Fraction amount) {
  return [=](Ref<Node> page) {
    const int hundredths = amount.top * 100 / amount.bottom;
    constexpr float kCell = 0.42f;
    for (int i = 0; i < 100; ++i) {
      const int column = i % 10, row = i / 10;
      AddPanel(page, {-5.6f + kCell * static_cast<float>(column), 1.9f - kCell * static_cast<float>(row)},
               {kCell - 0.05f, kCell - 0.05f}, i < hundredths ? kRust : kit::kCalm, 0.04f);
    }
    const std::string sign = DecimalMark();
    AddLabel(page,
             FractionLabel(amount) + " = " + fmt::format("<frac={}/100>", hundredths) + " = " +
                 DecimalLabel(amount, sign) + " = " + PercentLabel(amount, SceneText(0, kPercentLayout), sign),
             {2.6f, 0}, {.size = 7.5f, .box = {7.6f, 3}});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f17",
          .title = "Power Puzzle",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), Row({1, 4})},
                        {story::Paragraphs({kPickHint, kSwapHint}), kit::PictureRow({std::string("art/ui/hand")})},
                        {story::Paragraphs({kPointsHelp, kTimeHelp}), story::PointsPicture(kLitPoints, kWrongCost)}},
          .theory = {{story::Lesson(kLessonTitle, kLessonHundredths), HundredSquare({1, 4})},
                     {story::Paragraph(kLessonTenths), HundredSquare({3, 5})}},
          .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/PowerPuzzle");
  const auto game = kit::Minigame<Vodovadi_Settings_PowerPuzzle>(scene, Options());
  game->decimalSign = DecimalMark();
  game->percentLayout = SceneText(0, kPercentLayout);
  Town(scene);
  for (int index = 0; index < kPages; ++index) game->pages.push_back(Page(scene, index));
  for (int index = 1; index < kPages; ++index) game->pages[index].board->SetActive(false);
  game->theFractions = std::vector<Fraction>(kAmounts.begin(), kAmounts.begin() + kPages * kRows);
  game->fractionsPerPage = kRows;
  game->rowStep = kRowStep;
  game->node = NodeTemplate();
  game->looks = {
      {{kit::kPaper, {}}, {kit::kAttention, {}}, {kit::kStop, "art/ui/wrong-mark"}, {kit::kGo, "art/ui/right-mark"}}};

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  const auto power = kit::Button(hud, {kBoardCentre.x, 1.25f, -1}, SceneText(0, kPowerOn),
                                 {.size = {7.4f, 1.9f}, .colour = kit::kGo, .icon = "art/ui/power", .name = "PowerOn"});
  power->OnTap(game, &Vodovadi_Settings_PowerPuzzle::TurnOn);
  power->hotkey = "return";
  game->powerButton = power->object();
  game->controls.push_back(power->object());
  game->vorby = kit::Vorby(hud, {1.7f, kGroundTop - 0.1f}, 2.7f);
  game->progress = story::ProgressCounter(game, "art/ui/power", "Buildings");
  game->timeToScore = game->Add<GenericTimeToScore>();

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  for (const int hint : {kPickHint, kSwapHint, kPowerHint}) {
    tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(hint))});
  }
}

const SceneEntry kScene("Levels/Vodovadi/PowerPuzzle/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::power_puzzle
