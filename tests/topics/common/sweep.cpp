// Asks every row of a subject's sheets and looks for whatever would leave a child unable to answer.
#include <gtest/gtest.h>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pilot/giveaways.h"
#include "pilot/label_faults.h"
#include "service/zavad_save.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/feedback_pager.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"

namespace vorby::topics {
namespace {

using Faults = std::vector<std::string>;

// Run compares the count before it starts a row, and a row reports one failure at most, so a badly
// broken subject stops at 40 failed rows with its later rows unasked.
constexpr int kMostReported = 40;
/// Laying a question out takes far longer than making it, so only a row's first few are.
constexpr int kLaidOutPerRow = 2;

const char* NameOf(Mode mode) {
  return mode == Mode::Practice ? "practice" : mode == Mode::Rating ? "rating" : "catch-up";
}

// The placeholder test runs on the text without its tags, so a tag is a fault only if PlainText
// leaves it in. "nan" must stand as a word of its own: "banana" passes.
void CheckText(const std::string& text, Faults& faults) {
  static const Pattern kPlaceholder(R"([{}@|]|\bnan\b|</?[a-z]+[=>])");
  static const Pattern kAmerican(R"(\bcookies?\b)", Pattern::IgnoreCase);
  if (kPlaceholder.Matches(PlainText(text))) faults.push_back("a placeholder is left in " + text);
  if (kAmerican.Matches(text)) faults.push_back("a biscuit is called a cookie in " + text);
}

// An accepted answer needs one box for each # in its form: "#/#" takes {"3", "4"} but not {"3"}.
// The first box must be filled, while a later one may be empty.
void CheckAnswer(const NumberEntry& entry, Faults& faults) {
  // Lets through "", "-", "5." and "-0.5", but not ".5" or "1,000". The empty string has to match
  // because later boxes may be blank.
  static const Pattern kTypable(R"(^-?(\d+\.?\d*)?$)");
  if (entry.accepted.empty()) faults.push_back("it accepts nothing");
  for (const NumberEntry::Boxes& boxes : entry.accepted) {
    if (std::ssize(boxes) != std::count(entry.form.begin(), entry.form.end(), '#') || boxes.at(0).empty()) {
      faults.push_back("its answer does not fill the form " + entry.form);
    }
    for (const std::string& box : boxes) {
      if (!kTypable.Matches(box)) faults.push_back(box + " cannot be typed on the keypad");
    }
  }
}

void CheckAnswer(const WordEntry& entry, Faults& faults) {
  static const Pattern kTypable(R"(^[a-zA-Z' -]+$)");
  if (!kTypable.Matches(entry.word)) faults.push_back(entry.word + " cannot be typed on the keyboard");
}

void CheckAnswer(const Choice& choice, Faults& faults) {
  std::set<std::string> texts;
  int right = 0;
  for (const Option& option : choice.options) {
    CheckText(option.text, faults);
    if (Trim(option.text).empty()) faults.push_back("an option has no text");
    // Options are compared without tags, since two that differ only in their markup read the same
    // to a child.
    if (!texts.insert(PlainText(option.text)).second) faults.push_back("two options read " + option.text);
    if (option.hidden && !option.sound) faults.push_back("a hidden option has no sound");
    right += option.right;
  }
  const int count = static_cast<int>(choice.options.size());
  if (count < 2 || count > 6) faults.push_back(fmt::format("it has {} options", count));
  // With four options, PickAll may have one to three right, and any other picking must have
  // exactly one. At least one must be wrong, which WrongAnswerTo also relies on.
  if (right == 0 || right == count || (right > 1 && choice.picking != Choice::Picking::PickAll)) {
    faults.push_back(fmt::format("{} of its {} options are right", right, count));
  }
}

/// The only questions that write a number of five or more digits without its thousands commas, each on purpose.
struct PlainDigits {
  // Compared whole with the question's key, which is why "multiple10" does not cover
  // "multiple10+1" and both are listed.
  std::string_view key;
  std::optional<Mode> mode;  ///< in every mode when empty
  const char* why;
};

const PlainDigits kPlainDigits[] = {
    {"countingpowersof10", Mode::CatchUp,
     "the catch-up assessment counts in powers of ten in plain digits, its question and its options alike"},
    {"multiple10", {}, "a times-table fact is written in plain digits, 35 x 1000 = 35000, in every game that asks it"},
    {"multiple10+1", {}, "a times-table fact is written in plain digits, 97 x 999 = 96903, in every game that asks it"},
};

bool WritesPlainDigits(const Question& question, Mode mode) {
  // An entry without a mode is compared with the mode asked about, so it matches in any.
  // "countingpowersof10" names CatchUp, so in practice its long numbers still need commas.
  return std::any_of(std::begin(kPlainDigits), std::end(kPlainDigits), [&](const PlainDigits& plain) {
    return plain.key == question.key && plain.mode.value_or(mode) == mode;
  });
}

/// As a teacher writes them: 12,345, but 1234 and 0.12345.
void CheckCommas(const std::string& text, Faults& faults) {
  // GroupedDigits leaves a well-written text as it is, so any difference is a fault: "12345" would
  // come back as "12,345".
  const std::string plain = PlainText(text);
  if (GroupedDigits(plain) != plain) faults.push_back("a long number lacks its commas in " + plain);
}

/// A percentage is offered with its %: 35%, never 35. A decimal or a fraction among them is there to be compared.
void CheckPercentages(const Question& question, const Choice& choice, Faults& faults) {
  // Looks at right options alone: a wrong "35%" among decimals does not oblige the others to carry
  // the sign.
  const auto isPercentage = [](const Option& option) { return option.right && option.text.ends_with('%'); };
  const bool asksPercentage = Contains(Lower(question.text + question.secondLine), "percentage") ||
                              std::any_of(choice.options.begin(), choice.options.end(), isPercentage);
  for (const Option& option : choice.options) {
    if (asksPercentage && ParseInt(option.text)) faults.push_back("the option " + option.text + " lacks its %");
  }
}

/// A whole number is asked as a whole number, 2 and not 2/1, but where dividing by a unit fraction is worked as
/// multiplying by its reciprocal, left unsimplified: 8 ÷ 1/8 = 64/1.
void CheckWholeNumbers(const Question& question, Faults& faults) {
  // Anchored at both ends, so "2/1" and "-3/1" are caught but "12/11" is not.
  static const Pattern kOverOne(R"(^-?\d+/1$)");
  if (question.key == "divintbyfraction") return;
  std::vector<std::string> answers;
  if (const auto* entry = std::get_if<NumberEntry>(&question.answer)) {
    // The boxes are put into the form first, because "2" and "1" only read as a fraction once
    // "#/#" joins them.
    for (const NumberEntry::Boxes& boxes : entry->accepted) answers.push_back(Filled(entry->form, boxes));
  } else if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    for (const Option& option : choice->options) answers.push_back(PlainText(option.text));
  }
  for (const std::string& answer : answers) {
    if (kOverOne.Matches(answer)) faults.push_back(answer + " is a whole number written as a fraction");
  }
}

/// The options as the child reads them; none where they are pictures or hidden, which are not told apart by text.
std::vector<ShownOption> ShownOptions(const Choice& choice) {
  // One picture or hidden option empties the whole list, even if earlier options were already
  // added, so the look is never judged on part of a choice.
  std::vector<ShownOption> shown;
  for (const Option& option : choice.options) {
    if (option.picture || option.hidden) return {};
    shown.push_back({PlainText(option.text), option.right});
  }
  return shown;
}

std::string Asked(const Question& question) { return PlainText(question.text + " " + question.secondLine); }

/// The right option must not stand out from the wrong ones by its look alone.
void CheckGiveaway(const Question& question, const Choice& choice, Faults& faults) {
  const std::string giveaway = Giveaway(Asked(question), ShownOptions(choice));
  if (!giveaway.empty()) faults.push_back(giveaway);
}

// Gathers the faults that can be told from the question's data alone, with nothing laid out.
// Examine goes on to the solver and the screen only when this comes back empty.
Faults FaultsOf(const Question& question, Mode mode) {
  Faults faults;
  if (Trim(question.text + question.secondLine).empty() && !question.picture && !question.sound) {
    faults.push_back("it asks nothing");
  }
  std::vector<std::string> shown = {question.text, question.secondLine, question.correction, question.explanation};
  for (const std::string& text : shown) CheckText(text, faults);
  // Picks the CheckAnswer overload by the kind of answer, so a new kind in the variant needs an
  // overload of its own before this compiles.
  std::visit([&](const auto& answer) { CheckAnswer(answer, faults); }, question.answer);
  CheckWholeNumbers(question, faults);
  if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    CheckPercentages(question, *choice, faults);
    CheckGiveaway(question, *choice, faults);
    // Options join the list only after the CheckText loop, because CheckAnswer has already run
    // that check on them. From here they need just the comma check.
    for (const Option& option : choice->options) shown.push_back(option.text);
  }
  // The comma check stands last so that this return skips nothing else for the exempt keys.
  if (WritesPlainDigits(question, mode)) return faults;
  for (const std::string& text : shown) CheckCommas(text, faults);
  return faults;
}

