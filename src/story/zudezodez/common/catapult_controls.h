// The planet's onager, and the row of controls under its catapult games: the two unit switches, minus, the counter,
// plus, the two step sizes and the fire button, along the bottom of the screen.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/catapult.h"

namespace vorby::zudezodez {

/// The planet's catapult range: the height of its level sand, the scene units for 500 m, which put 9 km near the
/// right of the stage, and where the onager stands.
inline constexpr float kRangeGround = 4.6f, kRangeUnitsPerStep = 1.3f, kOnagerX = 3.9f;

struct CatapultActions {
  std::array<std::function<void()>, 2> units;  ///< the two unit switches, in the order of the counter's units
  std::function<void()> minus, plus, bigSteps, smallSteps, fire;
};

/// What the counter's buttons do in every catapult game: a unit switch shows the unit on the catapult and moves the
/// first steps on to stage 1, plus to stage 2; the game gives only what fires. The game's counter and catapult are
/// asked for when a button is pressed, as the scene sets them after the row is built.
CatapultActions CounterActions(std::function<Ref<story::DistanceCounter>()> counter,
                               std::function<Ref<story::Catapult>()> catapult,
                               std::function<void(int stage)> advanceTutorial, std::function<void()> fire);

struct CatapultControls {
  Ref<Object> row;
  Ref<story::DistanceCounter> counter;
  Ref<GenericMenus> fire;
};

/// Its buttons are named after the units' words given ("Metres", "Kilometres"), and "Minus", "Plus", "BigStep",
/// "SmallStep" and "Fire"; the counter's card is "Counter", with "Number" and "Unit" on it.
CatapultControls AddCatapultControls(Scene& scene, std::array<story::CounterUnit, 2> units,
                                     std::array<std::string, 2> unitNames, std::array<std::string, 2> unitWords,
                                     std::string fireWord, const CatapultActions& actions);

/// The onager, named `name`, with its feet at `feet`; a rock that hits nothing comes down at their height.
Ref<story::Catapult> AddOnager(Scene& scene, const std::string& name, Vec2 feet);
/// Where its rocks leave it, from its feet: the x from which distances are counted.
Vec2 OnagerRelease();

/// Where the line that says what went wrong with a shot stands, unless the game's range needs that sky for its signs.
inline constexpr Rect kWarningArea{{7, 10.8f}, {27, 13.2f}};
/// The line in `area` that says what went wrong with a shot, and fades; a long line shrinks to fit it. Its object is
/// active only while it shows.
Ref<Label> AddCatapultWarning(Scene& scene, Rect area = kWarningArea);
/// Shows `text` on that line in `colour` and says it in the scene's language, for a child who is still learning to
/// read.
void ShowCatapultWarning(Label& warning, std::string text, Colour colour);

/// An arrow over the `sign` of the target that the first steps speak of, until the game takes it away.
Ref<Object> MarkFirstTarget(Ref<Node> sign);

/// Where the fire button and the plus button stand, for a hand that points at them.
inline constexpr Vec2 kFirePlace{28.6, 2.22}, kPlusPlace{18.1, 2.22};

}  // namespace vorby::zudezodez
