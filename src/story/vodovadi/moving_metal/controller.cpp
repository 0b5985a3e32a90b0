#include "story/vodovadi/moving_metal/controller.h"

#include "engine/physics/body.h"
#include "engine/text/label.h"
#include "story/vodovadi/moving_metal/fractions.h"

namespace vorby::vodovadi::moving_metal {
namespace {

constexpr int kStackSize = 4;
constexpr float kLowestInStack = 1, kStackPitch = 1.25f;
/// A piece left on the platform that has somehow got this far from it is put back.
constexpr float kStrayDistance = 50;
constexpr float kSweepDelay = 1.5f, kSweepSeconds = 3;
constexpr Vec3 kSweep{-kPusherSweep, 0, 0};
/// The last part of the sweep, from the 16:9 stage's edge, where it shoves the pieces.
constexpr float kShoveLength = 17.5f;
constexpr float kLabelDepth = -0.1f;
constexpr int kSpokenStage = 4;
/// One unit fraction and its equivalents with numerators 2 to 5.
constexpr int kNamesPerUnit = 5;

Routine Slide(Ref<Node> node, Vec3 from, Vec3 to, float seconds) {
  for (float progress = 0; progress <= 1; progress += DeltaTime() / seconds) {
    node->SetPosition(Lerp(from, to, progress));
    co_await NextFrame();
  }
  node->SetPosition(to);
}

}  // namespace

bool IsPiece(const Node& node) {
  const std::string& name = node.name();
  return name.size() == 1 && name[0] >= '0' + kFirstBin && name[0] <= '0' + kLastBin;
}

void LevelOneSettings_Vodovadi::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("MetalOnTrack", &LevelOneSettings_Vodovadi::MetalOnTrack);
}

void LevelOneSettings_Vodovadi::Begin() {
  if (began) return ContinueGame();
  began = true;
  StartGame();
  if (tutorial) tutorial->ChangeStage(0);
}

void LevelOneSettings_Vodovadi::update() {
  if (spawner->children().empty()) return SpawnMetal();
  int index = 0;
  for (Ref<Object> piece : spawner->children()) {
    if (Distance(piece->position(), spawner->position()) > kStrayDistance) PutBack(piece, index);
    ++index;
  }
}

void LevelOneSettings_Vodovadi::PutBack(Ref<Object> piece, int place) {
  piece->SetPosition(spawner->position() + Vec3{0, kLowestInStack + kStackPitch * static_cast<float>(place)});
  piece->SetRotation({});
  if (auto body = piece->Get<Body>()) body->velocity = body->angularVelocity = {};
  MetalOnTrack();
}

void LevelOneSettings_Vodovadi::SpawnMetal() {
  for (int a = 0; a < kStackSize; ++a) {
    const Ref<Object> kind = metalTypes.at(Random().Index(metalTypes));
    const Vec3 place = spawner->position() + Vec3{0, kLowestInStack + kStackPitch * static_cast<float>(a)};
    const Ref<Object> piece = InstantiateAt(kind, place, spawner);
    piece->SetRotation({});
    const Ref<Label> label = piece->children().at(0)->Get<Label>();
    const int unit = std::stoi(label->text);
    const MetalFraction fraction = EquivalentOf(unit, Random());
    label->text = MetalLabel(fraction, stage == kSpokenStage);
    if (stage == kSpokenStage) {
      const auto name = piece->Add<MetalName>();
      name->player = this;
      name->index = kNamesPerUnit * (unit - kFirstBin) + fraction.numerator - 1;
    }
    label->SetLocalPosition({0, 0, kLabelDepth});
    piece->SetName(std::to_string(unit));
  }
  MetalOnTrack();
}

void LevelOneSettings_Vodovadi::MetalOnTrack() { StartRoutine(CleanUp(kSweepSeconds)); }

Routine LevelOneSettings_Vodovadi::CleanUp(float seconds) {
  if (std::exchange(running_, true)) co_return;
  co_await Seconds(kSweepDelay);
  // From beyond the widest screen it comes in to the 16:9 stage's edge, then shoves at the same pace as ever.
  const Vec3 home = pusher->position(), edge = home + Vec3{kShoveLength - kPusherSweep, 0, 0};
  const float approach = seconds * (kPusherSweep - kShoveLength) / kShoveLength;
  co_await Slide(pusher, home, edge, approach);
  co_await Slide(pusher, edge, home + kSweep, seconds);
  co_await Slide(pusher, home + kSweep, edge, seconds);
  co_await Slide(pusher, edge, home, approach);
  running_ = false;
}

void LevelOneSettings_Vodovadi::Answer(bool correct, Vec3 where) {
  NewChallenge(correct);
  GiveFeedback(where, correct);
  IncreaseScore(PointsFor(correct, stage));
}

void LevelOneSettings_Vodovadi::SayMetal(int index) {
  if (stage != kSpokenStage || !voice || index < 0 || index >= std::ssize(metalNames)) return;
  voice->SetMessage(introClip + " " + metalNames[index]);
  voice->ReadMessage();
}

void MetalBin::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> piece = other->object();
  if (!IsPiece(*piece)) return;
  // Lifted, a piece leaves the track for good; one still on it has not been dropped by the pupil. One that is being
  // pulled up passes through.
  if (piece->parent() == player->spawner) {
    if (!piece->Get<Body>()->kinematic) player->PutBack(piece, kStackSize);
    return;
  }
  player->Answer(piece->name() == target, position() + Vec3{0, 1.5f});
  Destroy(piece);
}

void CallVorby::OnTriggerStay(Ref<Collider> other) {
  if (IsPiece(*other->object())) player->MetalOnTrack();
}

}  // namespace vorby::vodovadi::moving_metal
