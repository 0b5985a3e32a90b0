#include "story/vevuzi/rovove_daverir/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vevuzi::rovove_daverir {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -25;
constexpr int kFirstBabies = 3, kExtraAt = 400, kSecondExtraAt = 600, kMostAnswers = 4;
constexpr Vec3 kFeedbackPlace{16, 9, 0};
constexpr float kNearWaypoint = 1, kRollSeconds = 1, kFriction = 2.4f, kSpinSpeed = 540;
/// The first steps: walking, then grabbing, then nothing once a baby is caught.
enum TutorialStage { kWalkStage, kGrabStage, kCaughtStage };
constexpr float kTongueSeconds = 0.22f, kFootprintSeconds = 0.3f;
/// Above his head, where Vorby carries a baby.
constexpr Vec3 kCarried{0, 2.2f, 0};

/// Nearer the bottom of the pen is nearer the child: it is drawn in front.
int DepthOrder(float y) { return 60 - static_cast<int>(y * 4); }

/// How far `apart` reaches into a space of `size` across and up, 1 at its edge. The space is nearly a box with round
/// corners, as a tag is, so that one baby's tag does not reach the next across a corner.
float SpaceBetween(Vec2 apart, Vec2 size) {
  const float across = apart.x / size.x, up = apart.y / size.y;
  return std::sqrt(std::sqrt(across * across * across * across + up * up * up * up));
}

Vec2 Clamped(Vec2 point, Rect area) {
  return {std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
}

}  // namespace

// The babies.

void BabyDino::Start() { SetWayPoint(); }

void BabyDino::SetWayPoint() {
  const Rect& area = settings->wander;
  targetLocation_ = {static_cast<float>(Random().Between(static_cast<int>(area.min.x), static_cast<int>(area.max.x))),
                     static_cast<float>(Random().Between(static_cast<int>(area.min.y), static_cast<int>(area.max.y)))};
}

void BabyDino::Update() {
  if (held) return;
  SetOrder(DepthOrder(position().y));
  const float dt = DeltaTime();
  Vec2 at = position().xy();
  if (spatOut) {
    at += velocity_ * dt;
    velocity_ *= std::exp(-kFriction * dt);
    // It bounces off the fence.
    const Rect& pen = settings->pen;
    if (at.x < pen.min.x || at.x > pen.max.x) velocity_.x = -velocity_.x;
    if (at.y < pen.min.y || at.y > pen.max.y) velocity_.y = -velocity_.y;
    SetPosition(Vec3(Clamped(at, pen)));
    body->SetLocalAngle(body->localAngle() - kSpinSpeed * dt * (velocity_.x < 0 ? -1.f : 1.f));
    if (Length(position().xy() - settings->stump) < settings->stumpRadius) settings->Captured(this);
    return;
  }
  const Vec2 offset = targetLocation_ - at;
  const float distance = Length(offset);
  if (distance < kNearWaypoint) {
    SetWayPoint();
    return;
  }
  const float pace = std::min(distance * speed, mostSpeed);
  at += offset / distance * pace * dt;
  // Babies keep apart, so that their tags can be read: a tag is wider than it is high, so they keep further apart
  // side by side than one behind another. One that meets another turns off towards somewhere else.
  bool met = false;
  for (const Ref<Object>& other : parent()->children()) {
    if (other == object()) continue;
    const Vec2 apart = at - other->position().xy();
    const float gap = SpaceBetween(apart, personalSpace);
    if (gap >= 1) continue;
    const Vec2 away = Length(apart) > 0.001f ? apart / Length(apart) : Vec2{1, 0};
    const float reach = 1 / SpaceBetween(away, personalSpace);
    at = other->position().xy() + away * reach;
    met = met || offset.x * away.x + offset.y * away.y < 0;
  }
  // Walking, it keeps no further back than where the babies wander, so that its tag stays clear of the hint over the
  // pen's far corner; one that has rolled further back walks down from there.
  at.y = std::min(at.y, std::max(settings->wander.max.y, position().y));
  SetPosition(Vec3(Clamped(at, settings->pen)));
  if (met) SetWayPoint();
  body->flipX = offset.x < 0;
}

void BabyDino::Launch(Vec2 velocity) {
  held = false;
  spatOut = true;
  velocity_ = velocity;
  StopRoutine("BackToRNG");
  StartRoutine(BackToRNG(), "BackToRNG");
}

Routine BabyDino::BackToRNG() {
  co_await Seconds(kRollSeconds);
  spatOut = false;
  body->SetLocalAngle(0);
  SetWayPoint();
}

// The teacher's requests.

void NurserySettings::Begin() {
  if (began) {
    GenericSettings::Begin();
    return;
  }
  GenericSettings::Begin();
  if (tutorial) tutorial->ChangeStage(0);
  if (storedText) {
    SpawnEasyQuestion();
    return;
  }
  for (int i = 0; i < kFirstBabies; ++i) SpawnDino();
  StartRoutine(SQ(), "SQ");
}

