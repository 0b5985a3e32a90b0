// Import files, and the demonstration school that is one.
#include <set>

#include "school/common/apps.h"
#include "school/common/known_keys.h"
#include "school/common/text.h"
#include "test_school.h"

namespace vorby::school {
namespace {

/// Imports into the two schools.
class Import : public SchoolTest {
 protected:
  // School 10 is Hill School in the fixture. The other name is a marker: after a refused import
  // the list of schools must still say "Hill School", and after an accepted one the school counts
  // as changed.
  static std::string WithClass(const std::string& classroom) {
    return R"({"schools": [{"id": 10, "name": "Renamed", "classes": [)" + classroom + "]}]}";
  }
  // The argument is pasted between the brackets, so it may be several pupils with commas between
  // them. 3A is the class of Ann, Ben and Cat; pupils whom the file leaves out stay in it.
  static std::string WithPupil(const std::string& pupil) {
    return WithClass(R"({"name": "3A", "pupils": [)" + pupil + "]}");
  }
  // The key is the same in every file made here, so a second import changes this homework and does
  // not add another. The members follow a comma, so they must not be empty or begin with one.
  static std::string WithHomework(const std::string& members) {
    return WithClass(R"({"name": "3A", "homework": [{"key": "h", "name": "Sums", )" + members + "}]}");
  }
  // Sets homework on a test paper, where the type names the paper. The type is pasted as it is,
  // without escaping, so it must not hold a quote or a backslash.
  static std::string PaperHomework(const std::string& type) {
    return WithHomework(R"("app": "assessments", "starts": "today", "ends": "today", "type": ")" + type + R"(")");
  }

