// What a game asks about the homework and the pupil that it is played for. Each also answers with nobody signed in.
#pragma once

#include <memory>
#include <string>

namespace vorby {

struct GameChoice;
struct Homework;

/// What the menus chose for the game; null with nobody signed in.
const GameChoice* MenuChoices();
/// The topic of the worksheet task that the game is played for; empty when there is none.
std::string WorksheetTopicKey();

/// Empty outside homework.
std::string HomeworkId();
/// Null outside homework, and when the school no longer lists it.
std::shared_ptr<Homework> CurrentHomework();
/// Whether it is a battle of the class clash.
bool IsClash(const Homework& homework);

/// The level, from 0 to 9, at which a story game asks: the pupil's ability in the current app, or in `workoutApp`
/// during the daily workout.
int PupilsLevel(int workoutApp, int withNoPupil = 0);

}  // namespace vorby
