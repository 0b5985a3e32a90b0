/*
 * Loads the family's progress from the device's preferences, changes it during play and writes it
 * back. `Create` makes one lasting object, fills its planets and then runs `Setup`, which needs
 * them to match stored results with trophies. Energy, gems and results live in this object, while
 * coins, trophies and the pet's record belong to `ZavadSave` and are reached through it. Changes
 * stay in memory until a method stores them; `SaveAll` writes the balances, results and pet
 * together and flushes.
 */
#include "editions/home/home_settings.h"

#include <fmt/format.h>

#include <charconv>

#include "editions/home/feedback.h"
#include "editions/home/home_planets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"

namespace vorby {
namespace {

constexpr char kEnergyKey[] = "energy";
constexpr char kEnergyDateKey[] = "EnergyDate";
constexpr char kGemsKey[] = "gems";
constexpr char kCoinsKey[] = "coins";
constexpr char kSaveKey[] = "homesave";
constexpr char kFeedbackKey[] = "feedback";
constexpr char kPetKey[] = "ZuraSave";
constexpr char kPetSavedKey[] = "LastSave";
/// What a new family starts with: enough for a first purchase in the shop.
constexpr int kStartingCoins = 100;
/// At home every trophy pays the same.
constexpr int kTrophyCoins = 75;
constexpr int kTwoGemScore = 400;
constexpr int kThreeGemScore = 800;
constexpr int kSecondsPerDay = 86400;
constexpr int kLoadsBeforeAsking = 3;
/// The scenes after whose loads the feedback question may come: the home menus, never a game.
constexpr char kHomeScenes[] = "HomeApp/";

const ResetEachRun kReset([] { HomeAppSettings::settings = nullptr; });

/// A stored value that cannot be read is kept under a new key beside it, where it is never written over.
void SetAside(std::string_view key, const std::string& text) {
  std::string aside;
  int number = 1;
  // Takes the first free number, so a second damaged "homesave" becomes "homesave.damaged-2" and
  // the first copy survives.
  do {
    aside = fmt::format("{}.damaged-{}", key, number++);
  } while (prefs::Has(aside));
  prefs::SetString(aside, text);
  log::Error("The stored {} could not be read; it is kept as {} and a new one begun", key, aside);
}

/// What the device keeps of the pet: the school's record of it, less what the home edition keeps apart.
struct StoredPet {
  int age = 0;
  int happiness = 0;
  int hunger = 0;
  std::string equipped_items;
  std::string owned_items = "[]";
  std::string state_changed;
  std::string nickname;

  void Fields(JsonFields& f) {
    f("age", age);
    f("happiness", happiness);
    f("hunger", hunger);
    f("equipped_items", equipped_items);
    f("owned_items", owned_items);
    f("state_changed", state_changed);
    f("nickname", nickname);
  }
};

}  // namespace

Ref<HomeAppSettings> HomeAppSettings::settings;

int HomeGemsFor(int score) {
  if (score <= 0) return 0;
  // The bounds belong to the higher band: 399 gives 1 gem, 400 and 799 give 2, and 800 gives 3.
  return score < kTwoGemScore ? 1 : score < kThreeGemScore ? 2 : 3;
}

Ref<HomeAppSettings> HomeAppSettings::Create() {
  if (settings) return settings;
  const Ref<Object> object = NewObject({}, "HomeAppSettings");
  KeepAcrossLoads(object);
  settings = object->Add<HomeAppSettings>();
  settings->feedback = AddFeedbackForm(object);
  // Must come before `Setup`: `KeepTrophiesWon` looks up each result's game in `planets` and would
  // find none in an empty list.
  if (ZavadSave::save) settings->planets = HomePlanets(ZavadSave::save->levels, ZavadSave::save->allAppInfo);
  settings->Setup();
  return settings;
}

void HomeAppSettings::OnDestroy() {
  // Another instance that goes away must not clear the pointer to the current one.
  if (settings.get() == this) settings = nullptr;
}

void HomeAppSettings::Setup() {
  GetEnergy();
  GetCoins();
  GetGems();
  GetGameSaves();
  // Writes back what was just read. On a first start this stores an empty save; after a damaged
  // one it replaces the text that `GetGameSaves` has set aside.
  SetGameSaves();
  hasGivenFeedback = prefs::Has(kFeedbackKey);
  KeepTrophiesWon();
  LoadPet();
}

void HomeAppSettings::LoadPet() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || !ZuraBackgroundProcess::tamabg) return;
  // Both keys are needed, as the pet's state goes with the time at which it was saved. If either
  // is absent, the save's record is left as it is.
  if (prefs::Has(kPetKey) && prefs::Has(kPetSavedKey)) {
    const std::string text = prefs::GetString(kPetKey);
    if (const std::optional<StoredPet> pet = FromJson<StoredPet>(text)) {
      ZavadInfo& record = save->pInfo;
      record.age = pet->age;
      record.happiness = pet->happiness;
      record.hunger = pet->hunger;
      record.equipped_items = pet->equipped_items;
      record.owned_items = pet->owned_items;
      record.state_changed = pet->state_changed;
      record.nickname = pet->nickname;
      record.last_save = prefs::GetString(kPetSavedKey);
    } else {
      SetAside(kPetKey, text);
    }
  }
  // Reached in every case, with the stored pet or with the record that the save object already
  // had.
  ZuraBackgroundProcess::tamabg->LoadSave(*save);
}

