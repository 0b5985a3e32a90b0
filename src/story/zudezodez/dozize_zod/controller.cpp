#include "story/zudezodez/dozize_zod/controller.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dozize_zod {
namespace {

constexpr int kQuestionStem = 4;
constexpr float kSamePlace = 1e-10f;
constexpr float kFadeSeconds = 0.75f, kCrackSeconds = 0.75f, kFallSeconds = 0.6f;
/// The camera keeps Vorby a little below the middle of the screen, so that the tiles ahead show.
/// At its lowest it leaves the first two rows of tiles whole under the question, with a gap.
constexpr float kCameraAhead = 3.5f, kCameraLowest = 9.6f, kCameraCatchUp = 4;
constexpr float kJumpHeight = 1.2f;
/// Vezizodav's height.
constexpr float kHeight = 2.6f;
/// The stages of the first steps: the question and a tile; the run and jump keys; then nothing.
enum Stage { kTileStage, kRunStage, kDoneStage };

bool SamePlace(Vec3 a, Vec3 b) {
  const Vec2 gap = a.xy() - b.xy();
  return gap.x * gap.x + gap.y * gap.y < kSamePlace;
}

Ref<GenericSettings> Game() { return GenericSettings::Current(); }

}  // namespace

// The tiles.

/// Of a side's length, on the stage.
constexpr float kLabelHalfHeight = 0.35f;

void Mosaic_Tile::HideTile() {
  for (const Ref<Label>& label : labels) label->text = "";
  destroyed = true;
}

/// Of a tile, on the stage.
constexpr float kTileHalfHeight = 2;

void Mosaic_Tile::LateUpdate() {
  const Ref<Camera> camera = MainCamera();
  for (const Ref<Label>& label : labels) {
    label->SetActive(camera->WorldToStage(label->position()).y + kLabelHalfHeight < labelsBelow);
  }
  // A tile shows once the whole of it is below the question: until then it would peek out around the card.
  const bool below = camera->WorldToStage(position()).y + kTileHalfHeight < labelsBelow;
  if (!destroyed && picture) picture->SetActive(below);
  if (mat) mat->SetActive(below);
}

void Mosaic_Tile::OnRelease() {
  if (!destroyed && mosaic) mosaic->Touched(this);
}

// The mosaics.

void Mosaic_Mosaic::NextNode(Cell node) {
  vorbyNextNode = node;
  answerWanted = mosaic.at(node).perimeter;
  GenerateQuestion();
}

void Mosaic_Mosaic::GenerateQuestion() {
  questionText->text =
      SceneText(0, kQuestionStem) + " " + LengthText(answerWanted, mosaic.at(vorbyNextNode).centimetres) + ".";
}

void Mosaic_Mosaic::Touched(Ref<Mosaic_Tile> tile) {
  const Ref<GenericSettings> game = Game();
  if (!game->playing() || vorby->mosaic != this || vorby->moving || !vorby->canMove || vorby->teleporting) return;
  log::Debug("Clicked on a shape");
  const std::optional<Cell> current = vorby->currentTile ? std::optional<Cell>(vorby->currentTile->cell) : std::nullopt;
  const Vec3 mark = tile->position() + Vec3{0, 1.4f, -2};
  if (tile->cell == mosaic.nodes.at(vorby->nodenext)) {
    game->IncreaseScore(mosaic.increase);
    game->NewChallenge(true);
    game->GiveFeedback(mark, true);
    vorby->MoveVorby(tile, true);
    return;
  }
  // Before his first step any tile of the bottom row may be chosen; after it, only one beside or above his.
  if (!(vorby->row == 0 && tile->cell.row == 0) && !CheckSurrounding(tile->cell, current)) return;
  game->IncreaseScore(-Penalty(mosaic.increase));
  game->NewChallenge(false);
  game->GiveFeedback(mark, false);
  vorby->MoveVorby(tile, false);
}

// Vorby.

