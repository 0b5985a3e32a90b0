// What both stages of the dragon crossing share: Vorby walks along a bank, jumps onto a dragon and is carried up to
// the next bank. After two rows of dragons he starts again from the foot.
#pragma once

#include <array>

#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/heim/common/grammar_settings.h"
#include "story/heim/dragon_crossing/dragon.h"

namespace vorby::heim::dragon_crossing {

/// Heights in the world: of the first bank, from a bank to its dragons' backs, and from one bank to the next.
inline constexpr float kFirstBankY = 2.9f, kJumpHeight = 5.6f, kBankSpacing = 8.4f;
inline constexpr int kRows = 2;
constexpr float BankY(int row) { return kFirstBankY + row * kBankSpacing; }

class DragonSettings : public GrammarSettings {
 public:
  Ref<kit::Character> vorby;
  Ref<Steering> arrows;
  std::array<std::vector<Ref<Dragon>>, kRows> dragonRows;
  Ref<Node> fadeScreen;
  Ref<GennericTutorial> tutorial;
  float walkSpeedMax = 8;  ///< units a second, before the multiplier

  /// Walking and flying are faster for an abler pupil.
  float speedMult() const { return 1 + currentLevel / 5.f; }
  void JumpForward();
  /// A dragon is touching Vorby. It counts only while he is in the air.
  void HandleVorbyLanding(Ref<Dragon> landedDragon);

  void Start() override;
  void PhysicsStep() override;
  void update() override;

 protected:
  /// Draws a question and deals it to the row ahead.
  virtual void NewQuestion() = 0;
  /// From take-off until Vorby stands on a bank again.
  virtual Routine Jump() = 0;

  void SetupDragonRow(const std::vector<std::string>& options);
  bool OnLastRow() const { return currentRow_ == kRows - 1; }
  size_t RowLength() const { return dragonRows[currentRow_].size(); }
  Vec3 MiddleOfBank() const { return {kStageCentre.x, BankY(currentRow_)}; }
  Vec3 AboveVorby() const;

  // The steps of a jump. The first two stop early when a dragon catches him.

  Routine Rise();
  Routine Fall();
  Routine CenterVorbyOnDragon();
  Routine SinkWithDragon();
  Routine ComeBack(Vec3 place, float afterSeconds);
  /// Hops off the dragon, and walks to the middle of the bank above. The camera follows.
  Routine ClimbOntoBank();
  /// Asks the next question, on the row above.
  void FaceNextRow();
  Routine FadeToFirstBank(float secondsEachWay);
  /// With a new question.
  void StartFromFirstBank();
  void ReturnToFirstBank();

  bool canMove = true;
  bool airborne = false;
  Ref<Dragon> ridden;

 private:
  void MoveVorby();
  void Dismount();
  Routine JumpAndRecover();

  int currentRow_ = 0;
  float walkSpeed_ = 0;
};

}  // namespace vorby::heim::dragon_crossing