  // Sends no token, so it suits only what the game may ask before a pupil signs in.
  std::string Open(const std::string& target) { return school.Handle({"GET", target}).body; }
};

// Each pair is a file and a part of the message that it must bring. A message gives the path to
// the mistake as a teacher would count it: from 1, with the name or key beside the number, as in
// "homework 1 ("Sums").options[2]" for the second option. Files are otherwise right, so that the
// mistake named is the one meant.
TEST_F(Import, AMistakeIsNamedAndNothingIsImported) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"password\": hunter2}", "not JSON: see line 2"},
      {"[]", "The file must be an object"},
      {R"({"schools": [{"id": 30}]})", "School 1 (id 30).name is missing"},
      {R"({"schools": [{"id": 10, "demonstration": true}]})", "demonstration cannot be changed"},
      {R"({"competitions": [{"key": "c", "app": "mtc", "starts": "today", "ends": "today", "schools": [99]}]})",
       R"(Competition 1 ("c"), school 1 is not the id of a school)"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "pasword": "hunter2"})"),
       R"(School 1 ("Renamed"), class 1 ("3A"), pupil 1 (Fay, "fay").pasword is not known)"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "password": "hünt"})"),
       "password must have at least 6 characters"},
      {WithPupil(R"({"username": "ann", "name": "A"}, {"username": "ANN", "name": "B"})"),
       R"(class 1 ("3A"), pupil 2 (B, "ANN").username is used twice in the school: list each pupil once)"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "password": "choose-fay-a-password"})"),
       "password is still the example's: choose one for this pupil"},
      {WithPupil(R"({"username": "ben", "name": "B", "identity": "identity-of-ann"})"), "belongs to another pupil"},
      {WithHomework(R"("app": "latin", "starts": "today", "ends": "today")"), "app must be the id of an app"},
      {WithHomework(R"("app": "mtc", "starts": "2026-02-30", "ends": "today")"), "starts must be a date"},
      {WithHomework(R"("app": "mtc", "starts": "today", "ends": "today 25:00")"), "ends must be a date"},
      {WithHomework(R"("app": "mtc", "starts": "today", "ends": "today-1")"), "ends must be after the start"},
      {WithHomework(R"("app": "maths-catch-up", "starts": "today", "ends": "today", "pupils": ["eve"])"),
       "pupil of this school"},
      {WithHomework(R"("app": "maths-catch-up", "starts": "today", "ends": "today", "options": ["access", "acess"])"),
       R"(homework 1 ("Sums").options[2] must be "access" or "disable_submit")"},
      // What the game would hide, or open with nothing to ask.
      {WithHomework(R"("app": "addition", "starts": "today", "ends": "today", "topics": [{"key": "add99"}])"),
       R"(homework 1 ("Sums"), topic 1 ("add99").key is not a topic that the game knows)"},
      {WithHomework(R"("app": "addition", "starts": "today", "ends": "today")"),
       R"(homework 1 ("Sums").topics must list a topic)"},
      {WithHomework(R"("app": "spelling", "type": "wordonce", "starts": "today", "ends": "today")"), "words must list"},
      // Without the word where the game leaves its gap, the sentence would show it in its other capitals.
      {WithHomework(R"("app": "spelling", "type": "wordonce", "starts": "today", "ends": "today",
                       "words": [{"word": "cat", "question": "The cat sat."}, {"word": "because", "question": "Because."}])"),
       R"(homework 1 ("Sums"), word 2 ("because").question must have the word in it, spelt as the word is with the same capitals)"},
      {WithHomework(R"("app": "spelling", "type": "wordonce", "starts": "today", "ends": "today",
                       "words": [{"word": "cat", "question": "A catflap."}])"),
       R"(word 1 ("cat").question must have the word in it)"},
      {WithHomework(R"("app": "mtc", "starts": "today", "ends": "today", "topics": [{"key": "MTC7"}])"),
       R"(topic 1 ("MTC7").name must have the table as its third word)"},
      {WithHomework(R"("app": "multiplication", "type": "learn", "starts": "today", "ends": "today",
                       "topics": [{"key": "mult7"}])"),
       R"(type must be "learn|lower")"},
      {WithHomework(R"("app": "assessments", "starts": "today", "ends": "today")"), "type must name a paper"},
      // A mistyped game would be played as plain topic practice, or as the app's own game.
      {WithHomework(R"("app": "spelling", "type": "snkae", "starts": "today", "ends": "today",
                       "topics": [{"key": "y1-ck"}])"),
       R"(homework 1 ("Sums").type is not a type that spelling homework takes, which are learn, clash, snake, frogger, )"
       R"(anagram, sailing, feast, drope, ytoi, pirate, cannon, wordonce, or a story level's id such as Lvl_a01; with )"
       R"(none it is topic practice)"},
      {WithHomework(R"("app": "addition", "type": "alpacas", "starts": "today", "ends": "today",
                       "topics": [{"key": "add1"}])"),
       "type is not a type that addition homework takes"},
      {WithHomework(R"("app": "mtc", "type": "snake", "starts": "today", "ends": "today")"),
       "type is not a type that mtc homework takes, which are clash, or a story level's id such as Lvl_a01; with none "
       "it is the app's own game"},
      {WithHomework(R"("app": "statistics", "type": "Lvl_z99", "starts": "today", "ends": "today")"),
       "type is not the id of a story level"},
      {WithHomework(R"("app": "assessments", "type": "9_term_autumn_ar", "starts": "today", "ends": "today")"),
       R"(homework 1 ("Sums").type must name a paper that the game has)"},
      {PaperHomework("newspelling_NoSuchWords__PaperA"), "type must name a paper that the game has"},
      {PaperHomework("grammar_2_Baseline_PaperZ"), "type must name a paper that the game has"},
      {PaperHomework("grammar_9_Baseline_PaperA"), "type must name a paper that the game has"},
      {PaperHomework("ks1fixed_nb20_2_autumn_9"), "type must name a paper that the game has"},
      {PaperHomework("ks1fixed_nb30_2_autumn_1"), "type must name a paper that the game has"},
      {PaperHomework("3_spag_winter_grammar"), "type must name a paper that the game has"},
      {PaperHomework("8_spag_autumn_grammar"), "type must name a paper that the game has"},
      {PaperHomework("9_spag_autumn_brennick"), "type must name a paper that the game has"},
      {PaperHomework("numberbonds20"), "type must name a paper that the game has"},
      {PaperHomework("mtcfixed|3|autumn|1|clash"), "type must name a paper that the game has"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"scores": {"Lvl_m99": 800}}})"),
       "history.scores.Lvl_m99 is not the id of a story level"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"topic_scores": {"nosuch": 400}}})"),
       "topic_scores.nosuch is not a topic"},
      // The ranges of the game's own uploads.
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"coins": 1000000000}})"),
       "history.coins must be from 0 to 1000000"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"ratings": {"addition": 1000000000}}})"),
       "ratings.addition must be from 0 to 10000"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"results": [{"app": "addition", "at": "2099-01-01",
                    "topic": "add1", "asked": 10, "correct": 5, "seconds": 60}]}})"),
       "at must not be later than tomorrow"},
      {WithPupil(R"({"username": "fay", "name": "Fay", "history": {"results": [{"app": "addition", "at": "today",
                    "topic": "add1", "asked": 100000, "correct": 5, "seconds": 60}]}})"),
       "asked must be from 0 to 5000"},
  };
  for (const auto& mistake : cases) {
    // The password "hunter2" stands in two of the files, once as bare text that is not JSON and
    // once under a misspelt member. A message may be shown or copied, so it must tell where the
    // mistake is without repeating what was written there.
    EXPECT_THAT([&] { school.Import(mistake.first); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(mistake.second), Not(HasSubstr("hunter2")))));
  }
  // Most of the files rename school 10, so a single one that was partly imported would show here
  // as "Renamed". The pupil's name is checked as well, because some files give Ann another.
  EXPECT_THAT(Column(Json::parse(Open("/avaliableschools")), "school_name"), ElementsAre("Hill School", "Vale School"));
  EXPECT_EQ(ann.Get("/api/details")["name"], "Ann A");
  // A word is found as the game finds it: apostrophes curly or straight, and spaces round the word.
  EXPECT_NO_THROW(school.Import(WithHomework(R"("app": "spelling", "type": "wordonce", "starts": "today",
      "ends": "today", "words": [{"word": "boys'", "question": "The boys’ coats."}, {"word": " Moon", "question": "A Moon."}])")));
}

// The game plays a homework's topics from its own app's questions alone: a topic of another would play that app's
// first level instead, saying so only in its own log.
TEST_F(Import, AHomeworksTopicsMustBeItsAppsOwn) {
  // Builds homework that is right but for its app, topics and type. `topics` is one or more JSON
  // objects, without the brackets. An empty type is accepted and means the same as none: topic
  // practice, or the app's own game.
  const auto homework = [](const char* app, const char* topics, const char* type = "") {
    return WithHomework(fmt::format(R"("app": "{}", "type": "{}", "starts": "today", "ends": "today", "topics": [{}])",
                                    app, type, topics));
  };
  // The message tells two mistakes apart. A key that belongs to another app is named with that
  // app, since the teacher probably chose the wrong app; a key found nowhere is only said to be
  // unknown. So "add1" under mtc is "a topic of addition", while "MTC77" is not known at all.
  const std::pair<std::string, std::string> refused[] = {
      {homework("addition", R"({"key": "y1-ck"})"),
       R"(homework 1 ("Sums"), topic 1 ("y1-ck").key is a topic of spelling, not of addition)"},
      {homework("addition", R"({"key": "vpv19"})"),
       R"(topic 1 ("vpv19").key is a topic of the story levels of Vevuzi, not of addition)"},
      {homework("spelling", R"({"key": "add1"})", "snake"), R"(key is a topic of addition, not of spelling)"},
      {homework("fractions", R"({"key": "add1"})", "clash"), R"(key is a topic of addition, not of fractions)"},
      {homework("mtc", R"({"key": "banana", "name": "Multiply by 7"})"), "key is not a topic that the game knows"},
      {homework("mtc", R"({"key": "MTC77", "name": "Multiply by 7"})"), "key is not a topic that the game knows"},
      {homework("mtc", R"({"key": "add1", "name": "Multiply by 7"})"), "key is a topic of addition, not of mtc"},
      // Dollars, which the British game never asks.
      {homework("measurement", R"({"key": "mea36"})"), "key is a topic of measurement-canada, not of measurement"},
      // The learn games teach one topic, of their own app or their own menu, and would hide the homework otherwise.
      {homework("addition", R"({"key": "y1-ck"})", "learn"),
       "key is not one that learning addition teaches, which are learnbonds5, learnbonds10, "},
      {homework("spelling", R"({"key": "banana"})", "learn"), "key is not a topic that the game knows"},
      {homework("phonics", R"({"key": "add1"})", "learn"), "key is a topic of addition, not of phonics"},
      {homework("multiplication", R"({"key": "mult77"})", "learn|lower"), R"(key must be a table, such as "mult7")"},
      {homework("spelling", R"({"key": "y1-ck"}, {"key": "y3-ture"})", "learn"),
       "topics must list one topic: give each topic to learn a homework of its own"},
  };
  // The file is printed when a case fails, as the cases share this one line.
  for (const auto& each : refused) {
    EXPECT_THAT([&] { school.Import(each.first); }, testing::ThrowsMessage<Error>(HasSubstr(each.second)))
        << each.first;
  }
  // The counterparts of the refusals above, so that a check made too strict fails as well: mea36
  // is taken once the app is measurement-canada, y3-ture may be learnt when it stands alone, and
  // mult12 is a table where mult77 is not.
  for (const std::string& file :
       {homework("addition", R"({"key": "add1"})"), homework("mtc", R"({"key": "MTC12", "name": "Multiply by 12"})"),
        homework("measurement-canada", R"({"key": "mea36"})"),
        homework("addition", R"({"key": "learnbonds10"})", "learn"),
        homework("spelling", R"({"key": "y3-ture"})", "learn"), homework("phonics", R"({"key": "satp"})", "learn"),
        homework("multiplication", R"({"key": "mult12"})", "learn|higher")}) {
    EXPECT_NO_THROW(school.Import(file)) << file;
  }
}

// The reader must go on after a mistake, so that a teacher can mend a file in one go, but must
// still change nothing.
TEST_F(Import, EveryMistakeOfTheFileIsToldAtOnceUpToTwenty) {
  // Three of these four are wrong: Fay has the example's password, Gus a misspelt member, and Ida
  // no username. Hal is right and must not be counted. A pupil without a username is named in the
  // message by name alone.
  const std::string pupils = R"({"username": "fay", "name": "Fay", "password": "choose-fay-a-password"},
                                {"username": "gus", "name": "Gus", "pasword": "x"},
                                {"username": "hal", "name": "Hal", "password": "a-good-one"},
                                {"name": "Ida", "password": "a-good-one"})";
  // The fourth mistake, a spelling topic in addition homework. It shows that the check goes on
  // from the pupils of a class to its homework.
  const std::string homework = R"({"key": "h", "app": "addition", "starts": "today", "ends": "today",
                                   "topics": [{"key": "y1-ck"}]})";
  // The fifth mistake is in the competition, after all the schools. It has nothing but a key, yet
  // adds only one to the count: its missing app is told.
  const std::string file = R"({"schools": [{"id": 10, "classes": [{"name": "3A", "pupils": [)" + pupils +
                           R"(], "homework": [)" + homework + R"(]}]}], "competitions": [{"key": "c"}]})";
  EXPECT_THAT([&] { school.Import(file); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                                HasSubstr("It has 5 mistakes, and nothing was changed:\n"),
                                                HasSubstr(R"(pupil 1 (Fay, "fay").password is still the example's)"),
                                                HasSubstr(R"(pupil 2 (Gus, "gus").pasword is not known)"),
                                                HasSubstr(R"(pupil 4 ("Ida").username is missing.)"),
                                                HasSubstr(R"(topic 1 ("y1-ck").key is a topic of spelling)"),
                                                HasSubstr(R"(Competition 1 ("c").app is missing)"))));
  // Thirty pupils with a password of five characters, where six are needed, make thirty mistakes.
  std::string many;
  for (int i = 0; i < 30; ++i)
    many += fmt::format(R"({}{{"username": "p{}", "name": "P", "password": "short"}})", i ? "," : "", i);
  // Pupils are counted from 1 and the user names from 0, so the twentieth and last to be told is
  // "p19". The quotes round "p20" are part of what is looked for.
  EXPECT_THAT([&] { school.Import(WithPupil(many)); },
              testing::ThrowsMessage<Error>(
                  testing::AllOf(HasSubstr("It has more than 20 mistakes, and nothing was changed. The first 20:"),
                                 HasSubstr(R"(pupil 20 (P, "p19"))"), Not(HasSubstr(R"("p20")")))));
  EXPECT_THAT(Column(Json::parse(Open("/avaliableschools")), "school_name"), ElementsAre("Hill School", "Vale School"));
}

