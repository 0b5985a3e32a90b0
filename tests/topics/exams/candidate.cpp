/*
 * Acts as a pupil who opens a fixed test, answers it by keys or taps, and checks what the school
 * received. The constructor puts itself between the game and the demonstration school and keeps
 * the form of each accepted submission. Sit clears those forms, so they belong to the latest
 * sitting, and Submissions waits for saving to end before it hands them out. ExpectMarks adds up
 * the marks sent and, for homework, asks the school for its own.
 */
#include "topics/exams/candidate.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/widgets/keypad.h"
#include "pilot/inspection.h"
#include "pilot/label_faults.h"
#include "service/school_pilot.h"
#include "topics/common/arithmetic.h"

namespace vorby::exams {

void TapCharacters(Pilot& pilot, const std::string& characters) {
  const Ref<Keypad> keys = FindFirst<Keypad>();
  for (const std::string& character : Characters(characters)) {
    // Shift is tapped anew before each capital: "aB" is a, shift, b.
    if (character != Lower(character)) pilot.Tap(keys->shiftKey);
    pilot.Tap(keys->KeyFor(Lower(character)));
  }
}

Candidate::Candidate() {
  http::SetTransport([this](const HttpRequest& request) {
    const HttpResponse response = AskSchool(PilotSchool(), request);
    if (request.url.ends_with("/api/submissions") && response.status == 200) {
      Form& form = submissions_.emplace_back();
      for (const std::string& field : Split(request.body, "&")) {
        const std::vector<std::string> parts = Split(field, "=");
        form[parts.front()] = parts.back();
      }
    }
    return response;
  });
}

void Candidate::Sit(const char* scene, const std::function<void()>& choose) {
  submissions_.clear();
  pilot.Open(scene, choose);
  pilot.Wait(0.5f);
  Look("start");
  pilot.Tap("Play");
  pilot.Step(3);
}

void Candidate::SitPaper(const char* scene, const std::string& id) {
  Sit(scene, [&] { save().MathsAssessmentBackendID = id; });
}

void Candidate::SitHomework(const char* scene, const std::string& type, const std::string& id,
                            const std::function<void()>& choose) {
  Sit(scene, [&] {
    for (const auto& homework : save().allHomework) {
      // The last homework of the type wins. Sit does not reset the id, so ExpectMarks also checks
      // this homework after any later sitting.
      if (homework->assessment_type == type) homeworkId_ = std::to_string(homework->id);
    }
    // The assertion leaves only this callback; Sit still goes on to press Play.
    ASSERT_NE(homeworkId_, "") << "the demonstration school has no homework " << type;
    save().useHWID = homeworkId_;
    save().MathsAssessmentBackendID = id.empty() ? type : id;
    if (choose) choose();
  });
}

void Candidate::TypeAndEnter(const std::string& text) {
  pilot.Type(text);
  pilot.Key("return");
}

void Candidate::AnswerTheSum() { TypeAndEnter(FloatText(topics::SolveEquation(Question()))); }

void Candidate::Look(const std::string& page) {
  if (!Find("Review")) EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{}) << page;
  KeepShot(pilot, Split(CurrentScenePath(), "/").back() + "-" + page);
}

const std::vector<Candidate::Form>& Candidate::Submissions() {
  // The steps give the game time to start saving before isSaving is read.
  pilot.Step(2);
  WaitForService(pilot, [] { return !save().isSaving; });
  return submissions_;
}

void Candidate::ExpectMarks(int right, int asked) {
  ASSERT_EQ(Submissions().size(), 1u);
  int rightSent = 0, askedSent = 0;
  // A form may split its marks over several fields, so they are summed by name.
  for (const auto& [name, value] : submissions_.front()) {
    if (Contains(name, "num_correct")) rightSent += ParseInt(value).value();
    if (Contains(name, "num_asked")) askedSent += ParseInt(value).value();
  }
  EXPECT_EQ(rightSent, right);
  EXPECT_EQ(askedSent, asked);
  if (homeworkId_.empty()) return;
  // Emptied first, so that the score compared below comes from the school's reply.
  save().allHomework.clear();
  const RoutineHandle update = save().UpdateHomework();
  WaitForService(pilot, [&] { return update.done(); });
  EXPECT_EQ(save().GetHomeworkFromID(homeworkId_)->combinedScore, right);
}

}  // namespace vorby::exams
