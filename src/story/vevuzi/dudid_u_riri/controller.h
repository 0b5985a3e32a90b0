// Dudid U Riri: at a dinosaur hatchery numbered eggs pop up out of their holes and sink again, like moles. The pupil
// taps the egg with the next number in the clue's multiple: a hammer cracks it, and a baby dinosaur hatches and runs
// off to the nursery. Ten right eggs finish a multiple, and after the last the time left turns into score. With the
// place-value sheet the clue asks a question instead, the eggs carry its answers, and the clock ends the game.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"

namespace vorby::vevuzi::dudid_u_riri {

class LevelFourSettings_Vevuzi;

/// One hole of the hatchery: where an egg stands when it is up, and the window above the ground in which it shows.
struct EggSpot {
  Vec3 place;
  Ref<Sprite> window;
};

/// An egg on the field. Tapping it starts `Hatch`. Where the scene asks for several taps, the first stops a right egg
/// where it stands, crazed, and the last cracks it; a decoy cracks at once.
class HatchEggs : public Component {
 public:
  Ref<LevelFourSettings_Vevuzi> player;
  /// The number, on a paper tag across the egg.
  Ref<Panel> tag;
  Ref<Label> number;
  Ref<Sprite> whole, cracked;
  /// Optional: the egg with a crack across it, shown between the first tap and the last.
  Ref<Sprite> crazed;
  Ref<BoxCollider> box;  ///< on only while the egg is up
  /// Its place in a set while counting; the answer it carries from the sheet.
  int myNum = 0;
  std::string myString;
  /// It still pops up and down; cleared once it is tapped.
  bool movable = true;
  Ref<Object> dinoPrefab, hammerPrefab;
  Vec3 dinoSpawn, hammerSpawn;

  void OnTap() override;
  /// Shows it only inside that hole's window, so that it rises out of the ground.
  void ShowIn(Ref<Sprite> window);
  /// Takes a finger only on what shows of it above the hole at `rim`, so that its box never lies unseen in the
  /// ground below.
  void FitBoxAbove(float rim);

 private:
  Routine Hatch();

  int taps_ = 0;
  bool striking_ = false;
};

/// A hatched baby dinosaur: it hops out of its egg down to the path, then runs along it to the nursery.
class DinoRunning : public Component {
 public:
  Vec3 nurseryPos;
  float pathHeight = 2;
  static constexpr float kRunSpeed = 10;  ///< units a second

  void Start() override;

 private:
  Routine DinoRun();
};

/// What a scene can add to the hatchery: a show of its own after the last right egg, which the time left waits for
/// before it turns into score.
class HatcheryFinale : public Component {
 public:
  virtual bool running() const = 0;
};

class LevelFourSettings_Vevuzi : public GenericSettings {
 public:
  Ref<Label> clue;
  /// Optional, under the clue while counting: the count so far and a "?" for the next number.
  Ref<Label> trail;
  /// The multiples counted, in order.
  std::vector<int> allMults;
  std::vector<EggSpot> eggSpots;
  Ref<Object> eggPrefab;
  /// The eggs carry the place-value sheet's answers instead of multiples.
  bool storedText = false;
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> vorby;
  /// The clue template, with "?" where a multiple's name goes.
  std::string clueTemplate;
  /// The taps of the hammer that crack an egg.
  int tapsToHatch = 1;
  /// Optional.
  Ref<HatcheryFinale> finale;

  void Begin() override;
  /// A tapped egg: whether it was the right one.
  bool CheckEggs(int which);
  bool CheckEggString(const std::string& answer);
  /// Whether the egg carries the right number or answer: a decoy cracks at its first tap.
  bool IsRight(const HatchEggs& egg) const;

  float eggSpeed() const { return eggSpeed_; }
  int numberCorrect() const { return numberCorrect_; }
  int currentMult() const { return currentMult_; }
  const std::string& correctAnswerString() const { return correctAnswerString_; }

 private:
  void GenerateMap();
  void ShowTrail();
  void GenerateEasyMap();
  void SpawnEasyQuestion();
  Ref<HatchEggs> NewEgg(const std::string& text);
  void ShuffleAndStart();
  bool Checked(bool right);
  /// Pops `egg` up and down in free holes until it is tapped; it first peeps out after `firstWait` seconds.
  Routine MoveEggs(Ref<HatchEggs> egg, float firstWait);
  Routine HideAllEggs();
  Routine PreGenChecks();
  /// Moves `egg` steadily from one place to another in `seconds`.
  Routine Rise(Ref<HatchEggs> egg, Vec3 from, Vec3 to, float seconds);

  int numberCorrect_ = 0, currentMult_ = 0;
  std::vector<std::string> multNames_, questions_;
  std::string correctAnswerString_;
  std::vector<Ref<HatchEggs>> eggs_;
  std::vector<bool> spotsTaken_;
  float eggSpeed_ = 2.5f;
};

}  // namespace vorby::vevuzi::dudid_u_riri
