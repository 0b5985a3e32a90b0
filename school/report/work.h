// What the teacher reads of the class's work: `vorby-school results`.
#pragma once

#include <vector>

#include "school/school.h"
#include "school/store/database.h"

namespace vorby::school {

std::vector<WorkDone> ReadWork(Database& db);

}  // namespace vorby::school
