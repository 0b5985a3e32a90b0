// What Symbol Swapper and Slithery Snake share: numbers are earned on the left of the stage, kept in a store, and
// dragged into a written calculation on the right.
#pragma once

#include <functional>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/meso/common/calculation_sheet.h"
#include "story/meso/common/number_store.h"

namespace vorby::meso {

class WrittenMethodGame : public GenericSettings {
 public:
  /// Where a game's board or field lies.
  static constexpr Vec2 kFieldCentre{8.4, 9.4};

  /// The hints, in the order in which they come, and the warning for a number that has run out.
  struct Texts {
    std::string earn, turnPage, drag, warning;
  };

  int baseScore = 0;  ///< for a finished calculation
  bool warnsOnce = false;

  /// Adds the store, the paper and the hints to the scene. `firstHand` makes the hand that shows how numbers are
  /// earned, on the game's own board or control.
  void AddDesk(Scene& scene, int pageCount, const Texts& texts,
               const std::function<Ref<Object>(Ref<GennericTutorial>)>& firstHand);
  /// As `GenericSettings::Start`, then shows the first calculation. An override calls the base.
  void Start() override;

 protected:
  /// At the start, and after each finished calculation has been celebrated: the next calculation.
  virtual WrittenCalculation GenerateQuestion() = 0;
  /// When the pupil turns the store's page: shows where that page's numbers are earned.
  virtual void ShowPage(int page) = 0;
  /// When a calculation is finished, after its points and tick, before the next one.
  virtual void Celebrate() = 0;

  void Earn(int digit, int page, int count);
  /// The pupil has found out how to earn numbers.
  void LeaveFirstHint();
  const NumberStore& store() const { return *store_; }

 private:
  enum Hint { kEarnHint, kTurnPageHint, kDragHint };

  void TurnPage();
  void Drop(int digit, Vec3 position);
  void Warn();
  Routine Correct();

  Ref<NumberStore> store_;
  Ref<CalculationSheet> sheet_;
  Ref<GennericTutorial> tut_;
  std::string warning_;
  Ref<Object> warningObject_;
  bool warned_ = false;
};

}  // namespace vorby::meso