void HomeAppSettings::SavePet() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || !ZuraBackgroundProcess::tamabg) return;
  // Comes before the record is read, so that anything it writes into the save is stored too.
  ZuraBackgroundProcess::OnlineSave(*save);
  const ZavadInfo& record = save->pInfo;
  // The values are matched to `StoredPet` by position. Age, happiness and hunger are all numbers,
  // so a change in the order of the members would mix them up without a compile error.
  prefs::SetString(kPetKey, ToJson(StoredPet{record.age, record.happiness, record.hunger, record.equipped_items,
                                             record.owned_items, record.state_changed, record.nickname}));
  prefs::SetString(kPetSavedKey, DateTime::Now().Format());
}

void HomeAppSettings::GetEnergy() {
  if (!prefs::Has(kEnergyKey)) {
    energyLevel = kFullEnergy;
    prefs::SetInt(kEnergyKey, energyLevel);
    return;
  }
  energyLevel = prefs::GetInt(kEnergyKey, kFullEnergy);
  // A date that cannot be read counts as none: no refill, and the rest still loads.
  const std::optional<DateTime> spent = DateTime::Parse(prefs::GetString(kEnergyDateKey));
  // Calendar days count, not 24 hours: energy spent at 23:50 can be refilled from 00:00. A level
  // above full, which `AddEnergy` allows, is not cut down.
  if (spent && DateTime::Today() >= spent->date().AddDays(1) && energyLevel < kFullEnergy) {
    energyLevel = kFullEnergy;
    prefs::SetInt(kEnergyKey, energyLevel);
  }
}

void HomeAppSettings::GetCoins() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (save) save->coinsForAnyTrophy = kTrophyCoins;
  if (!prefs::Has(kCoinsKey)) {
    prefs::SetInt(kCoinsKey, kStartingCoins);
    // The balance stands in two places in the save object, which are set together so that they
    // agree.
    if (save) save->coins = save->pInfo.coins = kStartingCoins;
    return;
  }
  if (save) save->coins = save->pInfo.coins = prefs::GetInt(kCoinsKey);
}

void HomeAppSettings::GetGems() {
  // A missing key marks a first start, not a value of 0, so a family that has spent its last gem
  // is not given the starting gems again.
  if (!prefs::Has(kGemsKey)) prefs::SetInt(kGemsKey, kStartingGems);
  gems = prefs::GetInt(kGemsKey, kStartingGems);
}

void HomeAppSettings::GetGameSaves() {
  if (!prefs::Has(kSaveKey)) return;
  const std::string text = prefs::GetString(kSaveKey);
  if (std::optional<HomeSave> stored = FromJson<HomeSave>(text)) {
    homeSave = std::move(*stored);
    return;
  }
  SetAside(kSaveKey, text);
  homeSave = {};
}

