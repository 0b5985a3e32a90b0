/*
 * Keeps a state for each of the hub's lists in the save's internals: the request routines write
 * it, and pages read it through `ZavadSave::save`, which must not be null then.
 */
#include "service/fetch_state.h"

#include "service/internals.h"

namespace vorby {

void NoteAsked(ZavadSave& save, Listing listing) { save.internals().fetches[listing] = FetchState::Awaited; }

void NoteAnswer(ZavadSave& save, Listing listing, bool came) {
  save.internals().fetches[listing] = came ? FetchState::Came : FetchState::Failed;
}

FetchState StateOf(Listing listing) { return ZavadSave::save->internals().fetches[listing]; }

std::string EmptyText(Listing listing, std::string whenEmpty) {
  const FetchState state = StateOf(listing);
  if (state == FetchState::Came) return whenEmpty;
  return state == FetchState::Failed ? notices::kUnreachable : "Asking your school...";
}

// Goes by the `duel_id` field of the uploads still queued.
bool DuelResultIsWaiting(int duelId) {
  return ZavadSave::save->internals().queue.Holds("duel_id", std::to_string(duelId));
}

}  // namespace vorby
