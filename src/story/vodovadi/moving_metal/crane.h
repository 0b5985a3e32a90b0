// The magnet crane of Moving Metal: a trolley that runs along a rail, a chain of hinged links hanging from it and a
// magnet at its end, which pulls up the piece of metal below it and lets it fall again.
#pragma once

#include "engine/physics/body.h"
#include "engine/render/shapes.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/vodovadi/moving_metal/controller.h"

namespace vorby::vodovadi::moving_metal {

/// On the trolley, which has a kinematic body; each link and the magnet has a body and a hinge to the one above.
class RopePhysics : public Component {
 public:
  /// The links from the top, and the magnet last.
  std::vector<Ref<Body>> allRopes;
  int maxRopes = 18;
  /// Where the rope hangs from the trolley, in its local units.
  Vec3 pivot{0, -0.2f};
  /// Most the crane can go to the left (x) and to the right (y).
  Vec2 craneLimits;
  Ref<Steering> steering;
  /// The Grab button, the Drop button, and what is shown while the magnet pulls.
  Ref<Node> grabButton, dropButton, waitSign;
  Ref<Line> line;
  Ref<Object> beam;  ///< a template with a `BeamAnim`
  Ref<GennericTutorial> tutorial;
  /// Stages 2 and 3: the bin choice shown in place of the manual controls while a piece is held, and the crane's x
  /// over each bin.
  Ref<Node> bonus, inputArea;
  std::vector<float> positions;

  void Start() override;
  void Update() override;

  void Left() { Move(-1); }
  void Right() { Move(1); }
  /// A link more, so the magnet hangs lower.
  void AddRope();
  /// A link fewer; a link and the magnet always stay.
  void RemoveRope();
  /// Pulls up the piece below the magnet, or drops the one that it holds.
  void Grab();
  /// The bin choice: drives over the bin of that place in `positions` and drops the piece there.
  void AiControl(int index);

  Ref<Body> magnet() const { return allRopes.back(); }
  bool holding() const { return holding_; }

 private:
  int totalRopes() const { return static_cast<int>(allRopes.size()); }
  void Move(float side);
  /// Moves the rope below its top link, and what it holds.
  void LiftLoad(Vec3 by);
  /// The piece nearest the magnet among those that it can pull, if any.
  Ref<Object> Nearest() const;
  Routine Magnetise(float seconds);
  Routine MoveMachine(float seconds, float x);
  Routine ShootBeams();
  void ShowButtons(bool grab, bool drop);
  void DrawRope();

  Ref<LevelOneSettings_Vodovadi> settings_;
  Ref<Object> temp_;  ///< the piece that is pulled or held
  bool running_ = false, holding_ = false;
  bool shouldBeam_ = false, isBeam_ = false;
  float upDownCoolDown_ = 0;
};

/// A ray of the magnet's pull, which falls away from it and fades.
class BeamAnim : public Component {
 public:
  void Start() override;

 private:
  Routine Move();
};

}  // namespace vorby::vodovadi::moving_metal
