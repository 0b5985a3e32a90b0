#include "story/zudezodez/pitfall_preparation/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::zudezodez::pitfall_preparation {
namespace {

constexpr float kSamePlace = 9.99999944e-11f;
constexpr float kPauseOnPit = 0.5f;
/// A jump carries Vorby on at three quarters of his speed for 100 frames, and lifts him this high.
constexpr float kJumpSeconds = 100 / 60.f, kJumpShare = 0.75f, kJumpHeight = 1.6f;
constexpr float kTrapSeconds = 1;
constexpr float kFallSeconds = 0.45f;
/// Where a cover's rectangle and its sides' words stand on its paper, which is 4.7 across, keeping a margin.
constexpr Vec2 kCoverShapeCentre{0, 0.3f}, kCoverShapeRoom{4.2f, 1.2f};
/// The room for the question's rectangle and its width's words, beside the question on its card.
constexpr Vec2 kQuestionShapeRoom{5.6f, 1.7f};
/// The stages of the first steps: run and jump; choose a cover; then nothing.
enum Stage { kRunStage, kChooseStage, kDoneStage };

}  // namespace

// The pits.

void PitfallAnswer::ShowAnswer(bool shown) {
  for (const Ref<Label>& words : {areaPerim, side1, side2}) words->object()->SetActive(shown);
  rectangle->object()->SetActive(shown);
}

void PitfallAnswer::OnRelease() {
  if (settings) settings->Choose(this);
}

// The traps.

void PitfallRopeTrap::OnTriggerEnter(Ref<Collider> other) {
  if (!settings || other->object() != settings->runner || settings->jumping) return;
  settings->Trip(false);
  // The rope snaps and is gone: only its post stays.
  for (const Ref<Object>& part : object()->children()) part->SetActive(part->name() == "Post");
  if (const Ref<Collider> trigger = Get<Collider>()) trigger->SetEnabled(false);
  StartRoutine(GetBackUpAgain());
}

Routine PitfallRopeTrap::GetBackUpAgain() {
  co_await Seconds(kTrapSeconds);
  settings->GetUp();
  Destroy(object());
}

void PitfallBoulderTrap::OnTriggerEnter(Ref<Collider> other) {
  if (!settings || other->object() != settings->runner) return;
  settings->Trip(true);
  StartRoutine(GetBackUpAgain());
}

Routine PitfallBoulderTrap::GetBackUpAgain() {
  // The boulder rolls down into the path in front of Vorby, and back up while he gets up.
  const Vec3 home = boulder->localPosition();
  const Vec3 path{home.x, -home.y * 0.05f, home.z};
  co_await Tween(0.3f, [stone = boulder, home, path](float t) {
    if (!stone) return;
    stone->SetLocalPosition(Lerp(home, path, t));
    stone->SetLocalAngle(-240 * t);
  });
  kit::Puff(boulder->position(), {.size = 0.8f});
  co_await Seconds(kTrapSeconds - 0.3f);
  settings->GetUp();
  co_await Tween(0.6f, [stone = boulder, home, path](float t) {
    if (!stone) return;
    stone->SetLocalPosition(Lerp(path, home, t));
    stone->SetLocalAngle(-240 * (1 - t));
  });
}

// The game.

void PitfallPrepSettings::Start() {
  setEndPoint = doingSomething = done = false;
  GenericSettings::Start();
  questionStartPos = questionPits.at(0).start;
  questionEndPos = questionPits.at(0).end;
  for (int row = 0; row < std::ssize(questionPits); ++row) {
    PitRow& pits = questionPits[row];
    // A question not yet asked, and its three answers on the pits in a random order: the right one first.
    const int drawn = Random().Index(questions);
    const QuestionContent q = questions[drawn];
    questions.erase(questions.begin() + drawn);
    rowQuestions_.push_back(q);
    std::vector<int> slots{0, 1, 2};
    const std::string* answers[3][3] = {{&q.answer1AreaPerim, &q.answer1Side1, &q.answer1Side2},
                                        {&q.answer2AreaPerim, &q.answer2Side1, &q.answer2Side2},
                                        {&q.answer3AreaPerim, &q.answer3Side1, &q.answer3Side2}};
    for (int answer = 0; answer < 3; ++answer) {
      const int at = Random().Index(slots);
      const Ref<PitfallAnswer> pit = pits.pits.at(slots[at]);
      slots.erase(slots.begin() + at);
      pit->correct = answer == 0;
      pit->row = row;
      pit->areaPerim->text = *answers[answer][0];
      pit->side1->text = *answers[answer][1];
      pit->side2->text = *answers[answer][2];
      DrawShape(pit->cover, q.answers[answer], kCoverShapeCentre, kCoverShapeRoom, pit->side1, pit->side2);
      pit->ShowAnswer(false);
    }
  }
  ShowRow(0);
  targetPosition = {questionStartPos->position().x, questionStartPos->position().y, runner->position().z};
  ui->SetActive(true);
}

