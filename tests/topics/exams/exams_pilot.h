// Where the fixed tests are, for the tests that take them.
#pragma once

namespace vorby::exams {

inline constexpr char kTablesCheck[] = "Levels/Vadoriraru/MTC/MTCLevel";
inline constexpr char kSpellingSats[] = "Levels/Vadoriraru/SpellingSats/SatsLevel";
inline constexpr char kMathsPaper[] = "Levels/NewAssessment/NewAssessment/AssessmentLevel";
inline constexpr char kSpagPaper[] = "Levels/NewAssessment/SPAGAssessment/SPAGAssessmentLevel";
inline constexpr char kGrammarAssessment[] = "Levels/Vadoriraru/Grammar/GrammarAssessments";
inline constexpr char kInfantSet[] = "Levels/Vadoriraru/KS1/KS1Assessments";
inline constexpr char kInfantRounds[] = "Levels/Vadoriraru/KS1/ArithmeticLevel";
inline constexpr char kSpellingAssessment[] = "Levels/NewAssessment/NewSpelling/SpellingAssessments";

}  // namespace vorby::exams