Answer WrongAnswerTo(const Question& question) {
  const auto* choice = std::get_if<Choice>(&question.answer);
  if (!choice) return {.given = "0"};
  // The search result is used without a test for the end. That holds because FaultsOf rejects a
  // choice with no wrong option, and Examine returns on such a fault before any feedback is
  // opened.
  const Option& wrong =
      *std::find_if(choice->options.begin(), choice->options.end(), [](const Option& option) { return !option.right; });
  return {.given = wrong.text, .picture = wrong.picture, .selected = {wrong.text}};
}

// Sweeps one subject through a single open game: the rows are asked one after another, and a few
// of their questions are put on the same view. It holds the subject and solver by reference, so
// both must outlive it.
class Sweep {
 public:
  Sweep(const std::string& name, const Solver& solver)
      : subject_(SubjectNamed(name)), solver_(solver), shots_(pilot_, name), feedbackShots_(pilot_, name, "feedback") {}

  void Run(int draws) {
    OpenEmptyGame();
    for (const Mode mode : {Mode::Practice, Mode::Rating, Mode::CatchUp}) {
      // One Asking serves all the rows of a mode and is passed by reference, so whatever Ask
      // changes in it carries on to the next row.
      Asking asking{.mode = mode, .helped = mode == Mode::Practice};
      CheckLevels(mode);
      for (const Row& row : QuestionBank::Of(subject_).rows(mode)) {
        // Leaves the whole sweep, so the telltales are not judged either once the limit is
        // reached.
        if (reported_ >= kMostReported) return;
        CheckRow(row, asking, draws);
      }
    }
    // Nor by a look that recurs over most of a key's questions, such as being the one round number.
    EXPECT_EQ(telltales_.Faults(), std::vector<std::string>{});
  }

