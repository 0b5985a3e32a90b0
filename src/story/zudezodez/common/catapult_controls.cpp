/*
 * Builds the onager and the button row of the catapult games, and the line that tells of a failed
 * shot. AddCatapultControls lays out the row and gives its buttons the callbacks in
 * CatapultActions; CounterActions makes such a set, which drives the game's counter, catapult and
 * first steps. ArmTip supplies the point where the rock leaves, both to AddOnager and to
 * OnagerRelease, so the launch and the counted distances start from the same place. The warning is
 * made once, hidden, and shown again by ShowCatapultWarning.
 */
#include "story/zudezodez/common/catapult_controls.h"

#include <cmath>

#include "engine/audio/speech.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/effects/fades.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scene_voice.h"
#include "texts/language.h"

namespace vorby::zudezodez {
namespace {

// The two rows of switches, 1.7 high, leave a gap of 0.35 between them. kRowMiddle, about halfway,
// must stay equal to the y of kFirePlace and kPlusPlace in the header, or a hand sent there points
// off the buttons' centres.
constexpr float kRowTop = 3.25f, kRowBottom = 1.2f, kRowMiddle = 2.22f;
constexpr Vec2 kToggleSize{5.2, 1.7};
constexpr float kOnagerHeight = 1.6f;
/// The arm turns about the top of the frame and lets go of the rock a little ahead of it.
constexpr Vec2 kAxle{0, 1.33f};
constexpr float kArmLength = 1.62f, kArmRest = 190, kArmRelease = 60;

// The arm's tip, counted from the onager's feet, with 0 degrees straight ahead and 90 straight up.
// At rest, 190 degrees, it lies behind the axle at about (-1.6, 1.05); at the release, 60 degrees,
// it is up and ahead at about (0.81, 2.73).
Vec2 ArmTip(float degrees) {
  return kAxle + Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * kArmLength;
}

}  // namespace

// A child of the sign, so its place is counted from the sign and it follows wherever the sign
// moves.
Ref<Object> MarkFirstTarget(Ref<Node> sign) {
  const Ref<Object> mark = NewObject(sign, "First target", {0, 1.45f, -0.05f});
  AddOval(mark, {}, {1.3f, 1.3f}, kit::kAttention);
  AddSprite(mark, "art/ui/down", {0, -0.05f}, 0.8f)->colour = kit::kInk;
  return mark;
}

namespace {

/// Puts the warning's line away once it has faded, so that what waits while it shows, such as the first steps' box,
/// comes back.
class PutAwayWhenFaded : public Component {
 public:
  void Update() override {
    // The alpha is what tells that the fade has ended, so a warning colour must not be fully
    // clear, or the line is hidden at once.
    if (Get<Label>()->colour.a <= 0) object()->SetActive(false);
  }
};

}  // namespace

Ref<Label> AddCatapultWarning(Scene& scene, Rect area) {
  const Ref<Label> warning =
      AddLabel(scene, "", {area.centre(), 0}, {.size = 10, .box = area.size(), .name = "warning"});
  warning->outlineWidth = 0.18f;
  warning->outlineColour = kit::kPaper;
  warning->object()->SetLayer(Layer::Hud);
  warning->Add<FadeTextMesh>(1.2f, 1.2f);
  warning->Add<PutAwayWhenFaded>();
  // Starts hidden, so that the first ShowCatapultWarning takes the branch that sets the colour and
  // switches the object on.
  warning->object()->SetActive(false);
  return warning;
}

void ShowCatapultWarning(Label& warning, std::string text, Colour colour) {
  warning.text = std::move(text);
  if (warning.object()->active()) {
    // The line is still showing and is not switched on anew, so its fade is started again by hand
    // in the new colour.
    if (const Ref<FadeTextMesh> fade = warning.Get<FadeTextMesh>()) fade->Fade(colour);
  } else {
    // Shown again, it starts fading by itself.
    warning.colour = colour;
    // The colour has to be set before this: the last fade left its alpha at 0, and
    // PutAwayWhenFaded would put the line away again.
    warning.object()->SetActive(true);
  }
  // Reads the label's text, since `text` has been moved from.
  SayInScene(warning.text);
}

Vec2 OnagerRelease() { return ArmTip(kArmRelease); }

Ref<story::Catapult> AddOnager(Scene& scene, const std::string& name, Vec2 feet) {
  const auto catapult = NewObject(scene, name, feet)->Add<story::Catapult>();
  const Ref<Sprite> frame = AddSprite(catapult, "art/zudezodez/common/catapult", {}, kOnagerHeight);
  // The pivot at the bottom middle puts the frame's foot on the object's origin, which is `feet`.
  frame->pivot = {0.5, 0};
  const Ref<Object> axle = NewObject(catapult, "Axle", {kAxle.x, kAxle.y, -0.05f});
  catapult->arm = AddSprite(axle, "art/zudezodez/common/catapult-arm", {}, 0.5f);
  // The pivot near one end lets the arm swing about the axle; the rock is the arm's child and
  // swings along.
  catapult->arm->pivot = {0.07f, 0.5f};
  catapult->arm->SetLocalAngle(kArmRest);
  catapult->rock = AddSprite(catapult->arm, "art/zudezodez/common/rock", {kArmLength - 0.15f, 0.3f, -0.01f}, 0.55f);
  catapult->rock->SetName("CatapultRock");
  catapult->launchOffset = ArmTip(kArmRelease);
  catapult->groundHeight = feet.y;
  catapult->firingAngle = 55;
  // From 190 to 60 degrees is a swing of 130, which brings the tip to launchOffset. Both come from
  // the same constants, so a new release angle moves them together.
  catapult->swingDegrees = kArmRest - kArmRelease;
  return catapult;
}

CatapultControls AddCatapultControls(Scene& scene, std::array<story::CounterUnit, 2> units,
                                     std::array<std::string, 2> unitNames, std::array<std::string, 2> unitWords,
                                     std::string fireWord, const CatapultActions& actions) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  const auto counter = controls->Add<story::DistanceCounter>();
  counter->units = {units[0], units[1]};

