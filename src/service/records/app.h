// The subject apps: one for each row of content/catalogues/apps.tsv.
#pragma once

#include <string>
#include <vector>

namespace vorby {

enum class ServiceType { Mathematics, English, Wellbeing };

/// Places in `ZavadSave::allAppInfo`, whose order is fixed.
enum AppIndex : int {
  kSpellingApp,
  kAdditionApp,
  kMultiplicationApp,
  kFractionsApp,
  kGrammarApp,
  kGeometryApp,
  kMeasurementApp,
  kPlaceValueApp,
  kStatisticsApp,
  kRomanApp,
  kAlgebraApp,
  kPhonicsApp,
  kNumberSenseApp,
  kRatioApp,
  kVocabularyApp,
  kTablesCheckApp,
  kMathsCatchUpApp,
  kLiteracyCatchUpApp,
  kAssessmentsApp,
  kSpellingSatsApp,
  kKeyStage1App,
  kCanadianMeasurementApp,
};

/// The service's numbers for the subjects that have rules of their own. An app's `backendID` is such a number as text.
namespace galaxy {
inline constexpr int kSpelling = 10;
inline constexpr int kTablesCheck = 22;
inline constexpr int kMathsCatchUp = 23;
inline constexpr int kLiteracyCatchUp = 24;
inline constexpr int kPhonics = 26;
inline constexpr int kAssessments = 35;
inline constexpr int kSpellingSats = 38;
inline constexpr int kKeyStage1 = 39;
}  // namespace galaxy

/// The names of an app's downloadable bundles. The lists that it gives leave out empty names.
struct BundleInfo {
  std::vector<std::string> menu;
  std::string transition;
  std::string levelPack;
  std::string audioPack;
  std::vector<std::string> levelAssetPacks;
  bool bundlesDownloaded = false;
  int updatesRequired = 0;  ///< bundles whose last download failed

  std::vector<std::string> GetPacks() const;
  std::vector<std::string> GetMenupacks() const;
  std::vector<std::string> GetZavadLevelPacks() const;
  std::vector<std::string> GetRatingPacks() const;
};

/// One subject app, and how far the pupil has come in it.
struct ZavadApp {
  std::string id;
  std::string shortName;
  std::string fullAppName;
  std::string levelDescription;
  std::string backendID;  ///< the galaxy id, as text
  std::string gameID;
  std::string service_key;
  std::string subject;
  ServiceType serviceType = ServiceType::Mathematics;
  std::string planetName;
  std::string planet;
  std::string appIcon;
  std::string appGameScreenShot;
  std::string gamePath;
  std::string menuPath;
  std::string storeObject;        ///< template of the practice question loader
  std::string rankedStoreObject;  ///< template of the intervention question loader
  BundleInfo zavadBundles;
  bool storyMode = false;
  bool forceStoryModeEnable = false;
  bool inHomeVersion = false;
  int myTrophyGroup = 0;  ///< a `BelongsTo`
  int appPosition = 0;    ///< its place in `allAppInfo`

  int homeworkDue = 0;
  int totalHomework = 0;
  int rating = 0;
  int endlessRating = 0;
  int progress = 0;        ///< 0 to `kFullRatingProgress`
  int abilityLevel = 0;    ///< 0 to 10
  int global_ranking = 0;  ///< 0 for none
  int school_ranking = 0;  ///< 0 for none
};

inline constexpr int kFullRatingProgress = 10;

/// One level for each 150 points of rating, from 0 to 10.
int AbilityLevelFor(int rating);

}  // namespace vorby
