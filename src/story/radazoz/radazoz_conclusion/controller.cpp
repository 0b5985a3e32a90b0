/*
 * Runs the walk through the cave frame by frame: keys become steps or speed, the solid blocks
 * correct the new position, and only then are the sea, jets, Vezlings, flags and the end tested
 * against it. A tapped star hands itself to the settings object, which keeps it open until a right
 * answer; that answer wakes the star's platforms and jets and closes the panel. Platforms and
 * Vezlings move in their own updates, and a platform takes its rider along. Once `ended_` is set,
 * the settings object's update does nothing more.
 */
#include "story/radazoz/radazoz_conclusion/controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "texts/units.h"
#include "topics/common/question.h"

namespace vorby::radazoz::radazoz_conclusion {
namespace {

/// The problem as shown: a number and the word after it ("89 gems") never part at the end of a line, and the numbers
/// carry the pupil's language's marks.
std::string Shown(const std::string& problem) {
  constexpr char kNoBreakSpace[] = "\u00A0";
  std::string shown;
  for (size_t i = 0; i < problem.size(); ++i) {
    // `isdigit` is defined only for unsigned char values, hence the cast: a byte of a longer
    // letter can be negative as a plain char.
    const bool afterNumber = i > 0 && std::isdigit(static_cast<unsigned char>(problem[i - 1]));
    // A letter of any script: an English one, or the first byte of a longer one.
    const unsigned char next = i + 1 < problem.size() ? problem[i + 1] : ' ';
    const bool beforeWord = std::isalpha(next) || next >= 0xC0;
    if (problem[i] == ' ' && afterNumber && beforeWord) {
      shown += kNoBreakSpace;
    } else {
      shown += problem[i];
    }
  }
  return NumberMarks(shown);
}

constexpr float kGravity = 9.81f;
// Up at 7 against a gravity of 9.81, he rises about 2.5 units and flies about 1.4 seconds, so some
// 5.7 units across on level ground: too little for a pit 10 wide or a ledge 6 up.
constexpr Vec2 kJump{4, 7};
constexpr float kStompBounce = 6, kJetLift = 15;
// A jump's 4 across is already over the limit, so holding the key on does not lengthen it; the
// push steers a jump back, or a water jet's lift to the side.
constexpr float kAirPush = 0.5f, kAirSpeedLimit = 2;
constexpr float kStill = 0.01f;
constexpr float kHalfWidth = 0.55f, kHeight = 2.1f;
constexpr float kDamage = 5;
constexpr float kHurtSeconds = 1.2f;  ///< after a Vezling's touch, when no other can hurt
constexpr int kRightPoints = 75, kWrongPoints = -10;
constexpr int kAnswers = 4;  ///< on the buttons of a star of the sheet
constexpr float kScatterWait = 3, kReassemblyStep = 0.02f, kReassemblyShare = 0.01f;
constexpr float kArrived = 0.1f;
/// How much of the next question's card shows while Vorby is behind it, and how long it takes to fade.
constexpr float kSeeThrough = 0.25f, kFadeSeconds = 0.2f;
constexpr float kFlagReach = 1.2f;
constexpr char kJumpSound[] = "audio/effects/jump", kSplash[] = "audio/effects/splash", kHurt[] = "audio/effects/hurt",
               kBoing[] = "audio/effects/boing", kTeleport[] = "audio/effects/teleport",
               kCheer[] = "audio/effects/cheer", kUnlock[] = "audio/effects/unlock";

// Edges that only touch do not overlap, so a box set right against a wall is not pushed again.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// A two-leg patrol between two places, turning within `kArrived` of each; returns whether it heads out.
bool Patrol(Node& node, Vec3 home, Vec3 away, float step, bool headingOut) {
  const Vec3 target = headingOut ? away : home;
  node.SetPosition(MoveTowards(node.position(), target, step));
  // The flipped heading takes effect at the next call, so the caller must store what comes back.
  if (Distance(node.position(), target) < kArrived) return !headingOut;
  return headingOut;
}

}  // namespace

Rect TCSolid::area() const {
  // The position is the middle. It is read at each call, so the area of a raft moves with it.
  const Vec2 centre = position().xy();
  return {centre - size / 2, centre + size / 2};
}

void TCMovingPlatform::Update() {
  if (!active || TimeScale() == 0) return;
  const Vec3 before = position();
  moveToNewSpot_ = Patrol(*this, startPosition_, moveTo, speed * DeltaTime(), moveToNewSpot_);
  // The rider gets the way really covered, which may be shorter than a full step near the turning
  // place, so he does not slide on the deck.
  if (rider) rider->Move(position() - before);
}

void TCWaterBoost::Activate() {
  active = true;
  if (water) water->SetActive(true);
  kit::Splash(position() + Vec3{0, 1, 0});
}

bool TCWaterBoost::Lifts(Vec3 feet) const {
  const Vec3 here = position();
  return active && std::abs(feet.x - here.x) < size.x / 2 && feet.y >= here.y - 0.2f && feet.y < here.y + size.y;
}

void TCEnemy::Start() { startPosition_ = position(); }

void TCEnemy::Update() {
  if (!canMove_ || TimeScale() == 0) return;
  moveToNewSpot_ = Patrol(*this, startPosition_, moveTo, speed * DeltaTime(), moveToNewSpot_);
  // Right when heading out and out lies to the right, or when heading home and out lies to the
  // left.
  if (looks) looks->Face(moveToNewSpot_ == (moveTo.x > startPosition_.x) ? kit::Facing::Right : kit::Facing::Left);
  if (looks) looks->Play(kit::Move::Walk);
}

void TCEnemy::Stomped() {
  // Touches() skips a Vezling that cannot move, so a second stomp cannot come while the parts fly,
  // and the poses saved below are those of a whole Vezling.
  canMove_ = false;
  PlayOneShot(kBoing);
  startPositions_.clear();
  startAngles_.clear();
  velocities_.clear();
  for (const Ref<Object>& part : parts) {
    startPositions_.push_back(part->localPosition());
    startAngles_.push_back(part->localAngle());
    velocities_.push_back({static_cast<float>(Random().Between(1, 4)) * (Random().Chance() ? -1 : 1),
                           static_cast<float>(Random().Between(1, 4)), 0});
  }
  StartRoutine(Reassemble());
}

Routine TCEnemy::Reassemble() {
  if (looks) looks->Play(kit::Move::Sad);
  // The parts fly apart and fall.
  for (float t = 0; t < kScatterWait; t += DeltaTime()) {
    for (size_t i = 0; i < parts.size(); ++i) {
      velocities_[i].y -= kGravity * DeltaTime();
      parts[i]->SetLocalPosition(parts[i]->localPosition() + velocities_[i] * DeltaTime());
      // A part flying at 2 units a second across turns 180 degrees a second, and the other way
      // round when it flies left.
      parts[i]->SetLocalAngle(parts[i]->localAngle() + velocities_[i].x * 90 * DeltaTime());
    }
    co_await NextFrame();
  }
  // Then they ease back together, a little nearer each step.
  for (float t = 0; t < 1; t += kReassemblyShare) {
    for (size_t i = 0; i < parts.size(); ++i) {
      // `t` is a share of the way still left, not of the whole way, so the parts hardly stir at
      // first and then close in quickly. Some 100 steps of 0.02 seconds take about two seconds.
      parts[i]->SetLocalPosition(Lerp(parts[i]->localPosition(), startPositions_[i], t));
      parts[i]->SetLocalAngle(Lerp(parts[i]->localAngle(), startAngles_[i], t));
    }
    co_await Seconds(kReassemblyStep);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    // Set exactly at the end, so that no small remainder builds up over several stomps.
    parts[i]->SetLocalPosition(startPositions_[i]);
    parts[i]->SetLocalAngle(startAngles_[i]);
  }
  // Only now does it patrol again, and can it hurt or be stomped.
  canMove_ = true;
}

bool TCQuestionPoint::Contains(Vec3 feet) const {
  const Vec3 here = position();
  return std::abs(feet.x - here.x) < reach.x / 2 && feet.y > here.y - reach.y / 2 && feet.y < here.y + reach.y / 2;
}

void TCQuestionPoint::NewQuestion(int qNum) {
  // Keeps the number within the table of kinds; any other leaves the star's text and answer as
  // they were.
  if (qNum < 0 || qNum >= kProblemKinds) {
    log::Warning("question point {} has no word problem {}", object()->name(), qNum);
    return;
  }
  // The namespace is needed, as this method's own name hides the free function.
  const WordProblem problem = radazoz_conclusion::NewQuestion(qNum, settings->templates, Random());
  text = problem.text;
  answer = std::to_string(problem.answer);
  log::Debug("{}: {} = {}", object()->name(), text, answer);
}

void TCQuestionPoint::SpawnEasyQuestion(AdditionsAsker& asker) {
  const AdditionQuestion asked = asker.Next();
  text = asked.text;
  answer = asked.Label(asked.answer);
  // The answer and the three wrong ones that the subject offers beside it.
  optionalAnswers = asked.Options(kAnswers, Random());
  Random().Shuffle(optionalAnswers);
  log::Debug("{}: {} = {}", object()->name(), text, answer);
}

void TCQuestionPoint::OnTap() {
  // A tap counts only while Vorby stands at the star, so he has to reach it before he can read its
  // problem here.
  if (done_ || !settings->playing() || !Contains(settings->position())) return;
  settings->Open(Ref<TCQuestionPoint>(this));
}

void TCQuestionPoint::ActivatePlatforms() {
  for (const Ref<Node>& piece : activateThese) {
    // A piece may carry either component; the reference for the one it lacks is empty and is
    // passed over.
    if (const Ref<TCMovingPlatform> platform = piece->Get<TCMovingPlatform>()) platform->Activate();
    if (const Ref<TCWaterBoost> jet = piece->Get<TCWaterBoost>()) jet->Activate();
  }
}

void TCQuestionPoint::Done() {
  done_ = true;
  if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(false);
  // The sparkles need the star's place, so they come before it is destroyed.
  kit::Sparkles(star->position());
  Destroy(star);
  ActivatePlatforms();
}

// The level.

void TCSettings::Start() {
  GenericSettings::Start();
  walking = false;
  facingLeft = false;
  spawnPoint = position();
  panel->SetActive(false);
  additions_.Choose("", true);
  for (const Ref<TCQuestionPoint>& point : points) {
    // Must come before the question is made, since NewQuestion reads the templates through it.
    point->settings = Ref<TCSettings>(this);
    if (fromSheet) {
      point->SpawnEasyQuestion(additions_);
    } else {
      point->NewQuestion(point->questionType);
    }
  }
  calculator->object()->SetActive(!fromSheet);
  calcAnswerBox->object()->SetActive(!fromSheet);
  for (const Ref<GenericMenus>& button : answerButtons) button->object()->SetActive(fromSheet);
  calculator->onKey = [this](const std::string& key) {
    // Takes no more once the typed text is as long as the answer: with 60 as the answer, a third
    // digit is ignored.
    if (open_ && calcAnswerBox->text.size() < open_->answer.size()) calcAnswerBox->text += key;
  };
  calculator->onDelete = [this] { calcAnswerBox->text.clear(); };
  calculator->onSubmit = [this] { Submit(); };
  ShowStarsAnswered();
  health->SetShare(hp / 100);
}

void TCSettings::Hold(int direction, bool held) {
  held_[direction > 0 ? 1 : 0] = held;
  if (!held) {
    walking = false;
    // In the air he keeps his pose; letting go of a key changes it only on the ground.
    if (vorby && canJump) vorby->Play(kit::Move::Idle);
  }
}

// Only noted here; Walk() uses it up in its next run, so that one press gives one jump.
void TCSettings::Jump() { jumpAsked_ = true; }

void TCSettings::update() {
  if (!playing() || ended_) return;
  const float seconds = DeltaTime();
  // An open question stops the keys, but Move() still runs, so he falls, lands and rides on behind
  // the panel.
  if (!open_) Walk(seconds);
  Move(seconds);
  Touches();
  ShowNextQuestion();
}

void TCSettings::ShowNextQuestion() {
  if (!nextCard) return;
  Ref<TCQuestionPoint> next;
  for (const Ref<TCQuestionPoint>& point : points) {
    // The leftmost star not yet answered, wherever Vorby stands; one he has passed by keeps its
    // card until it is answered.
    if (!point->done() && (!next || point->position().x < next->position().x)) next = point;
  }
  nextCard->SetActive(next && !open_);
  if (!next) return;
  // The card is fitted again only when its words change, not in each frame.
  if (const std::string shown = Shown(next->text); nextQuestion->text != shown) {
    nextQuestion->text = shown;
    FitNextCard();
  }
  // A jump from a ledge or a water jet carries Vorby up to the card, which then lets him show through.
  const Ref<Camera> camera = MainCamera();
  // The card stays put on the screen while Vorby is in the world, so the camera's shift across is
  // taken off before the two are compared.
  const Vec3 feet = position() - (camera ? Vec3{camera->position().x - kStageCentre.x, 0, 0} : Vec3{});
  const bool behind = Box(feet).Overlaps(Rect::Around(nextCard->position().xy(), nextCardSize));
  const float opacity = MoveTowards(nextCard->opacity(), behind ? kSeeThrough : 1, DeltaTime() / kFadeSeconds);
  nextCard->SetOpacity(opacity);
}

void TCSettings::FitNextCard() {
  // A sum's card widens, its left edge kept, for a question in words that it cannot hold at its least size, such as
  // "Start at 2,982,786 and count back 1,000,000." in a longer language.
  const float left = nextCard->localPosition().x - nextCardSize.x / 2;
  const auto setWidth = [&](float width) {
    nextCardSize.x = width;
    nextCard->SetLocalPosition({left + width / 2, nextCard->localPosition().y, nextCard->localPosition().z});
    if (nextFace) nextFace->size.x = width;
    if (nextStar) nextStar->object()->SetLocalPosition({-width / 2 + 1.1f, 0, 0});
    nextQuestion->box.x = width - 2.8f;
  };
  setWidth(nextUsualWidth);
  if (nextQuestion->overflows() && nextWidestWidth > nextUsualWidth) setWidth(nextWidestWidth);
}

void TCSettings::ShowStarsAnswered() {
  const auto answered = std::count_if(points.begin(), points.end(), [](const auto& p) { return p->done(); });
  starsAnswered->text = fmt::format("{}/{}", answered, points.size());
}

Rect TCSettings::Box(Vec3 feet) const {
  // The position is the middle of his soles: the box reaches 0.55 to each side and 2.1 up.
  return {{feet.x - kHalfWidth, feet.y}, {feet.x + kHalfWidth, feet.y + kHeight}};
}

void TCSettings::Walk(float seconds) {
  // Both directions at once cancel out to 0, and a button together with its key still counts as 1.
  const int direction = (held_[1] || input::KeyHeld("right")) - (held_[0] || input::KeyHeld("left"));
  const bool jump = std::exchange(jumpAsked_, false) || input::KeyPressed("space") || input::KeyPressed("up");
  if (direction != 0) {
    facingLeft = direction < 0;
    vorby->Face(facingLeft ? kit::Facing::Left : kit::Facing::Right);
    if (tutorial && tutorial->currentStage() == 0) tutorial->ChangeStage(1);
    if (canJump) {
      // A step goes straight into the position and may end inside a wall; Move(), which runs next,
      // puts him back at its side.
      SetPosition(position() + Vec3{direction * speed * seconds, 0, 0});
      walking = true;
      vorby->Play(kit::Move::Walk);
    } else if (velocity.x * direction < kAirSpeedLimit) {
      velocity.x += direction * speed * kAirPush * seconds;
    }
  } else if (walking) {
    walking = false;
  }
  if (jump && canJump) {
    if (tutorial && tutorial->currentStage() == 1) tutorial->ChangeStage(2);
    // A jump carries him forward the way he faces, even from standing still.
    velocity = {facingLeft ? -kJump.x : kJump.x, kJump.y, 0};
    canJump = false;
    PlayOneShot(kJumpSound, 0.6f);
    vorby->Play(kit::Move::Jump);
  }
  if (canJump && !walking && vorby->move() != kit::Move::Jump) vorby->Play(kit::Move::Idle);
}

void TCSettings::Move(float seconds) {
  Vec3 feet = position();
  const float dx = velocity.x * seconds;
  // Across first: what it walks into stops it at its side.
  feet.x += dx;
  for (const Ref<TCSolid>& solid : solids) {
    const Rect wall = solid->area();
    if (!solid->object()->active() || !Overlap(Box(feet), wall)) continue;
    // Without this, the floor under his feet would count as a wall and push him off its edge.
    if (feet.y >= wall.max.y - 0.05f) continue;  // standing on it
    feet.x = feet.x < wall.centre().x ? wall.min.x - kHalfWidth : wall.max.x + kHalfWidth;
    velocity.x = 0;
  }
  // Then up and down: landing on something stops the fall, and the feet stay on it.
  velocity.y -= kGravity * seconds;
  const float dy = velocity.y * seconds;
  feet.y += dy;
  const Ref<TCMovingPlatform> wasRiding = riding_;
  riding_ = {};
  for (const Ref<TCSolid>& solid : solids) {
    const Rect top = solid->area();
    if (!solid->object()->active() || !Overlap(Box(feet), top)) continue;
    // `feet.y - dy` is the height before this step: falling 0.3 from 3.2 to 2.9, he lands on a top
    // at 3. If he was already more than 0.3 below the top, he is not lifted onto it.
    if (dy <= 0 && feet.y - dy >= top.max.y - 0.3f) {
      feet.y = top.max.y;
      // Gravity pulls him a little into the floor in each frame he stands; that speed stays under
      // 1 at ordinary frame rates, so only a real fall sounds.
      if (velocity.y < -1) PlayOneShot("audio/effects/land", 0.4f);
      velocity = {};
    } else if (dy > 0) {
      feet.y = top.min.y - kHeight;
      velocity.y = 0;
    }
  }
  // A platform rides him along while he stands on it, also half on the ground.
  for (const Ref<TCMovingPlatform>& platform : platforms) {
    const Rect top = platform->Get<TCSolid>()->area();
    // Landing sets the speed to exactly 0, which makes the plain comparison work. Each platform
    // needs a TCSolid beside it for its top.
    if (velocity.y == 0 && std::abs(feet.y - top.max.y) < 0.05f && feet.x + kHalfWidth > top.min.x &&
        feet.x - kHalfWidth < top.max.x) {
      riding_ = platform;
    }
  }
  SetPosition(feet);
  // Passed on only when it changes, the old platform letting go before the new one takes hold, so
  // that two never carry him at once.
  if (wasRiding != riding_) {
    if (wasRiding) wasRiding->rider = {};
    if (riding_) riding_->rider = object();
  }
  // Walk() reads this in the next frame to tell ground from air.
  canJump = std::abs(velocity.y) < kStill;
  if (!canJump && vorby->move() != kit::Move::Jump) vorby->Play(kit::Move::Fall);
}

void TCSettings::Touches() {
  const Vec3 feet = position();
  if (feet.y < fallBelow) {
    PlayOneShot(kSplash);
    SetPosition(spawnPoint);
    velocity = {};
    TakeDamage(kDamage);
    // Damage comes first, so a fall that takes the last health ends the game and is not counted
    // towards a checkpoint.
    if (!ended_) VorbyDied();
    return;
  }
  for (const Ref<TCWaterBoost>& jet : jets) {
    // Throws him again only once he has slowed below 14, so the splash does not sound in every
    // frame. From a speed of 15 he rises about 11 units, well over a ledge 6 up.
    if (jet->Lifts(feet) && velocity.y < kJetLift - 1) {
      velocity.y = kJetLift;
      canJump = false;
      PlayOneShot(kSplash, 0.7f);
    }
  }
  hurtFor_ = std::max(0.f, hurtFor_ - DeltaTime());
  for (const Ref<TCEnemy>& enemy : enemies) {
    if (!enemy->canMove()) continue;
    const Vec3 at = enemy->position();
    const Rect body{{at.x - 0.6f, at.y}, {at.x + 0.6f, at.y + 1.6f}};
    if (!Overlap(Box(feet), body)) continue;
    // Coming down, or level, with his feet above the middle of its 1.6 height is a stomp; any
    // other touch hurts, unless he was hurt a moment ago.
    if (feet.y > at.y + 0.8f && velocity.y <= 0) {
      velocity.y = kStompBounce;
      enemy->Stomped();
    } else if (hurtFor_ == 0) {
      hurtFor_ = kHurtSeconds;
      PlayOneShot(kHurt);
      vorby->Play(kit::Move::Sad);
      TakeDamage(kDamage);
      // The knock of 1.4 below is more than the two half widths together, 0.55 and 0.6, so the
      // boxes part even when he stood right in its middle.
      velocity = {};
      // Knocked back out of its reach, so that one touch hurts once.
      SetPosition(feet + Vec3{feet.x < at.x ? -1.4f : 1.4f, 0, 0});
    }
  }
  for (const Ref<Object>& flag : flags) {
    if (!flag->active() || Distance(flag->position(), feet) > kFlagReach * 2) continue;
    if (std::abs(flag->position().x - feet.x) > kFlagReach) continue;
    spawnPoint = flag->position();
    // A used flag is out of play, so walking back past it does not move the place to come back to
    // again.
    flag->SetActive(false);
  }
  if (endOfTheCave &&
      Overlap(Box(feet), {endOfTheCave->position().xy() - endSize / 2, endOfTheCave->position().xy() + endSize / 2})) {
    ended_ = true;
    PlayOneShot(kCheer);
    vorby->Play(kit::Move::Cheer);
    kit::Confetti(endOfTheCave->position() + Vec3{0, 2, 0});
    IncreaseScore(EndBonus(timeCount, hp));
    EndGame();
  }
}

void TCSettings::VorbyDied() {
  PlayOneShot(kTeleport, 0.6f);
  kit::Sparkles(position() + Vec3{0, 1, 0});
  const int checkpoint = respawning_.Died();
  // -1 means that nothing moves; the upper bound covers a cave with fewer checkpoints than right
  // answers.
  if (checkpoint >= 0 && checkpoint < static_cast<int>(checkpoints.size())) spawnPoint = checkpoints[checkpoint];
}

void TCSettings::TakeDamage(float damage) {
  hp -= damage;
  health->SetShare(std::max(hp, 0.f) / 100);
  // With 5 lost at a time, the twentieth touch or fall uses up the 100. `ended_` keeps the game
  // from being ended here a second time.
  if (hp > 0 || ended_) return;
  hp = 0;
  ended_ = true;
  EndGame();
}

void TCSettings::Open(Ref<TCQuestionPoint> point) {
  open_ = point;
  // Keys held at this moment are forgotten, so he does not walk off by himself when the panel
  // closes.
  held_ = {};
  panel->SetActive(true);
  questionText->text = Shown(point->text);
  calcAnswerBox->text.clear();
  // A star with a word problem has no options, so the loop then leaves the buttons alone.
  for (size_t i = 0; i < answerButtons.size() && i < point->optionalAnswers.size(); ++i) {
    answerButtons[i]->SetText(NumberMarks(point->optionalAnswers[i]));
  }
  // No hint shows over the question: an open question is a stage without one.
  if (tutorial && tutorial->currentStage() < 3) tutorial->ChangeStage(3);
  // The hint that follows the first right answer goes when the next star is opened.
  if (tutorial && tutorial->currentStage() == 4) tutorial->ChangeStage(5);
}

void TCSettings::Submit() {
  if (!open_) return;
  Answered(calcAnswerBox->text == open_->answer);
}

void TCSettings::EasyAnswer(int button) {
  if (!open_ || button >= static_cast<int>(open_->optionalAnswers.size())) return;
  // Compares the stored option, not the button's words, which carry the number marks of the
  // pupil's language.
  Answered(open_->optionalAnswers[button] == open_->answer);
}

void TCSettings::Answered(bool right) {
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  NewChallenge(right);
  GiveFeedback(panel->position() + Vec3{0, 4, 0}, right);
  // A wrong answer costs its points but leaves the question open, so he can try again.
  if (!right) return vorby->Play(kit::Move::Sad);
  respawning_.Answered();
  PlayOneShot(kUnlock);
  vorby->Play(kit::Move::Cheer);
  // Must come before `open_` is emptied, and before the stars are counted, since the count goes by
  // done().
  open_->Done();
  open_ = {};
  panel->SetActive(false);
  ShowStarsAnswered();
  // After the first right answer, once: the way is open.
  if (tutorial && tutorial->currentStage() == 3) tutorial->ChangeStage(4);
}

}  // namespace vorby::radazoz::radazoz_conclusion
