// The spaceship of the rating game, the endless game and the catch-up assessments: its window, dashboard and top bar.
#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "topics/common/question_view.h"
#include "topics/hosts/scoring.h"

namespace vorby {
class Particles;
}

namespace vorby::topics {

class Cockpit : public Component {
 public:
  /// The first holds the second, the dashboard and the route.
  Ref<Object> instruments, topBar;
  Ref<GenericMenus> exit;
  Ref<QuestionView> view;

  void Build();
  /// They are put away, with the planet, behind the start and end pages.
  void ShowInstruments(bool shown);

  /// Returns the text of a small screen that takes the dashboard's place.
  Ref<Label> ReplaceDashboardByDisplay();
  /// The counts, the meter and the warning lights. `third` is the top bar's level or score.
  void Show(const Ladder& ladder, const std::string& third);
  /// Moves the little ship along its route, from 0 to 1.
  void ShowProgress(float share);
  /// Works the boost button or the gear stick, and announces the level.
  void LevelUp(Ladder::Climb climb, int level);

  void SetPlanet(Picture picture);
  /// The window looks down on that planet's own place, such as "Heim"; space for any other name.
  void SetPlace(std::string_view planet);
  /// To the size that goes with a level.
  Routine GrowPlanet(int level);
  /// The planet in the window flies past, and another grows in its place over its own land.
  Routine FlyTo(Picture picture, std::string planet);

  void Update() override;
  void LateUpdate() override;

 private:
  void AddWindow();
  void AddRoute();
  void AddDashboard();
  void AddCrew();
  void AddTopBar();
  Routine Boost();
  Routine ChangeGear();
  Routine Announce(int level);

  Ref<Label> correctCount_, liveCount_, level_;
  Ref<Sprite> planet_, goal_, ship_;
  Ref<Particles> stars_;
  std::vector<Ref<Panel>> meter_, redLights_;
  Ref<Panel> boostButton_, redFlash_;
  Ref<Object> dashboard_, gearStick_, crew_;
  /// Space with its stars until a planet's place is seen; then that place.
  Ref<Object> space_, place_;
  bool lastLife_ = false;
};

Ref<Cockpit> AddCockpit(Ref<Node> parent);

}  // namespace vorby::topics
