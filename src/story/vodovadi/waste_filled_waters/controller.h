// Waste-Filled Waters: barrels of toxic waste rise from Vodovadi's polluted water, each showing a fraction equal to one
// quarter, one half or three quarters. The pupil steers the cleaning robot over a barrel and fires the ray of the
// decimal that the fraction is worth: a right grab makes the water 5 % purer, a wrong one dirtier. At 100 % the seconds
// left turn into points. In the spoken stage the barrels show "?" and say their fraction when tapped, or,
// where nothing can be heard, show it written.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/vodovadi/waste_filled_waters/barrels.h"

namespace vorby::vodovadi::waste_filled_waters {

/// The stage whose barrels are only heard.
inline constexpr int kSpokenStage = 4;

class LevelSevenSettings_Vodovadi : public GenericSettings {
 public:
  int stage = 1;
  /// The colour of the water at 0 % and at 100 %.
  std::array<Colour, 2> purityColours{Hex(0x6F8F2F), Hex(0x2FA8E0)};
  Colour currentColour;
  /// The water's two bands, tinted with the purity, and the purity bar between them.
  std::vector<Ref<Panel>> needingPurified;
  Ref<Panel> sky;  ///< `kit::Sky`, which clears with the water
  Ref<kit::ProgressBar> purityBar;
  Ref<Label> textBar;
  std::string purityLabel = "Water Purity: ?%";
  /// Says a barrel's fraction: the lead-in, then its words from the level's table.
  Ref<GenericSpeechHandler> speaker;
  std::string introClip;
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> vorby;

  void Begin() override;
  using GenericSettings::Answer;
  /// A grab has ended: the barrel was the ray's fraction or not.
  void Answer(bool correct);
  void SetPurity();
  void SayFraction(const Barrel& barrel);
  int correctAnswers() const { return correctAnswers_; }

 private:
  int correctAnswers_ = 0;
};

class BarrelAnim;

/// The cleaning robot, steered along the water, with a magnet ray for each base fraction.
class MagBot : public Component {
 public:
  float speed = 6;         ///< units a second, to the right
  float leftSpeed = 5;     ///< units a second, to the left
  Vec2 sideLimits{3, 29};  ///< its lowest and highest x
  float reach = 7.5f;      ///< how far below it a ray grabs
  float coneDegrees = 15;  ///< how far from straight down
  std::array<Ref<Node>, 2> jets;
  Ref<Node> beam;        ///< shown while a barrel is pulled
  Ref<Node> background;  ///< drifts a sixteenth of the robot's way from the middle of the stage
  Ref<LevelSevenSettings_Vodovadi> settings;
  Ref<GennericTutorial> tutorial;
  Ref<Node> spawns;  ///< the spawn points, whose children are their barrels

  void Left();
  void Right();
  /// Bound to the ray buttons: the first value is the ray's base fraction.
  void Grab(const std::vector<std::string>& values);
  bool running() const { return running_; }

  void Start() override;
  void Update() override;

 private:
  Routine Magnetise(Ref<BarrelAnim> barrel, float seconds, int chosen);
  void Fly(bool on);

  bool movedThisFrame_ = false;
  bool running_ = false;
  float backgroundHome_ = 0;
  float flicker_ = 0;
};

/// A place in the water where a barrel rises, and another comes five seconds after it has been taken.
class BarrelSpawn : public Component {
 public:
  Ref<Object> barrels;  ///< the barrel to copy
  Ref<LevelSevenSettings_Vodovadi> settings;
  float refill = 5;  ///< seconds
  float rise = 10;   ///< how far below it a barrel starts

  void Start() override;
  void Update() override;

 private:
  void Spawn();

  float timer_ = 0;
  bool spawning_ = false;
};

/// A barrel: its fraction, and its label, which shows once it has risen.
class BarrelAnim : public Component {
 public:
  Barrel barrel;
  Ref<Node> label;
  Ref<Label> fraction;
  Ref<LevelSevenSettings_Vodovadi> settings;
  bool detached = false;  ///< risen and ready to be grabbed

  /// At the end of its rise.
  void Detach();
  void HideFraction() { label->SetActive(false); }
  /// In the spoken stage a tap says its fraction.
  void OnTap() override;
};

/// A button that acts every frame while it is held, and the arrow key that does the same.
class HoldButton : public Component {
 public:
  std::function<void()> whileHeld;
  std::string key;

  void OnPress() override { held_ = true; }
  void OnRelease() override { held_ = false; }
  void OnPressCancelled() override { held_ = false; }
  void OnDisable() override { held_ = false; }
  void Update() override;

 private:
  bool held_ = false;
};

}  // namespace vorby::vodovadi::waste_filled_waters
