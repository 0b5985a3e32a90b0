// Where every game of a subject is played: the subject's own planet, with Vorby watching from the left.
#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/places.h"
#include "topics/common/subject.h"

namespace vorby::topics {

/// Where Vorby stands in the column at the left of the question.
inline constexpr Vec2 kOnlookerFeet{3, 0.6};

/// The subject's planet, as its app's menu shows it: sky, land, props and something that moves. Space when the app
/// is not in the catalogue.
Ref<Object> AddSubjectPlace(Ref<Node> parent, const Subject& subject);
/// The colours of that place.
const kit::PlanetColours& SubjectColours(const Subject& subject);

/// Vorby, and the subject's own mascot beside him where it has one.
struct Onlookers {
  Ref<kit::Character> vorby;
  /// What the mascot is drawn in, at `kOnlookerFeet`; Vorby himself when there is no mascot.
  Ref<Object> mascot;
};
/// Vorby alone without a subject. `form` is the mascot's, as `Subject::mascot` has it.
Onlookers AddOnlookers(Ref<Node> parent, const Subject* subject, int form = 0);

}  // namespace vorby::topics
