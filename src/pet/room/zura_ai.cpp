/*
 * Runs the pet's scene: shows the pet at its age, answers taps and meals, slides the menus and
 * leaves the room. `canEscape` is the lock that its parts share: hatching, the abduction and a
 * name check clear it, and taps, menus and `Escape` do nothing until it is set again. `Update`
 * copies the meters and the resting act from `PetStats` in each frame, but a new age shows only
 * after `CheckAge`, which replaces the pet object.
 */
#include "pet/room/zura_ai.h"

#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "framework/edition.h"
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

constexpr int kTapsNeeded = 3;
constexpr float kSlideSeconds = 0.25f;
constexpr Vec2 kMainMenuAway{0, -4}, kGameMenuAway{13, 0};

Vec3 MiddleOf(const ZuraVorby& vorby) { return vorby.ToWorld(vorby.bodyArea().centre()); }

/// Uses up one portion, and returns the food points that it gave.
int HealHunger(const Food& food) {
  ZuraStats& pet = PetStats();
  const int healed = food.HealFor(pet.state);
  pet.food = std::clamp(pet.food + healed, 0, kFull);
  pet.RemoveItem(food.id);
  // This is the portion's full worth, not the rise after clamping: a portion worth 20 returns 20
  // even if only 5 were missing, so a nearly full pet can still like it.
  return healed;
}

}  // namespace

void ZuraAI::Start() {
  // Has to come first, as it makes the pet that `SetupCosmetics` dresses.
  CheckAge();
  SetupCosmetics();
  MenuGoBack();
}

void ZuraAI::Update() {
  SetHungerHappy();
  vorby->resting = NeedsCare() ? Act::Mope : Act::Idle;
  eggHint->SetActive(PetStats().state == LifeState::Egg && canEscape && !tutorial->inTutorial());
  ShowCareKeys();
}