 private:
  /// The practice scene with its clock stopped, so that any question can be put on its view.
  void OpenEmptyGame() {
    const ZavadApp app = ZavadSave::Create()->allAppInfo.at(subject_.app);
    EXPECT_EQ(app.id, subject_.name);
    pilot_.Open(app.gamePath, [&] { ZavadSave::save->currentApp = subject_.app; });
    pilot_.Tap("Play");
    view_ = WaitForQuestion(pilot_);
    SetTimeScale(0);
  }

  void CheckLevels(Mode mode) {
    QuestionBank& bank = QuestionBank::Of(subject_);
    if (mode == Mode::CatchUp) {
      // Rows and sheet must agree both ways: a named sheet has to give rows, and a subject without
      // one must have none.
      EXPECT_EQ(bank.rows(mode).empty(), subject_.catchUpSheet.empty()) << "catch-up rows";
    } else if (!bank.rows(mode).empty()) {
      for (int level = 1; level <= kLevels; ++level) {
        EXPECT_FALSE(bank.RowsAt(mode, level).empty()) << NameOf(mode) << " has no row at level " << level;
      }
    }
  }

  // Stops at the first faulty draw, so one bad row gives one failure however many draws remain.
  void CheckRow(const Row& row, Asking& asking, int draws) {
    std::set<std::string> seen;
    for (int draw = 0; draw < draws; ++draw) {
      // Declared outside the try so that the failure message can still print it. If Ask throws, it
      // is a blank question and the row's id and key identify the fault.
      Question question;
      Faults faults;
      try {
        question = Ask(subject_, row, asking);
        if (const auto* choice = std::get_if<Choice>(&question.answer)) {
          // Rows that share a key are pooled within a mode. The question is added before it is
          // examined, so one that turns out faulty counts as well.
          telltales_.Add(fmt::format("{} {}", NameOf(asking.mode), row.key), Asked(question), ShownOptions(*choice));
        }
        faults = Examine(question, asking.mode, seen);
      } catch (const std::exception& error) {
        faults.push_back(error.what());
      }
      // Errors logged while asking or laying out count as faults too. They are taken on each draw,
      // so that one is put down to the draw that caused it.
      for (const std::string& error : log::TakeErrors()) faults.push_back(error);
      if (faults.empty()) continue;
      ++reported_;
      ADD_FAILURE() << fmt::format("{} row {} ({}) \"{}\" [{}]: {}", NameOf(asking.mode), row.id, row.key,
                                   RecordedText(question), question.picture.description, Join(faults, "; "));
      return;
    }
  }

