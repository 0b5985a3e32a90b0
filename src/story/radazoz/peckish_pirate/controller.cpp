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
/// A fruit that finds no way up clear of those in the air looks again this soon.
constexpr float kLookAgain = 0.1f;
/// Fruit in the air at once go up in three columns, a little either side of their middles, and drift a little across.
constexpr float kColumns[] = {7.5f, 14.5f, 21.5f};
constexpr float kColumnSway = 1, kMostDrift = 0.5f;
constexpr float kThrowHeight = -2;
constexpr float kThrowSpeed = 6;  ///< units a second upwards, at the most: the fruit turn below the question
/// Ways up tried in each column before the fruit waits.
constexpr int kTries = 4;
/// What a fruit's number keeps clear of: the numbers of the other fruit in the air, and their middles, by this much.
constexpr float kApart = 0.3f;
/// A fruit whose middle has fallen this low is in the catcher below the deck.
constexpr float kCaught = -5;
constexpr float kLookAheadStep = 0.05f;  ///< seconds

/// A fruit's way through the air, as gravity alone moves it from where it is.
struct Flight {
  Vec2 from, velocity;
  float fall = 0;  ///< units a second a second, downwards
  Vec2 tag;        ///< half the size of its number's tag
  float reach = 0;

  Vec2 At(float t) const { return from + velocity * t - Vec2{0, fall * t * t / 2}; }
  bool Caught(float t) const { return At(t).y < kCaught && velocity.y < fall * t; }
};

Flight FlightOf(const FFFruit& fruit, Vec2 from, Vec2 velocity) {
  return {.from = from,
          .velocity = velocity,
          .fall = -Gravity().y * fruit.object()->Get<Body2D>()->gravityScale,
          .tag = fruit.tagReach,
          .reach = fruit.reach};
}

/// Whether two fruit keep each one's number clear of the other's number and middle, until one of them is caught.
/// They may pass in front of each other.
bool KeepApart(const Flight& one, const Flight& other) {
  for (float t = 0; !one.Caught(t) && !other.Caught(t); t += kLookAheadStep) {
    const Vec2 gap = one.At(t) - other.At(t);
    const auto meet = [&](Vec2 a, Vec2 b) {
      return std::abs(gap.x) < a.x + b.x + kApart && std::abs(gap.y) < a.y + b.y + kApart;
    };
    if (meet(one.tag, other.tag) || meet(one.tag, {other.reach, other.reach}) ||
        meet({one.reach, one.reach}, other.tag))
      return false;
  }
  return true;
}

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
    while (!Throw()) co_await Seconds(kLookAgain);
  }
}

bool FruitSettings::Throw() {
  if (!waiting_) {
    const int number = numbers_.Next(asked_, Random());
    const float scale = Decor().Real(0.5f, 1);
    waiting_ = Instantiate(Decor().Pick(fruit));
    waiting_->SetActive(false);
    const Ref<FFFruit> stuff = waiting_->Get<FFFruit>();
    waiting_->SetLocalScale(scale);
    stuff->label->SetLocalScale(1 / scale);
    stuff->tagReach = Vec2{stuff->tag.Write(NumberMarks(Label(number))), stuff->tag.tag->size.y} / 2;
    stuff->reach = std::max(stuff->outline.x, stuff->outline.y) * scale / 2;
    stuff->number = number;
  }
  const Ref<FFFruit> stuff = waiting_->Get<FFFruit>();
  std::vector<Flight> flying;
  for (const Ref<FFFruit>& other : FindAll<FFFruit>()) {
    if (other == stuff || other->cut() || !other->object()->active()) continue;
    flying.push_back(FlightOf(*other, other->position().xy(), other->object()->Get<Body2D>()->velocity.xy()));
  }
  // A fruit goes up in the one of three columns that neither of the last two went up in, or failing a way clear of
  // the fruit in the air there, in another.
  std::vector<int> columns, others;
  for (int column = 0; column < std::ssize(kColumns); ++column) {
    const bool recent = std::find(lastColumns_.begin(), lastColumns_.end(), column) != lastColumns_.end();
    (recent ? others : columns).push_back(column);
  }
  columns.insert(columns.end(), others.begin(), others.end());
  for (const int column : columns) {
    for (int tries = 0; tries < kTries; ++tries) {
      const Vec2 from{kColumns[column] + Decor().Real(-kColumnSway, kColumnSway), kThrowHeight};
      const Vec2 velocity{Decor().Real(-kMostDrift, kMostDrift), kThrowSpeed * Decor().Real(0.8f, 1)};
      const Flight way = FlightOf(*stuff, from, velocity);
      if (!std::all_of(flying.begin(), flying.end(), [&](const Flight& other) { return KeepApart(way, other); }))
        continue;
      lastColumns_.push_back(column);
      if (lastColumns_.size() > 2) lastColumns_.erase(lastColumns_.begin());
      const Ref<Object> thrown = std::exchange(waiting_, {});
      thrown->SetActive(true);
      thrown->SetPosition({from, 0});
      // Fruit pass in front of each other, where a bump would send one off its way.
      const Ref<Collider> outline = thrown->Get<PolygonCollider2D>();
      for (const Ref<FFFruit>& other : FindAll<FFFruit>()) {
        const Ref<Collider> its = other->object()->Get<PolygonCollider2D>();
        if (its && its != outline) IgnoreCollisions(outline, its);
      }
      const Ref<Body2D> body = thrown->Get<Body2D>();
      body->velocity = {velocity, 0};
      body->angularVelocity = {0, 0, Decor().Real(-60, 60)};
      return true;
    }
  }
  return false;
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
