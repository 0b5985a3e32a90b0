/*
 * Runs the shop between rounds as a chain of questions. Show asks for the sum of the credits; once
 * that is closed SetupCredits opens the offers, ChooseUpgrade leads to AskPurchase, and closing
 * that question applies the upgrade and starts the next round. ShowFirstSale enters the chain at
 * AskPurchase. Both questions share value_, answerWanted_ and canAnswer_, and answeringUpgrade_
 * tells CloseQuestion which of them has ended.
 */
#include "story/vodovadi/desolate_defender/merchant.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"
#include "framework/widgets/keypad.h"
#include "framework/widgets/speech_handler.h"
#include "story/vodovadi/desolate_defender/field.h"

namespace vorby::vodovadi::desolate_defender {
namespace {

constexpr int kMostWrong = 3;
constexpr size_t kLongestAnswer = 6;
constexpr float kRefusalSeconds = 2.5f;
constexpr Vec3 kFeedbackPlace{16.5f, 7.95f, -14};

Ref<GenericSettings> Game() { return GenericSettings::Current(); }

}  // namespace

void MCMerchant::Show() {
  StartRoutine(Wave());
  SetupQuestion();
}

void MCMerchant::ShowFirstSale() {
  StartRoutine(Wave());
  // Nothing is earnt before the first round, so there is nothing to add up: he offers the first upgrade at once, at a
  // price the start credits can pay, and asks what it leaves.
  currentID_ = 0;
  // With 15.50 in hand the draw is from 8.00 to 16.00 less an ending, and a result above 15.50
  // becomes 15.50, so the purchase cannot leave less than nothing.
  upgrades[currentID_].cost = AffordablePrice(mc->credits, Random());
  AskPurchase();
}

Routine MCMerchant::Wave() {
  co_await Seconds(1);
  PlayEffect("beep", 0.5f);
  co_await TurnBy(arm, 40, 0.25f);
  co_await TurnBy(arm, -80, 0.5f);
  co_await TurnBy(arm, 40, 0.25f);
}

void MCMerchant::SetupQuestion() {
  upgradePlatform->SetActive(false);
  shopButtons->SetActive(false);
  creditsBox->SetActive(false);
  typing->SetActive(true);
  answeringUpgrade_ = false;
  lockUpgrades_ = true;
  const Hundredths earned = mc->credits - mc->startCredits;
  questionText->text = FillAmounts(creditsQuestion, mc->startCredits, earned);
  answerWanted_ = mc->credits;
  wrongTimes_ = 0;
  value_.clear();
  display->text.clear();
  canAnswer_ = true;
}

void MCMerchant::InputValue(const std::string& key) {
  if (!canAnswer_ || value_.size() >= kLongestAnswer) return;
  value_ += key;
  display->text = value_;
}

void MCMerchant::DeleteValue() {
  if (!value_.empty()) value_.pop_back();
  display->text = value_;
}

// An empty box is no attempt, but text that ParseMoney cannot read, such as "12." or "1.255",
// equals no amount and counts as wrong.
void MCMerchant::InputAnswer() {
  if (!canAnswer_ || value_.empty()) return;
  // 23.5 and 23.50 are the same amount, and so are 24, 24.0 and 24.00; in French 23,5 is 23.5.
  const bool right = ParseMoney(value_) == answerWanted_;
  value_.clear();
  display->text.clear();
  right ? Correct() : Wrong();
}

void MCMerchant::Correct() {
  Game()->IncreaseScore(increase);
  Game()->NewChallenge(true);
  Game()->GiveFeedback(kFeedbackPlace, true);
  CloseQuestion();
}

void MCMerchant::Wrong() {
  ++wrongTimes_;
  // The first two mistakes cost score; the third does not, and closes the question instead.
  if (wrongTimes_ < kMostWrong) {
    Game()->IncreaseScore(decrease);
    Game()->NewChallenge(false);
  }
  Game()->GiveFeedback(kFeedbackPlace, false);
  if (wrongTimes_ >= kMostWrong) CloseQuestion();
}

void MCMerchant::CloseQuestion() {
  // Once it is answered, or given up, no more answers count: the doors take a moment to close.
  canAnswer_ = false;
  // A question given up after three mistakes goes on just as a solved one does: the purchase is
  // already paid for, so its upgrade is applied too.
  if (!answeringUpgrade_) return SetupCredits();
  ApplyUpgrade();
  NextRound();
}

void MCMerchant::NextRound() {
  typing->SetActive(false);
  StartRoutine(mc->CloseDoors());
  mc->StartAsteroidPhase();
}

void MCMerchant::SetupCredits() {
  lockUpgrades_ = false;
  typing->SetActive(false);
  shopButtons->SetActive(true);
  creditsBox->SetActive(true);
  creditsText->text = creditsWord + " " + MoneyText(mc->credits);
  questionText->text = buyPrompt;
  // Each visit raises all the prices: 9.55 plus 3 credits is 12.55, rounded to 13, and an ending
  // of .05 makes it 13.05.
  for (MCUpgrade& upgrade : upgrades) upgrade.cost = NextPrice(upgrade.cost, Random());
  const bool affordable = std::any_of(upgrades.begin(), upgrades.end(),
                                      [&](const MCUpgrade& upgrade) { return upgrade.cost < mc->credits; });
  if (!affordable) upgrades[Random().Index(upgrades)].cost = AffordablePrice(mc->credits, Random());
  NextUpgrade();
}

void MCMerchant::NextUpgrade() {
  if (lockUpgrades_) return;
  currentID_ = (currentID_ + 1) % std::ssize(upgrades);
  ShowUpgrade();
}

void MCMerchant::PreviousUpgrade() {
  if (lockUpgrades_) return;
  // Adding the size first keeps the remainder from going negative: 0 becomes 2.
  currentID_ = (currentID_ + std::ssize(upgrades) - 1) % std::ssize(upgrades);
  ShowUpgrade();
}

void MCMerchant::ShowUpgrade() {
  const MCUpgrade& upgrade = upgrades[currentID_];
  upgradeText->text = upgrade.name + "\n" + creditsWord + " " + MoneyText(upgrade.cost);
  upgradePlatform->SetActive(true);
  upgradeSprite->picture = upgrade.sprite;
  StartRoutine(PopIn(upgradeSprite, 0.2f));
}

void MCMerchant::ChooseUpgrade() {
  if (lockUpgrades_) return;
  const MCUpgrade& upgrade = upgrades[currentID_];
  // AffordablePrice gives 0 when there are no credits left. Taking that offer goes straight to the
  // next round, with no question and no upgrade.
  if (upgrade.cost == 0) {
    lockUpgrades_ = true;
    return NextRound();
  }
  if (mc->credits < upgrade.cost) {
    questionText->text = cannotAfford;
    PlayEffect("wrong", 0.5f);
    // By the time this runs a sale may have begun, and its question must not be overwritten.
    After(kRefusalSeconds, [this] {
      if (!lockUpgrades_) questionText->text = buyPrompt;
    });
    return;
  }
  AskPurchase();
}

void MCMerchant::AskPurchase() {
  const MCUpgrade& upgrade = upgrades[currentID_];
  upgradePlatform->SetActive(false);
  shopButtons->SetActive(false);
  creditsBox->SetActive(false);
  typing->SetActive(true);
  answeringUpgrade_ = lockUpgrades_ = true;
  questionText->text = FillAmounts(purchaseQuestion, upgrade.cost, mc->credits);
  // Paid when asked, not when answered, and after the text has taken the old amount: 15.50 less
  // 9.05 leaves 6.45, which is also the sum that the next round starts from.
  answerWanted_ = mc->credits - upgrade.cost;
  mc->credits = answerWanted_;
  creditsText->text = creditsWord + " " + MoneyText(mc->credits);
  wrongTimes_ = 0;
  canAnswer_ = true;
}

void MCMerchant::ApplyUpgrade() {
  switch (upgrades[currentID_].effect) {
    case MCUpgrade::kDamage:
      mc->turret->damage += 1;
      break;
    case MCUpgrade::kBuildings:
      for (const Ref<MCBuilding>& building : mc->buildings) building->Upgrade();
      break;
    case MCUpgrade::kExplosions:
      mc->turret->explosionSize += 0.5f;
      break;
  }
  PlayEffect("power-up");
  // NextUpgrade steps on before it shows anything, so from 2 the next shop opens on the first
  // entry.
  currentID_ = 2;
}

}  // namespace vorby::vodovadi::desolate_defender