  // Runs the cheap checks first and returns at the first stage that finds something, so a question
  // is laid out only when its data and its answer are in order.
  Faults Examine(const Question& question, Mode mode, std::set<std::string>& seen) {
    Faults faults = FaultsOf(question, mode);
    if (!faults.empty()) return faults;
    if (const std::string fault = Disagreement(question, mode, solver_); !fault.empty()) return {fault};
    // The insert comes before the size is compared: the first two different questions of a row are
    // laid out, the third makes the size 3 and is not. A repeat is skipped, as it would look the
    // same.
    const bool isNew = seen.insert(question.text + question.secondLine + question.picture.description).second;
    if (!isNew || std::ssize(seen) > kLaidOutPerRow) return {};

    view_->Show(question, subject_.speech);
    // The step lets the new question reach the screen before it is photographed and its labels are
    // measured.
    pilot_.Step();
    // The name goes to the contact sheet as a shot's name, where a "/" from the key could be read
    // as a folder.
    const std::string shot = fmt::format("{}-{}", NameOf(mode), Replace(question.key, "/", "-"));
    // The catch-up assessment shows a question just as the rating game does.
    const bool firstOfKey = mode != Mode::CatchUp && shotsTaken_.insert(shot).second;
    if (firstOfKey) shots_.Add(shot);
    faults = LabelFaults(pilot_);
    // The feedback page is opened once for a practice key, on its first laid-out question, and
    // only if that question's own labels are in order.
    return faults.empty() && firstOfKey && mode == Mode::Practice ? FeedbackFaults(question, shot) : faults;
  }

  // Shows the page that follows a wrong answer, where the correction and explanation must fit too.
  Faults FeedbackFaults(const Question& question, const std::string& shot) {
    const Ref<FeedbackPager> pager = FeedbackPager::Open({{question, WrongAnswerTo(question)}});
    pilot_.Step();
    feedbackShots_.Add(shot + "-feedback");
    const Faults faults = LabelFaults(pilot_);
    // The pager has to go before the next question is shown, or its labels would be measured along
    // with the question's. The faults are collected first, while it is still on the screen.
    Destroy(pager);
    return faults;
  }

  // Declared ahead of the contact sheets, which are built from it: members are constructed in this
  // order and destroyed in reverse.
  Pilot pilot_;
  const Subject& subject_;
  const Solver& solver_;
  ContactSheet shots_, feedbackShots_;
  std::set<std::string> shotsTaken_;
  // Gathered over the three modes and judged once at the end of Run, since a recurring look shows
  // only across many questions.
  Telltales telltales_;
  Ref<QuestionView> view_;
  // Counts failed rows, not single faults.
  int reported_ = 0;
};

}  // namespace

void ExpectEveryQuestionAnswerable(const std::string& subject, const Solver& solver, int draws) {
  Sweep(subject, solver).Run(draws);
}

}  // namespace vorby::topics
