#include "topics/hosts/subject_place.h"

#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"
#include "service/zavad_save.h"

namespace vorby::topics {

namespace {

std::string_view PlanetOf(const Subject& subject) {
  const std::vector<ZavadApp>& apps = ZavadSave::Create()->allAppInfo;
  const bool known = subject.app >= 0 && subject.app < std::ssize(apps);
  return known ? std::string_view(apps[subject.app].planetName) : std::string_view();
}

}  // namespace

Ref<Object> AddSubjectPlace(Ref<Node> parent, const Subject& subject) {
  const Ref<Object> place = kit::PlaceOn(parent, PlanetOf(subject));
  // Vorby and the mascot stand small in the corner, where a palm or house behind them would rise out of their heads.
  const Ref<kit::WholeScenery> whole = kit::KeepSceneryWhole(place);
  whole->nothingRisesOutOfThem = true;
  // The answers stand in a row along the foot or a column down the side, and a prop an eighth behind them already
  // peeps out from there.
  whole->mostThatMayHide = 0.1f;
  whole->nothingStandsOnThem = subject.nothingStandsOnTheAnswers;
  kit::AddSubjectProps(place, subject.props);
  return place;
}

const kit::PlanetColours& SubjectColours(const Subject& subject) { return kit::ColoursOf(PlanetOf(subject)); }

Onlookers AddOnlookers(Ref<Node> parent, const Subject* subject, int form) {
  constexpr float kVorbyHeight = 5.2f;
  const Ref<Object> mascot = NewObject(parent, "Mascot", kOnlookerFeet);
  if (!subject || !subject->mascot) return {kit::Vorby(mascot, {}, kVorbyHeight), mascot};
  // A subject's own mascot stands beside Vorby, who is in every game: far enough apart that neither covers the
  // other, and small enough to stay clear of the answers that start at the column's right.
  // The column is six wide; Vorby fills its left half and the mascot its right, with a gap between the two and
  // before the first answer.
  constexpr Vec2 kVorbyShift{-1.45f, 0}, kMascotShift{1.4f, 0};
  constexpr float kShare = 0.44f, kSmallerVorby = 3.4f;
  mascot->Move(Vec3(kMascotShift, 0));
  mascot->SetLocalScale(kShare);
  subject->mascot(mascot, form);
  return {kit::Vorby(parent, kOnlookerFeet + kVorbyShift, kSmallerVorby), mascot};
}

}  // namespace vorby::topics
