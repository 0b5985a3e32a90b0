// Vorby's refinery in the scrapyard: a dropper over a conveyor belt that runs into the refining machine, the
// recycling bin below the belt, the bucket of gems beyond the machine, and a truck that comes and goes behind.
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/radical_refinery/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::radical_refinery {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // The values are paragraph numbers, and names without one count on from the name before:
  // kWhatDrops is 4, kKeypad 8, kRoundedTo 11, kGoal 121. A name put in between shifts those after
  // it up to the next written number.
  kMission = 1,
  kObjective = 3,
  kWhatDrops,
  kKeepBarrelsOut,
  kRecycling,
  kRounding,
  kKeypad,
  kWhatIs = 10,
  kRoundedTo,
  kRoundUp = 117,
  kRoundDown,
  kLearningQuestion,
  kDecimalSign,
  kGoal
};

/// Three minutes: the drops come every 2.5 seconds from 600 points, and the last stretch asks for quick, sure rounding.
constexpr float kSeconds = 200;
constexpr float kGroundTop = 1.6f, kBeltSurface = 5.2f, kDropSize = 1.8f;
// The belt ends at 19.2, between the mouth and the stop, so a drop covers its last 2.1 units in
// front of the machine's body, which spans 18.3 to 24.7.
constexpr float kBeltLeft = -6, kBeltRight = 19.2f, kEntranceX = 18.6f, kStopX = 21.3f;
constexpr Vec3 kDropStart{4.6f, 10.2f, -0.5f}, kBucket{25.6f, 2.6f, -0.6f};
constexpr Rect kBin{{7.2f, kGroundTop}, {11.8f, 4.3f}};
/// Above the belt, between the chute's sign and the machine: clear of the question, the keys and what rides the belt.
constexpr Rect kHintArea{{6.9f, 6.4f}, {17.6f, 12.4f}};
constexpr float kHintFont = 6.5f;
constexpr Colour kBelt = Hex(0x3A3F5C), kMachine = Hex(0xD9824A), kGlass = Hex(0x2A2F45), kToxic = Hex(0x9BE15D),
                 kBinGreen = Hex(0x3DBE7A);

/// A truck that drives along the back of the yard and back again.
class Truck : public Component {
 public:
  // The truck turns at left and right; the 40 units between them take 16 seconds at this speed.
  float left = -4, right = 36, speed = 2.5f;

  void Update() override {
    Vec3 at = localPosition();
    at.x += speed * DeltaTime();
    if (at.x > right || at.x < left) {
      speed = -speed;
      // The sign of the speed mirrors the picture, so the truck faces the way it drives.
      SetLocalScale({speed > 0 ? 1.f : -1.f, 1, 1});
    }
    SetLocalPosition(at);
  }
};

// The template that DropOne copies for each cube. The number stays empty here, as DropOne fills it
// in on the copy.
Ref<Object> ScrapCube() {
  const Ref<Object> cube = NewTemplate("Scrap");
  const auto drop = cube->Add<DropperObject>();
  drop->type = DropperObject::Type::Scrap;
  drop->body = NewObject(cube, "Body");
  const Ref<Panel> metal = AddPanel(drop->body, {}, {kDropSize, kDropSize}, kSteel, 0.3f);
  metal->bottomColour = kDarkSteel;
  AddPanel(drop->body, {-0.35f, 0.4f, -0.02f}, {0.6f, 0.25f}, kRust, 0.1f);
  AddPanel(drop->body, {0.4f, -0.45f, -0.02f}, {0.5f, 0.3f}, kRust.Darker(0.2f), 0.1f);
  AddOval(drop->body, {0.5f, 0.5f, -0.02f}, {0.25f, 0.25f}, kDarkSteel);
  const Ref<Panel> tag = kit::Card(cube, {0, 0, -0.1f}, {1.7f, 1.1f}, kit::kPaper);
  drop->tag = tag->object();
  drop->label = AddLabel(tag, "", {0, 0, -0.05f}, {.size = 7, .box = {1.5f, 0.9f}, .name = "Number"});
  // The gem hangs on the cube and not on the body, because AnswerCorrect shrinks the body to
  // nothing before it shows the gem; inside the body it would shrink too.
  drop->gem = AddSprite(cube, "stock/gem-stone", {0, 0, -0.05f}, 1.6f)->object();
  drop->gem->SetActive(false);
  AddBox(cube, {kDropSize, kDropSize});
  return cube;
}

