/*
 * Alternates between a shop and rounds of defence until the bonus round is beaten. In a round the
 * held finger makes the cannon fire rocks or bombs, the projectiles lower the walkers' hp, and the
 * walkers' callbacks score and count down the enemies. The last one gone opens the shop again or
 * ends the game. In the shop a purchase takes effect at once and brings up a question, and right
 * answers use up the visit's purchases until the next round starts. The tutorial moves forward
 * through Step from both halves.
 */
#include "story/zudezodez/dizid_uroveraz/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dizid_uroveraz {
namespace {

/// The paragraphs of the level's table that the game fills in.
enum Text {
  kRoundWord = 3,
  kOfThree = 4,
  kBonusRound = 5,
  kEnemiesWord = 6,
  kRoundComplete = 7,
  kUpgradesAvailable = 8,
  kFullyUpgraded = 9,
};

// kBeforeShop is the pause before the doors close in both directions, into the shop and out of it.
constexpr float kBlastSeconds = 1.5f, kBeforeShop = 1, kDoorSeconds = 0.5f;
// The Vezlings pop out of the sand below the boards and the box of advice, where the child sees them from the start
// and nothing hides them.
constexpr float kSpawnTop = 11.6f, kSpawnLeft = 5, kSpawnRight = 26;
/// Lanes wider apart than a big Vezling, between the palms, each taken in turn, so that no two Vezlings ever stand on
/// one another: a lane comes round again only once the one before on it is well down the field, too far ahead for the
/// quicker kind to catch it up before the wall.
constexpr int kLanes = 9;
constexpr Vec3 kFeedbackPlace{16, 9, -1};

// Also false when there is no current game at all, so callers need no null check of their own.
bool Playing() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  return game && game->playing();
}

}  // namespace

// Projectiles.

void CrazyCraftingProjectile::Start() {
  // A bomb has no time limit, as it must live until it lands. Start reads time and target, which
  // the spawning code sets only after InstantiateAt, so it has to run after those assignments.
  if (kind != Kind::Bomb) Destroy(object(), time);
  const Vec3 towards = target - position();
  // The heading is fixed once, so a rock flies on past the touched point until it hits or its time
  // is up. With the target on top of the rock there is no direction to normalise, and it goes
  // straight up.
  heading_ = Length(towards) > 1e-5f ? Normalised(Vec3{towards.x, towards.y, 0}) : Vec3{0, 1, 0};
}

void CrazyCraftingProjectile::Update() {
  // Destroyed projectiles may still be updated, and without this check a spent rock could hurt a
  // second Vezling.
  if (TimeScale() == 0 || IsDoomed(this)) return;
  if (kind == Kind::Rock) SetPosition(position() + heading_ * (speed * DeltaTime()));
  if (kind == Kind::Bomb) {
    // The target takes the bomb's own depth, so that a difference in z can't keep it from
    // arriving. While in flight it returns before the hit test below and passes over Vezlings
    // harmlessly.
    SetPosition(MoveTowards(position(), Vec3{target.x, target.y, position().z}, speed * DeltaTime()));
    if (Distance(position(), Vec3{target.x, target.y, position().z}) > 1e-4f) return;
    // It bursts where it lands, the larger for each upgrade.
    const Ref<CrazyCraftingProjectile> blast = InstantiateAt(explosion->Get<CrazyCraftingProjectile>(), position());
    blast->object()->SetActive(true);
    blast->enemies = enemies;
    // Reach and picture grow by the same factor: after two butter upgrades blastScale is 1.4, and
    // both are 1.4 times the template's.
    blast->radius *= blastScale;
    blast->object()->SetLocalScale({blastScale, blastScale, 1});
    blast->time = kBlastSeconds;
    PlayEffect("boom", 0.5f);
    Destroy(object());
    return;
  }
  for (const Ref<story::TowerWalker>& walker : story::WalkersIn(enemies)) {
    // 0.4 stands for the Vezling's own half width: a rock with the default radius of 0.8 hits
    // within 1.2 units.
    if (Distance(walker->position(), position()) > radius + 0.4f) continue;
    if (kind == Kind::Blast) {
      // A blast hurts every Vezling that comes into it, once each.
      if (std::find(hit_.begin(), hit_.end(), walker) != hit_.end()) continue;
      hit_.push_back(walker);
      walker->hp -= damage;
      continue;
    }
    // A rock is spent on the first Vezling found in reach, so it never hurts two.
    walker->hp -= damage;
    kit::Puff(position(), {.size = 0.5f});
    PlayEffect("hit", 0.5f);
    Destroy(object());
    return;
  }
}

