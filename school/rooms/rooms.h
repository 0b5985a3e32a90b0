// The players and rooms of multiplayer races. They last minutes, so they are kept in memory and not in the database.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "school/common/dates.h"
#include "school/rooms/relay.h"

namespace vorby::school {

/// A device that a pupil has signed in for multiplayer. Other players learn its id and, of a host, the pupil's name.
struct Player {
  int id = 0;
  Id pupil_id = 0;
  std::string name;  ///< The pupil's, as the school gave it.
  Id school_id = 0;
  Id class_id = 0;
  Time expires = 0;
};

/// A player in a room.
struct Member {
  int player_id = 0;
  Id pupil_id = 0;
  Time heard = 0;  ///< When it last made a request of the room.
  Json data = Json::object();
  std::optional<int> client;  ///< Its id on the relay, once it is connected.
};

/// A relay and the lobby through which players find it.
struct Room {
  int id = 0;
  Id school_id = 0;
  Id host_pupil_id = 0;
  std::string host_name;  ///< The pupil's, so that a copy of the class's race can be told from it.
  Id class_id = 0;        ///< The host's.
  std::string join_code;
  std::vector<Member> members;  ///< The host is the first.
  Relay relay;

  std::string name;  ///< Empty until the host has made the lobby.
  int max_players = 0;
  Json data = Json::object();
  bool locked = false;

  bool full() const { return std::ssize(members) >= max_players; }
  /// Null for a player who is not in it.
  Member* Find(int player_id);
};

/// Whoever uses it holds `mutex`. What it cannot find, it refuses by throwing a Refusal.
class Rooms {
 public:
  /// A member who makes no request for longer has gone, and a room goes with its host.
  static constexpr Time kLongestSilence = 20;
  /// A further sign-in ends the pupil's oldest.
  static constexpr int kMostPlayersPerPupil = 32;
  /// Rooms that one pupil's players may host at once, so that no pupil can fill the list.
  static constexpr int kMostRoomsPerPupil = 3;

  std::mutex mutex;

  /// Seats that one pupil's players may take in a room: the game shows one for each device, under the pupil's name, so
  /// that one pupil cannot fill a race.
  static constexpr int kMostSeatsPerPupil = 1;

  /// The new player's token. Of `pupil`, only the id and the pupil's name, school and class are kept.
  std::string SignIn(const Player& pupil, Time now);
  const Player& PlayerOf(std::string_view token, Time now) const;
  /// The pupil whose player holds the token, if any.
  std::optional<Id> PupilOf(std::string_view token) const;

  /// A player is in one room at most: these two first take them out of any other. Open throws a Refusal (409) when
  /// the pupil hosts as many as they may, and Admit when the pupil's other devices hold their seats in the room.
  Room& Open(const Player& host, Time now);
  Member& Admit(Room& room, const Player& player, Time now);
  void Leave(int player_id);
  /// Ends the players of pupils who have signed out or been barred.
  void EndPlayersOf(const std::set<Id>& pupils);
  /// The pupils who have players.
  std::set<Id> PupilsPlaying() const;
  void DropSilent(Time now);

  /// Only those of the player's own school can be found.
  Room& WithId(int id, const Player& player);
  Room& WithJoinCode(std::string_view join_code, const Player& player);
  const std::map<int, Room>& all() const { return rooms_; }

 private:
  std::map<std::string, Player> players_;  ///< By the digest of the token.
  std::map<int, Room> rooms_;
  int last_player_id_ = 0;
  int last_room_id_ = 0;
};

}  // namespace vorby::school
