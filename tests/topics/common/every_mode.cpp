// Plays one subject through each of the games that host it.
#include <gtest/gtest.h>

#include "service/zavad_save.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/hosts/catch_up_game.h"
#include "topics/hosts/intervention_game.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

// Plays the games one after another with one pilot and one contact sheet. Each game runs from
// Start, which notes how many answers the school has, to Finish, which compares the growth with
// the game's own log. The solver is kept by reference and must outlive the object.
class Playthrough {
 public:
  Playthrough(const std::string& name, const Solver& solver)
      : subject_(SubjectNamed(name)), solver_(solver), shots_(pilot_, name, "games") {}

  // Chooses all the topics, gives one wrong answer and then right ones until the score for three
  // gems is reached. The early mistake gives the correction and the mistakes page something to
  // show.
  void Practice() {
    Start(ZavadSave::Create()->allAppInfo.at(subject_.app).gamePath, [] {
      const Ref<GenericGetZavadText> stored = GenericGetZavadText::StartThis();
      for (const Topic& topic : stored->Topics()) stored->SelectedTopic.push_back(topic.key);
    });
    const auto game = FindFirst<GenericZavadGameSetup>();
    AnswerWrongly(pilot_);
    shots_.Add("practice-correction");
    while (game->playerScore() < kThreeGemScore) AnswerRightly(pilot_, solver_);
    shots_.Add("practice-streak");
    EXPECT_EQ(game->answers().wrong(), 1);
    // From here no more answers are given, and the game has to end by itself.
    pilot_.WaitUntil([&] { return game->ended(); }, 130);
    Finish("practice", game->answers());
    EXPECT_EQ(pilot_.Read("FinalScore"), std::to_string(game->playerScore()));
  }

  // After one mistake, right answers alone must still carry the player to the top level, on the
  // screen and in the save.
  void Rating() {
    Start(kRatingScene);
    const auto game = FindFirst<GenericInterventionSettings>();
    AnswerWrongly(pilot_);
    shots_.Add("rating-correction");
    while (!game->ended()) AnswerRightly(pilot_, solver_, Mode::Rating);
    EXPECT_TRUE(pilot_.Sees("Level Reached: 10/10"));
    EXPECT_EQ(ZavadSave::save->CurrentApp().abilityLevel, kLevels);
    // The button is not required, so it is tapped only if it is there.
    if (pilot_.CanTap("OK")) pilot_.Tap("OK");
    Finish("rating", game->answers());
  }

  // Climbs past the subject's first rating level, then loses every life to end the game.
  void Endless() {
    Start(kEndlessScene);
    const auto game = FindFirst<GenericInterventionSettings>();
    while (game->ladder().level <= subject_.firstRatingLevel) AnswerRightly(pilot_, solver_, Mode::Rating);
    // The number of lives is read once, before the wrong answers start to use them up.
    for (int lives = game->ladder().lives; lives > 0; --lives) AnswerWrongly(pilot_);
    shots_.Add("endless-correction");
    pilot_.WaitUntil([&] { return game->ended(); });
    Finish("endless", game->answers());
  }

  void CatchUp(bool literacy) {
    // The app chosen here replaces the subject's own, because Start runs this function after
    // setting that one.
    Start(literacy ? kLiteracyCatchUpScene : kMathsCatchUpScene,
          [=] { ZavadSave::save->currentApp = literacy ? kLiteracyCatchUpApp : kMathsCatchUpApp; });
    const auto game = FindFirst<CatchUpAssessmentSettings>();
    int asked = 0;
    while (!game->ended()) {
      WaitForQuestion(pilot_);
      EXPECT_FALSE(Find("Crew")) << "the crew stand behind the question";
      const bool ours = game->subject() == &subject_;
      if (ours && asked++ == 0) shots_.Add("catch-up-question");
      // One mistake at most, on a question of this subject and with a life to spare, so that the
      // game can still be played to its highest level.
      if (ours && game->answers().wrong() == 0 && game->ladder().lives > 1) {
        AnswerWrongly(pilot_);
      } else {
        // Catch-up mixes subjects. A question from another one gets an empty solver, so it is
        // answered rightly without being judged by rules that do not fit it.
        AnswerRightly(pilot_, ours ? solver_ : Solver(), Mode::CatchUp);
      }
    }
    // Without this the test would pass even if no question of the subject came up.
    EXPECT_GT(asked, 0);
    EXPECT_TRUE(pilot_.Sees("Level Reached: 6/6"));
    Finish("catch-up", game->answers());
  }

 private:
  void Start(const std::string& scene, const std::function<void()>& choose = {}) {
    pilot_.Open(scene, [&] {
      ZavadSave::save->currentApp = subject_.app;
      if (choose) choose();
    });
    // Taken before play begins, so that Finish can leave out answers from earlier games.
    answersBefore_ = AnswersAtSchool(pilot_);
    pilot_.Tap("Play");
  }

  void Finish(const std::string& name, const AnswerLog& answers) {
    EXPECT_EQ(AnswersAtSchool(pilot_) - answersBefore_, answers.answered()) << "answers at school after " << name;
    pilot_.Wait(2.1f);
    shots_.Add(name + "-end");
    // With no mistakes there is no list to open.
    if (answers.wrong() == 0) return;
    pilot_.Tap("Mistakes");
    EXPECT_TRUE(pilot_.Sees(fmt::format("1 of {}", answers.wrong())));
    shots_.Add(name + "-feedback");
    pilot_.Tap("Close");
  }

  Pilot pilot_;
  const Subject& subject_;
  const Solver& solver_;
  ContactSheet shots_;
  int answersBefore_ = 0;
};

}  // namespace

void ExpectPlaysInEveryMode(const std::string& name, const Solver& solver) {
  Playthrough play(name, solver);
  const Subject& subject = SubjectNamed(name);
  play.Practice();
  if (!subject.ratingSheet.empty()) {
    play.Rating();
    play.Endless();
  }
  for (const bool literacy : {false, true}) {
    const std::vector<int> apps = CatchUpApps(literacy);
    // Catch-up needs both a sheet for the subject and its app among those of the maths or literacy
    // version, so a subject may play in one, both or neither.
    if (!subject.catchUpSheet.empty() && std::count(apps.begin(), apps.end(), subject.app) > 0) play.CatchUp(literacy);
  }
}

}  // namespace vorby::topics
