/*
 * Puts the level together: Build sets up the texts, the game, the room, the board, Vorby and the
 * desk, and links the board and Vorby to the game, which uses both without a check. Tile makes
 * both the template that the board copies and the tiles of the help pictures. Those pictures are
 * functions handed over in Options, and each draws on the page node it is given.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/help_pages.h"
#include "story/meso/common/place_words.h"
#include "story/meso/symbol_swapper/controller.h"
#include "texts/text_reader.h"

namespace vorby::meso::symbol_swapper {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  // Entries without a number follow on from the one before, so kPlaceValueBar is 13 and kGoal 23;
  // an entry put in the middle moves those after it, up to the next explicit value.
  kMission = 1,
  kWhyHeading = 4,
  kHowHeading,
  kHowLesson,
  kRedCircle,
  kWhyLesson,
  kDragNumbers,
  kCheckStock,
  kSwipeSymbols,
  kConnectThree,
  kPlaceValueBar,
  kSwipeHint = 18,
  kPlaceHint,
  kDragHint,
  kOutOfNumber = 22,
  kGoal
};

constexpr Vec2 kBoardSize = Vec2{kColumns, kRows} * kCellSize;
// One page for each place from the ones upwards; kFontSizeByPlace in the board has four entries,
// so more pages would need more sizes.
constexpr int kPages = 4;

void TreasureRoom(Scene& scene) {
  kit::StoneWall(scene, kStage, Hex(0xB98A5A));
  kit::TileFloor(scene, {{0, 0}, {32, 4.2}}, Hex(0x8A6440));
  kit::Glow(scene, {29.7, 13}, 8, kit::kAttention.WithAlpha(0.5f));
  kit::Prop(scene, "art/meso/common/torch", {29.7, 10.2}, 2.6f);
  kit::Prop(scene, "stock/fire", {29.7, 12.6}, 2, kit::Motion::Sway);
  kit::Prop(scene, "art/meso/symbol_swapper/hoard", {29.7, 3.2}, 2.6f);
}

// Adds no collider and sets no board; AddBoard gives the box to the template alone, so the tiles
// of a help picture are just for show.
Ref<God1> Tile(Ref<Node> parent, Vec2 position, int digit) {
  const auto tile = NewObject(parent, "Tile", position)->Add<God1>();
  tile->highlight = AddPanel(tile, {}, {kCellSize, kCellSize}, kWhite, 0.35f);
  tile->highlight->SetActive(false);
  tile->picture = AddSprite(tile, Board::PictureOf(digit), {}, kCellSize - 0.06f);
  tile->label = AddLabel(tile, std::to_string(digit), {}, {.size = 10});
  return tile;
}

Ref<Board> AddBoard(Scene& scene) {
  const Ref<Panel> frame = kit::Card(scene, L7Settings1::kFieldCentre, kBoardSize + Vec2{0.7, 0.5}, Hex(0x4A3550));
  frame->borderWidth = 0.16f;
  frame->borderColour = kit::kAttention;
  const auto board = NewObject(scene, "Map", L7Settings1::kFieldCentre)->Add<Board>();
  // Hides the new tiles while they are still above the top row.
  board->SetClip(Rect::Around({}, kBoardSize));
  // Spawn replaces this digit's picture and number on each symbol, and Fuse does the same for a
  // bomb.
  board->tile = AsTemplate(Tile(scene, {}, 1));
  AddBox(board->tile, {kCellSize, kCellSize});
  return board;
}

/// A help picture: the swap that makes a line of three.
void SwapExample(Ref<Node> page) {
  constexpr float kScale = 1.4f;
  const auto addLine = [&](float x, std::initializer_list<int> digits) {
    // Hands over the old x and then moves on by a scaled cell, 1.68 * 1.4 = 2.352, so the first
    // line's tiles stand at -9.4, -7.048, -4.696 and -2.344.
    for (int digit : digits) Tile(page, {std::exchange(x, x + kCellSize * kScale), 0}, digit)->SetLocalScale(kScale);
  };
  addLine(-9.4f, {4, 4, 7, 4});
  AddSprite(page, "art/ui/hand", {-3.2, -1.7}, 2.2f);
  AddSprite(page, "art/ui/next", {}, 1.4f)->colour = kit::kInk;
  addLine(2.4f, {4, 4, 4, 7});
}

/// A help picture: a piece with its stock, and a calculation that needs it.
void StockExample(Ref<Node> page) {
  AddItemPicture(page, {-7, 0}, 2, 3)->SetLocalScale(1.7f);
  AddSprite(page, "art/ui/next", {-2.6, 0}, 1.4f)->colour = kit::kInk;
  // WorkedExamples returns a function that draws on a node; here it is called at once, to share
  // the page with the picture on the left.
  WorkedExamples({CompactMethod(47, 6)})(NewObject(page, "Example", {4, 0}));
}

/// A help picture: the same symbol on each page.
void SymbolByPlace(Ref<Node> page) {
  constexpr int kDigit = 7;
  for (int place = 0; place < kPages; ++place) {
    // The minus sign puts the ones at the right and the higher places to the left, as in a written
    // number.
    const float x = -5.2f * kit::FromMiddle(place, kPages);
    AddSprite(page, Board::PictureOf(kDigit), {x, 1.2}, 3.4f);
    AddLabel(page, std::to_string(kDigit * PlaceValue(place)), {x, 1.2}, {.size = 16, .box = {2.4, 2.4}})->wrap = false;
    kit::Sign(page, {x, -1.9}, {4, 1.7}, PlaceName(place), 9, kPlaceColours[place]);
  }
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_m02",
          .title = "Symbol Swapper",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "art/meso/symbol_swapper/hoard"})},
                        {story::Paragraphs({kSwipeSymbols, kConnectThree}), SwapExample},
                        {story::Paragraphs({kDragNumbers, kRedCircle, kCheckStock}), StockExample},
                        {story::Paragraph(kPlaceValueBar), SymbolByPlace}},
          .theory = {{story::Lesson(kWhyHeading, kWhyLesson),
                      WorkedExamples({CompactMethod(47, 6), CompactMethod(158, 7)})},
                     {story::Lesson(kHowHeading, kHowLesson),
                      WorkedExamples({ExpandedMethod(47, 6), CompactMethod(47, 6)})}},
          .seconds = 720};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Bejewled");
  const auto game = kit::Minigame<L7Settings1>(scene, Options());
  game->baseScore = 50;
  TreasureRoom(scene);
  game->board = AddBoard(scene);
  game->vorby = kit::Vorby(scene, {29.7, 4.9}, 4.4f, {.facing = kit::Facing::Left});
  game->AddDesk(scene, kPages,
                {story::Paragraph(kSwipeHint), story::Paragraph(kPlaceHint), story::Paragraph(kDragHint),
                 SceneText(0, kOutOfNumber)},
                [](Ref<GennericTutorial> tut) {
                  // A gem at the board's right edge swapped with the one above, so that the hand lies beside the
                  // board, over none of the gems, at both ends of its swipe.
                  const Vec2 gem = L7Settings1::kFieldCentre + Vec2{(kColumns - 1) / 2.f * kCellSize, 0};
                  // One cell is a swipe that OnRelease accepts, being over its half-cell
                  // threshold.
                  return kit::PointingHand(tut, gem, gem + Vec2{0, kCellSize});
                });
}

const SceneEntry kScene("Levels/Meso/SymbolSwapper/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::symbol_swapper