// The barrel's counterpart to ScrapCube. ToxicExplode swells the body, up to 1.6 times its size,
// so all that should grow with the blast belongs under it.
Ref<Object> ToxicBarrel() {
  const Ref<Object> barrel = NewTemplate("Toxic");
  const auto drop = barrel->Add<DropperObject>();
  drop->type = DropperObject::Type::Toxic;
  drop->body = NewObject(barrel, "Body");
  const Ref<Panel> drum = AddPanel(drop->body, {}, {1.6f, 2}, kToxic, 0.35f);
  drum->bottomColour = kToxic.Darker(0.25f);
  for (const float y : {-0.55f, 0.55f}) AddPanel(drop->body, {0, y, -0.02f}, {1.7f, 0.16f}, kToxic.Darker(0.35f));
  AddSprite(drop->body, "stock/biohazard", {0, 0, -0.03f}, 0.9f);
  drop->tag = NewObject(barrel, "Tag");
  drop->label = AddLabel(drop->tag, "", {0, 0, -0.05f}, {.size = 6, .name = "Number"});
  drop->gem = NewObject(barrel, "Gem");
  drop->gem->SetActive(false);
  // The box leaves 0.2 on each side of the 1.6 by 2 drum, so a press just beside the barrel still
  // catches it.
  AddBox(barrel, {2, 2.4f});
  return barrel;
}

// Besides the scenery, this fills in what the controller moves or measures against: the stripes
// and their span, the recycling's area, the machine and its door.
void Yard(Scene& scene, Ref<RefinerySettings> game) {
  Scrapyard(scene, {.shift = 18, .groundTop = kGroundTop});
  const Ref<Object> truck = NewObject(scene, "Truck", {6, kGroundTop + 1.3f, 0.8f});
  truck->SetLayer(Layer::Scenery);
  AddSprite(truck, "stock/pickup-truck", {}, 2.2f);
  truck->Add<Truck>();
  ScrapHeap(scene, {30.5f, kGroundTop}, 2.6f, true);

  // The dropper, a hopper on a pole.
  AddPanel(scene, {kDropStart.x - 2.6f, 7, 0.6f}, {0.5f, 11}, kDarkSteel, 0.2f);
  AddPanel(scene, {kDropStart.x - 1.4f, 11.9f, 0.55f}, {2.8f, 0.4f}, kDarkSteel, 0.2f);
  // The dropper's parts take their x from kDropStart but have fixed heights, so a change to the
  // start's y leaves the hopper where it is.
  const Ref<Panel> hopper = AddPanel(scene, {kDropStart.x, 11.5f, 0.5f}, {3.6f, 2}, kHazard, 0.5f);
  hopper->lip = 0.25f;
  hopper->lipColour = kHazard.Darker(0.3f);
  AddPanel(scene, {kDropStart.x, 10.4f, 0.52f}, {2.2f, 0.7f}, kDarkSteel, 0.2f);
  AddSprite(scene, "stock/radioactive", {kDropStart.x, 11.6f, 0.45f}, 1.1f);

  // The belt, its rollers and its stripes.
  const float length = kBeltRight - kBeltLeft;
  const Ref<Panel> belt =
      AddPanel(scene, {(kBeltLeft + kBeltRight) / 2, kBeltSurface - 0.4f, 0.4f}, {length, 0.8f}, kBelt, 0.4f);
  belt->object()->SetName("Conveyor");
  for (float x = kBeltLeft + 0.6f; x < kBeltRight; x += 1.6f) {
    const Ref<Sprite> roller = AddSprite(scene, "art/scenery/gear", {x, kBeltSurface - 0.4f, 0.35f}, 0.6f);
    roller->colour = kSteel;
    kit::KeepMoving(roller->object(), kit::Motion::Spin);
  }
  // The parent stands at the belt's left end, so a stripe's local x runs from 0 to the belt's
  // length, the range in which update wraps it.
  const Ref<Object> stripes = NewObject(scene, "Stripes", {kBeltLeft, 0, 0.38f});
  // The belt's 25.2 units are 21 steps of 1.2, so the distance between stripes stays even across
  // the wrap. A new length or step should keep to a whole number of steps.
  for (float x = 0; x < length; x += 1.2f) {
    const Ref<Object> stripe = NewObject(stripes, "Stripe", {x, kBeltSurface - 0.08f});
    AddPanel(stripe, {}, {0.5f, 0.14f}, kSteel, 0.07f);
    game->stripes.push_back(stripe);
  }
  game->stripeSpan = length;
  for (const float x : {3.f, 11.f, 17.f})
    AddPanel(scene, {x, (kGroundTop + kBeltSurface) / 2, 0.45f}, {0.5f, 3.4f}, kDarkSteel, 0.2f);

  // The recycling bin below the belt.
  const Ref<Panel> bin =
      AddPanel(scene, {kBin.centre().x, kBin.centre().y - 0.1f, 0.3f}, kBin.size() - Vec2{0.4f, 0.2f}, kBinGreen, 0.4f);
  bin->lip = 0.25f;
  bin->lipColour = kBinGreen.Darker(0.3f);
  bin->object()->SetName("Recycling");
  AddSprite(bin, "stock/recycling-symbol", {0, 0, -0.05f}, 1.6f);
  // The area that counts is wider and higher than the bin: x from 6.6 to 12.4, y from 1.6 to 5.5.
  // Its top stays under 6.1, the height of a drop's centre on the belt, so a barrel has to be
  // pulled down off the belt to score.
  game->disposal = {kBin.min - Vec2{0.6f, 0}, kBin.max + Vec2{0.6f, 1.2f}};

  // The machine, its window and its lamp.
  game->machine = NewObject(scene, "Microwave", {21.5f, 6});
  const Ref<Panel> body = AddPanel(game->machine, {0, -0.2f, 0.3f}, {6.4f, 8.4f}, kMachine, 0.7f);
  body->lip = 0.3f;
  body->lipColour = kMachine.Darker(0.3f);
  // The door is an object of its own so that Pulse can scale the window without the machine. Its
  // centre lies at x 21.3, the same as kStopX, so a halted cube stands in the middle of the glass.
  game->machineDoor = NewObject(game->machine, "Door", {-0.2f, -0.3f});
  const Ref<Panel> glass = AddPanel(game->machineDoor, {0, 0, 0.2f}, {4.2f, 3.6f}, kGlass.WithAlpha(0.55f), 0.4f);
  glass->borderWidth = 0.2f;
  glass->borderColour = kDarkSteel;
  kit::Glow(game->machine, {0, 4.6f, 0.2f}, 1.6f, kit::kAttention);
  AddOval(game->machine, {0, 4.5f, 0.15f}, {0.7f, 0.7f}, kit::kAttention);
  AddPanel(game->machine, {-3.1f, -0.9f, 0.25f}, {0.6f, 2.6f}, kGlass, 0.2f);  // its mouth
  // The picture takes only its x from kBucket and stands on the ground at y 2.5. The 2.6 in
  // kBucket is the height at which AnswerCorrect ends the gem's fall.
  AddSprite(scene, "stock/bucket", {kBucket.x, kGroundTop + 0.9f, -0.2f}, 1.9f)->object()->SetName("Bucket");
}

