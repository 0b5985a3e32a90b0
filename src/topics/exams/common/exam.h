#pragma once

#include "service/answer_record.h"
#include "topics/exams/common/pages.h"
#include "topics/exams/common/review.h"

namespace vorby::exams {

/// What a test's start page says.
struct Introduction {
  std::string title, howTo;
};

/// The course of a fixed test: its start page, or the page that says that there is no such paper; the way out; and the
/// end, where it pays and hands in its result, once.
class Exam : public Component {
 public:
  /// All that is shown only while the questions are being answered.
  Ref<Object> desk;

  void Start() final;
  void Update() final;
  /// Asks before it leaves, as the answers so far would be lost.
  void AskToLeave();
  void ExitGame();

 protected:
  struct Ending {
    std::string message;
    /// Shown large, in place of the page's title.
    std::string score;
    int coins = 0;
    Submission submission;
    bool playAgain = false;
  };

  /// Reads the paper. Nothing when there is none.
  virtual std::optional<Introduction> Load() = 0;
  /// Adds choices of the test's own to the start page.
  virtual void AddToStartPage(Ref<Object> page) {}
  /// Shows the first question.
  virtual void Begin() = 0;
  /// Each frame from `Begin` to the end.
  virtual void Tick() {}

  /// Shows the end page and hands in the result. Whatever the test was waiting for is dropped.
  void Finish(Ending ending);

  std::vector<FeedbackObject> feedback;
  /// Whether leaving opens the hub at its homework tab, and not at its games.
  bool leavesForHomework = true;

 private:
  void StartGame();
  void ShowNotAvailable();
  void ShowEndPage(const Ending& ending);

  Ref<Object> startPage_;
  bool running_ = false;
};

/// Gives a test its backdrop, and an empty desk with the way out.
void PrepareDesk(Scene& scene, Ref<Exam> exam, std::string_view planet, const kit::SubjectProps& props);

template <class Controller>
Ref<Controller> AddExam(Scene& scene, std::string_view planet, const kit::SubjectProps& props = {}) {
  const Ref<Controller> exam = NewObject(scene, "Exam")->Add<Controller>();
  PrepareDesk(scene, exam, planet, props);
  return exam;
}

/// The paper that the opener asked for, or `otherwise` when it named none.
std::string ChosenPaper(std::string_view otherwise);

/// The result of a paper that is marked as a whole, not by topics.
Submission WholePaper(int asked, int right, std::vector<QuestionAnswered> answers);
/// Makes the marks the submission's level and rating.
Submission Rated(Submission submission, int marks);

/// Shows each "?" of a sheet's question as the box that it stands for.
std::string WithBoxes(std::string_view question);

inline constexpr char kCompletedMessage[] = "Well done for completing the assessment!";
inline constexpr char kTimeOverMessage[] = "The time allocated for the assessment is over.";

}  // namespace vorby::exams
