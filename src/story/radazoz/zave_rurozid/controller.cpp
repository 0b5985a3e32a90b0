/*
 * Plays one island after another: taps move the shovel or flag a tile, a dig runs as a routine
 * that ends in DigTile, and a dug chest puts up a lock whose right answer leads through Opened and
 * MoveOn to SpawnGrid and fresh sand. Shared flags mark the phase: dugYet_ from an island's first
 * dig, asking_ while a lock waits, opened_ from the right answer until the next grid. Tiles keep
 * copies of what island_ buries, so a change there must reach them too.
 */
#include "story/radazoz/zave_rurozid/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "service/current_game.h"
#include "texts/units.h"

namespace vorby::radazoz::zave_rurozid {
namespace {

constexpr float kDigSeconds = 0.45f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kDrumStep = 1.45f;  ///< between two digits of a dial
constexpr float kBeforeTheFog = 1.5f, kFogSeconds = 1;
constexpr int kOptions = 4;
constexpr Colour kScorched = Hex(0xB9A58A);

}  // namespace

void LSSelectTile::Bury(bool mine, bool chest) {
  Mine = mine;
  Chest = chest;
  clickedOn = dugOut = hasFlag = false;
  dug->SetActive(false);
  clue->text = "";
  for (const Ref<Sprite>& sprite : {bombClue, chestClue, flagSprite, bombSprite}) sprite->SetActive(false);
  this->chest->SetActive(false);
  chestLid->SetLocalAngle(0);
}

void LSSelectTile::loadTexture(int count, bool bombNearby, bool chestNearby) {
  dugOut = true;
  // Ground that opens by itself can reach a flagged tile. Select no longer toggles the flag of a
  // dug tile, so it has to come down here.
  if (hasFlag) ToggleFlag();
  dug->SetActive(true);
  if (Mine) {
    dug->SetTint(kScorched);
    bombSprite->SetActive(true);
    return;
  }
  dug->SetTint(kWhite);
  if (Chest) return;
  clue->text = count > 0 ? std::to_string(count) : "";
  // With neither kind near, the count is 0 and the text empty, so the chest's colour at the end of
  // the chain does not show. One bomb and the chest give a 2 in kBothClue.
  clue->colour = bombNearby && chestNearby ? kBothClue : bombNearby ? kBombClue : kChestClue;
  // The kinds show by shape too, for those who cannot tell the colours apart.
  bombClue->SetActive(bombNearby);
  chestClue->SetActive(chestNearby);
}

void LSSelectTile::ToggleFlag() {
  hasFlag = !hasFlag;
  flagSprite->SetActive(hasFlag);
  if (hasFlag) StartRoutine(PopIn(flagSprite->object(), 0.25f));
}

void LSSelectTile::OnTap() { settings->Select(Ref<LSSelectTile>(this)); }

void LSShovel::MoveTo(Ref<LSSelectTile> to) {
  tile = to;
  SetPosition({to->position().xy(), position().z});
  frame->SetPosition({to->position().xy(), frame->position().z});
}

void LSSpin::up() {
  if (spinning || !settings->playing()) return;
  StartRoutine(Turn(-1));
}

void LSSpin::down() {
  if (spinning || !settings->playing()) return;
  StartRoutine(Turn(1));
}

void LSSpin::Reset() {
  multiplier = 0;
  spinning = false;
  drum->SetLocalPosition({});
  ShowDigits();
}

void LSSpin::ShowDigits() {
  // Adding 10 before the remainder keeps it from going negative: at 0 the labels read 8, 9, 0, 1,
  // 2.
  for (int i = 0; i < 5; ++i) digits[i]->text = std::to_string((multiplier + i - 2 + 10) % 10);
}

Routine LSSpin::Turn(int by) {
  spinning = true;
  // The value moves on before the drum does and wraps both ways: 0 turned by -1 gives 9, and 9
  // turned by 1 gives 0.
  multiplier = (multiplier + by + 10) % 10;
  settings->SetDigit(place, multiplier);
  PlayOneShot("audio/effects/tick", 0.6f);
  // The drum rolls the new digit into the window, then stands as it was with the digits moved on.
  co_await MoveTo(drum, {0, kDrumStep * static_cast<float>(by), 0}, kTurnSeconds, Ease::Out);
  drum->SetLocalPosition({});
  ShowDigits();
  spinning = false;
}

void LSSpawnCrab::OnTap() {
  if (spawned) return;
  spawned = true;
  crab->SetActive(true);
  StartRoutine(PopIn(crab, 0.35f));
  PlayOneShot("audio/effects/pop");
}

void LSSettings::Start() {
  story::TaskGame::Start();
  // Settled once for all islands; FoundChest, Submit and EasyAnswer branch on it.
  source_ = additions_.Choose(hasTask() ? WorksheetTopicKey() : "", storedText);
  q->SetActive(false);
  question->SetActive(false);
  SpawnGrid();
}

void LSSettings::Begin() {
  // Once the game has begun, a further call goes to the base alone, so the tutorial is not sent
  // back to stage 0.
  if (began) return story::TaskGame::Begin();
  story::TaskGame::Begin();
  if (tutorial) tutorial->ChangeStage(0);
}

void LSSettings::update() {
  story::TaskGame::update();
  // Only opened_ stops this clock, so time spent on the lock's question costs points as well.
  if (!opened_) bonus -= DeltaTime();
}

void LSSettings::SpawnGrid() {
  island_ = Island::Bury(BombsFor(chestsOpened_), Random());
  for (const Ref<LSSelectTile>& tile : tiles) tile->Bury(island_.mineAt(tile->cell), island_.chestAt(tile->cell));
  bonus = 100;
  opened_ = asking_ = dugYet_ = false;
  if (digButton) digButton->EnableButton();
  chestTile_ = {};
  // The shovel starts on the first tile with nothing under it.
  for (const Ref<LSSelectTile>& tile : tiles) {
    if (tile->Mine || tile->Chest) continue;
    shovel->tile = tile;
    break;
  }
  shovel->MoveTo(shovel->tile);
  shovel->canMove = true;
}

void LSSettings::Select(Ref<LSSelectTile> tile) {
  if (!playing() || opened_) return;
  // Tapping the tile under the shovel flags it even during a dig, since canMove is tested only for
  // a move.
  if (shovel->tile == tile && !tile->dugOut) {
    tile->ToggleFlag();
    PlayOneShot("audio/effects/flip");
    return;
  }
  if (!shovel->canMove) return;
  shovel->MoveTo(tile);
  PlayOneShot("audio/effects/click", 0.5f);
  if (tutorial) tutorial->ChangeStage(1);
}

void LSSettings::Dig() {
  if (!playing() || opened_ || !shovel->canMove) return;
  const Ref<LSSelectTile> tile = shovel->tile;
  if (tile->hasFlag) {
    StartRoutine(Shake(tile->flagSprite->object(), 0.15f, 0.3f));
    return;
  }
  shovel->canMove = false;
  PlayOneShot("audio/effects/step");
  StartRoutine(Digging(tile));
}

Routine LSSettings::Digging(Ref<LSSelectTile> tile) {
  // The shovel bites into the sand and comes up again.
  co_await TurnBy(shovel->object(), 35, kDigSeconds / 2);
  co_await TurnBy(shovel->object(), -35, kDigSeconds / 2);
  shovel->object()->SetLocalAngle(0);
  if (tile) DigTile(tile);
  shovel->canMove = true;
}

void LSSettings::DigTile(Ref<LSSelectTile> tile) {
  // A tile counts once for the shovel, so a bomb cannot cost a second life nor a chest ask again.
  // Ground that opened by itself has dugOut but not clickedOn, and digging there just uncovers the
  // same ground once more.
  if (tile->clickedOn || opened_) return;
  tile->clickedOn = true;
  // Must run before Mine and Chest are read: ClearAround moves things inside island_, and the
  // tiles' copies would otherwise be stale for this very dig.
  if (!std::exchange(dugYet_, true)) {
    island_.ClearAround(tile->cell, Random());
    for (const Ref<LSSelectTile>& each : tiles) {
      each->Mine = island_.mineAt(each->cell);
      each->Chest = island_.chestAt(each->cell);
    }
  }
  if (tutorial) tutorial->ChangeStage(2);
  if (!tile->Chest) kit::Puff(tile->position(), {.colour = Hex(0xE8C27A)});
  if (tile->Mine) {
    // For a bomb, loadTexture returns before it uses the count or the two kinds.
    tile->loadTexture(island_.adjacentMines(tile->cell), false, false);
    kit::Explosion(tile->position());
    PlayOneShot("audio/effects/boom");
    if (em) em->Play(kit::Move::Sad);
    --health;
    updateHealth();
    return;
  }
  if (tile->Chest) return FoundChest(tile);
  for (GridCell cell : island_.Flood(tile->cell)) {
    // The index relies on the tiles being stored row by row from the bottom left, as Island
    // numbers its cells: x 2, y 3 is tile 3 * 6 + 2 = 20.
    tiles[cell.y * kSide + cell.x]->loadTexture(island_.adjacentMines(cell), island_.bombNearby(cell),
                                                island_.chestNearby(cell));
  }
}

void LSSettings::updateHealth() {
  for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->SetActive(i < health);
  if (health <= 0) EndGame();
}

void LSSettings::FoundChest(Ref<LSSelectTile> tile) {
  chestTile_ = tile;
  tile->dugOut = true;
  tile->dug->SetActive(true);
  tile->dug->SetTint(kWhite);
  tile->chest->SetActive(true);
  StartRoutine(PopIn(tile->chest, 0.3f));
  PlayOneShot("audio/effects/chime");
  asking_ = true;
  // Nothing can be dug while the lock asks, nor until the next island.
  if (digButton) digButton->DisableButton();
  if (source_ == QuestionSource::OwnRules) {
    SpawnQuestion();
  } else {
    SpawnEasyQuestion2();
  }
  if (tutorial) tutorial->ChangeStage(3);
}

void LSSettings::SpawnQuestion() {
  // Reset puts the dials at 0 without calling SetDigit, so the number they stand for is zeroed
  // here to match.
  answer = 0;
  lockSum_ = LockQuestion(Random());
  target = lockSum_.target();
  const std::array<int, 4> top = DigitsOf(lockSum_.num1), bottom = DigitsOf(lockSum_.num2);
  for (int i = 0; i < 4; ++i) {
    topDigits[i]->text = std::to_string(top[i]);
    bottomDigits[i]->text = std::to_string(bottom[i]);
  }
  operatorText->text = lockSum_.subtract ? "−" : "+";
  log::Debug("{} {} {} = {}", lockSum_.num1, lockSum_.subtract ? "-" : "+", lockSum_.num2, target);
  for (const Ref<LSSpin>& wheel : wheels) wheel->Reset();
  q->SetActive(true);
  StartRoutine(PopIn(q, 0.3f));
}

void LSSettings::SpawnEasyQuestion2() {
  if (source_ == QuestionSource::Multiplication) {
    const story::NumberProblem problem = SpawnEasyMultQuestion();
    asked_ = {.text = problem.text, .answer = problem.answer, .wrong = problem.wrong};
  } else {
    asked_ = additions_.Next();
    Asked(asked_.topicKey, {asked_.text, asked_.answer});
  }
  answer = asked_.answer;
  questionText->text = NumberMarks(asked_.text);
  options_ = asked_.Options(kOptions, Random());
  Random().Shuffle(options_);
  // Buttons and options_ share the index, so the shuffle has to come first. EasyAnswer looks the
  // choice up in options_, not in the marked text shown here.
  for (int i = 0; i < kOptions; ++i) answerButtons[i]->SetText(NumberMarks(options_[i]));
  question->SetActive(true);
  StartRoutine(PopIn(question, 0.3f));
}

void LSSettings::SetDigit(int place, int digit) {
  // Takes the number apart, swaps one digit and puts it together again: 207 with a 4 at place 1
  // goes from 0, 2, 0, 7 to 407.
  std::array<int, 4> digits = DigitsOf(answer);
  digits[place] = digit;
  answer = 1000 * digits[0] + 100 * digits[1] + 10 * digits[2] + digits[3];
}

Vec3 LSSettings::PanelPoint() const { return (q->activeSelf() ? q : question)->position() + Vec3{0, 0, -1}; }

void LSSettings::Submit() {
  if (!playing() || !asking_ || source_ != QuestionSource::OwnRules) return;
  // Turn changes the answer before its drum arrives, so a sum is judged only when every window
  // shows the digit that counts.
  if (std::any_of(wheels.begin(), wheels.end(), [](const Ref<LSSpin>& wheel) { return wheel->spinning; })) return;
  const bool right = answer == target;
  GiveFeedback(PanelPoint(), right);
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kWrongPoints);
    StartRoutine(Shake(q));
    return;
  }
  q->SetActive(false);
  Opened();
}

