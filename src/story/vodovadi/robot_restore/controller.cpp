/*
 * Runs the level as alternating phases of building and waves. Tapping a build spot pays for the
 * selected defence and sets it down, then opens a rounding question that holds up building until
 * it is answered or the tries run out. canPlace is the shared gate: a question and a wave both
 * need it true to begin and both turn it false, so the two never overlap. CloseQuestion opens it
 * again after a question, update after a wave.
 */
#include "story/vodovadi/robot_restore/controller.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::robot_restore {
namespace {

constexpr int kWaves = 3;
constexpr int kTriesAllowed = 3;
constexpr int kBrokenCost = -25;
/// A child watches a whole wave without touching anything.
constexpr float kWatchingSeconds = 150;
constexpr float kShortestGap = 0.2f;
/// The wheels and the point stand this far apart on the question's card, centred on its middle x.
constexpr float kWheelPitch = 2.1f, kWheelsMiddle = -2.2f;

}  // namespace

void VirusStructure::Hit(int damage) {
  // Stopping at 0 keeps the bar's scale from turning negative: a strike of 10 on 5 health leaves
  // 0.
  health = std::max(0, health - damage);
  PlayEffect("hurt", 0.6f);
  UpdateSHPText();
  if (health < 1 && onBroken) onBroken();
}

void VirusStructure::UpdateSHPText() {
  text->text = std::to_string(health) + "/100";
  // The scene draws the bar with its left end at this object's origin, so it shrinks towards the
  // left: 70 health gives a scale of 0.7.
  bar->SetLocalScale({static_cast<float>(health) / 100, 1, 1});
}

void VirusgameSettings::Start() {
  GenericSettings::Start();
  inactiveTime = kWatchingSeconds;
  ended = waveActive = asking_ = false;
  canPlace = true;
  questionObject->SetActive(false);
  structure->UpdateSHPText();
  const Ref<VirusgameSettings> self = this;
  structure->onBroken = [self] {
    // Further viruses may strike a core already at 0, and each strike calls this again; the check
    // makes the cost fall once.
    if (self->ended) return;
    self->IncreaseScore(kBrokenCost);
    self->Finish();
  };
  ws->onSpawn = [self](story::TowerWalker& walker) {
    self->waveActive = true;
    walker.onArrive = [self](story::TowerWalker& w) { self->structure->Hit(w.strike); };
    walker.onDefeat = [self](story::TowerWalker& w) { self->Paid(w); };
  };
}

void VirusgameSettings::StartGame() {
  GenericSettings::StartGame();
  if (!firstSpot) return;
  Select(Defence::Turret);
  Place(firstSpot);
}

void VirusgameSettings::update() {
  moneyText->text = std::to_string(money);
  spawnWaveButton->SetActive(canPlace && !waveActive);
  for (int i = 0; i < std::ssize(warnings); ++i) warnings[i]->SetActive(!waveActive && i < ws->waveNumber);
  if (waveActive && ws->over()) {
    canPlace = true;
    waveActive = false;
    itemsSelection->SetActive(true);
  }
  // Tested after the block above, so a last wave that is over ends the game in the same update.
  if (!waveActive && ws->waveNumber > kWaves) Finish();
}

void VirusgameSettings::Finish() {
  // Both the broken core and update, which may ask repeatedly, come here; only the first call
  // reaches EndGame.
  if (std::exchange(ended, true)) return;
  EndGame();
}

void VirusgameSettings::Select(Defence defence) {
  if (!playing() || !canPlace) return;
  gt->ChangeStage(1);
  selected = defence;
  for (int i = 0; i < std::ssize(shopItems); ++i) {
    const bool chosen = i == static_cast<int>(defence);
    shopItems[i]->colour = chosen ? kit::kAttention : kit::kPaper;
    shopItems[i]->lip = chosen ? 0.3f : 0;
  }
}

bool VirusgameSettings::Suits(const story::BuildSpot& spot) const {
  // The test of selected comes first because the other two read its value. The trap goes on track
  // tiles and the rest beside them; credits equal to the price are enough.
  return selected && OnPath(*selected) == spot.path && money >= kPrices[static_cast<int>(*selected)];
}

void VirusgameSettings::Place(Ref<story::BuildSpot> spot) {
  if (spot->item || !canPlace || asking_ || !Suits(*spot)) return;
  // Suits has already established that selected holds a value.
  const int kind = static_cast<int>(*selected);
  const Ref<Object> item = InstantiateAt(defenceTemplates[kind], spot->position() + Vec3{0, 0, -0.4f}, spot->object());
  item->SetActive(true);
  spot->item = item;
  spot->Clear();
  money -= kPrices[kind];
  PlayEffect("build");
  SpawnQuestion();
  gt->ChangeStage(2);
}