// The cannon.

Vec3 CrazyCraftingTapArea::firePoint() const { return barrel->ToWorld({0, 1.6f, 0}); }

// Zero chooses rocks, any other number butter. The two reload timers are left alone, so switching
// back and forth doesn't shorten a wait.
void CrazyCraftingTapArea::ToggleItem(int which) {
  if (!Playing()) return;
  rockRepeaterSelected = which == 0;
  rockMark->object()->SetActive(rockRepeaterSelected);
  butterMark->object()->SetActive(!rockRepeaterSelected);
  settings->Step(kToggleStep);
}

void CrazyCraftingTapArea::Update() {
  // Both timers run down whichever ammunition is chosen, and between rounds too if this is updated
  // then.
  if (rockFR > 0) rockFR -= DeltaTime();
  if (butterFR > 0) butterFR -= DeltaTime();
  if (!settings->playing() || !settings->defending) return;
  const std::optional<Vec2> held = surface->HeldPoint();
  if (!held) return;
  // Comes before the height check, so a finger held outside the firing band also completes this
  // step.
  settings->Step(kFireStep);
  if (held->y <= kFiringBottom || held->y >= kFiringTop) return;
  const Vec3 target{held->x, held->y, 0};
  const Vec3 from = barrel->position();
  // The barrel points along its own y axis, hence the 90 degrees taken off: a target straight
  // above gives 90 - 90 = 0. Turn it before firing, since firePoint follows the barrel.
  barrel->SetAngle(std::atan2(target.y - from.y, target.x - from.x) * 180 / kPi - 90);
  if (rockRepeaterSelected) {
    FireRock(target);
  } else {
    FireButter(target);
  }
}

void CrazyCraftingTapArea::FireRock(Vec3 target) {
  if (rockFR > 0) return;
  // Seconds between rocks: 1 at first, 0.7 after two upgrades. The wait stays above zero only up
  // to six upgrades.
  rockFR = 1 - 0.15f * static_cast<float>(rockUpgrades);
  const Ref<CrazyCraftingProjectile> shot = InstantiateAt(rock->Get<CrazyCraftingProjectile>(), firePoint());
  shot->object()->SetActive(true);
  shot->target = target;
  shot->enemies = enemies;
  PlayEffect("shoot", 0.4f);
}

void CrazyCraftingTapArea::FireButter(Vec3 target) {
  if (butterFR > 0) return;
  butterFR = kButterSeconds;
  const Ref<CrazyCraftingProjectile> bomb = InstantiateAt(butter->Get<CrazyCraftingProjectile>(), firePoint());
  bomb->object()->SetActive(true);
  bomb->target = target;
  bomb->enemies = enemies;
  bomb->speed = projectileSpeed;
  bomb->explosion = explosion;
  bomb->blastScale = 1 + 0.2f * static_cast<float>(butterUpgrade);
  PlayEffect("whoosh", 0.4f);
}

// The game.

void CrazyCraftingSettings::Start() {
  GenericSettings::Start();
  rounds = 1;
  const Ref<CrazyCraftingSettings> self(this);
  waves->onSpawn = [self](story::TowerWalker& walker) {
    // Counts on through the round, so the tenth Vezling, number 9, takes lane 0 again.
    const int lane = self->spawned_++;
    walker.path = self->waves->paths[lane % kLanes];
    // Gives each Vezling of a round a depth of its own, from 0 up to 0.039 in the largest round of
    // 40.
    for (Vec3& point : walker.path) point.z = 0.001f * static_cast<float>(lane % 100);
    walker.SetPosition(walker.path.front());
    kit::Puff(walker.position(), {.size = 0.8f});
    walker.onArrive = [self](story::TowerWalker& at) {
      // One beaten on the very frame it arrives counts as beaten only.
      if (at.hp <= 0) return;
      // An arrival costs points but still counts towards clearing the round, as a defeat does.
      self->IncreaseScore(kArrivalPoints);
      kit::Puff(at.position(), {.size = 0.8f});
      PlayEffect("hurt", 0.4f);
      self->ReduceEnemies();
    };
    walker.onDefeat = [self](story::TowerWalker& beaten) {
      self->IncreaseScore(kKillPoints);
      kit::Puff(beaten.position(), {.size = 1});
      PlayEffect("pop", 0.5f);
      self->ReduceEnemies();
    };
  };
  // Play begins in the shop, with the question that pays for a first upgrade of the rocks up, and the first round
  // follows.
  rounds = 0;
  OpenShop(1);
  StartRoutine(ShopKeeper());
}

