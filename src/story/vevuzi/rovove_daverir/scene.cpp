// A dinosaur nursery in a jungle clearing: a fenced pen of grass, seen from above and in front, with the hollow tree
// stump at the back where the teacher, Yunna, waits. The babies wander about the middle, Vorby walks where the finger
// holds, the request hangs at the top and the grab button stands at the bottom right.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/rovove_daverir/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/place_value.h"

namespace vorby::vevuzi::rovove_daverir {
namespace {

constexpr char kStump[] = "art/vevuzi/rovove_daverir/stump";
// Paragraphs of the level's table.
constexpr int kMission = 1, kMovingHelp = 5, kGoalHelp = 6, kExampleRequest = 7, kGrabHelp = 8, kDropHelp = 9;
constexpr int kTheoryTitle = 10, kTheory = 11, kHowToPlay = 12, kGrab = 13, kDrop = 14;
constexpr int kValueWords = 16, kSheetMission = 21, kSheetGoal = 22;

/// The grass of the pen; where Vorby may walk and a baby may roll; where the babies wander.
constexpr float kPenTop = 12;
// The babies wander no further back than keeps their tags below Yunna's feet and the stump.
constexpr Rect kPen{{1.2f, 0.9f}, {30.8f, 10.1f}}, kWander{{6, 3}, {25, 6.8f}};
/// The stump stands right of the middle, so that a hint in the far left corner, however long its words, leaves it
/// clear.
constexpr Vec2 kStumpPlace{18.5f, 10.2f};
constexpr Rect kHintPlace{{0.4f, 9.6f}, {15.1f, 12.35f}};
constexpr Colour kFence = Hex(0xB07A4E), kFencePost = Hex(0x8A5A3C), kTongue = Hex(0xFF7FA8);

/// A rail with posts from `left` to `right` at `y`, in `layer`: the back fence is scenery, behind whatever stands in
/// front of it; the front one passes before the pen.
void Fence(Ref<Node> parent, float left, float right, float y, Layer layer, int order) {
  const Ref<Drawing> fence = AddDrawing(parent);
  fence->SetLayer(layer);
  fence->SetOrder(order);
  fence->Box({{left, y + 0.35f}, {right, y + 0.6f}}, kFence, {}, 0.12f);
  fence->Box({{left, y + 0.9f}, {right, y + 1.15f}}, kFence, {}, 0.12f);
  for (float x = left; x <= right + 0.01f; x += 2)
    fence->Box({{x - 0.18f, y}, {x + 0.18f, y + 1.5f}}, kFencePost, {}, 0.1f);
}

/// The nursery pen below the jungle; the sheet's stage is played at its far end, where the pen runs down to the
/// lagoon and the volcano smokes on the other side, with the keepers' hut.
void Place(Scene& scene, bool farEnd) {
  // Its sun and clouds stand behind the request's card.
  kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = farEnd ? 5.f : 27.f}));
  // The jungle's own dinosaur stands off to the left, clear of the request and the hint.
  Jungle(scene, 13.6f, -14.4f);
  // Nothing tall stands at the back: the request's card reaches nearly to both of the stage's edges, and a tree or a
  // mother wading there would show only as a scrap beside its end.
  if (farEnd) Lagoon(scene, kPenTop + 0.9f);
  Bank(scene, {{-8, 0}, {40, kPenTop}});
  Fence(scene, -6, 38, kPenTop - 1.2f, Layer::Backdrop, 1);
  kit::Prop(scene, kStump, {kStumpPlace.x, kStumpPlace.y - 1.2f, 0}, 2.3f)->SetOrder(6);
  kit::Yunna(scene, {kStumpPlace.x + 4.6f, kStumpPlace.y - 0.8f, 0}, 2.4f, {.facing = kit::Facing::Left})->SetOrder(6);
  if (farEnd) {
    kit::Prop(scene, "stock/hut", {29, 9.6f, 0}, 3.4f)->SetOrder(8);
    // Past where the babies wander, and below the hint.
    kit::Prop(scene, "stock/nest-with-eggs", {2.2f, 7.8f, 0}, 1.3f)->SetOrder(8);
    kit::Prop(scene, "stock/teddy-bear", {31, 9.2f, 0}, 1.1f)->SetOrder(8);
    // A paddling pool in the front corner, fed from the lagoon.
    const Ref<Panel> pool = AddOval(scene, {3.2f, 3.6f, 0}, {5, 1.7f}, kLagoon);
    pool->SetLayer(Layer::Backdrop);
    pool->SetOrder(2);
    pool->lip = 0.2f;
    pool->lipColour = kDeepLagoon;
    kit::Prop(scene, "stock/turtle", {3.8f, 3.3f, 0}, 0.9f, kit::Motion::Bob)->SetOrder(3);
    const Ref<Sprite> reeds = kit::Prop(scene, "art/scenery/tuft", {0.8f, 3.6f, 0}, 1.2f, kit::Motion::Sway);
    reeds->SetOrder(3);
    reeds->colour = kFern;
    return;
  }
  // In the back corner, past where the babies wander and come in, a nest waits for the next clutch.
  kit::Prop(scene, "stock/nest-with-eggs", {30.4f, 10.1f, 0}, 1.3f)->SetOrder(8);
  kit::Prop(scene, "art/scenery/fern", {0.8f, 4, 0}, 1.8f, kit::Motion::Sway)->SetOrder(40);
}

