// The device's store, coins and collectables, scores and trophies, and the assessments. The service's client is in
// saving_client.cpp.
#include "editions/legacy/saving.h"

#include "editions/legacy/story_menu_edition.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "framework/scene_change.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"

namespace vorby::legacy {
namespace {

constexpr char kMenuTable[] = "AppMenuText";
// Positions of the files in the menu's table. The first three count up from 0 and the quiz ones
// are set by hand, so the order must match the table's.
enum MenuFile { kAchievementTexts, kCollectableTexts, kLevelCards, kQuiz = 5, kQuizAnswers = 6 };
constexpr char kOfflineSave[] = "offline_save";
/// The player whose save a restart opens.
constexpr char kLastPlayer[] = "StoryMenuPlayer";
constexpr int kNewPlayerCoins = 1000;

struct PlanetPrefix {
  std::string_view prefix;
  PlanetId planet;
};
/// Tested in this order, so that Vevuzi's "Lvl_pr" is not taken for Reravezud's "Lvl_p".
constexpr PlanetPrefix kPlanetPrefixes[] = {
    {"Lvl_pr", PlanetId::Vevuzi},  {"Lvl_a", PlanetId::Rurore},    {"Lvl_c", PlanetId::Zudezodez},
    {"Lvl_t", PlanetId::Radazoz},  {"Lvl_p", PlanetId::Reravezud}, {"Lvl_m", PlanetId::Meso},
    {"Lvl_f", PlanetId::Vodovadi},
};
/// The order in which a rise of a planet's trophy is looked for.
constexpr PlanetId kPlanetTrophyOrder[] = {PlanetId::Meso,     PlanetId::Radazoz, PlanetId::Rurore,
                                           PlanetId::Vodovadi, PlanetId::Vevuzi,  PlanetId::Reravezud,
                                           PlanetId::Zudezodez};

// Joins "Ach_" and the planet's name, as in "Ach_Meso". The name is picked by the enum's value, so
// PlanetId and kPlanetNames must keep the same order.
std::string PlanetTrophy(PlanetId planet) { return std::string("Ach_") + kPlanetNames[static_cast<int>(planet)]; }

// The reverse of PlanetTrophy, found by building each planet's trophy id and comparing, so the two
// cannot drift apart.
std::optional<PlanetId> PlanetOfTrophy(std::string_view id) {
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    if (id == PlanetTrophy(static_cast<PlanetId>(planet))) return static_cast<PlanetId>(planet);
  }
  return std::nullopt;
}

/// A score from a stored or downloaded text of "id:score," pieces, read from after the id's first occurrence.
std::optional<int> ScoreIn(std::string_view text, std::string_view id) {
  // In "Lvl_a01:450,Lvl_a02:0," the id "Lvl_a01:" is found at 0, the colon after it at 7 and the
  // comma at 11, which leaves "450". A last piece may end with a brace or with the text itself.
  // None means that the id or its colon is missing; "null" and unreadable numbers count as 0.
  const size_t at = text.find(id);
  if (at == text.npos) return std::nullopt;
  const size_t colon = text.find(':', at);
  if (colon == text.npos) return std::nullopt;
  size_t end = text.find(',', colon);
  if (end == text.npos) end = text.find('}', colon);
  const std::string value = Trim(text.substr(colon + 1, end == text.npos ? text.npos : end - colon - 1));
  return value == "null" ? 0 : ParseInt(value).value_or(0);
}

// Returns a reference, so the empty file that stands in for a missing one is static and outlives
// the call. Callers can loop over the result without a check.
const GenericStorage::File& MenuFile(int file) {
  static const GenericStorage::File kNone;
  const GenericStorage::Files& files = GenericStorage::Named(kMenuTable).GetTextStorage(TextReader::getLang());
  return file < std::ssize(files) && files[file] ? *files[file] : kNone;
}

// Rows read "id|name|description". A short row or an unknown id is passed over, and a record
// without a row keeps the texts it had.
template <class Record>
void TakeTexts(std::vector<Record>& records, int file) {
  for (const std::string& row : MenuFile(file)) {
    const std::vector<std::string> fields = Split(row, "|");
    if (fields.size() < 3) continue;
    const auto record =
        std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.id == fields[0]; });
    if (record == records.end()) continue;
    record->name = fields[1];
    record->description = fields[2];
  }
}

}  // namespace

