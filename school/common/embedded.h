// Text files that the build compiles into the service.
#pragma once

#include <string_view>

namespace vorby::school {

extern const std::string_view kAppCatalogue;  ///< content/catalogues/apps.tsv
extern const std::string_view kBundleList;    ///< content/catalogues/bundles.tsv
/// content/texts/tables/AppMenuText.tsv, whose rows name the story menu's avatars and ships by their ids.
extern const std::string_view kMenuTexts;
/// content/catalogues/menus/learn_tiles.tsv: the topics and tables that the learn menu of each app offers, where it
/// offers others than the app's own topics.
extern const std::string_view kLearnTiles;
extern const std::string_view kBadWords;       ///< content/school/bad_words.json
extern const std::string_view kDemonstration;  ///< content/school/demonstration.json
extern const std::string_view kSchema;         ///< school/store/schema.sql
extern const std::string_view kKeptCounts;     ///< school/store/kept_counts.sql
/// The topic keys of the game's question sheets and topic lists, and the ids of its story levels, one a line.
extern const std::string_view kKnownTopics;
/// Each row of the question sheets: its sheet, year, key, name and the country that it is for, if only one,
/// tab-separated, one a line.
extern const std::string_view kTopicRows;
extern const std::string_view kKnownLevels;
/// The ids of the maths papers, the first column of sheets/Vadoriraru/Exams/MathsPapers.tsv, one a line.
extern const std::string_view kKnownMathsPapers;
/// The other papers' sheets of sheets/Vadoriraru/Exams, which the import reads to know the papers that homework names.
extern const std::string_view kSpellingPapers;  ///< SightWords.csv
extern const std::string_view kGrammarPapers;   ///< GrammarPapers.csv
extern const std::string_view kInfantPapers;    ///< KS1Fixed.csv
extern const std::string_view kSpagAutumn;      ///< SpagAutumn.tsv
extern const std::string_view kSpagSpring;      ///< SpagSpring.tsv
extern const std::string_view kSpagSummer;      ///< SpagSummer.tsv
extern const std::string_view kSpagTyped;       ///< SpagBrennick.tsv

}  // namespace vorby::school
