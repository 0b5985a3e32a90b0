// Story levels, trophies, experience and unfinished learn games.
#pragma once

#include <string>
#include <vector>

namespace vorby {

class JsonFields;

/// The shelf of the cabinet that a trophy or level belongs to.
enum class BelongsTo {
  Completionist,
  Virtual_Pet,
  Addition,
  Multiplication,
  Fractions,
  Geometry,
  Measurements,
  Statistics,
  Number_And_Place,
  Grammar,
  Spelling,
  Roman_Numerals,
  Algebra,
  Ratios,
  Number_Sense,
  Phonics,
  Maths_Vocab,
  Event,
};
inline constexpr int kTrophyCategories = static_cast<int>(BelongsTo::Event) + 1;

enum class Trophy { Bronze = 1, Silver, Gold, Platinum };

/// A new best score of this much wins the level's trophy.
inline constexpr int kTrophyScore = 800;

/// One story level, from content/catalogues/levels/.
struct Levels {
  std::string id;
  std::string name;
  std::string description;
  std::string levelPath;
  std::string myTrophy;
  int year = 0;  ///< 1 to 6; 0 for none
  BelongsTo belongsTo = BelongsTo::Completionist;
  std::string levelPack;
  std::string audioPack;
  std::vector<std::string> levelAssetPaths;
  int score = 0;          ///< the pupil's best
  bool unlocked = false;  ///< it has a score

  /// The names of its bundles.
  std::vector<std::string> GetBundes() const;
};

/// One trophy, from content/catalogues/trophies/.
struct ZavadTrophy {
  std::string id;
  std::string name;
  std::string description;
  BelongsTo belongsTo = BelongsTo::Completionist;
  Trophy trophyType = Trophy::Bronze;
  std::string platinumGroup;  ///< the id of the platinum trophy that it counts towards, if any
  std::string picture;        ///< what stands on its cup, if anything
  bool showMe = true;         ///< shown in the cabinet before it is won
  bool unlocked = false;
};

struct TrophyCount {
  int unlocked = 0;
  int total = 0;
};

struct PlayerExp {
  std::string galaxyID;
  int playerEXP = 0;

  void Fields(JsonFields& f);
};

/// Coins paid, once, for reaching an amount of experience in one galaxy.
struct ExpRewards {
  std::string rewardID;
  int galaxyid = 0;
  int expRequired = 0;
  int coinAmount = 0;

  void Fields(JsonFields& f);
};

struct SeasonUnlocks {
  std::vector<ExpRewards> rewards;
};

/// The round reached in an unfinished learn game.
struct PlayerLearnSave {
  std::string subject;  ///< the app's `backendID`
  std::string topic;
  int round = 0;
  std::string homeworkID;

  void Fields(JsonFields& f);
};

}  // namespace vorby
