/*
 * Turns a cup's scores into tables of pupils, of schools or classrooms and of trusts, and words
 * the time left until an event. Both group tables run through RankGroups, which is handed a rule
 * telling whether an entry belongs to a group and uses it for the qualifying count as well as for
 * the pupil's own group. The cup's mode decides between classroom and school for the heading, the
 * column and the id compared. No state is kept between calls.
 */
#include "hub/contests/cup_rules.h"

#include <algorithm>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/app_words.h"
#include "texts/units.h"

namespace vorby::hub {
namespace {

constexpr size_t kPupilsToQualify = 5;
constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

using BelongsToGroup = std::function<bool(const WarScore&, const WarSchool&)>;

bool IsBetweenClasses(const War& cup) { return Contains(cup.mode, "class"); }

Standings::Cells GroupCells(const WarSchool& group, const char* percentSign) {
  // A group that was asked nothing gets kNoValue rather than a division by zero; 45 correct of 60
  // gives 75.00.
  const std::string accuracy =
      group.total_asked > 0 ? NumberMarks(FixedText(100.f * group.total_correct / group.total_asked, 2)) + percentSign
                            : kNoValue;
  return {group.school_name, accuracy, std::to_string(group.total_correct),
          NumberMarks(FixedText(group.average_rank, 2))};
}

bool Qualifies(const WarSchool& group, const std::vector<WarScore>& entries, const BelongsToGroup& belongs) {
  // A set, so a pupil with several entries still counts once.
  std::set<int> pupils;
  for (const WarScore& entry : entries) {
    if (belongs(entry, group)) pupils.insert(entry.pupil_id);
  }
  return pupils.size() >= kPupilsToQualify;
}

Standings RankGroups(const SchoolData& school, std::vector<WarSchool> groups, std::string groupWord,
                     const BelongsToGroup& belongs) {
  // Sorts the by-value copy, so SchoolData keeps its order; groups with equal averages stay in the
  // order they came.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const WarSchool& a, const WarSchool& b) { return a.average_rank < b.average_rank; });
  Standings table{.headings = {std::move(groupWord), "Accuracy", "Correct", "Average rank"}};
  for (const WarSchool& group : groups) {
    const bool own = school.myWarScore.rank > 0 && belongs(school.myWarScore, group);
    // Set before the checks below, so the pupil's own group has its line even when it is too small
    // or too low to be listed. The loop therefore runs on after the table is full.
    if (own) table.ownLine = GroupCells(group, "");
    if (table.rows.size() < kPlacesShown && Qualifies(group, school.warScores, belongs)) {
      table.rows.push_back({GroupCells(group, "%"), own});
    }
  }
  return table;
}

std::string UnitsToGo(int64_t seconds, int unit, const char* name) {
  // Rounds up: 3601 seconds in hours is (3601 + 3599) / 3600 = 2.
  const int64_t count = (seconds + unit - 1) / unit;
  // The doubled braces come out of fmt::format as single ones, leaving "{} {one:day|other:days}
  // until event" for AppCount to fill.
  return AppCount(fmt::format("{{}} {{one:{0}|other:{0}s}} until event", name), static_cast<int>(count));
}

}  // namespace

std::string GroupWord(const War& cup) { return IsBetweenClasses(cup) ? "Classroom" : "School"; }

Standings PupilStandings(const SchoolData& school, int ownId) {
  const auto cellsOf = [&](const WarScore& entry) -> Standings::Cells {
    return {entry.pupil_id == ownId ? kYou : entry.pname,
            IsBetweenClasses(school.currentWar) ? entry.classroom_name : entry.school_name,
            std::to_string(entry.total_correct), std::to_string(entry.rank)};
  };
  Standings table{.headings = {"Name", GroupWord(school.currentWar), "Correct", "Rank"}, .nameColumns = 2};
  for (const WarScore& entry : school.warScores) table.rows.push_back({cellsOf(entry), entry.pupil_id == ownId});
  if (school.myWarScore.rank > 0) table.ownLine = cellsOf(school.myWarScore);
  return table;
}

Standings GroupStandings(const SchoolData& school) {
  // In a cup between classes, a group's school_id is matched against the entries' classroom_id.
  const auto key = IsBetweenClasses(school.currentWar) ? &WarScore::classroom_id : &WarScore::school_id;
  return RankGroups(school, school.warSchools, GroupWord(school.currentWar),
                    [key](const WarScore& entry, const WarSchool& group) { return entry.*key == group.school_id; });
}

Standings TrustStandings(const SchoolData& school) {
  return RankGroups(school, school.warTrusts, "Trust", [](const WarScore& entry, const WarSchool& trust) {
    return entry.trust_name == trust.school_name;
  });
}

std::string CountdownValue(int64_t secondsToGo) {
  // Strictly more than a day, so exactly 86400 seconds reads as 24 hours, and one second more as 2
  // days.
  if (secondsToGo > kDay) return UnitsToGo(secondsToGo, kDay, "day");
  if (secondsToGo >= kHour) return UnitsToGo(secondsToGo, kHour, "hour");
  if (secondsToGo >= kMinute) return UnitsToGo(secondsToGo, kMinute, "minute");
  return AppText(secondsToGo > 0 ? "Event starting very soon!" : "Event has started!");
}

}  // namespace vorby::hub
