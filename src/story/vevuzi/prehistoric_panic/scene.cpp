// Dozuzadezur Idozu: a jungle clearing under the volcano. The baby pterodactyls' nests sit high on a rocky crag at the
// left; Vorby walks the clearing with his net, and a card, an answer box and a keypad come up for each catch.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/prehistoric_panic/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::prehistoric_panic {
namespace {

constexpr float kGroundTop = 2.4f;
/// Where the second stage's beach meets the lagoon.
constexpr float kBeachTop = 4.6f;
constexpr float kBirdHeight = 1.7f;
// Low enough for a bird's tag to show below the top bar as it leaves.
constexpr Vec3 kNests[] = {{2.6f, 12.6f}, {5.6f, 13.1f}, {8.4f, 12.1f}, {4.2f, 10.6f}};
constexpr Vec3 kVorbyPlace{14, kGroundTop};
constexpr Vec3 kCardPlace{12.4f, 14.2f}, kAnswerPlace{12.4f, 11.3f}, kKeypadPlace{27.4f, 7.4f};
constexpr Colour kCrag = Hex(0x9C7A66), kCragShade = Hex(0x7E6152), kStraw = Hex(0xE8C48A);
constexpr char kBabyBird[] = "art/vevuzi/prehistoric_panic/baby-pterodactyl";

/// The first steps: how to walk, until a bird is caught; then how to answer, until the first right answer.
class FirstSteps : public Component {
 public:
  Ref<GennericTutorial> tutorial;
  Ref<NetVorby> vorby;

