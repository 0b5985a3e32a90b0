// The rules of the games themselves, played with addition.
#include <gmock/gmock.h>

#include "engine/core/numbers.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "framework/kit/palette.h"
#include "framework/scene_change.h"
#include "pilot/inspection.h"
#include "pilot/label_faults.h"
#include "pilot/test_edition.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/hosts/catch_up_game.h"
#include "topics/hosts/intervention_game.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

using testing::IsEmpty;

constexpr char kAddition[] = "Levels/Vadoriraru/Addition/AdditionLevel";

// Plays whole games through the Pilot. Play opens a scene and presses its button, Answer feeds it
// right and wrong answers, and WaitForEnd runs on to the closing page, with the labels checked and
// a shot kept on the way.
class TopicGames : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so the tests below can take the
    // subject for granted.
    if (!FindSubject("addition")) GTEST_SKIP() << "this build has no addition";
  }

  // The callback goes to Open, so a test can change the save, the language or the kind of game
  // before Play is tapped.
  void Play(const char* scene, const std::function<void()>& choose = {}) {
    pilot.Open(scene, choose);
    pilot.Wait(0.3f);
    Look("start");
    pilot.Tap("Play");
  }
  void PlayHomework(const std::string& name) {
    Play(kAddition, [&] {
      for (const auto& homework : save().allHomework) {
        // Homework is chosen by its id, kept as text. If no name matches, nothing is set and an
        // ordinary game starts.
        if (homework->homework_name == name) save().useHWID = std::to_string(homework->id);
      }
    });
  }
  /// "+" is a right answer and "-" a wrong one.
  void Answer(const std::string& pattern) {
    for (const char mark : pattern) mark == '+' ? AnswerRightly(pilot) : AnswerWrongly(pilot);
  }
  void Look(const std::string& what) {
    // An expectation rather than an assertion, so the shot is still taken when a label is at
    // fault, which is when it is wanted.
    EXPECT_THAT(LabelFaults(pilot), IsEmpty()) << what;
    shots.Add(what);
  }
  void WaitForEnd() {
    // The limit leaves room for a duel's clock of a minute and a half to run out with nobody
    // answering.
    pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 130);
    pilot.Wait(2.5f);
    Look("end");
  }
  static ZavadSave& save() { return *ZavadSave::save; }

  Pilot pilot;
  // Built from the pilot, so it has to be declared after it: members are made in the order of
  // their declaration and destroyed in reverse.
  ContactSheet shots{pilot, std::string("hosts/") + testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(TopicGames, PracticeScoresStreaksAndForgivesTheFirstMistake) {
  Play(kAddition);
  std::vector<std::string> scores, streaks;
  // The label is read only while the circle is on the screen, as there is otherwise no streak to
  // read.
  const auto streak = [&] { return pilot.Sees("in a row") ? pilot.Read("Combo") : "none"; };
  // Taken before the first answer, which is why there is one streak more than there are scores.
  streaks.push_back(streak());
  for (const char* answers : {"-", "+", "-", "-", "+++++", "+"}) {
    Answer(answers);
    scores.push_back(pilot.Read("Score"));
    streaks.push_back(streak());
  }
  // A first mistake leaves the 10 points and the streak of 1 alone, and a second one in a row
  // clears both. Five right answers then make 10 + 20 + 30 + 40 + 50 = 150, and the sixth adds
  // another 50.
  EXPECT_THAT(scores, testing::ElementsAre("", "10", "10", "", "150", "200")) << "a score of nothing shows nothing";
  EXPECT_THAT(streaks, testing::ElementsAre("none", "none", "1", "none", "none", "5", "6"))
      << "no streak shows no circle";

  pilot.WaitFor("Time's up!", 61);
  pilot.Tap("Exit");
  EXPECT_EQ(CurrentScenePath(), kAddition) << "a hurried tap must not leave the page";
  WaitForEnd();
  // Seven of the ten answers were right, and 60 seconds shared among seven is 8.57.
  EXPECT_EQ(pilot.Read("Pace"), "8.57s");
  EXPECT_THAT(pilot.Read("Remark"), testing::StartsWith("Good work"));
  pilot.Tap("PlayAgain");
  pilot.Tap("Play");
  // Playing again has to start from nothing, and a score of nothing is shown as an empty label.
  EXPECT_EQ(pilot.Read("Score"), "");
}

TEST_F(TopicGames, TheEndPageWritesThePaceAsEachLanguageWritesSeconds) {
  struct Case {
    int language;
    const char* pace;
  };
  // Its destructor puts English back however the test is left, so the tests that follow do not run
  // in the last language tried.
  struct BackToEnglish {
    ~BackToEnglish() { TextReader::ChangeLanguage(kEnglish); }
  } backToEnglish;
  for (const Case& c : std::initializer_list<Case>{{kEnglish, "8.57s"},
                                                   {kRiverPlate, "8,57 s"},
                                                   {kSpanish, "8,57 s"},
                                                   {kTurkish, "8,57 sn"},
                                                   {kArabic, "8.57 ث"},
                                                   {kFrench, "8,57 s"},
                                                   {kRussian, "8,57 с"},
                                                   {kVietnamese, "8,57 giây"},
                                                   {kPortugueseBrazil, "8,57 s"}}) {
    const std::string language = kLanguages[c.language].id;
    // The language changes while the scene is being opened, ahead of the start page and the game.
    pilot.Open(kAddition, [&] { TextReader::ChangeLanguage(c.language); });
    pilot.Wait(0.3f);
    pilot.Tap("Play");
    // Seven right answers in a minute make the same 8.57 in all cases, so just the decimal mark,
    // the space and the unit differ.
    Answer("+++++++");
    pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 70);
    pilot.Wait(2.5f);
    Look("end in " + language);
    EXPECT_EQ(pilot.Read("Pace"), c.pace) << language;
  }
}

