// Gets about the hub's pages as a pupil does.
#pragma once

#include "pilot/pilot.h"
#include "service/records/homework.h"

namespace vorby::hub {

inline constexpr char kHubScene[] = "App/Hub";

/// Signs the pilot's pupil in, and waits for the requests that the hub starts with.
void OpenHub(Pilot& pilot);
/// Taps the tab with that title, and waits for whatever its page asks the school.
void OpenTab(Pilot& pilot, const std::string& title);
/// Quits a game that has ended, and waits for the hub to hear from the school.
void ReturnToHub(Pilot& pilot);
/// Scrolls the list that holds the node until it is in view.
void ScrollTo(Pilot& pilot, Ref<Node> node);

/// Imports homework, given as JSON objects separated by commas, for Sam's class.
void SetHomework(const std::string& entries);
/// The signed-in pupil's homework of that name.
std::shared_ptr<Homework> HomeworkNamed(const std::string& name);
Ref<Object> CardOf(const Homework& homework);

/// The texts on the object of that name, joined by "|".
std::string RowText(const Pilot& pilot, std::string_view name);

}  // namespace vorby::hub
