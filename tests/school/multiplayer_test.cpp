// Lobbies and the relay: who may do what, and what becomes of those who go.
#include <fmt/format.h>

#include "school/rooms/rooms.h"
#include "test_school.h"

namespace vorby::school {
namespace {

using namespace std::string_literals;

/// A room of three that Ann hosts and Ben has joined.
class Multiplayer : public SchoolTest {
 protected:
  // The member initializers below run before this body, so the lobby and its code exist by the
  // time Ben joins.
  Multiplayer() { Join(member); }

  // Each call asks for a fresh token, so two calls for one pupil give two separate players, as if
  // from two devices.
  Client PlayerOf(const Client& pupil) { return {&school, pupil.Ask("/api/players")["token"]}; }

  // The relay room is allocated first because the lobby's data must carry its join code. The body
  // is parsed even when the service refuses, so callers tell success by whether the result has an
  // "id".
  static Json Create(const Client& player, const Fields& changes = {}) {
    const Json data = {{"j", player.Ask("/api/relay/allocate")["join_code"]}, {"t", "1"}};
    const Fields form = {{"name", "Ann's"}, {"max_players", "3"}, {"data", data.dump()}, {"player", "{}"}};
    return Json::parse(player.Post("/api/lobbies", With(form, changes)).body);
  }
  int Knock(const Client& player) { return player.Post(path + "/join", {{"player", R"({"PlayerName":"x"})"}}).status; }
  // A seat in the lobby comes first, then the connection to the relay, which numbers clients in
  // order of joining: the host is 0, Ben 1, and the next to join 2.
  void Join(const Client& player) {
    ASSERT_EQ(Knock(player), 200);
    player.Ask("/api/relay/join", {{"join_code", code}});
  }

  // `first` is the position of the list's first message among all that this player has sent, so a
  // repeat is recognised. `received` is how many events the player already has, and the reply
  // starts after them.
  Response Exchange(const Client& player, const Json& messages = Json::array(), int first = 0, int received = 0) {
    const Json request = {{"join_code", code}, {"first", first}, {"received", received}, {"messages", messages}};
    return player.Send("POST", "/api/relay/exchange", request.dump(), "application/json");
  }
  Json Events(const Client& player, int received = 0) {
    return Json::parse(Exchange(player, Json::array(), 0, received).body).at("events");
  }
  static Json To(int client, const Json& body) { return {{"to", client}, {"body", body}}; }