  const auto toggle = [&](Vec2 at, std::string text, const std::string& name) {
    return kit::Button(controls, at, std::move(text), {.size = kToggleSize, .fontSize = 8, .name = name});
  };
  for (int i = 0; i < 2; ++i) {
    // The unit keys keep to the screen's left edge, the step keys and Fire to its right, whatever its shape.
    const auto button = toggle({3.2, i == 0 ? kRowTop : kRowBottom}, unitWords[i], unitNames[i]);
    KeepToEdges(button->object(), {-1, 0});
    button->OnTap(actions.units[i]);
    // Pushed in the order of the counter's units, so that an index means the same unit here, in
    // `units` and in actions.units.
    counter->unitButtons.push_back(button);
  }

  const kit::ButtonStyle step{.size = {2.6, 2.6}, .colour = kit::kCalm, .fontSize = 16};
  kit::Button(controls, {8.3, kRowMiddle}, "−",
              {.size = step.size, .colour = step.colour, .fontSize = step.fontSize, .name = "Minus"})
      ->OnTap(actions.minus)
      ->hotkey = "down";
  kit::Button(controls, {kPlusPlace.x, kRowMiddle}, "+",
              {.size = step.size, .colour = step.colour, .fontSize = step.fontSize, .name = "Plus"})
      ->OnTap(actions.plus)
      ->hotkey = "up";

  const Ref<Panel> card = kit::Card(controls, {13.2, kRowMiddle}, {6.6, 3.7});
  card->SetName("Counter");
  counter->number = AddLabel(card, "", {0, 0.5}, {.size = 13, .name = "Number"});
  counter->unitWord = AddLabel(card, "", {0, -1}, {.size = 6.5, .name = "Unit"});

  counter->bigButton = toggle({22.7, kRowTop}, "", "BigStep");
  counter->bigButton->OnTap(actions.bigSteps);
  KeepToEdges(counter->bigButton->object(), {1, 0});
  counter->smallButton = toggle({22.7, kRowBottom}, "", "SmallStep");
  counter->smallButton->OnTap(actions.smallSteps);
  KeepToEdges(counter->smallButton->object(), {1, 0});

  const auto fire = kit::Button(controls, {kFirePlace.x, kRowMiddle}, std::move(fireWord),
                                {.size = {5.4, 2.9}, .colour = kit::kAttention, .fontSize = 11, .name = "Fire"});
  fire->OnTap(actions.fire)->hotkey = "return";
  KeepToEdges(fire->object(), {1, 0});
  return {controls, counter, fire};
}

CatapultActions CounterActions(std::function<Ref<story::DistanceCounter>()> counter,
                               std::function<Ref<story::Catapult>()> catapult,
                               std::function<void(int stage)> advanceTutorial, std::function<void()> fire) {
  // Makes the callback for one switch. The counter changes before the catapult is told to show the
  // unit. Stage 1 is asked for on each press, even after plus has asked for stage 2.
  const auto unit = [=](int index) {
    return [=] {
      advanceTutorial(1);
      counter()->SwitchUnit(index);
      catapult()->ShowUnit();
    };
  };
  return {.units = {unit(0), unit(1)},
          .minus = [=] { counter()->Decrement(); },
          .plus =
              [=] {
                counter()->Increment();
                advanceTutorial(2);
              },
          .bigSteps = [=] { counter()->SelectBig(); },
          .smallSteps = [=] { counter()->SelectSmall(); },
          .fire = std::move(fire)};
}

}  // namespace vorby::zudezodez