void PitfallPrepSettings::ShowRow(int row) {
  const QuestionContent& q = rowQuestions_.at(row);
  questionText->text = q.questionText;
  questionAreaPerim->text = q.questionAreaPerim;
  // Where the question says the area or perimeter itself, its sign would only repeat it.
  questionAreaPerim->object()->SetActive(q.question.length > 0);
  if (rowsCounter) rowsCounter->text = std::to_string(row + 1) + "/" + std::to_string(questionPits.size());
  questionSide1->text = q.questionSide1;
  questionSide2->text = q.questionSide2;
  // A rectangle of unknown sides is drawn three by two.
  DrawShape(questionShape, q.question.length > 0 ? q.question : Rectangle{3, 2}, {}, kQuestionShapeRoom, questionSide1,
            questionSide2);
}

void PitfallPrepSettings::DrawShape(Ref<Node> holder, Rectangle shape, Vec2 middle, Vec2 room, Ref<Label> length,
                                    Ref<Label> width) {
  constexpr float kLabelGap = 0.15f;
  const Ref<Drawing> drawing = holder->GetInChildren<Drawing>();
  if (!drawing) return;
  drawing->Clear();
  if (shape.length == 0) return;
  // To scale, with its length across and its width up, leaving room across for the width's words.
  width->align = Align::Left;
  const float beside = kLabelGap + width->localBounds().size().x;
  const float unit = std::min((room.x - beside) / shape.length, room.y / shape.width);
  const Vec2 half{shape.length * unit / 2, shape.width * unit / 2};
  // The rectangle and its width's words, side by side, are centred together.
  drawing->object()->SetLocalPosition({middle.x - beside / 2, middle.y, drawing->object()->localPosition().z});
  // The sides' lengths keep close to the sides they measure, however long or wide the rectangle is drawn.
  const Vec3 centre = drawing->object()->localPosition();
  const float lineHeight = length->fontSize / 10;
  length->object()->SetLocalPosition(centre + Vec3{0, -half.y - kLabelGap - lineHeight / 2, -0.03f});
  width->object()->SetLocalPosition(centre + Vec3{half.x + kLabelGap, 0, -0.03f});
  drawing->Box({-half, half}, kit::kCalm, {kit::kInk, 0.07f});
  for (int x = 1; x < shape.length; ++x) {
    drawing->Line({-half.x + x * unit, -half.y}, {-half.x + x * unit, half.y}, {kit::kInk.WithAlpha(0.2f), 0.03f});
  }
  for (int y = 1; y < shape.width; ++y) {
    drawing->Line({-half.x, -half.y + y * unit}, {half.x, -half.y + y * unit}, {kit::kInk.WithAlpha(0.2f), 0.03f});
  }
}

bool PitfallPrepSettings::AtTarget() const {
  const Vec3 gap = runner->position() - targetPosition;
  return gap.x * gap.x + gap.y * gap.y < kSamePlace;
}

bool PitfallPrepSettings::CanChoose(int row) const {
  // Only the row that he stands before, and only while he waits at its start.
  return playing() && !doingSomething && row == correctAnswers && row < std::ssize(questionPits) && AtTarget() &&
         questionStartPos == questionPits[row].start;
}

void PitfallPrepSettings::Choose(Ref<PitfallAnswer> pit) {
  if (!CanChoose(pit->row) || !pit->cover->activeSelf()) return;
  targetPosition = {pit->position().x, pit->position().y, runner->position().z};
  targetPit = pit->object();
  StartRoutine(CheckAnswer(pit->correct), "CheckAnswer");
}

void PitfallPrepSettings::Run() {
  if (jumping || speed == 0) return;
  const Vec3 here = runner->position();
  runner->SetPosition(MoveTowards(here, {targetPosition.x, targetPosition.y, here.z}, speed * DeltaTime()));
  if (figure) {
    figure->FaceTowards(targetPosition.x);
    figure->Play(kit::Move::Walk);
  }
}

void PitfallPrepSettings::Jump() {
  if (jumping || !playing() || !ui->activeSelf()) return;
  jumping = true;
  PlayEffect("jump", 0.6f);
  StartRoutine(Jumping(), "Jumping");
}

Routine PitfallPrepSettings::Jumping() {
  if (figure) figure->Play(kit::Move::Jump);
  const Ref<Node> look = figure;
  for (float t = 0; t < kJumpSeconds; t += DeltaTime()) {
    const Vec3 here = runner->position();
    runner->SetPosition(
        MoveTowards(here, {targetPosition.x, targetPosition.y, here.z}, speed * kJumpShare * DeltaTime()));
    if (look) look->SetLocalPosition({0, kJumpHeight * std::sin(kPi * t / kJumpSeconds), 0});
    co_await NextFrame();
  }
  if (look) look->SetLocalPosition({});
  co_await NextFrame();
  jumping = false;
}

