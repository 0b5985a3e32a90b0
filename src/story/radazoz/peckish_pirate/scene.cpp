#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/kit/wildlife.h"
#include "framework/minigame/tutorial.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/number_tag.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/peckish_pirate/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::peckish_pirate {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kQuestionAndFruit = 10,
  kExample,
  kCutting,
  kRoundingHeading,
  kRounding,
  kChoicesHeading,
  kChoices,
  kInstruction,
  kQuickerScores = 21,
};

struct FruitKind {
  const char* picture;
  float height;  ///< of the largest fruit
  Vec2 outline;  ///< the size of the oval that is cut
  Colour juice;
};
constexpr FruitKind kKinds[] = {
    {"stock/watermelon", 6, {5.3f, 4.8f}, Hex(0xFF6B7A)},   {"stock/pineapple", 6.4f, {3.7f, 5.7f}, Hex(0xFFD23F)},
    {"stock/red-apple", 5.3f, {4.6f, 4.8f}, Hex(0xFFF1C9)}, {"stock/tangerine", 5.3f, {4.8f, 4.8f}, Hex(0xFFA940)},
    {"stock/coconut", 5.3f, {4.8f, 4.8f}, Hex(0xFFFFFF)},   {"stock/mango", 5.5f, {4.6f, 5}, Hex(0xFFC23F)},
};

constexpr float kDeckTop = 2.6f;
constexpr float kFruitGravity = 0.18f;  ///< of the usual: a gentle throw still rises most of the way up the screen
constexpr Vec2 kQuestionPlace{16, 13.5};

Ref<Object> FruitTemplate(Scene& scene, Ref<FruitSettings> game, const FruitKind& kind) {
  const Ref<Object> fruit = NewObject(scene, "Fruit");
  const auto stuff = fruit->Add<FFFruit>();
  stuff->settings = game;
  stuff->juice = kind.juice;
  stuff->outline = kind.outline;
  const story::Sliceable pieces = story::MakeSliceable(fruit, kind.picture, kind.height, kind.outline, kFruitGravity);
  stuff->picture = pieces.picture;
  stuff->label = pieces.label;
  // A long number widens its tag, to well under the distance between the columns that the fruit go up in.
  stuff->tag = AddNumberTag(
      stuff->label, {.size = {2.6f, 1.5f}, .widest = 4.6f, .radius = 0.75f, .colour = kit::kPaper.WithAlpha(0.92f)});
  return AsTemplate(fruit);
}

/// The deck of Vorby's pirate ship out at sea, with his crew waiting for their fruit. At the pupil's own level the
/// ship lies moored by the lighthouse in the evening, where a seal suns itself on the jetty and a whale blows.
void ShipDeck(Scene& scene, bool atYourLevel) {
  // The sun and the clouds show whole or not at all behind the question and the hint.
  kit::KeepSceneryWhole(OpenSea(
      scene, {.horizon = 9.4f, .shift = atYourLevel ? 11.f : 3.f, .ship = !atYourLevel, .sunset = atYourLevel}));
  if (atYourLevel) {
    kit::Prop(scene, "stock/spouting-whale", {21, 8.2f}, 1.6f, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
    Lighthouse(scene, {3.4f, 7.6f}, 7.4f);
    Jetty(scene, 6.5f, 15, 5.4f);
    kit::Prop(scene, "stock/seal", {12.6f, 5.3f}, 1.5f, kit::Motion::Sway)->SetLayer(Layer::Backdrop);
  } else {
    Island(scene, {5.5f, 8.6f}, 5);
  }
  const Ref<Object> mast = Mast(scene, {29.4f, kDeckTop}, 10.4f);
  // Below the sail, clear of its card.
  if (atYourLevel) kit::Prop(mast, "stock/ring-buoy", {-0.1f, 1}, 1.5f);
  Deck(scene, kDeckTop);
  kit::Prop(scene, "stock/basket", {5.6f, kDeckTop - 0.3f}, 2)->SetLayer(Layer::Backdrop);
  if (atYourLevel) {
    kit::Prop(scene, "stock/anchor", {20.6f, kDeckTop - 0.2f}, 1.6f)->SetLayer(Layer::Backdrop);
  } else {
    kit::Prop(scene, "stock/parrot", {27.6f, kDeckTop + 1.2f}, 1.8f, kit::Motion::Sway)->SetLayer(Layer::Backdrop);
  }
}

/// Help pictures.
void ExampleQuestion(Ref<Node> page) {
  kit::PictureRow({story::Paragraph(kExample), "art/ui/next", "stock/watermelon|790", "stock/tangerine|780",
                   "stock/coconut|800"})(page);
}

kit::MinigameOptions Options(bool atYourLevel) {
  return {.level = atYourLevel ? "Lvl_t06_2" : "Lvl_t06",
          .title = story::StageTitle("Peckish Pirate", atYourLevel ? 2 : 1),
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kInstruction),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/pineapple", "→", "stock/basket"})},
                        {story::Paragraph(kQuestionAndFruit), ExampleQuestion},
                        {story::Paragraph(kCutting), kit::PictureRow({"art/ui/hand", "→", "stock/watermelon|790"})},
                        {story::Paragraph(kQuickerScores), story::PointsPicture(60, 75)}},
          .theory = {{story::Lesson(kRoundingHeading, kRounding),
                      story::Workings({"238 + 19\n240 + 20 = 260", "260 - 3\n= 257"})},
                     {story::Lesson(kChoicesHeading, kChoices),
                      kit::PictureRow({"786 + 137", "art/ui/next", "…3", "art/ui/right-mark"})}},
          .startsWithBegin = true};
}

void Build(Scene& scene, bool atYourLevel) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<FruitSettings>(scene, Options(atYourLevel));
  game->storedText = atYourLevel;
  game->slashes = {"audio/effects/whoosh", "audio/effects/splash", "audio/effects/pop", "audio/effects/whoosh",
                   "audio/effects/flip"};
  ShipDeck(scene, atYourLevel);
  game->vorby = kit::Vorby(scene, {2.6f, kDeckTop - 0.4f}, 3.8f);
  game->vorby->Hold("stock/dagger", 1.4f);
  kit::Yunna(scene, {25.4f, kDeckTop - 0.3f}, 3.6f, {.facing = kit::Facing::Left});
  for (const FruitKind& kind : kKinds) game->fruit.push_back(FruitTemplate(scene, game, kind));
  const Ref<Object> garbage = NewObject(scene, "Garbage");

  const auto catcher = NewObject(scene, "FruitCatcher", {16, -7});
  AddBox2D(catcher, {80, 4})->isTrigger = true;
  catcher->Add<Body2D>()->kinematic = true;
  catcher->Add<FruitCatcher>();

  const Ref<Panel> card = kit::Card(scene, kQuestionPlace, {16, 2.6f});
  game->question = AddLabel(card, "", {}, {.size = 12, .colour = kit::kInk, .box = {15.4f, 2.2f}, .name = "Question"});
  story::AddBlade<FFCut>(scene, garbage, game->controls);

  game->tutorial = kit::Tutorial(scene);
  // The fruit fly and are cut all over the sea: a hand sweeping across it shows the first cut, with no words.
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {13, 7}, Vec2{19, 8})});
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/PeckishPirate/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kAtYourLevelScene("Levels/Radazoz/PeckishPirate/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::radazoz::peckish_pirate