// Hashing a password is slow by design, so a mistake at the end of a long file should be told
// before that work begins, not after it.
TEST_F(Import, TheWholeFileIsCheckedBeforeAnyPasswordIsHashed) {
  int told = 0;
  // The calls of `progress` stand for the hashing: none may come before the file is known to be
  // right. The lambda holds `told` by reference, so both imports add to the same count.
  const ImportOptions counting{.progress = [&](int, int) { ++told; }};
  const std::string pupils = R"({"username": "fay", "name": "Fay", "password": "a-good-one"},
                                {"username": "gus", "name": "Gus", "password": "another-one"})";
  // The mistake, homework with nothing but a key, comes after two pupils whose passwords are good.
  // If passwords were hashed while the file was read, both would have been hashed by then and
  // `told` would not be 0.
  EXPECT_THROW(school.Import(WithClass(R"({"name": "3A", "pupils": [)" + pupils + R"(], "homework": [{"key": "h"}]})"),
                             counting),
               Error);
  EXPECT_EQ(told, 0);
  // The same pupils without the homework. This shows that the count does move when passwords are
  // hashed, without which the 0 above would prove nothing.
  school.Import(WithPupil(pupils), counting);
  EXPECT_GT(told, 0);
  SignIn(school, "10#gus", "another-one");
}

