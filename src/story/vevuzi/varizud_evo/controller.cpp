/*
 * Runs the level frame by frame and judges its answers. Movement walks Vorby along a ledge or
 * carries him along a climb, and its StandsAt decides which painting glows, shows its question and
 * opens on a tap. Opening stores the painting's panel in `open`, which holds back new steps until
 * Close clears it. The panels turn the pupil's input into right or wrong and hand that to
 * Answered; a right answer finishes the painting and closes the card, while a wrong one leaves it
 * open for another try.
 */
#include "story/vevuzi/varizud_evo/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::varizud_evo {
namespace {

constexpr Vec3 kFeedbackPlace{16, 9, -10};
/// How far a button must be held along its axis to count.
constexpr float kHeld = 0.5f;
/// What the walking must equal to count as standing on a ledge.
constexpr float kOnLedge = 0.05f;
// Compared with a squared distance in Carry, so it amounts to 0.00001 units.
constexpr float kArrived = 1e-10f;

}  // namespace

void Painting::OnTap() {
  const Ref<PaintingSettings> game = panel->game;
  if (done || !game->playing() || game->open) return;
  if (!game->movement->StandsAt(this)) {
    // Too far: the painting wobbles, and Vorby has to walk to it first.
    StartRoutine(Shake(sketch, 0.15f, 0.35f));
    return;
  }
  log::Debug("Varizud Evo: painting opened");
  game->Open(this);
}

// Walking and climbing.

bool Movement::StandsAt(Ref<Node> painting) const {
  if (carrying_) return false;
  const Vec3 feet = vorby->position(), at = painting->position();
  // The limit of 4 keeps out the paintings of the next ledge: from the lowest ledge, at 2.9, those
  // hang at 9.8, which is 6.9 up.
  return std::abs(feet.x - at.x) <= kPaintingReach && at.y > feet.y && at.y - feet.y < 4;
}

// The result points into `ledges`, so it holds only until that list changes. Null means that his
// feet are on no ledge, and Walk then stands still.
const Ledge* Movement::LedgeHere() const {
  const Vec3 feet = vorby->position();
  for (const Ledge& ledge : ledges) {
    if (std::abs(ledge.y - feet.y) < kOnLedge && feet.x >= ledge.left - kOnLedge && feet.x <= ledge.right + kOnLedge) {
      return &ledge;
    }
  }
  return nullptr;
}

void Movement::Update() {
  const Ref<PaintingSettings> game = Get<PaintingSettings>();
  // A climb under way comes before the check of the game's state, so that it ends on a ledge and
  // not in mid-air.
  if (carrying_) {
    if (TimeScale() > 0) Carry();
    return;
  }
  if (!game->playing() || game->open) {
    vorby->Play(kit::Move::Idle);
    return;
  }
  const Vec2 up = climbing->direction(), along = walking->direction();
  if (std::abs(up.y) > kHeld && StartClimb(up.y)) return;
  Walk(along.x);
}

// Takes the first climb with a fitting end in reach; false lets Update walk instead. Height
// decides too: up from 2.9 takes the rope at its foot, down from 7.6 at its top.
bool Movement::StartClimb(float vertical) {
  const Vec3 feet = vorby->position();
  for (const Climb& climb : climbs) {
    const Vec3 from = vertical > 0 ? climb.foot : climb.top, to = vertical > 0 ? climb.top : climb.foot;
    if (std::abs(feet.x - from.x) > kReach || std::abs(feet.y - from.y) > kOnLedge) continue;
    carrying_ = true;
    carryTo_ = to;
    carriedFor_ = 0;
    vorby->FaceTowards(to.x);
    vorby->Play(climb.bridge ? kit::Move::Walk : kit::Move::Jump);
    PlayEffect(climb.bridge ? "step" : "whoosh", 0.5f);
    return true;
  }
  return false;
}

void Movement::Carry() {
  carriedFor_ += DeltaTime();
  const Vec3 here = vorby->position();
  // He covers a share of what is left, so he slows as he nears; the clamp stops a frame over 0.4 s
  // from overshooting. After 1.25 s about 4% still remains, so the time limit ends the carry and
  // sets him exactly on the end, where LedgeHere finds him.
  const float share = std::clamp(2.5f * DeltaTime(), 0.f, 1.f);
  vorby->SetPosition(here + (carryTo_ - here) * share);
  if (carriedFor_ >= kCarrySeconds || Dot(carryTo_ - vorby->position(), carryTo_ - vorby->position()) < kArrived) {
    vorby->SetPosition(carryTo_);
    carrying_ = false;
    vorby->Play(kit::Move::Idle);
  }
}

void Movement::Walk(float horizontal) {
  const Ledge* ledge = LedgeHere();
  if (std::abs(horizontal) < kHeld || !ledge) {
    vorby->Play(kit::Move::Idle);
    return;
  }
  const Vec3 feet = vorby->position();
  // The clamp keeps him from walking off. At an end x equals feet.x, and he idles although the
  // button is held.
  const float x = std::clamp(feet.x + (horizontal > 0 ? kSpeed : -kSpeed) * DeltaTime(), ledge->left, ledge->right);
  vorby->Face(horizontal > 0 ? kit::Facing::Right : kit::Facing::Left);
  vorby->Play(x == feet.x ? kit::Move::Idle : kit::Move::Walk);
  vorby->SetPosition({x, feet.y, feet.z});
}

// The game.

void PaintingSettings::Open(Ref<Painting> painting) {
  open = painting->panel;
  // The card is built once; a later opening shows the same one, with the digits or marks left on
  // it.
  if (!open->root) open->build();
  open->root->SetActive(true);
  PlayEffect("pop");
  tutorial->Finish();
}

