/*
 * Plays learn mode through the Pilot and checks the screen, the save and the submissions sent.
 * Most tests begin with PlayFrom, which plants a saved game so that a later round can be reached
 * without playing the earlier ones. Questions are then answered with AwaitQuestion, Answer and
 * PlayRound, and Finish comes before a look at the results through Stat. Exact scores and counts
 * pin down the rules of each game.
 */
#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "pilot/inspection.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "service/fixture.h"
#include "story/common/word_heard.h"
#include "story/learn/learn_mode.h"
#include "story/learn/learner.h"
#include "texts/sheet.h"

namespace vorby::learn {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kSubmissions[] = "/api/submissions";

// Signs in as noah before each test, so that RestartAs("noah") comes back to the same pupil.
class LearnMode : public SaveTest {
 protected:
  LearnMode() { SignIn(*pilot, "noah"); }

  /// Opens a game as if it had been left in that round, and starts it.
  void PlayFrom(const char* scene, int round) {
    pilot->Open(scene, [&] {
      // Replaces the whole list, so this is the one game that can be resumed. The round counts
      // from zero: 3 starts the fourth.
      save->playerLearnSaves = {{save->CurrentApp().backendID, save->LearnSpellingTopic, round}};
    });
    pilot->Tap("Play");
  }

  void Leave() {
    pilot->Tap("OpenExit");
    pilot->Tap("Leave");
    pilot->Wait(2);
  }

  /// Waits with a key held, which keeps the idle pause away.
  void Dawdle(float seconds) {
    pilot->KeyDown("ctrl");
    pilot->Wait(seconds);
    pilot->KeyUp("ctrl");
  }