/// A baby: its picture, chosen as it comes in, and its number on a tag above it.
Ref<Object> BabyTemplate(bool fromSheet) {
  const Ref<Object> root = NewTemplate("BabyDino");
  const Ref<BabyDino> baby = root->Add<BabyDino>();
  baby->body = AddSprite(root, "art/vevuzi/sauropod", {0, 0.8f, 0}, 1.7f);
  const float tagWidth = fromSheet ? 4.2f : 2.6f;
  const Ref<Panel> tag = AddPanel(root, {0, 2.1f, 0}, {tagWidth, 0.95f}, kit::kPaper, 0.4f);
  tag->SetOrder(1);
  baby->label = AddLabel(tag, "", {}, {.size = 7, .box = {tagWidth - 0.2f, 0.9f}, .name = "Dinosaur number"});
  // Side by side, a tag's width and a little; one behind another, from a tag to the feet below it.
  baby->personalSpace = {tagWidth + 0.6f, 3.2f};
  return root;
}

Ref<Object> FootprintTemplate() {
  const Ref<Object> print = NewTemplate("Footprint");
  AddOval(print, {}, {0.32f, 0.45f}, kDeepJungle.WithAlpha(0.55f));
  print->SetOrder(2);
  print->Add<FadeOutFP>();
  return print;
}

/// The place-value grid of 1234, with its working.
std::function<void(Ref<Node>)> PlacesPicture() {
  return story::WorkedFigure(topics::pictures::PlaceValueGrid(1234, 4), "1234 =\n1000 + 200\n+ 30 + 4", 0.66f);
}

/// Long enough for a child who catches well to reach the top band, and not much past it: reading a sheet's question
/// takes longer than finding a digit.
constexpr float kDigitSeconds = 120, kSheetSeconds = 150;

kit::MinigameOptions Options(bool fromSheet) {
  const std::string baby = "art/vevuzi/sauropod";
  return {.level = fromSheet ? "Lvl_pr10_2" : "Lvl_pr10",
          .title = story::StageTitle("Rovove Daverir", fromSheet ? 2 : 1),
          .goal = story::Paragraph(fromSheet ? kSheetGoal : kHowToPlay),
          .howToPlay = {{story::Paragraph(fromSheet ? kSheetMission : kMission),
                         kit::PictureRow({"art/characters/vorby", "→", baby + "|4075", "→", kStump})},
                        {story::Paragraph(kMovingHelp),
                         kit::PictureRow({"stock/backhand-index-pointing-down", "art/characters/vorby"})},
                        {story::Paragraphs({kGoalHelp, fromSheet ? kSheetGoal : kExampleRequest}),
                         kit::PictureRow({baby + "|1253", baby + "|4083", "→", kStump})},
                        {story::Paragraphs({kGrabHelp, kDropHelp}), story::PointsPicture(50, 25)}},
          .theory = {{story::Lesson(kTheoryTitle, kTheory), PlacesPicture()}},
          .seconds = fromSheet ? kSheetSeconds : kDigitSeconds,
          .startsWithBegin = true};
}

