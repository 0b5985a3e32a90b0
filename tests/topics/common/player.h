// Answers the question of whichever topic game is open, by tapping as a child does.
#pragma once

#include "pilot/pilot.h"
#include "topics/common/question_view.h"
#include "topics/common/subject_checks.h"

namespace vorby::topics {

/// Plays until a question is waiting for its answer.
Ref<QuestionView> WaitForQuestion(Pilot& pilot);
/// With a solver, it is a failure when the game's answer is not the solver's.
void AnswerRightly(Pilot& pilot, const Solver& solver = {}, Mode mode = Mode::Practice);
void AnswerWrongly(Pilot& pilot);

/// How many answers the school has counted for the pupil, once all uploads have ended.
int AnswersAtSchool(Pilot& pilot);

/// Throws for a name that no subject has.
const Subject& SubjectNamed(const std::string& name);
/// What the solver finds wrong with a question's answer; empty when it agrees or cannot tell.
std::string Disagreement(const Question& question, Mode mode, const Solver& solver);

}  // namespace vorby::topics
