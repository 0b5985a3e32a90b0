// How each of the story menu's seven planets looks, in the carousel's order.
#pragma once

#include <array>
#include <string>

#include "editions/legacy/saving.h"
#include "framework/kit/places.h"

namespace vorby::legacy {

struct PlanetLook {
  const char* picture;
  const kit::PlanetColours& colours;
  int nameWord, subjectWord;  ///< paragraphs of the menu's words
};

inline const std::array<PlanetLook, kPlanetCount> kPlanetLooks = {{
    {"art/planets/rurore", kit::kRuroreColours, 20, 21},
    {"art/planets/zudezodez", kit::kZudezodezColours, 22, 23},
    {"art/planets/vodovadi", kit::kVodovadiColours, 24, 25},
    {"art/planets/meso", kit::kMesoColours, 14, 15},
    {"art/planets/reravezud", kit::kReravezudColours, 12, 13},
    {"art/planets/vevuzi", kit::kVevuziColours, 16, 17},
    {"art/planets/radazoz", kit::kRadazozColours, 18, 19},
}};

/// The file of the story menu's table that holds its words.
inline constexpr int kMenuWords = 3;

/// Paragraphs of the menu's words, file 3 of its table.
enum class Word {
  Login = 1,
  PlayAsGuest = 3,
  Username = 4,
  Password = 5,
  PlayVideo = 28,
  SelectLevel = 29,
  PlayLevel = 30,
  Market = 32,
  Cancel = 37,
  Confirm = 38,
  Buy = 39,
  Set = 41,
  Spaceships = 48,
  Avatars = 49,
  AreYouSure = 59,
  NoRefund = 60,
  GameMode = 76,
  SoloPlay = 77,
  DailyCoins = 123,
  LoggingIn = 124,
  LoginFailed = 125,
  CancelLogin = 126,
  Retry = 127,
  Trophies = 47,
  Profile = 119,
  Language = 121,
  SelectAssignment = 65,
  PlayNow = 67,
  Done = 70,
  ToDo = 71,
  DueDate = 72,
  Assignments = 73,
  DaysLeft = 133,
  Suggested = 104,
  FirstTry = 109,
  Improvement = 110,
  YourProgress = 120,
  GamesForYou = 128,
  Assessments = 129,
  Subject = 107,
  Progress = 108,
  Impact = 130,
  FirstAssessment = 131,
  SecondAssessment = 132,
};
std::string WordOf(Word word);

/// The menu's own words beyond its table's, from content/texts/tables/StoryMenu.tsv; "#" and "%" stand for numbers.
enum class Say {
  VisitPlanet,
  LevelsPassed,
  PassLevel,  ///< the level whose pass opens this one, by its number on the map
  NotBuiltYet,
  WrongNameOrPassword,
  SchoolUnreachable,
  DownloadIncomplete,
  CoinsWon,
  BestScore,
  InUse,
  QuizScore,
  LogOut,
  Website,
  MeetVorby,
  VorbySays,
  YunnaSays,
  DayLeft,  ///< the menu table's "You have # days left for this assessment" where the number takes the singular
  BothAssessmentsTaken,
  Year,            ///< a school year's name, by its number
  AskYourTeacher,  ///< the school edition's sign-in page, which has no guest
  WatchTheFilm,
  ForYear,  ///< a level of another year than a single year's build
};
std::string Said(Say what, int first = 0, int second = 0);

}  // namespace vorby::legacy
