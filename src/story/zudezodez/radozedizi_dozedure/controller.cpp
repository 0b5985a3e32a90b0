/*
 * Runs the game as a loop of buying and defending. Select and Place put a defence on a tile and
 * open a sum about the money spent; Submit marks the answer, pays and frees the next purchase. SW
 * then asks for the change, and a right answer sends the wave. update notices the end of a wave,
 * opens the next buying phase and finally ends the game. `canPlace`, `waveActive` and `question_`
 * decide which of these steps is open at a given moment.
 */
#include "story/zudezodez/radozedizi_dozedure/controller.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/money.h"

namespace vorby::zudezodez::radozedizi_dozedure {
namespace {

enum Text { kAddQuestion = 42, kTakeQuestion = 43, kPurse = 41, kHealth = 32 };

constexpr float kWatchingSeconds = 150;
// The penalty is stored as a negative number and goes to IncreaseScore as it stands, unlike the
// points for a purchase, which Submit negates itself.
constexpr int kChangePoints = 50, kWrongChange = -10, kWaves = 3, kPerWave = 10;
/// The wheels' place values, in pence.
constexpr std::array<int, 4> kPlaces{1000, 100, 10, 1};

/// The coins and notes that make an amount, the largest first.
std::vector<std::string> CoinsOf(int pence) {
  struct Piece {
    int value;
    const char* name;
  };
  static constexpr Piece kPieces[] = {{2000, "£20 note"}, {1000, "£10 note"}, {500, "£5 note"}, {200, "£2 coin"},
                                      {100, "£1 coin"},   {50, "50p coin"},   {20, "20p coin"}, {10, "10p coin"},
                                      {5, "5p coin"},     {2, "2p coin"},     {1, "1p coin"}};
  std::vector<std::string> names;
  // Takes the largest piece that still fits, again and again, so the table must stay in falling
  // order: 525 becomes a £5 note, a 20p coin and a 5p coin. Zero or less gives an empty list.
  for (const Piece& piece : kPieces) {
    for (; pence >= piece.value; pence -= piece.value) names.emplace_back(piece.name);
  }
  return names;
}

}  // namespace

// The statue.

void Structure::Hit(int damage) {
  health -= damage;
  PlayEffect("hurt", 0.6f);
  UpdateSHPText();
}

void Structure::UpdateSHPText() {
  if (health < 0) return;
  if (health > 0) {
    // One crack for each 20 points lost, counted at the lower edge: 81 shows none, 80 shows one,
    // 20 shows four. Cracks past the count are switched off, so a fresh start clears them too.
    const int shown = health > 80 ? 0 : health > 60 ? 1 : health > 40 ? 2 : health > 20 ? 3 : 4;
    for (int i = 0; i < std::ssize(cracks); ++i) cracks[i]->SetActive(i < shown);
  }
  text->text = Replace(SceneText(0, kHealth), "XX", std::to_string(health));
  bar->SetLocalScale({health / 100.0f, 1, 1});
}

// The game.

void Stage1Settings::Start() {
  GenericSettings::Start();
  // A child watches a whole wave without touching anything.
  inactiveTime = kWatchingSeconds;
  // Everything a round changes is put back before the panel is hidden and the purse redrawn. The
  // spawn callback gives each walker its own two handlers: arriving hurts the statue, defeat pays
  // into the purse.
  ended = tutchanged = waveActive = false;
  canPlace = true;
  wallet = {};
  bought_ = false;
  UpdateCurrencyText();
  structure->UpdateSHPText();
  questionPanel->SetActive(false);
  const Ref<Stage1Settings> self = this;
  waves->onSpawn = [self](story::TowerWalker& walker) {
    self->waveActive = true;
    walker.onArrive = [self](story::TowerWalker& w) { self->structure->Hit(w.strike); };
    walker.onDefeat = [self](story::TowerWalker& w) { self->Defeated(w); };
  };
}

void Stage1Settings::update() {
  // The key that sends the wave shows once there is a defence to meet it, never as a grey key that does nothing.
  spawnWaveButton->object()->SetActive(canPlace && !waveActive && bought_);
  // Over only once the last vezling has been sent, not in a gap between two.
  if (waveActive && waves->over()) {
    // The coins earned during the wave become part of the new starting sum. From £20.00, with
    // £5.25 spent and £1.00 earned, the next phase starts at £15.75 with nothing spent.
    canPlace = true;
    waveActive = false;
    wallet.NewPhase();
    if (vezizodav) vezizodav->Play(kit::Move::Sad);
  }
  if (!tutchanged && waves->waveNumber == 2) {
    if (waveActive) return;
    gt->ChangeStage(6);
    tutchanged = true;
  }
  if (!waveActive && waves->waveNumber > kWaves && !ended) {
    // The bonus is twice the health left, so 70 gives 140. `ended` keeps it from being added again
    // on the next frame.
    IncreaseScore(2 * structure->health);
    ended = true;
    EndGame();
  }
}

void Stage1Settings::Select(DefenceKind kind) {
  if (!playing()) return;
  gt->ChangeStage(1);
  selected = kind;
  // The items are matched by position, so the shop must list them in the order of DefenceKind.
  for (int i = 0; i < std::ssize(shopItems); ++i) {
    shopItems[i]->lip = i == static_cast<int>(kind) ? 0.3f : 0;
    shopItems[i]->colour = i == static_cast<int>(kind) ? kit::kAttention : kit::kPaper;
  }
}

bool Stage1Settings::Suits(const story::BuildSpot& tile) const {
  // The test for a selection comes first, because the others dereference it.
  return selected && DefenceOf(*selected).onPath == tile.path && wallet.CanAfford(DefenceOf(*selected));
}

void Stage1Settings::Place(Ref<story::BuildSpot> tile) {
  // Suits also guarantees that something is selected, which the next line relies on.
  if (tile->item || !canPlace || !Suits(*tile)) return;
  const Defence& defence = DefenceOf(*selected);
  const Ref<Object> item = InstantiateAt(defenceTemplates[static_cast<int>(defence.kind)],
                                         tile->position() + Vec3{0, 0, -0.4f}, tile->object());
  item->SetActive(true);
  tile->item = item;
  tile->Clear();
  itemToNerf_ = item;
  PlayEffect("build");
  nerfKind_ = defence.kind;
  // The defence already stands, but no money has moved yet. With £5.25 spent, oil at £1.50 asks
  // for 525 + 150 = 675.
  Ask(Question::Purchase, SceneText(0, kAddQuestion), wallet.spentSoFar, defence.price, wallet.SpentWith(defence));
  gt->ChangeStage(2);
}

void Stage1Settings::SW() {
  // `bought_` stays set until Start, so a later phase may go straight to the wave.
  if (!playing() || !canPlace || waveActive || !bought_) return;
  Ask(Question::Change, SceneText(0, kTakeQuestion), wallet.startMoney, wallet.spentSoFar, wallet.Change());
  gt->ChangeStage(4);
}

// Opens the panel with the wheels at zero and placing blocked until the answer is settled. An
// amount of zero gets no coins, as in the first purchase, where nothing has been spent yet.
void Stage1Settings::Ask(Question question, const std::string& text, int first, int second, int correct) {
  question_ = question;
  canPlace = false;
  correctNum_ = correct;
  tries_ = 0;
  digits_ = {};
  for (int i = 0; i < 4; ++i) wheels[i]->text = "0";
  questionText->text = MoneyQuestion(text, first, second);
  questionCoins->DestroyChildren();
  // The coins of the two amounts, side by side, as a child would lay them out.
  if (first > 0)
    topics::DrawFigure(questionCoins, topics::pictures::Purse(CoinsOf(first), 14), {{-8.4, -1.3}, {-0.9, 1.6}});
  AddLabel(questionCoins, question == Question::Purchase ? "+" : "−", {0, 0.1}, {.size = 12});
  if (second > 0)
    topics::DrawFigure(questionCoins, topics::pictures::Purse(CoinsOf(second), 14), {{0.9, -1.3}, {8.4, 1.6}});
  questionPanel->SetActive(true);
}

void Stage1Settings::Turn(int wheel, int by) {
  if (!playing() || question_ == Question::None) return;
  const int digit = digits_[wheel] + by;
  // A wheel stops at 0 and 9; it neither wraps round nor carries into its neighbour.
  if (digit < 0 || digit > 9) return;
  digits_[wheel] = digit;
  wheels[wheel]->text = std::to_string(digit);
}

int Stage1Settings::answer() const {
  int pence = 0;
  // Wheels at 1, 3, 2 and 5 make 1325 pence.
  for (int i = 0; i < 4; ++i) pence += digits_[i] * kPlaces[i];
  return pence;
}

void Stage1Settings::Submit() {
  if (!playing() || question_ == Question::None) return;
  const bool right = answer() == correctNum_;
  const Vec3 at = questionText->position() + Vec3{0, 0, -3};
  GiveFeedback(at, right);
  if (question_ == Question::Change) {
    if (!right) {
      IncreaseScore(kWrongChange);
      // The question stays open with the wheels as they were, so each further wrong try costs
      // another 10.
      return;
    }
    IncreaseScore(kChangePoints);
    CloseQuestion();
    canPlace = false;
    // Set here as well as on the first spawn, so the send key stays hidden in between.
    waveActive = true;
    waves->SendWave(kPerWave * waves->waveNumber);
    if (vezizodav) vezizodav->Play(kit::Move::Cheer);
    gt->ChangeStage(5);
    return;
  }
  const int points = PointsFor(DefenceOf(nerfKind_));
  // A first mistake costs no points but weakens the defence. The second answer settles the
  // purchase either way: for the slingshot, 525 / 10 gives 52 points won or lost.
  if (!right && tries_ == 0) {
    tries_ = 1;
    Weaken();
    return;
  }
  IncreaseScore(right ? points : -points);
  Pay();
  CloseQuestion();
  gt->ChangeStage(3);
  bought_ = true;
}

void Stage1Settings::CloseQuestion() {
  question_ = Question::None;
  questionPanel->SetActive(false);
  questionCoins->DestroyChildren();
}

void Stage1Settings::Pay() {
  canPlace = true;
  // Charges for the defence that was placed, not for `selected`, which can change while the
  // question is open.
  wallet.Pay(DefenceOf(nerfKind_));
  UpdateCurrencyText();
}

void Stage1Settings::Weaken() {
  // Runs at most once per purchase, as `tries_` is already 1. A second run would double or halve a
  // tower's values again; the traps get fixed values instead.
  if (!itemToNerf_) return;
  if (const auto shooter = itemToNerf_->GetInChildren<story::TowerShooter>()) {
    if (nerfKind_ == DefenceKind::Slingshot)
      shooter->fireRate *= 2;
    else
      shooter->damage /= 2;
  }
  if (const auto trap = itemToNerf_->GetInChildren<story::FloorTrap>()) {
    if (trap->isOil)
      trap->speedR = 1.5f;
    else
      trap->damage = 2;
  }
  itemToNerf_->SetTint(Colour{0.75f, 0.75f, 0.85f, 1});
}

// The purse holds pounds and pence, so its amount carries the pound sign that the level's pattern leaves out.
void Stage1Settings::UpdateCurrencyText() {
  purse->text = NumberMarks("£" + Purse(SceneText(0, kPurse), wallet.money));
}

void Stage1Settings::Defeated(story::TowerWalker& walker) {
  if (walker.worth <= 0) return;
  // Only `money` grows; `startMoney` follows when the next phase begins.
  wallet.money += walker.worth;
  PlayEffect("coin", 0.5f);
  UpdateCurrencyText();
  TextPopup(walker.position() + Vec3{0, 1, -1}, "+£" + ShownMoney(walker.worth), 0.8f);
}

}  // namespace vorby::zudezodez::radozedizi_dozedure
