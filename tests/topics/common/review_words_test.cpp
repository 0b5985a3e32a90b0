// The pages that go over a child's mistakes, a subject's and a test's, speak the pupil's language.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/inspection.h"
#include "pilot/label_faults.h"
#include "service/zavad_save.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "topics/common/arithmetic.h"
#include "topics/common/player.h"
#include "topics/exams/exams_pilot.h"

namespace vorby::topics {
namespace {

using testing::IsEmpty;

constexpr char kAddition[] = "Levels/Vadoriraru/Addition/AdditionLevel";

/// The English words each page was written with before it went through the text tables, and which another language
/// must not show.
const std::vector<std::string> kFeedbackEnglish = {"Let's look again", "You said", "Right answer", "You picked",
                                                   "No answer"};
const std::vector<std::string> kLeavingEnglish = {"Leave your homework?", "It is not finished yet.", "Leave",
                                                  "Keep going"};
const std::vector<std::string> kReviewEnglish = {"Let's look at these again", "Your answer", "Right answer"};

/// The texts on the object of that name that begin with one of `english`.
std::vector<std::string> EnglishOn(const Pilot& pilot, std::string_view object,
                                   const std::vector<std::string>& english) {
  std::vector<std::string> left;
  for (const SeenText& seen : pilot.TextsOn(object)) {
    const auto startsIt = [&](const std::string& words) { return seen.text.starts_with(words); };
    if (std::any_of(english.begin(), english.end(), startsIt)) left.push_back(seen.text);
  }
  return left;
}

/// Shows the page in English and in three other languages, at two shapes of screen, each time in a new game; `open`
/// brings the page up and gives what `words` must be in English, where the page is `where`.
void SeeInEachLanguage(const char* page, const std::vector<std::string>& words,
                       const std::function<std::vector<std::string>(Pilot&, int, const std::string&)>& open) {
  struct BackToEnglish {
    ~BackToEnglish() { TextReader::ChangeLanguage(kEnglish); }
  } backToEnglish;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    Pilot pilot{PilotOptions{.width = width, .height = height}};
    for (const int language : {kEnglish, kFrench, kRussian, kArabic}) {
      const std::string where = fmt::format("{}-{}-{}x{}", page, kLanguages[language].id, width, height);
      const std::vector<std::string> english = open(pilot, language, where);
      EXPECT_THAT(EnglishOn(pilot, page, words),
                  testing::UnorderedElementsAreArray(language == kEnglish ? english : std::vector<std::string>{}))
          << where;
      KeepShot(pilot, where);
    }
  }
}

// A homework of ten sums, asking to be left and then answered wrongly once, shows its one mistake on the feedback
// page: in English with the words it always had, and in another language with none of them.
TEST(ReviewWords, TheFeedbackPageAndTheQuestionToLeaveHomeworkAreInThePupilsLanguage) {
  SeeInEachLanguage("Feedback", kFeedbackEnglish, [](Pilot& pilot, int language, const std::string& where) {
    pilot.Open(kAddition, [&] {
      TextReader::ChangeLanguage(language);
      for (const auto& homework : ZavadSave::save->allHomework) {
        if (homework->homework_name == "Ten sums, no timer") ZavadSave::save->useHWID = std::to_string(homework->id);
      }
    });
    pilot.Wait(0.3f);
    pilot.Tap("Play");
    WaitForQuestion(pilot);
    pilot.Tap("Back");
    pilot.Wait(1);
    EXPECT_THAT(EnglishOn(pilot, "BackPopup", kLeavingEnglish),
                testing::UnorderedElementsAreArray(language == kEnglish ? kLeavingEnglish : std::vector<std::string>{}))
        << where;
    EXPECT_THAT(LabelFaults(pilot), IsEmpty()) << where << " asking to leave";
    pilot.Tap("Keep going");

    AnswerWrongly(pilot);
    for (int i = 0; i < 9; ++i) AnswerRightly(pilot);
    pilot.WaitUntil([] { return static_cast<bool>(Find("EndScreen")); }, 130);
    pilot.Wait(2.5f);
    pilot.Tap("Mistakes");
    pilot.Wait(0.5f);
    EXPECT_THAT(LabelFaults(pilot), IsEmpty()) << where;
    return std::vector<std::string>{"Let's look again: 1 of 1", "You said", "Right answer"};
  });
}

// A test of rounds that three wrong sums end lists them on its review, under headings in the pupil's language.
TEST(ReviewWords, ATestsReviewIsInThePupilsLanguage) {
  SeeInEachLanguage("Review", kReviewEnglish, [](Pilot& pilot, int language, const std::string& where) {
    pilot.Open(exams::kInfantRounds, [&] { TextReader::ChangeLanguage(language); });
    pilot.Wait(0.5f);
    pilot.Tap("Play");
    pilot.Wait(2);
    // Three wrong sums end the test.
    for (int sums = 0; sums < 6 && !pilot.CanTap("Review"); ++sums) {
      const std::string answer = FloatText(SolveEquation(pilot.Read("QuestionText")));
      pilot.Type(answer == "12" ? "13" : "12");
      pilot.Key("return");
      pilot.Wait(3.2f);
    }
    pilot.Tap("Review");
    pilot.Wait(0.5f);
    EXPECT_FALSE(pilot.TextsOn("ReviewRow").empty()) << where;
    return kReviewEnglish;
  });
}

}  // namespace
}  // namespace vorby::topics
