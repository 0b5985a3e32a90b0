// How many threads can work at once.
#pragma once

namespace vorby::school {

/// The cores that this process may run on, at least one. On a machine that holds the service to some of its cores, or
/// a container given a few, these are fewer than the machine has, and a thread for each of the others would only wait.
unsigned Cores();

}  // namespace vorby::school
