// The spaceship of the rating game, the endless game and the catch-up assessments: its window, dashboard and top bar.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/widgets/generic_menus.h"
#include "topics/common/question_view.h"
#include "topics/common/subject.h"
#include "topics/hosts/scoring.h"

namespace vorby {
class Particles;
}

namespace vorby::topics {

class Cockpit : public Component {
 public:
  /// The first holds the second (with the route), the dashboard, the crew and Vorby.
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
  /// The subject's own place, as its topic game has it, with Vorby and the subject's mascot at the left.
  void SetSubject(const Subject& subject);
  /// Vorby cheers a right answer and droops at a wrong one, as he does in the topic games.
  void React(bool right);
  /// To the size that goes with a level.
  Routine GrowPlanet(int level);
  /// The planet in the window flies past, and another grows in its place over the subject's own land.
  Routine FlyTo(Picture picture, const Subject* subject);

  void Update() override;
  void LateUpdate() override;

 private:
  void AddWindow();
  void AddRoute();
  void AddDashboard();
  void AddCrew();
  /// Vorby alone when there is no subject.
  void ShowOnlookers(const Subject* subject);
  void AddTopBar();
  /// At a cruise or boosted.
  void StreamStars(bool boosted);
  Routine Boost();
  Routine ChangeGear();
  Routine Announce(int level);

  Ref<Label> correctCount_, liveCount_, level_;
  Ref<Sprite> planet_, goal_, ship_;
  Ref<Particles> stars_;
  std::vector<Ref<Panel>> meter_, redLights_;
  Ref<Panel> boostButton_, redFlash_;
  Ref<Object> dashboard_, gearStick_, crew_, onlookers_;
  Ref<kit::Character> vorby_;
  /// Space with its stars until a planet's place is seen; then that place.
  Ref<Object> space_, place_;
  bool lastLife_ = false;
};

Ref<Cockpit> AddCockpit(Ref<Node> parent);

}  // namespace vorby::topics
