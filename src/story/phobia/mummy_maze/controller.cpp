/*
 * Runs one question after another: a maze and a word that fits it are set up, then each frame
 * moves the figure, lets the mummy chase it and tests what the figure has reached. The keys
 * gathered decide whether a door opens, and a door that opens, right or wrong, scores and brings
 * the next question.
 */
#include "story/phobia/mummy_maze/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"

namespace vorby::phobia::mummy_maze {
namespace {

constexpr int kRightPoints = 100, kWrongPoints = -50, kKeyPoints = 1, kGemPoints = 10, kCaughtPoints = -5;
constexpr float kReach = 1.05f;
constexpr float kKeyFlightSeconds = 0.4f;

}  // namespace

// The maze is picked first because the word is drawn to fit its key cells, and laid out before the
// keys are placed because laying it out destroys everything under contents.
void MMSettings::NewQuestion() {
  maze_ = Random().Pick(Mazes());
  LayOutMaze();
  const Question question = DrawQuestion(maze_, LevelForScore(scoreCount), Random());
  PlaceKeys(question.word);
  Ask(question, {Doors[0]->option, Doors[1]->option});
}

void MMSettings::LayOutMaze() {
  contents->DestroyChildren();
  gems_.clear();
  for (const Vec2 place : maze_.Places(Cell::Wall)) InstantiateAt(wall, place, contents);
  for (const Vec2 place : maze_.Places(Cell::Gem)) gems_.push_back(InstantiateAt(gem, place, contents));
  for (size_t i = 0; i < Doors.size(); ++i) Doors[i]->SetPosition(maze_.Places(Cell::Door).at(i));
  vorby->SetPosition(maze_.Places(Cell::Start).front());
  firstStep->SetPosition(vorby->position());
  mummy->SetHome(Random().Pick(maze_.Places(Cell::Mummy)));
}

void MMSettings::PlaceKeys(const std::string& word) {
  wordLength_ = static_cast<int>(word.size());
  keysCollected_ = rightKeysCollected_ = 0;
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]->SetActive(static_cast<int>(i) < wordLength_);
  keys_.clear();
  std::vector<Vec2> free = maze_.Places(Cell::Key);
  for (const char letter : KeyLetters(word, Random())) {
    const Ref<MummyKeyScript> key = InstantiateAt(keyprefab, Random().Take(free), contents);
    // Lower case, as the words on the doors are written.
    key->keyText->text = Lower(std::string(1, letter));
    // KeyLetters puts the word's own letters first, so for "cat" keys 0 to 2 are right and the
    // last two are wrong.
    key->correctKey = std::ssize(keys_) < wordLength_;
    keys_.push_back(key);
  }
}

void MMSettings::update() {
  if (!playing()) return;
  if (vorby->Walk(maze_)) tutorial->ChangeStage(1);
  mummy->Chase(maze_, vorby->position().xy());
  if (Reached(mummy)) return Caught();
  for (const Ref<MummyKeyScript>& key : keys_) {
    // PickUp erases from keys_, so the loop over it must not go on afterwards.
    if (Reached(key)) return PickUp(key);
  }
  for (const Ref<Object>& found : gems_) {
    if (found->active() && Reached(found)) PickUpGem(found);
  }
  for (const Ref<MummyDoorScript>& door : Doors) {
    // A door is tried only in the frame the figure steps in; otherwise a locked one would clang
    // for as long as he stood there.
    const bool wasInside = std::exchange(door->entered, Reached(door));
    if (door->entered && !wasInside) TryDoor(*door);
  }
}

bool MMSettings::Reached(Ref<Node> thing) const { return Distance(thing->position(), vorby->position()) < kReach; }

void MMSettings::PickUp(Ref<MummyKeyScript> key) {
  std::erase(keys_, key);
  rightKeysCollected_ += key->correctKey;
  StartRoutine(MoveTo(key, keyRow->position() + Vec3{kKeyPitch * keysCollected_++, 0}, kKeyFlightSeconds));
  IncreaseScore(kKeyPoints);
  PlayEffect("pick-up");
  if (rightKeysCollected_ == wordLength_) tutorial->ChangeStage(2);
}

void MMSettings::PickUpGem(Ref<Object> found) {
  found->SetActive(false);
  IncreaseScore(kGemPoints);
  PlayEffect("gem");
  kit::Sparkles(found->position());
}

void MMSettings::Caught() {
  kit::Puff(vorby->position());
  PlayEffect("boing");
  IncreaseScore(kCaughtPoints);
  vorby->SetPosition(maze_.Places(Cell::Start).front());
  StartRoutine(PopIn(vorby));
  mummy->GoHome();
}

void MMSettings::TryDoor(const MummyDoorScript& door) {
  const bool correct = door.option->correct;
  // The right door counts only right keys, the wrong one counts them all. For "cat", with c, a and
  // one wrong letter, the right door counts 2 and stays shut, while the wrong one counts 3, opens
  // and costs 50 points.
  const int keysThatCount = correct ? rightKeysCollected_ : keysCollected_;
  if (keysThatCount < wordLength_) {
    PlayEffect("clang", 0.4f);
    StartRoutine(Shake(door.leaf));
    return;
  }
  PlayEffect("door");
  Mark(correct, correct ? kRightPoints : kWrongPoints, door.position());
  tutorial->Finish();
  // A finger that is still on the door must not drag the figure across the next maze.
  CancelPress();
  NewQuestion();
}

}  // namespace vorby::phobia::mummy_maze
