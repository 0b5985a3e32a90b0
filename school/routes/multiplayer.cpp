// Multiplayer: the anonymous sign-in, the lobbies and the relay.
#include <algorithm>
#include <map>
#include <tuple>

#include "school/rooms/rooms.h"
#include "school/routes/routes.h"

namespace vorby::school {
namespace {

constexpr Range kRoomSizes{2, 32};
constexpr std::size_t kMostListed = 15;
constexpr std::size_t kMostDataBytes = 4096;
/// The one value of a lobby that only its members may read.
constexpr const char* kJoinKey = "j";

/// A handler that answers the holder of a player's token, with the rooms to itself.
Handler ForPlayer(Json (*answer)(const Call&, const Player&)) {
  return [answer](const Call& call) {
    std::unique_lock lock(call.rooms.mutex);
    const Player player = call.rooms.PlayerOf(BearerToken(call.request), call.now);
    call.rooms.DropSilent(call.now);
    const Json reply = answer(call, player);
    lock.unlock();
    return JsonReply(reply);
  };
}

/// Also notes that the member is still there.
Member& RequireMember(const Call& call, Room& room, const Player& player) {
  Member* member = room.Find(player.id);
  if (member == nullptr) throw Refusal(Status::kForbidden, "You are not in that room.");
  member->heard = call.now;
  return *member;
}

Room& RequireHost(const Call& call, Room& room, const Player& player) {
  const bool is_host = &RequireMember(call, room, player) == &room.members.front();
  if (!is_host) throw Refusal(Status::kForbidden, "Only the host can do that.");
  return room;
}

void RequireUnlocked(const Room& room) {
  if (room.locked) throw Refusal(Status::kForbidden, "That race has started.");
}

Room& RoomInPath(const Call& call, const Player& player) { return call.rooms.WithId(call.path_values.at(0), player); }

/// Whether the code point, decoded from valid UTF-8, is a control character or one that changes the direction in
/// which the text around it is shown, so that a name can hide what follows it or pass for another.
bool IsControlOrDirection(char32_t point) {
  return point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0x061C || point == 0x200E || point == 0x200F ||
         (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

/// The lobby's name, which every player of the school may see in the list.
std::string LobbyName(const Call& call) {
  std::string name = call.form.RequiredText("name");
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    if (IsControlOrDirection(point)) throw BadField("name");
    i += length;
  }
  return name;
}

/// `data` with the texts of the JSON object in that field added or replaced.
Json WithSentData(Json data, const Call& call, const std::string& field) {
  const Json sent = ParseSentJson(call.form.Text(field, kMostDataBytes));
  const auto is_text = [](const Json& value) { return value.is_string(); };
  if (!sent.is_object() || !std::all_of(sent.begin(), sent.end(), is_text)) throw BadField(field);
  data.update(sent);
  if (data.dump().size() > kMostDataBytes) throw BadField(field);
  return data;
}

enum class Reader { kAnyPlayer, kMember };

Json Snapshot(const Room& room, Reader reader) {
  Json lobby = {{"id", room.id},
                {"name", room.name},
                {"host_id", room.members.front().player_id},
                {"host_name", room.host_name},
                {"max_players", room.max_players},
                {"data", room.data}};
  if (reader != Reader::kMember) lobby["data"].erase(kJoinKey);
  for (const Member& member : room.members) {
    const Json data = reader == Reader::kMember ? member.data : Json::object();
    lobby["players"].push_back({{"id", member.player_id}, {"data", data}});
  }
  return lobby;
}

Response SignInAnonymously(const Call& call) {
  const Player pupil = call.store.Run([&](Database& db) {
    const Pupil pupil = Authenticate(call, db);
    return Player{.pupil_id = pupil.id,
                  .name = db.Text("SELECT name FROM pupils WHERE id = ?", {pupil.id}).value_or(""),
                  .school_id = pupil.school_id,
                  .class_id = pupil.class_id};
  });
  const std::lock_guard lock(call.rooms.mutex);
  const std::string token = call.rooms.SignIn(pupil, call.now);
  return JsonReply({{"player_id", call.rooms.PlayerOf(token, call.now).id}, {"token", token}});
}

// Lobbies.

/// Every open race of the player's class, and then others of the school up to the list's length: each host's first
/// before anybody's second, the oldest first.
Json ListLobbies(const Call& call, const Player& player) {
  struct Listed {
    bool other_class;
    int hosts_earlier;  ///< Of the same pupil's rooms before it.
    int id;
    const Room* room;
    bool operator<(const Listed& other) const {
      return std::tie(other_class, hosts_earlier, id) < std::tie(other.other_class, other.hosts_earlier, other.id);
    }
  };
  std::vector<Listed> open;
  std::map<Id, int> hosted;
  for (const auto& [id, room] : call.rooms.all()) {
    if (room.school_id != player.school_id || room.full() || room.locked || room.name.empty()) continue;
    open.push_back({room.class_id != player.class_id, hosted[room.host_pupil_id]++, id, &room});
  }
  std::sort(open.begin(), open.end());
  Json lobbies = Json::array();
  for (const Listed& listed : open) {
    if (listed.other_class && lobbies.size() >= kMostListed) break;
    lobbies.push_back(Snapshot(*listed.room, Reader::kAnyPlayer));
  }
  return lobbies;
}

Json CreateLobby(const Call& call, const Player& player) {
  std::string name = LobbyName(call);
  const int max_players = call.form.Integer("max_players", kRoomSizes);
  Json data = WithSentData(Json::object(), call, "data");
  Json host_data = WithSentData(Json::object(), call, "player");
  Room& room = RequireHost(call, call.rooms.WithJoinCode(data.value(kJoinKey, ""), player), player);
  if (!room.name.empty()) throw Refusal(Status::kConflict, "That room has a lobby already.");
  room.name = std::move(name);
  room.max_players = max_players;
  room.data = std::move(data);
  room.members.front().data = std::move(host_data);
  return Snapshot(room, Reader::kMember);
}

Json JoinLobby(const Call& call, const Player& player) {
  Json data = WithSentData(Json::object(), call, "player");
  Room& room = RoomInPath(call, player);
  RequireUnlocked(room);
  if (room.Find(player.id) == nullptr) {
    if (room.full()) throw Refusal(Status::kConflict, "That room is full.");
    call.rooms.Admit(room, player, call.now);
  }
  RequireMember(call, room, player).data = std::move(data);
  return Snapshot(room, Reader::kMember);
}

Json GetLobby(const Call& call, const Player& player) {
  Room& room = RoomInPath(call, player);
  RequireMember(call, room, player);
  return Snapshot(room, Reader::kMember);
}

Json UpdatePlayer(const Call& call, const Player& player) {
  Member& member = RequireMember(call, RoomInPath(call, player), player);
  member.data = WithSentData(member.data, call, "player");
  return Json::object();
}

Json Heartbeat(const Call& call, const Player& player) {
  RequireHost(call, RoomInPath(call, player), player);
  return Json::object();
}

Json LockLobby(const Call& call, const Player& player) {
  RequireHost(call, RoomInPath(call, player), player).locked = true;
  return Json::object();
}

Json LeaveLobby(const Call& call, const Player& player) {
  RequireMember(call, RoomInPath(call, player), player);
  call.rooms.Leave(player.id);
  return Json::object();
}

// The relay.

Json Allocate(const Call& call, const Player& player) {
  return {{"join_code", call.rooms.Open(player, call.now).join_code}};
}

Json JoinRelay(const Call& call, const Player& player) {
  Room& room = call.rooms.WithJoinCode(call.form.Bytes("join_code"), player);
  Member& member = RequireMember(call, room, player);
  // The host locks before it says that the race starts, so whoever is connected by then will hear it.
  RequireUnlocked(room);
  if (&member == &room.members.front()) throw Refusal(Status::kConflict, "The host is connected already.");
  if (member.client) room.relay.Disconnect(*member.client);
  member.client = room.relay.Connect(call.now);
  return {{"client_id", *member.client}};
}

/// The exchanges of a race come many times a second from each device, and one pupil may send the largest messages as
/// fast as he can: all that can be is done before the rooms are taken, and the reply is made after.
Response Exchange(const Call& call) {
  Player player;
  {
    const std::lock_guard lock(call.rooms.mutex);
    player = call.rooms.PlayerOf(BearerToken(call.request), call.now);
  }
  const Json request = ParseSentJson(call.request.body);
  if (!request.contains("join_code") || !request["join_code"].is_string()) throw BadField("join_code");
  const Relay::Post post = Relay::Post::Read(request);
  std::vector<Relay::Held> events;
  {
    const std::lock_guard lock(call.rooms.mutex);
    player = call.rooms.PlayerOf(BearerToken(call.request), call.now);  // It may have ended meanwhile.
    call.rooms.DropSilent(call.now);
    Room& room = call.rooms.WithJoinCode(request["join_code"].get<std::string>(), player);
    const Member& member = RequireMember(call, room, player);
    if (!member.client) throw Refusal(Status::kForbidden, "You have not joined the relay.");
    events = room.relay.Exchange(*member.client, post, call.now);
  }
  Response reply = JsonReply(Json::object());
  reply.body = Relay::Reply(events);
  return reply;
}

}  // namespace

Routes MultiplayerRoutes() {
  return {
      {"POST", "/api/players", SignInAnonymously},
      {"GET", "/api/lobbies", ForPlayer(ListLobbies), Logged::kAlways, Work::kInTurn},
      {"POST", "/api/lobbies", ForPlayer(CreateLobby)},
      {"GET", "/api/lobbies/{}", ForPlayer(GetLobby), Logged::kWhenRefused, Work::kInTurn},
      {"POST", "/api/lobbies/{}/join", ForPlayer(JoinLobby)},
      {"POST", "/api/lobbies/{}/player", ForPlayer(UpdatePlayer)},
      {"POST", "/api/lobbies/{}/heartbeat", ForPlayer(Heartbeat)},
      {"POST", "/api/lobbies/{}/lock", ForPlayer(LockLobby)},
      {"POST", "/api/lobbies/{}/leave", ForPlayer(LeaveLobby)},
      {"POST", "/api/relay/allocate", ForPlayer(Allocate)},
      {"POST", "/api/relay/join", ForPlayer(JoinRelay)},
      {"POST", "/api/relay/exchange", Exchange, Logged::kWhenRefused},
  };
}

}  // namespace vorby::school
