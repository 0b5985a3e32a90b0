/*
 * Plays the lobby as a child would, through a pilot that taps and reads the screen, while rivals
 * act as other pupils' devices against the same school. The fixture's transport stands between the
 * two: a test sets `unreachable` or `repliesLost` to break it, and counts the addresses asked.
 * Since news travels by regular asking, tests wait a little over a period before they look, or set
 * a shorter limit where the news should come sooner. The last tests leave the screens aside and
 * compare what each device in a race holds.
 */
#include "engine/render/screen.h"
#include "framework/scene_change.h"
#include "multiplayer/lobby_fixture.h"
#include "multiplayer/screens/room_screen.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::multiplayer {
namespace {

// Type 15 has no subject, so that room must be missing from every column. The other two try the
// labels: a tag in a name is shown as typed, and 200 wide letters are cut to end in an ellipsis.
TEST_F(LobbyTest, TheListShowsOpenRoomsAndSkipsOneWithNoSuchSubject) {
  pilot.WaitFor("No rooms are open");
  Rival odd(pilot, "odd"), mia(pilot, "mia"), noah(pilot, "noah");
  odd.Host({.Name = "Odd", .MaxPlayers = 4, .Type = 15});
  mia.Host({.Name = "<b>Mia", .MaxPlayers = 8, .Difficulty = 10, .Type = 3});
  noah.Host({.Name = std::string(200, 'W'), .MaxPlayers = 32, .Difficulty = 0, .Type = 7});
  pilot.Wait(kListSeconds);
  EXPECT_THAT(TextsNamed(pilot, "Name"), ElementsAre("<b>Mia", testing::EndsWith("W…")));
  EXPECT_THAT(TextsNamed(pilot, "Subject"), ElementsAre("Fractions", "Number and Place"));
  EXPECT_THAT(TextsNamed(pilot, "PlayerCount"), ElementsAre("1/8", "1/32"));
  EXPECT_THAT(TextsNamed(pilot, "Host"), ElementsAre("Made by Mia", "Made by Noah"));
  EXPECT_NEAR(Find("Needle")->localAngle(), 260, 0.01);
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());

  // A crashed host does not say goodbye, so its room goes only after the service has lost patience
  // and the list has been asked for again: 23 + 10.5 seconds at the longest.
  mia.Crash();
  pilot.Wait(kSilenceSeconds + kListSeconds);
  EXPECT_THAT(TextsNamed(pilot, "Subject"), ElementsAre("Number and Place"));
  pilot.Tap("Back");
  pilot.Step();
  EXPECT_EQ(LoadingScreen::stage, "App/Menu");
  EXPECT_FALSE(Find("Network Manager"));
}

// The screen's size is fixed when a pilot is made, so this does without the fixture and makes a
// pilot for each size. The limits hold the card from both ends: its top lies less than 1.2 below
// the heading, and its bottom less than 1.4 above the screen's foot, so it has to stretch on the
// taller screen.
TEST(LobbyOnEachScreen, OnATallerScreenTheHeadingKeepsToTheTopAndTheListGrowsToFillWhatIsBelow) {
  // `PilotSchool` is called at each request, not once here, so the same transport serves every
  // pilot made below.
  http::SetTransport([](const HttpRequest& request) { return AskSchool(PilotSchool(), request); });
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kLobbyScene);
    pilot.WaitFor("No rooms are open");
    const Rect screen = SafeScreen();
    const Rect heading = Find("Heading")->Get<Label>()->bounds();
    const Rect card = Find("NoLobbies")->GetInParents<Panel>()->bounds();
    EXPECT_GT(heading.max.y, screen.max.y - 1.6f);
    EXPECT_LT(card.max.y, heading.min.y);
    EXPECT_GT(card.max.y, heading.min.y - 1.2f);
    EXPECT_LT(card.min.y, screen.min.y + 1.4f);
  }
}

