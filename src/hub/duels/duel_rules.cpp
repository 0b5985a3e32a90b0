/*
 * Turns a duel record into what one pupil should see, either as a row among the open duels or as
 * the final score. Both entry points work from the record and the given id alone and keep no
 * state, so they can be called in any order.
 */
#include "hub/duels/duel_rules.h"

#include <algorithm>

#include "texts/app_words.h"

namespace vorby::menu {
namespace {

constexpr size_t kPlayers = 2;

bool IsDuelReadyToPlay(const DuelData& duel) {
  return duel.pupils.size() == kPlayers && duel.pupils[0].pivot.accepted && duel.pupils[1].pivot.accepted;
}

std::string FindOpponentName(const DuelData& duel, int ownId) {
  if (duel.pupils.size() != kPlayers) return "Opponent Data Missing";
  for (const DuelPupil& pupil : duel.pupils) {
    if (pupil.id != ownId) return pupil.username;
  }
  return "Error: Self Duel Found";
}

}  // namespace

DuelSlot SlotFor(const DuelData& duel, int ownId) {
  const std::string name = FindOpponentName(duel, ownId);
  if (!IsDuelReadyToPlay(duel)) {
    // Expiry is tested before acceptance, so a challenge that has run out shows no buttons even
    // when `pupil_accepted` is set.
    if (duel.is_expired) return {name, "This challenge has run out."};
    if (duel.pupil_accepted) return {name, "Waiting for them to accept.", "", "Cancel"};
    return {name, "You have been challenged!", "Accept", "Ignore"};
  }
  if (duel.scores.size() >= kPlayers) return {name, "You have both played."};
  // At most one score is left here. If it is this pupil's, they wait with only Cancel; with no
  // score, or the other's, Play is offered too.
  const bool played = std::any_of(duel.scores.begin(), duel.scores.end(),
                                  [&](const DuelScoreData& score) { return score.pupil_id == ownId; });
  return {AppText("{} - In Progress", name), played ? "Waiting for them to play." : "It is your turn.",
          played ? "" : "Play", "Cancel"};
}

DuelOutcome OutcomeOf(const DuelData& duel, int ownId) {
  DuelOutcome outcome;
  for (const DuelScoreData& score : duel.scores) {
    (score.pupil_id == ownId ? outcome.own : outcome.theirs) = score.correct;
    for (const DuelPupil& pupil : duel.pupils) {
      if (pupil.id == score.pupil_id && pupil.id != ownId) outcome.opponent = pupil.username;
    }
  }
  return outcome;
}

}  // namespace vorby::menu
