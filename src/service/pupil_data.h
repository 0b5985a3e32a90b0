// The data that `ZavadSave` holds. Records are never null: one that has not been downloaded is empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/dates.h"
#include "service/records/account.h"
#include "service/records/app.h"
#include "service/records/competitions.h"
#include "service/records/duels.h"
#include "service/records/homework.h"
#include "service/records/progress.h"
#include "service/records/results.h"

namespace vorby {

/// What `PupilData::storeVersionNo` holds when the service gave no versions.
inline constexpr char kUnreachableService[] = "Unable to connect.";
inline constexpr char kUntrustedService[] = "Certificate not trusted.";

/// The catalogues, with the pupil's own progress through them.
struct PupilData {
  std::string loginUsername = "Pupil";  ///< the display name, once signed in
  ZavadInfo pInfo;
  int coins = 0;        ///< change it with `ChangeCoins`; a display of it reads it every frame
  int coinsGained = 0;  ///< from the daily reward at this sign-in
  bool disableAnimations = false;

  std::vector<ZavadApp> allAppInfo;
  std::vector<Levels> levels;
  std::vector<ZavadTrophy> trophies;
  std::array<TrophyCount, kTrophyCategories> trophiesUnlocked;  ///< by `BelongsTo`
  std::vector<TopicId> workingIDs;                              ///< every topic that a game can play
  std::vector<int> dailyCoinGiveaway;
  SeasonUnlocks currentSeason;

  std::vector<PlayerExp> pExp;
  std::vector<ExpRewards> rewards;  ///< those already paid
  std::vector<PlayerLearnSave> playerLearnSaves;
  std::vector<SpellingSave> spellingSaves;
  std::vector<TopicStat> topicStats;
  std::vector<EndlessRank> endlessRanks;

  HomeworkList allHomework;
  HomeworkList currentHomework;        ///< what the homework screen lists
  bool unfinishedImportantHw = false;  ///< important homework has started and is not done
  bool unfinishedClash = false;        ///< a clash has started, or is about to, and is not played
  std::shared_ptr<Homework> worksheetTask;
  std::vector<HwTopic> worksheetTopics;
};

/// What the service has told us about the school, the class and its contests.
struct SchoolData {
  std::string appVersionNo;
  std::string storeVersionNo;  ///< empty until the service answers; then its versions, or one of the two below
  DateTime seasonEnd;
  std::optional<std::vector<SchoolDetails>> allSchools;  ///< unset until the service answers or fails to
  int chosenSchool = 0;
  ClassroomSettings classSettings;

  std::vector<LeagueSubmission> leagueSubmissions;
  std::vector<RatingsObject> leagueRatings;
  std::vector<ClashData> classclashdata;
  std::vector<LeagueSubmission> latestclashdata;
  PupilRank pupilRank;

  War currentWar;
  std::vector<WarScore> warScores;    ///< best first
  WarScore myWarScore;                ///< its rank is 0 when the pupil has no entry
  std::vector<WarSchool> warSchools;  ///< or classes, by the cup's mode
  std::vector<WarSchool> warTrusts;

  std::vector<DuelData> currentDuelsResult;
  std::vector<ClassroomData> schoolClassrooms;
  std::optional<DuelData> currentActiveDuel;            ///< the duel being played, until its result is saved
  std::optional<DuelScoresResponse> currentDuelScores;  ///< unset while the opponent has not played
};

/// What games leave for the next `DoSave`, which takes it into the upload queue.
struct NewResults {
  Submission aSub;
  std::vector<TopicInfoHolder> topics;  ///< statistics of a game that makes no submission
  int rating = kNoRating;               ///< goes up with `topics`
  std::vector<bool> ratingChanged;      ///< by app: its `rating` is to go up
};

}  // namespace vorby
