/*
 * Holds who is signed in for races and which rooms they sit in, as two maps linked by player id.
 * SignIn hands out a token and stores the player under its digest; later requests come back
 * through PlayerOf, which digests the token again. Players leave a room through Leave, be it for
 * another room, after a long silence or because their sign-in has ended. References to rooms and
 * members point into these containers, so they last only until a call that removes or adds entries
 * there.
 */
#include "school/rooms/rooms.h"

#include <algorithm>

#include "school/common/secrets.h"

namespace vorby::school {
namespace {

/// After this the pupil must be admitted again, so one who has been barred meanwhile is not.
constexpr Time kPlayerLifetime = 8 * kHour;

Refusal NoSuchRoom() { return Refusal(Status::kNotFound, "That room has closed."); }

}  // namespace

Member* Room::Find(int player_id) {
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const Member& each) { return each.player_id == player_id; });
  return found == members.end() ? nullptr : &*found;
}

std::string Rooms::SignIn(const Player& pupil, Time now) {
  std::map<int, std::string> earlier;
  for (const auto& [digest, player] : players_) {
    if (player.pupil_id == pupil.pupil_id) earlier[player.id] = digest;
  }
  // The map of players is in digest order, so `earlier` sorts the pupil's own by id; ids only
  // grow, so the first is the oldest. With players 5 to 36 signed in, which is 32, player 5 goes
  // and the new one makes 32 again. Erasing a player does not touch the rooms, hence the Leave.
  if (std::ssize(earlier) >= kMostPlayersPerPupil) {
    Leave(earlier.begin()->first);
    players_.erase(earlier.begin()->second);
  }
  std::string token = NewToken();
  players_[Digest(token)] = {.id = ++last_player_id_,
                             .pupil_id = pupil.pupil_id,
                             .name = pupil.name,
                             .school_id = pupil.school_id,
                             .class_id = pupil.class_id,
                             .expires = now + kPlayerLifetime};
  return token;
}

const Player& Rooms::PlayerOf(std::string_view token, Time now) const {
  const auto found = players_.find(Digest(token));
  if (found == players_.end() || found->second.expires <= now) {
    throw Refusal(Status::kUnauthorised, "The player was not recognised.");
  }
  return found->second;
}

// Unlike PlayerOf, this does not look at the expiry: a token past its time still gives its pupil
// while the entry is there.
std::optional<Id> Rooms::PupilOf(std::string_view token) const {
  const auto found = players_.find(Digest(token));
  return found == players_.end() ? std::nullopt : std::optional(found->second.pupil_id);
}

Room& Rooms::Open(const Player& host, Time now) {
  // Leaving comes before the count, so a room that this player hosted is already closed. A pupil
  // with three rooms, one of them on this device, is down to two and may open another. If all
  // three are on other devices the call is refused, and this player has left its old room even so.
  Leave(host.id);
  const auto hosted = std::count_if(rooms_.begin(), rooms_.end(),
                                    [&](const auto& entry) { return entry.second.host_pupil_id == host.pupil_id; });
  if (hosted >= kMostRoomsPerPupil) {
    throw Refusal(Status::kConflict, "You have races open on other devices: close one of them first.");
  }
  const int id = ++last_room_id_;
  Room& room = rooms_[id] = {.id = id,
                             .school_id = host.school_id,
                             .host_pupil_id = host.pupil_id,
                             .host_name = host.name,
                             .class_id = host.class_id,
                             .join_code = NewToken()};
  Admit(room, host, now).client = room.relay.Connect(now);
  return room;
}

Member& Rooms::Admit(Room& room, const Player& player, Time now) {
  // The player's own seat is left out of the count. The check runs before Leave, so a refused
  // player keeps the room they were in.
  const auto seats = std::count_if(room.members.begin(), room.members.end(), [&](const Member& member) {
    return member.pupil_id == player.pupil_id && member.player_id != player.id;
  });
  if (seats >= kMostSeatsPerPupil) throw Refusal(Status::kConflict, "You are in that race on another device.");
  Leave(player.id);
  return room.members.emplace_back(Member{.player_id = player.id, .pupil_id = player.pupil_id, .heard = now});
}

void Rooms::Leave(int player_id) {
  for (auto& entry : rooms_) {
    Room& room = entry.second;
    const Member* member = room.Find(player_id);
    if (member == nullptr) continue;
    if (member == &room.members.front()) {
      rooms_.erase(int{room.id});
    } else {
      if (member->client) room.relay.Disconnect(*member->client);
      std::erase_if(room.members, [&](const Member& each) { return each.player_id == player_id; });
    }
    return;
  }
}

void Rooms::EndPlayersOf(const std::set<Id>& pupils) {
  for (auto it = players_.begin(); it != players_.end();) {
    if (pupils.contains(it->second.pupil_id)) {
      // Leave changes the rooms but not `players_`, so `it` is still valid for the erase.
      Leave(it->second.id);
      it = players_.erase(it);
    } else {
      ++it;
    }
  }
}

std::set<Id> Rooms::PupilsPlaying() const {
  std::set<Id> pupils;
  for (const auto& entry : players_) pupils.insert(entry.second.pupil_id);
  return pupils;
}

void Rooms::DropSilent(Time now) {
  // The ids are gathered first because Leave erases from the containers being walked. If a host's
  // room has gone, Leave finds nothing for its other silent members and does nothing.
  std::vector<int> silent;
  for (const auto& entry : rooms_) {
    for (const Member& member : entry.second.members) {
      if (now - member.heard > kLongestSilence) silent.push_back(member.player_id);
    }
  }
  for (const int player_id : silent) Leave(player_id);
}

Room& Rooms::WithId(int id, const Player& player) {
  const auto found = rooms_.find(id);
  // A room of another school gets the same refusal as one that does not exist, so the answer does
  // not tell them apart.
  if (found == rooms_.end() || found->second.school_id != player.school_id) throw NoSuchRoom();
  return found->second;
}

Room& Rooms::WithJoinCode(std::string_view join_code, const Player& player) {
  for (const auto& [id, room] : rooms_) {
    if (SameSecret(room.join_code, join_code)) return WithId(id, player);
  }
  throw NoSuchRoom();
}

}  // namespace vorby::school
