// Text files that the build compiles into the service.
#pragma once

#include <string_view>

namespace vorby::school {

extern const std::string_view kAppCatalogue;   ///< content/catalogues/apps.tsv
extern const std::string_view kBadWords;       ///< content/school/bad_words.json
extern const std::string_view kDemonstration;  ///< content/school/demonstration.json
extern const std::string_view kSchema;         ///< school/store/schema.sql
/// The topic keys of the game's question sheets and topic lists, and the ids of its story levels, one a line.
extern const std::string_view kKnownTopics;
extern const std::string_view kKnownLevels;
/// The ids of the maths papers, the first column of sheets/Vadoriraru/Exams/MathsPapers.tsv, one a line.
extern const std::string_view kKnownMathsPapers;

}  // namespace vorby::school
