/*
 * Collects subjects as their entries are constructed, and turns a subject's rows into questions. A
 * new entry goes into one shared registry, and the visitors stored there are then told of it.
 * Asking a row first moves the keys on in `Asking`, then runs the subject's own rule or the plain
 * one, and last fills what that rule left unset.
 */
#include "topics/common/subject.h"

#include <map>

#include "engine/core/strings.h"

namespace vorby::topics {
namespace {

/// A range of one number can never give a fresh one.
constexpr int kMostRedraws = 50;

// A map keeps its elements where they are as others are added, so pointers to subjects stay valid,
// and it yields them in the order of their apps.
struct Registry {
  std::map<int, Subject> subjects;
  std::vector<std::function<void(const Subject&)>> visitors;
};

// Made on first use, so it is ready for entries at namespace scope in whatever order their source
// files are initialised.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Fills only what the subject left empty. The voice text is set in every mode, the recorded text
// in practice alone.
void KeepSecondLineApart(Question& question, TextType speech, Mode mode) {
  if (question.secondLine.empty()) return;
  if (question.spoken.empty()) question.spoken = AudioTextReplacerStatic::ReplaceText(PlainText(question.text), speech);
  if (question.recorded.empty() && mode == Mode::Practice) {
    question.recorded = PlainText(question.text + ": " + question.secondLine);
  }
}

}  // namespace

int Asking::Fresh(const std::function<int()>& draw) {
  int value = draw();
  // After the first draw and 50 more the value is kept even if it repeats, so a range from 7 to 7
  // still gives 7.
  for (int i = 0; i < kMostRedraws && key == previousKey && value == previousInt; ++i) value = draw();
  return previousInt = value;
}

int Asking::FreshBetween(int low, int high) {
  return Fresh([&] { return random.Between(low, high); });
}

SubjectEntry::SubjectEntry(Subject subject) {
  // Without a stem, the scene and sheet names that the subject came with stand as they are.
  if (const std::string& stem = subject.stem; !stem.empty()) {
    if (subject.ownScene) subject.scene = fmt::format("Levels/Vadoriraru/{}/{}Level", stem, stem);
    subject.practiceSheet = subject.ratingSheet = stem;
    if (subject.catchUp) subject.catchUpSheet = stem;
    if (subject.extras) subject.extraSheet = stem + "Extra";
  }
  // Read before the move below, which hands the subject over to the registry.
  const int app = subject.app;
  const Subject& added = TheRegistry().subjects[app] = std::move(subject);
  for (const auto& visit : TheRegistry().visitors) visit(added);
}

std::vector<const Subject*> AllSubjects() {
  std::vector<const Subject*> all;
  for (const auto& entry : TheRegistry().subjects) all.push_back(&entry.second);
  return all;
}

const Subject* FindSubject(std::string_view name) {
  for (const Subject* subject : AllSubjects()) {
    if (subject->name == name) return subject;
  }
  return nullptr;
}

const Subject* SubjectOfApp(int app) {
  const auto found = TheRegistry().subjects.find(app);
  return found == TheRegistry().subjects.end() ? nullptr : &found->second;
}

void ForEverySubject(std::function<void(const Subject&)> visit) {
  for (const Subject* subject : AllSubjects()) visit(*subject);
  TheRegistry().visitors.push_back(std::move(visit));
}

Question Ask(const Subject& subject, const Row& row, Asking& asking) {
  // Must come before the question is made, because `Fresh` compares the two keys while the subject
  // draws its numbers.
  asking.previousKey = std::exchange(asking.key, row.key);
  Question question = !row.extra          ? subject.make(row, asking)
                      : subject.makeExtra ? subject.makeExtra(*row.extra, asking)
                                          : PlainExtraQuestion(*row.extra, asking);
  if (question.key.empty()) question.key = row.key;
  if (question.level == 0) question.level = row.level;
  if (subject.secondLineApart) KeepSecondLineApart(question, subject.speech, asking.mode);
  return question;
}

Question PlainExtraQuestion(const ExtraTopicQuestionAdditions& extra, Asking& asking) {
  Question question{.text = extra.questionline1, .secondLine = extra.questionline2};
  if (extra.incorrect_answer_1.empty()) {
    // "1,250" is expected as "1250". The units "cm" give "# cm", and empty units leave "#".
    question.answer = Typed(Replace(extra.correct_answer, ",", ""), Trim("# " + extra.units));
  } else {
    question.answer =
        OneOf(extra.correct_answer, {extra.incorrect_answer_1, extra.incorrect_answer_2, extra.incorrect_answer_3},
              asking.random);
  }
  return question;
}

}  // namespace vorby::topics