  void Update() override {
    if (tutorial->currentStage() == 0 && vorby->babyBird) tutorial->ChangeStage(1);
    if (tutorial->currentStage() == 1 && GenericSettings::Current()->scoreCount > 0) tutorial->Finish();
  }
};

void Crag(Scene& scene) {
  const auto crag = NewObject(scene, "Crag");
  crag->SetLayer(Layer::Backdrop);
  // Each face goes on down past the foot of the tallest screen, so that the crag stands on the ground there too.
  const auto face = [&](float left, float right, float top, Colour colour, float round) {
    const float foot = kFullestScreen.min.y - round;
    AddPanel(crag, {(left + right) / 2, (top + foot) / 2}, {right - left, top - foot}, colour, round);
  };
  face(-0.25f, 9.25f, 12, kCrag, 1.2f);
  face(4.8f, 8.8f, 10, kCragShade, 1);
  face(-6, 2, 12, kCrag, 1);
  for (const Vec3 nest : kNests) {
    AddPanel(crag, nest + Vec3{0, -1.1f}, {2.6f, 0.5f}, kCragShade, 0.25f);
  }
  kit::Prop(crag, "art/scenery/fern", {8.8f, 11.2f}, 1.6f, kit::Motion::Sway);
}

/// A nest of straw on the crag.
void Nest(Ref<Node> parent, Vec3 at) {
  const auto nest = NewObject(parent, "Nest", at + Vec3{0, -0.75f});
  AddOval(nest, {}, {2.6f, 0.9f}, kStraw.Darker(0.2f));
  AddOval(nest, {0, 0.15f}, {2.2f, 0.5f}, kStraw);
}

Ref<Object> MotherTemplate(Scene& scene) {
  const auto mother = NewObject(scene, "Mother");
  AddSprite(mother, "art/vevuzi/pterodactyl", {}, 3.4f);
  return AsTemplate(mother);
}

Ref<BabyBird> Bird(Scene& scene, Vec3 nest, Ref<Object> mother, bool numbered) {
  const auto holder = NewObject(scene, "BabyBird", nest);
  holder->SetOrder(4);
  const auto picture = NewObject(holder, "Look");
  AddSprite(picture, kBabyBird, {}, kBirdHeight);
  kit::KeepMoving(picture, kit::Motion::Bob);
  const auto bird = holder->Add<BabyBird>();
  bird->groundY = kGroundTop + kBirdHeight / 2;
  bird->motherbird = mother;
  // Bright, as the bird that it marks is the one to catch: the card along the bottom asks its question. A number
  // takes a long tag; a lone "?" a square one, large enough to read from across the beach on a small screen.
  const auto paper = NewObject(holder, "Paper", {0, numbered ? 1.55f : 1.8f});
  const Vec2 tagSize = numbered ? Vec2{2.4f, 1.1f} : Vec2{1.6f, 1.6f};
  const auto tag = AddPanel(paper, {}, tagSize, kit::kAttention, 0.3f);
  tag->lip = 0.1f;
  tag->lipColour = kit::kAttention.Darker(0.2f);
  bird->numbered = numbered;
  bird->paperText =
      AddLabel(paper, "", {}, {.size = numbered ? 6.5f : 12, .box = tagSize - Vec2{0.2f, 0.1f}, .name = "BirdNumber"});
  bird->paper = paper;
  bird->ceiling = kit::kTopBarFoot - paper->localPosition().y - tagSize.y / 2 - tag->lip;
  return bird;
}

/// A help picture: a number line from one multiple to the next with the number marked and the nearer end lit.
std::function<void(Ref<Node>)> RoundingLine(int number, int unit) {
  return [=](Ref<Node> page) {
    const int low = number / unit * unit, high = low + unit;
    const int nearest = RoundTo(number, unit);
    constexpr float kHalf = 8;
    const auto line = NewObject(page, "Line")->Add<Line>();
    line->points = {{-kHalf, 0, 0}, {kHalf, 0, 0}};
    line->inWorld = false;
    line->width = 0.12f;
    line->colour = kit::kInk;
    for (const int end : {low, high}) {
      const float x = end == low ? -kHalf : kHalf;
      AddPanel(page, {x, 0}, {0.12f, 0.9f}, kit::kInk);
      const auto sign = AddPanel(page, {x, -1.5f}, {3.2f, 1.3f}, end == nearest ? kit::kGo : kit::kCalm, 0.3f);
      AddLabel(sign, std::to_string(end), {}, {.size = 7});
    }
    const float at = -kHalf + 2 * kHalf * static_cast<float>(number - low) / static_cast<float>(unit);
    AddPanel(page, {0, 0}, {0.08f, 0.5f}, kit::kInk.WithAlpha(0.5f));
    AddOval(page, {at, 0}, {0.55f, 0.55f}, kit::kStop);
    AddLabel(page, std::to_string(number), {at, 1.2f}, {.size = 8});
    AddSprite(page, kBabyBird, {at, 2.7f}, 1.4f);
  };
}

/// A help picture: a ten as a rod of ten cubes, a hundred as ten rods side by side, a thousand as ten hundreds stacked.
void BaseTenBlocks(Ref<Node> page) {
  constexpr float kCube = 0.42f;
  const auto cube = [&](Ref<Node> parent, Vec3 at, Colour colour) {
    AddPanel(parent, at, {kCube - 0.05f, kCube - 0.05f}, colour, 0.05f);
  };
  const auto hundred = [&](Ref<Node> parent, Vec3 corner, Colour colour) {
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        cube(parent, corner + Vec3{kCube * static_cast<float>(column), kCube * static_cast<float>(row)}, colour);
      }
    }
  };
  for (int i = 0; i < 10; ++i) cube(page, {-9, -2.2f + kCube * static_cast<float>(i)}, kit::kAttention);
  AddLabel(page, "10", {-9, -3}, {.size = 8});
  hundred(page, {-6.6f, -2.2f}, kit::kCalm);
  AddLabel(page, "100", {-4.7f, -3}, {.size = 8});
  for (int layer = 9; layer >= 0; --layer) {
    const float shift = 0.16f * static_cast<float>(layer);
    hundred(page, {1.8f + shift, -2.2f + shift}, layer % 2 ? kit::kGo : kit::kGo.Darker(0.12f));
  }
  AddLabel(page, "1000", {4.4f, -3}, {.size = 8});
}

kit::MinigameOptions Options(int stage) {
  return {
      .level = stage == 1 ? "Lvl_pr01" : "Lvl_pr01_2",
      .title = story::StageTitle("Dozuzadezur Idozu", stage),
      .goal = story::Paragraph(stage == 1 ? kCatchAndType : kCatchAndTap),
      .howToPlay = {{story::Paragraph(kMission), RoundingLine(49, 10)},
                    {story::Paragraphs({kMoving, kCatching}),
                     kit::PictureRow({"art/ui/left", "art/ui/right", "art/ui/up"})},
                    {stage == 1 ? story::Paragraphs({kReading, kExample, kKeypad})
                                : story::Paragraphs({kReading, kTapTheAnswer}),
                     RoundingLine(49, 10)}},
      .theory = {{story::Lesson(kUnitsTitle, kTen) + "\n" + story::Paragraphs({kHundred, kThousand}), BaseTenBlocks},
                 {story::Lesson(kRoundingTitle, kRule), RoundingLine(2468, 1000)}},
      .seconds = 300};
}