// The papers of the demonstration school import too; these are the same papers named as a teacher may write them.
TEST_F(Import, APaperIsKnownAsTheGameFindsIt) {
  // Capitals, spaces and hyphens may differ from the game's own spelling, as in "papera" or "NB5".
  // The values may not: "3_spag_spring_spelling" is taken here, while "3_spag_winter_grammar" is
  // refused above. The second name is one string, written in two pieces.
  for (const char* type : {"newspelling_FirstHundredSightWords-25Words",
                           "newspelling_first hundred sight words - 25 "
                           "words_year 1_paper a",
                           "grammar_2_baseline_papera", "ks1fixed_NB5_1_Autumn_1", "3_spag_spring_spelling",
                           "4_spag_summer_brennick", "mtcfixed|3|autumn|1", "mtcnet|clash", "3_term_autumn_ar"}) {
    EXPECT_NO_THROW(school.Import(PaperHomework(type))) << type;
  }
}

TEST_F(Import, ImportingAgainKeepsResultsAndSignInsAndAddsNoHistory) {
  // One past result with 4 right, dated yesterday. Fay is new at the first import, which is when
  // her history is stored.
  const std::string fay =
      WithPupil(R"({"username": "fay", "name": "Fay", "password": "x-ray-1", "history": {"results": [
      {"app": "addition", "at": "today-1", "topic": "add1", "asked": 5, "correct": 4, "seconds": 9}]}})");
  school.Import(fay);
  school.Import(WithHomework(R"("app": "addition", "starts": "today", "ends": "today", "topics": [{"key": "add1"}])"));
  ann.Submit(With(Game(8), {{"homework_id", HomeworkNamed(ann, "Sums")["id"].dump()}}));

  // Three imports over what is already there: Fay again with her history, the first file of the
  // two schools, which must not undo what came later, and the homework under its old key with a
  // later end.
  school.Import(fay);
  school.Import(kTwoSchools);
  school.Import(
      WithHomework(R"("app": "addition", "starts": "today", "ends": "today+9", "topics": [{"key": "add1"}])"));
  // Ann's client still uses the token from before the imports, so these also show that she was not
  // signed out. Her mark of 8 stays with the homework although its dates changed: today is 10
  // March, and nine days on is the 19th.
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["highest_level_reached"], "8");
  EXPECT_EQ(HomeworkNamed(ann, "Sums")["ends_at"], "3/19/2026 11:59:59 PM");
  // Had the history been added at each import, this would be 8. The password, given twice and
  // unchanged, still works.
  EXPECT_EQ(SignIn(school, "10#fay", "x-ray-1").Get("/api/getpupilrank")["correct"], 4);
}

