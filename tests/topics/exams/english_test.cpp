/*
 * Sits the spelling, grammar and SATs spelling tests and checks the screen, the score and the
 * marks that reach the school. Most answers are looked up in the papers and the word sheet, so the
 * tests follow the content when it changes. The scene players run a whole test from its start
 * page, while the fixture's tests call Sit, answer, and then compare the result through
 * ExpectMarks. For the SATs test the word has to be worked out from what is seen and heard, which
 * HeardWord does.
 */
#include <set>

#include "engine/core/strings.h"
#include "framework/kit/places.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "service/scene_request.h"
#include "topics/exams/candidate.h"
#include "topics/exams/grammar/questions.h"
#include "topics/exams/spelling/questions.h"

namespace vorby::exams {
namespace {

// Finds the option by its text, so the order on the screen does not matter. A text that is not
// there taps nothing and raises no failure here.
void TapOption(Pilot& pilot, const std::string& option) {
  for (int i = 1; i <= 4; ++i) {
    if (pilot.Read(fmt::format("Option{}", i)) == option) pilot.Tap(fmt::format("Option{}", i));
  }
}

const ScenePlayer kSpellingPlayer(kSpellingAssessment, [](Pilot& pilot) {
  pilot.Tap("Play");
  // The paper is looked up by the id in the save, so that must name the paper on the screen.
  for (const SpellingAssessmentQuestion& question : SpellingPaper(ZavadSave::save->MathsAssessmentBackendID)) {
    pilot.Wait(0.7f);
    TapCharacters(pilot, Lower(question.Word));
    pilot.Tap("Submit");
  }
});

const ScenePlayer kGrammarPlayer(kGrammarAssessment, [](Pilot& pilot) {
  pilot.Tap("Play");
  for (const GrammarQuestion& question : GrammarPaper(ZavadSave::save->MathsAssessmentBackendID)) {
    pilot.Wait(0.1f);
    for (const std::string& answer : question.CorrectAnswers) TapOption(pilot, answer);
    pilot.Tap("Submit");
    pilot.Wait(0.6f);
  }
});

/// The word that fits the sentence on the screen, of those that have just been said.
words::SpellingWord HeardWord(Pilot& pilot) {
  // Waits first so that the sentence is up and its word has been said.
  pilot.Wait(0.7f);
  const std::string sentence = pilot.Read("QuestionText");
  for (const words::SpellingWord& word : words::SpellingSheet().rows()) {
    // The gap has one underscore per letter, so the sentence also tells the word's length. Hearing
    // the word then separates words of equal length that share a sentence.
    if (word.Gapped(std::string(word.word.size(), '_')) == sentence && pilot.Heard(word.word)) return word;
  }
  throw std::runtime_error("no word fits " + sentence);
}

const ScenePlayer kSatsPlayer(kSpellingSats, [](Pilot& pilot) {
  for (int level = 1; level <= 5; ++level) {
    // The first round starts from the test's own page, the later four from the break between
    // rounds.
    pilot.Tap(level == 1 ? "Play" : "Start");
    for (int i = 0; i < 10; ++i) {
      pilot.Type(HeardWord(pilot).word);
      pilot.Key("return");
    }
    pilot.Wait(2);
  }
  pilot.Tap("Exit");
});

using ExamEnglish = Candidate;

TEST_F(ExamEnglish, TheSatsTestClimbsThroughFiveRoundsToThreeGems) {
  Sit(kSpellingSats);
  EXPECT_FALSE(Find("Timer")) << "an untimed test shows no clock";
  for (int level = 1; level <= 5; ++level) {
    Look(fmt::format("level{}", level));
    for (int i = 0; i < 10; ++i) {
      const words::SpellingWord word = HeardWord(pilot);
      // Words of years 1 and 2 belong to level 1, and from there a level is the year less one, up
      // to year 6 at level 5.
      EXPECT_EQ(std::max(1, word.year - 1), level);
      // For "cat" this types "CATx" and still expects the mark, so neither capitals nor a letter
      // past the word's end may count against the pupil.
      TypeAndEnter(Upper(word.word) + "x");
    }
    pilot.Wait(2);
    Look("break");
    // Return goes on to the next round; after the fifth, escape leaves the test so that its result
    // is sent.
    pilot.Key(level < 5 ? "return" : "escape");
  }
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_GE(pilot.Score(), 800);
  ExpectMarks(50, 50);
}

/// Vorby stands on the ground in the column beside the keyboard, not perched on its top edge over the trees.
TEST(WordDesk, VorbyStandsOnTheGroundBesideTheKeyboardOnEveryScreen) {
  for (const char* scene : {kSpellingSats, kSpellingAssessment}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      // The screen size is fixed when the pilot is made, so each pairing of scene and size gets a
      // new one.
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      const std::string where = fmt::format("{} at {}x{}", scene, width, height);
      const Rect vorby = DrawnBounds(Find("Vorby")), keyboard = DrawnBounds(Find("Keyboard"));
      // The two checks work together: the first puts Vorby to the left of the keyboard, the second
      // puts the feet below the ground line.
      EXPECT_LT(vorby.max.x, keyboard.min.x) << where;
      EXPECT_LT(vorby.min.y, kit::kPlaceGround) << where;
    }
  }
}

TEST_F(ExamEnglish, SevenRightEndsTheSatsTestAndKeysWaitWhileAWordIsCorrected) {
  Sit(kSpellingSats);
  for (int i = 0; i < 3; ++i) {
    const words::SpellingWord word = HeardWord(pilot);
    TapKeys("q");
    pilot.Tap("Submit");
    pilot.Wait(1);
    // Typed while the correction is still up. The whole sentence must stay on the screen, and this
    // second try must not be counted: the marks below are out of 10, not 13.
    TapKeys("q");
    pilot.Tap("Submit");
    EXPECT_EQ(Question(), word.Whole());
    pilot.WaitFor(fmt::format("Question {}/10", i + 2));
  }
  // Three wrong and seven right make the ten of the first round, and the test is over instead of
  // offering a second.
  for (int i = 0; i < 7; ++i) TypeAndEnter(HeardWord(pilot).word);
  pilot.Tap("Review");
  pilot.Wait(2);
  Look("review");
  EXPECT_EQ(pilot.TextsOn("ReviewRow").size(), 9u);
  pilot.Tap("CloseReview");
  pilot.Tap("Exit");
  ExpectMarks(7, 10);
}

TEST_F(ExamEnglish, OnlyTheSatsCupPaysForEachRightWord) {
  const auto coinsWon = [&](int cupsGalaxy) {
    // Called twice in one test. Sit empties the submissions, so ExpectMarks finds one result each
    // time.
    Sit(kSpellingSats, [&] { save().currentWar.galaxy_id = cupsGalaxy; });
    for (int i = 0; i < 10; ++i) {
      TypeAndEnter(i < 3 ? HeardWord(pilot).word : "");
      pilot.Wait(3);
    }
    // Read just before leaving, so the difference holds what is paid from the exit on and no coins
    // earned earlier.
    const int before = save().coins;
    pilot.Tap("Exit");
    ExpectMarks(3, 10);
    return save().coins - before;
  };
  const int withoutCup = coinsWon(galaxy::kTablesCheck);
  // Three right words at 10 coins each make the extra 30.
  EXPECT_EQ(coinsWon(galaxy::kSpellingSats), withoutCup + 30);
}

TEST_F(ExamEnglish, LeavingSatsPracticeEarlySendsAnIncompleteResultAndLeadsToTheHub) {
  Sit(kSpellingSats, [] {
    save().SpellingSatYears = {5};
    save().SpellingSatQuestionsTotal = 12;
  });
  // The setting 5 gives words of year 6, the same shift of one as between level and year in the
  // climbing test.
  EXPECT_EQ(HeardWord(pilot).year, 6);
  // Looking the word up answers nothing, so the second call finds the same question.
  TypeAndEnter(HeardWord(pilot).word);
  EXPECT_TRUE(pilot.Sees("Question 2/12"));
  pilot.Tap("Pause");
  pilot.Tap("Exit");
  // Marked out of the one word answered, not the 12 set.
  ExpectMarks(1, 1);
  EXPECT_TRUE(Submissions().at(0).at("platform").ends_with("incomplete"));
  EXPECT_EQ(SceneRequest::stage, "App/Hub");
}

TEST_F(ExamEnglish, TheSightWordsAreTakenToFullMarks) {
  std::set<std::string> all;
  for (const auto& question : SpellingPaper("first hundred sight words - 25 words")) all.insert(question.Word);
  // A set counts a repeated word once, so this asks for a hundred different words.
  EXPECT_EQ(all.size(), 100u);

  const std::string id = "FirstHundredSightWords-25Words__PaperD";
  // The homework's type has a prefix that the paper's id lacks, so both are passed.
  SitHomework(kSpellingAssessment, "newspelling_" + id, id);
  for (const SpellingAssessmentQuestion& question : SpellingPaper(id)) {
    pilot.Wait(0.7f);
    EXPECT_TRUE(pilot.Heard(question.AudioRef));
    TapKeys(Lower(question.Word));
    Look("question");
    pilot.Tap("Submit");
  }
  EXPECT_EQ(pilot.Read("Title"), "25/25 answers correct");
  Look("end");
  ExpectMarks(25, 25);
}

TEST_F(ExamEnglish, TheSpellingReviewPutsThePupilsOwnWordInItsSentence) {
  Sit(kSpellingAssessment);
  // The gap is as long as a word, as it is in the review.
  EXPECT_TRUE(pilot.Sees("This book is _____ bears."));
  // A wrong word of the right length. The returns that follow type nothing, so the later words
  // stay unanswered and keep their gap in the review.
  TypeAndEnter("abowt");
  while (!pilot.Sees("Exit")) pilot.Key("return");
  pilot.Tap("Review");
  EXPECT_TRUE(pilot.Sees("This book is abowt bears."));
  EXPECT_TRUE(pilot.Sees("I _____ a kite for my birthday."));
}

TEST_F(ExamEnglish, EveryGrammarPaperIsTakenToFullMarks) {
  // Year 2, the one sat as homework, comes last: ExpectMarks goes on checking a homework once one
  // has been sat.
  for (int year = 6; year >= 2; --year) {
    const std::string id = fmt::format("grammar_{}_Baseline_PaperA", year);
    year == 2 ? SitHomework(kGrammarAssessment, id) : SitPaper(kGrammarAssessment, id);
    for (const GrammarQuestion& question : GrammarPaper(id)) {
      for (const std::string& answer : question.CorrectAnswers) TapOption(pilot, answer);
      // Taken after the taps and before Submit, so the picture has the chosen options in it. The
      // two-digit number keeps the shots in order.
      Look(fmt::format("{}-{:02}", year, question.Q_no));
      pilot.Tap("Submit");
      pilot.Wait(0.6f);
    }
    ExpectMarks(20, 20);
  }
}

TEST_F(ExamEnglish, TheGrammarPaperAndItsReviewNeedOnlyAKeyboard) {
  constexpr int kAnswered = 5;
  Sit(kGrammarAssessment);
  for (const GrammarQuestion& question : GrammarPaper("grammar_2_Baseline_PaperA")) {
    const auto& right = question.CorrectAnswers;
    for (const std::string place : {"1", "2", "3", "4"}) {
      // The number keys choose by place, so the option's text is read from the screen to learn
      // which places are right.
      const bool isRight = std::count(right.begin(), right.end(), pilot.Read("Option" + place)) > 0;
      // After the fifth question nothing is chosen and return submits it empty, which gives 5
      // right of 20 asked.
      if (isRight && question.Q_no <= kAnswered) pilot.Key(place);
    }
    pilot.Key("return");
    pilot.Wait(1.6f);
  }
  ExpectMarks(kAnswered, 20);
  pilot.Wait(1);
  pilot.Key("return");
  // Holding the key scrolls the review down to a sentence further on.
  pilot.KeyDown("down");
  pilot.Wait(3);
  pilot.KeyUp("down");
  EXPECT_TRUE(pilot.Sees("I bought eggs milk and bread."));
  pilot.Key("escape");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.CanTap("Review"));
}

TEST_F(ExamEnglish, AnExtraGrammarOptionIsWrongAndTheClockEndsThePaper) {
  Sit(kGrammarAssessment);
  TapOption(pilot, "kitten");
  // "kitten" alone earns the mark, as the last test shows, so it is this extra option that makes
  // the answer wrong.
  TapOption(pilot, "slept");
  pilot.Tap("Submit");
  Look("wrong");
  pilot.WaitFor("2/20");
  // Runs the clock out quickly. The second question is on show with nothing chosen, and it is not
  // counted: the result is 0 of 1.
  SetTimeScale(100);
  pilot.WaitFor("The time allocated for the assessment is over.");
  ExpectMarks(0, 1);
  pilot.Tap("Review");
  Look("review");
}

TEST_F(ExamEnglish, TheGrammarClockMarksWhatIsSelectedWhenItEnds) {
  Sit(kGrammarAssessment);
  // Chosen but not submitted, so the mark can come only from the clock's end.
  TapOption(pilot, "kitten");
  SetTimeScale(100);
  pilot.WaitFor("The time allocated for the assessment is over.");
  ExpectMarks(1, 1);
}

}  // namespace
}  // namespace vorby::exams