// The line of what went wrong keeps to the top with the heading, whose place it takes, and clear of the list's card.
TEST(LobbyOnEachScreen, WhatWentWrongKeepsToTheHeadingsPlaceClearOfTheList) {
  // The error is called up on the form and looked at on the list, since it goes on showing after
  // "Back". The field starts at 8, so a 0 typed at its end makes 80, over the limit of 32.
  http::SetTransport([](const HttpRequest& request) { return AskSchool(PilotSchool(), request); });
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kLobbyScene);
    pilot.WaitFor("No rooms are open");
    pilot.Tap("Make a room");
    pilot.Tap("MaxPlayers");
    pilot.Key("end");
    pilot.Type("0");
    pilot.Tap("Create");
    pilot.Tap("Back");
    pilot.WaitFor("from 2 to 32 players");
    pilot.Wait(0.5);
    Inspect(pilot, fmt::format("lobby-error-{}x{}", width, height));
  }
}

// A room's subject is named as the hub names it.
TEST_F(LobbyTest, EachSubjectIsNamedAsTheHubNamesIt) {
  const std::vector<ZavadApp>& apps = ZavadSave::save->allAppInfo;
  // The loop indexes `apps` by game type, so a shorter list has to end the test here. A longer one
  // is fine: the apps beyond the game types are not compared.
  ASSERT_GE(apps.size(), Constants::GameTypes.size());
  for (size_t type = 0; type < Constants::GameTypes.size(); ++type) {
    EXPECT_EQ(Constants::GameTypes[type], apps[type].shortName);
  }
}

// The size goes from 8 to 80, which is refused, and back to 8 with the backspace. The refusal must
// leave the form usable and ask for no room, as the single "/allocate" at the end shows.
TEST_F(LobbyTest, TheFormChecksItsSizeAndMakesOneRoomAtTheHostsOwnLevel) {
  // Index 3 is Fractions, the subject picked below. Its level has to turn up as the lobby's
  // difficulty.
  ZavadSave::save->allAppInfo[3].abilityLevel = 7;
  pilot.Tap("Make a room");
  pilot.Tap("DropdownButton");
  pilot.Tap("Item_Fractions");
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());
  pilot.Tap("MaxPlayers");
  pilot.Key("end");
  pilot.Type("0");
  pilot.Tap("Create");
  pilot.WaitFor("from 2 to 32 players");
  pilot.Tap("MaxPlayers");
  pilot.Key("end");
  pilot.Key("backspace");
  // The place is noted before the first tap, so the second lands on the same spot whatever the
  // first has done to the button. Two quick taps may still make one room only.
  const Vec2 create = pilot.Where(Find("Create"));
  pilot.TapAt(create);
  pilot.TapAt(create);
  pilot.WaitFor("Waiting on players... 1/8");
  EXPECT_EQ(TimesAsked("/allocate"), 1);
  const Lobby lobby = MatchmakingService::Current()->currentLobby().value();
  EXPECT_EQ(lobby.name, ZavadSave::save->loginUsername);
  EXPECT_EQ(lobby.gameType(), 3);
  EXPECT_EQ(lobby.difficulty(), 7);
}

// The line of what went wrong comes down where the heading stands: the heading gives way to it, on the page that
// called it and on the one the child goes back to while it shows, and the two are never seen through each other.
TEST_F(LobbyTest, WhatWentWrongTakesTheHeadingsPlaceUntilItGoes) {
  constexpr int kFramesWatched = 60;
  // Looks at each frame, beginning with the one right after the tap, because an overlap while the
  // texts change places may last a few frames only. A failed `ASSERT` leaves this lambda but not
  // the test, so the second page is watched even if the first had a fault.
  const auto watch = [&](const char* heading) {
    for (int frame = 0; frame < kFramesWatched; ++frame, pilot.Step()) {
      ASSERT_THAT(LabelFaults(pilot), IsEmpty()) << "frame " << frame;
    }
    EXPECT_THAT(TextsNamed(pilot, "Heading"), IsEmpty()) << heading;
  };
  pilot.Tap("Make a room");
  pilot.Tap("MaxPlayers");
  pilot.Key("end");
  pilot.Type("0");
  pilot.Tap("Create");
  watch("Make a room");
  pilot.Tap("Back");
  watch("Multiplayer");
  pilot.WaitUntil([&] { return !pilot.Sees("from 2 to 32 players"); });
  pilot.Wait(1);
  EXPECT_THAT(TextsNamed(pilot, "Heading"), ElementsAre("Multiplayer"));
}

