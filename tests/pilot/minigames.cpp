/*
 * Keeps track of whether a test has seen its minigame's end, which the pilot's taps, waits and
 * reads ask through EndUnseen. The controller whose end was seen stays in endSeen_, so another
 * controller's end counts as unseen again. Only the first look at an end is told on, with whether
 * the play's loop made it.
 */
#include "engine/input/pointer.h"
#include "framework/minigame/generic_settings.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr char kEndPage[] = "EndGameMenu2";

Ref<GenericSettings> EndedGame() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  return game && game->reachedEndGame ? game : Ref<GenericSettings>();
}

}  // namespace

bool Pilot::GameOver() const {
  if (!EndedGame()) return false;
  SeeTheEnd(/*byItsLoop=*/true);
  return true;
}

int Pilot::Score() const {
  SeeTheEnd();
  return GenericSettings::Current()->scoreCount;
}

bool Pilot::EndUnseen() const {
  if (!options_.stopsAtTheEnd) return false;
  const Ref<GenericSettings> game = EndedGame();
  return game && Ref<Node>(game) != endSeen_;
}

void Pilot::SeeTheEnd(bool byItsLoop) const {
  const Ref<GenericSettings> game = EndedGame();
  if (!game || Ref<Node>(game) == endSeen_) return;
  endSeen_ = game;
  if (options_.stopsAtTheEnd) TellTheEndSeen(byItsLoop);
}

bool Pilot::SeesTheEndIn(Ref<Node> node) const {
  for (; node; node = node->parent()) {
    if (node->name() != kEndPage) continue;
    SeeTheEnd();
    return true;
  }
  return false;
}

bool Pilot::TapUnlessOver(std::string_view textOrName) {
  // It looks at the game for the test, which has not seen its end by this.
  WaitUntil([&] { return EndedGame() || CanTap(textOrName); }, 3);
  // EndedGame leaves the end unseen; asked first, it keeps a like-named button on the end page
  // from being tapped.
  return !EndedGame() && TapIfThere(textOrName);
}

}  // namespace vorby
