#pragma once

#include <string_view>
#include <vector>

#include "service/records/account.h"

namespace vorby::app {

/// The first eleven schools whose name or postcode contains the text, in either case. Full stops and apostrophes in a
/// name do not count. An empty text finds the first eleven, for a pupil to choose from before typing.
std::vector<SchoolDetails> FindSchools(const std::vector<SchoolDetails>& schools, std::string_view text);

}  // namespace vorby::app
