// Tells the pilot how the fixed tests are opened. A script can say `pref paper R2PY3A1` before it opens one.
#include "topics/exams/exams_pilot.h"

#include "engine/platform/preferences.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby::exams {
namespace {

Opening Test(const char* scene, int app, const char* paper = "") {
  return {scene, [app, paper](Pilot&, const std::string&) {
            ZavadSave& save = *ZavadSave::save;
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
  pilot.WaitFor("Time left");
});

}  // namespace
}  // namespace vorby::exams