void Mosaic_Vorby::Start() {
  baseSpeed_ = speed;
  startpos = position();
  if (mosaicsCounter) mosaicsCounter->text = fmt::format("1/{}", mosaics.size());
  mosaic = mosaics.at(0);
  mosaic->NextNode(mosaic->mosaic.nodes.at(0));
  actionUI->SetActive(false);
}

void Mosaic_Vorby::Update() {
  // One base speed: held still while stunned or landing, a little faster in the air.
  speed = holds_ > 0 ? 0 : airborne ? baseSpeed_ * kJumpSpeedUp : baseSpeed_;
  // The up arrow key is a run key too.
  if (const bool held = input::KeyHeld("up"); held != keyRunning_) {
    keyRunning_ = held;
    held ? ContinueRunning() : StopRunning();
  }
  // A finger that stays on the run key after a stun runs him on again.
  if (runHeld && canMove && holds_ == 0 && actionUI->activeSelf()) running = true;
  if (const Ref<Camera> camera = MainCamera()) {
    const Vec3 at = camera->position();
    const float wanted = std::max(kCameraLowest, position().y + kCameraAhead);
    camera->SetPosition({at.x, Lerp(at.y, wanted, std::min(1.f, kCameraCatchUp * DeltaTime())), at.z});
  }
}

void Mosaic_Vorby::MoveVorby(Ref<Mosaic_Tile> tile, bool correct) {
  if (moving || !canMove) return;
  moving = true;
  StartRoutine(Step(tile, correct), "Step");
}

Routine Mosaic_Vorby::WalkTo(Vec3 target, bool needsRunning) {
  target.z = position().z;
  while (!SamePlace(position(), target)) {
    if (!needsRunning || running) {
      if (figure) {
        figure->FaceTowards(target.x);
        figure->Play(kit::Move::Walk);
      }
      SetPosition(MoveTowards(position(), target, speed * DeltaTime()));
    } else if (figure && figure->move() == kit::Move::Walk) {
      figure->Play(kit::Move::Idle);
    }
    co_await NextFrame();
  }
  if (figure) figure->Play(kit::Move::Idle);
}

Routine Mosaic_Vorby::Step(Ref<Mosaic_Tile> tile, bool correct) {
  // Across first, then up into the tile's row.
  const Vec3 to = tile->position();
  co_await WalkTo({to.x, position().y, 0}, false);
  co_await WalkTo(to, false);
  if (!correct) {
    co_await Wrong(tile);
    co_return;
  }
  onTile = true;
  currentTile = tile;
  nodenext += 1;
  row = tile->cell.row + 1;
  moving = false;
  if (nodenext == std::ssize(mosaic->mosaic.nodes)) {
    log::Debug("Free me");
    StartRoutine(NextMosaic(), "NextMosaic");
  } else {
    mosaic->NextNode(mosaic->mosaic.nodes.at(nodenext));
  }
}

Routine Mosaic_Vorby::Wrong(Ref<Mosaic_Tile> tile) {
  if (mosaic->mosaic.IndexOnPath(tile->cell) >= 0) {
    // A tile of the path, but not the next one: he fades back to where he was.
    co_await WrongOrderTeleport();
    co_return;
  }
  // Off the path the tile cracks, and he falls through it.
  tile->HideTile();
  PlayEffect("shatter", 0.6f);
  kit::Puff(tile->position() + Vec3{0, 0, -1}, {.size = 1.2f});
  co_await Seconds(kCrackSeconds);
  if (tile->picture) tile->picture->SetActive(false);
  PlayEffect("fall", 0.6f);
  if (figure) {
    figure->Play(kit::Move::Fall);
    co_await ScaleTo(figure, 0, kFallSeconds, Ease::In);
    figure->SetLocalScale(1);
  }
  StartRoutine(Teleport(), "Teleport");
  while (teleporting) co_await NextFrame();
  moving = false;
  canMove = true;
}

