// Bringing schools, pupils, homework and competitions in from JSON. docs/school-service.md describes the file.
#pragma once

#include <string>
#include <string_view>

#include "school/common/dates.h"
#include "school/common/secrets.h"
#include "school/school.h"
#include "school/store/store.h"

namespace vorby::school {

/// Imports all of the file or, throwing Error, none of it. What the file does not mention stays as it is. The whole
/// file is checked before any password is hashed, and the hashes are made on every core. Gives a sentence that
/// counts the schools, classes, pupils, homework and competitions that it added and changed.
std::string ImportFile(std::string_view json, Time now, const ImportOptions& options, Passwords& passwords,
                       Store& store);

}  // namespace vorby::school
