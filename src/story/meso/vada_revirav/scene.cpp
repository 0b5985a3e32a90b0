/*
 * Builds the maze level and enters it under its scene path. Build makes the game object first,
 * because the map, altars, guardians and counters are then stored in it, and that object is what
 * they share. Ruin lays down only scenery and floor, while MakeMap reads the maze's own rules to
 * place walls and pellets. The help pages and tutorial hints take their words from a numbered text
 * table, whose reader is put on the camera before Options asks for them.
 */
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/meso/vada_revirav/controller.h"
#include "story/meso/vada_revirav/questions.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/groups.h"

namespace vorby::meso::vada_revirav {
namespace {

/// The paragraphs of its text table.
enum Text {
  // Names without a number follow on by one, so an entry put in the middle shifts those after it
  // up to the next explicit number. Each lesson stands four places after its heading:
  // kScalingHeading is 5 and kScaling is 9.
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
constexpr float kWallWidth = 0.32f, kHintSeconds = 5;
constexpr Rect kHintArea{{0.2, 0}, {31.8, 2.2}};
constexpr Colour kFloor = Hex(0x2F5D5A), kWall = Hex(0xE3D3AE);

// The floor tiles are laid here, from PlaceOf and kCellSize, so they follow the maze if its cells
// move or change size.
void Ruin(Scene& scene) {
  kit::Sky(scene, Hex(0x1F6B52), Hex(0x2E8B5E));
  kit::TreeLine(scene, 16.5f, kit::kMesoColours.near);
  kit::StoneWall(scene, {{0, 1.6}, {32, 13.9}}, Hex(0x8C9A78));
  kit::Grass(scene, 2, kit::kMesoColours.near);
  for (float x : {1.4f, 30.6f}) {
    kit::Prop(scene, "art/scenery/fern", {x, 13.7}, 2.1f, kit::Motion::Sway);
    kit::Glow(scene, {x, 9}, 5, kit::kAttention.WithAlpha(0.5f));
    kit::Prop(scene, "art/meso/common/torch", {x, 6.2}, 2.2f);
    kit::Prop(scene, "stock/fire", {x, 8.2}, 1.6f, kit::Motion::Sway);
  }
  for (float x : {5.f, 13.f, 19.f, 27.f}) {
    kit::Prop(scene, "art/scenery/fern", {x, 0.1}, 1.6f, kit::Motion::Sway);
    // Each gem lies 2 units from its fern towards the middle of the stage: the fern at 5 gets one
    // at 7, the fern at 27 one at 25.
    kit::Prop(scene, "stock/gem-stone", {x + (x < kStageCentre.x ? 2 : -2), 0.3}, 1, kit::Motion::Bob);
  }
  for (Cell cell : AllCells()) {
    AddPanel(scene, PlaceOf(cell), {kCellSize, kCellSize}, (cell.row + cell.column) % 2 ? kFloor : kFloor.Darker(0.1f));
  }
}

/// Each edge between two cells gets a wall or a pellet, and so does each cell's middle.
void MakeMap(Scene& scene, Ref<VorbyManSettings> game) {
  const Ref<Object> map = NewObject(scene, "Map");
  const auto addPellet = [&](Vec2 place) {
    game->pellets.push_back(AddOval(map, place, {0.28, 0.28}, kit::kAttention));
  };
  for (Cell cell : AllCells()) {
    // Altars and the starting cell stay without a pellet, and so do the edges that touch them.
    if (!IsAltar(cell) && cell != kVorbyStart) addPellet(PlaceOf(cell));
    for (Way way : kWays) {
      const Cell next = Next(cell, way);
      // Two neighbours share an edge, so it is made from one side only. The edge between columns 1
      // and 2 is made as the Right of the first and skipped as the Left of the second. Row 0 and
      // column 0 have no neighbour there, so they make their own outer edge.
      if ((way == Way::Up && cell.row > 0) || (way == Way::Left && cell.column > 0)) continue;
      const Vec2 edge = (PlaceOf(cell) + PlaceOf(next)) / 2;
      if (!IsOpen(cell, way)) {
        // The extra wall width adds half a width at each end, which closes the corner where two
        // walls meet.
        const Ref<Panel> wall = AddPanel(map, edge, {kCellSize + kWallWidth, kWallWidth}, kWall, kWallWidth / 2);
        // A panel starts out lying flat. Cells in the same row are parted by an upright wall, so
        // that one is turned.
        wall->SetAngle(next.row == cell.row ? 90 : 0);
      } else if (!IsAltar(cell) && !IsAltar(next) && cell != kVorbyStart && next != kVorbyStart) {
        addPellet(edge);
      }
    }
  }
}

Ref<Altar> AddAltar(Scene& scene, Cell cell) {
  const auto altar = NewObject(scene, "Answer", PlaceOf(cell))->Add<Altar>();
  // It is larger than a cell, and juts out through the ruin's wall.
  const Vec2 jut{cell.column == 0 ? -0.4 : 0.4, 0};
  // Only the picture and the label move by the jut. The altar's own position stays on the middle
  // of its cell.
  AddSprite(altar, kAltar, jut, 2.4f);
  altar->label = AddLabel(altar, "", jut + Vec2{0, 0.05}, {.size = 11, .box = {2, 1.5}});
  altar->label->wrap = false;
  return altar;
}

// Starts as a sleeper: grey until Wake clears it, with stars that Patrol shows only while it is
// stunned.
Ref<Security> AddGuardian(Scene& scene) {
  const auto guardian = NewObject(scene, "Guardian")->Add<Security>();
  guardian->statue = AddSprite(guardian, kGuardian, {0, 0.1}, 1.7f);
  guardian->stars = kit::Prop(guardian, "stock/dizzy", {0, 0.9}, 1.1f, kit::Motion::Spin);
  guardian->stars->SetActive(false);
  guardian->SetGrey(true);
  return guardian;
}

/// A help picture: 3 × 21, split by place value.
void SplitExample(Ref<Node> page) {
  AddLabel(page, "3 × 21 = 3 × 20 + 3 × 1 = 63", {0, 1.8}, {.size = 13});
  // The cards run from -8.8 to 3.2 and from 3.6 to 8.8, so the pair is centred on the page with a
  // gap of 0.4.
  kit::Sign(page, {-2.8, -1.2}, {12, 2.8}, "3 × 20 = 60", 10, kit::kCalm);
  kit::Sign(page, {6.2, -1.2}, {5.2, 2.8}, "3 × 1 = 3", 10, kit::kAttention);
}

/// A lesson whose example, before its blank line, stands on a card above the sets that it asks about.
kit::HelpPage WorkedExample(Text heading, Text lesson, int sets, int each) {
  // The first part is the example and the last is the lesson. Parts between them would not be
  // shown.
  const std::vector<std::string> parts = Split(SceneText(0, lesson), "\n\n");
  // The lambda holds its own copies of the example and the numbers, so it can draw after this
  // function has returned.
  return {fmt::format("<b>{}</b>\n{}", story::Paragraph(heading), parts.back()),
          [=, example = ReplaceFirst(parts.front(), ": ", ":\n")](Ref<Node> page) {
            kit::Sign(page, {0, 1.4}, {kit::kHelpPictureSize.x, 3.6}, example, 7, kit::kCalm);
            topics::DrawFigure(page, topics::pictures::EqualGroups("stock/gem-stone", sets, each),
                               {{-11, -3.2}, {11, -0.8}});
          }};
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_m08",
          .title = "Vada Revirav",
          .goal = story::Paragraph(kGameplay),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"3 × 4", "art/characters/vorby", "→", fmt::format("{}|12", kAltar)})},
                        {story::Paragraph(kSteerHint) + " " + story::Paragraph(kAvoid),
                         kit::PictureRow({"art/ui/hand", "art/characters/vorby", kGuardian})}},
          .theory = {{story::Lesson(kSplittingHeading, kSplitting), SplitExample},
                     WorkedExample(kScalingHeading, kScaling, 2, 3),
                     WorkedExample(kCorrespondenceHeading, kCorrespondence, 3, 2)},
          .seconds = 360};
}

