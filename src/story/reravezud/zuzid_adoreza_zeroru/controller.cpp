/*
 * Drops leaves one after another, lets the pupil drag them, judges those let go over a box and now
 * and then moves the boxes. Each leaf keeps its path in `leafPos` apart from where it is shown,
 * and its flags decide whether it falls, is held or glides back. `SpawnLeaf` and `DelaySpawn`
 * start each other in turn until the time is up. `Shuffles` picks an arrangement and raises a
 * flag, and `update` moves the boxes while it is up. A leaf's answer travels in its name, which
 * `SpawnLeaf` writes and `Judge` reads.
 */
#include "story/reravezud/zuzid_adoreza_zeroru/controller.h"

#include <cctype>
#include <numbers>

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {
namespace {

/// Where each box goes in each arrangement of the three families: the slot of box 0, 1, ... 8.
constexpr int kArrangements[3][3][9] = {
    {{2, 3, 4, 5, 6, 7, 8, 0, 1}, {7, 8, 0, 1, 2, 3, 4, 5, 6}, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {{3, 5, 1, 7, 2, 6, 4, 8, 0}, {3, 8, 1, 7, 2, 0, 5, 6, 4}, {5, 4, 6, 8, 7, 1, 0, 3, 2}},
    {{6, 3, 2, 8, 1, 4, 5, 7, 0}, {4, 3, 1, 8, 2, 0, 5, 6, 7}, {1, 3, 5, 2, 7, 4, 0, 6, 8}},
};
/// A tenth of the way each frame.
constexpr float kGlide = 0.1f;
constexpr float kHeldOrder = 50, kShuffleSeconds = 1.5f;

/// The pace: from each score, the seconds between leaves and the speed at which they fall.
struct Pace {
  int score;
  float delay, speed;
};
// Scores must rise from row to row, as `PaceAt` keeps the last row reached: 450 passes 0, 200 and
// 400, which gives 3 seconds and a speed of 1.25.
constexpr Pace kPaces[] = {{0, 5, 1}, {200, 4, 1}, {400, 3, 1.25f}, {600, 2, 1.25f}, {800, 1, 1.5f}};
const Pace& PaceAt(int score) {
  const Pace* pace = &kPaces[0];
  for (const Pace& p : kPaces) {
    if (score >= p.score) pace = &p;
  }
  return *pace;
}

}  // namespace

void W1L1S1LeavesFalling::Update() {
  // While the leaf is held neither branch runs, so `leafPos` waits at the height it was taken
  // from.
  if (!isGrabbed && !transition) {
    leafPos.y -= fallSpeed * DeltaTime();
    SetPosition(leafPos);
  } else if (transition) {
    SetPosition(Lerp(position(), leafPos, kGlide * DeltaTime() * 60));
  }
  // A leaf already in the air speeds up with the score, but never slows down.
  fallSpeed = std::max(fallSpeed, PaceAt(settings->scoreCount).speed);
  // `isLetGo` holds until the next press, so a leaf once let go is also judged if it falls over a
  // box later; one never touched is not. A judged leaf is destroyed, hence the return.
  if (isLetGo && !isGrabbed && settings->Judge(this)) return;
  if (!isGrabbed && position().y < settings->catchY) Destroy(object());
}

void W1L1S1LeavesFalling::OnPress() {
  if (!settings->playing()) return;
  // Without this, a leaf caught again in mid-glide and let go would have its new glide cut short
  // by the old countdown.
  back_.Stop();
  transition = false;
  isLetGo = false;
  isGrabbed = true;
  offset_ = position() - PointerAt(this);
  SetOrder(static_cast<int>(kHeldOrder));
}

void W1L1S1LeavesFalling::OnDrag() {
  if (!isGrabbed || !settings->playing()) return;
  SetPosition(Vec3((PointerAt(this) + offset_).xy(), position().z));
}

void W1L1S1LeavesFalling::OnRelease() {
  if (!isGrabbed) return;
  SetOrder(0);
  isLetGo = true;
  isGrabbed = false;
  // Judged at once over a box; otherwise back to its path.
  if (settings->Judge(this)) return;
  transition = true;
  back_ = StartRoutine(Delay1Second());
}

Routine W1L1S1LeavesFalling::Delay1Second() {
  co_await Seconds(1);
  transition = false;
}

// Reads the first digit only: "Leaf7" gives 7. Without a digit, -1 matches none of the boxes 0 to
// 8.
int W1L1S1Settings::NumberIn(const std::string& name) {
  for (const char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
  }
  return -1;
}

void W1L1S1Settings::Start() {
  GenericSettings::Start();
  // Taken before any shuffle: arrangements point to these fixed places, so one shuffle does not
  // build on the last.
  for (size_t i = 0; i < boxes.size(); ++i) slots[i] = boxes[i].box->position();
  spawnDelay = 5;
  SpawnLeaf();
  StartRoutine(Shuffles(), "Shuffles");
}

void W1L1S1Settings::SpawnLeaf() {
  if (timeCount <= 0) return;
  const int count = scoreCount < 100 ? 5 : static_cast<int>(Leaves().size());
  const int index = Random().Between(0, count - 1);
  float leftmost = minX;
  // The hint may not have shown yet when the first leaf comes.
  if (firstHint && tut->currentStage() == 0) {
    // A leaf's box, turned any way, reaches out from its middle at most half its diagonal.
    const float reach = leafSize * kLeafBoxShare * std::numbers::sqrt2_v<float> / 2;
    const float hintRight = firstHint->position().x + firstHint->size.x / 2;
    // A leaf of size 4.3 reaches 2.43, so a hint ending at 20 moves the left limit to 22.43. The
    // cap at `maxX` keeps the range from turning inside out.
    leftmost = std::min(std::max(minX, hintRight + reach), maxX);
  }
  const float x = Random().Real(leftmost, maxX);
  const int angle = Random().Between(0, 359);
  const Ref<Object> leaf = Instantiate(leafTemplate);
  leaf->SetActive(true);
  leaf->SetName(fmt::format("Leaf{}", RightAngles(Leaves()[index])));
  leaf->SetPosition({x, spawnY});
  leaf->SetAngle(static_cast<float>(angle));
  const auto picture = leaf->GetInChildren<Sprite>();
  picture->picture = Picture::FromSvg(LeafSvg(Leaves()[index], 256));
  const auto falling = leaf->Get<W1L1S1LeavesFalling>();
  falling->settings = this;
  falling->fallSpeed = PaceAt(scoreCount).speed;
  StartRoutine(DelaySpawn());
}

Routine W1L1S1Settings::DelaySpawn() {
  co_await Seconds(spawnDelay);
  SpawnLeaf();
}

void W1L1S1Settings::update() {
  if (scoreCount >= 200) spawnDelay = PaceAt(scoreCount).delay;
  const bool flags[] = {transitionOne, transitionTwo, transitionThree};
  for (int family = 0; family < 3; ++family) {
    if (!flags[family] || random < 1 || random > 3) continue;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // In family 0 with `random` 1, box 0 heads for slot 2 and box 7 for slot 0.
      const Vec3 target = slots[kArrangements[family][random - 1][i]], now = boxes[i].box->position();
      boxes[i].box->SetPosition(now + (target - now) * kGlide);
    }
  }
}

Routine W1L1S1Settings::Shuffles() {
  while (true) {
    co_await Seconds(shuffleEvery);
    if (scoreCount < shuffleFromScore) continue;
    const int family = Random().Between(0, 2);
    // Set together with the flag, with no wait between, so that `update` does not move boxes by
    // the previous number.
    random = Random().Between(1, 3);
    (family == 0 ? transitionOne : family == 1 ? transitionTwo : transitionThree) = true;
    PlayEffect("whoosh");
    co_await Seconds(kShuffleSeconds);
    transitionOne = transitionTwo = transitionThree = false;
  }
}

bool W1L1S1Settings::Judge(Ref<W1L1S1LeavesFalling> leaf) {
  const Vec2 at = leaf->position().xy();
  for (const NumberBox& box : boxes) {
    const Vec2 centre = box.box->position().xy();
    // The leaf's middle counts, with 0.6 to spare above and below: a box 2.7 high takes it up to
    // 1.95 from its centre.
    if (std::abs(at.x - centre.x) > boxSize.x / 2 || std::abs(at.y - centre.y) > boxSize.y / 2 + 0.6f) continue;
    const bool right = NumberIn(leaf->object()->name()) == box.number;
    NewChallenge(right);
    if (right) {
      IncreaseScore(kScore);
      if (scoreCount > 2 * kScore) tut->ChangeStage(1);
    }
    GiveFeedback(box.box->position() + Vec3(0, 0, -3), right);
    StartRoutine(Light(box, right));
    Destroy(leaf->object());
    return true;
  }
  return false;
}

// Takes the box by value because the routine runs on after `Judge` has returned, and looks at the
// face again after the wait, when it may be gone.
Routine W1L1S1Settings::Light(NumberBox box, bool right) {
  const Colour was = box.face->colour;
  box.face->colour = right ? kit::kGo : kit::kAttention;
  co_await Seconds(0.3f);
  if (box.face) box.face->colour = was;
}

}  // namespace vorby::reravezud::zuzid_adoreza_zeroru
