// Leagues, ranks and competitions, as computed from stored results.
#include "school/store/database.h"
#include "test_school.h"

namespace vorby::school {
namespace {

using Tables = SchoolTest;

// Laid over a Game by With, it replaces the practice's game id and platform and leaves the topic's
// counts alone.
const Fields kCupEntry = {{"game_id", "22"}, {"platform", "Rating|Linux|1.0.0"}};

TEST_F(Tables, TheLeagueHasOwnGamesAndOnlyTotalsOfClassmates) {
  ann.Submit(With(Game(20, 25), kCupEntry));
  ann.Submit(Game(1));
  ben.Submit(Game(1));
  // The school's clock reads this variable, so the step moves the service's time too and puts the
  // first three games 31 days back.
  now += 31 * kDay;
  ann.Submit(Game(6));
  ben.Submit(Game(7));
  ben.Submit(Game(8));
  ben.Submit(With(Game(10), {{"platform", "Rating|Linux|1.0.0"}}));
  dan.Submit(Game(9));

  const Json league = ann.Get("/api/leaguetable");
  EXPECT_THAT(Column(league, "pname"), ElementsAre("Ann A", "Ann A", "Ben B"));
  EXPECT_THAT(Column(league, "game_id"), ElementsAre(19, 2, 2));
  // "tstats" is JSON text inside the JSON reply, so it has to be parsed a second time. Ben's 15 is
  // 7 + 8, at 20 seconds each: his game from 31 days ago would make it 16, and his Rating game 25.
  // Dan, of another class, has no row at all.
  const Json bens = Json::parse(league.at(2)["tstats"].get<std::string>());
  EXPECT_THAT(Column(bens, "num_correct"), ElementsAre(15));
  EXPECT_THAT(Column(bens, "total_time_taken"), ElementsAre(40));
  EXPECT_THAT(league.dump(), Not(HasSubstr("qlist")));
}

/// Each pupil's place counted afresh from every result, as the ranks must come out.
std::vector<Json> RanksBySumming(const std::string& path) {
  Database db(path);
  // A place is one more than the number of active pupils with strictly more correct answers, so
  // equals share it and the next place is skipped; nobody with 0 correct has a place. Story levels
  // are left out. The rows come by pupil id, which has to match the order of Served for the two to
  // be compared.
  return Column(db.Rows(R"(
      WITH totals AS (SELECT p.id, (SELECT coalesce(sum(correct), 0) FROM results
                                    WHERE pupil_id = p.id AND kind != 'level') AS correct
                      FROM pupils p WHERE active)
      SELECT iif(correct = 0, 0, 1 + (SELECT count(*) FROM totals WHERE correct > own.correct)) AS rank
      FROM totals own ORDER BY id)"),
                "rank");
}

class Ranks : public SchoolTest {
 protected:
  // Asks as each pupil in turn, always in this order, so the positions in the expected lists stand
  // for Ann, Ben, Cat, Dan and Eve.
  std::vector<Json> Served(const std::string& member = "rank") {
    std::vector<Json> ranks;
    for (const Client& pupil : {ann, ben, cat, dan, eve}) ranks.push_back(pupil.Get("/api/getpupilrank")[member]);
    return ranks;
  }
};

TEST_F(Ranks, CountCorrectAnswersOverEverySchoolAsSummingEveryResultWould) {
  ann.Submit(Game(4));
  ann.Submit(Game(3));
  ben.Submit(Game(7));
  dan.Submit(Game(2));
  eve.Submit(Game(9));
  // Eve's 9 comes first, Ann (4 + 3) and Ben share second place with 7, and Dan's 2 is fourth, as
  // three pupils have more. Cat has no correct answers, hence 0.
  EXPECT_THAT(Served(), ElementsAre(2, 2, 0, 4, 1));
  EXPECT_THAT(Served("correct"), ElementsAre(7, 7, 0, 2, 9));

  // Results changed in the database, as no route changes them yet: a story level's mark, which does not count, a
  // result moved to another pupil, and one taken away.
  {
    Database db(folder.File("school.db"));
    // Copies Dan's only result as a story level with 100 correct. If it counted, Dan would lead
    // with 102.
    db.Execute(R"(
        INSERT INTO results (pupil_id, kind, galaxy_id, platform, custom, answers, asked, correct, seconds, created_at)
        SELECT pupil_id, 'level', galaxy_id, 'Story', custom, answers, 100, 100, seconds, created_at FROM results
        WHERE correct = 2)");
    db.Execute("UPDATE results SET pupil_id = (SELECT id FROM pupils WHERE username = 'cat') WHERE correct = 4");
    // Goes before the results themselves, because it finds its rows through them: once Eve's
    // result is deleted, the inner query gives nothing.
    db.Execute("DELETE FROM result_topics WHERE result_id IN (SELECT id FROM results WHERE correct = 9)");
    db.Execute("DELETE FROM results WHERE correct = 9");
  }
  // Ann keeps 3 after her 4 went to Cat, so Ben leads with 7, then come Cat with 4, Ann and Dan.
  // Eve has nothing left, and no place.
  EXPECT_THAT(Served(), ElementsAre(3, 1, 2, 4, 0));
  EXPECT_THAT(Served("correct"), ElementsAre(3, 7, 4, 2, 0));
  EXPECT_EQ(Served(), RanksBySumming(folder.File("school.db")));
}

TEST_F(Ranks, AnOlderSchoolsFileGainsItsPupilsTotals) {
  ann.Submit(Game(4));
  ben.Submit(Game(4));
  eve.Submit(Game(6));
  const std::vector<Json> before = Served();
  // Takes away the totals and the triggers that keep them, but not the results, so the next School
  // to open the file must count the totals from those.
  MakeOlder(folder.File("school.db"), 3);

  School upgraded(folder.File("school.db"), {.clock = [this] { return now.load(); }, .cheap_password_hashing = true});
  // The pupils keep the tokens that the first school gave them, so the second must accept these.
  // It ends with this test's body, and the clients can't be used after that.
  ann.school = ben.school = cat.school = dan.school = eve.school = &upgraded;
  EXPECT_EQ(Served(), before);
  EXPECT_THAT(before, ElementsAre(2, 2, 0, 0, 1));
  // Shows that new results are counted again after the upgrade: Ann's 4 + 3 passes Eve's 6, and
  // Ben falls to third.
  ann.Submit(Game(3));
  EXPECT_THAT(Served(), ElementsAre(1, 3, 0, 0, 2));
}

TEST_F(Tables, RatingsRankInTheSchoolAndOverallAndAreSharedWithTheClassOnly) {
  const auto rate = [](const Client& pupil, const char* rating) {
    pupil.Ask("/api/ratings", {{"service_key", "addition"}, {"rating", rating}});
  };
  rate(ann, "300");
  rate(dan, "600");
  rate(eve, "900");
  // Eve's 900 and Dan's 600 are ahead overall, but Eve is in the other school, so only Dan is
  // ahead in Ann's.
  EXPECT_EQ(ann.Get("/api/rankings?service_key=addition"),
            (Json{{"global_ranking", 3}, {"school_ranking", 2}, {"progress", 0}, {"service_key", "addition"}}));
  EXPECT_EQ(ben.Get("/api/rankings?service_key=addition")["global_ranking"], 0);
  // Dan is in Ben's school but not in his class, so his 600 is not shown.
  EXPECT_THAT(Column(ben.Get("/api/leagueratings"), "rating"), ElementsAre(300));

  // Equal ratings share a place, overall and in the school.
  rate(ben, "600");
  EXPECT_EQ(ben.Get("/api/rankings?service_key=addition"),
            (Json{{"global_ranking", 2}, {"school_ranking", 1}, {"progress", 0}, {"service_key", "addition"}}));
  // Two pupils share second place, so Ann goes from third to fourth: three ratings are higher than
  // hers.
  EXPECT_EQ(ann.Get("/api/rankings?service_key=addition")["global_ranking"], 4);
  EXPECT_EQ(ann.Get("/api/rankings?service_key=addition")["school_ranking"], 3);
}

TEST_F(Tables, ACompetitionSumsTheEntriesMadeWhileItRuns) {
  school.Import(R"({"competitions": [
      {"key": "cup", "app": "mtc", "mode": "trust", "starts": "today+1", "ends": "today+2", "schools": [10, 20]}]})");
  // Ask gives null for an empty reply, which is how the school says that no competition is
  // running.
  EXPECT_EQ(ann.Ask("/api/getwar"), nullptr);
  EXPECT_EQ(ann.Ask("/api/getupcomingwar")["mode"], "trust");
  ann.Submit(With(Game(10), kCupEntry));

