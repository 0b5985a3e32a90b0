/*
 * Builds one row of results for each piece of homework of each active pupil, with a further row
 * for practice games, and prints the rows as an aligned text table or as CSV. ReadWork does all
 * the database work; WorkTable and WorkCsv only format the rows they are given. Both take their
 * columns from Cells, whose order must match kHeadings. The order in which ReadWork sorts pupils
 * matters to WorkTable, which blanks a class name that repeats the one above it.
 */
#include "school/report/work.h"

#include <algorithm>

#include <fmt/format.h>

#include "school/common/apps.h"
#include "school/common/dates.h"
#include "school/common/text.h"

namespace vorby::school {
namespace {

constexpr const char* kNotYet = "not yet";
constexpr const char* kHeadings[] = {"Class", "Pupil", "Work", "Games", "Last played", "Best"};

// Gives an empty string for a galaxy that has no app.
std::string AppName(int galaxy_id) {
  const App* app = AppOfGalaxy(galaxy_id);
  return app ? app->id : "";
}

bool IsCatchUp(int galaxy_id) { return galaxy_id == galaxy::kMathsCatchUp || galaxy_id == galaxy::kLiteracyCatchUp; }

/// A game can send a submission, topic statistics and a level score at once; the fullest kind alone counts, as it
/// does for the pupil's own homework list. A game left before its first question counts as played, not as done.
Json Attempts(Database& db, Id pupil_id, Id homework_id) {
  // Any kind other than level or topics ranks 1, so with one game row and two topics rows the
  // minimum is 1 and the game row alone is returned. The number of rows returned becomes the Games
  // column, so one play that sent several kinds isn't counted several times. The parameters bind
  // in the order homework, then pupil.
  return db.Rows(R"(
      WITH own AS (SELECT *, CASE kind WHEN 'level' THEN 3 WHEN 'topics' THEN 2 ELSE 1 END AS preference
                   FROM results WHERE homework_id = ? AND pupil_id = ?)
      SELECT * FROM own WHERE preference = (SELECT min(preference) FROM own) ORDER BY id)",
                 {homework_id, pupil_id});
}

/// A catch-up is told by the level reached, a story level by its mark, all else by correct answers.
std::string HowWell(int galaxy_id, const Json& attempts) {
  const Json* best = nullptr;
  // Compares counts of correct answers, not shares: 8 of 20 ranks above 7 of 7.
  const auto grade = [&](const Json& attempt) {
    const bool by_level = IsCatchUp(galaxy_id) && !attempt["level_reached"].is_null();
    return by_level ? attempt["level_reached"].get<int>() : attempt["correct"].get<int>();
  };
  for (const Json& attempt : attempts) {
    // Passes over games left before the first question. If these are the only attempts, best stays
    // null while the list isn't empty, which tells "nothing answered" from "not yet".
    if (attempt["asked"] == 0 && attempt["level_reached"].is_null()) continue;
    // The strict comparison keeps the earliest of equals: of 7, 9 and 9 correct, the second
    // attempt is chosen.
    if (!best || grade(attempt) > grade(*best)) best = &attempt;
  }
  if (!best) return attempts.empty() ? kNotYet : "nothing answered";
  // Must come before the test of the kind, or a catch-up sent as a level would be shown as a mark
  // out of 100.
  if (IsCatchUp(galaxy_id) && !(*best)["level_reached"].is_null()) {
    return fmt::format("level {}", (*best)["level_reached"].get<int>());
  }
  if ((*best)["kind"] == "level") return fmt::format("{} out of 100", (*best)["correct"].get<int>());
  return fmt::format("{} of {} right", (*best)["correct"].get<int>(), (*best)["asked"].get<int>());
}

std::string LastPlayed(const Json& attempts) {
  // Zero stands for never played and gives an empty cell.
  Time last = 0;
  for (const Json& attempt : attempts) last = std::max(last, attempt["created_at"].get<Time>());
  return last == 0 ? "" : ImportDateText(last);
}

/// Quotes a cell that holds a comma, a quote or a line break.
std::string CsvCell(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  // Doubles each quote inside the cell, so that a"b becomes "a""b".
  for (const char letter : cell) quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
  return quoted + '"';
}

// Both the table and the CSV rely on this order, which is that of kHeadings; a new column has to
// be added in both places.
std::vector<std::string> Cells(const WorkDone& work) {
  return {work.class_name, work.pupil, work.work, std::to_string(work.attempts), work.last_played, work.how_well};
}

}  // namespace

