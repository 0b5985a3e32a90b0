// How the latest request for each of the hub's lists has fared, so that a page can tell "nothing" from "no answer".
#pragma once

#include <string>

namespace vorby {

enum class Listing { Homework, League, TopicStats, Rank, Clash, Cup, CupEntries, Duels };

enum class FetchState { Awaited, Came, Failed };

FetchState StateOf(Listing listing);

/// What to show in the place of a list that has no entries: `whenEmpty` only once the school has said so.
std::string EmptyText(Listing listing, std::string whenEmpty);

/// Whether the pupil has played that duel, though the school may not know it yet.
bool DuelResultIsWaiting(int duelId);

}  // namespace vorby