void Build(Scene& scene, bool fromSheet) {
  scene.camera()->Add<TextReader>("Vevuzi/NumberNursery");
  const auto game = kit::Minigame<NurserySettings>(scene, Options(fromSheet));
  game->storedText = fromSheet;
  game->stump = kStumpPlace;
  game->pen = kPen;
  game->wander = kWander;

  Place(scene, fromSheet);
  const Ref<Object> field = NewObject(scene, "Pen");
  const auto surface = field->Add<story::TouchSurface>();
  game->dinos = NewObject(scene, "Dinos");
  game->babyDino = BabyTemplate(fromSheet);

  // Vorby starts at the front of the pen, below where the babies wander, so that none of their numbers hides him.
  const auto vorby = kit::Vorby(scene, {8, 1.2f, 0}, 2.6f);
  // Where his tongue will go: dots from his mouth, behind him.
  const Ref<Object> aim = NewObject(vorby, "Facing", {0, 1.3f, 0});
  const Ref<Drawing> dots = AddDrawing(aim);
  for (float x = 1; x <= 4.3f; x += 0.55f) dots->Circle({x, 0}, 0.1f + 0.02f * x, kit::kPaper.WithAlpha(0.75f));
  aim->SetOrder(-30);
  aim->SetLocalAngle(90);
  const auto walker = field->Add<TapToWalk>();
  walker->surface = surface;
  walker->vorby = vorby;
  walker->aim = aim;
  walker->settings = game;
  walker->footprint = FootprintTemplate();

  const Ref<Tongue> tongue = vorby->object()->Add<Tongue>();
  tongue->settings = game;
  tongue->walker = walker;
  tongue->tongue = NewObject(vorby, "Tongue")->Add<Line>();
  tongue->tongue->colour = kTongue;
  tongue->tongue->width = 0.32f;
  tongue->tongue->object()->SetOrder(4);
  tongue->tongue->object()->SetActive(false);
  tongue->valueWords = SceneText(0, kValueWords);
  tongue->grabWord = SceneText(0, kGrab);
  tongue->dropWord = SceneText(0, kDrop);

  Fence(scene, -6, 38, -0.3f, Layer::Game, 200);
  game->request = kit::Sign(scene, {16, 14.3f, 0}, {27, 2.2f}, "", 7.5f);
  game->request->SetName("Request");
  tongue->dinoText = kit::Sign(scene, {15, 1.2f, 0}, {15, 1.4f}, "", 7);
  tongue->dinoText->SetName("Held value");
  tongue->dinoText->object()->SetOrder(210);
  tongue->dinoText->object()->SetActive(false);
  tongue->fireButton = kit::Button(scene, {28.3f, 1.6f, 0}, tongue->grabWord,
                                   {.size = {4.8f, 1.9f}, .colour = kit::kAttention, .name = "Grab"});
  tongue->fireButton->OnTap(tongue, &Tongue::GrabOrDrop);
  tongue->fireButton->hotkey = "Space";
  tongue->fireButton->object()->SetOrder(210);
  KeepToEdges(tongue->fireButton->object(), {1, -1});
  game->controls.push_back(tongue->fireButton->object());

  game->tutorial = kit::Tutorial(scene);
  // The hints lie in the pen's far left corner, between the request and the babies, clear of the stump and Yunna, with
  // a gap below the request's card. First a hand taps the grass between Vorby and the babies, with the moving help's
  // first line, until he walks; then it taps the grab button.
  const std::string moving = SceneText(0, kMovingHelp);
  game->tutorial->AddStage(
      {story::FittedHint(game->tutorial, kHintPlace, story::Unwrapped(moving.substr(0, moving.find("\n\n")))),
       kit::PointingHand(game->tutorial, Vec2{12, 3})});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, kHintPlace, story::Paragraph(kGrabHelp)),
                            kit::PointingHand(game->tutorial, tongue->fireButton->object())});
}

const SceneEntry kStage1("Levels/Vevuzi/NumberNursery/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage2("Levels/Vevuzi/NumberNursery/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vevuzi::rovove_daverir