TEST_F(TopicGames, CountedHomeworkHasNoClockAndShowsTheTimePlayed) {
  PlayHomework("Ten sums, no timer");
  // Longer than a timed practice lasts. With a clock, the game would be over before the first
  // answer.
  pilot.Wait(100);
  Answer("+++++++++");
  EXPECT_EQ(pilot.Read("Timer"), "Questions left: 1");
  Answer("+");
  WaitForEnd();
  // The 100 seconds waited, shared among ten answers, make about 10 each. The margin covers the
  // time taken by the answering itself.
  EXPECT_NEAR(NumbersIn(pilot.Read("Pace")).at(0), 10, 0.5);
}

TEST_F(TopicGames, LeavingHomeworkByBackOrEscapeAsksFirstAndSendsWhatWasAnswered) {
  PlayHomework("Quick adding");
  // The school may already hold answers, so the test compares with the count from before.
  const int before = AnswersAtSchool(pilot);
  Answer("+-+");
  pilot.Tap("Back");
  pilot.Wait(1);
  Look("asking");
  pilot.Tap("Keep going");
  Answer("+");
  // Escape opens the question, closes it and opens it again, which the checks between the keys
  // follow.
  pilot.Key("escape");
  EXPECT_TRUE(pilot.CanTap("Keep going"));
  pilot.Key("escape");
  EXPECT_FALSE(pilot.CanTap("Keep going"));
  pilot.Key("escape");
  // It stays in the scene, because the hub need not be in this build.
  FindFirst<GenericZavadGameSetup>()->race.emplace().onExit = [] {};
  pilot.Tap("Leave");
  // Three answers came before the first attempt to leave and one after it, and all four have to
  // arrive, the wrong one included.
  EXPECT_EQ(AnswersAtSchool(pilot), before + 4);
}

TEST_F(TopicGames, ADuelIsDecidedByRightAnswers) {
  const auto openDuel = [&] {
    // Both requests take time: the list has to be there before a duel can be picked, and the duel
    // has to be accepted before the scene goes on opening.
    const RoutineHandle listing = save().GetCurrentDuelsRequest();
    WaitForService(pilot, [&] { return listing.done(); });
    for (const DuelData& duel : save().currentDuelsResult) {
      if (!duel.is_complete) save().currentActiveDuel = duel;
    }
    const RoutineHandle accepting = save().AcceptDuelChallenge(save().currentActiveDuel->id, {});
    WaitForService(pilot, [&] { return accepting.done(); });
  };
  Play(kAddition, openDuel);
  const int coins = save().coins;
  EXPECT_EQ(pilot.Read("Timer"), "1:29");
  // One more than the 12 of the opponent, so the win rests on a single right answer.
  Answer(std::string(13, '+'));
  WaitForEnd();
  EXPECT_TRUE(pilot.Sees("You Won!"));
  EXPECT_EQ(pilot.Read("OpponentScore"), "12");
  EXPECT_EQ(save().coins, coins + 100);

  // The second duel is a new one that this pupil starts, so there is no score to compare with.
  // Nobody answers, and the clock runs out.
  Play(kAddition, [&] {
    const RoutineHandle creating = save().CreateDuelChallenge(save().pInfo.pupil_id + 1, {"add1"}, ZavadSave::save);
    WaitForService(pilot, [&] { return creating.done(); });
  });
  WaitForEnd();
  EXPECT_TRUE(pilot.Sees("You now need to wait for your opponent to play."));
}

