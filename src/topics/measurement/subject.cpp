// Measurement, as an app for Britain and one for Canada, which differ only in their money.
#include "framework/kit/characters.h"
#include "service/records/app.h"
#include "topics/measurement/cells.h"
#include "topics/measurement/questions.h"

namespace vorby::topics::measurement {
namespace {

/// Vorby grows with the run of right answers, and holds a finer thing at each step.
void DrawMascot(Ref<Node> parent, int form) {
  constexpr const char* kVorbyForms[] = {"", "stock/straight-ruler", "stock/stopwatch", "stock/balance-scale",
                                         "stock/trophy"};
  const Ref<kit::Character> vorby = kit::Vorby(parent, {-0.3, 0}, 4.4f + 0.35f * form);
  if (form > 0) vorby->Hold(kVorbyForms[form], 1.8f);
}

Subject MeasurementFor(const std::string& country, std::string name, int app) {
  const auto suits = [country](const Row& row, Mode) {
    if (row.extra) return country == "UK" || !row.extra->units.starts_with("£");
    return row[kCountry].empty() || row[kCountry] == country;
  };
  return {.name = std::move(name),
          .app = app,
          .stem = "Measurement",
          .ownScene = app == kMeasurementApp,
          .catchUp = app == kMeasurementApp,
          .extras = true,
          .make = NewQuestion,
          .makeExtra = NewExtraQuestion,
          .fault = FaultOf,
          .suits = suits,
          .recycles = false,
          .mascot = DrawMascot};
}

const SubjectEntry kBritish(MeasurementFor("UK", "measurement", kMeasurementApp));
const SubjectEntry kCanadian(MeasurementFor("Canada", "measurement-canada", kCanadianMeasurementApp));

}  // namespace
}  // namespace vorby::topics::measurement