// The counts are of real differences, not of what the file mentions, so a teacher can see whether
// an import did what was meant.
TEST_F(Import, SaysWhatItAddedAndChanged) {
  const std::string homework = R"("app": "addition", "starts": "today", "ends": "today", "topics": [{"key": "add1"}])";
  // The school is changed because the file calls it "Renamed". The next import has that name too,
  // but it is no longer news, so only the homework is told.
  EXPECT_EQ(school.Import(WithPupil(R"({"username": "fay", "name": "Fay"}, {"username": "gus", "name": "Gus"})")),
            "Added 2 pupils; changed 1 school.");
  EXPECT_EQ(school.Import(WithHomework(homework)), "Added 1 homework.");
  EXPECT_EQ(school.Import(WithHomework(homework)), "Nothing was added or changed.");
  // Fay moves from 3A to 5C and gets another name, which counts as one pupil changed, not two. The
  // school is already there, so the file need not name it. Without leave for moves this would be
  // refused.
  EXPECT_EQ(school.Import(R"({"schools": [{"id": 10, "classes": [{"name": "5C", "pupils": [
                                {"username": "fay", "name": "Fay F"}, {"username": "hal", "name": "Hal"}]}]}]})",
                          {.moves_allowed = true}),
            "Added 1 class and 1 pupil; changed 1 pupil.");
}