TEST_F(TopicGames, ARatedPracticeKeepsAndPaysForOnlyABetterScore) {
  const auto playFrom = [&](int rating) {
    Play(kAddition, [&] {
      GenericGetZavadText::Current()->StartRatingGame();
      // Empties the season's rewards, so that the change in coins comes from the score alone.
      save().currentSeason.rewards.clear();
      save().CurrentApp().rating = rating;
    });
    const int coins = save().coins;
    // Eighteen in a row make 10 + 20 + 30 + 40 and then fourteen times 50, which is 800.
    Answer(std::string(18, '+'));
    WaitForEnd();
    EXPECT_EQ(pilot.Read("GradePlacement"), "3");
    return std::pair(save().CurrentApp().rating, save().coins - coins);
  };
  // The 800 does not replace 1200 and earns nothing, but it does replace 250 and earns 100. A run
  // sets its own starting rating, so the order of the two does not matter.
  EXPECT_EQ(playFrom(1200), std::pair(1200, 0));
  EXPECT_EQ(playFrom(250), std::pair(800, 100));
  EXPECT_EQ(save().CurrentApp().abilityLevel, 5);
}

TEST_F(TopicGames, TheMenuClearsWhatARatingGameLeftBehind) {
  pilot.Open(kAddition);
  GenericGetZavadText::Current()->StartRatingGame();
  save().EndlessMode = true;
  // Adding the menu is all that happens between setting the two flags and checking them, so it is
  // the menu's start that has to clear them.
  const auto menu = NewObject({}, "Menu")->Add<SpellingLoadLevel>();
  EXPECT_FALSE(GenericGetZavadText::Current()->RatingGame || save().EndlessMode);

  // A marker of the test's own. Loading a scene would write over it, so finding it unchanged shows
  // that nothing was started.
  LoadingScreen::stage = "unchanged";
  menu->PracticeGame();
  EXPECT_EQ(LoadingScreen::stage, "unchanged") << "no topic is chosen";
  GenericGetZavadText::Current()->FillSelected({"sub3"});
  menu->PracticeGame();
  pilot.Step(2);
  pilot.WaitForScene(kAddition);
  pilot.Tap("Play");
  // The question's key shows that the selected topic survived the change of scene.
  EXPECT_EQ(WaitForQuestion(pilot)->question().key, "sub3");
}

TEST_F(TopicGames, RacersWithOneSeedGetTheSameQuestionsWithinTheirLevel) {
  const auto race = [&] {
    // The seed is set while the scene opens, before the first question is drawn. Seeding later
    // would let the first questions differ.
    pilot.Open(kAddition, [] {
      GenericGetZavadText::Current()->StartMultiplayerGame();
      save().currentDifficulty = 3;
      Random().Seed(7);
    });
    std::vector<std::string> asked;
    for (int i = 0; i < 10; ++i) {
      const Question& question = WaitForQuestion(pilot)->question();
      // The chosen difficulty is an upper bound, so easier questions are allowed.
      EXPECT_LE(question.level, 3);
      asked.push_back(question.text);
      Answer("+");
    }
    return asked;
  };
  // The whole lists of ten texts are compared, so the order of the questions counts as well.
  EXPECT_EQ(race(), race());
}

TEST_F(TopicGames, ARatingGameAlwaysLeavesItsOwnRatingAndPaysOnlyForABetterOne) {
  const auto playFrom = [&](int rating) {
    Play(kRatingScene, [&] {
      save().currentSeason.rewards.clear();
      save().CurrentApp().rating = rating;
      // The level is set to match the rating, since the level-up at the end depends on the level
      // held before.
      save().CurrentApp().abilityLevel = AbilityLevelFor(rating);
    });
    const int coins = save().coins;
    // The literals join into one run of 22 marks. It is the same for both games, so they end at
    // the same 483 and differ only in where they began.
    Answer(
        "++++"
        "+++-+++-+"
        "++++"
        "++---");
    WaitForEnd();
    EXPECT_EQ(pilot.Read("FinalScore"), "483");
    EXPECT_EQ(save().CurrentApp().rating, 483);
    EXPECT_EQ(save().CurrentApp().abilityLevel, 3);
    return save().coins - coins;
  };
  // From 1200 the rating falls to 483, which pays nothing and shows no level-up. From 0 the same
  // score is a gain and pays 50.
  EXPECT_EQ(playFrom(1200), 0);
  EXPECT_FALSE(Find("LevelUp"));
  EXPECT_EQ(playFrom(0), 50);
  EXPECT_TRUE(pilot.Sees("Congratulations on the level up!"));
  EXPECT_TRUE(PetStats().CheckIfOwned("a4"));
  EXPECT_FALSE(PetStats().CheckIfOwned("h6")) << "that outfit is for level 5";
}

