// The save object: everything about the pupil who is signed in, and every exchange with the school service.
//
//     ZavadSave::save->SetScore("Lvl_m10", 850);
//     ZavadSave::save->aSub = Submission(ZavadSave::save->useHWID, answeredTopics, qAnswers);
//     ZavadSave::save->DoSave();
//
// Its data are in pupil_data.h and game_choice.h, and the messages that it sends to screens in notices.h.
// An operation that takes time starts its own routine on the save object, so it outlives the caller's scene; the
// handle that it returns can be awaited or ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "service/game_choice.h"
#include "service/pupil_data.h"

namespace vorby {

struct SaveInternals;

class ZavadSave : public Component, public PupilData, public SchoolData, public GameChoice, public NewResults {
 public:
  /// Empty until `Create`, so a scene that can run without it tests it first.
  static Ref<ZavadSave> save;

  /// Makes "Save Object" and "ZuraBackgroundProcess", both kept across loads, unless they exist already. The catalogues
  /// are ready at once; the version, season, story modes and schools are asked for, unless the edition has no school.
  static Ref<ZavadSave> Create(bool askSchool = true);
  ZavadSave();

  bool combinedApp = true;  ///< one hub shows every app
  bool doingLogin = false;
  bool loggedIn = false;
  bool passedLogin = false;  ///< the login screen has been told to go
  bool runTimer = false;     ///< a sign-in can still be cancelled
  bool isSaving = false;     ///< an upload is running; quitting waits for it
  bool updatingQuestions = false;
  bool downloading = false;  ///< bundles are being fetched or removed

  ZavadApp& CurrentApp() { return allAppInfo.at(currentApp); }
  /// Null when no app has that `backendID`.
  ZavadApp* AppOfGalaxy(int galaxyId);
  const std::string& GetCurrentGalaxyId() { return CurrentApp().backendID; }
  const std::string& GetCurrentGalaxyName() { return CurrentApp().shortName; }

  // Signing in and out.

  RoutineHandle ZavadLogin(std::string username, std::string password, int school);
  /// With an identity that the school-data service has handed over. It is refused unless its secret is set.
  RoutineHandle WondeLogin(std::string identity);
  /// Ends a running sign-in with that error text and `LoginError::Id`.
  void CancelLogin(std::string why, int id);
  /// Saves, then drops every kept object, leaves one named "Skip" and loads the intro.
  void LogOut();

  // Uploads.

  /// Queues `NewResults` with the choices that are current now, and the pet, coins and progress, then sends the queue.
  /// What the service does not accept stays on the device and goes with a later upload or sign-in.
  void DoSave();
  /// Sends an unfinished learn round at once, marked with `currentPlatform`. It is not tried again.
  RoutineHandle EarlySubmission(Submission earlySub);
  void SaveSpellingGame(std::string topicKey, int score);
  RoutineHandle SaveAvatar(std::string png);

  // Scores and trophies.

  /// Null for an id that is in no catalogue.
  Levels* FindLevel(std::string_view id);
  ZavadTrophy* FindTrophy(std::string_view id);
  /// Keeps the best score for the next upload. A new best of `kTrophyScore` or more wins the level's trophy.
  void SetScore(std::string_view levelId, int score);
  /// Pays for it and shows it, once. An unknown id does nothing.
  void UnlockTrophy(std::string_view id);
  /// What every trophy pays, whatever its grade, in an edition that sets it; 0 pays 50 coins a grade.
  int coinsForAnyTrophy = 0;
  bool HasUnlockedTrophy(std::string_view id);
  /// Unlocks that platinum trophy when all that count towards it are won.
  void CheckGroupedTrophy(std::string_view platinumId);
  void CheckNumUnlocked();

  // Coins, experience and progress.

  /// False, with nothing changed, when there are too few to spend.
  bool ChangeCoins(int amount);
  void UpdatePlayerXP(int galaxyId, int experience);
  /// Adds to the app's `progress`; a step below 1 resets it.
  void UpdateRatingProgress(std::string galaxyId, int step);
  /// Keeps the round reached, or forgets a completed game, and saves.
  void UpdatePlayerLearnSave(std::string subject, std::string topic, int round, std::string homeworkId, bool completed);
  bool CheckLearnSave(std::string_view subject, std::string_view topic) const;
  bool CheckLearnSave(std::string_view topic) { return CheckLearnSave(GetCurrentGalaxyId(), topic); }