void PitfallPrepSettings::Trip(bool boulder) {
  speed = 0;
  PlayEffect(boulder ? "hit" : "fall", 0.6f);
  if (figure) figure->Play(kit::Move::Sad);
  kit::Puff(runner->position() + Vec3{0, 0.5f, -0.5f}, {.size = 0.7f});
}

void PitfallPrepSettings::GetUp() {
  speed = kSpeedAfterTrap;
  if (figure) figure->Play(kit::Move::Idle);
}

Routine PitfallPrepSettings::WalkTo(Vec3 target) {
  targetPosition = {target.x, target.y, runner->position().z};
  if (figure) {
    figure->FaceTowards(target.x);
    figure->Play(kit::Move::Walk);
  }
  while (!AtTarget()) {
    const Vec3 here = runner->position();
    runner->SetPosition(
        MoveTowards(here, {target.x, target.y, here.z}, std::max(speed, kSpeedAfterTrap) * DeltaTime()));
    co_await EndOfFrame();
  }
  if (figure) figure->Play(kit::Move::Idle);
}

Routine PitfallPrepSettings::CheckAnswer(bool correct) {
  doingSomething = true;
  ui->SetActive(false);
  co_await WalkTo(targetPosition);
  co_await Seconds(kPauseOnPit);
  const Ref<PitfallAnswer> pit = targetPit->Get<PitfallAnswer>();
  const Vec3 mark = pit->position() + Vec3{0, 1.8f, -2};
  if (correct) {
    IncreaseScore(kRightPoints);
    NewChallenge(true);
    GiveFeedback(mark, true);
    if (figure) figure->Play(kit::Move::Cheer);
    correctAnswers += 1;
    if (tut && tut->currentStage() < kDoneStage) tut->ChangeStage(kDoneStage);
    co_await Seconds(0.4f);
    co_await WalkTo(questionEndPos->position());
    for (const Ref<PitfallAnswer>& crossed : questionPits[correctAnswers - 1].pits) crossed->ShowAnswer(false);
    ui->SetActive(true);
    if (correctAnswers < std::ssize(questionPits)) {
      questionStartPos = questionPits[correctAnswers].start;
      questionEndPos = questionPits[correctAnswers].end;
      ShowRow(correctAnswers);
      targetPosition = {questionStartPos->position().x, questionStartPos->position().y, runner->position().z};
    } else if (!setEndPoint) {
      questionStartPos = endPoint;
      targetPosition = {endPoint->position().x, endPoint->position().y, runner->position().z};
      setEndPoint = true;
    }
    // He may choose again once he stands at the next row's start.
    doingSomething = false;
    co_return;
  }
  IncreaseScore(kWrongPoints);
  NewChallenge(false);
  GiveFeedback(mark, false);
  PlayEffect("fall", 0.7f);
  // The cover gives way and he drops into the pit, then climbs out at the row's start.
  pit->cover->SetActive(false);
  const Ref<Node> look = figure;
  co_await Tween(kFallSeconds, [look](float t) {
    if (look) look->SetLocalPosition({0, -1.2f * t, 0});
  });
  if (look) look->SetLocalPosition({});
  runner->SetPosition({questionStartPos->position().x, questionStartPos->position().y, runner->position().z});
  targetPosition = {runner->position().x, runner->position().y, runner->position().z};
  if (figure) figure->Play(kit::Move::Sad);
  doingSomething = false;
}

void PitfallPrepSettings::update() {
  if (!playing()) return;
  if (input::KeyPressed("space") || input::KeyPressed("up")) Jump();
  const bool held = (running || input::KeyHeld("right")) && ui->activeSelf();
  if (held && !AtTarget()) {
    Run();
  } else if (!doingSomething && !jumping && speed > 0 && figure && figure->move() == kit::Move::Walk) {
    figure->Play(kit::Move::Idle);
  }
  if (!AtTarget() || doingSomething) return;
  if (correctAnswers < std::ssize(questionPits)) {
    // At the row's start: the pupil chooses.
    if (ui->activeSelf() && tut && tut->currentStage() == kRunStage) tut->ChangeStage(kChooseStage);
    if (ui->activeSelf()) {
      for (const Ref<PitfallAnswer>& pit : questionPits[correctAnswers].pits) pit->ShowAnswer(true);
    }
    ui->SetActive(false);
  } else if (!done && setEndPoint) {
    done = true;
    IncreaseScore(static_cast<int>(timeCount));
    if (figure) figure->Play(kit::Move::Cheer);
    EndGame();
  }
}

}  // namespace vorby::zudezodez::pitfall_preparation
