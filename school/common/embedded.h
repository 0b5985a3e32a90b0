// Text files that the build compiles into the service.
#pragma once

#include <string_view>

namespace vorby::school {

extern const std::string_view kAppCatalogue;   ///< content/catalogues/apps.tsv
extern const std::string_view kBadWords;       ///< content/school/bad_words.json
extern const std::string_view kDemonstration;  ///< content/school/demonstration.json
extern const std::string_view kSchema;         ///< school/store/schema.sql

}  // namespace vorby::school
