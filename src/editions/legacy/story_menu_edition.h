// The story menu as an edition of its own: its planets' levels are played inside it, their scores go into its save,
// and the pupil comes back to its maps. It is entered from the hub and gives the pupil back to the hub's edition.
#pragma once

#include <memory>
#include <string>

#include "framework/edition.h"

namespace vorby::legacy {

inline constexpr char kStoryMenu[] = "StoryMenu";

class StoryMenuEdition : public Edition {
 public:
  explicit StoryMenuEdition(std::unique_ptr<Edition> outer) : outer_(std::move(outer)) {}

  bool Has(Feature feature) const override;
  std::string FirstMenu() const override { return kStoryMenu; }
  std::string HubScene() const override { return kStoryMenu; }
  /// Back to the story menu, which opens the map of the level that was played.
  void LeaveGame(GameKind kind) override;
  /// A level's better score goes into the story menu's table, where it may open the next level, and to the service.
  void TakeResult(const GameResult& result) override;

  /// The edition that the pupil came from, handed back.
  std::unique_ptr<Edition> TakeOuter() { return std::move(outer_); }

 private:
  std::unique_ptr<Edition> outer_;
};

/// From the hub into the story menu.
void EnterStoryMenu();
/// From the story menu back to the hub of the edition that the pupil came from.
void LeaveStoryMenu();

}  // namespace vorby::legacy