TEST_F(Import, AMoveToAnotherClassIsNamedAndMadeOnlyWhenAllowedAndResultsGoWithThePupil) {
  // The homework is set to class 3A, which the pupils are about to leave. Its result must not be
  // lost with the move.
  SetHomework(R"({"key": "w1", "name": "Week 1", "app": "addition", "starts": "today", "ends": "today+7",
                  "topics": [{"key": "add1"}]})");
  ann.Submit(With(Game(8), {{"homework_id", HomeworkNamed(ann, "Week 1")["id"].dump()}}));
  // The class differs from "3A" only by a small letter and a space at the end. Names are compared
  // exactly, so this means a new class, and every pupil of 3A would go to it.
  const std::string mistyped = R"({"schools": [{"id": 10, "classes": [{"name": "3a ", "pupils": [
      {"username": "ann", "name": "Ann A"}, {"username": "ben", "name": "Ben B"}, {"username": "cat", "name": "Cat C"}]}]}]})";
  // The message must let the teacher see the slip: who would move, from where to where, that 3A
  // would be left empty, and which option allows it.
  EXPECT_THAT([&] { school.Import(mistyped); },
              testing::ThrowsMessage<Error>(testing::AllOf(
                  HasSubstr(R"(Ann A (ann) from "3A" of Hill School to "3a " of Hill School, Ben B (ben) from)"),
                  HasSubstr(R"(and leave "3A" of Hill School with no pupils)"), HasSubstr("--yes"))));
  // No pupil may be in the mistyped class after the refusal: moves are looked for before anything
  // is written.
  for (const WorkDone& row : school.Work()) EXPECT_NE(row.class_name, "3a ") << row.pupil;

  // The same file with leave given is carried out as it stands. The class name is not corrected.
  school.Import(mistyped, {.moves_allowed = true});
  // Looks for Ann's row by pupil, homework and result, leaving out the class, as the point is that
  // her 8 of 10 for the old class's homework is still shown.
  bool shown = false;
  for (const WorkDone& row : school.Work()) {
    shown = shown || (row.pupil == "Ann A (ann)" && row.work == "Week 1 (addition)" && row.how_well == "8 of 10 right");
  }
  EXPECT_TRUE(shown) << WorkTable(school.Work());
}

TEST_F(Import, ANewPasswordOrLeavingSignsAPupilOut) {
  // Three changes in one file: a new password for Ann, Ben made inactive, and Dan brought into 3A,
  // which is the move that needs leave. Cat is not mentioned.
  school.Import(WithPupil(R"({"username": "ann", "name": "Ann A", "password": "new-one"},
                             {"username": "ben", "name": "Ben B", "active": false},
                             {"username": "dan", "name": "Dan D"})"),
                {.moves_allowed = true});
  // `ann` and `ben` still hold the tokens of their first sign-in. A new password must end the old
  // token, or whoever knew the old password could go on playing.
  EXPECT_EQ(ann.Send("GET", "/api/test").status, 401);
  EXPECT_EQ(ben.Send("GET", "/api/test").status, 401);
  // Ben's password was not changed, so it is his being inactive that refuses him, and not only his
  // token that has gone.
  EXPECT_EQ(ben.Post("/oauth/token", SignInForm("10#ben")).status, 401);
  // Ann signs in with the new password and sees her class: Ben is gone, Dan has joined, and Cat,
  // whom the file left out, is still there. The "username" that the game is given here holds the
  // pupil's name.
  const Json classmates = SignIn(school, "10#ann", "new-one").Get("/api/duels/classrooms")["classrooms"][0]["pupils"];
  EXPECT_THAT(Column(classmates, "username"), ElementsAre("Ann A", "Cat C", "Dan D"));
  // The file gave Dan no password, so his old one must still work after the move.
  SignIn(school, "10#dan");
}

