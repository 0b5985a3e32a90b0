/*
 * Plays the fires' game on their health, which stands for temperature. From StartGame on, one
 * routine cools random fires after each wait and another asks a new question whenever `question`
 * is empty. Each frame `update` redraws the fires, then ends the game if all are out, or pays for
 * a met target and empties `question`, which calls for the next one. Items that the pupil lets go
 * reach the fires through DropOn.
 */
#include "story/vevuzi/dadiro_vorov/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::dadiro_vorov {
namespace {

constexpr int kPoints = 50;
constexpr Vec3 kFeedbackPlace{16, 9, -9};
constexpr int kFullHealth = 100;
enum Step { kWarm, kCool };

/// Where on a thermometer a temperature lies, from its foot.
float HeightOf(int temperature) {
  // The float comes first, so that the division keeps its fraction: 0° is health 50 and lies at
  // 5.4 * 50 / 100 = 2.7.
  return kThermometerHeight * std::clamp(ConvertFromTemp(temperature), 0, kFullHealth) / kFullHealth;
}

std::string Degrees(int value) { return std::to_string(value); }

}  // namespace

void MammothHeatingSettings::Start() {
  questionObject->text.clear();
  GenericSettings::Start();
}

void MammothHeatingSettings::StartGame() {
  GenericSettings::StartGame();
  for (MammothFireStats& fire : fires) fire.fireHP->SetCurrentHealth(Random().Between(20, 89));
  StartRoutine(TemperatureDecrease(), "TemperatureDecrease");
  StartRoutine(GenerateQuestions(), "GenerateQuestions");
}

std::vector<int> MammothHeatingSettings::Temperatures() const {
  std::vector<int> temperatures;
  for (const MammothFireStats& fire : fires) temperatures.push_back(ConvertToTemp(fire.fireHP->health));
  return temperatures;
}

void MammothHeatingSettings::NewQuestion() {
  // A target that the fires meet already would pay for nothing done.
  do target_ = NewTarget(Random());
  while (Meets(Temperatures(), target_.wanted));
  temperatureWanted = target_.wanted;
  const std::string& wording = wordings.at(static_cast<size_t>(target_.wording));
  question = Asked(target_, wording);
  questionObject->text = question;
  log::Debug("Dadiro Vorov: {} (wanted {})", question, temperatureWanted);
  for (MammothFireStats& fire : fires) {
    // HeightOf clamps both ends, so the band never leaves the scale: for -50° it runs from 0 to
    // the height of -42°, which is 0.432.
    const float low = HeightOf(temperatureWanted - kReach), high = HeightOf(temperatureWanted + kReach);
    fire.band->size.y = high - low;
    fire.band->SetLocalPosition({fire.band->localPosition().x, (low + high) / 2, 0});
  }
}

Routine MammothHeatingSettings::GenerateQuestions() {
  for (;;) {
    // Without this wait the loop would never hand control back while a question stands.
    co_await EndOfFrame();
    if (question.empty() && !reachedEndGame) NewQuestion();
  }
}

Routine MammothHeatingSettings::TemperatureDecrease() {
  for (;;) {
    // The wait is worked out anew each round, so a rising score quickens the blizzard at once. The
    // game may end during it, hence the check that follows.
    co_await Seconds(BlizzardWait(scoreCount, minmaxDelay));
    if (reachedEndGame) co_return;
    for (int blow = 0; blow < BlowsAt(scoreCount); ++blow) {
      MammothFireStats& fire = fires[Random().Index(fires)];
      fire.fireHP->TakeDamage(Random().Between(5, 9));
      fire.temperature = ConvertToTemp(fire.fireHP->health);
      kit::Puff(fire.gameObject->position(), {.colour = kWhite});
    }
  }
}

void MammothHeatingSettings::Redraw(MammothFireStats& fire) {
  const int health = fire.fireHP->health;
  fire.temperature = ConvertToTemp(health);
  const float scale = static_cast<float>(health) / kFullHealth;
  fire.fireSprite->SetLocalScale({scale, scale, 1});
  fire.reading->text = Degrees(fire.temperature) + "°";
  // A sliver of mercury stays even at -50°. The panel is placed by its middle, so half its height
  // keeps its foot at 0.
  fire.mercury->size.y = std::max(0.05f, HeightOf(fire.temperature));
  fire.mercury->SetLocalPosition({fire.mercury->localPosition().x, fire.mercury->size.y / 2, 0});
}

void MammothHeatingSettings::update() {
  for (MammothFireStats& fire : fires) Redraw(fire);
  if (!playing()) return;
  const std::vector<int> temperatures = Temperatures();
  // Every fire must be down at -50°; one at -49° keeps the game going. This comes before the
  // question, so a target of -50° isn't paid when all the fires are out.
  if (std::all_of(temperatures.begin(), temperatures.end(), [](int t) { return t < -49; })) {
    if (!ended_) {
      ended_ = true;
      EndGame();
    }
    return;
  }
  if (!question.empty() && Meets(temperatures, temperatureWanted)) {
    IncreaseScore(kPoints);
    NewChallenge(true);
    // Emptying it also keeps the same answer from being paid again on the next frame.
    question.clear();
    GiveFeedback(kFeedbackPlace, true);
    for (const MammothFireStats& fire : fires) kit::Confetti(fire.gameObject->position());
  }
}

bool MammothHeatingSettings::DropOn(Vec3 where, int change) {
  if (!playing()) return false;
  for (MammothFireStats& fire : fires) {
    const Vec3 centre = fire.gameObject->position();
    // Depth is left out of the distance, and the first fire within reach takes the item.
    if (Distance(Vec3{where.x, where.y, 0}, Vec3{centre.x, centre.y, 0}) > dropReach) continue;
    fire.fireHP->TakeDamage(change);
    Redraw(fire);
    PlayEffect(change < 0 ? "whoosh" : "splash");
    NextTutorial(change >= 0 ? kCool : kWarm);
    return true;
  }
  return false;
}

void MammothHeatingSettings::NextTutorial(int step) {
  // A step out of turn changes nothing: ice dropped before any log leaves the first hint standing.
  if (step != tutorialCount) return;
  ++tutorialCount;
  tutorial->ChangeStage(tutorialCount);
}

void Heating::Start() {
  GenericAnswerBoxes::Start();
  SlideBack = false;
  onLetGo = [](Ref<GenericAnswerBoxes> box) {
    const Ref<Heating> item = box.As<Heating>();
    // The drop is judged where the item was let go, so this must come before it returns to its
    // place, which it does whether or not it met a fire.
    item->game->DropOn(item->position(), item->change);
    item->SetLocalPosition(item->boxPos);
  };
}

}  // namespace vorby::vevuzi::dadiro_vorov
