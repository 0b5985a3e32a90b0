/*
 * Builds the Dividing Wall scene: the court with paddle, ball and bricks on the left, and the
 * board with question, slots and digit tray on the right. The builders fill the references of one
 * BreakoutQuestion, and two callbacks carry play back to it: onBreak from the ball and onLetGo
 * from each tile. The court's sizes come from the constants that the ball's collision tests use,
 * so pictures and hits agree.
 */
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/meso/dividing_wall/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/models.h"

namespace vorby::meso::dividing_wall {
namespace {

constexpr char kBall[] = "art/meso/dividing_wall/ball", kBrick[] = "art/meso/dividing_wall/brick";
constexpr int kBricksPerRow = 6, kTilesPerRow = 4;
constexpr Colour kBrickRows[] = {Hex(0xFFB59E), Hex(0x8FE3C8)};
// Slots of 2.6 stand at the controller's pitch of 3, which leaves gaps of 0.4. Three of them take
// 8.6 of the board's 11.2.
constexpr Vec2 kTileSize{2.1, 2.1}, kSlotSize{2.6, 2.6}, kBoardPlace{25.7, 8.2};
constexpr float kTilePitch = 2.5f, kPaddleHeight = 3;
constexpr Colour kStone = Hex(0xE3D3AE);

void BallCourt(Scene& scene) {
  kit::Sky(scene, Hex(0xFF9F7A), Hex(0xFFF0B8));
  kit::Mountains(scene, 13, kit::kMesoColours.far, {.shift = 14});
  kit::TreeLine(scene, 8, kit::kMesoColours.near);
  kit::Grass(scene, 2, kit::kMesoColours.ground);
  kit::Prop(scene, "art/scenery/palm", {0.8, 1}, 10, kit::Motion::Sway);
  // The stone shows 0.9 beyond each side of the court and 0.7 above it.
  kit::StoneWall(scene, {kCourt.min - Vec2{0.9, 0}, kCourt.max + Vec2{0.9, 0.7}}, kStone);
  AddPanel(scene, kCourt.centre(), kCourt.size(), Hex(0x27636B))->bottomColour = Hex(0x3F9488);
  kit::Prop(scene, kBall, kBallStart - Vec2{0, 1.5}, 7, kit::Motion::Spin)->SetOpacity(0.08f);
}

// The touch area stays still while its child, the paddle, slides. Pressing is tested against the
// area, so the finger need not be on the paddle itself.
Ref<Node> AddPaddle(Scene& scene) {
  const auto area = NewObject(scene, "PaddleArea")->Add<BreakoutPaddle>();
  // One unit more on either side lets a finger overshoot the court's edge without losing its hold.
  AddBox(area, kCourt.size() + Vec2{2, 0}, kCourt.centre());
  area->paddle = NewObject(area, "Paddle", {kBallStart.x, kPaddleHeight});
  // Vorby hangs from the paddle node and so moves along with it. The offset of -2.9 from the
  // paddle's height of 3 places him at 0.1.
  area->carrier = kit::Vorby(area->paddle, {0, 0.1f - kPaddleHeight}, kPaddleHeight + 0.2f);
  kit::Card(area->paddle, {}, kPaddleSize, kit::kAttention);
  return area->paddle;
}

void AddBallAndBricks(Scene& scene, Ref<BreakoutQuestion> game) {
  const Ref<Node> paddle = AddPaddle(scene);
  const auto ball = game->ball = NewObject(scene, "Ball")->Add<BreakoutBall>();
  // Drawn at twice the collision radius, so the ball bounces where its picture touches.
  ball->sprite = AddSprite(ball, kBall, {}, 2 * kBallRadius);
  ball->paddle = paddle;
  // The ball knows nothing of the question; this callback is its only way to report a digit.
  ball->onBreak = [game](int digit) { game->AddNumber(digit); };
  // The court is 15 wide, so the pitch is 2.5 and bricks of 2.4 stand 0.1 apart.
  const float pitch = kCourt.size().x / kBricksPerRow;
  // Two rows of six make twelve bricks. There must be at least kDigits of them, or GenerateTiles
  // could not hand out every digit.
  for (int i = 0; i < kBricksPerRow * std::ssize(kBrickRows); ++i) {
    const int row = i / kBricksPerRow;
    // The half pitch centres each brick in its column: the first stands at x 4.65 and the last at
    // 17.15. The rows lie at y 12.7 and 11.1, clear of the ball's start at 9.
    const Vec2 place{kCourt.min.x + (i % kBricksPerRow + 0.5f) * pitch, 12.7f - row * (kBrickSize.y + 0.1f)};
    const auto tile = ball->tiles.emplace_back(NewObject(scene, "Brick", place)->Add<BreakoutTile>());
    AddSprite(tile, kBrick, {}, kBrickSize.y)->colour = kBrickRows[row];
    // Left empty here, since SetupNumber writes the digit anew for each question.
    tile->label = AddLabel(tile, "", {}, {.size = 10});
  }
}

void AddBoard(Scene& scene, Ref<BreakoutQuestion> game) {
  const Ref<Panel> board = kit::Card(scene, kBoardPlace, {11.2, 14.6}, kStone);
  game->question = kit::Sign(board, {0, 5.6}, {10.2, 2.4}, "", 14);
  game->question->SetName("Question");
  // The slots all start at the middle of this node; GenerateQuestion spreads out as many as the
  // answer needs.
  const Ref<Object> slots = NewObject(board, "Slots", {0, 2.6});
  while (game->slots.size() < kMostSlots) game->slots.push_back(kit::AnswerBox(slots, {}, kSlotSize));

  // One shallow tray for the digits the wall gives up, which says so while it is empty. A digit shows only once its
  // brick is broken, so every tile in the tray can be dragged.
  const int rows = (kDigits + kTilesPerRow - 1) / kTilesPerRow;
  // Ten digits at four to a row need three rows, so the tray measures 10.5 by 8.
  const Vec2 traySize = Vec2{kTilesPerRow, static_cast<float>(rows)} * kTilePitch + Vec2{0.5, 0.5};
  // The first row lies at -0.6 and the last at -5.6, so the tray's middle is at -3.1.
  const Vec2 trayCentre{0, -0.6f - (rows - 1) * kTilePitch / 2};
  AddPanel(board, trayCentre, traySize, kStone.Darker(0.1f), 0.5f);
  game->trayCaption = AddLabel(board, OwnText("Each brick you break leaves its digit here."), trayCentre,
                               {.size = 8, .colour = kit::kInk, .box = traySize - Vec2{1.2, 2}, .name = "TrayCaption"});
  for (int digit = 0; digit < kDigits; ++digit) {
    // The last row is centred on what is left: digits 8 and 9 form a row of two, as 10 - 2 * 4 is
    // less than four.
    const int row = digit / kTilesPerRow, inRow = std::min(kTilesPerRow, kDigits - row * kTilesPerRow);
    const Vec2 place = Vec2{kit::FromMiddle(digit % kTilesPerRow, inRow), -row} * kTilePitch - Vec2{0, 0.6};
    // Each tile gets a parent at its resting place, so AddNumber can put it back there by setting
    // its local position to zero.
    const Ref<Object> spot = NewObject(board, fmt::format("Place{}", digit), place);
    const Ref<Label> face = kit::Sign(spot, {}, kTileSize, std::to_string(digit), 13, kit::kAttention);
    face->SetName(fmt::format("Tile{}", digit));
    face->SetOrder(1);
    AddBox(face, kTileSize);
    // Added in the order of the digits, because AddNumber and InputNumber use the digit as the
    // index.
    const Ref<GenericAnswerBoxes> tile = game->answerTiles.emplace_back(face->Add<GenericAnswerBoxes>());
    tile->restingOrder = 1;
    tile->onLetGo = [game, digit](auto) { game->InputNumber(digit); };
  }
}

/// A help picture: the ball leaving the end of the paddle.
void PaddleExample(Ref<Node> page) {
  AddSprite(page, "art/characters/vorby", {0, -1.5}, 3.2f);
  kit::Card(page, {0, -0.1}, kPaddleSize, kit::kAttention);
  AddSprite(page, kBall, {4.6, 2.4}, 1.3f);
  AddDrawing(page)->Arrow({1.7, 0.6}, {3.7, 1.85}, {kit::kInk, 0.12f});
  AddLabel(page, "←", {-3.2, -1.8}, {.size = 14});
  AddLabel(page, "→", {3.2, -1.8}, {.size = 14});
  AddSprite(page, "art/ui/hand", {5.6, -1.8}, 2.4f);
}

/// A help picture: the last digit on its way to its box.
void DragExample(Ref<Node> page) {
  // The quotient is 12: its 1 is already in the first box and the 2 is under the hand.
  AddLabel(page, "96 ÷ 8 =", {-5, 1}, {.size = 16});
  kit::AnswerBox(page, {0.6, 1}, kSlotSize)->text = "1";
  kit::AnswerBox(page, {3.6, 1}, kSlotSize);
  kit::Sign(page, {6.4, -0.6}, kTileSize, "2", 13, kit::kAttention);
  AddSprite(page, "art/ui/hand", {7.6, -2}, 2.2f);
}

// The 100 points named in the help repeat kPoints of the controller, so the two must change
// together.
kit::MinigameOptions Options() {
  return {.level = "Lvl_m12",
          .title = "Dividing Wall",
          .goal = "Slide Vorby to bounce the ball and break bricks. Drag their digits into the answer.",
          .howToPlay = {{"Hold your finger on the court to move Vorby. The ends of his paddle send the ball sideways. "
                         "A dropped ball costs nothing.",
                         PaddleExample},
                        {"Drag each digit of the answer into its box. A whole answer wins 100 points.", DragExample}},
          .theory = {{"Dividing undoes multiplying. Ask yourself: how many eights make 96?",
                      story::WorkedFigure(topics::pictures::Array(8, 12), "12 × 8 = 96\n96 ÷ 8 = 12")},
                     {"Split a big number into parts that are easy to divide, then add up the answers.",
                      story::WorkedFigure(topics::pictures::PartWhole("84", {"60", "24"}),
                                          "60 ÷ 6 = 10\n24 ÷ 6 = 4\n84 ÷ 6 = 10 + 4 = 14")}},
          .seconds = 480};
}

// The question, slots, tray and ball must all be in place before the game's Start, which uses them
// at once to deal the first division.
void Build(Scene& scene) {
  const auto game = kit::Minigame<BreakoutQuestion>(scene, Options());
  BallCourt(scene);
  AddBallAndBricks(scene, game);
  AddBoard(scene, game);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The upper bricks end at 13.45, so a hint that starts at 13.6 covers none of them.
  const Rect aboveTheBricks{{2, 13.6}, {19.8, 15.6}};
  tutorial->AddStage({story::FittedHint(tutorial, aboveTheBricks, OwnText("Slide Vorby under the ball.")),
                      // Beside Vorby, high enough that the cuff stays clear of the screen's foot.
                      kit::PointingHand(tutorial, {8, 2.7f}, Vec2{14, 2.7f})});
  // The stages are numbered in the order they are added. This second one is kDrag, which AddNumber
  // calls for when a brick breaks.
  tutorial->AddStage({story::FittedHint(tutorial, aboveTheBricks, OwnText("Drag the digits you need to the boxes."))});
}

const SceneEntry kScene("Levels/Meso/DividingWall/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::dividing_wall
