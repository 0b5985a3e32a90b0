// The badges and locks of the hub's tabs, to name in a `Page`. Each is empty when there is nothing to say.
#pragma once

#include <string>

namespace vorby::hub {

/// The pet is still an egg, or is hungry or unhappy.
std::string PetAlert();
/// How much homework is due, up to "9+".
std::string HomeworkAlert();
/// How many trophies are new since `RememberTrophiesSeen`, which is the trophy page's `onOpen`.
std::string TrophyAlert();
void RememberTrophiesSeen();
std::string ClashAlert();
std::string CupAlert();

/// The teacher has switched the pet off.
std::string PetLock();
/// Important homework is waiting, and no clash comes before it.
std::string ImportantHomeworkHold();

}  // namespace vorby::hub