Ref<Saving> Saving::save;

// The prefix may stand anywhere in the id, and the first entry of the table that fits wins.
std::optional<PlanetId> PlanetOf(std::string_view levelId) {
  for (const PlanetPrefix& entry : kPlanetPrefixes) {
    if (Contains(levelId, entry.prefix)) return entry.planet;
  }
  return std::nullopt;
}

void Saving::OnCreate() {
  save = Ref<Saving>(this);
  // The volumes and the mute switch are the whole game's, with its own defaults.
  uniqueID = prefs::GetString(kLastPlayer);
  // Quitting waits for a save or an upload on its way.
  HoldQuitWhile([self = Ref<Saving>(this)] { return self && self->isSaving; });
}

void Saving::OnDestroy() {
  // Another save may have taken the static reference by now, and that one must stay.
  if (save.get() == this) save = nullptr;
}

// The device's store.

void Saving::DoEverythingLocally() {
  GetLocalInfo();
  passedLogin = true;
  ApplyProfile();
  LoadAvatar();
  LoadShip();
  coinsGained = DailyCoins();
  ParseInfo();
  CheckAllAchievemnts();
  DoSave();
  if (coinsGained > 0 && menu.coinsWon) menu.coinsWon(coinsGained);
}

void Saving::GetLocalInfo() {
  if (const auto stored = FromJson<PlayerInfo>(prefs::GetString(Key("PInfo")))) {
    log::Debug("Got Info details: {}", prefs::GetString(Key("PInfo")));
    pInfo = storedPInfo = *stored;
  } else {
    // A new player's reward date is today, so DailyCoins pays nothing on top of the starting coins
    // until a later day.
    pInfo = {.name = "Vorby",
             .Daily_Coins = DateTime::Today().Format(),
             .Avatar = "Col1_a01",
             .Ship = "Col2_a01",
             .coins = kNewPlayerCoins};
    log::Debug("No player info");
    if (menu.coinsWon) menu.coinsWon(kNewPlayerCoins);
  }
  for (const bool first : {true, false}) {
    const std::string text = prefs::GetString(Key(first ? "FirstScores" : "AllScores"));
    for (Level& level : levels) {
      // The colon belongs to the search, so that an id is not found at the start of a longer one:
      // "Lvl_a1:" does not match "Lvl_a10:".
      const std::optional<int> value = ScoreIn(text, level.id + ":");
      if (!value) continue;
      (first ? level.firstScore : level.score) = *value;
      // A score opens its level, but a 0 does not lock one that is open already.
      if (*value != 0) level.unlocked = true;
    }
  }
  if (prefs::Has(Key("AllCollectibles"))) TakeCollectablesText(prefs::GetString(Key("AllCollectibles")));
}

void Saving::TakeCollectablesText(std::string_view owned) {
  for (Collectable& collectable : collectables) {
    // Every collectable is set anew, so one that the text does not name becomes locked unless it
    // is owned from the start.
    collectable.unlocked = collectable.overrideLock || Contains(owned, collectable.id);
  }
}

// Keeps the balance in the profile and the one the menu uses equal, within 0 to coinCap. It must
// run after a profile is put in place and before any coins are added or spent, since those work
// from the menu's balance.
void Saving::ApplyProfile() {
  pInfo.coins = coins = std::clamp(pInfo.coins, 0, coinCap);
  username = pInfo.name;
}

// A guest gets the texts, the waiting scores and the trophies, but no daily reward, and nothing is
// written here.
void Saving::GuestLogin() {
  LoadAvatar();
  LoadShip();
  ParseInfo();
  LoadOfflineSave();
  CheckAllAchievemnts();
  passedLogin = true;
  if (menu.displaysChanged) menu.displaysChanged();
}

