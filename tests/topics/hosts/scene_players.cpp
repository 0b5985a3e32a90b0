// The players of the practice games and the catch-up assessments.
#include "pilot/players.h"
#include "topics/common/player.h"
#include "topics/hosts/catch_up_game.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

/// Enough for any homework of a set number of questions; a timed game then runs out by itself.
constexpr int kMostAnswers = 12;
constexpr float kLongestGameSeconds = 600;

void PlayPractice(Pilot& pilot) {
  pilot.Tap("Play");
  const auto game = FindFirst<GenericZavadGameSetup>();
  while (!game->ended() && game->answers().answered() < kMostAnswers) AnswerRightly(pilot);
  pilot.WaitUntil([&] { return game->ended(); }, kLongestGameSeconds);
}

void PlayCatchUp(Pilot& pilot) {
  pilot.Tap("Play");
  const auto game = FindFirst<CatchUpAssessmentSettings>();
  while (!game->ended()) AnswerRightly(pilot, {}, Mode::CatchUp);
}

const bool kPracticeDeclared = (ForEverySubject([](const Subject& subject) {
                                  if (!subject.scene.empty()) ScenePlayer(subject.scene, PlayPractice);
                                }),
                                true);
const ScenePlayer kMaths(kMathsCatchUpScene, PlayCatchUp);
const ScenePlayer kLiteracy(kLiteracyCatchUpScene, PlayCatchUp);

}  // namespace
}  // namespace vorby::topics
