// The language lines of multiplayer, in content/texts/English/60.tsv.
#pragma once

namespace vorby::multiplayer::line {

inline constexpr int kWelcome = 6001, kNoLobbies = 6002, kLooking = 6003, kHowToPlay = 6004, kWaitingForHost = 6005;

/// Why something could not be done.
inline constexpr int kGone = 6011, kFull = 6012, kLocked = 6013, kUnreachable = 6014;
inline constexpr int kNeedsName = 6015, kNeedsSize = 6016;

inline constexpr int kCarryOnAlone = 6021;

}  // namespace vorby::multiplayer::line
