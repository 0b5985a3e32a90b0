#include "story/radazoz/peckish_pirate/controller.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "service/current_game.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::radazoz::peckish_pirate {
namespace {

/// The paragraphs of the level's text table that code reads.

constexpr float kThrowEvery = 2;  ///< seconds
/// Fruit in the air at once go up in three columns, a little either side of their middles, and drift no faster than
/// this across, so that they never overlap and their numbers stay apart.
constexpr float kColumns[] = {7.5f, 14.5f, 21.5f};
constexpr float kColumnSway = 1, kMostDrift = 0.5f;
constexpr float kThrowHeight = -2;
constexpr float kThrowSpeed = 6;  ///< units a second upwards, at the most: the fruit turn below the question

}  // namespace

void FruitSettings::Start() {
  story::TaskGame::Start();
  source_ = additions_.Choose(hasTask() ? WorksheetTopicKey() : "", storedText);
  NextQuestion();
}

void FruitSettings::Begin() {
  if (began) return story::TaskGame::Begin();
  story::TaskGame::Begin();
  if (tutorial) tutorial->ChangeStage(0);
  StartRoutine(SpawnFruit());
}

void FruitSettings::NextQuestion() {
  switch (source_) {
    case QuestionSource::OwnRules:
      return SpawnQuestion();
    case QuestionSource::AdditionsSheet:
      return SpawnEasyQuestion();
    case QuestionSource::Multiplication:
      return SpawnEasyMultQuestion();
  }
}

void FruitSettings::SpawnQuestion() {
  const PirateSum sum = peckish_pirate::SpawnQuestion(Random());
  question->text = QuestionText(kTextTable, sum);
  answer = sum.answer();
  asked_ = {.text = question->text, .answer = answer};
}

void FruitSettings::SpawnEasyQuestion() {
  asked_ = additions_.Next();
  question->text = asked_.ShownText();
  answer = asked_.answer;
  Asked(asked_.topicKey, {asked_.text, answer});
}

void FruitSettings::SpawnEasyMultQuestion() {
  log::Debug("Spawn Easy Mult Question");
  const story::NumberProblem problem = story::TaskGame::SpawnEasyMultQuestion();
  question->text = problem.text;
  answer = problem.answer;
  asked_ = {.text = problem.text, .answer = answer, .wrong = problem.wrong};
}

std::string FruitSettings::Label(int number) const { return asked_.Label(number); }

std::string FruitSettings::SliceSound() const { return slashes.empty() ? "" : Decor().Pick(slashes); }

Routine FruitSettings::SpawnFruit() {
  for (;;) {
    co_await Seconds(kThrowEvery);
    Throw();
  }
}

void FruitSettings::Throw() {
  const int number = numbers_.Next(asked_, Random());
  const float scale = Decor().Real(0.5f, 1);
  const Ref<Object> thrown = Instantiate(Decor().Pick(fruit));
  // Each fruit goes up in the one of three columns that neither of the last two went up in.
  std::vector<int> columns;
  for (int column = 0; column < std::ssize(kColumns); ++column) {
    if (std::find(lastColumns_.begin(), lastColumns_.end(), column) == lastColumns_.end()) columns.push_back(column);
  }
  const int column = Decor().Pick(columns);
  lastColumns_.push_back(column);
  if (lastColumns_.size() > 2) lastColumns_.erase(lastColumns_.begin());
  const float x = kColumns[column] + Decor().Real(-kColumnSway, kColumnSway);
  thrown->SetPosition({x, kThrowHeight, 0});
  // It passes the fruit already up, as the one thrown three before that comes down its column: a bump would stop both
  // low on the screen, one over the other's number.
  const Ref<Collider> outline = thrown->Get<PolygonCollider2D>();
  for (const Ref<FFFruit>& other : FindAll<FFFruit>()) {
    const Ref<Collider> its = other->object()->Get<PolygonCollider2D>();
    if (its && its != outline) IgnoreCollisions(outline, its);
  }
  const Ref<Body2D> body = thrown->Get<Body2D>();
  body->velocity = {Decor().Real(-kMostDrift, kMostDrift), kThrowSpeed * Decor().Real(0.8f, 1), 0};
  body->angularVelocity = {0, 0, Decor().Real(-60, 60)};
  const Ref<FFFruit> stuff = thrown->Get<FFFruit>();
  thrown->SetLocalScale(scale);
  stuff->label->SetLocalScale(1 / scale);
  stuff->tag.Write(NumberMarks(Label(number)));
  stuff->number = number;
}

void FruitSettings::FruitCut(int number, int tenths) {
  const bool right = number == answer;
  RecordAnswer(number, Label(number));
  IncreaseScore(CutPoints(right, tenths));
  GiveFeedback(feedbackPlace, right);
  if (tutorial) tutorial->ChangeStage(1);
  if (vorby) vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (right) NextQuestion();
}

void FFFruit::FruitCut(Vec2 swipe) {
  if (std::exchange(cut_, true)) return;
  const bool right = number == settings->answer;
  settings->FruitCut(number, static_cast<int>(scoreMod));
  if (right) story::JuiceBurst(position(), juice, swipe);
}

void FFCut::Slice(Ref<Collider> other) {
  const Ref<FFFruit> fruit = other->object()->Get<FFFruit>();
  if (!swiping() || !fruit || fruit->cut() || !fruit->settings->playing()) return;
  fruit->FruitCut(movement());
  if (CutApart(fruit->object(), fruit->picture, fruit->label, other)) PlayOneShot(fruit->settings->SliceSound());
}

void FruitCatcher::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> thing = other->object();
  // Only what falls: not the blade, which is moved by hand, nor fruit on their way up.
  const Ref<Body2D> body = thing->Get<Body2D>();
  if (!body || body->kinematic || body->velocity.y > 0) return;
  Destroy(thing);
}

}  // namespace vorby::radazoz::peckish_pirate