void HomeAppSettings::SetGameSaves() { prefs::SetString(kSaveKey, ToJson(homeSave)); }

// Stores the date that the daily refill counts from. `SaveAll` writes the level without it, so
// buying energy does not put the refill off.
void HomeAppSettings::SaveEnergy() {
  prefs::SetInt(kEnergyKey, energyLevel);
  prefs::SetString(kEnergyDateKey, DateTime::Now().Format());
}

void HomeAppSettings::RemoveEnergy(int amount) {
  // Does not check that there is enough: taking 20 from 10 leaves 0. Callers that must refuse ask
  // `HasEnoughEnergy` first.
  energyLevel = std::max(0, energyLevel - amount);
  SaveEnergy();
}

int HomeAppSettings::Coins() const { return ZavadSave::save ? ZavadSave::save->coins : 0; }

void HomeAppSettings::AddCoins(int amount) {
  if (ZavadSave::save) ZavadSave::save->ChangeCoins(amount);
}

bool HomeAppSettings::BuyEnergy(int energy, int price) {
  // Payment comes first, and `ChangeCoins` can refuse as well, so energy is added only once the
  // coins are gone. The save after both keeps the stored balance and level in step.
  if (price > Coins() || !ZavadSave::save->ChangeCoins(-price)) return false;
  AddEnergy(energy);
  SaveAll();
  return true;
}

bool HomeAppSettings::BuyGems(int count, int price) {
  if (price > Coins() || !ZavadSave::save->ChangeCoins(-price)) return false;
  AddGems(count);
  SaveAll();
  return true;
}

bool HomeAppSettings::SpendGems(int count) {
  // A count equal to the balance is accepted and leaves 0.
  if (count > gems) return false;
  gems -= count;
  SaveAll();
  return true;
}

void HomeAppSettings::SaveAll() {
  prefs::SetInt(kEnergyKey, energyLevel);
  prefs::SetInt(kGemsKey, gems);
  prefs::SetInt(kCoinsKey, Coins());
  SetGameSaves();
  SavePet();
  prefs::Flush();
}

// Pays for progress once. A first score of 450 gives 2 gems, a later 850 gives 1 more, and 820
// after that changes nothing. A game recorded with score 0 has paid nothing, so its first real
// score pays in full. Only the results are stored here; the gem balance goes to the preferences
// with `SaveAll`.
void HomeAppSettings::AddGameSave(const HomeGameSave& result) {
  HomeGameSave* kept = nullptr;
  for (HomeGameSave& game : homeSave.gameSaves) {
    if (game.gameId == result.gameId) kept = &game;
  }
  if (!kept) {
    log::Debug("Unlocked: {}", result.gemsUnlocked);
    homeSave.gameSaves.push_back(result);
    AddGems(result.gemsUnlocked);
    UnlockTrophyOf(result);
  } else if (result.score > kept->score) {
    kept->score = result.score;
    // The trophy's threshold is also that of the third gem, so the rise to 3 gems is when it is
    // won; going from 850 to 900 does not ask for it again.
    if (kept->gemsUnlocked < result.gemsUnlocked) {
      AddGems(result.gemsUnlocked - kept->gemsUnlocked);
      kept->gemsUnlocked = result.gemsUnlocked;
      UnlockTrophyOf(result);
    }
  }
  SetGameSaves();
}

std::optional<HomeGame> HomeAppSettings::TrophyGame(const HomeGameSave& result) const {
  // A game returned from here implies that the save object exists, which `UnlockTrophyOf` and
  // `KeepTrophiesWon` rely on when they use it unchecked.
  if (result.score < kThreeGemScore || !ZavadSave::save) return std::nullopt;
  // A game that no planet offers any more keeps its score; only its trophy is passed over.
  std::optional<HomeGame> game = GetHomeGame(result.gameId);
  return game && !game->trophyid.empty() ? game : std::nullopt;
}