// Follows "Start" as it comes and goes: absent while the host is not ready, there once both are,
// gone when a third player arrives unready, and back when that player is dropped.
TEST_F(LobbyTest, TheHostCanStartOnlyWhileEverybodyIsReady) {
  MakeRoom();
  Rival mia(pilot, "mia"), noah(pilot, "noah");
  mia.JoinFirstListed();
  mia.GetReady();
  // Over one room period, so the host's screen has heard that Mia is ready. Without this wait the
  // missing "Start" would prove nothing about the host's own readiness.
  pilot.Wait(kRoomSeconds);
  EXPECT_FALSE(pilot.CanTap("Start")) << "the host is a player too";
  pilot.Tap("I'm ready!");
  pilot.WaitUntil([&] { return pilot.CanTap("Start"); }, 1);

  // A costume that cannot be read must cost the player the picture and not the card. It is set
  // before joining because `Join` sends it along.
  noah.costume = "{broken}x";
  noah.JoinFirstListed();
  pilot.WaitFor("3/8", 1);
  EXPECT_THAT(TextsNamed(pilot, "Status"), ElementsAre("Ready", "Ready", "Waiting"));
  EXPECT_FALSE(Find("Start"));
  // The cards stand in order of joining: 0 is the host, 1 Mia, 2 Noah.
  const auto cards = FindAll<LobbyPlayerPanel>();
  EXPECT_TRUE(cards.at(1)->playerAvatarImage->picture);
  EXPECT_FALSE(cards.at(2)->playerAvatarImage->picture);
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());

  noah.Crash();
  pilot.WaitFor("2/8", kSilenceSeconds);
  EXPECT_TRUE(pilot.CanTap("Start"));
  pilot.Tap("Leave");
  pilot.WaitFor("No rooms are open");
  pilot.Wait(1);
  // The host's leaving closes the room for those still in it, so Mia's connection has to end too.
  EXPECT_FALSE(mia.matchmaking->peer->connected());
}

TEST_F(LobbyTest, ARoomThatFilledStartedOrClosedSinceItWasListedRefusesPolitely) {
  Rival mia(pilot, "mia"), noah(pilot, "noah");
  // Each event happens after the room is listed and before it is tapped, so the tap always meets
  // an entry that is out of date. With two places, Noah's joining is enough to fill the room.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { noah.JoinFirstListed(); }, "Sorry, that room is full."},
      {[&] { mia.StartRace(); }, "Sorry, that race has already started."},
      {[&] { mia.matchmaking->LeaveLobby(); }, "Sorry, that room has closed."}};
  for (const auto& [happen, apology] : cases) {
    mia.Host({.Name = "Mia", .MaxPlayers = 2});
    pilot.WaitUntil([&] { return pilot.CanTap("Room"); });
    happen();
    pilot.Tap("Room");
    pilot.WaitFor(apology, 1);
    // The limit of 1 second is far below the list's period, so the refusal itself has to bring a
    // fresh list.
    pilot.WaitFor("No rooms are open", 1);
    EXPECT_FALSE(MatchmakingService::Current()->currentLobby());
    // Clears the room away, so that the next case finds one "Room" to tap. In the last case Mia
    // has left already, and leaving again must do no harm.
    mia.matchmaking->LeaveLobby();
  }
}