void VirusgameSettings::SpawnQuestion() {
  attempts = 0;
  // All four wheels count in the answer, so a digit left on a wheel that is now hidden would make
  // a right answer wrong.
  for (int i = 0; i < 4; ++i) {
    digits_[i] = 0;
    digitsDisplay[i]->text = "0";
  }
  rounding_ = NewRounding(Random());
  questionText->text = Replace(questionLead, "#", Replace(TwoDecimals(rounding_.hundredths), ".", decimalSign)) +
                       (rounding_.toWhole ? toWhole : toOneDecimal);
  ShowWheels();
  log::Debug("answer wanted is {}", TwoDecimals(rounding_.answer()));
  asking_ = true;
  canPlace = false;
  questionObject->SetActive(true);
  BoardTakesTaps(false);
}

void VirusgameSettings::ShowWheels() {
  // A rounded answer never needs the hundredths, nor the tenths when it is a whole number; those wheels stay at 0.
  const bool tenths = !rounding_.toWhole;
  const std::vector<Ref<Object>> shown =
      tenths ? std::vector{wheels[0], wheels[1], decimalPoint, wheels[2]} : std::vector{wheels[0], wheels[1]};
  for (const Ref<Object>& wheel : wheels) wheel->SetActive(false);
  decimalPoint->SetActive(false);
  // Two wheels start at -2.2 - 2.1 / 2 = -3.25; three wheels and the point start at -5.35.
  const float first = kWheelsMiddle - kWheelPitch * static_cast<float>(shown.size() - 1) / 2;
  for (int i = 0; i < std::ssize(shown); ++i) {
    shown[i]->SetActive(true);
    const Vec3 at = shown[i]->localPosition();
    shown[i]->SetLocalPosition({first + kWheelPitch * static_cast<float>(i), at.y, at.z});
  }
}

void VirusgameSettings::BoardTakesTaps(bool takes) {
  // The question's card lies over the board; under it the board takes no finger.
  for (const Ref<story::BuildSpot>& spot : FindAll<story::BuildSpot>()) {
    if (const Ref<Collider> collider = spot->Get<Collider>()) collider->SetEnabled(takes);
  }
}

void VirusgameSettings::Turn(int wheel, int by) {
  if (!playing() || !asking_) return;
  // Adding 10 keeps the remainder from going negative: 0 turned down gives 9, and 9 turned up
  // gives 0.
  digits_[wheel] = (digits_[wheel] + by + 10) % 10;
  digitsDisplay[wheel]->text = std::to_string(digits_[wheel]);
}

void VirusgameSettings::CheckAnswer() {
  if (!playing() || !asking_) return;
  gt->ChangeStage(3);
  const Vec3 at = questionText->position() + Vec3{0, 0, -3};
  if (WheelsValue(digits_) == rounding_.answer()) {
    IncreaseScore(scoreIncrease);
    GiveFeedback(at, true);
    CloseQuestion();
    return;
  }
  IncreaseScore(-(scoreIncrease / 2));
  GiveFeedback(at, false);
  // The third wrong try closes the question too; the defence stays, as Place has already paid for
  // it.
  if (++attempts >= kTriesAllowed) CloseQuestion();
}

void VirusgameSettings::CloseQuestion() {
  asking_ = false;
  canPlace = true;
  questionObject->SetActive(false);
  BoardTakesTaps(true);
}

void VirusgameSettings::WaveStart() {
  if (!playing() || !canPlace || waveActive) return;
  gt->Finish();
  const int wave = ws->waveNumber;
  ws->openPaths = wave;
  ws->nextGap = [wave] {
    const float gap = Random().Real(1, 4) - static_cast<float>(wave);
    // In wave 3 a draw of 2.5 gives -0.5, which becomes 0.2; a draw of 3.5 gives 0.5 and stands.
    return gap <= 0 ? kShortestGap : gap;
  };
  ws->SendWave(virusesPerWave * wave);
  canPlace = false;
  waveActive = true;
  itemsSelection->SetActive(false);
  PlayEffect("howl", 0.5f);
}

void VirusgameSettings::Paid(story::TowerWalker& walker) {
  if (walker.worth <= 0) return;
  money += walker.worth;
  PlayEffect("coin", 0.4f);
  TextPopup(walker.position() + Vec3{0, 1, -1}, "+" + std::to_string(walker.worth), 0.8f);
}

}  // namespace vorby::vodovadi::robot_restore
