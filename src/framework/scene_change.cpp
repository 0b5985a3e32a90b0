/*
 * GoTo fills in the request before it loads the scene that carries it out.
 */
#include "framework/scene_change.h"

#include "engine/scene/scene.h"
#include "framework/edition.h"

namespace vorby {

void GoTo(std::string stage) {
  LoadingScreen::stage = std::move(stage);
  LoadScene("App/Loading");
}

void QuitToMenu() { CurrentEdition().LeaveGame(GameKind::Level); }

}  // namespace vorby
