#include "story/meso/common/lock_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

constexpr float kFrameSize = 15, kOutsideRadius = 6.3f, kInsideRadius = 4.2f, kBandWidth = 2.1f;
constexpr int kStuds = 24;
constexpr Vec2 kCardCentre{23.9, 13.3}, kCardSize{15.2, 4}, kNumberBox{2.7, 2.6};
constexpr float kTargetX = 5.9f, kCaptionLine = 0.45f;
constexpr Vec2 kResultPlace{21, 9.4}, kSubmitPlace{28.6, 9.4};
constexpr Rect kHintArea{{16.3, 5.4}, {31.5, 8.2}};
constexpr float kGround = 0.9f;
constexpr Colour kInsideNumbers = Hex(0x4B2E9A);
/// The most numbers the inside ring holds with room to draw them in from its middle.
constexpr size_t kRoomyInsideRing = 8;
constexpr float kFullRingMarker = 0.82f;

/// `inward` moves the numbers from the middle of the band towards the centre.
Ref<Dial> AddDial(Ref<Node> lock, const char* name, float radius, Colour colour, Colour markerColour, float inward,
                  Colour numberColour) {
  const auto dial = NewObject(lock, name)->Add<Dial>();
  dial->labelRadius = radius - kBandWidth / 2 - inward;
  dial->labelColour = numberColour;
  const Ref<Panel> disc = AddOval(dial, {}, Vec2{radius, radius} * 2, colour);
  disc->borderWidth = 0.28f;
  disc->borderColour = colour.Darker(0.28f);
  dial->marker = AddOval(dial, {0, dial->labelRadius}, {1.8, 1.8}, markerColour);
  dial->wheel = NewObject(dial, "Wheel");
  for (int stud = 0; stud < kStuds; ++stud) {
    AddOval(dial->wheel, Direction(360.f * stud / kStuds) * (radius - 0.14f), {0.2, 0.2}, kit::kPaper);
  }
  dial->labels = NewObject(dial->wheel, "Numbers");
  AddCircle2D(dial, radius);
  return dial;
}

struct Wheels {
  Ref<Dial> multiply, divide, inside;
};

Wheels AddWheels(Ref<Node> lock, const LockStyle& style) {
  AddSprite(lock, style.frame, {}, kFrameSize);
  // The two rings' numbers keep apart and differ in colour, so that a number beside its neighbour on the other ring
  // never reads as one number of two digits.
  const Wheels wheels{
      AddDial(lock, "Outside", kOutsideRadius, style.outsideColour, kOutsideMarker, -0.05f, kit::kInk),
      AddDial(lock, "Outside", kOutsideRadius, style.outsideColour.Lighter(0.5f), kOutsideMarker, -0.05f, kit::kInk),
      AddDial(lock, "Inside", kInsideRadius, style.insideColour, kInsideMarker,
              style.insideNumbers.size() > kRoomyInsideRing ? 0.f : 0.2f, kInsideNumbers)};
  // A full ring of numbers leaves less room beside the top one.
  if (style.insideNumbers.size() > kRoomyInsideRing) wheels.inside->marker->SetLocalScale(kFullRingMarker);
  wheels.multiply->SetupNumbers(style.outsideNumbers);
  wheels.inside->SetupNumbers(style.insideNumbers);
  wheels.divide->SetActive(false);
  AddSprite(lock, "art/meso/common/sun-face", {}, 2 * (kInsideRadius - kBandWidth) - 0.4f);
  AddSprite(lock, "art/meso/common/pointer", {0, (kPointerTip + kPointerTop) / 2}, kPointerTop - kPointerTip);
  return wheels;
}

Ref<Label> NumberBox(Ref<Node> card, float x, Colour colour, const char* name, std::string number = "") {
  const Ref<Label> box = kit::Sign(card, {x, 0.1}, kNumberBox, std::move(number), 14, colour);
  box->SetName(name);
  // Three digits keep a quarter of their height clear of the edges on either side.
  box->box = kNumberBox - Vec2{0.8, 0.6};
  box->wrap = false;
  return box;
}

Ref<Label> Word(Ref<Node> card, float x, const char* name, std::string word) {
  return AddLabel(card, std::move(word), {x, 0}, {.size = 7.5, .box = {3, 3}, .name = name});
}

Ref<Node> AddChest(Scene& scene, float x) {
  const Ref<Object> chest = NewObject(scene, "Chest", {x, kGround});
  AddSprite(chest, "art/meso/common/chest", {}, 2.6f)->pivot = {0.5, 0};
  const Ref<Sprite> lid = AddSprite(chest, "art/meso/common/chest-lid", {-1.75, 1.7}, 1.3f);
  lid->pivot = {0, 0};
  return lid;
}

std::vector<int> StartingFrom(std::vector<int> numbers, int first) {
  std::rotate(numbers.begin(), std::find(numbers.begin(), numbers.end(), first), numbers.end());
  return numbers;
}

}  // namespace