// A failure reports errorID and leaves the profile as it is. After a success the waiting scores
// are merged before the trophies are checked, so that they count towards them.
void Saving::AtemptedLogin(bool success) {
  loggedIn = success;
  if (!success) {
    if (menu.loginFailed) menu.loginFailed(errorID);
    return;
  }
  ApplyProfile();
  LoadAvatar();
  LoadShip();
  coinsGained = DailyCoins();
  ParseInfo();
  LoadOfflineSave();
  CheckAllAchievemnts();
  DoSave();
  passedLogin = true;
  if (menu.loggedIn) menu.loggedIn();
  if (coinsGained > 0 && menu.coinsWon) menu.coinsWon(coinsGained);
}

void Saving::ParseInfo() {
  TakeTexts(achievements, kAchievementTexts);
  TakeTexts(collectables, kCollectableTexts);
  TakeTexts(levels, kLevelCards);
  // The quiz is in English alone; the table gives its English rows in every language, so that no pupil gets blank
  // questions.
  const GenericStorage::File& quiz = MenuFile(kQuiz);
  const GenericStorage::File& answers = MenuFile(kQuizAnswers);
  // Counts the rows accepted so far, while the row number pairs a question with its answers. If
  // row 1 is skipped, row 2 fills the question at position 1 with the answers of row 2. Both
  // assessments receive the same questions, each up to its own length.
  size_t position = 0;
  for (size_t row = 0; row < quiz.size(); ++row) {
    const std::vector<std::string> fields = Split(quiz[row], "|");
    if (fields.size() < 5 || !FindLevel(fields[0])) continue;
    const std::vector<std::string> options =
        row < answers.size() ? Split(answers[row], "|") : std::vector<std::string>();
    for (Assessment* assessment : {&firstAssessment, &secondAssessment}) {
      if (position >= assessment->allQuestions.size()) continue;
      AssessmentQuestion& question = assessment->allQuestions[position];
      question.levelID = fields[0];
      question.question = fields[1];
      question.questionID = fields[2];
      question.subject = fields[3];
      question.learningOutcome = fields[4];
      // Missing options become blank, so no answer is left over from an earlier reading.
      for (size_t i = 0; i < question.answers.size(); ++i) question.answers[i] = i < options.size() ? options[i] : "";
    }
    ++position;
  }
}

// Starts the save without waiting for it. The school's own edition keeps nothing on the device, so
// there it does nothing.
void Saving::DoSave() {
  if (!studentVersion) StartRoutine(LocalSave());
}

// Writes the "id:score," pieces that ScoreIn reads back, with a piece for each level even when its
// score is 0.
std::string Saving::ScoresText(bool firstScores) const {
  std::string text;
  for (const Level& level : levels)
    text += fmt::format("{}:{},", level.id, firstScores ? level.firstScore : level.score);
  return text;
}

Routine Saving::LocalSave() {
  // Saves take turns through isSaving, which also holds back quitting. From here to the end
  // nothing else is awaited, so the state is written in one go.
  co_await Until([this] { return !isSaving; });
  isSaving = true;
  // The profile is written only when it differs from the copy last stored; the scores and
  // collectables are written each time.
  if (pInfo != storedPInfo) {
    storedPInfo = pInfo;
    prefs::SetString(Key("PInfo"), ToJson(pInfo));
  }
  prefs::SetString(Key("FirstScores"), ScoresText(true));
  prefs::SetString(Key("AllScores"), ScoresText(false));
  std::string owned;
  for (const Collectable& collectable : collectables) {
    if (collectable.unlocked) owned += collectable.id + ",";
  }
  prefs::SetString(Key("AllCollectibles"), owned);
  prefs::SetString(kLastPlayer, uniqueID);
  prefs::Flush();
  log::Debug("Saved!");
  isSaving = false;
}