// The question and the answer box are children of the card and vanish with it. The keypad is an
// object of the scene, which is why ShowQuestion switches it separately.
void QuestionPanel(Scene& scene, Ref<RefinerySettings> game) {
  const Ref<Panel> panel = kit::Card(scene, {10.4f, 14.1f, -1}, {14.6f, 2.6f});
  panel->object()->SetName("Question");
  panel->object()->SetLayer(Layer::Hud);
  game->questionPanel = panel->object();
  game->question = AddLabel(panel, "", {-1.6f, 0, -0.05f}, {.size = 8, .box = {10.6f, 2.2f}, .name = "QuestionText"});
  game->typed = kit::AnswerBox(panel, {5.5f, 0, -0.05f}, {3, 2});
  game->typed->object()->SetName("Answer");
  game->keypad = kit::NumberKeypad(scene, {28.6f, 8.3f, -1}, {.pitch = 1.9f});
  // The keys write into the same label that InputAnswer reads and ShowQuestion clears.
  game->keypad->TypeInto(game->typed, 4);
  game->keypad->object()->SetLayer(Layer::Hud);
}

constexpr float kLineScale = 1.25f;

/// A help picture: a number line between two wholes, the decimal on it, and the whole that it rounds to.
std::function<void(Ref<Node>)> RoundingLine(Scrap scrap) {
  // The scrap is captured by value, since the function is kept in the options and runs after
  // RoundingLine has returned.
  return [=](Ref<Node> room) {
    // Drawn larger than the stage's own line, so that its small numbers read well on the page.
    const Ref<Object> page = NewObject(room, "Line");
    page->SetLocalScale(kLineScale);
    const std::string sign = DecimalMark();
    // The whole part is the line's left end and the next whole its right end: 47 gives a line from
    // 4 to 5, 123 one from 12 to 13.
    const int below = scrap.tenths / 10;
    constexpr float kWidth = 12;
    AddPanel(page, {0, 0}, {kWidth, 0.12f}, kit::kInk);
    // Eleven ticks stand 1.2 apart, one for each tenth. Tick 5 falls on x 0 and is taller and in
    // another colour, as the half is where rounding changes direction.
    for (int tick = 0; tick <= 10; ++tick) {
      const float x = -kWidth / 2 + kWidth * static_cast<float>(tick) / 10;
      AddPanel(page, {x, 0}, {0.08f, tick == 5 ? 0.8f : 0.4f}, tick == 5 ? kit::kStop : kit::kInk);
    }
    AddLabel(page, std::to_string(below), {-kWidth / 2, -0.9f}, {.size = 7});
    AddLabel(page, std::to_string(below + 1), {kWidth / 2, -0.9f}, {.size = 7});
    AddLabel(page, fmt::format("{}{}5", below, sign), {0, -0.9f}, {.size = 5.5f, .colour = kit::kStopText});
    // The tenths digit sets the dot's place: 47 gives -6 + 12 * 0.7 = 2.4, right of the half, and
    // 123 gives -2.4, left of it.
    const float x = -kWidth / 2 + kWidth * static_cast<float>(scrap.tenths % 10) / 10;
    AddOval(page, {x, 0.6f}, {0.5f, 0.5f}, kRust);
    AddLabel(page, ScrapLabel(scrap, sign), {x, 1.4f}, {.size = 7});
    AddLabel(page, "→ " + std::to_string(scrap.answer()), {kWidth / 2 + 2, 0.3f}, {.size = 9});
  };
}