TEST_F(TopicGames, AnEditionThatKeepsRanksGetsTheNewRank) {
  // The edition is changed before the game opens, so that the rank and the wording of the button
  // can follow it.
  TestEdition& edition = UseTestEdition();
  edition.on = {Feature::Ranks};
  edition.playAgain = "Try Again";
  Play(kRatingScene);
  Answer("++++++++---");
  WaitForEnd();
  EXPECT_EQ(edition.ranks[kAdditionApp], 2);
  EXPECT_TRUE(pilot.Sees("Try Again"));
}

TEST_F(TopicGames, TheEndlessGameGivesLivesAndTimesItsUpperLevels) {
  Play(kEndlessScene);
  const auto game = FindFirst<GenericInterventionSettings>();
  Answer(std::string(100, '+'));
  EXPECT_EQ(pilot.Read("Lives"), "10");
  pilot.Wait(0.5f);
  Look("level-up");
  WaitForQuestion(pilot);
  // Stops one second short of the 20 allowed, where nothing may be wrong yet. The 1.1 seconds
  // below then carry it past the limit.
  pilot.Wait(19);
  Look("timed");
  EXPECT_EQ(game->answers().wrong(), 0);
  pilot.Wait(1.1f);
  EXPECT_EQ(game->answers().qAnswers().back().answer, "ran out of time");

  // Leaves the game one right answer short of its end: it still has to be running after these 89,
  // and the next one finishes it at level 15 of 15.
  Answer(std::string(4 * 10 + 49, '+'));
  EXPECT_FALSE(game->ended());
  EXPECT_EQ(pilot.Read("Miles"), "20 miles to the planet");
  Answer("+");
  WaitForEnd();
  EXPECT_TRUE(pilot.Sees("Level Reached: 15/15"));
  EXPECT_EQ(save().CurrentApp().endlessRating, 15);
}

TEST_F(TopicGames, SubmittingNothingDoesNotStopTheEndlessClock) {
  if (!FindSubject("phonics")) GTEST_SKIP() << "this build has no phonics";
  // Phonics is chosen because its answers are sent with Submit, which can be pressed with nothing
  // entered.
  pilot.Open(kEndlessScene, [] { save().currentApp = kPhonicsApp; });
  pilot.Tap("Play");
  const auto game = FindFirst<GenericInterventionSettings>();
  while (game->ladder().level < kLevels) AnswerRightly(pilot);
  WaitForQuestion(pilot);
  pilot.Tap("Submit");
  // Just over the 20 seconds allowed, so the clock has to have gone on after the empty Submit.
  pilot.Wait(20.1f);
  EXPECT_EQ(game->answers().qAnswers().back().answer, "ran out of time");
}

TEST_F(TopicGames, TheCatchUpEndsWithTheLastLifeAndTimesEachAnswer) {
  Play(kMathsCatchUpScene);
  pilot.Wait(0.7f);
  Look("arriving");
  WaitForQuestion(pilot);
  // Read from the screen, so the number of mistakes below follows the number of lives that the
  // game gives.
  const int lives = ParseInt(pilot.Read("Lives")).value();
  pilot.Wait(2);
  Answer(std::string(lives, '-'));
  // The two seconds waited before the first answer have to show up in the average of the first
  // topic.
  EXPECT_NEAR(FindFirst<CatchUpAssessmentSettings>()->answers().answeredTopics().at(0).average_ans_time, 2, 0.3);
  WaitForEnd();
  EXPECT_TRUE(pilot.Sees("Level Reached: 0/6"));
  EXPECT_EQ(pilot.Read("WrongAnswers"), std::to_string(lives));
}

