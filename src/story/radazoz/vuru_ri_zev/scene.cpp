#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/vuru_ri_zev/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::vuru_ri_zev {
namespace {

/// The paragraphs of its text table's first file, in the level's own order.
enum Text {
  kMission = 1,
  kGameTitle = 3,
  kTwoSteps = 10,
  kBrackets = 12,
  kSmallSumsFirst = 13,
  kThenFinally = 14,
  kHoldToSail = 16,
  kAvoidWhirlpools = 17,
  kCollectBottles = 18,
  kRightMakesBottle = 19,
  kTypeAndSubmit = 20,
  kSubmit = 21,
  kInOrder = 27,
};

std::string StageWords(StageText paragraph) { return story::Unwrapped(SceneText(kStageFile, paragraph)); }

// The archipelago lies in the left of the sea, below the ship's health under the score; the island's panel comes up
// in the open water on the right, so that it never lies over an island.
constexpr Vec3 kShipHome{9.8f, 6.4f, 0};
constexpr Vec3 kIslandA{10.2f, 10.7f, 0};
constexpr Vec3 kCorners[] = {{4.2f, 8.6f, 0}, {16, 8.6f, 0}, {14.6f, 3.8f, 0}, {5, 3.8f, 0}};
constexpr Vec3 kWhirlpoolPlaces[] = {{2.4f, 12, 0}, {18, 11.75f, 0}};  ///< clear of the ways to the first islands
constexpr Vec3 kPanelAt{25.4f, 8, 0};
constexpr Vec2 kPanelSize{12.4f, 15};
/// The keys' pitch where the panel has nothing else below the answer, and where it also has the signs.
constexpr float kLargeKeyPitch = 1.8f, kKeyPitch = 1.75f;
constexpr int kCourseMarkers = 10;
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E"};

/// Each stage sails another stretch of the archipelago, seen from above: the open sea with its dolphins, the fog banks
/// where a whale surfaces, the turquoise shallows over coral where turtles swim, and the deep water where jellyfish
/// drift below a little sailing boat.
struct Waters {
  Colour top, deep;
  const char* swimmers[2];
  const char* below;  ///< seen through the water, here and there
  bool fog;
};
constexpr Waters kWaters[] = {
    {kColours.water.Lighter(0.12f), kDeepSea, {"stock/dolphin", "stock/seal"}, nullptr, false},
    {Hex(0x6FB4D0), Hex(0x2E6F95), {"stock/spouting-whale", "stock/seal"}, nullptr, true},
    {Hex(0x5FD8D0), Hex(0x24A5B8), {"stock/turtle", "stock/tropical-fish"}, "stock/coral", false},
    {Hex(0x3D86B8), Hex(0x1D3F78), {"stock/octopus", "stock/sailboat"}, "stock/jellyfish", false},
};

void SeaMap(Scene& scene, Stage stage) {
  const Waters& waters = kWaters[static_cast<int>(stage)];
  const Rect reach = kFullestScreen;
  kit::Sky(scene, waters.top, waters.deep);
  const Ref<Object> ripples = NewObject(scene, "Ripples");
  ripples->SetLayer(Layer::Backdrop);
  for (int i = 0; i < 22; ++i) {
    const Vec3 place{Decor().Real(reach.min.x, reach.max.x), Decor().Real(0.5f, 15.5f), 0};
    const Ref<Panel> ripple = AddOval(ripples, place, {Decor().Real(1.4f, 2.6f), 0.22f}, kWhite.WithAlpha(0.28f));
    kit::KeepMoving(ripple, kit::Motion::Bob);
  }
  if (waters.below) {
    // In the open water, clear of the islands and their boards.
    for (const Vec2 spot : {Vec2{21.2f, 12.6f}, Vec2{30.4f, 1.4f}, Vec2{9.8f, 0.5f}, Vec2{-3, 9}, Vec2{-2.4f, 2}}) {
      kit::Prop(ripples, waters.below, spot, 1.9f)->SetOpacity(0.7f);
    }
  }
  kit::Shoal(scene, {{2, 1}, {30, 15}}, waters.top.Lighter(0.3f), 5)->SetLayer(Layer::Backdrop);
  // In the open water on the right, where the panel comes up over them rather than over an island.
  kit::Prop(scene, waters.swimmers[0], {22.4f, 4.6f, 0}, 1.6f, kit::Motion::Bob);
  kit::Prop(scene, waters.swimmers[1], {28.6f, 10.2f, 0}, 1.3f, kit::Motion::Sway);
  if (waters.fog) kit::Mist(scene, 9, kWhite.WithAlpha(0.35f))->SetLayer(Layer::Backdrop);
}

Ref<IslandQuestion> NewIsland(Scene& scene, int index, Vec3 place) {
  const Ref<Object> holder = NewObject(scene, fmt::format("Island {}", kLetters[index]), place);
  // Its palm stands at the right, clear of the board at the left.
  const Ref<Object> art = Island(holder, {}, 4.6f, /*palm=*/false);
  kit::Prop(art, "art/scenery/palm", {1.5f, -0.25f}, 2.4f, kit::Motion::Sway);
  art->SetLocalPosition({0, 0.2f, 0});
  const auto island = holder->Add<IslandQuestion>();
  island->letter = kLetters[index];
  island->Text = kit::Sign(holder, {-1.4f, 1.7f, 0}, {3.6f, 1.5f}, kLetters[index], 9);
  island->Text->object()->SetName("Board");
  island->FlagLocation = NewObject(holder, "Flag place", {1.3f, 0.4f, 0});
  island->Button = kit::IconButton(holder, {1.9f, -1.1f, 0}, "Again", "restart", kit::kAttention, 1.6f);
  island->Button->OnTap(island, &IslandQuestion::NewQuestion);
  return island;
}

/// The course that the ship has sailed, drawn as a smooth line behind it through markers that it leaves as it goes.
Ref<CurvedLineRenderer> CourseLine(Scene& scene) {
  const Ref<Object> line = NewObject(scene, "CurvedLine");
  const auto curve = line->Add<CurvedLineRenderer>();
  curve->lineWidth = 0.3f;
  curve->c1 = kit::kAttention.WithAlpha(0);
  curve->c2 = kit::kAttention.WithAlpha(0.9f);
  for (int i = 0; i < kCourseMarkers; ++i) NewObject(line, "Course", kShipHome)->Add<CurvedLinePoint>();
  return curve;
}

Ref<Object> Ship(Scene& scene, Ref<L4Settings> game) {
  const Ref<CurvedLineRenderer> course = CourseLine(scene);
  const Ref<Object> ship = NewObject(scene, "Ship", kShipHome);
  const auto mover = ship->Add<ShipMovement>();
  mover->courseLine = course;
  mover->Ship = NewObject(ship, "Looks");
  kit::Prop(mover->Ship, "art/scenery/pirate-ship", {0, -1, 0}, 2.8f, kit::Motion::Bob);
  game->vorby = kit::Vorby(mover->Ship, {0.1f, 0.2f, 0}, 1.3f);
  const Ref<Object> wake = NewTemplate("Wake");
  AddOval(wake, {}, {0.9f, 0.35f}, kWhite.WithAlpha(0.7f));
  mover->wakeTemplate = wake;
  game->Ship = mover;
  // In the top right of the open water, under the pause button, clear of the islands.
  mover->stopButton = kit::IconButton(scene, {29.9f, 13.4f, 0}, "Stop", "close", kit::kStop, 2);
  mover->stopButton->object()->SetLayer(Layer::Hud);
  mover->stopButton->OnTap(mover, &ShipMovement::StopMoving);
  KeepToEdges(mover->stopButton->object(), {1, 1});
  mover->stopButton->object()->SetActive(false);
  return ship;
}

Ref<Object> Bottle() {
  const Ref<Object> bottle = NewTemplate("Pickup");
  const Ref<Object> looks = NewObject(bottle, "Looks");
  looks->SetAngle(-25);
  AddPanel(looks, {0, 0}, {0.8f, 1.3f}, kit::kCalm.WithAlpha(0.9f), 0.35f)->lip = 0.1f;
  AddPanel(looks, {0, 0.85f}, {0.38f, 0.5f}, kit::kCalm.WithAlpha(0.9f), 0.12f);
  AddPanel(looks, {0, 1.15f}, {0.42f, 0.25f}, kTimber, 0.08f);
  kit::Prop(looks, "stock/scroll", {0, -0.4f, 0}, 0.8f);
  kit::KeepMoving(looks, kit::Motion::Bob);
  return bottle;
}

void Panel(Scene& scene, Ref<L4Settings> game) {
  const Ref<Object> panel = NewObject(scene, "Keypad panel", kPanelAt);
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {}, kPanelSize);
  AddBox(panel, kPanelSize);  // presses on the panel do not steer the ship
  game->Keypad = panel;
  game->questionText = AddLabel(panel, "", {0, 6}, {.size = 7, .box = {11.6f, 2.4f}, .name = "Question"});

