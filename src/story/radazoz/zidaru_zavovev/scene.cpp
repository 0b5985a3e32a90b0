#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/clear_of_numbers.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/zidaru_zavovev/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::zidaru_zavovev {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr int kLobsters = 5;
constexpr float kSurface = 9.6f, kChestTop = 10.6f;
constexpr float kColumnX[kPlaces] = {21.6f, 16, 10.4f};  // ones, tens, hundreds
constexpr Colour kNetColour = Hex(0xF4E9C9), kCage = Hex(0x5A3A22);

/// What lives on the sea floor of a stage, and what swims above it: each stage dives in a cove of its own.
struct SeaFloor {
  const char* growth;  ///< along the floor
  float growthHeight;
  /// On the sand beyond the hint's end, where the cage's keys leave room for it.
  const char* lying;
  const char* swimmers[2];
  float waterAlpha;  ///< deeper coves are darker
};
constexpr SeaFloor kCoves[] = {
    {"stock/coral", 1.6f, "stock/spiral-shell", {"stock/tropical-fish", "stock/jellyfish"}, 0.55f},
    {"art/scenery/fern", 2.4f, nullptr, {"stock/blowfish", "stock/jellyfish"}, 0.62f},
    {"art/scenery/rock", 1.4f, "stock/spiral-shell", {"stock/dolphin", "stock/tropical-fish"}, 0.5f},
    {"stock/coral", 2.2f, nullptr, {"stock/seal", "stock/jellyfish"}, 0.72f},
};