Vec3 Mosaic_Vorby::ReturnPoint() const {
  const Vec3 to = currentTile ? currentTile->position() : startpos;
  return {to.x, to.y, position().z};
}

Routine Mosaic_Vorby::Fade(float from, float to) {
  co_await Tween(kFadeSeconds, [look = figure, from, to](float t) {
    if (look) look->SetOpacity(Lerp(from, to, t));
  });
}

Routine Mosaic_Vorby::WrongOrderTeleport() {
  if (figure) figure->Play(kit::Move::Sad);
  PlayEffect("teleport", 0.5f);
  co_await Fade(1, 0);
  SetPosition(ReturnPoint());
  co_await Fade(0, 1);
  moving = false;
  canMove = true;
}

Routine Mosaic_Vorby::Teleport() {
  teleporting = true;
  SetPosition(ReturnPoint());
  if (figure) {
    figure->Play(kit::Move::Idle);
    figure->SetLocalScale(1);
  }
  PlayEffect("teleport", 0.5f);
  co_await Fade(0, 1);
  teleporting = false;
}

void Mosaic_Vorby::SetBack() {
  // Caught while he comes back, Vezizodav sets him back one tile along the path, and the question follows.
  StopRoutine("Teleport");
  if (figure) figure->SetOpacity(0);
  const auto& nodes = mosaic->mosaic.nodes;
  if (nodenext >= 2) {
    nodenext -= 1;
    currentTile = mosaic->TileAt(nodes.at(nodenext - 1));
  } else {
    nodenext = 0;
    currentTile = {};
    startpos = mosaic->vorbyStart->position();
  }
  row = currentTile ? currentTile->cell.row + 1 : 0;
  mosaic->NextNode(nodes.at(nodenext));
  log::Debug("set back to {}", nodenext);
  StartRoutine(Teleport(), "Teleport");
}

Routine Mosaic_Vorby::NextMosaic() {
  questionPanel->SetActive(false);
  vezizodav->speed += Mosaic_Vezizodav::kSpeedEachMosaic;
  onTile = false;
  moving = true;
  PlayEffect("level-up", 0.5f);
  if (figure) figure->Play(kit::Move::Cheer);
  co_await Seconds(0.6f);
  const Ref<Mosaic_Mosaic> done = mosaic;
  // A mosaic crossed keeps its shapes but not their lengths, which the run and jump keys come up over.
  for (const auto& row : done->rows) {
    for (const Ref<Mosaic_Tile>& tile : row) {
      for (const Ref<Label>& label : tile->labels) label->text = "";
    }
  }
  mosaicNum += 1;
  co_await WalkTo(done->runStart->position(), false);
  running = false;
  actionUI->SetActive(true);
  // The keys are explained on the first run, as they come up: on the mosaic the hint would lie over its tiles.
  if (tut && tut->currentStage() == kTileStage) tut->ChangeStage(kRunStage);
  const bool last = mosaicNum == std::ssize(mosaics);
  co_await WalkTo(last ? ship->position() : mosaics.at(mosaicNum)->vorbyStart->position(), true);
  if (tut && tut->currentStage() == kRunStage) tut->ChangeStage(kDoneStage);
  running = false;
  actionUI->SetActive(false);
  if (last) {
    if (figure) figure->Play(kit::Move::Cheer);
    kit::Confetti(position() + Vec3{0, 2, -1});
    Game()->EndGame();
    co_return;
  }
  mosaic = mosaics.at(mosaicNum);
  if (mosaicsCounter) mosaicsCounter->text = fmt::format("{}/{}", mosaicNum + 1, mosaics.size());
  row = 0;
  startpos = position();
  currentTile = {};
  nodenext = 0;
  moving = false;
  mosaic->NextNode(mosaic->mosaic.nodes.at(0));
  questionPanel->SetActive(true);
}

void Mosaic_Vorby::ContinueRunning() {
  runHeld = true;
  if (canMove) running = true;
}