/// The crag of nests at the jungle's edge; the second stage is at the crag's seaward side, where the beach runs down
/// to the lagoon, a long-neck wades and the volcano smokes over the water.
void Place(Scene& scene, int stage) {
  if (stage == 1) {
    VolcanoSky(scene, {.volcanoX = 23});
    Jungle(scene, 8.2f, 11);
    kit::Grass(scene, kGroundTop, kColours.ground);
  } else {
    VolcanoSky(scene, {.volcanoX = 15, .horizon = 11});
    Jungle(scene, 10, 19);
    kit::Prop(scene, "art/vevuzi/sauropod", {23.6f, 5.2f, 0}, 4.4f, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
    Lagoon(scene, 6.6f);
    // The beach rises gently from the bar along the foot to the lagoon's edge, where the surf breaks on it.
    kit::Hills(scene, kBeachTop + 0.25f, kWhite.WithAlpha(0.7f), {.relief = 0.5f, .shift = 6});
    kit::Hills(scene, kBeachTop, kSand.Darker(0.08f), {.relief = 0.5f, .shift = 6});
    kit::Hills(scene, kBeachTop - 0.35f, kSand, {.relief = 0.7f, .shift = 2});
    kit::Ground(scene, kGroundTop, kSand);
  }
  Crag(scene);
  for (const Vec3 nest : kNests) Nest(scene, nest);
  if (stage == 1) {
    kit::Prop(scene, "stock/palm-tree", {30.5f, kGroundTop - 0.2f}, 6, kit::Motion::Sway);
    kit::Prop(scene, "art/scenery/tuft", {20, kGroundTop - 0.3f}, 1, kit::Motion::Sway);
    return;
  }
  for (const float x : {27.6f, 31.2f}) {
    kit::Prop(scene, "stock/palm-tree", {x, kGroundTop - 0.2f}, x > 30 ? 6.4f : 5, kit::Motion::Sway);
  }
  // On the sand above the card along the foot: shells and a crab by Vorby, rocks and tufts up the beach.
  kit::Prop(scene, "stock/spiral-shell", {17.6f, kGroundTop + 0.05f}, 0.8f);
  kit::Prop(scene, "stock/crab", {12.4f, kGroundTop + 0.15f}, 0.9f, kit::Motion::Sway);
  kit::Prop(scene, "art/scenery/rock", {21.2f, kBeachTop - 0.6f}, 1.1f)->colour = kCrag.Lighter(0.2f);
  kit::Prop(scene, "art/scenery/rock", {22.3f, kBeachTop - 0.8f}, 0.7f)->colour = kCrag.Lighter(0.1f);
  kit::Prop(scene, "stock/spiral-shell", {19.4f, kBeachTop - 0.5f}, 0.6f);
  for (const float x : {10.6f, 25.6f}) {
    kit::Prop(scene, "art/scenery/tuft", {x, kBeachTop - 0.6f}, 0.9f, kit::Motion::Sway)->colour = kMoss;
  }
}

/// The first stage types each bird's rounding; the second answers the place-value sheet's questions at the pupil's
/// level, and its birds carry no numbers.
void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>(kTable);
  const auto game = kit::Minigame<GenericSettings>(scene, Options(stage));
  Place(scene, stage);

  const auto spawner = NewObject(scene, "EggManager")->Add<EggManager>();
  const auto mother = MotherTemplate(scene);
  for (const Vec3 nest : kNests) {
    spawner->birds.push_back(Bird(scene, nest, mother, stage == 1));
  }

  const auto vorbyObject = NewObject(scene, "Vorby", kVorbyPlace);
  vorbyObject->SetOrder(3);
  const auto vorby = vorbyObject->Add<NetVorby>();
  vorby->look = kit::Vorby(vorbyObject, {}, 2.4f);
  const auto net = NewObject(vorbyObject, "Net", {0.9f, 2.7f});
  AddPanel(net, {0, -0.9f}, {0.14f, 1.6f}, kBark, 0.07f);
  const auto hoop = AddOval(net, {0, 0.2f}, {1.5f, 1.1f}, kit::kPaper.WithAlpha(0.35f));
  hoop->borderWidth = 0.1f;
  hoop->borderColour = kit::kPaper;
  vorby->dinoSpot = NewObject(net, "DinoSpot", {0, 0.5f});

  const auto arrows = kit::Arrows(scene, {3.2f, 1.6f}, kit::Axes::Horizontal, 2.7f);
  vorby->arrows = arrows;
  const auto jump = kit::IconButton(scene, {29.6f, 1.6f}, "Jump", "up", kit::kAttention, 2.3f);
  jump->object()->SetLayer(Layer::Hud);
  jump->OnTap(vorby, &NetVorby::Jump);
  KeepToEdges(arrows->object(), {-1, 0});
  KeepToEdges(jump->object(), {1, 0});
  game->controls = {arrows->object(), jump->object()};

  const auto questions = NewObject(scene, "QuestionManager")->Add<QuestionManager_Net>();
  const auto box = NewObject(scene, "QuestionBox");
  box->SetLayer(Layer::Hud);
  const auto card = kit::Card(box, kCardPlace - Vec3{0, 0.2f}, {19.5f, 2.2f});
  questions->questionText = AddLabel(card, "", {}, {.size = 8, .box = {18.8f, 2}, .name = "Question"});
  const auto answer = kit::AnswerBox(box, kAnswerPlace);
  answer->object()->SetName("Answer");
  const auto keypad = kit::NumberKeypad(box, kKeypadPlace, {.pitch = 2.5f});
  KeepToEdges(keypad->object(), {1, 0});
  const auto entry = box->Add<MorvikKeypad>();
  entry->display = answer;
  entry->judge = questions->object();
  entry->Connect(keypad);
  questions->inputBox = entry;
  if (stage == 2) {
    questions->fromSheet = true;
    answer->object()->SetActive(false);
    keypad->object()->SetActive(false);
    for (int i = 0; i < 4; ++i) {
      const Vec3 at{kCardPlace.x - 7.2f + 4.8f * static_cast<float>(i), 11};
      questions->answerButtons.push_back(
          kit::Button(box, at, "", {.size = {4.5f, 1.9f}, .colour = kit::kAttention, .name = "Choice"}));
    }
  }
  questions->questionBox = box;
  questions->ui = {arrows->object(), jump->object()};
  box->SetActive(false);
  // Along the ground between the keys, below everything that flies, walks or lands: the question of the bird on its
  // way down, beside a picture of the bird, and on the second stage a line below with the answers to choose from.
  const auto next = NewObject(scene, "Next question");
  next->SetLayer(Layer::Hud);
  const Vec2 size = stage == 1 ? Vec2{20.4f, 1.6f} : Vec2{21.2f, 1.95f};
  const auto nextCard = kit::Card(next, {17.2f, 0.3f + size.y / 2}, size);
  constexpr float kIconRoom = 1.8f;
  AddSprite(nextCard, kBabyBird, {(kIconRoom - size.x) / 2 + 0.2f, 0}, 1.3f);
  questions->nextQuestion =
      AddLabel(nextCard, "", {kIconRoom / 2, 0},
               {.size = stage == 1 ? 7.5f : 7, .box = {size.x - kIconRoom - 0.6f, size.y - 0.3f}});
  game->controls.push_back(next);

  const auto tutorial = kit::Tutorial(scene);
  const auto hand = kit::PointingHand(tutorial, arrows->object()->Child("Right"));
  // On the crag's face above the arrows that it speaks of, and low enough that a bird gliding from the nests to the
  // nearest of the clearing passes over it.
  tutorial->AddStage({story::FittedHint(tutorial, {{0.6f, 5.0f}, {9.3f, 7.7f}}, story::Paragraph(kArrowHint)), hand});
  tutorial->AddStage({kit::Hint(tutorial, {12.4f, 8.4f}, story::Paragraph(stage == 1 ? kKeypad : kTapTheAnswer))});
  const auto steps = NewObject(scene, "FirstSteps")->Add<FirstSteps>();
  steps->tutorial = tutorial;
  steps->vorby = vorby;
}

const SceneEntry kStage1("Levels/Vevuzi/PrehistoricPanic/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kStage2("Levels/Vevuzi/PrehistoricPanic/Stage2", [](Scene& scene) { Build(scene, 2); });

}  // namespace
}  // namespace vorby::vevuzi::prehistoric_panic
