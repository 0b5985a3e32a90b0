#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/meso/vada_revirav/controller.h"
#include "texts/text_reader.h"

namespace vorby::meso::vada_revirav {
namespace {

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kGameplay,
  kSplittingHeading = 4,
  kScalingHeading,
  kCorrespondenceHeading,
  kSplitting = 8,
  kScaling,
  kCorrespondence,
  kAvoid = 12,
  kSteerHint = 14,
  kAltarHint,
  kDelveHint
};

constexpr char kAltar[] = "art/meso/vada_revirav/altar", kGuardian[] = "art/meso/vada_revirav/guardian";
constexpr int kTeleports = 4;
constexpr float kWallWidth = 0.36f, kHintSeconds = 5;
constexpr Colour kFloor = Hex(0x2F5D5A), kWall = Hex(0xE3D3AE);

void Ruin(Scene& scene) {
  kit::Sky(scene, Hex(0x1F6B52), Hex(0x2E8B5E));
  kit::TreeLine(scene, 16.5f, kit::kMesoColours.near);
  for (float x : {1.5f, 30.5f}) kit::Prop(scene, "art/scenery/fern", {x, 13.2}, 2.6f, kit::Motion::Sway);
  for (Cell cell : AllCells()) {
    AddPanel(scene, PlaceOf(cell), {kCellSize, kCellSize}, (cell.row + cell.column) % 2 ? kFloor : kFloor.Darker(0.1f));
  }
}

/// Each edge between two cells gets a wall or a pellet, and so does each cell's middle.
void AddWallsAndPellets(Scene& scene, Ref<VorbyManSettings> game) {
  const Ref<Object> map = NewObject(scene, "Map");
  const auto addPellet = [&](Vec2 place) { game->pellets.push_back(AddOval(map, place, {0.3, 0.3}, kit::kAttention)); };
  for (Cell cell : AllCells()) {
    if (!IsAltar(cell) && cell != kVorbyStart) addPellet(PlaceOf(cell));
    for (Way way : kWays) {
      const Cell next = Next(cell, way);
      if ((way == Way::Up && cell.row > 0) || (way == Way::Left && cell.column > 0)) continue;
      const Vec2 edge = (PlaceOf(cell) + PlaceOf(next)) / 2;
      if (!IsOpen(cell, way)) {
        const Ref<Panel> wall = AddPanel(map, edge, {kCellSize + kWallWidth, kWallWidth}, kWall, kWallWidth / 2);
        wall->SetAngle(next.row == cell.row ? 90 : 0);
      } else if (!IsAltar(cell) && !IsAltar(next) && cell != kVorbyStart && next != kVorbyStart) {
        addPellet(edge);
      }
    }
  }
}

Ref<Altar> AddAltar(Scene& scene, Cell cell) {
  const auto altar = NewObject(scene, "Answer", PlaceOf(cell))->Add<Altar>();
  AddSprite(altar, kAltar, {}, 2.1f);
  altar->label = AddLabel(altar, "", {0, 0.05}, {.size = 10, .box = {1.75, 1.4}});
  altar->label->wrap = false;
  return altar;
}

Ref<Security> AddGuardian(Scene& scene) {
  const auto guardian = NewObject(scene, "Guardian")->Add<Security>();
  guardian->statue = AddSprite(guardian, kGuardian, {0, 0.1}, 1.9f);
  guardian->stars = kit::Prop(guardian, "stock/dizzy", {0, 0.9}, 1.1f, kit::Motion::Spin);
  guardian->stars->SetActive(false);
  guardian->SetGrey(true);
  return guardian;
}

/// A lesson whose example, before its blank line, stands on a card above its rule.
kit::HelpPage WorkedExample(Text heading, Text lesson) {
  const std::vector<std::string> parts = Split(SceneText(0, lesson), "\n\n");
  return {fmt::format("<b>{}</b>\n{}", story::Paragraph(heading), parts.back()),
          [example = parts.front()](Ref<Node> page) {
            kit::Sign(page, {}, {kit::kHelpPictureSize.x, 5}, example, 8, kit::kCalm);
          }};
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_m08",
          .title = "Vada Revirav",
          .goal = story::Paragraph(kGameplay),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", kAltar})},
                        {story::Paragraph(kSteerHint) + " " + story::Paragraph(kAvoid),
                         kit::PictureRow({"art/ui/hand", "art/characters/vorby", kGuardian})}},
          .theory = {{story::Lesson(kSplittingHeading, kSplitting), kit::PictureRow({"3 × 21\n= 3 × 20 + 3 × 1"})},
                     WorkedExample(kScalingHeading, kScaling),
                     WorkedExample(kCorrespondenceHeading, kCorrespondence)},
          .seconds = 360};
}

void AddCounters(Scene& scene, Ref<VorbyManSettings> game) {
  game->questionText = kit::Sign(scene, {16, 14.7}, {26, 1.7}, "", 9);
  game->questionText->SetName("Question");
  game->controls.push_back(game->questionText);
  game->teleports = kit::Lives(scene, kTeleports);
  const Ref<Object> counters = NewObject(scene, "Counters");
  counters->SetLayer(Layer::Hud);
  game->progress = kit::Counter(counters, {22, kit::kLivesPlace.y}, 4.8f, kAltar, "", "Altars");
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/VorbyEscape");
  const auto game = kit::Minigame<VorbyManSettings>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  Ruin(scene);
  AddWallsAndPellets(scene, game);
  for (Cell cell : kAltarCells) game->altars.push_back(AddAltar(scene, cell));
  while (game->security.size() < std::size(kGuardianStarts)) game->security.push_back(AddGuardian(scene));
  game->player = NewObject(scene, "Walker")->Add<FatVorby>();
  game->player->figure = kit::Vorby(game->player, {0, -0.85}, 2.2f);
  game->curtain = AddPanel(scene, kStageCentre, kStage.size(), kit::kInk);
  game->curtain->SetOpacity(0);
  AddCounters(scene, game);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::TopBarHint(tutorial, story::Paragraph(kSteerHint)),
                      kit::PointingHand(tutorial, PlaceOf(kVorbyStart) + Vec2{5, 0})});
  for (Text hint : {kAltarHint, kDelveHint}) {
    const Ref<Object> box = story::TopBarHint(tutorial, story::Paragraph(hint));
    box->Add<TutorialOverTime>()->timer = kHintSeconds;
    tutorial->AddStage({box});
  }
}

const SceneEntry kScene("Levels/Meso/VadaRevirav/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::vada_revirav
