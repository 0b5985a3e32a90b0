#include "pet/room/zura_ai.h"

#include <algorithm>

#include "app/destinations.h"
#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/scene_change.h"
#include "pet/account.h"
#include "pet/look/background.h"
#include "pet/room/food_box.h"
#include "pet/room/tutorial.h"
#include "service/zura_background_process.h"

namespace vorby::pet {
namespace {

/// It takes this many taps to hatch an egg, and to make a hatched pet burp.
constexpr int kTapsNeeded = 3;
constexpr float kSlideSeconds = 0.25f;
constexpr Vec2 kMainMenuAway{0, -4}, kGameMenuAway{13, 0};

Vec3 MiddleOf(const ZuraVorby& vorby) { return vorby.ToWorld(vorby.bodyArea().centre()); }

void Allow(Ref<GenericMenus> button, bool allowed, const char* whyNot) {
  if (allowed) return button->EnableButton();
  button->DisableButton(whyNot);
}

}  // namespace

void ZuraAI::Start() {
  CheckAge();
  SetupCosmetics();
  MenuGoBack();
}

void ZuraAI::Update() {
  hungerBar->ZuraValue(PetStats().food);
  happyBar->ZuraValue(PetStats().happiness);
  vorby->resting = NeedsCare() ? Act::Mope : Act::Idle;
  eggHint->SetActive(PetStats().state == LifeState::Egg && canEscape);
}

void ZuraAI::CheckAge() {
  const LifeState state = PetStats().state = ZuraStats::StateForAge(PetStats().age);
  SetupNewPrefab();
  Allow(feedButton, state >= LifeState::Baby, "Hatch your egg first!");
  Allow(playButton, state >= LifeState::Toddler, "Too little to play yet. Your pet grows every day!");
  if (state >= LifeState::Baby) UnlockTrophy(trophy::kHatched);
  if (state == LifeState::Adult) UnlockTrophy(trophy::kGrownUp);
}

void ZuraAI::SetupNewPrefab() {
  DestroyNow(vorby);
  tapCount_ = 0;
  vorby = DressedPet(this, kPetMarker, kPetHeight);
  vorby->watchesPointer = true;
  const Rect body = vorby->bodyArea();
  kit::MakeTappable(vorby, body.size(), body.centre())->OnTap(this, &ZuraAI::PokeVorby)->clicked.clear();
}

void ZuraAI::SetupCosmetics() {
  const CurrentCustomisation& outfit = PetStats().customisation;
  room->DestroyChildren();
  Background(room, outfit, true);
  vorby->Dress(outfit);
  PlayRoomMusic(outfit.musicId);
  miniGameMenu_ = outfit.minigameId == "mg2" ? ballcupMenu : outfit.minigameId == "mg3" ? ticMenu : rpsMenu;
}

void ZuraAI::PokeVorby() {
  if (!canEscape || eating_) return;
  const bool isEgg = PetStats().state == LifeState::Egg;
  if (++tapCount_ < kTapsNeeded) {
    if (isEgg) vorby->Crack(tapCount_);
    return vorby->Play(Act::Wobble);
  }
  tapCount_ = 0;
  if (isEgg) {
    StartRoutine(HatchVorby());
  } else {
    vorby->Play(Act::Burp);
  }
}

Routine ZuraAI::HatchVorby() {
  canEscape = false;
  vorby->Play(Act::Hatch);
  co_await RealSeconds(ScriptOf(Act::Hatch).seconds);
  if (const Ref<ZuraBackgroundProcess> process = ZuraBackgroundProcess::tamabg) {
    process->IncreaseAge();
  } else {
    ++PetStats().age;
  }
  canEscape = true;
  CheckAge();
  DoSave();
  vorby->Play(Act::Happy);
  kit::Puff(MiddleOf(*vorby), {.size = 3});
  kit::Confetti(MiddleOf(*vorby), {.size = 2});
}

void ZuraAI::OpenFoodBox() {
  if (canEscape && !eating_) foodbox->Toggle();
}

bool ZuraAI::FeedVorby(const Food& food) {
  const LifeState state = PetStats().state;
  if (eating_ || state == LifeState::Egg || (state == LifeState::Baby && !food.isBabyDrink())) return false;
  UnlockTrophy(trophy::kFed);
  StartRoutine(Eat(food), "Eat");
  return true;
}

Routine ZuraAI::Eat(Food food) {
  eating_ = true;
  vorby->Consume(food.picture);
  co_await RealSeconds(ScriptOf(vorby->act()).seconds);
  ZuraStats& pet = PetStats();
  const int healed = food.HealFor(pet.state);
  pet.food = std::clamp(pet.food + healed, 0, kFull);
  pet.RemoveItem(food.id);
  eating_ = false;
  if (pet.state == LifeState::Baby) co_return;
  const bool liked = healed >= food.baseHeal;
  vorby->Play(liked ? Act::Like : Act::Hate);
  if (liked) kit::Sparkles(MiddleOf(*vorby), {.size = 3});
  DoSave();
}

void ZuraAI::OpenMiniGameMenu() {
  if (foodbox->isOpen()) return OpenFoodBox();
  if (canEscape && !foodbox->moving() && sliding_.done()) sliding_ = StartRoutine(SwapMenus(true));
}

void ZuraAI::CloseMiniGameMenu() {
  sliding_.Stop();
  sliding_ = StartRoutine(SwapMenus(false));
}

Routine ZuraAI::SwapMenus(bool toGame) {
  co_await MoveTo(toGame ? mainMenu : miniGameMenu_, toGame ? kMainMenuAway : kGameMenuAway, kSlideSeconds);
  miniGameMenu_->SetActive(toGame);
  co_await MoveTo(toGame ? miniGameMenu_ : mainMenu, {}, kSlideSeconds);
}

void ZuraAI::MenuGoBack() {
  sliding_.Stop();
  foodbox->Close();
  mainMenu->SetLocalPosition({});
  for (const Ref<Object>& menu : {rpsMenu, ballcupMenu, ticMenu}) {
    menu->SetActive(false);
    menu->SetLocalPosition(kGameMenuAway);
  }
}

void ZuraAI::Escape() {
  const Ref<ZuraTutorial> tutorial = FindFirst<ZuraTutorial>();
  if (!canEscape || (tutorial && tutorial->inTutorial())) return;
  DoSave();
  LoadingScreen::doesSave = false;
  GoTo(app::kHub);
}

}  // namespace vorby::pet
