#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/heim/dragon_crossing/stages.h"
#include "texts/text_reader.h"

namespace vorby::heim::dragon_crossing {
namespace {

constexpr int kDragonsPerRow = 4;
/// Dragons fly this far past each side of the stage before they come round again, faded away on any screen.
constexpr float kWings = 4;
constexpr float kDragonSpeed = 1.3f;
constexpr Vec2 kArrowsPlace{2.6, 1.3}, kJumpPlace{29.4, 1.3}, kAnswersPlace{16, 1.3};
constexpr char kLedge[] = "art/heim/dragon_crossing/ledge";

/// A ledge of the far bank, or what stands on it, which a tall screen shows under the top bar: it stays out of sight
/// until the climb brings it down below the bar's see-through pills, and fades in as it comes.
class ClearOfTheTopBar : public Component {
 public:
  /// How far it rises above its place.
  float height = 0;

  void LateUpdate() override {
    constexpr float kFadeUnits = 1;
    const float barFoot =
        Screen().max.y - (kStage.max.y - kit::kTopBarFoot) + MainCamera()->position().y - kStageCentre.y;
    SetOpacity(Clamp01((barFoot - position().y - height) / kFadeUnits));
  }
};

struct Scales {
  uint32_t body, wing;
};
constexpr Scales kScales[kDragonsPerRow] = {
    {0x3FBF7F, 0x2E9963}, {0xFF7A6B, 0xD9534F}, {0xA67CF0, 0x7F56CC}, {0xFFB03F, 0xE0862B}};

constexpr kit::PlanetColours kSunset{Hex(0x8A6FD9), Hex(0xFFD29E), Hex(0xC48FC0), Hex(0x7F6AA8), {}, {}, Hex(0x6F7FD9)};
constexpr kit::PlanetColours kNight{Hex(0x1B1745), Hex(0x2F8F9E), Hex(0x4F63A8), Hex(0x2F4A7A), {}, {}, Hex(0x35589E)};

/// Far-off islands among the clouds, which come into view as Vorby climbs.
void HighSky(Ref<Node> map, const kit::PlanetColours& colours) {
  for (const Vec2 place : {Vec2{7, 14.1}, {23.5, 14.1}, {11, 22.6}, {21, 22.6}, {5, 27}, {25, 27.6}}) {
    const Ref<Object> island = NewObject(map, "Island", place);
    AddSprite(island, "art/scenery/cloud", {1.6, 0}, 1.9f)->colour = colours.horizon.Lighter(0.3f);
    AddSprite(island, kLedge, {}, 0.9f)->pivot = {0.5, 1};
    kit::Prop(island, "art/scenery/pine", {-0.6, -0.1}, 1.3f);
    kit::KeepMoving(island, kit::Motion::Bob);
  }
}

/// Where along the fjord the dragons are crossed: between its wooded banks, or out at its mouth, where the cliffs
/// open onto the sea.
enum class Reach { InnerFjord, SeaMouth };

/// The sky, and the water far below the dragons.
Ref<Object> Fjord(Scene& scene, const kit::PlanetColours& colours, float shift, Reach reach = Reach::InnerFjord) {
  const Ref<Object> map = NewObject(scene, "Map");
  map->SetLayer(Layer::Backdrop);
  kit::Sky(map, colours);
  HighSky(map, colours);
  if (reach == Reach::InnerFjord) {
    kit::SnowyMountains(map, 8.4f, colours.far, {.relief = 3.4f, .shift = shift});
    kit::PineLine(map, 6, colours.middle, {.relief = 1.4f, .shift = shift});
    kit::Water(map, 4.8f, colours.water);
    kit::Prop(map, "art/scenery/longship", {8 + shift, 3.9}, 1.7f, kit::Motion::Bob);
    return map;
  }
  // The far coast low across the open sea, and sea stacks on either hand.
  kit::SnowyMountains(map, 7.6f, colours.far.Lighter(0.2f), {.relief = 1.6f, .shift = shift});
  kit::Water(map, 6.4f, colours.water);
  for (const float x : {9.f, 20.5f}) kit::Prop(map, "art/scenery/island", {x, 6.1}, 0.8f)->colour = colours.far;
  // Low enough to stand below the dragons, so that none shows in pieces between them.
  for (const auto& [x, height] : {std::pair{-0.6f, 1.6f}, {23.4f, 1.2f}, {32.2f, 1.5f}}) {
    kit::Prop(map, "art/heim/drop_the_e/crag", {x, 4.4}, height);
  }
  kit::Water(map, 4.8f, colours.water.Darker(0.1f));
  kit::Prop(map, "art/scenery/longship", {14, 5.4}, 1.3f, kit::Motion::Bob);
  return map;
}

/// The shore, and above it two chains of floating rocks.
void Banks(Scene& scene, Reach reach) {
  const Ref<Object> banks = NewObject(scene, "Banks");
  banks->SetLayer(Layer::Scenery);
  if (reach == Reach::InnerFjord) {
    kit::Grass(banks, kFirstBankY + 0.3f, kit::kHeimColours.ground);
    kit::Prop(banks, "art/scenery/pine", {0.6, kFirstBankY}, 3.6f, kit::Motion::Sway);
    kit::Prop(banks, "art/scenery/longhouse", {29.6, kFirstBankY}, 2.4f);
  } else {
    // The rocky point where the beacon is lit to bring the ships home.
    kit::Ground(banks, kFirstBankY + 0.3f, Hex(0x8C8FB0),
                {.left = kFullestScreen.min.x, .right = kFullestScreen.max.x});
    kit::Prop(banks, "art/scenery/rock", {0.9, kFirstBankY - 0.1f}, 2.2f);
    kit::Prop(banks, "art/heim/barrel", {27.2, kFirstBankY}, 1.3f);
    kit::Prop(banks, "art/scenery/rock", {30.2, kFirstBankY - 0.1f}, 1.8f);
    kit::KeepMoving(kit::Glow(banks, {30, kFirstBankY + 2.2f}, 4, kit::kAttention.WithAlpha(0.5f)),
                    kit::Motion::Twinkle);
    kit::Prop(banks, "stock/fire", {30, kFirstBankY + 1.1f}, 1.6f, kit::Motion::Sway);
  }
  // What stands on the chains shows whole or not at all, as the cards, the pills and the keys pass over it.
  const Ref<Object> props = NewObject(banks, "Props");
  kit::KeepSceneryWhole(props);
  // On the far bank, which a tall screen shows under the top bar, they wait out of sight until the climb.
  for (int row = 1; row <= kRows; ++row) {
    const bool sea = reach == Reach::SeaMouth;
    for (const Ref<Sprite>& prop :
         {kit::Prop(props, sea ? "art/scenery/rock" : "art/scenery/pine", {row == 1 ? 30.8 : 21, BankY(row)},
                    sea ? 1.6f : 2.8f, sea ? kit::Motion::Still : kit::Motion::Sway),
          kit::Prop(props, sea ? "stock/eagle" : "stock/nest-with-eggs", {row == 1 ? 1.6 : 10.6, BankY(row) - 0.2f},
                    sea ? 1.8f : 1.4f)}) {
      prop->Add<ClearOfTheTopBar>()->height = prop->size.y;
    }
    // The chain runs on past the stage's sides, so that a wide screen shows no end of it.
    for (float x : {-3.2f, 3.2f, 16.f, 28.8f, 35.2f, 9.6f, 22.4f}) {
      const Ref<Sprite> ledge = AddSprite(banks, kLedge, {x, BankY(row) + 0.1f}, 1.7f);
      ledge->pivot = {0.5, 1};
      ledge->Add<ClearOfTheTopBar>();
    }
  }
}

/// A dragon's looks, around the middle of its back.
struct Figure {
  Ref<Object> root;
  Ref<Sprite> wing;
  Ref<Label> option;
};

Figure DrawDragon(Ref<Node> parent, Vec2 position, Scales scales, int direction, std::string option = "") {
  const std::vector<Picture::Swap> swaps{{kScales[0].body, scales.body}, {kScales[0].wing, scales.wing}};
  const Ref<Object> root = NewObject(parent, "Figure", position);
  const Ref<Object> body = NewObject(root, "Body");
  body->SetLocalScale({direction, 1, 1});
  const auto wing = AddSprite(body, Picture("art/heim/dragon_crossing/wing").Recoloured(swaps), {0.2, -0.5}, 2.1f);
  wing->pivot = {0.85, 0};
  AddSprite(body, Picture("art/heim/dragon_crossing/dragon").Recoloured(swaps), {0, -0.25}, 4.5f);
  const Ref<Object> card = NewObject(root, "Card", {0, -1});
  AddPanel(card, {}, kCardSize, kit::kPaper, 0.6f);
  return {root, wing, AddLabel(card, std::move(option), {}, {.size = 9, .box = kOptionBox, .name = "Option"})};
}

void AddDragonRow(Scene& scene, Ref<DragonSettings> game, int row) {
  constexpr float kLeft = kStage.min.x - kWings, kRight = kStage.max.x + kWings;
  const Ref<Object> holder = NewObject(scene, "DragonRow", {0, BankY(row) + kJumpHeight});
  for (int i = 0; i < kDragonsPerRow; ++i) {
    const auto dragon = NewObject(holder, "Dragon", {1 + i * (kRight - kLeft) / kDragonsPerRow, 0})->Add<Dragon>();
    dragon->gameSettings = game;
    dragon->speed = kDragonSpeed;
    dragon->direction = row == 0 ? 1 : -1;
    dragon->max = row == 0 ? kRight : kLeft;
    dragon->spawn = row == 0 ? kLeft : kRight;
    const Figure figure = DrawDragon(dragon, {}, kScales[i], dragon->direction);
    dragon->figure = figure.root;
    dragon->wing = figure.wing;
    dragon->optionText = figure.option;
    game->dragonRows[row].push_back(dragon);
  }
}

/// All that lies in front of the fjord.
void AddCrossing(Scene& scene, Ref<DragonSettings> game, Reach reach) {
  Banks(scene, reach);
  for (int row = 0; row < kRows; ++row) AddDragonRow(scene, game, row);
  game->vorby = kit::Vorby(scene, {}, 3, {.shadow = false});
  game->walkSpeedMax = 5.5f;
  game->fadeScreen = AddPanel(scene, kStageCentre, kFullestScreen.size(), kit::kSpaceDark);
  game->fadeScreen->SetLayer(Layer::Hud);
  game->fadeScreen->SetOrder(-1);

  AddQuestionCard(scene, game);
  // The arrows keep to the bottom left corner of any screen and Jump to the bottom right, under the thumbs; the
  // answers to tap stay in the middle.
  game->arrows = KeepToEdges(kit::Arrows(scene, kArrowsPlace, kit::Axes::Horizontal, 2.3f), {-1, -1});
  const auto jump = KeepToEdges(
      kit::Button(scene, kJumpPlace, OwnText("Jump"), {.size = {4.4, 2.1}, .colour = kit::kAttention, .name = "Jump"}),
      {1, -1});
  jump->SetLayer(Layer::Hud);
  jump->OnTap(game, &DragonSettings::JumpForward)->actsOnPress = true;
  game->controls.insert(game->controls.end(), {game->arrows, jump});
  game->tutorial = kit::Tutorial(scene);
}

void AddJumpingHint(Ref<GennericTutorial> tutorial, Vec2 place) {
  tutorial->AddStage({kit::Hint(tutorial, place, "Walk under the right dragon, then tap Jump."),
                      KeepToEdges(kit::PointingHand(tutorial, kJumpPlace + Vec2{1.6, 0.8}), {1, -1})});
}

kit::HelpPage JumpingHelp() {
  return {
      "Which word is a verb? Walk under its dragon and tap Jump. If two answers are right, either will do. "
      "The arrow keys and the space bar work too.",
      [](Ref<Node> page) {
        DrawDragon(page, {-6, -0.6}, kScales[1], 1, "table");
        DrawDragon(page, {5, -0.6}, kScales[0], 1, "swim");
        AddSprite(page, "art/characters/vorby", {5, 0.9}, 3);
      }};
}

void BuildFirstStage(Scene& scene) {
  const auto game = kit::Minigame<DragonGameSimpleSettings>(
      scene, {.level = "Lvl_h_dragons",
              .title = "Dragon Crossing",
              .goal = "Use the arrows to walk under a dragon with a right answer, then tap Jump.",
              .howToPlay = {JumpingHelp(),
                            {"A right dragon wins 40 points. A wrong one loses 5, and you try again. "
                             "Missing the dragons costs only time.",
                             kit::PictureRow({"art/ui/right-mark", "+40", "art/ui/wrong-mark", "−5"})}},
              .theory = GrammarTheory(),
              .seconds = 360});
  kit::KeepSceneryWhole(kit::Clouds(Fjord(scene, kit::kHeimColours, 3)));
  AddCrossing(scene, game, Reach::InnerFjord);
  AddJumpingHint(game->tutorial, kAnswersPlace);
}

void BuildSecondStage(Scene& scene) {
  const auto game = kit::Minigame<DragonGameSettings>(
      scene, {.level = "Lvl_h_dragonrows",
              .title = "Twilight Dragons",
              .goal = "Tap the right answer below, then walk under a dragon with a right answer and tap Jump.",
              .howToPlay = {{"Tap the right answer before you jump, to win 10 points. A wrong tap loses 5, and sends "
                             "Vorby back to the shore.",
                             kit::PictureRow({"art/ui/right-mark", "+10", "art/ui/wrong-mark", "−5"})},
                            JumpingHelp(),
                            {"The right dragon wins 10 more points. Keep crossing to fly on into the night!",
                             kit::PictureRow({"stock/dragon", "+10", "stock/crescent-moon"})}},
              .theory = GrammarTheory(),
              .seconds = 540});
  game->allMaps = {Fjord(scene, kSunset, 14, Reach::SeaMouth), Fjord(scene, kNight, -4, Reach::SeaMouth)};
  kit::KeepSceneryWhole(kit::Clouds(game->allMaps[0], 4, 10, 16, Hex(0xFFD9E0)));
  kit::Stars(game->allMaps[1]);
  game->allMaps[1]->SetActive(false);
  AddCrossing(scene, game, Reach::SeaMouth);

  game->answerButtons = AddAnswerButtons(scene, kAnswersPlace, {5.1, 2.1});
  game->answerButtons->onAnswer = [game](const std::string& option) { game->CheckAnswer(option); };
  game->controls.push_back(game->answerButtons);
  constexpr Vec2 kHintPlace{16, 11.7};
  game->tutorial->AddStage({kit::Hint(game->tutorial, kHintPlace, "First tap the right answer at the bottom.")});
  AddJumpingHint(game->tutorial, kHintPlace);
}

const SceneEntry kFirstStage("Levels/Heim/DragonCrossing/Stage1", BuildFirstStage);
const SceneEntry kSecondStage("Levels/Heim/DragonCrossing/Stage2", BuildSecondStage);

}  // namespace
}  // namespace vorby::heim::dragon_crossing