TEST_F(LobbyTest, AMemberIsBackAtTheListWhenTheHostLeavesOrCrashesOrTheSchoolIsOutOfReach) {
  // The lost connection has to come last: `unreachable` is not cleared again, and no later round
  // could make a room.
  const std::function<void(Rival&)> endings[] = {[](Rival& host) { host.matchmaking->LeaveLobby(); },
                                                 [](Rival& host) { host.Crash(); },
                                                 [&](Rival&) { unreachable = "/api/"; }};
  for (const auto& end : endings) {
    Rival mia(pilot, "mia");
    mia.Host({.Name = "Mia", .MaxPlayers = 8});
    JoinRoom();
    end(mia);
    pilot.WaitFor("Sorry, that room has closed.", kSilenceSeconds);
    EXPECT_TRUE(pilot.CanTap("Make a room"));
    // Gives the list time to drop the old room before the next `JoinRoom` taps the first one it
    // can. After the last ending it gives the list time to ask and fail, which brings up the
    // message checked below.
    pilot.Wait(kListSeconds);
  }
  EXPECT_TRUE(pilot.Sees("We can't reach your school"));
}

// In a room the line of what went wrong stands clear of "Leave", which the child may want just then, and the room's
// name gives way to it, in every language.
TEST_F(LobbyTest, WhatWentWrongInARoomLeavesLeaveToBeSeenAndTapped) {
  // Each round waits for the last error to go, fails one request, and mends the network as soon as
  // the error shows, so the room lives through all the languages. The error is found by its
  // label's name, as its words change with the language.
  MakeRoom();
  const auto showing = [&] { return !pilot.TextsOn("Error").empty(); };
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.WaitUntil([&] { return !showing() && pilot.CanTap("I'm ready!"); }, 10);
    unreachable = "/api/";
    pilot.Tap("I'm ready!");
    pilot.WaitUntil(showing, 10);
    unreachable.clear();
    pilot.Wait(1);
    EXPECT_THAT(LabelFaults(pilot), IsEmpty()) << kLanguages[language].id;
    EXPECT_TRUE(pilot.CanTap("Leave"));
  }
  // The language is set for the program and not for this pilot, so it is put back for whatever
  // runs next.
  TextReader::ChangeLanguage(kEnglish);
}

// The network is gone for 8 seconds, well within the 23 that the service puts up with, so the room
// must still be there for Mia to join.
TEST_F(LobbyTest, ARoomOutlivesFailedRequests) {
  MakeRoom();
  pilot.Wait(10);
  unreachable = "/api/";
  pilot.Tap("I'm ready!");
  pilot.Wait(8);
  unreachable.clear();
  // Counted after the network is back, because the fixture also notes requests that it then fails.
  // Only heartbeats sent from here on can raise the number.
  const int heartbeats = TimesAsked("/heartbeat");
  Rival mia(pilot, "mia");
  mia.JoinFirstListed();
  mia.GetReady();
  // The first tap was made while nothing reached the school, so the child has to tap again.
  pilot.Tap("I'm ready!");
  pilot.Wait(15);
  EXPECT_THAT(TextsNamed(pilot, "Status"), ElementsAre("Ready", "Ready"));
  EXPECT_GT(TimesAsked("/heartbeat"), heartbeats);
}

TEST_F(LobbyTest, OnlyTheHostCanStartTheRace) {
  Rival mia(pilot, "mia"), noah(pilot, "noah");
  mia.Host({.Name = "Mia", .MaxPlayers = 8});
  JoinRoom();
  noah.JoinFirstListed();
  // `Rival::StartRace` sends the same call to the race that a host would, but from a member. The
  // pilot must stay in the lobby, and the room must keep its three players.
  noah.StartRace();
  pilot.Wait(kRoomSeconds);
  EXPECT_EQ(CurrentScenePath(), kLobbyScene);
  EXPECT_TRUE(pilot.Sees("3/8"));
}

