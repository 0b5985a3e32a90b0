#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/ref.h"

namespace vorby {

class Object;

/// What the menus have chosen for the game that is being opened or played. It is part of `ZavadSave`.
struct GameChoice {
  int currentApp = 0;  ///< a place in `allAppInfo`
  int currentDifficulty = 0;
  bool practiceGame = false;
  bool EndlessMode = false;
  bool dailyWorkout = false;
  bool storyModeMap = false;  ///< opened from a story map
  Vec3 forcedCamPos{};        ///< where the next menu puts its camera; zero for its usual place

  Ref<Object> storeObject;     ///< the app's practice question loader
  Ref<Object> intStoreObject;  ///< its intervention question loader

  // Homework.
  std::string useHWID;              ///< the id of the homework being played; empty for none
  bool useCustomQuestions = false;  ///< the teacher's own word list
  std::string MathsAssessmentBackendID;

  // The four-round learn games.
  bool playingLearnMode = false;
  std::string LearnSpellingTopic;
  int LearnMultNumber = 0;
  std::string LearnMultLevel;
  std::string currentPlatform;  ///< the mode word of an early submission, such as "LearnRound2"

  // Practice for the spelling and arithmetic tests.
  std::vector<int> SpellingSatYears;
  int SpellingSatQuestionsTotal = 0;

  // The multiplication tables check.
  std::vector<int> MTCLevelsSelected;
  int MTCTime = 6;  ///< seconds a question
  bool MTCTask = false;
  bool MTCLimited = false;
  bool MTCLimited2 = false;
  bool MTCLimited3 = false;
  bool NETMTC = false;
  bool MTCNextQuestion = false;
  bool MTCDisableSubmit = false;
  bool mtcy3 = false;
};

}  // namespace vorby
