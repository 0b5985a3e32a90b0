// Tells the pilot how the fixed tests are opened. A script can say `pref paper R2PY3A1` before it opens one.
#include "topics/exams/exams_pilot.h"

#include "engine/platform/preferences.h"
#include "pilot/pilot.h"
#include "pilot/question_export.h"
#include "service/pilot_sign_in.h"
#include "service/zavad_save.h"
#include "topics/exams/common/sheets.h"
#include "topics/exams/papers/shelf.h"

namespace vorby::exams {
namespace {

Opening Test(const char* scene, int app, const char* paper = "") {
  return {scene, [app, paper](Pilot&, const std::string&) {
            ZavadSave& save = SignedInSave();
            save.currentApp = app;
            save.practiceGame = false;
            save.SpellingSatYears.clear();
            save.MathsAssessmentBackendID = prefs::GetString("paper", paper);
          }};
}

const Opening kOpenings[] = {
    Test(kTablesCheck, kTablesCheckApp),
    Test(kSpellingSats, kSpellingSatsApp),
    Test(kInfantRounds, kKeyStage1App),
    Test(kMathsPaper, kAssessmentsApp, "5_arithmetic_test_3"),
    Test(kSpagPaper, kAssessmentsApp, "3autumnspelling"),
    Test(kGrammarAssessment, kAssessmentsApp, "grammar_2_Baseline_PaperA"),
    Test(kInfantSet, kAssessmentsApp, "ks1fixed_nb20_2_autumn_1"),
    Test(kSpellingAssessment, kAssessmentsApp, "FirstHundredSightWords-25Words__PaperD"),
};

const Starting kFirstQuestion(kTablesCheck, [](Pilot& pilot) {
  pilot.Tap("Play");
  // A question, "3 × 4 =", in whichever language is chosen.
  pilot.WaitUntil([&pilot] { return pilot.Sees("×"); });
});

/// Each fixed maths paper once, in the order of the papers' sheet, under the first id that opens it.
const tools::FixedPapers kMathsPapers([] {
  enum { kBackendId, kSource, kAssessmentId };
  std::vector<tools::ExportPaper> papers;
  std::vector<std::string> assessments, ids;
  ForEachRow(ExamSheet("MathsPapers"), [&](const SheetRow& row) {
    const std::string& assessment = row.Cell(kAssessmentId);
    if (std::find(assessments.begin(), assessments.end(), assessment) != assessments.end()) return;
    assessments.push_back(assessment);
    ids.push_back(row.Cell(kBackendId));
  });
  for (const std::string& id : ids) {
    tools::ExportPaper& written = papers.emplace_back();
    written.name = id;
    for (const PaperQuestion& question : MathsPaper(id).questions) {
      written.questionText.push_back(question.text);
      written.Answers.push_back(Join(question.answers, "|"));
      written.InputType.push_back(static_cast<int>(question.input));
      written.unit.push_back(question.unit);
      written.marks.push_back(1);
    }
  }
  return papers;
});

}  // namespace
}  // namespace vorby::exams