  // Homework.

  RoutineHandle UpdateHomework();
  /// Works out each homework's progress and whether it can be played, counts it for its app, and sorts.
  void SortAllHomework();
  /// Fills `currentHomework` and the two flags for unfinished work.
  void FilterHomework();
  /// Sets the two flags alone.
  void RecalculateUnfinished();
  /// Null when there is none.
  std::shared_ptr<Homework> GetHomeworkFromID(std::string_view id) const;
  RoutineHandle GetWorkSheetTask(std::string code);
  static void EmptyWorksheetTopics();

  // Duels. Each failure of the three challenges is told as "OnDuelCreationFailed" (std::string).

  RoutineHandle GetCurrentDuelsRequest();
  RoutineHandle GetPupilClassrooms();
  /// Sets `currentActiveDuel`, then "OnDuelCreatedAndStored".
  RoutineHandle CreateDuelChallenge(int opponentId, std::vector<std::string> topicKeys, Ref<Node> listener);
  /// Sets `currentActiveDuel`, then "OnDuelAcceptedAndGameReady".
  RoutineHandle AcceptDuelChallenge(int duelId, Ref<Node> listener);
  /// Then "OnDuelActionCompleted".
  RoutineHandle DeclineDuelChallenge(int duelId, Ref<Node> listener);
  /// Sets or clears `currentDuelScores`, then always "OnScoresFetched" (int: `ownScore`). Call it before the `DoSave`
  /// of the duel's result, which ends the duel.
  RoutineHandle FetchDuelFinalScoresAndCallback(Ref<Node> listener, int ownScore);

  // Clashes, leagues, cups and ranks. With `firstTime` the hub shows no pop-up.

  RoutineHandle GetClashData(bool firstTime);
  RoutineHandle GetLeagueResults();
  /// Abandons a league request that is on its way.
  void ClearWWW();
  /// The running cup and its entries, or else the next cup.
  RoutineHandle GetWar();
  RoutineHandle GetWarSubs(int warId, bool firstTime);
  /// Null when there is none.
  WarSchool* GetWarSchool(int id);
  WarSchool* GetWarTrust(std::string_view name);
  /// Sets `pupilRank` behind the hub's pop-up, then "UpdateRankDisplay".
  RoutineHandle GetRankData(Ref<Node> listener);
  RoutineHandle GetPupilRankRequest();
  /// Every app's rankings and progress.
  RoutineHandle AsyncRankings();

  // Other requests.

  RoutineHandle GetTopicStats();
  /// Then "CheckNickName" (std::vector<std::string>: the banned words), or "BadWordsUnavailable".
  RoutineHandle DownloadBadWords(Ref<Node> listener);
  /// Then, when they come, "UpdateQuestions" (std::vector<std::vector<std::string>>: rows of a sheet).
  RoutineHandle GetTextUpdates(std::string serviceKey, std::string date, Ref<Node> listener);

  // Content bundles. In a `message`, "%" stands for the number done and "^" for the number to do.

  std::vector<std::string> lines;  ///< the manifest, header first

  std::vector<std::string> GetAllAppBundles(int app) const;
  /// Fetches those not yet in the cache, so it also repeats failed ones. With `homework`, only the app's level packs.
  RoutineHandle DownloadAppBundles(int app, std::string message, bool homework);
  void CancelDownload();
  /// Removes every version of the bundle that the download cache keeps under that name.
  void RemoveCachedBundle(std::string cacheName);
  /// Keeps the bundles that another downloaded app uses.
  RoutineHandle UninstallGame(int app, std::string message);
  /// Puts a downloaded bundle's files in front of the shipped ones. False when it is not there or is damaged.
  bool Load(const std::string& bundleName);
  /// Loads the current app's packs and opens the level through the Loading scene (see scene_request.h).
  void LoadAndPlay(std::string level, bool saves, bool isRating);
  /// Fetches these bundles afresh, then goes back to the hub.
  RoutineHandle BrokenBundle(std::vector<std::string> bundleNames);
  void ClearCache();

  /// For this layer's own files.
  SaveInternals& internals() const { return *internals_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<SaveInternals> internals_;
};

}  // namespace vorby