std::vector<Ref<BabyDino>> NurserySettings::Babies() const {
  std::vector<Ref<BabyDino>> babies;
  for (const Ref<Object>& child : dinos->children()) {
    if (const Ref<BabyDino> baby = child->Get<BabyDino>()) babies.push_back(baby);
  }
  return babies;
}

Ref<BabyDino> NurserySettings::NewDino() {
  // In at one of the pen's edges, the left, the right or the bottom, no further back than where the babies wander:
  // the hint lies over the far left corner.
  Vec3 at;
  const auto depth = [&] {
    return static_cast<float>(Random().Between(static_cast<int>(wander.min.y), static_cast<int>(wander.max.y)));
  };
  switch (Random().Between(0, 2)) {
    case 0:
      at = {pen.min.x, depth(), 0};
      break;
    case 1:
      at = {pen.max.x, depth(), 0};
      break;
    default:
      at = {static_cast<float>(Random().Between(static_cast<int>(wander.min.x), static_cast<int>(wander.max.x))),
            pen.min.y, 0};
  }
  const Ref<BabyDino> dino = Instantiate(babyDino, dinos)->Get<BabyDino>();
  dino->SetPosition(at);
  dino->settings = this;
  dino->body->picture = Picture(Decor().Pick({"art/vevuzi/sauropod", "stock/t-rex"}));
  return dino;
}

std::string RequestText(const Request& request) {
  // The request's template holds "RNGN" for the digit and "VALZ" for the place word.
  constexpr char kTable[] = "Vevuzi/NumberNursery";
  constexpr int kRequest = 15, kFirstPlaceWord = 17, kFirstPlaceWordOfOne = 23;
  // The place word takes the form its digit asks for: French says "0 dizaine", as it says "1 dizaine".
  const bool one = PluralOf(TextReader::getLang(), request.digit) == Plural::One;
  const int word = (one ? kFirstPlaceWordOfOne : kFirstPlaceWord) + static_cast<int>(request.place);
  return Replace(Replace(TableText(kTable, 0, kRequest), "RNGN", std::to_string(request.digit)), "VALZ",
                 TableText(kTable, 0, word));
}

void NurserySettings::SpawnDino() {
  std::vector<int> taken;
  for (const Ref<BabyDino>& baby : Babies()) taken.push_back(baby->number);
  const Ref<BabyDino> dino = NewDino();
  dino->number = NewDinoNumber(taken, Random());
  dino->label->text = WholeNumber(dino->number);
}

void NurserySettings::SpawnEasyDino(const std::string& answer) {
  const Ref<BabyDino> dino = NewDino();
  dino->answer = answer;
  dino->label->text = NumberMarks(answer);
}

Routine NurserySettings::SQ() {
  // A baby that has just gone into the stump leaves at the end of this frame.
  co_await NextFrame();
  std::vector<int> numbers;
  for (const Ref<BabyDino>& baby : Babies()) {
    if (!baby->held) numbers.push_back(baby->number);
  }
  request_ = DrawRequest(numbers, Random());
  request->text = RequestText(request_);
  log::Debug("Rovove Daverir: {}", request->text);
}

void NurserySettings::SpawnEasyQuestion() {
  const SheetQuestion asked = vevuzi::SpawnEasyQuestion(NumPlaceQuestions::Shared(), SheetLevel(), Random());
  request->text = NumberMarks(asked.text);
  correctAnswerString_ = asked.correctAnswerString();
  log::Debug("Rovove Daverir: {} ({})", asked.text, correctAnswerString_);
  for (const std::string& answer : AnswersToShow(asked, kMostAnswers, Random())) SpawnEasyDino(answer);
}

bool NurserySettings::carries(const BabyDino& dino) const {
  return storedText ? dino.answer == correctAnswerString_ : Answers(dino.number, request_);
}

void NurserySettings::Captured(Ref<BabyDino> dino) {
  if (!playing()) return;
  const bool right = carries(*dino);
  log::Debug("Rovove Daverir: {} rolls into the stump, {}", dino->label->text, right ? "right" : "wrong");
  GiveFeedback(kFeedbackPlace, right);
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kWrongPoints);
    dino->StopRoutine("BackToRNG");
    dino->spatOut = false;
    dino->body->SetLocalAngle(0);
    dino->SetWayPoint();
    return;
  }
  IncreaseScore(kRightPoints);
  if (tutorial) tutorial->ChangeStage(kCaughtStage);
  kit::Puff(Vec3(stump) + Vec3{0, 0.6f, 0}, {.colour = kWhite});
  if (storedText) {
    for (const Ref<BabyDino>& baby : Babies()) {
      if (!baby->held) Destroy(baby->object());
    }
    // The answers of the question before are no use now, even one that Vorby carries.
    for (const Ref<BabyDino>& baby : Babies()) {
      if (baby->held) baby->answer.clear();
    }
    SpawnEasyQuestion();
    return;
  }
  Destroy(dino->object());
  SpawnDino();
  if (scoreCount >= kExtraAt && !extra1_) SpawnDino(), extra1_ = true;
  if (scoreCount >= kSecondExtraAt && !extra2_) SpawnDino(), extra2_ = true;
  StartRoutine(SQ(), "SQ");
}