  // Gives the field as text, so tests compare it with "18" and not with 18.
  std::string Stat(const std::string& name) { return LastField(kSubmissions, "topicstats[0][" + name + "]"); }
};

TEST_F(LearnMode, EachGameIsPlayedToThreeGemsItsCoinsAndItsResult) {
  struct Game {
    const char* scene;
    const char* name;
    int rounds, reports, scoredAnswers;  ///< no answers: as many as the time allows
  };
  for (const Game& game : {Game{kSpelling, "spelling", 4, 4, 0}, Game{kAddition, "addition", 4, 1, 22},
                           Game{kTables, "multiplication", 4, 1, 18}, Game{kPhonics, "phonics", 5, 1, 12}}) {
    SCOPED_TRACE(game.name);
    // Submissions and coins are reset for each game, as the totals below are for one game alone.
    sent.clear();
    save->coins = 0;
    PlayFrom(game.scene, 0);
    for (int round = 1; round <= game.rounds; ++round) {
      // The first two questions of a round are inspected before they are answered; PlayRound then
      // plays what is left of it.
      for (int i = 0; i < 2 && AwaitQuestion(*pilot); ++i) {
        pilot->Wait(0.6f);
        Inspect(*pilot, fmt::format("{}-{}-question{}", game.name, round, i));
        Answer(*pilot);
      }
      PlayRound(*pilot);
      // The last round leads to the end of the game and not to a card with Continue.
      if (round == game.rounds) break;
      pilot->Wait(6);
      Inspect(*pilot, fmt::format("{}-{}-transition", game.name, round));
      pilot->Tap("Continue");
    }
    ASSERT_TRUE(pilot->GameOver());
    EXPECT_GE(pilot->Score(), 800);
    Finish();

    EXPECT_EQ(save->coins, 100 + 50) << "for finishing, and for the trophy";
    EXPECT_THAT(save->playerLearnSaves, IsEmpty());
    // One submission is expected beyond the game's reports: five in all for spelling, two for the
    // others.
    EXPECT_EQ(std::ssize(SentTo(kSubmissions)), game.reports + 1);
    EXPECT_THAT(LastField(kSubmissions, "platform"), StartsWith("Learn|"));
    EXPECT_EQ(Stat("topic_key"), save->LearnSpellingTopic);
    // The pilot answered everything correctly, so the two counts must agree, even for spelling,
    // where the number depends on time.
    EXPECT_EQ(Stat("num_correct"), Stat("num_asked"));
    if (game.scoredAnswers > 0) EXPECT_EQ(Stat("num_asked"), std::to_string(game.scoredAnswers));
    RestartAs("noah");
    // Read after the restart, so the score must have outlived the session.
    EXPECT_GE(save->FindLevel(std::string("Lvl_learn_") + game.name)->score, 800);
  }
}

TEST_F(LearnMode, EachGameOpensFromItsPickerWhichThenOffersToContinue) {
  pilot->Open("App/Menu");
  if (pilot->Texts().empty()) GTEST_SKIP() << "built without the menus";
  struct Way {
    int app;
    std::vector<const char*> taps;
    const char* scene;
  };
  for (const Way& way :
       {Way{kSpellingApp, {"The sound f spelt ff"}, kSpelling}, Way{kAdditionApp, {"learndouble2"}, kAddition},
        Way{kMultiplicationApp, {"×12", "Higher"}, kTables},
        Way{kPhonicsApp, {"The sounds s, a, t and p"}, kPhonics}}) {
    SCOPED_TRACE(way.scene);
    // Walks from the menu to the topic's tile. It is used twice: first to start the game, then to
    // find the one that was left.
    const auto choose = [&] {
      pilot->Wait(2);
      pilot->Tap("Learn");
      pilot->Wait(2);
      for (const char* tile : way.taps) pilot->Tap(tile);
    };
    pilot->Open("App/Menu", [&] {
      save->currentApp = way.app;
      save->CurrentApp().abilityLevel = 1;
      save->CurrentApp().rating = 100;
    });
    choose();
    pilot->Tap("PlayButton");
    pilot->WaitForScene(way.scene);
    pilot->Tap("Play");
    AwaitQuestion(*pilot);
    Inspect(*pilot, fmt::format("picked-{}", way.app));
    PlayRound(*pilot);
    Leave();
    pilot->WaitForScene("App/Menu");
    choose();
    pilot->Tap("Continue");
    pilot->WaitForScene(way.scene);
    pilot->Step(2);
    // One round was finished before leaving, so Continue must open the second, which is index 1.
    EXPECT_EQ(Round(), 1);
  }
}

TEST_F(LearnMode, EveryAdditionTileAndBothHalvesOfEveryTableCanBePlayed) {
  struct Choice {
    const char* scene;
    std::string level;
    int table;
  };
  std::vector<Choice> choices;
  ForEachRow("catalogues/menus/learn_tiles", [&](const SheetRow& row) {
    if (row.Text(0) == "addition") choices.push_back({kAddition, row.Text(3), 0});
    // Rows of other kinds stop here; a table row goes on to give two choices, its lower and its
    // higher half.
    if (row.Text(2) != "table") return;
    for (const char* half : {"lower", "higher"}) choices.push_back({kTables, half, row.Int(3)});
  });
  // There are 28 addition tiles, and 12 tables with two halves each make 24. The count also keeps
  // the loop below from passing on an empty sheet.
  EXPECT_EQ(choices.size(), 28u + 24u);
  for (const Choice& choice : choices) {
    // A table's topic joins number and half, as in "7|higher"; an addition topic is the level
    // itself.
    const std::string topic = choice.table ? fmt::format("{}|{}", choice.table, choice.level) : choice.level;
    SCOPED_TRACE(topic);
    pilot->Open(choice.scene, [&] {
      save->LearnSpellingTopic = topic;
      save->LearnMultLevel = choice.level;
      save->LearnMultNumber = choice.table;
    });
    pilot->Tap("Play");
    ASSERT_TRUE(AwaitQuestion(*pilot));
    Inspect(*pilot, topic);
    Answer(*pilot);
    EXPECT_GT(pilot->Score(), 0);
  }
}

TEST_F(LearnMode, AGameThatIsLeftGoesOnFromItsRoundAfterARestart) {
  for (const char* scene : {kSpelling, kAddition, kTables, kPhonics}) {
    SCOPED_TRACE(scene);
    PlayFrom(scene, 2);
    // Plays the third round to its end, so the games other than phonics must resume at index 3.
    PlayRound(*pilot);
    Leave();
    RestartAs("noah");
    pilot->Open(scene);
    EXPECT_EQ(Round(), scene == kPhonics ? 2 : 3) << "phonics goes back to the round that is scored";
    PlayGame(*pilot);
    Finish();
    EXPECT_NE(Stat("num_correct"), "0");
    pilot->Open(scene);
    // A finished game must not be resumed: opening the scene again starts at the first round.
    EXPECT_EQ(Round(), 0);
  }
}

TEST_F(LearnMode, AHomeworkThatIsLeftIsFinishedAsThatHomework) {
  const std::string id = std::to_string(HomeworkNamed("Learn the 7 times table")->id);
  pilot->Open(kTables, [&] { save->useHWID = id; });
  pilot->Tap("Play");
  PlayRound(*pilot);
  Leave();
  // No homework is named this time, so its id has to come from the game that was left.
  pilot->Open(kTables);
  PlayGame(*pilot);
  Finish();
  EXPECT_EQ(LastField(kSubmissions, "homework_id"), id);
  EXPECT_EQ(Stat("homework_id"), id);
}

TEST_F(LearnMode, ASavedGameIsMatchedByItsHomeworkAndChecked) {
  struct Case {
    PlayerLearnSave saved;
    int round;
    const char* question;
  };
  // The homework set below is "41" and the chosen topic "mult7". A save for "41" on "3|lower" wins
  // over that choice and asks × 3 in round 2, while one for homework "42" is passed over. The
  // unknown topic "seven" falls back to × 7 from the start. Round 99 is cut to 3, the last, and -1
  // is raised to 0.
  for (const Case& c : {Case{{"9", "3|lower", 2, "41"}, 2, "× 3"}, Case{{"9", "mult7", 1, "41"}, 1, "× 7"},
                        Case{{"9", "mult7", 1, "42"}, 0, "× 7"}, Case{{"9", "seven", 2, "41"}, 0, "× 7"},
                        Case{{"9", "mult7", 99, "41"}, 3, "× 7"}, Case{{"9", "mult7", -1, "41"}, 0, "× 7"}}) {
    SCOPED_TRACE(fmt::format("{} in round {}", c.saved.topic, c.saved.round));
    pilot->Open(kTables, [&] {
      save->useHWID = "41";
      save->LearnSpellingTopic = "mult7";
      save->playerLearnSaves = {c.saved};
    });
    pilot->Tap("Play");
    ASSERT_TRUE(AwaitQuestion(*pilot));
    EXPECT_EQ(Round(), c.round);
    EXPECT_THAT(pilot->Read("Question"), HasSubstr(c.question));
  }
  // This goes on in the game of the last case. Both ways out must warn first, and Stay must return
  // to play.
  for (const std::vector<const char*>& wayOut : {std::vector{"OpenExit"}, {"Pause", "Exit"}}) {
    for (const char* button : wayOut) pilot->Tap(button);
    pilot->WaitFor("it will show as incomplete");
    pilot->Tap("Stay");
  }
  // The question from before the warnings must still be there to be answered.
  Answer(*pilot);
  EXPECT_EQ(pilot->Score(), 47);
}

TEST_F(LearnMode, ATopicWithNothingToAskOffersOnlyTheWayOut) {
  const int coins = save->coins;
  for (const char* scene : {kSpelling, kAddition, kTables, kPhonics}) {
    pilot->Open(scene, [&] {
      save->LearnSpellingTopic = save->LearnMultLevel = "unheard-of";
      save->LearnMultNumber = 0;
    });
    // The return key must not start a game that has nothing to ask.
    pilot->Key("return");
    pilot->Wait(1);
    EXPECT_FALSE(pilot->CanTap("Play") || pilot->CanTap("Stay")) << scene;
    pilot->Tap("Leave");
    pilot->Wait(2);
  }
  // Opening and leaving such a topic must have no effect: nothing is sent, no game is kept and no
  // coins change.
  EXPECT_THAT(SentTo(kSubmissions), IsEmpty());
  EXPECT_THAT(save->playerLearnSaves, IsEmpty());
  EXPECT_EQ(save->coins, coins);
}

TEST_F(LearnMode, ARoundThatRunsOutOfTimeTakesItsQuestionWithIt) {
  for (const char* scene : {kSpelling, kAddition, kTables, kPhonics}) {
    SCOPED_TRACE(scene);
    PlayFrom(scene, 1);
    pilot->KeyDown("ctrl");  // keeps the idle pause away while the round's clock runs out
    // Index 1 is the second round, so its clock running out leads to the card for the third.
    pilot->WaitFor("Round 3", 400);
    pilot->Wait(4.5f);
    pilot->KeyUp("ctrl");
    // Digits and return typed after the time is up must neither answer the lost question nor
    // dismiss the card.
    pilot->Type("12");
    pilot->Key("return");
    EXPECT_THAT(pilot->Read("RoundTitle"), StartsWith("Round 3"));
    pilot->Tap("Continue");
    AwaitQuestion(*pilot);
    Answer(*pilot);
    EXPECT_GT(pilot->Score(), 40);
  }
}

TEST_F(LearnMode, WrongFactsComeBackFiveTimesAndLateOnesAreRecorded) {
  PlayFrom(kTables, 2);
  // Each of the 12 facts is asked once and comes back five times, making 72 wrong answers. At 25
  // points each they cost 1800.
  EXPECT_EQ(PlayRound(*pilot, false), 12 * 6);
  EXPECT_EQ(pilot->Score(), -25 * 12 * 6);
  pilot->Tap("Continue");
  // Nothing is answered in the last round. The wait is split in two so that the screen can be
  // inspected at 200 seconds, before the end.
  Dawdle(200);
  Inspect(*pilot, "multiplication-4-broken");
  Dawdle(100);
  ASSERT_TRUE(pilot->GameOver());
  Finish();
  // All 18 questions count as asked although none was answered, and the average time is sent as 0.
  EXPECT_EQ(Stat("num_asked"), "18");
  EXPECT_EQ(Stat("average_ans_time"), "0");
  // The submission is URL-encoded, so its spaces appear as %20.
  EXPECT_THAT(LastField(kSubmissions, "questionsAnswered"), HasSubstr("ran%20out%20of%20time"));
}

TEST_F(LearnMode, TheLastRoundsCounterIncludesTheLatestAnswer) {
  // After one wrong and one right answer the tables line stands at 1, while the addition line
  // counts both and stands at 2.
  for (const auto& [scene, progress] : {std::pair(kTables, "1 of 18 Multiplication"), {kAddition, "2 of 22 Facts"}}) {
    PlayFrom(scene, 3);
    for (const bool right : {false, true}) {
      AwaitQuestion(*pilot);
      Answer(*pilot, right);
    }
    EXPECT_THAT(pilot->Read("Progress"), StartsWith(progress));
    // In the last round the miss costs 50 and the right answer earns 97, leaving 47.
    EXPECT_EQ(pilot->Score(), 97 - 50);
  }
}

TEST_F(LearnMode, TheProgressLineShowsFromTheFirstRightAnswer) {
  const auto shows = [] {
    const Ref<Object> progress = Find("Progress");
    return progress && progress->active();
  };
  for (const auto& [scene, progress] :
       {std::pair(kTables, "1 of 12 Multiplication"), {kAddition, "1 of 22 Facts"}, {kSpelling, "1 of "}}) {
    SCOPED_TRACE(scene);
    PlayFrom(scene, 0);
    // Answer can return before the next question is up, so the line is looked at only once a
    // question is waiting.
    ASSERT_TRUE(AwaitQuestion(*pilot));
    EXPECT_FALSE(shows());
    Answer(*pilot, false);
    ASSERT_TRUE(AwaitQuestion(*pilot));
    // A wrong answer must not bring the line up; the first right one does, and it starts from 1.
    EXPECT_FALSE(shows());
    Answer(*pilot);
    ASSERT_TRUE(AwaitQuestion(*pilot));
    EXPECT_TRUE(shows());
    EXPECT_THAT(pilot->Read("Progress"), StartsWith(progress));
  }
}

TEST_F(LearnMode, AnAnswerHasThreeDigitsAndNoLeadingZero) {
  for (const auto& [scene, zero] : {std::pair(kAddition, "0"), {kTables, ""}}) {
    PlayFrom(scene, 0);
    const Ref<Label> box = Find("AnswerBox")->GetInChildren<Label>();
    // Typed before there is a question, so this 5 must not turn up in the box.
    pilot->Type("5");
    AwaitQuestion(*pilot);
    pilot->Type("00");
    // Addition accepts 0 as an answer but not a second zero after it; tables take no zero at the
    // start.
    EXPECT_EQ(box->text, zero);
    pilot->Type("1234");
    pilot->Key("backspace");
    // The 1 replaces a lone zero and the 4 is refused as a fourth digit. That leaves "123", and
    // backspace makes it "12".
    EXPECT_EQ(box->text, "12");
    pilot->Tap("Clear");
    EXPECT_EQ(box->text, "");
  }
}

TEST_F(LearnMode, TilesAreJudgedOnceAndAHolderTakesOneOfThem) {
  PlayFrom(kSpelling, 1);
  pilot->Key("return");
  AwaitQuestion(*pilot);
  const std::vector<Ref<Object>> pieces = Find("Letters")->children();
  // The last two pieces are dragged to the same spot. The first one stays there and the second
  // must go back to where it came from.
  const Ref<Object> spot = Find("AnswerSpot"), first = pieces.back(), second = pieces[pieces.size() - 2];
  const Vec3 home = second->position();
  pilot->Drag(first, spot);
  pilot->Drag(second, spot);
  pilot->Wait(1);
  EXPECT_EQ(first->position(), spot->position());
  EXPECT_EQ(second->position(), home);

  // Submit is pressed three times on one wrong answer, and the score of -50 shows that it is
  // charged once.
  for (int press = 0; press < 3; ++press) {
    pilot->Tap("Submit");
    pilot->Wait(1);
  }
  Inspect(*pilot, "spelling-2-corrected");
  EXPECT_EQ(pilot->Score(), -50);
}

TEST_F(LearnMode, ThreeHintsEachTypeTheNextLetter) {
  PlayFrom(kSpelling, 2);
  pilot->Tap("Hint");
  AwaitQuestion(*pilot);
  const std::string word = story::WordHeard();
  pilot->Type("q");
  pilot->Tap("Hint");
  // The hint fills the next place whatever stands before it: for "cliff" the card reads "ql___".
  EXPECT_TRUE(pilot->Sees("q" + word.substr(1, 1) + std::string(word.size() - 2, '_')));
  // One hint is already spent. The first two passes clear the letters and use up the other two, so
  // the third pass clears the card and its press adds nothing, leaving the card blank.
  for (int press = 0; press < 3; ++press) {
    pilot->Key("backspace");
    pilot->Key("backspace");
    pilot->Tap("Hint");
  }
  EXPECT_TRUE(pilot->Sees("Hints Remaining: 0") && pilot->Sees(std::string(word.size(), '_')));
  // Capitals must be accepted, and letters typed beyond the word's length must not spoil it.
  pilot->Type(Upper(word) + "zz");
  pilot->Key("return");
  EXPECT_GT(pilot->Score(), 0);
}

TEST_F(LearnMode, TheHundredthBlowToTheStatueEndsTheGame) {
  PlayFrom(kSpelling, 3);
  pilot->Key("return");
  Dawdle(80);
  Inspect(*pilot, "spelling-4-crumbling");
  // After 80 seconds the game must still be running; 45 more must end it without an answer given.
  EXPECT_FALSE(pilot->GameOver());
  Dawdle(45);
  ASSERT_TRUE(pilot->GameOver());
  Finish();
  EXPECT_EQ(Stat("num_asked"), "0");
  // With nothing asked there is nothing to average, and 0 is sent.
  EXPECT_EQ(Stat("average_ans_time"), "0");
}

TEST_F(LearnMode, AFinishedWordTakesNoMoreShots) {
  for (const int round : {0, 1}) {
    PlayFrom(kPhonics, round);
    pilot->Wait(1);
    pilot->Tap("Fire");
    pilot->KeyDown("w");
    pilot->Wait(0.25f);
    pilot->KeyUp("w");
    pilot->Tap(Find("Ghost(Clone)"));
    // Keeps firing until the second word comes up. The limit of 300 ends the loop if it never
    // does.
    for (int press = 0; press < 300 && pilot->Sees("Word 1 out of 6"); ++press) pilot->Key("space");
    EXPECT_TRUE(pilot->Sees("Word 2 out of 6"));
    // Ten points for one finished word, however many shots were fired at it.
    EXPECT_EQ(pilot->Score(), 10);
  }
}

TEST_F(LearnMode, TheNextRoundIsReadOutForPhonicsAndNoSpareTapSkipsIt) {
  for (const auto& [scene, lastTap] : {std::pair(kAddition, "Submit"), {kPhonics, "Fire"}}) {
    PlayFrom(scene, 0);
    // The place is noted while the button is on show, because the later tap goes to that spot and
    // not to a named object.
    const Vec2 finger = pilot->Where(Find(lastTap));
    PlayRound(*pilot);
    pilot->Wait(1);
    // Repeats the round's last tap one second after its end; the card for round 2 must stay.
    pilot->TapAt(finger);
    EXPECT_THAT(pilot->Read("RoundTitle"), StartsWith("Round 2"));
  }
  // Phonics comes last in the loop, so this concerns its card.
  EXPECT_TRUE(pilot->Heard("hear each sound"));
}

// A ghost's word, at its fullest size, stands on the ghost's body clear of its mouth as the ghost bobs: the word
// ghost of the first round and the smaller sound ghosts of the last.
TEST_F(LearnMode, AGhostsWordReadsOnItsBodyClearOfItsFace) {
  for (const auto& [round, word] : {std::pair(0, "yes"), {4, "sh"}}) {
    PlayFrom(kPhonics, round);
    pilot->Wait(3);
    const std::vector<SeenText> ghosts = pilot->TextsOn("Ghost(Clone)");
    ASSERT_FALSE(ghosts.empty()) << round;
    // The test writes its own word on the ghosts, so the result doesn't depend on which words were
    // drawn.
    for (const SeenText& ghost : ghosts) ghost.label->text = word;
    // Twelve looks, five steps apart, catch the ghost at different heights of its bob.
    for (int look = 0; look < 12; ++look, pilot->Step(5)) {
      for (const LookFault& fault : LookFaults(*pilot, CaptureFrame(1280, 720), TakeGlance(*pilot)))
        EXPECT_FALSE(std::string(fault.kind) == "low-contrast" && Contains(fault.what, "Ghost")) << fault.what;
    }
  }
}

TEST_F(LearnMode, AWrongSoundCostsTenAndItsGhostsStay) {
  PlayFrom(kPhonics, 4);
  // The two misses and the right answer are aimed at the same question, which works only if its
  // ghosts are still there.
  for (const bool right : {false, false, true}) {
    AwaitQuestion(*pilot);
    Answer(*pilot, right);
  }
  // The right sound earns 50 and two misses take 10 each, leaving 30.
  EXPECT_EQ(pilot->Score(), 50 - 2 * 10);
}

TEST_F(LearnMode, OnceTheSpellingIsHiddenItsSentenceWithTheGapTakesTheCard) {
  PlayFrom(kSpelling, 0);
  // The options coming up are the sign that the spelling has been hidden.
  pilot->WaitUntil([&] { return !pilot->TextsOn("Options").empty(); });
  EXPECT_THAT(pilot->TextsOn("Word"), IsEmpty()) << "no heading of dashes above the sentence";
  EXPECT_THAT(pilot->Read("Sentence"), HasSubstr("--"));
}

}  // namespace
}  // namespace vorby::learn
