// The story menu's save: the player's profile and coins, the levels with their best scores, the trophies, the avatars
// and ships, the two short assessments and the homework. It keeps them on the device under keys that end with the
// player's id, and exchanges them with the school service by its own client. One lives for the whole run.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"
#include "service/service_client.h"

namespace vorby::legacy {

/// The seven planets of the carousel, in its order.
enum class PlanetId { Rurore, Zudezodez, Vodovadi, Meso, Reravezud, Vevuzi, Radazoz };
inline constexpr int kPlanetCount = 7;
inline constexpr std::array<const char*, kPlanetCount> kPlanetNames = {"Rurore",    "Zudezodez", "Vodovadi", "Meso",
                                                                       "Reravezud", "Vevuzi",    "Radazoz"};
/// The planet of a level by its id, or none: "Lvl_pr" is Vevuzi's before "Lvl_p" is Reravezud's.
std::optional<PlanetId> PlanetOf(std::string_view levelId);

/// Why the last sign-in failed.
enum LoginError { kNoError = 0, kRefused = 1, kUnreachable = 2, kDownloadFailed = 3 };

/// The keys of `RunOptions::settings` for the story menu's service. Empty, each takes the school edition's value, which
/// is the local school service.
namespace setting {
inline constexpr char kSite[] = "story_menu_site";
inline constexpr char kPasswordClientSecret[] = "story_menu_password_client_secret";
inline constexpr char kIdentityClientSecret[] = "story_menu_identity_client_secret";
/// The school year that the story menu serves, 3 or 4; any other value, or none, serves every year.
inline constexpr char kYear[] = "story_menu_year";
/// "true" makes the story menu the school's own: a pupil signs in, nothing is kept on the device, and the menu has no
/// market or coins.
inline constexpr char kStudent[] = "story_menu_student";
}  // namespace setting

/// The story menu's service: the school edition's, unless its own setting names another. No "/" ends it; empty when
/// none is set.
std::string StoryMenuAddress();

/// What the save tells the menu. Each may be left empty.
struct MenuHooks {
  std::function<void(int errorId)> loginFailed;
  /// A sign-in has put the player's profile in place.
  std::function<void()> loggedIn;
  std::function<void(int coins)> coinsWon;
  std::function<void(const Achievement&)> achievementRose;
  std::function<void()> displaysChanged;
  /// The assignment summary: unfinished assignments, and days left of an open assessment (none when there is none).
  std::function<void(int unfinished, std::optional<int> daysLeft)> assignmentSummary;
};

class Saving : public Component {
 public:
  static Ref<Saving> save;
  /// The one that lives for the run, made on first use with the tables of this build.
  static Ref<Saving> Create();

  int buildYear = 0;  ///< 0 for every year
  /// The school's own edition: nothing is kept on the device, and the pupil signs in to play.
  bool studentVersion = false;
  std::vector<Achievement> achievements;
  std::vector<Level> levels;
  std::vector<Collectable> collectables;
  int coins = 0;
  static constexpr int coinCap = 9999;  ///< the most coins a player can hold here; the school edition allows more
  std::vector<int> dailyCoinGiveaway;
  std::string username = "Guest";
  bool loggedIn = false;     ///< the last service sign-in succeeded
  bool passedLogin = false;  ///< a profile has been put in place
  bool studentLogin = false;
  bool isSaving = false;
  bool doingLogin = false;
  int currPlanet = -1, currLevel = -1;
  PlayerSaves cSaves;  ///< collectables bought since the last upload
  PlayerSaves lSaves;  ///< level scores changed since the last upload
  std::string errorCode;
  int errorID = kNoError;
  PlayerInfo pInfo;
  PlayerInfo storedPInfo;    ///< as last written on the device
  PlayerInfo uploadedPInfo;  ///< as the service last accepted it
  int coinsGained = 0;
  std::string loginUsername, loginPassword;
  std::vector<Assignment> allAssignments;
  int onAssignment = 0;
  bool onAssessment = false;
  std::array<Planet, kPlanetCount> wholeUniverse{};
  Assessment firstAssessment, secondAssessment;
  std::string uniqueID;  ///< the player's id, which ends every key of theirs
  int pupilID = 0;
  ServiceClient client;
  MenuHooks menu;
  /// Trophies raised while no menu was there to say so, such as in a level; the menu shows them when it opens.
  std::vector<std::string> risenAchievements;

