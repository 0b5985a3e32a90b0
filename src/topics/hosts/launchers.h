// How the hub and an app's menu start the topic games.
#pragma once

#include "service/game_choice.h"
#include "topics/common/stored_values.h"

namespace vorby::topics {

inline constexpr char kRatingScene[] = "Levels/Vadoriraru/Intervention/InterventionLevel";
inline constexpr char kEndlessScene[] = "Levels/Vadoriraru/Intervention/EndlessLevel";
inline constexpr char kMathsCatchUpScene[] = "Levels/Vadoriraru/CatchUpAssessment/CatchUpAssessmentLevel";
inline constexpr char kLiteracyCatchUpScene[] = "Levels/Vadoriraru/LiteracyCatchUp/LiteracyCatchUpLevel";

/// The hub's choice of app. As the hub starts it drops the last app's "StoredValues".
class AppSelection : public Component {
 public:
  /// Opens a subject's menu, or a test's own scene. `app` is a place in the save object's `allAppInfo`.
  static void PickApp(int app);

  void Start() override;
};

/// The buttons of an app's menu. As the menu starts it clears the last game's selection and flags.
/// The topics are chosen on `GenericGetZavadText::Current()`.
class SpellingLoadLevel : public Component {
 public:
  /// The picker has put what is to be learnt into the save object.
  void LearnGame(const std::string& level);
  /// Does nothing until a topic is chosen.
  void PracticeGame();
  void StartRatingGame();
  void StartEndlessGame();

  void OnCreate() override;
};

/// Forgets all that an earlier tables check, spelling test or arithmetic test was set to.
void ForgetTestChoices(GameChoice& choice);
/// Forgets only the form of the tables check that a homework or a cup asked for, and keeps the pupil's own choices.
void ForgetSetTest(GameChoice& choice);

}  // namespace vorby::topics