TEST_F(Import, SettingsReachTheGame) {
  // The end of the season before any import has set one, so that the change below can be told from
  // the default.
  EXPECT_EQ(Open("/options/season_end"), "8/31/2026 11:59:59 PM");
  school.Import(R"({"settings": {"versions": ["1.0.0", "1.1.0"], "season_end": "2026-07-01 00:30",
                                 "no_story_mode": ["addition"], "bad_words": ["bother"]},
                    "questions": [{"app": "spelling", "key": "7", "fields": ["a [b]", ""]}]})");
  // These settings belong to class 3A, where those above are for the whole service.
  school.Import(WithClass(R"({"name": "3A", "settings": {"pet": false, "disabled_apps": ["fractions"]}})"));
  // Imports the first file once more. The settings checked below must outlast it: what a file does
  // not mention is left as it was.
  school.Import(kTwoSchools);
  EXPECT_EQ(Open("/options/app_version_number"), "1.0.0|1.1.0");
  // Half past midnight is 12:30 AM on the game's twelve-hour clock, not 0:30.
  EXPECT_EQ(Open("/options/season_end"), "7/1/2026 12:30:00 AM");
  // One digit for each app by its place in the list, 0 where story mode is off.
  EXPECT_THAT(Open("/options/app_storymodes"), testing::StartsWith("1,0,1,"));
  EXPECT_THAT(ann.Get("/api/badwords"), ElementsAre("bother"));

  // The game sends the time of its last refresh and gets only newer questions. They were imported
  // at 12:00, so a game that refreshed at 11:00 gets them and one that refreshed at 13:00 gets an
  // empty list. The time goes into the address, so its spaces are written as %20.
  const std::string questions = "/api/appquestions?service_key=spelling&refresh_date=";
  EXPECT_EQ(ann.Get(questions + "3/10/2026%2011:00:00%20AM").dump(), R"([["a [b]",""]])");
  EXPECT_THAT(ann.Get(questions + "3/10/2026%201:00:00%20PM"), IsEmpty());

  // The file's "pet" is the game's "vadoriraru_enabled". Story mode was not mentioned for the
  // class and stays on.
  const Json settings = ann.Get("/api/classroomsettings");
  EXPECT_EQ(settings["vadoriraru_enabled"], false);
  EXPECT_EQ(settings["storymode_enabled"], true);
  // This member is a string that holds JSON, so the app that was switched off is looked for as
  // text.
  EXPECT_THAT(settings["services_enabled"].get<std::string>(), HasSubstr(R"({"enabled":0,"service_id":"12"})"));
  // Dan is in another class, which the settings of 3A must not reach.
  EXPECT_EQ(dan.Get("/api/classroomsettings")["vadoriraru_enabled"], true);
}

TEST(TopicKeys, AreEveryKeyThatHomeworkOfEachAppSetsOnceWithItsYear) {
  const std::vector<TopicKey> topics = TopicKeys();
  std::set<std::string> keys;
  // What a reader of the list may rely on: the import would accept each topic for its app, no app
  // has a key twice, and the year is 0 for the times tables check and from 1 to 6 for the rest.
  // The pair of app and key is what must be unique, so the set holds both with a space between
  // them.
  for (const TopicKey& topic : topics) {
    EXPECT_TRUE(IsTopicOf(topic.app, topic.key)) << topic.key;
    EXPECT_TRUE(keys.insert(topic.app + " " + topic.key).second) << topic.key;
    EXPECT_LE(topic.year, 6) << topic.key;
    EXPECT_EQ(topic.year == 0, topic.app == "mtc") << topic.key;
  }
  const auto find = [&](const std::string& app, const std::string& key) {
    return std::find_if(topics.begin(), topics.end(),
                        [&](const TopicKey& each) { return each.app == app && each.key == key; });
  };
  // An ASSERT and not an EXPECT, because the lines below read through the iterator, which they may
  // not do at the end of the list.
  ASSERT_NE(find("addition", "add1"), topics.end());
  EXPECT_EQ(find("addition", "add1")->year, 1);
  EXPECT_EQ(find("addition", "add1")->name, "Adding 1 within 10");
  EXPECT_EQ(find("mtc", "MTC7")->name, "Multiply by 7");
  EXPECT_NE(find("place-value", "newnum5"), topics.end());
  // vpv19 belongs to the story levels, which no homework sets by topic, so it must not be offered
  // under any app.
  EXPECT_EQ(std::count_if(topics.begin(), topics.end(), [](const TopicKey& each) { return each.key == "vpv19"; }), 0);
}

TEST(AppCatalogue, NoTwoAppsShareAnId) {
  // The four ways of finding an app must lead back to the same object. The set is of pointers, so
  // four equal answers leave one element. If two apps shared an id, the search by it would give
  // one of them for both, and the other app's set would have a second element.
  for (const App& app : Apps()) {
    const std::set<const App*> found = {AppWithId(app.id), AppOfGalaxy(app.galaxy_id), AppOfGame(app.game_id),
                                        AppOfServiceKey(app.service_key)};
    EXPECT_THAT(found, ElementsAre(&app)) << app.id;
  }
}

/// The demonstration school beside the two others.
class Demonstration : public SchoolTest {
 protected:
  // The base class has made `school` by the time this runs, so the demonstration is added to the
  // two schools that are there.
  Demonstration() { school.AddDemonstration(); }

  // A pupil signs in with the school's id, a "#" and the user name, since a user name is unique
  // only within its school.
  static std::string Login(const DemonstrationPupil& pupil) {
    return fmt::format("{}#{}", kDemonstrationSchoolId, pupil.username);
  }
  Client SignInAs(const DemonstrationPupil& pupil) { return SignIn(school, Login(pupil), pupil.password); }