  void OnCreate() override;
  void OnDestroy() override;

  // The device's store.
  void DoEverythingLocally();
  void GetLocalInfo();
  void GuestLogin();
  void AtemptedLogin(bool success);
  /// Copies titles, descriptions and quiz texts from the menu's table in the pupil's language.
  void ParseInfo();
  void DoSave();
  Routine LocalSave();
  void LoadOfflineSave();
  void SetCurrLevel(int planet, int level);
  const Level* FindLevel(std::string_view id) const;
  /// Whether this player has started the story film of this id on the device; kept under the film's id.
  bool Watched(std::string_view film) const;
  void MarkWatched(std::string_view film);

  // Coins and collectables.
  bool ChangeCoins(int num);
  int DailyCoins();
  void LoadAvatar();
  void LoadShip();
  void ChooseAvatar(const std::string& id);
  void ChooseShip(const std::string& id);
  const Collectable* ChosenAvatar() const;
  const Collectable* ChosenShip() const;
  /// Owned and of all, over the avatars or the ship skins.
  std::pair<int, int> PurchaseProgress(CollectableType type) const;
  /// False when it is owned already, unknown, or dearer than the coins held.
  bool PurchaseCollectable(const std::string& colID);

  // Scores and trophies.
  int GetScore(std::string_view which) const;
  /// Records a new best, queues it for upload and raises its trophies.
  void SetScore(std::string_view which, int score);
  void UnlockAchievement(std::string_view id, int band);
  void CheckAllPlanets();
  /// The first planet whose trophy band rose, with the new band.
  std::optional<std::pair<std::string, int>> CheckPlanetAchChanged();
  void CheckAllAchievemnts();
  /// Unlocked and counted.
  std::pair<int, int> TotalUnlockedAchievements() const;

  // The short assessments and the homework.
  void LoadAssessment(Assessment& assessment) const;
  void SaveAssessment(const Assessment& assessment) const;
  void SortAssessment(Assessment& which, const OnlineAssessment& newInfo);
  void PostAssignmentLogin();

  // The school service. Each is a routine on this component.
  RoutineHandle StartLogin(std::string user, std::string password);
  Routine Login(std::string user, std::string password);
  Routine AssignmentLogin(std::string user, std::string password);
  Routine WondeLogin(std::string identity);
  Routine GetInfoFromSite();
  Routine HeadlessGetDetails();
  Routine SaveOnlineScore(std::string id, int score);
  Routine SendAssignment(std::string which, int score);
  Routine UpdateAssessmentAnswer(AssessmentQuestion question, std::string assessmentID);
  Routine SaveIndividualAssessment(Assessment assessment);
  Routine DelayedSave();
  /// Once the device's save and any upload have ended, forgets who was signed in and opens the menu's sign-in page,
  /// where a guest plays with the device's own save. What the pupil had stays on the device for their next sign-in.
  Routine LogOut();

 private:
  std::string Key(std::string_view name) const { return std::string(name) + uniqueID; }
  void ApplyProfile();
  void TakeCollectablesText(std::string_view owned);
  void TakeScoresText(std::string_view reply);
  /// Waits for a token; false when the sign-in ends here.
  Routine GrantToken(HttpFields form, bool* granted);
  /// Waits for any other sign-in, then asks for a token with the pupil's name and password.
  Routine PasswordGrant(std::string user, std::string password, bool* granted);
  void Fail(int id, std::string error);
  std::string ScoresText(bool firstScores) const;
};

}  // namespace vorby::legacy
