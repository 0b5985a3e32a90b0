/*
 * Drives one pupil's game through races against simulated rivals, from the lobby to the final
 * places and back. StartRace takes everybody through the room in a fixed order and leaves the
 * running game in the fixture, where the tests use it. Rivals' scores are set directly, while the
 * pupil earns points by answering, and the results are read from the race bar, the standings and
 * the host's own list. The final test checks the ranking functions without a game.
 */
#include "engine/core/pattern.h"
#include "multiplayer/lobby_fixture.h"
#include "service/zavad_save.h"
#include "texts/number_words.h"
#include "topics/common/arithmetic.h"
#include "topics/common/player.h"
#include "topics/hosts/practice_game.h"
#include "topics/hosts/scoring.h"
#include "topics/race/ranking.h"

namespace vorby::topics {
namespace {

using multiplayer::kLobbyScene;
using multiplayer::Rival;
using multiplayer::TextsNamed;
using testing::ElementsAre;
using testing::IsEmpty;

/// Works out those questions that are written as a sum.
Solution SolveSums(const Shown& shown) {
  // The text must be digits, spaces, question marks and signs around one equals sign. Anything
  // else gets an empty Solution.
  static const Pattern kSum(R"(^[\d ?+-]+=[\d ?+-]*$)");
  return kSum.Matches(shown.text) ? Solution(SolveEquation(shown.text)) : Solution();
}

class Racing : public multiplayer::LobbyTest {
 protected:
  /// Sam joins Mia's room, and she starts.
  void StartRace(int app = kAdditionApp, int difficulty = 2) {
    // The room must exist before anyone can join. Mia comes first, the pupil second and the others
    // after them, which is the order the tests expect in the scores and icons.
    mia.Host({.Name = "Mia", .MaxPlayers = 30, .Difficulty = difficulty, .Type = app});
    JoinRoom();
    for (Rival& other : others) other.JoinFirstListed();
    mia.StartRace();
    mia.EnterRace();
    pilot.WaitForScene(ZavadSave::save->allAppInfo.at(app).gamePath);
    // Can be found only once the race scene is open. A second StartRace replaces it with the new
    // game.
    game = FindFirst<GenericZavadGameSetup>();
    pilot.WaitFor("You");
    for (Rival& other : others) other.EnterRace();
    pilot.Wait(1);
  }
  std::vector<Ref<Object>> Icons() const {
    std::vector<Ref<Object>> icons = Find("RaceBar")->children();
    // The bar has other children too. Erasing them keeps the icons in their order, so that the
    // first is Mia's.
    std::erase_if(icons, [](const Ref<Object>& child) { return child->name() != "RaceIcon"; });
    return icons;
  }
  std::vector<std::string> BarTexts() const {
    std::vector<std::string> texts;
    for (const SeenText& seen : pilot.TextsOn("RaceBar")) texts.push_back(seen.text);
    return texts;
  }
  void WaitForTheEnd() {
    pilot.WaitUntil([&] { return game->ended(); }, 130);
    pilot.Wait(2.5f);
  }

  Rival mia{pilot, "mia"};
  // Filled by a test before it calls StartRace, which makes each of them join and enter.
  std::vector<Rival> others;
  Ref<GenericZavadGameSetup> game;
};

TEST_F(Racing, APupilWinsWithThreeGemsAndGoesBackToTheLobby) {
  others.emplace_back(pilot, "noah");
  StartRace();
  const auto heightOfMia = [&] { return Icons().at(0)->localPosition().y; };
  mia.game->own()->SetScore(25);
  pilot.Wait(2);
  EXPECT_NEAR(heightOfMia(), 6.6, 0.01);
  // Mia's score rises, but so does the top of the bar: 40 out of 80 stands as high as 25 did
  // before.
  mia.game->own()->SetScore(40);
  others[0].game->own()->SetScore(80);
  pilot.Key("j");
  pilot.Wait(2);
  EXPECT_NEAR(heightOfMia(), 6.6, 0.01) << "the bar now reaches 80";
  EXPECT_THAT(BarTexts(), ElementsAre("40", "You", "80"));
  EXPECT_THAT(mia.game->scores(), ElementsAre(40, 0, 80));
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());

  // The crashed rival keeps its 80 points in the standings although it never finishes.
  others[0].Crash();
  while (game->playerScore() < kThreeGemScore) AnswerRightly(pilot, SolveSums);
  WaitForTheEnd();
  EXPECT_EQ(mia.game->scores()[1], game->playerScore());
  EXPECT_TRUE(pilot.Sees("Still racing..."));
  // Ties Mia with the crashed rival at 80, so both are 2nd, and the pupil, who has more, is 1st.
  mia.game->own()->SetScore(80);
  mia.game->own()->Finish();
  pilot.WaitFor("Final places", 1);
  EXPECT_THAT(TextsNamed(pilot, "Place"), ElementsAre("2nd", "1st", "2nd"));
  EXPECT_EQ(pilot.Read("GradePlacement"), "1st");
  EXPECT_FALSE(Find("PlayAgain"));
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());