void LSSettings::EasyAnswer(int option) {
  if (!playing() || !asking_ || source_ == QuestionSource::OwnRules) return;
  const std::string& chosen = options_.at(option);
  const bool right = chosen == asked_.Label(asked_.answer) ||
                     (source_ == QuestionSource::Multiplication && chosen == std::to_string(asked_.answer));
  // A right choice is recorded as the known number. A wrong one is read from its text without
  // commas, so "1,250" gives 1250, and 0 stands in where no number can be read.
  RecordAnswer(right ? asked_.answer : ParseInt(Replace(chosen, ",", "")).value_or(0), chosen);
  GiveFeedback(PanelPoint(), right);
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kWrongPoints);
    StartRoutine(Shake(answerButtons[option]->object()));
    return;
  }
  question->SetActive(false);
  Opened();
}

void LSSettings::Opened() {
  asking_ = false;
  opened_ = true;
  IncreaseScore(ChestScore(bonus));
  ++chestsOpened_;
  PlayOneShot("audio/effects/unlock");
  if (chestTile_) {
    StartRoutine(TurnBy(chestTile_->chestLid, 40, 0.4f));
    kit::Sparkles(chestTile_->position());
  }
  if (em) em->Play(kit::Move::Cheer);
  if (tutorial) tutorial->ChangeStage(4);
  StartRoutine(MoveOn());
}

Routine LSSettings::MoveOn() {
  co_await Seconds(kBeforeTheFog);
  fog->SetActive(true);
  fog->SetOpacity(0);
  co_await FadeTo(fog, 1, kFogSeconds);
  // The grid changes while the fog is opaque, so the swap is not seen. It also clears opened_ and
  // refills the bonus, so the new island's clock already runs while the fog lifts.
  SpawnGrid();
  co_await FadeTo(fog, 0, kFogSeconds);
  fog->SetActive(false);
}

}  // namespace vorby::radazoz::zave_rurozid