// Vorby.

void TapToWalk::Update() {
  if (!settings->playing()) return;
  vorby->SetOrder(DepthOrder(vorby->position().y));
  const std::optional<Vec2> held = surface->HeldPoint();
  const Vec2 at = vorby->position().xy();
  const Vec2 target = held ? Clamped(*held, settings->pen) : at;
  const Vec2 offset = target - at;
  const float distance = Length(offset);
  if (!held || distance < 0.05f) {
    if (vorby->move() == kit::Move::Walk) vorby->Play(kit::Move::Idle);
    return;
  }
  // Once he walks, the first steps move on from walking to grabbing.
  if (settings->tutorial && settings->tutorial->currentStage() == kWalkStage)
    settings->tutorial->ChangeStage(kGrabStage);
  if (Length(*held - at) > 0.3f) facing_ = Normalised(*held - at);
  aim->SetLocalAngle(std::atan2(facing_.y, facing_.x) * 180 / kPi);
  vorby->FaceTowards(held->x);
  vorby->Play(kit::Move::Walk);
  const float pace = std::min(distance * speed, mostSpeed);
  vorby->SetPosition(Vec3(at + offset / distance * std::min(pace * DeltaTime(), distance)));
  sinceFootprint_ += DeltaTime();
  if (sinceFootprint_ >= kFootprintSeconds) {
    sinceFootprint_ = 0;
    leftFoot_ = !leftFoot_;
    const Vec2 side = Vec2{-facing_.y, facing_.x} * (leftFoot_ ? 0.25f : -0.25f);
    const Ref<Object> print = Instantiate(footprint);
    print->SetPosition(Vec3(at + side));
    print->SetLocalAngle(std::atan2(facing_.y, facing_.x) * 180 / kPi - 90);
  }
}

void FadeOutFP::Start() { StartRoutine(Fade(), "Fade"); }

Routine FadeOutFP::Fade() {
  co_await Seconds(2);
  co_await FadeTo(object(), 0, 0.5f);
  Destroy(object());
}

// The tongue.

Vec3 Tongue::Mouth() const { return walker->vorby->position() + Vec3{0, 1.3f, 0}; }

void Tongue::GrabOrDrop() {
  if (!settings->playing() || busy_) return;
  if (!eaten()) {
    StartRoutine(TongueOut(), "TongueOut");
    return;
  }
  // Drop: the baby flies off the way Vorby faces.
  const Ref<BabyDino> baby = babyGO_;
  babyGO_ = {};
  baby->SetParent(settings->dinos);
  baby->SetLocalScale(1);
  baby->SetPosition(walker->vorby->position() + Vec3(walker->facing() * 0.8f));
  baby->Launch(walker->facing() * launchSpeed);
  PlayEffect("whoosh");
  walker->vorby->Play(kit::Move::Jump);
  dinoText->object()->SetActive(false);
  fireButton->SetText(grabWord);
}

Routine Tongue::TongueOut() {
  busy_ = true;
  fireButton->SetPressable(false);
  PlayEffect("boing");
  tongue->SetActive(true);
  Ref<BabyDino> caught;
  for (float t = 0; t < 2; t += DeltaTime() / kTongueSeconds) {
    const float out = t < 1 ? t : 2 - t;
    const Vec3 mouth = Mouth(), tip = mouth + Vec3(walker->facing() * (reach * out));
    tongue->points = {mouth, tip};
    if (!caught && t < 1) {
      for (const Ref<Object>& child : settings->dinos->children()) {
        const Ref<BabyDino> baby = child->Get<BabyDino>();
        if (!baby || baby->held || baby->spatOut) continue;
        if (Distance(baby->position() + Vec3{0, 0.8f, 0}, tip) < catchRadius) {
          caught = baby;
          baby->held = true;
          baby->spatOut = true;
          t = 2 - t;
          PlayEffect("pop");
          break;
        }
      }
    }
    if (caught) caught->SetPosition(tip - Vec3{0, 0.8f, 0});
    co_await NextFrame();
  }
  tongue->SetActive(false);
  if (caught) {
    babyGO_ = caught;
    caught->SetParent(walker->vorby);
    caught->SetLocalPosition(kCarried);
    caught->SetLocalScale(0.7f);
    caught->SetOrder(5);
    fireButton->SetText(dropWord);
    // The grab hint has done its work, and would lie over the baby's number when Vorby carries it into the corner.
    if (settings->tutorial) settings->tutorial->ChangeStage(kCaughtStage);
    dinoText->text = settings->storedText ? caught->answer : valueWords + " " + caught->label->text;
    dinoText->object()->SetActive(true);
  }
  fireButton->SetPressable(true);
  busy_ = false;
}

}  // namespace vorby::vevuzi::rovove_daverir