// The base call comes first because Upgrade does nothing unless playing() holds. Start left
// currentItem at 0, so this buys the rocks' upgrade and shows its question.
void CrazyCraftingSettings::StartGame() {
  GenericSettings::StartGame();
  Upgrade();
}

// Only ever moves forward, one stage at a time, so repeated calls, such as those of a held finger,
// change nothing. From step 1, Step(3) passes through stages 2 and 3.
void CrazyCraftingSettings::Step(int step) {
  if (!tut) return;
  while (step_ < step) tut->ChangeStage(++step_);
}

void CrazyCraftingSettings::ShowCounters() {
  roundCounter->text = rounds == kLastRound
                           ? SceneText(0, kBonusRound)
                           : SceneText(0, kRoundWord) + std::to_string(rounds) + SceneText(0, kOfThree);
  enemyCounter->text =
      enemies > 0 ? SceneText(0, kEnemiesWord) + std::to_string(enemies) : SceneText(0, kRoundComplete);
}

void CrazyCraftingSettings::StartWave() {
  // 10, 20, 30 and then 40 Vezlings. ReduceEnemies counts this number down, so it must match what
  // SendWave is given.
  enemies = numberOfEnemiesToSpawn = kWaveStep * rounds;
  defending = true;
  ShowCounters();
  waves->paths.clear();
  for (int i = 0; i < kLanes; ++i) {
    // Spreads the nine lanes evenly from 5 to 26, 2.625 units apart.
    const float x = kSpawnLeft + (kSpawnRight - kSpawnLeft) * static_cast<float>(i) / (kLanes - 1);
    waves->paths.push_back({{x, kSpawnTop, 0}, {x, 3, 0}});
  }
  // Varies the order in which the lanes are taken from round to round.
  Random().Shuffle(waves->paths);
  spawned_ = 0;
  waves->openPaths = kLanes;
  waves->SendWave(numberOfEnemiesToSpawn);
}

// Must run exactly once for each Vezling sent: a missed call would leave the round open, a second
// one would end it early.
void CrazyCraftingSettings::ReduceEnemies() {
  --enemies;
  ShowCounters();
  if (enemies > 0) return;
  defending = false;
  if (rounds >= kLastRound) {
    StartFinish();
    EndGame();
    return;
  }
  StartRoutine(ShopTransition());
}

Routine CrazyCraftingSettings::Doors() {
  // The doors close over the field and open on the next place.
  const Ref<Object> shut = doors;
  shut->SetActive(true);
  // The sine takes the doors from nothing to full height and back, so they are fully shut at half
  // of kDoorSeconds. Both transitions wait that long before swapping the scene behind them.
  co_await Tween(kDoorSeconds, [shut](float t) { shut->SetLocalScale({1, std::sin(t * kPi), 1}); });
  shut->SetActive(false);
}

Routine CrazyCraftingSettings::ShopTransition() {
  co_await Seconds(kBeforeShop);
  StartRoutine(Doors());
  co_await Seconds(kDoorSeconds / 2);
  OpenShop(kBuysAVisit);
  Step(kShopStep);
}

void CrazyCraftingSettings::OpenShop(int buys) {
  shop->SetActive(true);
  battleHud->SetActive(false);
  shopUI->SetActive(true);
  shopQuestion->SetActive(false);
  // With the touch surface off, presses on the shop's keys aren't taken for aiming.
  tapArea->surface->object()->SetActive(false);
  tapArea->object()->SetActive(false);  // the cannon, behind the shop's keys
  upgradesAvailable = buys;
  currentItem = 0;
  // Comes last, as it reads the item and the number of purchases set just above.
  ArrangeShop();
}

void CrazyCraftingSettings::ArrangeShop() {
  const CrazyCraftingShop& item = upgrades[currentItem];
  upgradeName->text =
      UpgradeLabel(SceneText(0, item.name), item.currentUpgrades, item.maxUpgrades, SceneText(0, kFullyUpgraded));
  itemPreview->picture = item.itemPreview;
  std::string available = SceneText(0, kUpgradesAvailable);
  if (const size_t at = available.find("XX"); at != std::string::npos) {
    available.replace(at, 2, std::to_string(upgradesAvailable));
  }
  upgradesAvailableText->text = available;
}