  // Works out from the homework list whether the game would keep this pupil from playing: by
  // homework that is important or a clash, has begun, and has no submission yet. One submission is
  // enough to open the games again, whatever its mark.
  bool GamesAreLocked(const DemonstrationPupil& pupil) {
    for (const Json& homework : SignInAs(pupil).Get("/api/homework")) {
      const bool locks = homework["important"] == 1 || homework["assessment_type"] == "clash";
      // Homework is listed before it starts, so the start must be compared with the clock; without
      // that, a clash set for tomorrow would count as a lock today.
      if (locks && homework["submissions"].empty() && ParseLocalDateText(homework["starts_at"]) <= now.load())
        return true;
    }
    return false;
  }
};

TEST_F(Demonstration, ItsPupilsAreAsDescribed) {
  EXPECT_THAT(school.Handle({"GET", "/avaliableschools"}).body, HasSubstr(kDemonstrationSchoolName));
  for (const DemonstrationPupil& pupil : {kOpenPupil, kClassmate, kNewPupil}) {
    EXPECT_EQ(SignInAs(pupil).Get("/api/details")["name"], pupil.name);
    EXPECT_FALSE(GamesAreLocked(pupil)) << pupil.name;
  }
  // One pupil for each of the two reasons for a lock: important homework, and a clash.
  EXPECT_TRUE(GamesAreLocked(kImportantHomeworkPupil));
  EXPECT_TRUE(GamesAreLocked(kClashPupil));
  // A new pupil has no ratings at all, while the open pupil has played and stands at 1500 in each
  // app listed.
  EXPECT_THAT(SignInAs(kNewPupil).Get("/api/ratings"), IsEmpty());
  EXPECT_THAT(Column(SignInAs(kOpenPupil).Get("/api/ratings"), "rating"), testing::Each(1500));
}

TEST_F(Demonstration, IsDatedOnceAndNeverServedToTheNetwork) {
  const Client pupil = SignInAs(kOpenPupil);
  // The cup's dates are in this reply. Adding the demonstration again a day later must leave it
  // the same; dated afresh, it would have moved on by a day.
  const Json cup = pupil.Ask("/api/getwar");
  now += kDay;
  school.AddDemonstration();
  EXPECT_EQ(pupil.Ask("/api/getwar"), cup);

  // Takes the request by value, so that it can be marked as coming from the network without
  // changing the caller's. Requests made elsewhere in these tests lack the mark.
  const auto from_network = [&](Request request) {
    request.from_network = true;
    return school.Handle(request);
  };
  EXPECT_THAT(from_network({"GET", "/avaliableschools"}).body, Not(HasSubstr(kDemonstrationSchoolName)));
  // The name and password are right, so the refusal is because of where the request comes from.
  EXPECT_EQ(
      from_network({"POST", "/oauth/token", {}, UrlEncode(SignInForm(Login(kOpenPupil), kOpenPupil.password))}).status,
      401);
  // The token was given to a local sign-in. It must be refused here too, or it could be carried to
  // another machine and used there. Ann's token is then accepted in the same way, which shows that
  // the school is what matters and not the network alone.
  EXPECT_EQ(from_network({"GET", "/api/test", {{"Authorization", "Bearer " + pupil.token}}}).status, 401);
  EXPECT_EQ(from_network({"GET", "/api/test", {{"Authorization", "Bearer " + ann.token}}}).status, 200);
}

TEST(DamagedDatabase, IsSetAsideForAFreshOne) {
  const ScratchFolder folder;
  // An SQLite 3 database begins with "SQLite format 3", so this is not one that the library will
  // open.
  const std::string damaged = "SQLite format 2, half written";
  const std::string path = folder.Write("school.db", damaged);
  // Opening must fail and leave the file where it is, so that setting it aside is a step of its
  // own that the caller chooses.
  EXPECT_THROW(School{path}, Error);
  EXPECT_TRUE(SetAsideIfDamaged(path));
  // The damaged file is renamed and not deleted, with its contents as they were, in case something
  // can be saved from it.
  EXPECT_EQ(ReadWholeFile(path + ".damaged"), damaged);
  {
    // The block closes this school before the file is looked at again below.
    School fresh(path);
    fresh.AddDemonstration();
  }
  // A sound database must be left alone, and the answer says that nothing was moved. Opening it
  // once more shows that its contents are still there.
  EXPECT_FALSE(SetAsideIfDamaged(path));
  EXPECT_TRUE(School(path).HoldsDemonstration());
}

}  // namespace
}  // namespace vorby::school