/// Under the waves by Vorby's island: the open chest on the beach above, the sandy floor below with what grows there.
void TreasureCove(Scene& scene, int stage) {
  const SeaFloor& cove = kCoves[stage - 1];
  // The sun, the clouds and the far palm show whole or not at all behind the sums.
  kit::KeepSceneryWhole(
      OpenSea(scene, {.horizon = 12.4f, .shift = 9.f + 5 * (stage - 1), .ship = false, .sunset = stage == 4}));
  // The island shows only above the waterline: under it the sea's tint would lie over its sand like a band.
  const Vec2 islandTop{27.6f, kSurface + 0.9f};
  Island(scene, islandTop, 8)->SetClip(Rect{{-6, kSurface - 0.15f - islandTop.y}, {6, 10}});
  const Ref<Object> water = NewObject(scene, "Underwater", {16, kSurface / 2, 0});
  AddPanel(water, {}, {56, kSurface}, kDeepSea.WithAlpha(cove.waterAlpha))->SetLayer(Layer::Backdrop);
  // The sandy floor runs on below the stage, for screens taller than it.
  AddPanel(water, {0, -kSurface / 2 - 2.4f}, {56, 7.2f}, kColours.ground)->SetLayer(Layer::Backdrop);
  // The hints lie along the middle of the floor, and the cage's keys in its corners: what grows there keeps to the
  // room between them, so that none shows in part behind a box.
  const bool hintAlongTheFloor = stage == 1 || stage == 3;
  // The outer two show only on a screen wide enough to show them whole.
  const std::vector<float> growths =
      hintAlongTheFloor ? std::vector{-6.5f, 1.2f + stage - 1, 30.8f, 38.5f} : std::vector{-6.5f, 7.2f, 24.8f, 38.5f};
  // On a wider hint than the room allows, what would show in part beside it is put away.
  const Ref<Object> floor = NewObject(scene, "Sea floor");
  floor->SetLayer(Layer::Backdrop);
  kit::KeepSceneryWhole(floor);
  for (const float x : growths) {
    const Ref<Sprite> growth = kit::Prop(floor, cove.growth, {x, 0.6f}, cove.growthHeight, kit::Motion::Sway);
    if (stage == 2) growth->colour = Hex(0x5FBF7A);  // weed, in the fern's shape
  }
  if (cove.lying) kit::Prop(floor, cove.lying, {28.6f, 0.6f}, 0.9f);
  kit::Prop(scene, cove.swimmers[0], {30, 8.4f}, 1, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
  kit::Prop(scene, cove.swimmers[1], {1.4f, 7.6f}, 1.3f, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
}

/// The chest, open, and a column of the sum above it for each place.
void Chest(Scene& scene, Ref<L2Settings> game) {
  const Ref<Object> chest = NewObject(scene, "Treasure", {16, kSurface, 0});
  AddPanel(chest, {0, 0.6f}, {17.6f, 1.4f}, kTimber, 0.2f)->lip = 0.15f;
  AddPanel(chest, {0, 1.2f}, {17.6f, 0.3f}, kDarkTimber);
  for (int place = 0; place < kPlaces; ++place) {
    Column& column = game->columns[place];
    column.x = kColumnX[place];
    const Ref<Panel> card = kit::Card(scene, {column.x, 13.1f}, {4.8f, 4.6f});
    card->SetLayer(Layer::Hud);
    column.top = AddLabel(card, "", {0.4f, 1.35f}, {.size = 12, .name = "Top"});
    column.sign = AddLabel(card, "", {-1.7f, 0.15f}, {.size = 12, .name = "Operator"});
    column.bottom = AddLabel(card, "", {0.4f, 0.15f}, {.size = 12, .name = "Bottom"});
    AddPanel(card, {0, -0.75f}, {4, 0.12f}, kit::kInk);
    column.answer = AddLabel(card, "", {0.4f, -1.55f}, {.size = 12, .name = "Answer"});
    // The place's tag hangs on the chest's rim, clear of the card above it; a longer name shrinks to fit it.
    kit::Card(scene, {column.x, kChestTop - 0.4f}, {2.2f, 0.9f}, kRope)->SetLayer(Layer::Hud);
    AddLabel(scene, PlaceTag(place), {column.x, kChestTop - 0.4f, 0}, {.size = 7, .box = {2, 0.8f}, .name = "Place"})
        ->object()
        ->SetLayer(Layer::Hud);
  }
}

/// A net on a rope, or a cage that drops, for each place.
void Nets(Scene& scene, Ref<L2Settings> game) {
  for (int place = 0; place < kPlaces; ++place) {
    Column& column = game->columns[place];
    column.net = NewObject(scene, "Net", {column.x, game->NetRest, 0});
    const Ref<Drawing> drawing = AddDrawing(column.net);
    drawing->Line({0, 1}, {0, 5}, {kRope, 0.12f});
    if (game->NetsMove) {
      drawing->Box({{-1.3f, -1.1f}, {1.3f, 1.1f}}, kCage.WithAlpha(0.15f), {kCage, 0.16f}, 0.2f);
      for (float x : {-0.65f, 0.f, 0.65f}) drawing->Line({x, -1.1f}, {x, 1.1f}, {kCage, 0.1f});
    } else {
      drawing->Circle({0, 0}, 1.5f, kNetColour.WithAlpha(0.2f), {kNetColour, 0.14f});
      for (float x : {-0.8f, 0.f, 0.8f}) drawing->Line({x, -1.3f}, {x, 1.3f}, {kNetColour, 0.06f});
      for (float y : {-0.8f, 0.f, 0.8f}) drawing->Line({-1.3f, y}, {1.3f, y}, {kNetColour, 0.06f});
      drawing->Line({-1.2f, 0.9f}, {0, 1}, {kRope, 0.1f});
      drawing->Line({1.2f, 0.9f}, {0, 1}, {kRope, 0.1f});
    }
    // A net's tag hangs above it; a cage, which rests just under the chest's tags, wears its own on its front.
    const float tagY = game->NetsMove ? 0 : 1.4f;
    column.tag = NewObject(column.net, "Tag", {0, tagY, 0});
    // Tall enough for the marks above and below a word in any language, and wide enough for the longest word with a
    // margin either side; a little narrower than the cage.
    constexpr Vec2 kTag{2.5f, 0.9f};
    AddPanel(column.tag, {0, 0, -0.05f}, kTag, kRope, 0.2f);
    // The label spans the whole tag, so that a hint keeps clear of its edge as well as of its word.
    AddLabel(column.tag, PlaceTag(place), {0, 0, -0.1f},
             {.size = 6, .colour = kit::kInk, .box = kTag, .name = "NetTag"});
  }
}

/// The hand fades while a swimming lobster's number passes under it.
Ref<Object> ClearOfLobsters(Ref<Object> hand, const L2Settings& game) {
  std::vector<Ref<Label>> numbers;
  for (const Ref<FishAnswer>& lobster : game._fishGameObjects) numbers.push_back(lobster->Text);
  return story::ClearOf(hand, std::move(numbers));
}

void Lobsters(Scene& scene, Ref<L2Settings> game) {
  for (int i = 0; i < kLobsters; ++i) {
    const Ref<Object> lobster = NewObject(scene, "Fish", {-20, 4, 0});
    const auto fish = lobster->Add<FishAnswer>();
    // It turns about its own middle as it swims either way, so that it keeps above its sign, clear of it.
    fish->picture = kit::Prop(lobster, "stock/lobster", {0, 0.85f}, 2);
    fish->picture->pivot = {0.5f, 0.5f};
    fish->picture->SetAngle(90);
    // Low enough for the lanes to keep the signs apart, and tall enough for the digits and the marks between them.
    const Ref<Panel> board = AddPanel(lobster, {0, -0.65f, -0.05f}, {2.3f, 0.8f}, kit::kPaper, 0.3f);
    board->lip = 0.08f;
    fish->Text = AddLabel(lobster, "", {0, -0.65f, -0.1f},
                          {.size = 8, .colour = kit::kInk, .box = {1.7f, 0.66f}, .name = "Sign"});
    AddBox(lobster, {2.6f, 2.9f}, {0, 0.3f});
    if (!game->NetsMove) lobster->Add<GenericAnswerBoxes>();
    lobster->SetActive(false);
    game->_fishGameObjects.push_back(fish);
  }
}

void SumCard(Scene& scene, Ref<L2Settings> game) {
  // Beside the columns and written like them, so the whole sum reads as one row of cards.
  const Ref<Panel> card = kit::Card(scene, {3.9f, 13.1f}, {6.4f, 4.6f});
  card->SetLayer(Layer::Hud);
  game->SumTop = AddLabel(card, "", {0.6f, 1.35f}, {.size = 12, .name = "SumTop"});
  game->SumSign = AddLabel(card, "", {-2.1f, 0.15f}, {.size = 12, .name = "SumSign"});
  game->SumBottom = AddLabel(card, "", {0.6f, 0.15f}, {.size = 12, .name = "SumBottom"});
  AddPanel(card, {0.2f, -0.75f}, {5.4f, 0.12f}, kit::kInk);
  game->SumAnswer = AddLabel(card, "", {0.6f, -1.55f}, {.size = 12, .name = "SumAnswer"});
}

void ExchangeControls(Scene& scene, Ref<L2Settings> game, bool numbered) {
  game->Button = kit::Button(scene, {16, 6.5f}, story::Paragraph(kTapToExchange),
                             {.size = {7.4f, 1.8f}, .colour = kit::kAttention, .fontSize = 8, .name = "Exchange"});
  game->Button->OnTap(game, &L2Settings::ExchangeAcrossColumns);
  game->ExchangeQuestion = NewObject(scene, "ExchangePanel", {16, 5.2f, 0});
  kit::Card(game->ExchangeQuestion, {}, {23, 4.4f});
  AddLabel(game->ExchangeQuestion, story::Paragraph(kExchangeValues), {0, 1.3f}, {.size = 9, .box = {20, 1.2f}});
  for (int i = 0; i < 3; ++i) {
    const Vec3 at = numbered ? Vec3{-7 + 4.6f * static_cast<float>(i), -0.6f, 0}
                             : Vec3{(static_cast<float>(i) - 1) * 7.4f, -0.6f, 0};
    const auto choice = kit::Button(
        game->ExchangeQuestion, at, "",
        {.size = {numbered ? 3.8f : 7, 1.9f}, .colour = kit::kAttention, .fontSize = 8, .name = "Question"});
    choice->OnTap(game, &L2Settings::Choose, i);
    game->choices.push_back(choice);
  }
  game->Continuebutton = kit::IconButton(scene, {16, 4.4f}, "Continue", "next", kit::kGo, 2);
  game->Continuebutton->OnTap(game, &L2Settings::EndExchange);
}

void CageControls(Scene& scene, Ref<L2Settings> game) {
  game->NetControls = NewObject(scene, "NetControls", {});
  const auto left = kit::IconButton(game->NetControls, {2, 1}, "Left", "left", kit::kAttention, 1.8f);
  const auto right = kit::IconButton(game->NetControls, {5, 1}, "Right", "right", kit::kAttention, 1.8f);
  for (const auto& [arrow, direction] : {std::pair{left, -1}, {right, 1}}) {
    arrow->canHoldDownButton = true;
    arrow->holdDownDelay = 0;
    arrow->waitDelay = 0;
    arrow->OnTap(game, &L2Settings::NewMove, direction);
  }
  left->hotkey = "left";
  right->hotkey = "right";
  const auto catchButton = kit::Button(game->NetControls, {28.6f, 1}, story::Paragraph(kCatch),
                                       {.size = {5, 1.8f}, .colour = kit::kGo, .fontSize = 10, .name = "Catch"});
  catchButton->OnTap(game, &L2Settings::CatchFish)->hotkey = "space";
  // The arrows keep to the bottom left corner of a wide screen and Catch to the bottom right, as the thumbs hold it.
  for (const auto& arrow : {left, right}) KeepToEdges(arrow->object(), {-1, -1});
  KeepToEdges(catchButton->object(), {1, -1});
}

/// The listening stage: a speaker that reads the column's sum, and a confirm button for the numbered exchanges,
/// each of which is read aloud as it is chosen.
void Listening(Scene& scene, Ref<L2Settings> game) {
  // In the sum card's bottom left corner, inside its edges and clear of the answer's "?".
  game->speaker = kit::ListenButton(scene, {1.9f, 11.25f});
  game->speaker->object()->SetLayer(Layer::Hud);
  const auto confirm = kit::Button(game->ExchangeQuestion, {7, -0.6f}, story::Paragraph(kConfirm),
                                   {.size = {5.4f, 1.9f}, .colour = kit::kGo, .fontSize = 8, .name = "Confirm"});
  confirm->OnTap(game, &L2Settings::ConfirmExchange);
}

/// The typing stage: three boxes, "amount: from → to", and a row of keys along the foot.
void Typing(Scene& scene, Ref<L2Settings> game) {
  game->TypedPanel = NewObject(scene, "TypedExchange", {16, 6, 0});
  kit::Card(game->TypedPanel, {}, {20, 4.6f});
  AddLabel(game->TypedPanel, story::Paragraph(kExchangeValues), {0, 1.4f}, {.size = 9, .box = {19, 1.2f}});
  constexpr float kBoxX[] = {-6.4f, -0.6f, 5.6f};
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> box = NewObject(game->TypedPanel, fmt::format("Box{}", i + 1), {kBoxX[i], -0.6f, 0});
    game->typedBoxes.push_back(AddPanel(box, {}, {3.6f, 1.9f}, kit::kPaper, 0.4f));
    game->typed[i] = AddLabel(box, "", {}, {.size = 11, .box = {3.4f, 1.6f}, .name = "Typed"});
    kit::MakeTappable(box, {3.6f, 1.9f})->OnTap(game, &L2Settings::TypeInto, i);
  }
  AddLabel(game->TypedPanel, ":", {-4.1f, -0.6f}, {.size = 11});
  AddLabel(game->TypedPanel, "s  →", {2, -0.6f}, {.size = 10});
  AddLabel(game->TypedPanel, "s", {8.1f, -0.6f}, {.size = 10});
  game->keypad = kit::NumberKeypad(game->TypedPanel, {0, -4.8f}, {.pitch = 2.3f, .row = true});
}

kit::MinigameOptions Options(int stage) {
  const bool cage = stage == 2 || stage == 4;
  return {
      .level = stage == 1 ? "Lvl_t02" : fmt::format("Lvl_t02_{}", stage),
      .title = story::StageTitle("Zidaru Zavovev", stage),
      .outcome = story::Paragraph(kOutcome),
      .goal = stage == 3 && CanBeHeard() ? story::Paragraph(kListenGoal)
              : stage == 4               ? story::Paragraph(kExchangeGoal)
              : cage                     ? story::Paragraph(kCageGoal)
                                         : story::RunOn({kSplitHint, kLobstersHint}),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"447 + 135", "→", "400 + 40 + 12"})},
                    {story::Paragraph(cage ? kCageHint : kLobstersHint),
                     kit::PictureRow({"stock/lobster|12", "→", "stock/goal-net"})},
                    {story::Paragraph(cage ? kBorrowHint : kCarryHint), kit::PictureRow({"12", "→", "10 + 2"})},
                    {story::Paragraph(kHowToPlay), story::PointsPicture(25, 25)}},
      .theory = {{story::Lesson(kSplittingHeading, kSplitting), kit::PictureRow({"400 + 100", "40 + 30", "7 + 5"})},
                 {story::Lesson(kCarryingHeading, kCarrying), kit::PictureRow({"7 + 5 = 12", "→", "10 + 2"})},
                 {story::Paragraphs({kCarryingHow, kCarryingExample}),
                  kit::PictureRow({"12 = 10 + 2", "120 = 100 + 20"})},
                 {story::Lesson(kBorrowingHeading, kBorrowing), kit::PictureRow({"452 − 178", "→", "300 + 140 + 12"})},
                 {story::Paragraphs({kBorrowingExample, kTotal}), kit::PictureRow({"12 − 8 = 4", "140 − 70 = 70"})}},
      .startsWithBegin = true};
}