void HomeAppSettings::UnlockTrophyOf(const HomeGameSave& result) {
  if (const std::optional<HomeGame> game = TrophyGame(result)) ZavadSave::save->UnlockTrophy(game->trophyid);
}

void HomeAppSettings::KeepTrophiesWon() {
  // The trophies were paid for when they were won; at a restart they are only shown as won again.
  bool any = false;
  for (const HomeGameSave& result : homeSave.gameSaves) {
    const std::optional<HomeGame> game = TrophyGame(result);
    ZavadTrophy* trophy = game ? ZavadSave::save->FindTrophy(game->trophyid) : nullptr;
    // Difficulties of one level share a trophy, so several results can lead to the same one; it is
    // marked once.
    if (trophy && !trophy->unlocked) trophy->unlocked = any = true;
  }
  if (any) ZavadSave::save->CheckNumUnlocked();
}

// The pointer leads into `homeSave.gameSaves` and must not be kept past a call that adds a game or
// reloads the save.
const HomeGameSave* HomeAppSettings::GetGameSave(std::string_view gameId) const {
  for (const HomeGameSave& game : homeSave.gameSaves) {
    if (game.gameId == gameId) return &game;
  }
  return nullptr;
}

HomeGame HomeGame::AtDifficulty(int other) const {
  HomeGame game = *this;
  // Cuts after the last "_": "Lvl_m10_1" keeps "Lvl_m10_", and difficulty 3 makes it "Lvl_m10_3".
  game.gameId = gameId.substr(0, gameId.rfind('_') + 1) + std::to_string(other);
  game.difficulty = other;
  game.alwaysUnlocked = game.unlocked = other == 1;
  return game;
}

std::optional<HomeGame> HomeAppSettings::GetHomeGame(std::string_view id) const {
  const size_t mark = id.rfind('_');
  // Starting from 0 also covers failed parsing: with no digits, or a number too large,
  // `from_chars` leaves the 0, which the range check refuses. Comparing with the end refuses a
  // tail such as "3x".
  int difficulty = 0;
  const char* end = id.data() + id.size();
  if (mark != std::string_view::npos && std::from_chars(id.data() + mark + 1, end, difficulty).ptr == end &&
      difficulty >= 1 && difficulty <= kHomeDifficulties) {
    // Planets list levels at the first difficulty, so "Lvl_m10_3" is looked up as "Lvl_m10_1" and
    // then converted.
    const std::string first = fmt::format("{}_1", id.substr(0, mark));
    for (const HomePlanet& planet : planets) {
      for (const HomeGame& game : planet.games) {
        if (game.gameId == first) return game.AtDifficulty(difficulty);
      }
    }
  }
  log::Debug("No planet has the game {}", id);
  return std::nullopt;
}

void HomeAppSettings::CountLoad(const std::string& path) {
  const int loads = ++stagesLoadCounts[path];
  log::Debug("Loaded: {} Times: {}", path, loads);
  // Loads are counted even while offline, so a menu already past its third load asks at its next
  // one once there is a connection.
  if (loads >= kLoadsBeforeAsking && !hasGivenFeedback && hasInternetConnection && path.starts_with(kHomeScenes)) {
    OpenFeedbackForm();
  }
}

void HomeAppSettings::OpenFeedbackForm() {
  if (feedback) feedback->Open();
}

void HomeAppSettings::GiveFeedback() {
  hasGivenFeedback = true;
  prefs::SetInt(kFeedbackKey, 1);
  prefs::Flush();
}

std::string HomeAppSettings::SecondsLeft(DateTime now, std::string_view heading) {
  // At 16:55:51 there are 25449 seconds left, shown as 07:04:09; midnight itself gives 24:00:00.
  const int left = kSecondsPerDay - 3600 * now.hour() - 60 * now.minute() - now.second();
  return fmt::format("{}\n{:02}:{:02}:{:02}", heading, left / 3600, left % 3600 / 60, left % 60);
}

std::string HomeAppSettings::RechargeLeft(DateTime now, int energy, std::string_view heading) {
  return energy >= kFullEnergy ? std::string() : SecondsLeft(now, heading);
}

}  // namespace vorby