  const auto slot = [&](Vec3 centre, Vec2 size, std::string name) {
    const Ref<Label> box = kit::AnswerBox(panel, centre, size);
    box->object()->SetName(name);
    const int index = static_cast<int>(game->SelectionText.size());
    game->SelectionText.push_back(box);
    game->slotButtons.push_back(kit::MakeTappable(box, size)->OnTap(game, &L4Settings::SelectSlot, index));
    const Ref<SlotCursor> cursor = box->object()->Add<SlotCursor>();
    cursor->slot = box;
    cursor->bar = AddPanel(box, {}, {0.14f, size.y * 0.55f}, kit::kInk, 0.07f);
    cursor->bar->SetName("Cursor");
    game->cursors.push_back(cursor);
  };
  const auto keypad = [&](Vec2 at, float pitch, bool submit) {
    // On a dark tray, so that its light keys stand out from the light panel as keys that work.
    game->keys = kit::NumberKeypad(panel, {at, 0}, {.pitch = pitch, .submit = submit, .tray = true});
    game->keys->onSubmit = Call(game, &L4Settings::CheckAnswer);
  };
  switch (game->MyStage) {
    case Stage::Chains:
    case Stage::Listening:
      // The keys' tray keeps a margin of the panel's own below it, and the answer's box above it.
      slot({0, 3.75f, 0}, {6, 2.2f}, "Answer");
      keypad({0, -2.5f}, kLargeKeyPitch, true);
      if (game->MyStage == Stage::Listening && CanBeHeard()) {
        game->listenButton = kit::IconButton(panel, {4.6f, 3.55f, 0}, "Listen", "speaker", kit::kCalm, 1.9f);
        game->listenButton->OnTap(game, &L4Settings::Listen);
      }
      break;
    case Stage::BlankSections: {
      // The two blanks with their sign, and what they must make after them, as a sum is read: "□ + □ = 15".
      constexpr float kLineY = 3.3f;
      constexpr Vec2 kBlank{3.6f, 2.1f};
      slot({-3.95f, kLineY, 0}, kBlank, "First blank");
      game->CalculationText = AddLabel(panel, "+", {-1.55f, kLineY, 0}, {.size = 12, .name = "Sign"});
      slot({0.85f, kLineY, 0}, kBlank, "Second blank");
      constexpr float kTargetWidth = 2.8f, kTargetLeft = 0.85f + kBlank.x / 2 + 0.35f;
      game->blanksTarget =
          AddLabel(panel, "", {kTargetLeft + kTargetWidth / 2, kLineY, 0},
                   {.size = 12, .box = {kTargetWidth, kBlank.y}, .align = Align::Left, .name = "Target"});
      // Its two lines keep to two in English, with the sum below them; a calculation fills a blank as it stands on
      // its button, not to the blank's edges.
      game->questionText->fontSize = 6.5f;
      for (const Ref<Label>& blank : game->SelectionText) blank->fontSize = 9;
      for (int i = 0; i < 4; ++i) {
        const Vec3 at{i % 2 == 0 ? -2.9f : 2.9f, i < 2 ? 0.4f : -2.2f, 0};
        const auto button = kit::Button(
            panel, at, "",
            {.size = {5.4f, 2.1f}, .colour = kit::kCalm, .fontSize = 9, .name = fmt::format("Calculation {}", i + 1)});
        button->OnTap(game, &L4Settings::AddCalculationToAnswer, i);
        game->calculations.push_back(button);
      }
      kit::Button(panel, {-2.9f, -5.6f, 0}, StageWords(kClear),
                  {.size = {5, 1.9f}, .colour = kit::kAttention, .name = "Clear"})
          ->OnTap(game, &L4Settings::ResetQuestionInputs);
      kit::Button(panel, {2.9f, -5.6f, 0}, story::Paragraph(kSubmit),
                  {.size = {5, 1.9f}, .colour = kit::kGo, .name = "Submit"})
          ->OnTap(game, &L4Settings::CheckAnswer);
      break;
    }
    case Stage::FreeCalculations: {
      // (a ± b) ± (c ± d) in one line, as it is read: each pair with its sign on a tray of its own, the third sign
      // between the trays. Packed a little upwards so that the keypad's lowest key stays on the panel, and on the
      // screen.
      constexpr float kLineY = 2.2f, kNumberWidth = 1.6f, kSignWidth = 1.5f, kInPair = 0.08f, kBetweenPairs = 0.2f;
      // The digits in a block of four rows, with the tick as a tall key beside them, so that everything keeps a
      // margin of the panel's own.
      constexpr Vec2 kDigits{-1.2f, -3.45f};
      constexpr float kPairX = kBetweenPairs + kSignWidth / 2 + kNumberWidth + kInPair + kSignWidth / 2;
      constexpr float kFromSign = kSignWidth / 2 + kInPair + kNumberWidth / 2;
      for (const float x : {-kPairX, kPairX}) {
        AddPanel(panel, {x, kLineY}, {2 * kNumberWidth + kSignWidth + 2 * kInPair + 0.2f, 2.5f}, kit::kCalm, 0.5f);
      }
      const float xs[] = {-kPairX - kFromSign, -kPairX + kFromSign, kPairX - kFromSign, kPairX + kFromSign};
      for (int i = 0; i < 4; ++i) slot({xs[i], kLineY, 0}, {kNumberWidth, 2}, fmt::format("Number {}", i + 1));
      const float signs[] = {-kPairX, 0, kPairX};
      for (int i = 0; i < 3; ++i) {
        const auto sign = kit::Button(panel, {signs[i], kLineY, 0}, "",
                                      {.size = {kSignWidth, 1.6f},
                                       .colour = kit::kAttention,
                                       .fontSize = 11,
                                       .name = fmt::format("Sign {}", i + 1)});
        sign->OnTap(game, &L4Settings::ToggleSign, i);
        game->OperatorButtons[i] = sign;
        game->operatorLabels[i] = sign->label;
      }
      keypad(kDigits, kKeyPitch, false);
      const Vec2 tick{2.5f * kKeyPitch, -kKeyPitch};
      game->keys->submitKey = kit::Button(game->keys, {tick, 0}, "",
                                          {.size = {kKeyPitch * 1.6f, kKeyPitch * 1.85f},
                                           .colour = kit::kGo,
                                           .icon = "art/ui/tick",
                                           .name = "Submit",
                                           .radius = 0.4f})
                                  ->OnTap(game->keys, &Keypad::PressSubmit);
      game->keys->submitKey->hotkey = "return";
      break;
    }
  }
}