  // The order of these fields matters: the lobby needs the host, and the path and code are read
  // from the lobby.
  Client host = PlayerOf(ann), member = PlayerOf(ben), other = PlayerOf(cat);
  Json lobby = Create(host);
  std::string path = "/api/lobbies/" + lobby["id"].dump();
  std::string code = lobby["data"]["j"];
};

TEST_F(Multiplayer, OnlyMembersLearnTheCodeAndTheNamesOrUseTheRelay) {
  const Json listed = other.Get("/api/lobbies").at(0);
  EXPECT_EQ(listed["data"], (Json{{"t", "1"}}));
  EXPECT_THAT(Column(listed["players"], "data"), ElementsAre(Json::object(), Json::object()));
  EXPECT_EQ(member.Get(path)["data"]["j"], code);
  EXPECT_EQ(other.Send("GET", path).status, 403);
  EXPECT_EQ(other.Post("/api/relay/join", {{"join_code", code}}).status, 403);
  EXPECT_EQ(Exchange(other).status, 403);
  member.Ask(path + "/leave");
  EXPECT_EQ(Exchange(member).status, 403) << "the code is of no use after leaving";

  const Client stranger = PlayerOf(eve);
  EXPECT_THAT(stranger.Get("/api/lobbies"), IsEmpty());
  // A pupil who cannot see the room listed gets 404, where Cat, who can, got 403 for looking
  // inside.
  EXPECT_EQ(Knock(stranger), 404);
  EXPECT_EQ(host.Send("GET", "/api/details").status, 401) << "a player's token is no pupil's";
  now += kDay;
  EXPECT_EQ(host.Send("GET", "/api/lobbies").status, 401);
}

TEST_F(Multiplayer, AFullOrLockedRoomIsUnlistedAndRefusesAndOnlyItsHostLocksIt) {
  const Client late = PlayerOf(dan);
  // Cat takes the third and last seat. A full room answers 409, a locked one 403.
  EXPECT_EQ(Knock(other), 200);
  EXPECT_THAT(late.Get("/api/lobbies"), IsEmpty());
  EXPECT_EQ(Knock(late), 409);
  EXPECT_EQ(member.Post(path + "/lock").status, 403);
  member.Ask(path + "/leave");
  EXPECT_EQ(late.Get("/api/lobbies").size(), 1);

  host.Ask(path + "/lock");
  EXPECT_THAT(late.Get("/api/lobbies"), IsEmpty());
  EXPECT_EQ(Knock(late), 403);
  // Cat has had a lobby seat since her knock but never joined the relay, so it is the lock that
  // stops her here.
  EXPECT_EQ(other.Post("/api/relay/join", {{"join_code", code}}).status, 403) << "it would have missed the start";
}

TEST_F(Multiplayer, ASilentMemberIsDroppedAndASilentHostClosesTheRoom) {
  now += Rooms::kLongestSilence;
  // Only the host speaks at the limit, so one second later Ben has been silent for the limit plus
  // one, and Ann for one.
  host.Ask(path + "/heartbeat");
  now += 1;
  EXPECT_THAT(Column(Events(host), "kind"), ElementsAre("joined", "left"));
  EXPECT_EQ(host.Get(path)["players"].size(), 1);
  Join(member);
  now += Rooms::kLongestSilence;
  // Ann was last heard exactly the limit ago, which is still allowed. One second more closes the
  // room, though Ben has just spoken.
  EXPECT_EQ(Exchange(member).status, 200);
  now += 1;
  EXPECT_EQ(Exchange(member).status, 404);
  EXPECT_THAT(other.Get("/api/lobbies"), IsEmpty());
}

TEST_F(Multiplayer, SigningOutOrBeingBarredEndsAPupilsPlayers) {
  const Client ann_elsewhere = SignIn(school, "10#ann");
  EXPECT_EQ(ann.Post("/api/signout").status, 200);
  EXPECT_EQ(host.Send("GET", path).status, 200);  // She is still signed in on another device.
  EXPECT_EQ(ann_elsewhere.Post("/api/signout").status, 200);
  EXPECT_EQ(host.Send("GET", "/api/lobbies").status, 401);

  const Client cats_player = PlayerOf(cat);
  // The import marks Cat inactive and does not mention Ben, whose player must go on working.
  school.Import(R"({"schools": [{"id": 10, "classes": [{"name": "3A", "pupils": [
      {"username": "cat", "name": "Cat C", "active": false}]}]}]})");
  EXPECT_EQ(cats_player.Send("GET", "/api/lobbies").status, 401);
  EXPECT_EQ(other.Send("GET", "/api/lobbies").status, 401);
  EXPECT_EQ(member.Send("GET", "/api/lobbies").status, 200);
}

TEST(Relay, HoldsBoundedBytesAndClosesAMailboxThatNobodyEmpties) {
  constexpr int kClients = 20;
  Relay relay;
  Time now = 0;
  for (int i = 0; i < kClients; ++i) relay.Connect(now);
  // Here `received` comes before `first`, the reverse of the fixture's Exchange.
  const auto exchange = [&](int client, const Json& messages, unsigned received = 0, unsigned first = 0) {
    const Json request = {{"first", first}, {"received", received}, {"messages", messages}};
    return Json::parse(Relay::Reply(relay.Exchange(client, Relay::Post::Read(request), now)));
  };
  // Every client sends the host, who never collects, all that it may, as fast as its allowance lets it.
  const Json flood(Relay::kMostWaitingBytes / (Relay::kMostMessageBytes / 2),
                   Json{{"to", 0}, {"body", std::string(Relay::kMostMessageBytes / 2, 'x')}});
  for (; now < Relay::kLongestUncollected; ++now) {
    for (int i = 1; i < kClients; ++i) {
      // Every call offers the same list from position 0, so what was taken earlier is not taken
      // twice. A refusal is expected once the allowance is spent.
      try {
        exchange(i, flood);
      } catch (const Refusal&) {
      }
    }
  }
  EXPECT_LE(relay.held_bytes(), Relay::kMostRoomBytes);
  // Without this lower bound, the check above would also pass if the flood had hardly filled the
  // relay.
  EXPECT_GT(relay.held_bytes(), Relay::kMostRoomBytes / 2);
  EXPECT_EQ(Relay::HeldInAll(), relay.held_bytes());

  // The others come every second and empty theirs.
  for (; now <= Relay::kLongestUncollected + 2; ++now) {
    // Acknowledging up to 20 events clears the notices of clients joining, so that only the new
    // message is left to read below.
    for (int i = 1; i < kClients; ++i) exchange(i, Json::array(), kClients);
  }
  EXPECT_LT(relay.held_bytes(), 64 * 1024);
  EXPECT_THROW(exchange(0, Json::array()), Refusal);
  // Numbered just after the flood, since a message at position 0 would count as a repeat.
  exchange(1, Json::array({{{"to", 2}, {"body", "still racing"}}}), 0, flood.size());
  EXPECT_EQ(exchange(2, Json::array())["events"],
            Json::array({{{"kind", "message"}, {"from", 1}, {"body", "still racing"}}}));
}