/// Three devices in a race, beside the pilot's own.
class NetworkedPlayers : public LobbyTest {
 protected:
  // The base class has already opened the pilot, and the rivals are made in the order of their
  // declaration. Joining one after the other settles their places: host 0, Noah 1, Omar 2, which
  // the tests use in addresses such as "Player/1" and as indexes.
  NetworkedPlayers() {
    host.Host({.Name = "Mia", .MaxPlayers = 8});
    for (Rival* member : {&noah, &omar}) member->JoinFirstListed();
  }
  void EnterRace() {
    for (Rival* each : {&host, &noah, &omar}) each->EnterRace();
    pilot.Wait(1);
  }

  Rival host{pilot, "mia"}, noah{pilot, "noah"}, omar{pilot, "omar"};
};

// Tries it before and during the race, from a member and from the host, whose own copy of Noah's
// player must refuse the change as well. Every device has to end with three players and Noah's 40,
// so an extra player would show up as a fourth score.
TEST_F(NetworkedPlayers, NobodyCanWriteAnothersScoreOrMakeAPlayerForThem) {
  omar.Forge("Game", "call", "SpawnPlayerServerRpc", 7);
  omar.Forge("Game", "call", "SpawnPlayerClientRpc", 8);
  EnterRace();
  noah.game->own()->SetScore(40);
  pilot.Wait(1);
  host.game->players()[1]->SetScore(1);
  host.Forge("Player/1", "set", "score", 2);
  omar.Forge("Player/1", "set", "score", 3);
  omar.Forge("Game", "call", "SpawnPlayerServerRpc", 2);
  pilot.Wait(1);
  for (Rival* each : {&host, &noah, &omar}) EXPECT_THAT(each->game->scores(), ElementsAre(0, 40, 0));
}

TEST_F(NetworkedPlayers, UnfitValuesAndPicturesAreDropped) {
  // The é takes two bytes, so this name has 126. It must come out as the 124 letters before it,
  // with no half character left at the end. The entrants are changed before `EnterRace`, which
  // hands them over.
  noah.entrant = {.username = std::string(124, 'n') + "é", .avatarPng = Image::Filled(129, 4, kWhite).ToPng()};
  omar.entrant.avatarPng = "not a picture";
  EnterRace();
  // Omar writes to his own player here, so these are refused for what they hold and not for who
  // sent them: a word for a score, a name that is too long, and a value that does not exist. The
  // array sent after them is no message at all.
  omar.Forge("Player/2", "set", "score", "many");
  omar.Forge("Player/2", "set", "username", std::string(126, 'o'));
  omar.Forge("Player/2", "set", "no such value", 1);
  omar.matchmaking->peer->Send(net::kEveryone, Json::Array({1, "x"}));
  pilot.Wait(1);
  const auto& players = host.game->players();
  EXPECT_TRUE(omar.game->players().at(0)->avatar());
  EXPECT_FALSE(players.at(1)->avatar());
  EXPECT_FALSE(players.at(2)->avatar());
  EXPECT_EQ(players[1]->username(), std::string(124, 'n'));
  EXPECT_EQ(players[2]->username(), "omar");
  EXPECT_EQ(players[2]->score(), 0);
}

// While `repliesLost` is set, requests do reach the school but their sender is told nothing, so it
// cannot know whether the 20 went through. Noah enters afterwards and must have the score and the
// picture at once, with no further wait. Omar stays out, hence two scores.
TEST_F(NetworkedPlayers, NothingIsMissedByALateArrivalOrWhileRepliesAreLost) {
  host.EnterRace()->SetScore(10);
  repliesLost = true;
  host.game->own()->SetScore(20);
  pilot.Wait(3);
  repliesLost = false;
  pilot.Wait(1);
  noah.EnterRace();
  EXPECT_THAT(noah.game->scores(), ElementsAre(20, 0));
  EXPECT_TRUE(noah.game->players()[0]->avatar());
}

}  // namespace
}  // namespace vorby::multiplayer
