// The school edition: a pupil signs in to a school, and every result goes into `ZavadSave`, which sends it to the
// school service.
#pragma once

#include "framework/edition.h"

namespace vorby {

class SchoolEdition : public Edition {
 public:
  bool Has(Feature feature) const override;
  /// The hub, or an app's menu when the school has a single app.
  std::string FirstMenu() const override;
  std::string HubScene() const override;
  /// To the hub after homework, the daily workout, a test or an app that has no menu; else to the app's menu.
  void LeaveGame(GameKind kind) override;
  /// A level's score is kept as its best, earns experience by its gems and pays for the daily workout; a topic game's
  /// may become the app's rating and earns its points as experience. The answers become the next upload's submission,
  /// and the save is sent, except after a learn round. Nothing is kept with nobody signed in.
  void TakeResult(const GameResult& result) override;
};

}  // namespace vorby
