// A flight with a percentage question. It takes no answers and has no end, so no menu leads to it.
#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/motion/travel.h"
#include "story/daverod/percentages_shooter/percentages.h"

namespace vorby::daverod::percentages_shooter {
namespace {

constexpr Rect kField{{2, 2}, {30, 12}};
constexpr float kShipSpeed = 6;

class FFSettings : public GenericSettings {
 public:
  Ref<Label> questionText;

  void StartGame() override {
    GenericSettings::StartGame();
    questionText->text = GenerateQuestion(scoreCount, Random()).text();
  }
};

/// The ship, which flies towards a held pointer. A mouse also turns it.
class FFVorby : public Component {
 public:
  void Update() override {
    if (!input::PointerHeld()) {
      // Only a mouse still points at something when it is not pressed.
      mouse_ = input::PointerPresent();
      return;
    }
    if (!GenericSettings::Current()->playing()) return;
    const Vec2 pointer = PointerAt(this).xy(), here = position().xy();
    if (mouse_ && pointer != here) SetAngle(AngleOf(pointer - here));
    const Vec2 target = NearestIn(kField, pointer);
    SetPosition(MoveTowards(here, target, kShipSpeed * DeltaTime()));
  }

 private:
  bool mouse_ = false;
};

void Build(Scene& scene) {
  const auto game = kit::Minigame<FFSettings>(
      scene,
      {.title = "Percentages", .goal = "Press and hold to steer Vorby's ship.", .seconds = 0, .music = "Daverod"});
  game->inactiveTime = INFINITY;
  kit::Space(scene);
  AddSprite(scene, "art/characters/ship-with-vorby", kField.centre(), 3)->Add<FFVorby>()->SetName("Ship");
  game->questionText = kit::Sign(scene, {16, 14.5}, {15, 2.1}, "", 12);
  game->controls.push_back(game->questionText);
}

const SceneEntry kScene("Unlisted/PercentagesShooter", Build);

}  // namespace
}  // namespace vorby::daverod::percentages_shooter
