/*
 * Wraps the current edition in the story menu's own on entry and puts it back on leaving. In
 * between, results go into the menu's save and a game left leads back to the menu.
 */
#include "editions/legacy/story_menu_edition.h"

#include "editions/legacy/saving.h"
#include "framework/edition_handover.h"
#include "framework/scene_change.h"

namespace vorby::legacy {

bool StoryMenuEdition::Has(Feature feature) const {
  switch (feature) {
    case Feature::School:
    case Feature::AllSubjects:
      return true;
    default:
      return false;
  }
}

void StoryMenuEdition::LeaveGame(GameKind) {
  LoadingScreen::doesSave = false;
  GoTo(kStoryMenu);
}

void StoryMenuEdition::TakeResult(const GameResult& result) {
  const Ref<Saving> save = Saving::save;
  if (!save || result.kind != GameKind::Level || result.levelId.empty() || result.learnMode || !result.finished) return;
  save->SetScore(result.levelId, result.score);
  // The id stays set until the menu's Start puts it back to 0, so 0 means no homework.
  if (save->onAssignment != 0) save->StartRoutine(save->SendAssignment(result.levelId, result.score));
  save->DoSave();
  if (save->loggedIn) save->StartRoutine(save->DelayedSave());
}

void EnterStoryMenu() {
  // Wrapping a second time would make this edition its own outer one, and leaving would lead back
  // here.
  if (!dynamic_cast<StoryMenuEdition*>(&CurrentEdition())) {
    UseEdition(std::make_unique<StoryMenuEdition>(TakeEdition()));
  }
  LoadingScreen::doesSave = false;
  GoTo(kStoryMenu);
}

void LeaveStoryMenu() {
  auto* inside = dynamic_cast<StoryMenuEdition*>(&CurrentEdition());
  std::unique_ptr<Edition> outer = inside ? inside->TakeOuter() : nullptr;
  // Must come before HubScene() is asked, which in this edition names the story menu itself.
  if (outer) UseEdition(std::move(outer));
  LoadingScreen::doesSave = false;
  GoTo(CurrentEdition().HubScene());
}

}  // namespace vorby::legacy