void ZuraAI::ShowCareKeys() {
  const LifeState state = PetStats().state;
  const bool all = tutorial->inTutorial();
  feedButton->object()->SetActive(all || state >= LifeState::Baby);
  playButton->object()->SetActive(all || state >= LifeState::Toddler);
  // Each shown key takes the next place from the left, so that no gap is left where a key waits for the pet to grow.
  std::vector<Vec3> places;
  for (const Ref<GenericMenus>& key : {feedButton, playButton, shopButton}) {
    places.push_back(key->object()->localPosition());
  }
  // Sorted by x, the list is the same three places whichever key holds which.
  std::sort(places.begin(), places.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
  // The hidden keys take the places left over, so that the three places stay the same from frame to frame.
  size_t next = 0;
  // For an egg, only Shop is shown: it takes 2.7, and the hidden Feed and Play take 7.6 and 12.5.
  for (const bool shown : {true, false}) {
    for (const Ref<GenericMenus>& key : {feedButton, playButton, shopButton}) {
      if (key->object()->activeSelf() == shown) key->object()->SetLocalPosition(places[next++]);
    }
  }
}

void ZuraAI::SetHungerHappy() {
  hungerBar->ZuraValue(PetStats().food);
  happyBar->ZuraValue(PetStats().happiness);
}

void ZuraAI::CheckAge() {
  // The state is derived from the age each time, so code that changes the age must call this
  // afterwards.
  const LifeState state = PetStats().state = ZuraStats::StateForAge(PetStats().age);
  SetupNewPrefab();
  if (state >= LifeState::Baby) UnlockTrophy(trophy::kHatched);
  if (state == LifeState::Adult) UnlockTrophy(trophy::kGrownUp);
}

void ZuraAI::SetupNewPrefab() {
  DestroyNow(vorby);
  // Taps on the old pet do not count towards the new one.
  tapCount_ = 0;
  vorby = DressedPet(this, kPetMarker, kPetHeight);
  vorby->watchesPointer = true;
  const Rect body = vorby->bodyArea();
  // The tap area is cut to this pet's body, so it is made again with each new pet.
  kit::MakeTappable(vorby, body.size(), body.centre())->OnTap(this, &ZuraAI::CheckTap)->clicked.clear();
}

void ZuraAI::SetupCosmetics() {
  vorby->Dress(PetStats().customisation);
  SetupBackground();
  SetupMiniGames();
}

void ZuraAI::SetupBackground() {
  // Without this, each redraw would pile a new background on the old one.
  room->DestroyChildren();
  Background(room, PetStats().customisation, true);
  PlayRoomMusic(PetStats().customisation.musicId);
}

void ZuraAI::SetupMiniGames() {
  const std::string& chosen = PetStats().customisation.minigameId;
  // The default for any id other than the two below, an empty one included.
  miniGameMenu_ = rpsMenu;
  if (chosen == "mg2") miniGameMenu_ = ballcupMenu;
  if (chosen == "mg3") miniGameMenu_ = ticMenu;
}

void ZuraAI::CheckTap() {
  if (!canEscape || eating_) return;
  const bool isEgg = PetStats().state == LifeState::Egg;
  // The first two taps wobble the pet and, on an egg, deepen the crack; the third starts the count
  // again and hatches the egg or makes the pet burp.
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
  // Unlocks the scene and swaps the egg for the hatched pet, so the lines after it act on the new
  // `vorby`.
  IncreaseAge();
  vorby->Play(Act::Happy);
  kit::Puff(MiddleOf(*vorby), {.size = 3});
  kit::Confetti(MiddleOf(*vorby), {.size = 2});
}

void ZuraAI::IncreaseAge() {
  canEscape = true;
  if (const Ref<ZuraBackgroundProcess> process = ZuraBackgroundProcess::tamabg) {
    process->IncreaseAge();
  } else {
    // Without a background process, the age is raised here instead.
    ++PetStats().age;
  }
  CheckAge();
  DoSave();
}

void ZuraAI::OpenFoodBox() {
  if (canEscape && !eating_) foodbox->Toggle();
}

bool ZuraAI::FeedVorby(const Food& food) {
  const LifeState state = PetStats().state;
  if (eating_ || state == LifeState::Egg || (state == LifeState::Baby && !food.isBabyDrink())) return false;
  UnlockTrophy(trophy::kFed);
  // The name is what lets `Abduct` stop the meal.
  StartRoutine(Eat(food), "Eat");
  return true;
}

// Takes the food by value, because the routine outlives the call and the cell that owned the food
// may be gone before it ends.
Routine ZuraAI::Eat(Food food) {
  eating_ = true;
  vorby->Consume(food.picture);
  co_await RealSeconds(ScriptOf(vorby->act()).seconds);
  eating_ = false;
  // The portion is used up only now, so a meal stopped midway costs nothing. A food with a base of
  // 20 that heals 15 at this age is disliked.
  const bool liked = HealHunger(food) >= food.baseHeal;
  if (PetStats().state == LifeState::Baby) {
    KeepOnDevice();
    co_return;
  }
  vorby->Play(liked ? Act::Like : Act::Hate);
  if (liked) kit::Sparkles(MiddleOf(*vorby), {.size = 3});
  DoSave();
}

void ZuraAI::OpenMiniGameMenu() {
  // With the food box open, the tap only closes it; the game takes another tap.
  if (foodbox->isOpen()) return OpenFoodBox();
  if (canEscape && !foodbox->moving() && sliding_.done()) sliding_ = StartRoutine(SwapMenus(true));
}

void ZuraAI::CloseMiniGameMenu() {
  // A slide in may still be running and would pull the same menus the other way.
  sliding_.Stop();
  sliding_ = StartRoutine(SwapMenus(false));
}

Routine ZuraAI::SwapMenus(bool toGame) {
  co_await MoveTo(toGame ? mainMenu : miniGameMenu_, toGame ? kMainMenuAway : kGameMenuAway, kSlideSeconds);
  // Between the two moves, so that the game's menu appears before it slides in and is hidden only
  // after it has slid out.
  miniGameMenu_->SetActive(toGame);
  co_await MoveTo(toGame ? miniGameMenu_ : mainMenu, {}, kSlideSeconds);
}

// Puts the menus in place at once, without a slide. All three games are reset, since the chosen
// one may have changed.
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
  // The tutorial's own back button calls `PutAway` first, so that this check lets it through.
  if (!canEscape || tutorial->inTutorial()) return;
  DoSave();
  LoadingScreen::doesSave = false;
  GoTo(RoomExit());
}

}  // namespace vorby::pet