Routine Saving::LogOut() {
  log::Debug("Out");
  // The device's save is awaited first because it writes the player's id as the last player, which
  // is cleared further down. In the other order the id would come back and a restart would open
  // this player's save.
  if (!studentVersion) co_await LocalSave();
  if (loggedIn) co_await DelayedSave();
  // Another save or a sign-in may still be running on this component, which is about to be
  // destroyed.
  co_await Until([this] { return !isSaving && !doingLogin; });
  prefs::SetString(kLastPlayer, "");
  prefs::Flush();
  // The next menu makes a save of its own, with nobody signed in.
  save = nullptr;
  Destroy(object());
  LoadingScreen::doesSave = false;
  GoTo(kStoryMenu);
}

void Saving::LoadOfflineSave() {
  if (!prefs::Has(kOfflineSave)) return;
  // The text is "id#score#id#score". Each piece in turn is tried as an id with the next as its
  // score; a score matches no level and is passed over. The last piece has nothing after it, so
  // the loop stops one short.
  const std::vector<std::string> pieces = Split(prefs::GetString(kOfflineSave), "#");
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == pieces[i]; });
    if (level == levels.end()) continue;
    const int offline = ParseInt(pieces[i + 1]).value_or(0);
    // What could not be sent is kept, and sent with the next upload, unless a better score has come since.
    if (offline > 0 && offline >= level->score) {
      level->score = offline;
      level->unlocked = true;
      lSaves.SetInt(level->id, offline);
    }
  }
  // The scores that still matter are in lSaves by now, so the stored text is dropped and not
  // merged again.
  prefs::Remove(kOfflineSave);
}

bool Saving::Watched(std::string_view film) const { return prefs::GetInt(Key(film)) == 1; }

void Saving::MarkWatched(std::string_view film) { prefs::SetInt(Key(film), 1); }

void Saving::SetCurrLevel(int planet, int level) {
  currPlanet = planet;
  currLevel = level;
}

// The pointer leads into the levels themselves, so it holds only while that list is not resized.
// Null for an unknown id.
const Level* Saving::FindLevel(std::string_view id) const {
  const auto found = std::find_if(levels.begin(), levels.end(), [&](const Level& level) { return level.id == id; });
  return found == levels.end() ? nullptr : &*found;
}

// Coins and collectables.

bool Saving::ChangeCoins(int num) {
  const int next = coins + num;
  if (num < 0 && next < 0) return false;
  pInfo.coins = coins = std::min(next, coinCap);
  if (menu.displaysChanged) menu.displaysChanged();
  return true;
}

int Saving::DailyCoins() {
  if (dailyCoinGiveaway.empty()) return 0;
  const std::optional<DateTime> last = DateTime::Parse(pInfo.Daily_Coins);
  // Without a readable date the first reward is paid and the streak starts at 0. The 0 returned
  // keeps the callers from announcing it.
  if (pInfo.Daily_Coins.empty() || !last || *last == DateTime()) {
    pInfo.Daily_Coins = DateTime::Now().Format();
    pInfo.Coin_Streak = 0;
    ChangeCoins(dailyCoinGiveaway.front());
    return 0;
  }
  const DateTime today = DateTime::Today();
  log::Debug("Last daily coins {}, now {}", pInfo.Daily_Coins, DateTime::Now().Format());
  // Whole dates are compared, so five to midnight and five past are different days. A last date
  // later than today, as after the clock is set back, pays nothing.
  if (!(last->date() < today)) return 0;
  log::Debug("New Day");
  pInfo.Daily_Coins = DateTime::Now().Format();
  int day = 0;
  // Only a visit on the very next day goes on with the streak; a longer gap starts again at the
  // first reward. With five rewards, a streak of 2 pays entry 3, and a streak of 4 would reach 5
  // and wraps to entry 0.
  if (today.DaysSince(last->date()) == 1) {
    day = pInfo.Coin_Streak + 1;
    if (day >= std::ssize(dailyCoinGiveaway)) day = 0;
  }
  ChangeCoins(dailyCoinGiveaway[day]);
  pInfo.Coin_Streak = day;
  return dailyCoinGiveaway[day];
}