  pilot.Tap("Finish");
  pilot.WaitForScene(kLobbyScene);
  EXPECT_EQ(mia.matchmaking->currentLobby()->players.size(), 1);
  MakeRoom();
}

TEST_F(Racing, EverySubjectStartsARaceWithinTheLobbysDifficulty) {
  // The lobby's setting and the hardest level it should allow: 0 gives 1, while -3 and 12 both
  // give 10. The subjects take these pairs in turn.
  const std::pair<int, int> lobbyAndHardest[] = {{0, 1}, {5, 5}, {-3, 10}, {12, 10}, {3, 3}};
  for (int app = 0; app < std::ssize(multiplayer::Constants::GameTypes); ++app) {
    if (!SubjectOfApp(app)) continue;
    SCOPED_TRACE(SubjectOfApp(app)->name);
    const auto [difficulty, hardest] = lobbyAndHardest[app % std::size(lobbyAndHardest)];
    StartRace(app, difficulty);
    EXPECT_EQ(game->race->maxDifficulty, hardest);
    for (int i = 0; i < 5; ++i) {
      EXPECT_LE(WaitForQuestion(pilot)->question().level, hardest);
      AnswerRightly(pilot);
    }
    pilot.Wait(0.5f);
    EXPECT_THAT(mia.game->scores(), ElementsAre(0, testing::Gt(0)));
    pilot.Tap("Back");
    pilot.WaitForScene(kLobbyScene);
    // Clears away the host's old game before the next subject starts a race with the same Mia.
    DestroyNow(mia.game);
  }
}

TEST_F(Racing, AClassOfThirtyEachHaveAnIconAndTheNearestRivalsShowTheirScores) {
  // With Mia and the pupil this makes 30, the most that the room takes.
  for (int i = 0; i < 28; ++i) others.emplace_back(pilot, fmt::format("pupil{}", i));
  StartRace();
  for (int i = 0; i < 4; ++i) AnswerRightly(pilot);
  const int own = game->playerScore();
  // The rivals stand ten points apart around the pupil. Numbers 2 and 3 get own - 5 and own + 5,
  // the nearest on each side. Numbers 3 to 27 are ahead, 25 in all, which puts the pupil 26th.
  for (int i = 0; i < 28; ++i) others[i].game->own()->SetScore(own - 25 + 10 * i);
  pilot.Wait(2);
  EXPECT_EQ(Icons().size(), 30);
  EXPECT_THAT(BarTexts(), ElementsAre("You", std::to_string(own - 5), std::to_string(own + 5)));
  WaitForTheEnd();
  EXPECT_EQ(pilot.Read("GradePlacement"), "26th");
}

TEST_F(Racing, WhenTheHostGoesAPupilCanQuitOrCarryOnAlone) {
  StartRace();
  DestroyNow(mia.game);
  pilot.WaitFor("carry on by yourself", 1);
  pilot.Tap("Quit");
  pilot.WaitForScene(kLobbyScene);

  StartRace();
  // A crash is noticed through silence, so the wait is longer than for the host's game that was
  // destroyed above.
  mia.Crash();
  pilot.WaitFor("carry on by yourself", kSilenceSeconds);
  const std::string secondsLeft = pilot.Read("Timer");
  // While the message is up, a typed answer must not count and the timer must stand still.
  pilot.Type("1");
  pilot.Key("return");
  pilot.Wait(3);
  EXPECT_EQ(game->answers().answered(), 0);
  EXPECT_EQ(pilot.Read("Timer"), secondsLeft);
  pilot.Tap("Continue");
  EXPECT_FALSE(Find("RaceBar"));
  AnswerRightly(pilot);
  WaitForTheEnd();
  EXPECT_FALSE(Find("Standings"));
  pilot.Tap("Finish");
  pilot.WaitForScene(kLobbyScene);
}

TEST(RaceRanking, RivalsAreTheNeighboursAndPlacesReadAsEnglish) {
  const std::vector<int> scores{10, 50, 30, 40, 20};
  // Rivals are given by index, the higher score first. The lowest score, 10, has nobody below it
  // and gets the two above: 30 at index 2 and 20 at index 4.
  EXPECT_THAT(NearestRivals(scores, 0), ElementsAre(2, 4));
  EXPECT_THAT(NearestRivals(scores, 1), ElementsAre(3, 2));
  EXPECT_THAT(NearestRivals(scores, 2), ElementsAre(3, 4));
  // std::stoi stops at the first letter, so each text supplies both the number and the expected
  // answer.
  for (const char* text : {"3rd", "4th", "11th", "13th", "21st", "30th"}) EXPECT_EQ(Ordinal(std::stoi(text)), text);
}

}  // namespace
}  // namespace vorby::topics