void AddLock(Scene& scene, Ref<WheelLock> game, const LockStyle& style, float vorbyX, bool namesTheTarget) {
  const Ref<Object> lock = NewObject(scene, "Lock", style.centre);
  lock->SetLocalScale(style.scale);
  const Wheels wheels = AddWheels(lock, style);
  game->multiplyDial = wheels.multiply;
  game->divideDial = wheels.divide;
  game->insideDial = wheels.inside;

  // A caption's line below the numbers makes the card longer downwards, so that the numbers stay where they are.
  const float captionLine = namesTheTarget ? kCaptionLine : 0;
  const Ref<Panel> card = kit::Card(scene, kCardCentre - Vec2{0, captionLine / 2}, kCardSize + Vec2{0, captionLine});
  const Ref<Object> row = NewObject(card, "Calculation", {0, captionLine / 2});
  game->first = NumberBox(row, -5.9f, kOutsideMarker, "First");
  game->operation = Word(row, -2.95f, "Operation", "");
  game->second = NumberBox(row, 0, kInsideMarker, "Second");
  Word(row, 2.95f, "Equals", story::Paragraph(WheelLock::kEquals));
  game->expectedMesh = NumberBox(row, kTargetX, kit::kAttention, "Target");
  if (namesTheTarget) {
    // A star and the word under the box: the number to make, not one the wheels give.
    // The word is as large as the card's other words in every language; the star stands just before it.
    constexpr float kCaptionY = -1.72f, kStarSize = 0.6f;
    constexpr float kCaptionX = kTargetX - 0.3f;  // a long word keeps clear of the card's corner
    const Ref<Label> caption = AddLabel(row, OwnText("Target"), {kCaptionX, kCaptionY},
                                        {.size = 7.5, .box = {3.2, 1}, .name = "TargetCaption"});
    const float wordLeft = kCaptionX - caption->localBounds().size().x / 2;
    AddSprite(row, "art/ui/star", {wordLeft - kStarSize, kCaptionY}, kStarSize)->colour = kit::kAttention.Darker(0.12f);
  }

  game->chestLid = AddChest(scene, vorbyX + 4);
  // Short enough that his leaf stays under the hints beside the wheels.
  game->vorby = kit::Vorby(scene, {vorbyX, kGround}, 3.9f);
  game->tut = kit::Tutorial(scene);
}

void AddWheelControls(Scene& scene, Ref<WheelLock> game, int firstHint) {
  game->result = kit::Sign(scene, kResultPlace, {9, 2.2}, "", 10, kit::kCalm);
  const auto submit = kit::Button(scene, kSubmitPlace, story::Paragraph(WheelLock::kSubmit),
                                  {.size = {5.4, 2.4}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"});
  submit->OnTap(game, &WheelLock::Submit)->hotkey = "return";
  game->controls.push_back(submit);

  const Ref<GennericTutorial> tut = game->tut;
  const auto hint = [&](WheelLock::Hint which) {
    return story::FittedHint(tut, kHintArea, story::Paragraph(firstHint + which));
  };
  // The hand turns a wheel by its rim, low on the lock's left, clear of the keys and of the box of advice beside the
  // lock, and rests between the outside numbers, over which it lies, from one gap to the next.
  const float step = 360.f / game->multiplyDial->numbers().size(), kLowLeft = -140;
  const float gap = kDialTop + step / 2 + std::round((kLowLeft - kDialTop - step / 2) / step) * step;
  const auto turning = [&](float radius) {
    constexpr float kInsideRim = 0.35f;
    return kit::TurningHand(tut, kLockCentre, radius - kInsideRim, gap, gap + step);
  };
  tut->AddStage({hint(WheelLock::kOutsideHint), turning(kOutsideRadius)});
  tut->AddStage({hint(WheelLock::kInsideHint), turning(kInsideRadius)});
  tut->AddStage({hint(WheelLock::kSubmitHint)});
}

std::function<void(Ref<Node>)> LockExample(LockStyle style, int outside, int inside) {
  style.outsideNumbers = StartingFrom(style.outsideNumbers, outside);
  style.insideNumbers = StartingFrom(style.insideNumbers, inside);
  return [=](Ref<Node> page) {
    // Only the top of the lock is shown, so that its numbers are large enough to read.
    const Ref<Object> window = NewObject(page, "Window", {-6.5, 0});
    window->SetClip(Rect::Around({}, {10, 6}));
    const Ref<Object> lock = NewObject(window, "Example", {0, -2});
    lock->SetLocalScale(0.62f);
    const Wheels wheels = AddWheels(lock, style);
    wheels.multiply->locked = wheels.inside->locked = true;
    for (const Ref<Label>& number : lock->GetAllInChildren<Label>()) {
      const bool cutByTheWindow = number->position().y < lock->position().y - 0.1f;
      if (cutByTheWindow) number->SetActive(false);
    }

    NumberBox(page, 0.6f, kOutsideMarker, "ExampleFirst", std::to_string(outside));
    AddLabel(page, story::Paragraph(WheelLock::kTimesSign), {2.8, 0}, {.size = 12});
    NumberBox(page, 5, kInsideMarker, "ExampleSecond", std::to_string(inside));
    AddLabel(page, "=", {7.2, 0}, {.size = 12});
    NumberBox(page, 9.4f, kit::kAttention, "ExampleTarget", std::to_string(outside * inside));
  };
}

}  // namespace vorby::meso