TEST_F(Multiplayer, MessagesComeOnceInOrderUnderTheirTrueSender) {
  Join(other);
  Json forged = To(-1, "a");
  // The relay must ignore this claim to be the host and report the sender as client 1.
  forged["from"] = 0;
  log.clear();
  Exchange(member, {forged, To(0, "for the host")});
  // Both lists start at position 0, so the first two entries are repeats and only "b", at position
  // 2, is new.
  Exchange(member, {forged, To(0, "for the host"), To(2, "b")});
  EXPECT_THAT(Column(Events(other), "body"), ElementsAre("a", "b"));
  EXPECT_THAT(Column(Events(other), "from"), ElementsAre(1, 1));
  EXPECT_THAT(Column(Events(other, 1), "body"), ElementsAre("b"));
  // The host's first two events are the arrivals of Ben and Cat, so they are skipped.
  EXPECT_THAT(Column(Events(host, 2), "body"), ElementsAre("a", "for the host"));
  EXPECT_EQ(log, "");
}

TEST_F(Multiplayer, OversizedAndMalformedDataIsDroppedAndAFloodHarmsOnlyItsSender) {
  Exchange(member, {To(0, std::string(Relay::kMostMessageBytes, 'x')), 7, {{"to", 0}}, {{"to", "x"}, {"body", 1}}});
  EXPECT_THAT(Events(host, 1), IsEmpty());
  EXPECT_EQ(Exchange(member, "no list").status, 400);
  EXPECT_EQ(Exchange(member, Json::array(), -1).status, 400);

  Join(other);
  // It starts at position 4 because the four bad entries above used up positions 0 to 3 although
  // they were dropped.
  EXPECT_EQ(Exchange(member, Json(20, To(0, std::string(Relay::kMostMessageBytes / 2, 'x'))), 4).status, 429);
  Exchange(other, Json::array({To(0, "heard")}));
  EXPECT_LT(Events(host, 2).dump().size(), Relay::kMostWaitingBytes + 100);
  EXPECT_EQ(Events(host, 2).back()["body"], "heard");

  for (const std::string& data : {"[]"s, R"({"Ready":true})"s, Json{{"Avatar", std::string(5000, 'x')}}.dump()}) {
    EXPECT_EQ(member.Post(path + "/player", {{"player", data}}).status, 400);
  }
  for (const char* size : {"1", "33"}) EXPECT_FALSE(Create(other, {{"max_players", size}}).contains("id"));
}

TEST_F(Multiplayer, APlayerHostsOneRoomAtATimeAndAPupilAFew) {
  Create(host);
  // Hosting again closed Ann's first room, so its code no longer leads anywhere.
  EXPECT_EQ(Exchange(member).status, 404);
  EXPECT_EQ(other.Get("/api/lobbies").size(), 1);
  std::vector<int> statuses;
  // Each pass uses a new player, so no earlier room is replaced and the limit of three per pupil
  // is what answers 409.
  for (int i = 0; i < 5; ++i) statuses.push_back(PlayerOf(dan).Post("/api/relay/allocate").status);
  EXPECT_THAT(statuses, ElementsAre(200, 200, 200, 409, 409));
}