void Mosaic_Vorby::StopRunning() {
  runHeld = false;
  if (!airborne) running = false;
}

void Mosaic_Vorby::Jump() {
  if (canMove && !airborne && actionUI->activeSelf() && Game()->playing()) StartRoutine(Jumping(), "Jumping");
}

Routine Mosaic_Vorby::Jumping() {
  actionUI->SetActive(false);
  airborne = true;
  PlayEffect("jump", 0.6f);
  if (figure) figure->Play(kit::Move::Jump);
  for (float t = 0; t < kJumpSeconds; t += DeltaTime()) {
    canMove = running = airborne = true;
    if (figure) figure->SetLocalPosition({0, kJumpHeight * std::sin(kPi * t / kJumpSeconds), -0.1f});
    co_await NextFrame();
  }
  if (figure) figure->SetLocalPosition({0, 0, -0.1f});
  airborne = false;
  running = false;
  holds_ += 1;
  co_await Seconds(kLanding);
  holds_ -= 1;
  if (moving && !onTile && !teleporting) actionUI->SetActive(true);
  canMove = holds_ == 0;
}

Routine Mosaic_Vorby::Stun(float seconds, bool guard) {
  if (guard && stunImmunity) co_return;
  holds_ += 1;
  PlayEffect("hit", 0.6f);
  if (figure) figure->Play(kit::Move::Sad);
  for (float t = 0; t < seconds; t += DeltaTime()) {
    running = false;
    canMove = false;
    // He blinks while he is stunned.
    if (figure) figure->SetOpacity(std::fmod(t, 0.16f) < 0.08f ? 0.35f : 1);
    co_await NextFrame();
  }
  if (figure) figure->SetOpacity(1);
  holds_ -= 1;
  canMove = holds_ == 0;
  if (!guard) co_return;
  stunImmunity = true;
  co_await Seconds(kGuardImmunity);
  stunImmunity = false;
}

Routine Mosaic_Vorby::ActionHoleCollide(Vec3 hole) {
  running = false;
  teleporting = true;
  actionUI->SetActive(false);
  SetPosition({hole.x, hole.y, position().z});
  PlayEffect("fall", 0.6f);
  if (figure) {
    figure->Play(kit::Move::Fall);
    co_await ScaleTo(figure, 0, kFallSeconds, Ease::In);
  }
  co_await Seconds(0.25f);
  const Vec3 back = mosaics.at(mosaicNum - 1)->runStart->position();
  SetPosition({back.x, back.y, position().z});
  if (figure) {
    figure->SetLocalScale(1);
    figure->Play(kit::Move::Idle);
  }
  co_await Fade(0, 1);
  teleporting = false;
  actionUI->SetActive(true);
}

void Mosaic_Vorby::OnTriggerEnter(Ref<Collider> other) {
  const std::string& name = other->object()->name();
  if (name == "ball") {
    // It bursts, and he is stunned for a while, in the air or not.
    kit::Puff(other->position(), {.size = 0.9f});
    other->object()->SetActive(false);
    StartRoutine(Stun(kBallStun, false));
  } else if (name == "physical guard") {
    StartRoutine(Stun(kGuardStun, true));
  } else if (name == "hole" && !airborne && !teleporting) {
    StartRoutine(ActionHoleCollide(other->position()), "ActionHoleCollide");
  }
}

// Vezizodav.

void Mosaic_Vezizodav::Start() {
  oldspeed = speed;
  StartRoutine(VorbyChase(), "VorbyChase");
}

void Mosaic_Vezizodav::ShowIcon(bool yes) {
  vezizodavIcon->SetActive(yes);
  if (yes) text->text = Units(NumberMarks(FixedText(vorby->position().y - position().y, 1)) + "m");
}