void Saving::LoadAvatar() {
  const auto fits = [&](const Collectable& c) {
    return c.colType == CollectableType::Avatar && (c.id == pInfo.Avatar || (c.overrideLock && c.unlocked));
  };
  // An avatar that the table knows is kept. Otherwise the first one owned from the start takes its
  // place, and with none the profile stays as it was.
  if (!ChosenAvatar()) {
    const auto first = std::find_if(collectables.begin(), collectables.end(), fits);
    if (first != collectables.end()) pInfo.Avatar = first->id;
  }
}

// Follows the same rule as LoadAvatar, over the ship skins.
void Saving::LoadShip() {
  if (ChosenShip()) return;
  const auto first = std::find_if(collectables.begin(), collectables.end(), [](const Collectable& c) {
    return c.colType == CollectableType::ShipSkin && c.overrideLock && c.unlocked;
  });
  if (first != collectables.end()) pInfo.Ship = first->id;
}

// Null when the profile's id is not an avatar of the table, which is how LoadAvatar knows to pick
// another. The pointer leads into the collectables.
const Collectable* Saving::ChosenAvatar() const {
  for (const Collectable& c : collectables) {
    if (c.colType == CollectableType::Avatar && c.id == pInfo.Avatar) return &c;
  }
  return nullptr;
}

const Collectable* Saving::ChosenShip() const {
  for (const Collectable& c : collectables) {
    if (c.colType == CollectableType::ShipSkin && c.id == pInfo.Ship) return &c;
  }
  return nullptr;
}

// Does nothing for an id that is unknown, of the other type or not owned yet, so the profile names
// only what the player may use.
void Saving::ChooseAvatar(const std::string& id) {
  for (const Collectable& c : collectables) {
    if (c.colType != CollectableType::Avatar || c.id != id || !c.unlocked) continue;
    pInfo.Avatar = id;
    if (menu.displaysChanged) menu.displaysChanged();
    DoSave();
  }
}

void Saving::ChooseShip(const std::string& id) {
  for (const Collectable& c : collectables) {
    if (c.colType != CollectableType::ShipSkin || c.id != id || !c.unlocked) continue;
    pInfo.Ship = id;
    if (menu.displaysChanged) menu.displaysChanged();
    DoSave();
  }
}

std::pair<int, int> Saving::PurchaseProgress(CollectableType type) const {
  std::pair<int, int> progress;
  for (const Collectable& c : collectables) {
    if (c.colType != type) continue;
    progress.first += c.unlocked ? 1 : 0;
    ++progress.second;
  }
  return progress;
}

bool Saving::PurchaseCollectable(const std::string& colID) {
  bool bought = false;
  for (Collectable& c : collectables) {
    // What is owned is never paid for twice.
    if (c.id != colID || c.unlocked) continue;
    // With 120 coins, a price of 150 leaves -30 and is passed over, while a price of 120 leaves 0
    // and is bought. The check on the price lets a free one through whatever the balance.
    const int rest = coins - c.cost;
    if (c.cost > 0 && rest < 0) continue;
    pInfo.coins = coins = std::min(rest, coinCap);
    c.unlocked = true;
    // Queued for the next upload, apart from the device's save below.
    cSaves.SetString(c.id, "1");
    bought = true;
  }
  if (bought) {
    if (menu.displaysChanged) menu.displaysChanged();
    DoSave();
  }
  return bought;
}

// Scores and trophies.

int Saving::GetScore(std::string_view which) const {
  int score = 0;
  for (const Level& level : levels) {
    if (level.id == which) score = level.score;
  }
  return score;
}

// A score that does not beat the best is ignored, so trophies and the upload queue change only on
// a rise. The level's best must be stored before the planets are checked, since they are worked
// out from it.
void Saving::SetScore(std::string_view which, int score) {
  for (Level& level : levels) {
    if (level.id != which || level.score >= score) continue;
    // A best of 0 means that the level had no score yet, so this one is also its first and later
    // ones leave that alone.
    if (level.score == 0) level.firstScore = score;
    level.score = score;
    lSaves.SetInt(level.id, score);
    UnlockAchievement(level.myScoreAch, std::max(1, ScoreToGems(score)));
    if (const auto rose = CheckPlanetAchChanged()) UnlockAchievement(rose->first, rose->second);
  }
}