void PaintingSettings::Close() {
  if (!open) return;
  open->root->SetActive(false);
  open = {};
}

void PaintingSettings::HelpMenu() {
  GenericSettings::HelpMenu();
  if (movement) movement->vorby->Play(kit::Move::Idle);
}

void PaintingSettings::Right(Ref<Painting> painting) {
  IncreaseScore(kRightPoints);
  NewChallenge(true);
  GiveFeedback(kFeedbackPlace, true);
  ++correctAns;
  painting->done = true;
  painting->sketch->SetActive(false);
  painting->finished->SetActive(true);
  painting->glow->SetActive(false);
  StartRoutine(PopIn(painting->finished, 0.4f));
  kit::Confetti(painting->position());
  Close();
  movement->vorby->Play(kit::Move::Cheer);
  if (yunna) yunna->Play(kit::Move::Cheer);
}

void PaintingSettings::Wrong() {
  IncreaseScore(kWrongPoints);
  NewChallenge(false);
  GiveFeedback(kFeedbackPlace, false);
}

void PaintingSettings::update() {
  for (const Ref<Painting>& painting : paintings) {
    painting->glow->SetActive(!painting->done && !open && movement->StandsAt(painting));
  }
  ShowNextQuestion();
  if (tutorial && tutorial->currentStage() == 0 && playing()) {
    for (const Ref<Painting>& painting : paintings) {
      if (!painting->done && movement->StandsAt(painting)) tutorial->ChangeStage(1);
    }
  }
  if (correctAns >= kPaintings && !done_) {
    done_ = true;
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
  }
}

void PaintingSettings::ShowNextQuestion() {
  Ref<Painting> here;
  for (const Ref<Painting>& painting : paintings) {
    if (!painting->done && movement->StandsAt(painting)) here = painting;
  }
  nextQuestion->parent()->SetActive(here && !open);
  if (here) nextQuestion->text = here->panel->prompt;
}

// The questions.

void PaintingPanel::Answered(bool right) {
  if (!game->playing()) return;
  if (right) {
    game->Right(painting);
    return;
  }
  game->Wrong();
  // The feedback lies behind the card, so the card says it too.
  StartRoutine(Shake(card, 0.2f, 0.35f));
  const Ref<Sprite> cross = AddSprite(card, "art/ui/wrong-mark", {0, -4.7f, 0}, 1.8f);
  cross->SetOrder(20);
  Destroy(cross->object(), 0.8f);
}

void NumberLinePanel::Mark(Vec3 point) {
  if (!game->playing()) return;
  // A tap 9.6 units from the 0 is marked as 48, which is right for 47; one beyond an end counts as
  // that end.
  const float along = std::clamp(point.x - line->position().x, 0.f, kLineLength);
  const float marked = MarkedValue(along);
  const bool right = MarkIsRight(number, marked);
  log::Debug("Varizud Evo: {} marked as {:.1f}", number, marked);
  const Ref<Object> marker = Instantiate(right ? rightMarker : wrongMarker, line);
  marker->SetLocalPosition({along, 0, 0});
  marker->SetName(right ? "Right mark" : "Wrong mark");
  Answered(right);
}

void PictureCountPanel::Step(Place place, int by) {
  if (!game->playing()) return;
  const Digits changed = Change(digits, place, by);
  if (changed.value() == digits.value()) return;
  digits = changed;
  // All three labels are written, because one step can change several: a hundred added to 9 turns
  // a lone 9 into 1 0 9.
  const std::array<std::string, 3> texts = Shown(digits);
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->text = texts[i];
  PlayEffect("click", 0.6f);
}

void PictureCountPanel::Submit() { Answered(digits.value() == number); }

void PaintPotPanel::Drop(Worth worth, Vec3 point) {
  if (!game->playing()) return;
  const Vec3 local = point - canvas->position();
  if (std::abs(local.x) > canvasSize.x / 2 || std::abs(local.y) > canvasSize.y / 2) return;
  if (worth == Worth::None) {
    // The sponge wipes off the painting that lies on top where it is let go.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
      const Vec3 at = (*mark)->localPosition();
      // The mark's kind is read from the name that DrawWorth gave it, here for the reach and below
      // for its worth.
      const float reach = (*mark)->name() == "100p" ? 1.3f : (*mark)->name() == "10p" ? 0.8f : 0.5f;
      if (std::abs(at.x - local.x) > reach || std::abs(at.y - local.y) > reach) continue;
      answer -= (*mark)->name() == "100p" ? 100 : (*mark)->name() == "10p" ? 10 : 1;
      Destroy(*mark);
      // base() of a reverse iterator points one element further on, so it is advanced first to
      // erase this very mark. Erasing spoils the iterators, hence the return.
      marks.erase(std::next(mark).base());
      PlayEffect("splash", 0.5f);
      return;
    }
    return;
  }
  // On a rock of 19 by 8.4 the centre stays within 8.3 across and 3 up or down, so a mark dropped
  // at the edge still lies almost wholly on it.
  const Vec2 room = canvasSize / 2 - Vec2{1.2f, 1.2f};
  const Vec3 at{std::clamp(local.x, -room.x, room.x), std::clamp(local.y, -room.y, room.y), 0};
  marks.push_back(drawMark(canvas, worth, at));
  answer += ValueOf(worth);
  PlayEffect("drop", 0.6f);
}

void PaintPotPanel::Submit() { Answered(answer == number); }

void PaintPot::Start() {
  GenericAnswerBoxes::Start();
  onLetGo = [](Ref<GenericAnswerBoxes> box) {
    const Ref<PaintPot> pot = box.As<PaintPot>();
    pot->panel->Drop(pot->worth, pot->position());
  };
}

}  // namespace vorby::vevuzi::varizud_evo
