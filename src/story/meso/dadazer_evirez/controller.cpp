/*
 * Runs Vorby on the spot while the track, its items and the door move left past him. The Doors
 * routine loops through a run, a question, a reward and the opening of the door. Meanwhile update
 * moves the world and counts down timeToQuestion_, which ends the run; update or SubmitEasy clears
 * answering_, which ends the wait at the door. A task brings questions with answer buttons, and
 * otherwise GenQuestion makes a puzzle whose answer is typed.
 */
#include "story/meso/dadazer_evirez/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/meso/dadazer_evirez/puzzles.h"
#include "texts/units.h"

namespace vorby::meso::dadazer_evirez {
namespace {

constexpr int kBaseScore = 90;
constexpr float kPace = 8;  ///< units a second
constexpr float kMetresPerSecond = 5;
constexpr Vec2 kSecondsBetweenDoors{11, 14}, kSecondsAfterTar{1.9, 2.6}, kSecondsAfterOil{1.4, 2};
/// Nothing is put on the track this soon before a door, so that all of it has passed when Vorby stops.
constexpr float kClearRunSeconds = 4.2f;
// An item set out at the last moment travels 4.2 * 8 = 33.6 units before the stop, from 35 to 1.4.
constexpr float kItemStart = 35, kItemEnd = -3, kItemReach = 1.2f;
constexpr float kTarPace = 0.45f, kTarSeconds = 3;
constexpr float kDoorStop = 10.5f;
constexpr float kFeedbackSeconds = 1, kOpeningSeconds = 2, kLeafTravel = 7, kLeafShake = 0.1f;
constexpr float kGaugeHintSeconds = 10;
constexpr char kEmptyBottle[] = "art/meso/dadazer_evirez/empty-bottle";
enum Step { kJump, kRun, kAnswer };

float Draw(Vec2 range) { return Random().Real(range.x, range.y); }

}  // namespace

void W6L3Settings::Start() {
  story::TaskGame::Start();
  tablet.typing->SetActive(!hasTask());
  for (const Ref<GenericMenus>& button : tablet.answers) button->SetActive(hasTask());
  StartRoutine(Doors());
  StartRoutine(TutorialWait());
}

// With 1.5 seconds of tar or more left the share is 0.45, with 0.75 it is 0.725, and from zero
// down it is 1. While he stands at a door it is 0, which halts the land, the items and the door.
float W6L3Settings::slower() const {
  // Tar holds him for half its time, and lets go gradually.
  return vorby->running ? Lerp(1, kTarPace, Clamp01(tarLeft_ / (kTarSeconds / 2))) : 0;
}

void W6L3Settings::update() {
  for (const Ref<kit::LandScroller>& land : background) land->speed = kPace * slower();
  if (!playing()) return;
  const float run = DeltaTime() * slower();
  // Tar wears off in real time, but the two clocks below run at his pace, so tar makes the way to
  // the door take longer.
  tarLeft_ -= DeltaTime();
  timeToQuestion_ -= run;
  timeToItem_ -= run;
  door->Move({-kPace * run, 0});
  MoveItems(kPace * run);
  if (timeToItem_ <= 0 && timeToQuestion_ > kClearRunSeconds && vorby->running) SpawnItem();
  // A typed answer needs no button: the entry is compared each frame while he waits, and a wrong
  // one just leaves the door shut.
  if (answering_ && !hasTask() && ParseInt(tablet.entry->text) == answer_) answering_ = false;
}

void W6L3Settings::Jump() {
  vorby->Jump();
  tutorial->ChangeStage(kRun);
}

Ref<Item> W6L3Settings::GetItem() {
  // At the starting weight of 5, draws of 6 to 9 give oil. At 9 tar is certain and at -1 oil is,
  // so weight_ stays between those two.
  const bool isOil = Random().Between(0, 9) > weight_;
  weight_ += isOil ? 1 : -1;
  return isOil ? oil : tar;
}

void W6L3Settings::SpawnItem() {
  const Ref<Item> item = Instantiate(GetItem(), track);
  item->SetLocalPosition({kItemStart, 0});
  timeToItem_ = Draw(item->oil ? kSecondsAfterOil : kSecondsAfterTar);
}

Routine W6L3Settings::TutorialWait() {
  for (int stage : {1, 2}) {
    co_await Seconds(kGaugeHintSeconds);
    tutorial2->ChangeStage(stage);
  }
}

void W6L3Settings::MoveItems(float units) {
  for (const Ref<Item>& item : track->GetAllInChildren<Item>()) {
    item->Move({-units, 0});
    const float x = item->position().x;
    if (!item->met && !vorby->airborne() && std::abs(x - vorby->position().x) < kItemReach) Meet(*item);
    if (x < kItemEnd) Destroy(item);
  }
}

void W6L3Settings::Meet(Item& item) {
  item.met = true;
  if (item.oil) {
    vorby->AddOil();
    item.sprite->picture = kEmptyBottle;
    kit::Sparkles(item.position());
  } else {
    // Set, not added: a second pool starts the three seconds again.
    tarLeft_ = kTarSeconds;
    kit::Splash(item.position(), {.colour = kit::kInk});
  }
  PlayEffect(item.oil ? "pick-up" : "splash");
}

Routine W6L3Settings::Doors() {
  while (true) {
    co_await RunToDoor();
    Ask();
    co_await Until([this] { return !answering_; });
    IncreaseScore(kBaseScore);
    GiveFeedback(door->position(), true);
    vorby->figure->Play(kit::Move::Cheer);
    tutorial->Finish();
    co_await Seconds(kFeedbackSeconds);
    co_await OpenDoor();
  }
}

Routine W6L3Settings::RunToDoor() {
  vorby->running = true;
  jump->SetActive(true);
  tablet.root->SetActive(false);
  NewQuestion();
  // The loop shows the clock and resets the door; the counting down is done in update.
  for (timeToQuestion_ = Draw(kSecondsBetweenDoors); timeToQuestion_ > 0; co_await NextFrame()) {
    distance->text = Units(fmt::format("{:.0f} m", timeToQuestion_ * kMetresPerSecond));
    // Once the last door is out of sight it is shut, and becomes the next.
    if (door->position().x > kItemEnd) continue;
    // The door moves 8 units for each second that leaves the clock, so with 6 seconds to go it is
    // put at 10.5 + 48 = 58.5, and it reaches 10.5 as the clock reaches zero.
    door->SetPosition({kDoorStop + timeToQuestion_ * kPace, door->position().y});
    upperLeaf->SetLocalPosition({});
    lowerLeaf->SetLocalPosition({});
  }
  distance->text = Units("0 m");
  nextCard->SetActive(false);
  vorby->running = false;
  tarLeft_ = 0;
  jump->SetActive(false);
}

void W6L3Settings::NewQuestion() {
  if (hasTask()) {
    story::NumberProblem problem = SpawnEasyMultQuestion();
    tablet.question->text = problem.text;
    answer_ = problem.answer;
    std::vector<int> numbers = problem.wrong;
    numbers.push_back(answer_);
    for (const Ref<GenericMenus>& button : tablet.answers) {
      // Take removes the number it draws, so no entry goes to two buttons. There must be at least
      // as many numbers as buttons.
      button->SetText(std::to_string(Random().Take(numbers)));
      button->EnableButton();
    }
  } else {
    const Puzzle puzzle = GenQuestion(Random());
    tablet.question->text = puzzle.text;
    answer_ = puzzle.answer;
    tablet.holderIcon->picture = puzzle.holderPicture;
    tablet.itemIcon->picture = puzzle.itemPicture;
    // A leftover entry would open the next door at once if the answer were the same.
    tablet.entry->text.clear();
  }
  nextQuestion->text = tablet.question->text;
  nextCard->SetActive(true);
}

void W6L3Settings::Ask() {
  if (hasTask()) {
    tutorial->Finish();
  } else {
    // Jump sets kRun, so a pupil who has not jumped yet is taken through it on the way to kAnswer.
    for (Step step : {kRun, kAnswer}) tutorial->ChangeStage(step);
  }
  tablet.root->SetActive(true);
  answering_ = true;
}

void W6L3Settings::SubmitEasy(int button) {
  if (!answering_) return;
  GenericMenus& tapped = *tablet.answers[button];
  const int given = std::stoi(tapped.label->text);
  RecordAnswer(given);
  // A right tap only clears answering_, and Doors then gives the points and the feedback. A wrong
  // one costs no points here, but its button stays off until the next question.
  answering_ = given != answer_;
  if (!answering_) return;
  tapped.DisableButton();
  GiveFeedback(door->position(), false);
  vorby->figure->Play(kit::Move::Sad);
}

Routine W6L3Settings::OpenDoor() {
  tablet.root->SetActive(false);
  PlayEffect("door");
  kit::Sparkles(door->position(), {.size = 2});
  co_await Tween(kOpeningSeconds, [this](float share) {
    // The leaves do not shake while time stands still. RunToDoor clears the last offset when it
    // shuts them.
    const float shake = DeltaTime() > 0 ? Decor().Real(-kLeafShake, kLeafShake) : 0;
    upperLeaf->SetLocalPosition({shake, share * kLeafTravel});
    lowerLeaf->SetLocalPosition({-shake, -share * kLeafTravel});
  });
}

}  // namespace vorby::meso::dadazer_evirez