/// The lives hold the top left corner on every screen shape, with the console in the column under them and clear of
/// them, as the way out holds the top right corner.
TEST(Cockpit, TheLivesHoldTheCornerWithTheConsoleClearUnderThemOnEveryScreen) {
  for (const char* scene : {kEndlessScene, "Levels/Vadoriraru/Intervention/InterventionLevel"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      // A new pilot for each shape, since the size of the screen is given when it is made.
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      WaitForQuestion(pilot);
      const std::string where = std::string(scene) + " at " + std::to_string(width) + "x" + std::to_string(height);
      const Rect screen = Screen(), lives = DrawnBounds(Find("Lives")->parent());
      // The console is a different object in the two scenes. The pointers can be compared because
      // the list above holds the same constant.
      const Rect exit = DrawnBounds(Find("Back")),
                 console = DrawnBounds(scene == kEndlessScene ? Find("Miles")->parent()->parent() : Find("Visuals"));
      // The lives have to stand as far from the left edge as the way out stands from the right
      // one.
      EXPECT_NEAR(lives.min.x - screen.min.x, screen.max.x - exit.max.x, 0.3f) << where;
      EXPECT_NEAR(console.min.x, lives.min.x, 0.3f) << where;
      // Heights grow upwards, so this is the gap between the bottom of the lives and the top of
      // the console.
      EXPECT_GT(lives.min.y - console.max.y, 0.4f) << where;
      // The dashboard's button and stick are not for tapping: its plate says what works them.
      if (scene != kEndlessScene) EXPECT_TRUE(pilot.Sees("Right answers power the ship.")) << where;
    }
  }
}

TEST_F(TopicGames, QuestionUpdatesAreMergedByIdWithThoseKeptOnTheDevice) {
  Play(kRatingScene);
  const Ref<GenericGetZavadText> holder = GenericGetZavadText::Current();
  const std::string id = QuestionBank::Of(*holder->subject()).rows(Mode::Practice).front().id;
  // One id is in the bank and one is not. The unknown one changes no question here, but it is kept
  // on the device all the same.
  holder->UpdateQuestions({{"1", "add1", id, "1", "First name"}, {"1", "add2", "new", "1", "Unknown id"}});
  holder->UpdateQuestions({{"1", "add1", id, "1", "Second name"}});
  EXPECT_EQ(holder->Topics().front().name, "Second name");
  // The second update replaced the line with its id in place instead of adding another. Cells are
  // parted by tabs and rows by line breaks.
  EXPECT_EQ(prefs::GetString("additioncache"), "1\tadd1\t" + id + "\t1\tSecond name\n1\tadd2\tnew\t1\tUnknown id");
}

TEST(TopicScoring, BandsChangeAtTheirBounds) {
  // Takes scores on both sides of a bound: 299 still gives 1 and 300 gives 2. A score below zero
  // counts as 0.
  for (const auto& [score, rating] : {std::pair(-10, 0), {0, 0}, {1, 1}, {299, 1}, {300, 2}, {1499, 4}, {1500, 5}}) {
    EXPECT_EQ(ScoreToRating(score), rating) << score;
  }
  EXPECT_EQ(PracticeRemark(6, 6), 0);
  EXPECT_EQ(PracticeRemark(6, 25), 1);
  EXPECT_EQ(PracticeRemark(6, 7), 4);
  EXPECT_EQ(PracticeRemark(7, 7), 5);
  EXPECT_EQ(ClosingRemark(1780, 52, true), 4);
}

}  // namespace
}  // namespace vorby::topics

namespace vorby::topics {
namespace {

/// Algebra's pencil at her clipboard and Grammar's rabbit in her hat stand beside Vorby, so they are drawn in his
/// manner, never stock stickers, in every form that a run of right answers brings.
TEST(SubjectMascots, AlgebraAndGrammarDrawTheirOwnCharactersInEveryForm) {
  Pilot pilot;
  // A plain panel in the back layer covers the whole stage, so the mascots stand out in the shot.
  AddPanel({}, kStageCentre, kFullestScreen.size(), kit::kCalm)->SetLayer(Layer::Sky);
  for (const auto& [name, row] : {std::pair("algebra", 10.f), {"grammar", 2.f}}) {
    for (int form = 0; form <= 4; ++form) {
      // The forms stand side by side, 6.3 apart from 3.5 to 28.7, with a row for each subject, so
      // one shot holds all ten.
      const Ref<Object> mascot = NewObject({}, name, {3.5f + form * 6.3f, row});
      FindSubject(name)->mascot(mascot, form);
      pilot.Step();
      std::vector<std::string> pictures;
      for (const Ref<Sprite>& sprite : mascot->GetAllInChildren<Sprite>()) pictures.push_back(sprite->picture.name());
      EXPECT_THAT(pictures, testing::Each(testing::StartsWith("art/"))) << name << " " << form;
      // Also catches a mascot without any pictures, which the check above would pass because it
      // holds for an empty list.
      EXPECT_THAT(pictures,
                  testing::Contains(name == std::string("algebra") ? "art/algebra/pencil" : "art/grammar/rabbit"));
    }
  }
  pilot.Wait(4);
  KeepShot(pilot, "SubjectMascots");
}

}  // namespace
}  // namespace vorby::topics