void Hud(Scene& scene, Ref<L4Settings> game, Ref<Object> ship) {
  const Ref<Object> gauge = KeepToEdges(NewObject(scene, "Health", {4.3f, 14.3f, 0}), {-1, 1});
  gauge->SetLayer(Layer::Hud);
  kit::Pill(gauge, {}, {7, 1.4f});
  AddSprite(gauge, "stock/red-heart", {-2.5f, 0, 0}, 0.95f);
  game->health = ship->Add<HealthSystem>();
  game->health->bar = kit::Bar(gauge, {0.6f, 0, 0}, {4.6f, 0.6f});
}

kit::MinigameOptions Options(Stage stage) {
  constexpr const char* kLevels[] = {"Lvl_t04", "Lvl_t04_2", "Lvl_t04_3", "Lvl_t04_4"};
  const std::string goals[] = {StageWords(kSumsGoal), StageWords(kBlanksGoal), StageWords(kFreeGoal),
                               StageWords(kListeningGoal)};
  const std::string tips[] = {story::Paragraph(kTypeAndSubmit), StageWords(kBlanksTip), StageWords(kFreeTip),
                              StageWords(kListeningTip)};
  const int at = static_cast<int>(stage);
  // Where nothing can be heard the listening stage writes each step, as the chains do, and its pages say so.
  const int told = stage == Stage::Listening && !CanBeHeard() ? 0 : at;
  return {
      .level = kLevels[at],
      .title = story::StageTitle("Vuru Ri Zev", at + 1),
      .goal = goals[told],
      .howToPlay = {{story::Paragraphs({kMission}),
                     kit::PictureRow({"art/scenery/pirate-ship", "→", "art/scenery/palm"})},
                    {story::Paragraph(kHoldToSail) + "\n" + StageWords(kTapToSail) + "\n" + story::Paragraph(kInOrder),
                     kit::PictureRow({"art/ui/hand", "→", "A", "B", "C"})},
                    {tips[told], kit::PictureRow({"B = A + 7", "→", "12 + 7 = 19"})},
                    {story::Paragraphs({kAvoidWhirlpools, kCollectBottles, kRightMakesBottle}),
                     kit::PictureRow({"stock/cyclone", "stock/scroll", "+10"})}},
      .theory = {{story::Lesson(kGameTitle, kTwoSteps), kit::PictureRow({"A = 1 + 3", "B = 4 + 2", "→", "A + B = 10"})},
                 {story::Paragraph(kBrackets), kit::PictureRow({"(82 + 3) − (17 + 9) + (24 − 7)"})},
                 {story::Paragraphs({kSmallSumsFirst, kThenFinally}),
                  kit::PictureRow({"85 − 26 = 59", "→", "59 + 17 = 76"})}}};
}

