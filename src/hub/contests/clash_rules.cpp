/*
 * Works out the class clash from plain records: which battle to play, how the pupils rank and
 * which trophies are earned. The time and the pupil's id come in as arguments, and nothing outside
 * is changed. The league table and the trophies go through the same sort, so the champion is the
 * pupil in the table's first row.
 */
#include "hub/contests/clash_rules.h"

#include <algorithm>

#include "service/current_game.h"

namespace vorby::hub {
namespace {

struct BattleTrophy {
  int battles;
  const char* id;
};
constexpr BattleTrophy kBattleTrophies[] = {{1, "T026"}, {5, "T027"}, {10, "T028"}};
constexpr char kChampionTrophy[] = "T029";
/// The first to finish a battle leads for a while, which wins nothing.
constexpr int kSecondsToSettle = 20 * 60;

/// One pupil's attempts at the latest battle.
struct PlayerRecentClash {
  int pupil_id = 0;
  std::string pName;
  int correct = 0, answered = 0;
};

// Whole points only: 25 points in 3 battles give 8, which ties with 24 in 3. A pupil without
// battles counts as 0, which avoids dividing by zero.
int Average(const ClashData& pupil) { return pupil.battlecount > 0 ? pupil.totalscore / pupil.battlecount : 0; }

void SortByAverage(std::vector<ClashData>& league) {
  // The stable sort leaves pupils with equal averages in the order they came in.
  std::stable_sort(league.begin(), league.end(), [](const auto& a, const auto& b) { return Average(a) > Average(b); });
}

/// Adds the next place to a table. `cells` begins with the pupil's name.
void AddPlace(Standings& table, Standings::Cells cells, bool own) {
  // The first place fills the own line with "N/A", which stays if the pupil isn't in the table. A
  // table without rows keeps an empty own line, so none is drawn.
  if (table.rows.empty()) table.ownLine.assign(cells.size(), kNoValue);
  if (own) {
    // The own line is copied before the number is added: in third place the row says "3. YOU" and
    // the own line "YOU".
    cells.front() = kYou;
    table.ownLine = cells;
  }
  cells.front() = fmt::format("{}. {}", table.rows.size() + 1, cells.front());
  table.rows.push_back({std::move(cells), own});
}

}  // namespace

// The start belongs to the battle and the due time does not: at exactly `dueDate` it is over.
bool IsRunning(const Homework& battle, DateTime now) { return battle.startDate <= now && now < battle.dueDate; }

bool HasAttemptsLeft(const Homework& battle) {
  // A maximum of 0 means no limit. With a maximum of 3, two submissions leave an attempt and three
  // leave none.
  return battle.max_attempts == 0 || std::ssize(battle.submissions) < battle.max_attempts;
}

std::shared_ptr<Homework> ChooseBattle(const HomeworkList& homework, DateTime now) {
  std::shared_ptr<Homework> running, next;
  for (const auto& battle : homework) {
    if (battle->unavailable || !IsClash(*battle)) continue;
    if (IsRunning(*battle, now) && HasAttemptsLeft(*battle)) running = battle;
    // Of two battles that start at the same moment, the first in the list is kept.
    if (battle->startDate > now && (!next || battle->startDate < next->startDate)) next = battle;
  }
  return running ? running : next;
}

Standings BattleResults(const std::vector<LeagueSubmission>& submissions, int ownId) {
  std::vector<PlayerRecentClash> pupils;
  for (const LeagueSubmission& attempt : submissions) {
    auto pupil = std::find_if(pupils.begin(), pupils.end(),
                              [&](const PlayerRecentClash& known) { return known.pupil_id == attempt.pupil_id; });
    // Inserting can move the vector's contents, so the iterator is taken from `insert`; the sums
    // below then work for new and known pupils alike.
    if (pupil == pupils.end()) pupil = pupils.insert(pupil, {attempt.pupil_id, attempt.pname});
    pupil->correct += attempt.correctAmount;
    pupil->answered += attempt.totalAnswered;
  }
  std::stable_sort(pupils.begin(), pupils.end(), [](const auto& a, const auto& b) { return a.correct > b.correct; });

  Standings table{.headings = {"Name", "Correct", "Accuracy"}};
  for (const PlayerRecentClash& pupil : pupils) {
    // Multiplying first keeps the fraction: attempts of 4 and 9 right out of 10 each add up to 13
    // of 20, so 1300 / 20 gives 65.
    const int percentage = pupil.answered > 0 ? 100 * pupil.correct / pupil.answered : 0;
    AddPlace(table, {pupil.pName, std::to_string(pupil.correct), fmt::format("{}%", percentage)},
             pupil.pupil_id == ownId);
  }
  return table;
}

Standings ClashLeague(std::vector<ClashData> league, int ownId) {
  SortByAverage(league);
  Standings table{.headings = {"Name", "Total score", "Battles", "Average"}};
  for (const ClashData& pupil : league) {
    AddPlace(table,
             {pupil.pname, std::to_string(pupil.totalscore), std::to_string(pupil.battlecount),
              std::to_string(Average(pupil))},
             pupil.pupil_id == ownId);
  }
  return table;
}

std::vector<std::string> ClashTrophies(std::vector<ClashData> league, const std::vector<LeagueSubmission>& latestBattle,
                                       int ownId, DateTime now) {
  SortByAverage(league);
  const auto own =
      std::find_if(league.begin(), league.end(), [&](const auto& pupil) { return pupil.pupil_id == ownId; });
  if (own == league.end()) return {};
  std::vector<std::string> ids;
  for (const BattleTrophy& trophy : kBattleTrophies) {
    // Every mark that has been reached counts, so 7 battles give both "T026" and "T027".
    if (own->battlecount >= trophy.battles) ids.push_back(trophy.id);
  }
  const bool settled = !latestBattle.empty() && now.SecondsSince(latestBattle[0].date_created_at) >= kSecondsToSettle;
  // When averages tie for the top, the one that the sort leaves first is champion, and the others
  // are not.
  if (own == league.begin() && settled) ids.push_back(kChampionTrophy);
  return ids;
}

}  // namespace vorby::hub
