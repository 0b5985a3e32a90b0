#include "story/vevuzi/diruro_zevez/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/whole_in_sight.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "texts/units.h"

namespace vorby::vevuzi::diruro_zevez {
namespace {

constexpr float kMapShift = 18;
constexpr float kHopSeconds = 0.5f, kStageSeconds = 3;
constexpr float kBlockHalfWidth = 1.8f;
constexpr float kGestureDead = 1;  ///< units above or below Vorby that a flick must reach
constexpr Vec3 kGemFeedback{16, 14, -5}, kRowFeedback{16, 9, -5};
/// Of the answers, as many as a row shows.
constexpr int kMostAnswers = 4;
constexpr int kMammothsGoOnFrom = 400;
/// How much of a block's face shows while its row is still to come: frosted, like ice not yet safe to stand on.
constexpr float kFrosted = 0.45f;

/// Whether all of the block is on the screen, a little in from its sides.
bool InSight(Ref<Ice> block) { return story::WhollyInSight(block->position().x, block->face->size.x / 2); }

}  // namespace

// The ice.

void Ice::Update() {
  Vec3 at = localPosition();
  at.x += DeltaTime() * static_cast<float>(dir) * speed;
  if ((dir == 1 && at.x > max) || (dir == -1 && at.x < max)) at.x = spawn;
  SetLocalPosition(at);
  // A block drifting in or out at a side shows its number once all of the number is in sight, so that no number is
  // cut by the screen's edge and no block in sight stands blank.
  const Rect text = label->localBounds();
  label->object()->SetActive(!broken && story::WhollyInSight(position().x, std::max(-text.min.x, text.max.x)));
}

void Ice::Sink() {
  broken = true;
  label->object()->SetActive(false);
  face->colour = face->colour.WithAlpha(0.25f);
  PlayEffect("shatter", 0.6f);
}

void Ice::Reset() {
  broken = false;
  label->object()->SetActive(true);
  face->colour = face->colour.WithAlpha(1);
}

// The flick.

void VorbyFrogger::OnPress() {
  if (!settings->playing()) return;
  pressed = true;
  settings->preparingJump = true;
}

void VorbyFrogger::Update() {
  if (!pressed) return;
  if (input::PointerHeld()) {
    const float dy = PointerAt(this).y - (position().y + 1);
    direction = std::abs(dy) < kGestureDead ? 0 : dy > 0 ? 1 : 2;
    return;
  }
  if (direction == 1) settings->JumpForward();
  if (direction == 2) settings->JumpBack();
  pressed = false;
  direction = 0;
  settings->preparingJump = false;
}

// The crossing.

void LevelThreeSettings_Vevuzi::StartGame() {
  GenericSettings::StartGame();
  mammothStart = mammoth[0]->position().x;
  vorbyPos = vorby->position();
  vorbyXPos_ = vorbyPos.x;
  GenerateMap();
  StartRoutine(MoveMammoth(), "MoveMammoth");
}

void LevelThreeSettings_Vevuzi::GenerateMap() {
  RiverMap& here = maps[0];
  for (auto& row : here.rows) {
    for (const Ref<Ice>& block : row) block->Reset();
  }
  if (storedText) {
    GenerateMapHome(0);
    return;
  }
  crossing_ = NewCrossing(allMults, Random());
  // The missing number is on a block that is in sight as the crossing begins, not on one drifting past a side.
  for (int j = 0; j < kRows; ++j) {
    int block = crossing_.rightBlock[j];
    for (int tried = 0; tried < kBlocksInARow && !InSight(here.rows[j][block]); ++tried) {
      block = (block + 1) % kBlocksInARow;
    }
    PutTheRightNumberOn(crossing_, j, block);
  }
  for (int j = 0; j < kRows; ++j) {
    for (int k = 0; k < kBlocksInARow; ++k) {
      here.rows[j][k]->good = k == crossing_.rightBlock[j];
      here.rows[j][k]->label->text = std::to_string(crossing_.blocks[j][k]);
    }
  }
  log::Debug("Diruro Zevez: counting back in {}s from {}", crossing_.step, crossing_.start);
}

void LevelThreeSettings_Vevuzi::GenerateMapHome(int row) {
  RiverMap& here = maps[0];
  const SheetQuestion asked = SpawnEasyQuestion(NumPlaceQuestions::Shared(), SheetLevel(), Random());
  // Never more answers than blocks, the right one always among them; spare blocks go.
  std::vector<std::string> answers = AnswersToShow(asked, kMostAnswers, Random());
  // As on the count back, the right answer is on a block in sight as the question comes.
  const auto right = std::find(answers.begin(), answers.end(), asked.correctAnswerString());
  const std::vector<Ref<Ice>>& blocks = here.rows[row];
  if (right != answers.end() && !InSight(blocks[right - answers.begin()])) {
    for (size_t k = 0; k < answers.size() && k < blocks.size(); ++k) {
      if (!InSight(blocks[k])) continue;
      std::swap(answers[k], *right);
      break;
    }
  }
  clue->text = NumberMarks(asked.text);
  for (int j = 0; j < kRows; ++j) {
    for (size_t k = 0; k < here.rows[j].size(); ++k) {
      const Ref<Ice> block = here.rows[j][k];
      const bool shown = j == row && k < answers.size();
      block->SetActive(j != row || k < answers.size());
      block->good = shown && answers[k] == asked.correctAnswerString();
      // A row still to come waits frosted over, a faint "?" on each block saying that its answers come with the next
      // question; a row already crossed is plain ice.
      block->label->text = shown ? NumberMarks(answers[k]) : j > row ? "?" : "";
      block->label->colour = block->label->colour.WithAlpha(shown ? 1 : kFrosted);
      if (j > row) block->face->colour = block->face->colour.WithAlpha(kFrosted);
      if (j == row && !block->broken) block->face->colour = block->face->colour.WithAlpha(1);
    }
  }
  log::Debug("Diruro Zevez: {} wants {}", asked.text, asked.correctAnswerString());
}

void LevelThreeSettings_Vevuzi::JumpForward() {
  // From the far bank there is nowhere further to jump.
  if (running || currentIce >= 4 || !playing()) return;
  ++currentIce;
  StartRoutine(Hop({vorby->position().x, jumpSpots[currentIce], vorby->position().z}, kHopSeconds), "Hop");
  if (tutorial) tutorial->ChangeStage(2);
}

void LevelThreeSettings_Vevuzi::JumpBack() {
  if (running || currentIce < 1) return;
  --currentIce;
  StartRoutine(Hop({vorby->position().x, jumpSpots[currentIce], vorby->position().z}, kHopSeconds), "Hop");
}

Ref<Ice> LevelThreeSettings_Vevuzi::IceUnderVorby(int row) const {
  for (const Ref<Ice>& block : maps[0].rows[row]) {
    if (block->active() && !block->broken && std::abs(block->position().x - vorby->position().x) < kBlockHalfWidth) {
      return block;
    }
  }
  return {};
}

Routine LevelThreeSettings_Vevuzi::Hop(Vec3 destination, float time) {
  if (running) co_return;
  running = true;
  vorby->Play(kit::Move::Jump);
  PlayEffect("jump", 0.6f);
  const Vec3 from = vorby->position();
  for (float t = 0; t <= 1; t += DeltaTime() / time) {
    vorby->SetPosition(Lerp(from, destination, std::clamp(t, 0.f, 1.f)));
    co_await NextFrame();
  }
  vorby->SetPosition(destination);
  onIce = false;
  riding = {};
  if (currentIce % 2 == 1) {
    const Ref<Ice> block = IceUnderVorby(currentIce / 2);
    if (!block || !block->good) {
      if (block) {
        NewChallenge(false);
        block->Sink();
      }
      running = false;
      StartRoutine(Fall(), "Fall");
      co_return;
    }
    onIce = true;
    riding = block;
    ridingX_ = block->position().x;
    NewChallenge(true);
    if (storedText) {
      GiveFeedback(kRowFeedback, true);
      IncreaseScore(kQuestionPoints);
      if (currentIce == 1) GenerateMapHome(1);
    }
  }
  if (currentIce == 4) {
    // The walk to the gem.
    vorby->Play(kit::Move::Walk);
    const Vec3 start = vorby->position(), gem = maps[0].gem->position();
    const Vec3 to{gem.x, gem.y, start.z};
    vorby->FaceTowards(to.x);
    const float seconds = std::max(0.1f, Distance(start, to) / kWalkSpeed);
    for (float t = 0; t <= 1; t += DeltaTime() / seconds) {
      vorby->SetPosition(Lerp(start, to, std::clamp(t, 0.f, 1.f)));
      co_await NextFrame();
    }
    vorby->SetPosition(to);
    maps[0].gem->SetActive(false);
    PlayEffect("gem");
    kit::Confetti(to + Vec3{0, 1, 0});
    IncreaseScore(kGemPoints);
    GiveFeedback(kGemFeedback, true);
    vorby->Play(kit::Move::Cheer);
    co_await Seconds(0.5f);
    stageComplete = true;
  }
  vorby->Play(kit::Move::Idle);
  running = false;
}

Routine LevelThreeSettings_Vevuzi::Fall() {
  if (running) co_return;
  running = true;
  onIce = false;
  riding = {};
  PlayEffect("splash");
  vorby->Play(kit::Move::Sad);
  StartRoutine(ScaleTo(vorby, 0.2f, 0.8f));
  co_await Seconds(1);
  currentIce = 0;
  vorby->SetLocalScale(1);
  const Vec3 from{15.5f, -3, vorby->position().z}, to{15.5f, jumpSpots[0], vorby->position().z};
  for (float t = 0; t <= 1; t += DeltaTime() * 0.5f) {
    vorby->SetPosition(Lerp(from, to, std::clamp(t, 0.f, 1.f)));
    co_await NextFrame();
  }
  vorby->SetPosition(to);
  vorbyXPos_ = to.x;
  PlayEffect("splash", 0.4f);
  vorby->Play(kit::Move::Sad);
  co_await Seconds(1.5f);
  running = false;
}

Routine LevelThreeSettings_Vevuzi::ChangeStage(float time) {
  if (running) co_return;
  running = true;
  vorby->Play(kit::Move::Walk);
  std::swap(maps[0], maps[1]);
  maps[0].root->SetActive(true);
  maps[0].gem->SetActive(true);
  GenerateMap();
  const Vec3 vorbyFrom = vorby->position();
  const std::array<Vec3, 2> from{maps[0].root->position(), maps[1].root->position()};
  for (float t = 0; t <= 1; t += DeltaTime() / time) {
    const float share = std::clamp(t, 0.f, 1.f);
    vorby->SetPosition(Lerp(vorbyFrom, vorbyPos, share));
    for (int i = 0; i < 2; ++i) maps[i].root->SetPosition(Lerp(from[i], from[i] - Vec3{0, kMapShift, 0}, share));
    co_await NextFrame();
  }
  vorby->SetPosition(vorbyPos);
  vorbyXPos_ = vorbyPos.x;
  maps[0].root->SetPosition(from[0] - Vec3{0, kMapShift, 0});
  maps[1].root->SetPosition(maps[0].root->position() + Vec3{0, kMapShift, 0});
  // The stretch that has gone waits out of sight for the next change.
  maps[1].root->SetActive(false);
  stageComplete = false;
  currentIce = 0;
  vorby->Play(kit::Move::Idle);
  running = false;
}

void LevelThreeSettings_Vevuzi::MoveVorby(int direction) {
  if (running) return;
  vorbyXPos_ = std::clamp(vorbyXPos_ + static_cast<float>(direction) * kWalkSpeed * DeltaTime(), kLeftmost, kRightmost);
  const Vec3 at = vorby->position();
  vorby->SetPosition({vorbyXPos_, at.y, at.z});
  vorby->Face(direction > 0 ? kit::Facing::Right : kit::Facing::Left);
}

Routine LevelThreeSettings_Vevuzi::MoveMammoth() {
  while (began) {
    co_await EndOfFrame();
    if (!hasBeganRun) {
      if (scoreCount >= kMammothsGoOnFrom) {
        hasBeganRun = true;
        timeUntilRun = MammothPause(scoreCount);
      }
      continue;
    }
    if (mammoth[0]->position().x <= mammothEnd) {
      for (const Ref<Object>& beast : mammoth) beast->Move({mammothSpeed * DeltaTime(), 0, 0});
      continue;
    }
    if (scoreCount < kMammothsGoOnFrom) {
      hasBeganRun = false;
      continue;
    }
    timeUntilRun = MammothPause(scoreCount);
    for (const Ref<Object>& beast : mammoth) {
      const Vec3 at = beast->position();
      beast->SetPosition({mammothStart, at.y, at.z});
    }
    co_await Seconds(timeUntilRun);
    PlayEffect("roar", 0.6f);
    co_await Seconds(1.5f);
  }
}

void LevelThreeSettings_Vevuzi::update() {
  if (stageComplete) StartRoutine(ChangeStage(kStageSeconds), "ChangeStage");
  // Each row found on the ice fills in its number, and the row ahead asks for the next.
  if (!storedText && crossing_.step != 0)
    clue->text = Replace(countBackWording, "{0}", CountBack(crossing_, currentIce >= 3 ? 2 : currentIce >= 1 ? 1 : 0));
  if (!playing()) return;
  // A mammoth that reaches Vorby knocks him back a spot.
  for (const Ref<Object>& beast : mammoth) {
    const Vec3 d = beast->position() - vorby->position();
    if (std::abs(d.x) < 1.6f && std::abs(d.y) < 1) JumpBack();
  }
  if (onIce && !running) {
    // The block carries him, as far as the edges, and slides on beneath him there.
    if (riding) vorbyXPos_ = std::clamp(vorbyXPos_ + riding->position().x - ridingX_, kLeftmost, kRightmost);
    ridingX_ = riding ? riding->position().x : 0;
    const Vec3 at = vorby->position();
    vorby->SetPosition({vorbyXPos_, at.y, at.z});
    riding = IceUnderVorby(currentIce / 2);
    if (riding) {
      ridingX_ = riding->position().x;
    } else {
      StartRoutine(Fall(), "Fall");
    }
  }
  if (running || preparingJump) return;
  const Ref<Object> pressed = PressedObject();
  const bool walks = input::PointerHeld() &&
                     (!pressed || pressed->Get<Ice>() || pressed->name() == "Mammoth" || pressed->name() == "River");
  const float tx = PointerAt(vorby).x, vx = vorby->position().x;
  if (walks && std::abs(vx - tx) > 1) {
    MoveVorby(vx < tx ? 1 : -1);
    if (tutorial) tutorial->ChangeStage(1);
    vorby->Play(kit::Move::Walk);
    return;
  }
  vorby->Play(kit::Move::Idle);
}

}  // namespace vorby::vevuzi::diruro_zevez