void Build(Scene& scene, Stage stage) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<L4Settings>(scene, Options(stage));
  game->MyStage = stage;
  game->object()->Add<GenericPlayMultipleClips>();
  SeaMap(scene, stage);
  const Ref<Object> surface = NewObject(scene, "Sea");
  const auto sea = surface->Add<story::TouchSurface>();
  for (int i = 0; i < kIslands; ++i) game->Islands.push_back(NewIsland(scene, i, i == 0 ? kIslandA : kCorners[i - 1]));
  game->corners.assign(std::begin(kCorners), std::end(kCorners));
  for (const Vec3 place : kWhirlpoolPlaces) {
    const Ref<Object> whirlpool = NewObject(scene, fmt::format("Obstacle {}", game->Whirlpools.size() + 1), place);
    kit::Prop(whirlpool, "stock/cyclone", {}, 2.2f, kit::Motion::Spin)->SetOpacity(0.85f);
    game->Whirlpools.push_back(whirlpool);
  }
  const Ref<Object> ship = Ship(scene, game);
  game->Ship->sea = sea;
  game->Pickup = Bottle();
  const Ref<Object> flag = NewTemplate("Flag");
  kit::Prop(flag, "stock/triangular-flag", {}, 1.6f, kit::Motion::Sway);
  game->FlagPrefab = flag;
  const Rect reach = kFullestScreen;
  game->Fog = AddPanel(scene, reach.centre(), reach.size(), kWhite.WithAlpha(0.9f))->object();
  game->Fog->SetName("Fog");
  Panel(scene, game);
  Hud(scene, game, ship);
  game->notice = kit::Sign(scene, {25.4f, 10.6f, 0}, {11.4f, 2.3f}, "", 8, kit::kAttention);
  game->notice->object()->SetLayer(Layer::Hud);
  game->notice->object()->SetName("Notice");
  game->inOrderText = story::Paragraph(kInOrder);
  game->listenText = StageWords(kListenQuestion);
  game->words = {StageWords(kIsland), StageWords(kBlanksQuestion), StageWords(kCreateQuestion),
                 StageWords(kChainQuestion)};
  game->controls = {surface};

  game->tutorial = kit::Tutorial(scene);
  // Across the top of the sea, between the health gauge and the buttons, above A's board.
  const Rect hintArea{{8.1f, 13.85f}, {26, 16.15f}};
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kHoldToSail)),
                            kit::PointingHand(game->tutorial, kShipHome.xy() + Vec2{0, 1.5f}, kIslandA.xy())});
  // Nothing while the first island's panel is up; the whirlpools' warning as the ship sails on from it.
  game->tutorial->AddStage({});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kAvoidWhirlpools))}, true);
  game->tutorial->AddStage({});
}

const SceneEntry kChains("Levels/Radazoz/VuruRiZev/Stage1", [](Scene& scene) { Build(scene, Stage::Chains); });
const SceneEntry kBlanks("Levels/Radazoz/VuruRiZev/Stage2", [](Scene& scene) { Build(scene, Stage::BlankSections); });
const SceneEntry kFree("Levels/Radazoz/VuruRiZev/Stage3", [](Scene& scene) { Build(scene, Stage::FreeCalculations); });
const SceneEntry kListening("Levels/Radazoz/VuruRiZev/Stage4", [](Scene& scene) { Build(scene, Stage::Listening); });

}  // namespace
}  // namespace vorby::radazoz::vuru_ri_zev