// Needs the game's top bar, so it runs after the minigame is made. The question sign starts empty
// and spans heights 14.28 to 15.78, above the ruin's top at 13.9.
void AddCounters(Scene& scene, Ref<VorbyManSettings> game) {
  // Up against the top bar, so that a clear strip of wall parts it from the top altars.
  game->questionText = kit::Sign(scene, {16, 15.03}, {26, 1.5}, "", 12);
  game->questionText->SetName("Question");
  game->controls.push_back(game->questionText);
  game->teleports = kit::Lives(game->topBar, kTeleports);
  game->progress = story::ProgressCounter(game, kAltar, "Altars");
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<VorbyManSettings>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  Ruin(scene);
  MakeMap(scene, game);
  // Altars are stored in the order of kAltarCells, so an index means the same altar in both.
  for (Cell cell : kAltarCells) game->altars.push_back(AddAltar(scene, cell));
  while (game->security.size() < std::size(kGuardianStarts)) game->security.push_back(AddGuardian(scene));
  game->player = NewObject(scene, "Walker")->Add<FatVorby>();
  // The figure hangs below the walker's own point, which is the one that moves from cell middle to
  // cell middle.
  game->player->figure = kit::Vorby(game->player, {0, -0.75}, 2);
  game->curtain = AddPanel(scene, kStageCentre, kFullestScreen.size(), kit::kInk);
  // The curtain covers the fullest screen but starts wholly transparent.
  game->curtain->SetOpacity(0);
  AddCounters(scene, game);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // Stages are added in the order of the hints. This first one gets no timer, unlike the two
  // below.
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kSteerHint)),
                      kit::PointingHand(tutorial, PlaceOf(kVorbyStart) + Vec2{5, 0})});
  for (Text hint : {kAltarHint, kDelveHint}) {
    const Ref<Object> box = story::FittedHint(tutorial, kHintArea, story::Paragraph(hint));
    box->Add<TutorialOverTime>()->timer = kHintSeconds;
    tutorial->AddStage({box});
  }
}

// Build is named only here: constructing this constant ties it to the path.
const SceneEntry kScene("Levels/Meso/VadaRevirav/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::vada_revirav
