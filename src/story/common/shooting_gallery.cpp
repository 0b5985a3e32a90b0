#include "story/common/shooting_gallery.h"

#include <algorithm>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/edge_fade.h"

namespace vorby::shooting_gallery {
namespace {

constexpr int kRightPoints = 35, kWrongPoints = -25;
/// When all targets are renumbered, a number that has been drawn more often than this gives way to another.
constexpr int kMostUses = 6;
constexpr float kPassStart = -2, kPassLength = 36;
constexpr float kRockDegrees = 4, kRocksPerUnit = 3;
/// A floating row rises and falls by this much either way, in stage units, this often a second in radians.
constexpr float kBobHeight = 0.12f, kBobPace = 4.5f;
constexpr float kShrinkSeconds = 0.25f, kGlideSeconds = 0.3f, kFlightSeconds = 0.5f;
constexpr float kFarScale = 0.4f;
constexpr Vec2 kNumberSize{2.1, 1.4};
/// How far a target walks in from the screen's side as it fades in.
constexpr float kFadeUnits = 1.2f;

constexpr Rect kField{{0, 4.5}, {32, 14.5}};
constexpr Vec2 kFirePlace{28.4, 2.2};
constexpr float kAimReach = 2.6f;
constexpr float kFocusSpeed = 11;  ///< units a second, by joystick
enum Step { kAim, kFire, kDone };

}  // namespace

void Target::Show(int newNumber) {
  number = newNumber;
  label->text = std::to_string(number);
  missMark->SetActive(false);
}

Ref<Target> TargetTemplate(Scene& scene, std::string name, Picture picture, float height, Colour sign) {
  const auto target = NewObject(scene, std::move(name))->Add<Target>();
  target->figure = AddSprite(target, std::move(picture), {0, 0.35}, height);
  target->label = kit::Sign(target, {}, kNumberSize, "", 10, sign);
  target->label->box = kNumberSize - Vec2{0.15, 0};
  target->label->wrap = false;
  target->Add<story::EdgeFade>();
  target->missMark = AddSprite(target, "art/ui/wrong-mark", {0, 1.35}, 1);
  return AsTemplate(target);
}

void Gallery::AddRow(Ref<Node> parent, Ref<Target> model, float height, float speed, int count) {
  passStart_ = std::min(kPassStart, Screen().min.x - kNumberSize.x);
  passLength_ = std::max(kPassLength, Screen().max.x + kNumberSize.x - passStart_);
  for (int i = 0; i < count; ++i) {
    const float x = passStart_ + passLength_ * (i + 0.5f) / count + Decor().Real(-1, 1);
    const Ref<Target> target = targets.emplace_back(InstantiateAt(model, {x, height}, parent));
    // A target shows wherever the screen does, and fades out whole before it meets a side, so that no figure is
    // seen cut by the edge and half of a 16 is never taken for a 6.
    const float width = std::max(target->figure->size.x, kNumberSize.x);
    const Ref<story::EdgeFade> fade = target->Get<story::EdgeFade>();
    fade->area = Rect::Around(Screen().centre(), Screen().size() - Vec2{width, 0});
    fade->fadeUnits = kFadeUnits;
    target->speed = speed;
    target->rowHeight = height;
    target->figure->flipX = speed > 0;
  }
}

void Gallery::Ask(const story::NumberProblem& problem) {
  question->text = problem.text;
  answer_ = problem.answer;
  possibleAnswers_ = problem.wrong;
  possibleAnswers_.push_back(answer_);
  timesUsed_.assign(possibleAnswers_.size(), 0);
}

int Gallery::getNumber(bool sparingly) {
  int index = Random().Index(possibleAnswers_);
  ++timesUsed_[index];
  if (sparingly && *std::min_element(timesUsed_.begin(), timesUsed_.end()) <= kMostUses) {
    while (timesUsed_[index] > kMostUses) index = Random().Index(possibleAnswers_);
  }
  return possibleAnswers_[index];
}

int Gallery::numberForNewPass(const Target& starting) {
  const bool shownElsewhere = std::any_of(targets.begin(), targets.end(), [&](const Ref<Target>& target) {
    return target.get() != &starting && target->number == answer_;
  });
  return shownElsewhere ? getNumber(false) : answer_;
}

void Gallery::DealNumbers() {
  for (const Ref<Target>& target : targets) target->Show(getNumber(true));
}

bool Gallery::Judge(const Target& target) {
  const bool right = target.number == answer_;
  game->GiveFeedback(target.position(), right);
  game->IncreaseScore(right ? kRightPoints : kWrongPoints);
  return right;
}

Routine Gallery::ChangeNumbers() {
  const auto scale = [this](float share) {
    for (const Ref<Target>& target : targets) target->label->SetLocalScale(share);
  };
  co_await Tween(kShrinkSeconds, [scale](float share) { scale(1 - share); });
  DealNumbers();
  co_await Tween(kShrinkSeconds, scale);
}

void Gallery::Update() {
  for (const Ref<Target>& target : targets) {
    const Vec3 place = target->position();
    const float along = place.x - passStart_ + target->speed * DeltaTime();
    if (along < 0 || along >= passLength_) target->Show(numberForNewPass(*target));
    float height = place.y;
    if (rowsFloat) {
      // A floating row bobs as one, at a phase of its own. What moves as one the window keeps as a single picture
      // and moves along, where targets that each turn a little in every frame it would draw anew, and all behind
      // them.
      height = target->rowHeight + kBobHeight * std::sin(SceneTime() * kBobPace + target->rowHeight);
    } else {
      target->figure->SetLocalAngle(kRockDegrees * std::sin(along * kRocksPerUnit));
    }
    target->SetPosition({passStart_ + Wrap(along, passLength_), height});
  }
}

void Focus::Update() {
  if (!gallery->game->playing()) return;
  if (!std::exchange(placed_, true)) StartClearOfTargets();
  if (dragging_ || stick->IsGrabbed()) {
    moving_ = true;
    locked_ = {};
    MoveAim(dragging_ ? input::PointerPosition()
                      : reticle->position().xy() + stick->direction() * kFocusSpeed * DeltaTime());
  } else if (std::exchange(moving_, false)) {
    LockOn();
  }
  if (locked_) DriftToCenter();
  reticle->colour = locked_ ? kit::kAttention : kWhite;
}

void Focus::StartClearOfTargets() {
  // Near the field's middle, on open ground out of every target's reach as play begins, so that Fire tapped at once
  // shoots nothing and the child moves the aim to a number of their own choosing; of such places, the one that the
  // targets stay farthest from over the first moments of play.
  constexpr float kLookAheadSeconds = 3, kStep = 0.5f, kRise = 1.5f, kStartSeconds = 0.5f, kClearMargin = 0.3f;
  const float left = std::max(kField.min.x, Screen().min.x) + kAimReach,
              right = std::min(kField.max.x, Screen().max.x) - kAimReach;
  Vec2 best = kField.centre();
  std::pair<float, float> clearest{-1, -1};
  for (float y = kField.centre().y - kRise; y <= kField.centre().y + kRise; y += kStep) {
    for (float x = left; x <= right; x += kStep) {
      float atStart = std::numeric_limits<float>::max(), later = atStart;
      for (const Ref<Target>& target : gallery->targets) {
        for (float t = 0; t <= kLookAheadSeconds; t += kStep / 2) {
          const float distance = Distance(target->position().xy() + Vec2{target->speed * t, 0}, {x, y});
          later = std::min(later, distance);
          if (t <= kStartSeconds) atStart = std::min(atStart, distance);
        }
      }
      const std::pair<float, float> clearness{std::min(atStart, kAimReach + kClearMargin), later};
      if (clearness > clearest) std::tie(clearest, best) = std::pair{clearness, Vec2{x, y}};
    }
  }
  MoveAim(best);
}

void Focus::MoveAim(Vec2 to) { reticle->SetPosition(NearestIn(kField, to)); }

Ref<Target> Focus::TargetUnderAim() const {
  Ref<Target> nearest;
  float reach = kAimReach;
  for (const Ref<Target>& target : gallery->targets) {
    const float distance = Distance(target->position(), reticle->position());
    if (distance > reach) continue;
    nearest = target;
    reach = distance;
  }
  return nearest;
}

void Focus::LockOn() {
  locked_ = TargetUnderAim();
  if (!locked_) return;
  lockOffset_ = (reticle->position() - locked_->position()).xy();
  lockedFor_ = 0;
  PlayEffect("tick");
  tutorial->ChangeStage(kFire);
}

void Focus::DriftToCenter() {
  lockedFor_ += DeltaTime();
  const Vec2 place = locked_->position().xy() + lockOffset_ * (1 - Clamp01(lockedFor_ / kGlideSeconds));
  MoveAim(place);
  if (place.x < kField.min.x || place.x > kField.max.x) locked_ = {};
}

void Focus::Fire() {
  const Ref<Target> target = locked_ ? locked_ : TargetUnderAim();
  if (!target || !shootAnswer(target)) return;
  locked_ = {};
  tutorial->ChangeStage(kDone);
}

Ref<Focus> AddControls(Scene& scene, Ref<Gallery> gallery, std::string fireWord) {
  const auto focus = NewObject(scene, "Field")->Add<Focus>();
  AddBox(focus, kField.size(), kField.centre());
  focus->gallery = gallery;
  focus->reticle = AddSprite(focus, "art/gallery/reticle", kField.centre(), 3.6f);
  // The joystick keeps to the bottom left corner of any screen and the fire button to the bottom right.
  focus->stick = KeepToEdges(kit::Stick(scene, {2.9, 2.6}), {-1, -1});

  const Ref<Object> controls = NewObject(scene, "Controls");
  gallery->question = kit::Sign(controls, {16, 14.7}, {17, 1.9}, "", 13);
  gallery->question->SetName("Question");
  const auto fire = kit::Button(controls, kFirePlace, std::move(fireWord),
                                {.size = {5.6, 2.8}, .colour = kit::kAttention, .fontSize = 11, .name = "Fire"});
  fire->OnTap(focus, &Focus::Fire)->hotkey = "space";
  KeepToEdges(fire->object(), {1, -1});
  gallery->game->controls.push_back(controls);
  gallery->game->controls.push_back(focus->stick);

  focus->tutorial = kit::Tutorial(scene);
  return focus;
}

Routine Fly(Ref<Node> missile, Ref<Node> target, float arc) {
  const Vec3 start = missile->position();
  co_await Tween(kFlightSeconds, [=](float share) {
    missile->SetPosition(Lerp(start, target->position(), share) + Vec3{0, arc * std::sin(share * kPi)});
    missile->SetLocalScale(Lerp(1, kFarScale, share));
  });
}

}  // namespace vorby::shooting_gallery