TEST_F(Multiplayer, TheClassesRacesComeFirstAndAreNeverHiddenAndEachHostsFirstBeforeAnySecond) {
  std::string pupils;
  for (int i = 0; i < 6; ++i) {
    pupils += fmt::format(R"({}{{"username": "p{}", "name": "P{}", "password": "{}"}})", i ? "," : "", i, i, kPassword);
  }
  school.Import(fmt::format(R"({{"schools": [{{"id": 10, "classes": [{{"name": "4B", "pupils": [{}]}}]}}]}})", pupils));
  std::vector<Client> hosts = {dan};
  for (int i = 0; i < 6; ++i) hosts.push_back(SignIn(school, fmt::format("10#p{}", i)));
  for (int round = 0; round < 3; ++round) {
    // A new player for each room keeps the earlier ones open: seven hosts with three rooms each
    // make 21.
    for (const Client& pupil : hosts) Create(PlayerOf(pupil), {{"name", fmt::format("4B {}", round)}});
  }
  Create(PlayerOf(cat), {{"name", "Cat's"}});  // Made after all of them.

  const Json seen_in_3a = PlayerOf(ben).Get("/api/lobbies");
  // The two races of Ben's own class leave 13 places for the 21 of the other class.
  ASSERT_EQ(seen_in_3a.size(), 15);
  EXPECT_THAT(Column(seen_in_3a, "name"), testing::IsSupersetOf({"Ann's", "Cat's"}));
  EXPECT_EQ(seen_in_3a[0]["name"], "Ann's");
  EXPECT_EQ(seen_in_3a[1]["name"], "Cat's");
  // Places 2 to 8 hold the first room of each of the seven hosts, before any host's second.
  for (int i = 2; i < 2 + 7; ++i) EXPECT_EQ(seen_in_3a[i]["name"], "4B 0") << i;
  // Dan sees all 21 races of his own class, so the 15 that Ben gets does not limit a pupil's own
  // class.
  EXPECT_EQ(PlayerOf(dan).Get("/api/lobbies").size(), 7 * 3);
}

TEST_F(Multiplayer, APupilTakesOneSeatOfARaceHoweverManyDevicesHeBrings) {
  const Client bens_other = PlayerOf(ben), anns_other = PlayerOf(ann);
  // Only two of the three seats are taken, so the 409 is for the pupil's second seat and not for a
  // full room.
  EXPECT_EQ(Knock(bens_other), 409);
  EXPECT_EQ(Knock(anns_other), 409);
  EXPECT_EQ(Exchange(member).status, 200) << "his first device keeps its seat";
  EXPECT_EQ(other.Get("/api/lobbies").at(0)["players"].size(), 2);
  Join(other);
  EXPECT_EQ(member.Post(path + "/leave").status, 200);
  EXPECT_EQ(Knock(bens_other), 200) << "a pupil may move his seat to another device";
}

TEST_F(Multiplayer, ALobbyNameHasNoControlOrDirectionCharactersAndTheListSaysWhoseItIs) {
  const Client cats = PlayerOf(cat);
  // The s suffix keeps the zero byte, at which a plain C string would end. One literal is split
  // because the letters after its last escape are hex digits and would be read as part of it.
  for (const std::string& name : {"Race\0"s, "\x1b[2JRace"s, "Ra\tce"s, "Race\x7f"s, "Race\xc2\x85"s,
                                  "\xe2\x80\xae"
                                  "ecaR"s,
                                  "Race\xe2\x81\xa6"s, "\xe2\x80\x8fRace"s, "\xd8\x9cRace"s}) {
    EXPECT_FALSE(Create(cats, {{"name", name}}).contains("id")) << Json(name).dump();
  }
  for (const char* name : {"Гонка 3А", "سباق الصف", "Race 🚀"}) {
    // A new player each time leaves all three of Dan's rooms open, hence his three entries in the
    // list below.
    EXPECT_TRUE(Create(PlayerOf(dan), {{"name", name}}).contains("id")) << name;
  }
  const Json copy = Create(cats, {{"name", "Ann's"}});
  EXPECT_THAT(Column(other.Get("/api/lobbies"), "host_name"), ElementsAre("Ann A", "Cat C", "Dan D", "Dan D", "Dan D"));
  EXPECT_EQ(copy["host_name"], "Cat C");
}

TEST_F(Multiplayer, APlayerSendsARoomABurstAndThenAFewKilobytesASecondAndTheRestIsRefused) {
  const Json large = To(-1, std::string(70 * 1024, 'x'));
  const Json five = Json(5, large);
  // Skips Ben's arrival, so only messages are counted.
  const auto Bodies = [&] { return Events(host, 1).size(); };
  const Response refused = Exchange(member, five);
  EXPECT_EQ(refused.status, 429);
  // Three messages make 210 KiB and a fourth would make 280, so the burst lies between the two.
  EXPECT_EQ(Bodies(), 3) << "what fits the burst is taken";
  now += 1;
  EXPECT_EQ(Exchange(member, five).status, 429);
  now += 5;
  // The list is sent again from position 0, but only the last two messages, 140 KiB, are still to
  // be taken. One second had not refilled enough for both.
  EXPECT_EQ(Exchange(member, five).status, 200);
  EXPECT_EQ(Bodies(), 5) << "and each once";
  EXPECT_EQ(Exchange(member, Json(5, To(-1, "score"))).status, 200) << "small messages still fit";
  EXPECT_EQ(Exchange(other, five).status, 403) << "not a member of the relay";
}

}  // namespace
}  // namespace vorby::school
