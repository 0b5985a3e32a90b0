// Measurement, as an app for Britain and one for Canada, which differ only in their money.
#include "framework/kit/backdrops.h"
#include "service/records/app.h"
#include "topics/measurement/cells.h"
#include "topics/measurement/questions.h"

namespace vorby::topics::measurement {
namespace {

/// Vorby stands beside it in every game, so the mascot is the tool he measures with: a finer one, and a bigger one,
/// at each step of the run of right answers.
void DrawMascot(Ref<Node> parent, int form) {
  constexpr const char* kTools[] = {"stock/straight-ruler", "stock/triangular-ruler", "stock/stopwatch",
                                    "stock/balance-scale", "stock/trophy"};
  kit::Prop(parent, kTools[form], {0, 2.2}, 3 + 0.3f * form, kit::Motion::Bob);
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
          .howToAnswer = "Read the question, then tap the right answer.",
          .mascot = DrawMascot,
          .props = {.aloft = {"stock/airplane", "stock/dove", "stock/honeybee"},
                    .onTables = {"stock/stopwatch", "stock/straight-ruler"},
                    .aside = {"stock/bucket", "stock/hourglass-not-done"}}};
}

const SubjectEntry kBritish(MeasurementFor("UK", "measurement", kMeasurementApp));
const SubjectEntry kCanadian(MeasurementFor("Canada", "measurement-canada", kCanadianMeasurementApp));

}  // namespace
}  // namespace vorby::topics::measurement