// The points picture uses the controller's own constants, so the help page shows the points that
// are really given: 25 for a right answer and 12, half of it in whole numbers, for a wrong one.
// The two lines show one case each: 4.7 goes up to 5, 12.3 down to 12.
kit::MinigameOptions Options() {
  return {.level = "Lvl_f10",
          .title = "Radical Refinery",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({std::string("stock/gem-stone"), "→", std::string("stock/bucket")})},
                        {story::Paragraphs({kWhatDrops, kKeepBarrelsOut, kRecycling}),
                         kit::PictureRow({std::string("stock/biohazard"), "→", std::string("stock/recycling-symbol")})},
                        {story::Paragraphs({kRounding, kKeypad}), story::PointsPicture(kRightPoints, kWrongCost)}},
          .theory = {{story::Lesson(kLearningQuestion, kRoundUp), RoundingLine({47})},
                     {story::Paragraph(kRoundDown), RoundingLine({123})}},
          .seconds = kSeconds};
}

// The game object comes first, because Yard and QuestionPanel write into its fields.
void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/RefiningScrap");
  const auto game = kit::Minigame<RefinerySettings>(scene, Options());
  game->questionLead = SceneText(0, kWhatIs);
  game->questionTail = SceneText(0, kRoundedTo);
  // The cubes get the same sign as the number lines on the help pages, which also ask DecimalMark.
  game->decimalSign = DecimalMark();
  Yard(scene, game);
  game->scrapTemplate = ScrapCube();
  game->toxicTemplate = ToxicBarrel();
  game->dropStart = kDropStart;
  // Positions are those of a drop's centre, so half a cube is added to the surface: 5.2 + 0.9 =
  // 6.1. From its start at 10.2 a drop falls 4.1 units, about 0.7 seconds at the default
  // fallSpeed.
  game->beltTop = kBeltSurface + kDropSize / 2;
  // From here to stopX are 2.7 units, 1.35 seconds at the starting speed, in which a barrel can no
  // longer be grabbed.
  game->entranceX = kEntranceX;
  game->stopX = kStopX;
  game->bucket = kBucket;
  game->vorby = kit::Vorby(scene, {14.6f, kGroundTop - 0.1f}, 2.4f, {.facing = kit::Facing::Left});
  QuestionPanel(scene, game);
  game->controls.push_back(game->keypad->object());

  // The controller calls the stages by their order here: 0 from StartGame, 1 from LetGo after a
  // recycled barrel, 2 from EnterMachine for a cube. The empty stage 1 must keep its place, or the
  // keypad hint would move to another number.
  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // Once a barrel is recycled the question card says what to do, until a cube is in the machine to be answered.
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kRecycling), kHintFont)});
  tutorial->AddStage({});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kKeypad), kHintFont)});
}

// The entry ties Build to the path that names this scene.
const SceneEntry kScene("Levels/Vodovadi/RadicalRefinery/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::radical_refinery
