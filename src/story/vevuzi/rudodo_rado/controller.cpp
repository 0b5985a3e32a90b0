/*
 * Runs the stick-and-tree round through state shared by the seed manager, the walker and the
 * birds. The action key opens or closes the bag, puts a stick back or melts a tree, chosen from
 * the walker's x position and what he carries. carrying_ holds the stick's index and the walker's
 * carried object mirrors it for the birds, so the two must change together. busy_ holds off the
 * action key and the birds during a comparison, and clearing_ does so for the key between rounds.
 * The last correct tree starts ClearTrees, which calls Begin again behind a dark screen.
 */
#include "story/vevuzi/rudodo_rado/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/spoken_number.h"

namespace vorby::vevuzi::rudodo_rado {
namespace {

constexpr float kJumpSeconds = 0.7f, kJumpHeight = 2.6f, kMeltSeconds = 0.8f, kClearSeconds = 1.1f;
constexpr float kBirdFirstWait = 6, kBirdGap = 7, kBirdReach = 1.1f;
constexpr float kStageLeft = -4, kStageRight = 36;

}  // namespace

// The round.

std::string Compared(std::string_view sentence, int number, int other) {
  return Replace(Replace(sentence, "#", std::to_string(number)), "%", std::to_string(other));
}

// carrying_ and busy_ aren't reset here, because a round ends with both already clear.
void SeedManager::Begin() {
  seedLengths_ = RandomiseSeeds(Random());
  inBag_.fill(true);
  for (FrozenTree& tree : trees) {
    tree.correct = false;
    tree.ice->SetActive(true);
    tree.stick->parent()->SetActive(false);
  }
  for (int i = 0; i < kSticks; ++i) stickButtons[i]->label->text = std::to_string(seedLengths_[i]);
  log::Debug("Rudodo Rado: the sticks are {}, {}, {}, {}, {}", seedLengths_[0], seedLengths_[1], seedLengths_[2],
             seedLengths_[3], seedLengths_[4]);
  for (int i = 0; i < static_cast<int>(birds.size()); ++i) {
    if (i < amountOfBirds_) {
      // Bird i sets off after 6 + 7 * i seconds, so three birds start at 6, 13 and 20.
      birds[i]->Release(kBirdFirstWait + kBirdGap * i);
    } else {
      birds[i]->Stop();
    }
  }
}

SeedManager::Place SeedManager::Where(int* tree) const {
  const float x = vorby->position().x;
  if (std::abs(x - sackX) < reach) return Place::Sack;
  for (size_t i = 0; i < trees.size(); ++i) {
    // A melted tree no longer counts as a place, so it can't be melted twice. The scene's trees
    // stand 4.5 apart and reach is 1.8, so no two overlap.
    if (std::abs(x - trees[i].x) < reach && !trees[i].correct) {
      *tree = static_cast<int>(i);
      return Place::Tree;
    }
  }
  return Place::None;
}

void SeedManager::Update() {
  if (!gs->playing() || clearing_) return;
  int tree = -1;
  const Place place = busy_ ? Place::None : Where(&tree);
  const bool carrying = carrying_ >= 0;
  std::string word;
  if (place == Place::Sack) word = carrying ? dropWord : grabWord;
  if (place == Place::Tree && carrying) word = meltWord;
  actionButton->object()->SetActive(!word.empty());
  if (!word.empty() && actionButton->label->text != word) actionButton->SetText(word);
  if (usingBag_ && place != Place::Sack) CloseBag();
}

void SeedManager::Action() {
  if (!gs->playing() || busy_ || clearing_) return;
  int tree = -1;
  const Place place = Where(&tree);
  if (place == Place::Sack) {
    if (carrying_ >= 0) {
      PutSeedBack();
    } else if (usingBag_) {
      CloseBag();
    } else {
      OpenBag();
    }
    return;
  }
  if (place == Place::Tree && carrying_ >= 0) MeltTree(tree);
}

void SeedManager::OpenBag() {
  usingBag_ = true;
  PlayEffect("pop");
  ShowBag();
  bagPanel->SetActive(true);
  if (tutorial) tutorial->ChangeStage(1);
}

void SeedManager::SayNumber(int number) {
  // A child still learning to read three-digit numbers hears the one Vorby has just taken.
  const Ref<GenericPlayMultipleClips> voice = gs->audioQueue;
  if (!voice) return;
  voice->Reset();
  voice->AddClip(story::SpokenNumber(number));
  voice->Play();
}

void SeedManager::ShowBag() {
  for (int i = 0; i < kSticks; ++i) {
    stickButtons[i]->object()->SetActive(true);
    stickButtons[i]->SetPressable(inBag_[i]);
    stickButtons[i]->object()->SetOpacity(inBag_[i] ? 1 : 0.4f);
  }
}

void SeedManager::CloseBag() {
  usingBag_ = false;
  bagPanel->SetActive(false);
}

void SeedManager::GrabSeed(int id) {
  if (!usingBag_ || carrying_ >= 0 || !inBag_[id]) return;
  inBag_[id] = false;
  carrying_ = id;
  vorby->Carry(seedLengths_[id]);
  PlayEffect("pick-up");
  SayNumber(seedLengths_[id]);
  CloseBag();
  if (tutorial) tutorial->Finish();
}

void SeedManager::PutSeedBack() {
  if (carrying_ < 0) return;
  inBag_[carrying_] = true;
  carrying_ = -1;
  vorby->Drop();
}

void SeedManager::MeltTree(int tree) {
  // Compares the stick's index with the tree's place, not its number, so seedLengths_ must run
  // from smallest to largest. A wrong stick stays in Vorby's hand.
  const bool right = carrying_ == trees[tree].orderNeeded;
  if (!right) {
    Incorrect(tree);
    return;
  }
  if (stage == 1) {
    Correct(tree);
    return;
  }
  // The comparison comes first.
  busy_ = true;
  // With busy_ set, neither the action key nor a bird can take the stick, so carrying_ stays valid
  // until the answer.
  comparingTree_ = tree;
  wrongTimes_ = 0;
  const int n = seedLengths_[carrying_];
  comparison_ = NewComparison(n, Random());
  compareText->text = Compared(stage == 2 ? sentences.blank : sentences.question, n, comparison_.compareNum);
  actionButton->object()->SetActive(false);
  compareBox->SetActive(true);
  goal->parent()->SetActive(false);
  StartRoutine(PopIn(compareBox, 0.25f), "PopIn");
}

void SeedManager::AnswerQuestion(bool greater) {
  if (!busy_ || comparingTree_ < 0 || !gs->playing()) return;
  if (greater != comparison_.greater) {
    // The first three wrong answers cost points, as the count runs 0, 1, 2; later ones are ignored
    // and the box stays open.
    if (wrongTimes_ <= 2) {
      ++wrongTimes_;
      Incorrect(comparingTree_);
    }
    return;
  }
  const std::string sentence =
      Compared(greater ? sentences.greater : sentences.less, seedLengths_[carrying_], comparison_.compareNum);
  StartRoutine(RightAnswer(comparingTree_, sentence), "RightAnswer");
}

// The sentence is taken by value because the routine outlives AnswerQuestion, whose own string is
// gone after the first wait.
Routine SeedManager::RightAnswer(int tree, std::string sentence) {
  compareText->text = sentence;
  // Further taps fail AnswerQuestion's guard from here on, though busy_ stays set until the melt.
  comparingTree_ = -1;
  co_await Seconds(kMeltSeconds);
  compareBox->SetActive(false);
  goal->parent()->SetActive(true);
  // No wait lies between this and Correct, so a bird can't take the stick first.
  busy_ = false;
  Correct(tree);
}

void SeedManager::Correct(int tree) {
  FrozenTree& melted = trees[tree];
  melted.correct = true;
  gs->IncreaseScore(scoreIncrease);
  gs->GiveFeedback({melted.x, 8, 0}, true);
  gs->NewChallenge(true);
  PlayEffect("power-up");
  kit::Puff({melted.x, 6, 0}, {.colour = kWhite});
  melted.ice->SetActive(false);
  melted.stick->text = std::to_string(seedLengths_[carrying_]);
  melted.stick->parent()->SetActive(true);
  StartRoutine(Shake(melted.leaves, 0.2f, 0.5f), "Thaw");
  carrying_ = -1;
  vorby->Drop();
  vorby->body->Play(kit::Move::Cheer);
  const bool all = std::all_of(trees.begin(), trees.end(), [](const FrozenTree& t) { return t.correct; });
  log::Debug("has completed them all = {}", all ? "True" : "False");
  if (all) StartRoutine(ClearTrees(), "ClearTrees");
}

void SeedManager::Incorrect(int tree) {
  // With scoreIncrease at 30 this takes off 25 in stage 1 and 35 in the later stages.
  gs->IncreaseScore(stage == 1 ? 5 - scoreIncrease : -scoreIncrease - 5);
  gs->GiveFeedback({trees[tree].x, 8, 0}, false);
  gs->NewChallenge(false);
  vorby->body->Play(kit::Move::Sad);
}

Routine SeedManager::ClearTrees() {
  clearing_ = true;
  // Update returns early while clearing_ is set, so the button must be hidden here.
  actionButton->object()->SetActive(false);
  co_await Seconds(kClearSeconds);
  darkness->SetActive(true);
  co_await FadeTo(darkness, 1, 0.4f);
  gs->IncreaseScore(scoreIncrease);
  ++round_;
  amountOfBirds_ = std::min(amountOfBirds_ + 1, static_cast<int>(birds.size()));
  // Vorby's move to the pile and the refreezing of the trees both happen while the screen is dark.
  vorby->SetPosition({sackX + 1.2f, vorby->groundY, 0});
  Begin();
  co_await FadeTo(darkness, 0, 0.4f);
  darkness->SetActive(false);
  clearing_ = false;
}

// Vorby.

void StickVorby::Carry(int number) {
  carriedNumber->text = std::to_string(number);
  carried->SetActive(true);
}

void StickVorby::Drop() { carried->SetActive(false); }

void StickVorby::Jump() {
  if (airborne_ || !gs->playing()) return;
  StartRoutine(Jumping(), "Jumping");
}

Routine StickVorby::Jumping() {
  airborne_ = true;
  body->Play(kit::Move::Jump);
  PlayEffect("jump");
  for (float t = 0; t < 1; t += DeltaTime() / kJumpSeconds) {
    const Vec3 at = position();
    // A parabola that peaks 2.6 above the ground when t is 0.5, from 4 * 2.6 * 0.5 * 0.5. x is
    // read afresh each frame, so walking carries on in the air.
    SetPosition({at.x, groundY + 4 * kJumpHeight * t * (1 - t), at.z});
    co_await NextFrame();
  }
  SetPosition({position().x, groundY, position().z});
  airborne_ = false;
}

void StickVorby::Update() {
  if (!gs->playing()) return;
  int way = held;
  // Keys override the on-screen arrows, and right wins when both are held.
  if (input::KeyHeld("left")) way = -1;
  if (input::KeyHeld("right")) way = 1;
  if (input::KeyPressed("up")) Jump();
  if (way == 0) {
    if (body->move() == kit::Move::Walk) body->Play(kit::Move::Idle);
    return;
  }
  const float x = std::clamp(position().x + way * movementSpeed * DeltaTime(), xLimitLower, xLimit);
  SetPosition({x, position().y, position().z});
  body->Face(way < 0 ? kit::Facing::Left : kit::Facing::Right);
  if (!airborne_) body->Play(kit::Move::Walk);
}

// The birds.

void Bird::Release(float afterSeconds) {
  // Ends the last round's swoop first, so that a bird follows one path at a time.
  StopRoutine("Swoop");
  StartRoutine(Swoop(afterSeconds), "Swoop");
}

void Bird::Stop() {
  StopRoutine("Swoop");
  SetPosition({kStageRight + 4, flyY, 0});
}

Routine Bird::Swoop(float afterSeconds) {
  co_await Seconds(afterSeconds);
  for (bool fromRight = true;; fromRight = !fromRight) {
    const float from = fromRight ? kStageRight : kStageLeft, to = fromRight ? kStageLeft : kStageRight;
    body->flipX = !fromRight;
    SetPosition({from, flyY, 0});
    PlayEffect("whoosh");
    bool took = false;
    // Both factors share a sign until the bird passes its goal, whichever way it flies. From 36 to
    // -4 the product starts at -40 * -40 and turns negative beyond -4.
    while ((to - position().x) * (to - from) > 0) {
      SetPosition(position() + Vec3{(to > from ? 1 : -1) * speed * DeltaTime(), 0, 0});
      const Vec3 head = vorby->position() + Vec3{0, 1.2f, 0};
      // On the ground the head is at 2.6 + 1.2 = 3.8, the bird's own height, so it hits; at the
      // top of a jump it is 2.6 higher, beyond the reach of 1.1. took allows one snatch a pass.
      if (!took && vorby->carrying() && !seeds->busy() && Distance(position(), head) < kBirdReach) {
        took = true;
        seeds->PutSeedBack();
        PlayEffect("hit");
        vorby->body->Play(kit::Move::Sad);
      }
      co_await NextFrame();
    }
    co_await Seconds(kBirdGap);
  }
}

}  // namespace vorby::vevuzi::rudodo_rado