// A band can only rise here. Reaching the same or a lower one again does nothing, so the menu is
// not told twice.
void Saving::UnlockAchievement(std::string_view id, int band) {
  for (Achievement& achievement : achievements) {
    if (achievement.id != id || achievement.unlocked >= band) continue;
    // LocalSave does not write trophies. Those of levels and planets are worked out again from the
    // scores, but this type has no score behind it, so its band is stored at once.
    if (achievement.achType == AchievementType::Undefined) prefs::SetInt(Key(achievement.id), band);
    achievement.unlocked = band;
    if (menu.achievementRose) {
      menu.achievementRose(achievement);
    } else {
      risenAchievements.push_back(achievement.id);
    }
  }
}

// Totals and gems start again from 0, and the first counted level sets the lowest score anew. Best
// scores of 0, 500 and 900 give a lowest of 0 and 0 + 2 + 3 = 5 gems. Levels of another year or of
// no planet are left out.
void Saving::CheckAllPlanets() {
  for (Planet& planet : wholeUniverse) planet.total = planet.gemsCollected = 0;
  for (const Level& level : levels) {
    const std::optional<PlanetId> id = PlanetOf(level.id);
    if ((buildYear != 0 && level.year != buildYear) || !id) continue;
    Planet& planet = wholeUniverse[static_cast<int>(*id)];
    planet.lowestScore = planet.total == 0 ? level.score : std::min(planet.lowestScore, level.score);
    ++planet.total;
    planet.gemsCollected += ScoreToGems(level.score);
  }
}

std::optional<std::pair<std::string, int>> Saving::CheckPlanetAchChanged() {
  std::array<int, kPlanetCount> before{};
  // The bands are taken from the last count, before CheckAllPlanets replaces it, so that count
  // must have been made before the new score was stored. If a planet's bests are 350 and 500 and
  // the first rises to 420, its lowest goes from 350 to 420 and its band from 1 to 2.
  for (int i = 0; i < kPlanetCount; ++i) before[i] = ScoreToGems(wholeUniverse[i].lowestScore);
  CheckAllPlanets();
  for (const PlanetId id : kPlanetTrophyOrder) {
    const Planet& planet = wholeUniverse[static_cast<int>(id)];
    const int band = ScoreToGems(planet.lowestScore);
    if (planet.lowestScore >= 1 && band > before[static_cast<int>(id)]) return std::pair(PlanetTrophy(id), band);
  }
  return std::nullopt;
}

// The planets are counted first, because their trophies read the lowest scores. That count is also
// what CheckPlanetAchChanged later compares with. Bands are set without calling the menu, so
// loading a profile announces no trophies.
void Saving::CheckAllAchievemnts() {
  CheckAllPlanets();
  for (Achievement& achievement : achievements) {
    switch (achievement.achType) {
      case AchievementType::Undefined: {
        if (!achievement.overrideLock) achievement.unlocked = 0;
        const std::string key = Key(achievement.id);
        if (!prefs::Has(key)) prefs::SetInt(key, 0);
        // The stored band is held to 0 to 3, and a trophy with the override keeps its present band
        // if that is higher.
        achievement.unlocked = std::max(achievement.unlocked, std::clamp(prefs::GetInt(key), 0, 3));
        break;
      }
      case AchievementType::Scorebased:
        for (const Level& level : levels) {
          if (level.myScoreAch == achievement.id && level.score >= 1) achievement.unlocked = ScoreToGems(level.score);
        }
        break;
      case AchievementType::PlanetAchievement:
        if (const auto planet = PlanetOfTrophy(achievement.id)) {
          // A planet's trophy follows its weakest level, so one counted level without a score
          // leaves the trophy as it was.
          const int lowest = wholeUniverse[static_cast<int>(*planet)].lowestScore;
          if (lowest >= 1) achievement.unlocked = ScoreToGems(lowest);
        }
        break;
    }
  }
}