std::vector<WorkDone> ReadWork(Database& db) {
  // The school's name is put before the class only when there is more than one school to tell
  // apart.
  const bool many_schools = db.Number("SELECT count(*) FROM schools").value_or(0) > 1;
  // Sorting by school and then class keeps the rows of a class together, as WorkTable needs. The
  // inner joins leave out a pupil without a class or school.
  const Json pupils = db.Rows(R"(
      SELECT p.id, p.name, p.username, c.name AS class_name, s.name AS school_name FROM pupils p
      JOIN classes c ON c.id = p.class_id JOIN schools s ON s.id = p.school_id
      WHERE p.active ORDER BY s.id, c.name, p.name, p.username)");
  std::vector<WorkDone> work;
  for (const Json& pupil : pupils) {
    const Id pupil_id = pupil["id"];
    // One row is reused for all of the pupil's work: class and pupil stay as set here, and the
    // other four fields must be set anew before each push_back, which copies it.
    WorkDone row{
        .class_name = pupil["class_name"],
        .pupil = fmt::format("{} ({})", pupil["name"].get<std::string>(), pupil["username"].get<std::string>())};
    if (many_schools) row.class_name = fmt::format("{}: {}", pupil["school_name"].get<std::string>(), row.class_name);
    // With the homework that the pupil did in a class that they have since left, or that was withdrawn.
    const Json homework = db.Rows(R"(
        SELECT id, key, name, galaxy_id, starts_at FROM assignments WHERE pupil_id = ?1
        UNION SELECT id, key, name, galaxy_id, starts_at FROM homework
        WHERE id IN (SELECT homework_id FROM results WHERE pupil_id = ?1)
        ORDER BY starts_at, id)",
                                  {pupil_id});
    for (const Json& task : homework) {
      const Json attempts = Attempts(db, pupil_id, task["id"]);
      // Homework without a name of its own is shown by its key.
      const std::string name = task["name"] == "" ? task["key"].get<std::string>() : task["name"].get<std::string>();
      row.work = fmt::format("{} ({})", name, AppName(task["galaxy_id"]));
      row.attempts = static_cast<int>(attempts.size());
      row.last_played = LastPlayed(attempts);
      row.how_well = HowWell(task["galaxy_id"], attempts);
      work.push_back(row);
    }
    // An aggregate without GROUP BY gives one row even when nothing matches, with a count of 0 and
    // null for the maximum and the sums.
    const Json practice = db.Row(R"(
        SELECT count(*) AS games, max(created_at) AS last_at, sum(correct) AS correct, sum(asked) AS asked
        FROM results WHERE pupil_id = ? AND homework_id IS NULL AND kind = 'game')",
                                 {pupil_id});
    // Has to precede the conversions below, which can't read a number from null. A pupil with
    // neither homework nor practice gets no row at all.
    if (practice["games"] == 0) continue;
    row.work = "Practice";
    row.attempts = practice["games"];
    row.last_played = ImportDateText(practice["last_at"]);
    row.how_well = fmt::format("{} of {} right", practice["correct"].get<int>(), practice["asked"].get<int>());
    work.push_back(row);
  }
  return work;
}

std::string WorkTable(const std::vector<WorkDone>& work) {
  std::vector<std::vector<std::string>> rows = {{std::begin(kHeadings), std::end(kHeadings)}};
  for (const WorkDone& each : work) rows.push_back(Cells(each));
  std::vector<std::size_t> widths(rows.front().size());
  // Skips UTF-8 continuation bytes, those of the form 10xxxxxx: "é" is the two bytes C3 A9 and
  // counts as 1.
  const auto width = [](const std::string& text) {  // in characters, not bytes
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  // The headings are row 0 and are measured too, so no cell is wider than its column and the
  // subtraction in the padding can't wrap below zero.
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], width(row[i]));
  }
  std::string table;
  std::string previous_class;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A class's name is written once, on its first row.
    const bool same_class = r > 1 && rows[r][0] == previous_class;
    previous_class = rows[r][0];
    std::string line;
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      // A blanked class name is still padded to the full width, so the columns after it stay in
      // line.
      const std::string cell = i == 0 && same_class ? "" : rows[r][i];
      // Leaves two spaces between columns: in a column 5 wide, "3B" is followed by 5 - 2 + 2 = 5
      // spaces.
      line += cell + std::string(widths[i] - width(cell) + 2, ' ');
    }
    // Cuts the padding after the last cell with text.
    table += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
  }
  return table;
}

// Unlike the table, repeats the class name on every row, so that each row stands by itself when
// sorted or filtered. The headings skip CsvCell because none holds a character that needs quoting.
std::string WorkCsv(const std::vector<WorkDone>& work) {
  std::string csv = fmt::format("{}\r\n", fmt::join(std::begin(kHeadings), std::end(kHeadings), ","));
  for (const WorkDone& each : work) {
    std::vector<std::string> cells;
    for (const std::string& cell : Cells(each)) cells.push_back(CsvCell(cell));
    csv += fmt::format("{}\r\n", fmt::join(cells, ","));
  }
  return csv;
}

}  // namespace vorby::school