void Build(Scene& scene, int stage) {
  const bool cage = stage == 2 || stage == 4;
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<L2Settings>(scene, Options(stage));
  game->NetsMove = cage;
  constexpr L2Settings::Stage kStages[] = {L2Settings::Stage::Stage1, L2Settings::Stage::Stage3,
                                           L2Settings::Stage::Stage4, L2Settings::Stage::Stage2};
  // The listening stage reads its exchanges aloud; where nothing can be heard it writes them on its keys instead.
  const bool spoken = stage == 3 && CanBeHeard();
  game->Mystage = stage == 3 && !spoken ? L2Settings::Stage::Stage3 : kStages[stage - 1];
  for (int i = 0; i < 4; ++i) game->instructions[i] = story::Paragraph(kOnesForATen + i);
  game->catchWords = story::Paragraph(kLobstersHint);
  game->carryWords = story::Paragraph(kCarryHint);
  game->borrowWords = story::Paragraph(kBorrowHint);
  TreasureCove(scene, stage);
  Chest(scene, game);
  game->vorby = kit::Vorby(scene, {27.4f, kSurface + 0.8f}, 3.4f);
  Nets(scene, game);
  Lobsters(scene, game);
  SumCard(scene, game);
  ExchangeControls(scene, game, spoken);
  if (cage) CageControls(scene, game);
  if (spoken) Listening(scene, game);
  if (stage == 4) Typing(scene, game);
  // The exchange buttons and the cage's controls come and go with the play, so the shell does not show them; the
  // controller ignores them while the game is paused.

  game->tutorial = kit::Tutorial(scene);
  if (cage) {
    // The hints name the keys beside them on the sand; a hand on a key at the foot would reach up among the lobsters.
    // Each takes one line across the room between the arrows and Catch, so that it stays below the lowest lobster's
    // sign in every language.
    const Rect hintArea{{6.4f, 0.1f}, {25.6f, 2.3f}};
    const auto hint = [&](int paragraph) {
      return story::FittedHint(game->tutorial, hintArea, story::Paragraph(paragraph), 7, 1);
    };
    game->tutorial->AddStage({hint(kArrowsHint)});
    game->tutorial->AddStage({hint(kCatchHint)});
  } else {
    // In a line along the sand, below the lowest lobster's lane and the hand's drag. Every lobster swims above it, so
    // it stays there: a lobster that pauses at a turn near the sand would otherwise send it up among the others.
    const Rect sandArea{{3.5f, 0.1f}, {28.5f, 2.15f}};
    const Ref<Object> hint = story::FittedHint(game->tutorial, sandArea, story::Paragraph(kLobstersHint));
    hint->Get<KeepsClear>()->SetEnabled(false);
    game->tutorial->AddStage(
        {hint,
         ClearOfLobsters(kit::PointingHand(game->tutorial, {15, 4.8f}, Vec2{kColumnX[0], game->NetLowered}), *game)});
  }
  game->tutorial->AddStage({});
}

const SceneEntry kDragScene("Levels/Radazoz/ZidaruZavovev/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kCageScene("Levels/Radazoz/ZidaruZavovev/Stage2", [](Scene& scene) { Build(scene, 2); });
const SceneEntry kListeningScene("Levels/Radazoz/ZidaruZavovev/Stage3", [](Scene& scene) { Build(scene, 3); });
const SceneEntry kTypingScene("Levels/Radazoz/ZidaruZavovev/Stage4", [](Scene& scene) { Build(scene, 4); });

}  // namespace
}  // namespace vorby::radazoz::zidaru_zavovev