// The first number counts trophies of any band above 0, the second all those of the build's year,
// or of every year when that is 0.
std::pair<int, int> Saving::TotalUnlockedAchievements() const {
  std::pair<int, int> total;
  for (const Achievement& achievement : achievements) {
    if (buildYear != 0 && achievement.year != buildYear) continue;
    total.first += achievement.unlocked > 0 ? 1 : 0;
    ++total.second;
  }
  return total;
}

// The short assessments and the homework.

void Saving::LoadAssessment(Assessment& assessment) const {
  const std::string id = assessment.assessmentID;
  if (prefs::Has(Key(id))) assessment.assessmentCompleted = prefs::GetInt(Key(id)) == 1;
  if (const auto start = DateTime::Parse(prefs::GetString(Key(id + "_start")))) {
    assessment.startDate = *start;
    assessment.endDate = start->AddDays(assessment.assessmentLength);
  }
  for (AssessmentQuestion& question : assessment.allQuestions) {
    const std::string key = id + question.questionID;
    if (prefs::Has(Key(key))) question.correct = prefs::GetInt(Key(key)) == 1;
    if (prefs::Has(Key(key + "_first"))) question.firstScore = prefs::GetInt(Key(key + "_first"));
    if (prefs::Has(Key(key + "_best"))) question.bestScore = prefs::GetInt(Key(key + "_best"));
  }
}

// The marks for completed and correct are written only when true, so a 1 stored earlier is not
// taken back. Key names must match those that LoadAssessment reads.
void Saving::SaveAssessment(const Assessment& assessment) const {
  const std::string id = assessment.assessmentID;
  if (assessment.assessmentCompleted) prefs::SetInt(Key(id), 1);
  prefs::SetString(Key(id + "_start"), assessment.startDate.Format());
  for (const AssessmentQuestion& question : assessment.allQuestions) {
    const std::string key = id + question.questionID;
    if (question.correct) prefs::SetInt(Key(key), 1);
    prefs::SetInt(Key(key + "_first"), question.firstScore);
    prefs::SetInt(Key(key + "_best"), question.bestScore);
  }
}

void Saving::SortAssessment(Assessment& which, const OnlineAssessment& newInfo) {
  log::Debug("Assessment started at {}", newInfo.started_at);
  const std::optional<DateTime> start = DateTime::Parse(newInfo.started_at);
  // A start that can be read is what marks the assessment as completed. Without one the dates and
  // answers stay as they were.
  which.assessmentCompleted = start.has_value();
  if (!start) return;
  which.startDate = *start;
  which.endDate = start->AddDays(which.assessmentLength);
  // Answers are matched by question id, not by position, so their order does not matter. A
  // question without an answer keeps its values.
  for (AssessmentQuestion& question : which.allQuestions) {
    for (const OnlineAssessment::aQuestion& answer : newInfo.answers) {
      if (answer.question_id != question.questionID) continue;
      question.correct = answer.correct == 1;
      question.firstScore = answer.first_score;
      question.bestScore = answer.best_score;
      question.timesPlayed = answer.times_played;
      break;
    }
  }
}

void Saving::PostAssignmentLogin() {
  CheckAllAchievemnts();
  const int unfinished = static_cast<int>(
      std::count_if(allAssignments.begin(), allAssignments.end(), [](const Assignment& a) { return !a.finished(); }));
  std::optional<int> daysLeft;
  // Days are given only for a completed assessment whose end has not passed; otherwise the summary
  // gets none, which differs from 0 days left.
  if (firstAssessment.assessmentCompleted && !(firstAssessment.endDate < DateTime::Now())) {
    daysLeft = firstAssessment.endDate.DaysSince(DateTime::Today());
  }
  if (menu.assignmentSummary) menu.assignmentSummary(unfinished, daysLeft);
}

}  // namespace vorby::legacy