  now += kDay;
  EXPECT_EQ(ann.Ask("/api/getupcomingwar"), nullptr);
  // The id is fetched while the cup runs, since getwar no longer gives it once the cup is over.
  const Fields cup = {{"war_id", ann.Ask("/api/getwar")["id"].dump()}};
  ann.Submit(With(Game(3), kCupEntry));
  ann.Submit(With(Game(4), kCupEntry));
  eve.Submit(With(Game(9), kCupEntry));
  // Each change spoils one condition of an entry: the platform's first word, the game, or its
  // being complete. Any of them counted would add Ben's 10 to North's total.
  for (const Fields& no_entry : {Fields{{"platform", "Practice|Linux|1.0.0"}}, Fields{{"game_id", "14"}},
                                 Fields{{"platform", "Rating|Linux|1.0.0|incomplete"}}}) {
    ben.Submit(With(With(Game(10), kCupEntry), no_entry));
  }
  now += 2 * kDay;
  ann.Submit(With(Game(10), kCupEntry));

  const Json lines = ann.Ask("/api/reworked/getwarsubs", cup);
  // South has Eve's 9 of 10, and North has Ann's 3 + 4 of 20. Ann's games from the day before and
  // the day after the cup are missing, yet the sums can still be read when it is over.
  EXPECT_THAT(Column(lines, "total_correct"), ElementsAre(9, 7));
  EXPECT_THAT(Column(lines, "total_asked"), ElementsAre(10, 20));
  EXPECT_THAT(Column(lines, "trust_name"), ElementsAre("South", "North"));
  EXPECT_EQ(ann.Ask("/api/getwar"), nullptr);
}

TEST_F(Tables, ASchoolOutsideACompetitionCannotReadIt) {
  school.Import(
      R"({"competitions": [{"key": "cup", "app": "mtc", "starts": "today", "ends": "today", "schools": [10]}]})");
  EXPECT_EQ(eve.Ask("/api/getwar"), nullptr);
  // Eve names a real id, which Ann can see, and gets the same 404 as for something that doesn't
  // exist. Post is used because Ask would expect 200.
  EXPECT_EQ(eve.Post("/api/reworked/getwarsubs", {{"war_id", ann.Ask("/api/getwar")["id"].dump()}}).status, 404);
}

}  // namespace
}  // namespace vorby::school