void Mosaic_Vezizodav::SprintStart() {
  // A sprint under way is not started again: it would keep the sprint's speed as the one to return to.
  if (startedSprint || vorby->position().y - position().y <= kSprintBehind) return;
  oldspeed = speed;
  speed = sprint;
  startedSprint = true;
  After(kSprintSeconds, [self = Ref<Mosaic_Vezizodav>(this)] { self->EndSprint(); });
}

void Mosaic_Vezizodav::EndSprint() {
  startedSprint = false;
  speed = oldspeed;
}

void Mosaic_Vezizodav::Caught() {
  if (caught_) return;
  caught_ = true;
  log::Debug("GOTCHA");
  StopAllRoutines();
  vorby->StopAllRoutines();
  vorby->canMove = false;
  vorby->running = false;
  if (vorby->figure) vorby->figure->Play(kit::Move::Sad);
  if (figure) figure->Play(kit::Move::Cheer);
  PlayEffect("laugh", 0.6f);
  Game()->EndGame();
}

void Mosaic_Vezizodav::Update() {
  if (caught_ || TimeScale() == 0) return;
  const Vec3 here = position(), him = vorby->position();
  if (Distance(here.xy(), him.xy()) < kReach) {
    if (!vorby->teleporting) {
      Caught();
      return;
    }
    vorby->SetBack();
  }
  if (here.y > him.y + kReach) {
    // Ahead of Vorby he turns straight back to him.
    StopAllRoutines();
    tilephase = false;
    startedSprint = false;
    speed = oldspeed;
    StartRoutine(VorbyChase(), "VorbyChase");
  }
  // He is off the screen once his head is below its foot.
  if (const Ref<Camera> camera = MainCamera()) ShowIcon(here.y + kHeight < camera->position().y - kStageCentre.y);
  const bool onTile = vorby->onTile, later = vorby->mosaicNum != 0;
  if ((!onTile && later && !startedSprint && tilephase) || (onTile && !tilephase && later)) {
    SprintStart();
  } else if (!tilephase && onTile && startedSprint) {
    EndSprint();
  }
}

Routine Mosaic_Vezizodav::VorbyChase() {
  tilephase = false;
  while (true) {
    const Vec3 him = vorby->position(), here = position();
    if (figure) {
      figure->FaceTowards(him.x);
      figure->Play(kit::Move::Walk);
    }
    SetPosition(MoveTowards(here, {him.x, him.y, here.z}, speed * DeltaTime()));
    // Once a mosaic, when Vorby is on it, he follows its path instead.
    if (vorby->onTile && followedMosaics_ == vorby->mosaicNum) {
      followedMosaics_ += 1;
      log::Debug("Tile mode activate");
      StartRoutine(TilePhase(vorby->mosaic), "TilePhase");
      co_return;
    }
    co_await NextFrame();
  }
}

Routine Mosaic_Vezizodav::TilePhase(Ref<Mosaic_Mosaic> mosaic) {
  tilephase = true;
  const auto& nodes = mosaic->mosaic.nodes;
  for (int nodeAt = 0; alive && nodeAt < std::ssize(nodes) - 1; ++nodeAt) {
    const Vec3 tile = mosaic->TileAt(nodes[nodeAt])->position();
    const Vec3 to{tile.x, tile.y, position().z};
    if (figure) {
      figure->FaceTowards(to.x);
      figure->Play(kit::Move::Walk);
    }
    while (!SamePlace(position(), to)) {
      SetPosition(MoveTowards(position(), to, speed * DeltaTime()));
      co_await NextFrame();
    }
    if (figure) figure->Play(kit::Move::Idle);
    if (vorby->onTile) co_await Seconds(static_cast<float>(Random().Between(1, 3)));
    if (vorby->onTile && tilephase) {
      startedSprint = false;
      speed = oldspeed;
    }
  }
  log::Debug("the chase begins");
  tilephase = false;
  startedSprint = false;
  speed = oldspeed;
  StartRoutine(VorbyChase(), "VorbyChase");
}

}  // namespace vorby::zudezodez::dozize_zod