void CrazyCraftingSettings::Left() {
  if (!playing()) return;
  currentItem = currentItem == 0 ? static_cast<int>(upgrades.size()) - 1 : currentItem - 1;
  ArrangeShop();
}

void CrazyCraftingSettings::Right() {
  if (!playing()) return;
  currentItem = currentItem + 1 == std::ssize(upgrades) ? 0 : currentItem + 1;
  ArrangeShop();
}

// Applies the upgrade before it is paid for; InputAnswer then keeps the question up until it is
// answered rightly.
void CrazyCraftingSettings::Upgrade() {
  CrazyCraftingShop& item = upgrades[currentItem];
  if (!playing() || item.currentUpgrades >= item.maxUpgrades) return;
  // The opening purchase, with rounds still 0, must not count: Step would run through all the
  // stages up to kBuyStep before the first round began.
  if (rounds > 0) Step(kBuyStep);
  ++item.currentUpgrades;
  // The upgrades have to be listed in Theme's order, since the index is used directly as a Theme,
  // here and for the question.
  switch (static_cast<Theme>(currentItem)) {
    case Theme::Rock:
      tapArea->rockUpgrades = item.currentUpgrades;
      break;
    case Theme::Butter:
      tapArea->butterUpgrade = item.currentUpgrades;
      break;
    case Theme::Archer:
      if (!archerPositions.empty()) {
        const int place = Random().Index(archerPositions);
        const Ref<Object> bought = InstantiateAt(archer, archerPositions[place], object()->parent());
        bought->SetActive(true);
        // A place taken is struck off, so no two archers share one.
        archerPositions.erase(archerPositions.begin() + place);
      }
      break;
  }
  PlayEffect("coin", 0.5f);
  shopUI->SetActive(false);
  shopQuestion->SetActive(true);
  GenerateQuestion();
}

void CrazyCraftingSettings::GenerateQuestion() {
  question_ = DrawConversion(static_cast<Theme>(currentItem), Random());
  questionText->text = QuestionText(SceneText(0, QuestionParagraph(question_)), question_, TextReader::getLang());
  measurement->text = SceneText(0, UnitParagraph(question_));
  display->text.clear();
}

void CrazyCraftingSettings::InputAnswer() {
  if (!playing() || display->text.empty()) return;
  // Judged before the display is cleared, and by value, so 1.20 passes for 1.2.
  const bool right = SameNumber(TypedNumber(display->text), question_.answer);
  display->text.clear();
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kWrongPoints);
    // The purchase stays unpaid, and the question box stays open for another try.
    GiveFeedback(kFeedbackPlace, false);
    return;
  }
  if (rounds > 0) Step(kPaidStep);
  IncreaseScore(kRightPoints);
  GiveFeedback(kFeedbackPlace, true);
  // A visit with three purchases goes back to the card after the first two right answers and on to
  // the next round after the third.
  if (--upgradesAvailable > 0) {
    ArrangeShop();
    shopUI->SetActive(true);
    shopQuestion->SetActive(false);
    return;
  }
  shopQuestion->SetActive(false);
  StartRoutine(RoundTransition());
}

Routine CrazyCraftingSettings::RoundTransition() {
  co_await Seconds(kBeforeShop);
  StartRoutine(Doors());
  co_await Seconds(kDoorSeconds / 2);
  shop->SetActive(false);
  battleHud->SetActive(true);
  tapArea->surface->object()->SetActive(true);
  tapArea->object()->SetActive(true);
  currentItem = 0;
  // Rounds goes up before StartWave, which takes the size of the wave from it. Only the opening
  // visit to the shop brings it to 1.
  if (++rounds == 1) Step(kFirstRoundStep);
  StartWave();
}

Routine CrazyCraftingSettings::ShopKeeper() {
  constexpr kit::Move kMoves[] = {kit::Move::Wave, kit::Move::Cheer, kit::Move::Jump};
  while (true) {
    co_await Seconds(Decor().Real(2.1f, 5.9f));
    // The loop never ends, so it checks on each turn that the shop is showing.
    if (shopKeeper && shop->active()) shopKeeper->Play(Decor().Pick(kMoves));
  }
}

}  // namespace vorby::zudezodez::dizid_uroveraz
