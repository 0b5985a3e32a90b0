/*
 * Keeps the question rows of each subject, read from its sheets when a mode is first asked for.
 * Reading turns lines into rows, checks them and leaves out those that do not suit the mode; the
 * lookups then pick rows by level or topic and hand out copies. Rows unused between two scene
 * changes are dropped and read again on demand. Updates to practice questions are therefore stored
 * apart from the rows and applied anew after each reading.
 */
#include "topics/common/question_bank.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "texts/sheet.h"

namespace vorby::topics {
namespace {

using Cells = std::vector<std::string>;
using Extra = ExtraTopicQuestionAdditions;

// Columns of a topic sheet. The catch-up sheet has its level in the first of them instead.
enum Column { kCategory, kKey, kId, kLevel, kName };

/// In the order of the extra sheet's columns.
constexpr std::string Extra::*kExtraColumns[] = {
    &Extra::category,           &Extra::topic_key,          &Extra::question_key,
    &Extra::question_no,        &Extra::difficulty,         &Extra::topic,
    &Extra::task_code,          &Extra::questionline1,      &Extra::questionline2,
    &Extra::questionline3,      &Extra::questionline4,      &Extra::units,
    &Extra::correct_answer,     &Extra::incorrect_answer_1, &Extra::incorrect_answer_2,
    &Extra::incorrect_answer_3, &Extra::image_type,         &Extra::value_for_images,
    &Extra::value_for_images_2, &Extra::value_for_images_3, &Extra::value_for_images_4};

/// A spreadsheet wraps a name that holds a comma in double quotes when it writes the sheet out.
std::string TopicName(const std::string& cell) {
  if (!Contains(cell, ",")) return cell;
  // Strips the quotes at both ends and keeps those inside. A name without a comma is left
  // untouched, quotes included.
  const size_t first = cell.find_first_not_of('"'), last = cell.find_last_not_of('"');
  return first == std::string::npos ? "" : cell.substr(first, last - first + 1);
}

Row TopicRow(const Cells& cells, Mode mode) {
  Row row{.cells = cells};
  row.category = row[kCategory];
  row.key = row[kKey];
  row.id = row[kId];
  row.name = TopicName(row[kName]);
  // A missing or unreadable level becomes 0, which FaultOf then reports as out of range.
  row.level = ParseInt(row[mode == Mode::CatchUp ? kCategory : kLevel]).value_or(0);
  return row;
}

Row ExtraRow(const Cells& cells) {
  Row row{.cells = cells};
  Extra& extra = row.extra.emplace();
  // The table of members must keep the order of the sheet's columns. Cells that a short line lacks
  // come out empty.
  for (int column = 0; column < std::ssize(kExtraColumns); ++column) extra.*kExtraColumns[column] = row[column];
  row.category = extra.category;
  row.key = extra.topic_key;
  row.id = extra.question_key;
  row.name = extra.topic;
  row.level = ParseInt(extra.difficulty).value_or(0);
  return row;
}

// Returns the first fault found, or an empty text for none. The subject's own check comes last, so
// it can count on a key and a level within range.
std::string FaultOf(const Subject& subject, const Row& row, Mode mode) {
  const int levels = mode == Mode::CatchUp ? kCatchUpLevels : kLevels;
  if (row.key.empty()) return "it has no topic key";
  if (row.level < 1 || row.level > levels) return fmt::format("its level is not from 1 to {}", levels);
  if (mode == Mode::Practice && row.name.empty()) return "it has no topic name";
  if (row.extra && row.extra->correct_answer.empty()) return "it has no answer";
  return subject.fault ? subject.fault(row) : "";
}

void ReadRows(const Subject& subject, const std::string& sheet, Mode mode, bool extra, std::vector<Row>& rows) {
  if (sheet.empty()) return;
  constexpr int kFirstLine = 2;
  ForEachRow("Vadoriraru/" + sheet, [&](const SheetRow& line) {
    // A line of the extra sheet with an empty first cell is passed over before any check.
    if (extra && !line.Has(kCategory)) return;
    Row row = extra ? ExtraRow(line.cells()) : TopicRow(line.cells(), mode);
    // Counted from the sheet's second line, which gets 0. Skipped lines leave gaps, and the extra
    // sheet starts from 0 again, so two practice rows can share a position.
    row.position = line.line() - kFirstLine;
    const std::string fault = FaultOf(subject, row, mode);
    line.Require(fault.empty(), fault);
    // Asked after the fault check, so that faults also come to light in rows that the mode does
    // not use.
    if (!subject.suits || subject.suits(row, mode)) rows.push_back(std::move(row));
  });
}

const std::string& SheetOf(const Subject& subject, Mode mode) {
  if (mode == Mode::Practice) return subject.practiceSheet;
  return mode == Mode::Rating ? subject.ratingSheet : subject.catchUpSheet;
}

}  // namespace

const std::string& Row::operator[](int column) const {
  static const std::string kNothing;
  // Columns beyond the line's end read as empty, so short lines need no special care. The shared
  // empty string keeps the returned reference valid.
  return column >= 0 && column < std::ssize(cells) ? cells[column] : kNothing;
}

using Banks = std::map<const Subject*, QuestionBank>;

/// A subject's rows are large (all of them together are several megabytes), and most scenes ask for none.
const FrameHook kLetGoOfUnused(Phase::SceneChange, [] {
  for (auto& [subject, bank] : RunWide<Banks>()) bank.LetGoIfUnused();
});

QuestionBank& QuestionBank::Of(const Subject& subject) {
  // Banks are found by the subject's address, so callers must pass the same lasting object, not a
  // copy. References to a bank stay valid as others are added.
  return RunWide<Banks>().try_emplace(&subject, QuestionBank(subject)).first->second;
}

// The reference points into the bank and ends when the rows are let go at a scene change, so it
// should not be held across scenes.
const std::vector<Row>& QuestionBank::rows(Mode mode) { return Read(mode); }

std::vector<Row>& QuestionBank::Read(Mode mode) {
  used_ = true;
  // Has to be asked before the next line, which creates the entry. A mode without a sheet thus
  // counts as read too, with no rows.
  const bool unread = !rows_.contains(mode);
  std::vector<Row>& kept = rows_[mode];
  if (unread) {
    ReadRows(*subject_, SheetOf(*subject_, mode), mode, false, kept);
    if (mode == Mode::Practice) {
      ReadRows(*subject_, subject_->extraSheet, mode, true, kept);
      // Replayed in the order they came, so the latest update of a question wins.
      for (const Cells& line : updates_) Apply(line, kept);
    }
    kept.shrink_to_fit();  // rows are large
  }
  return kept;
}

std::vector<Row> QuestionBank::RowsAt(Mode mode, int level) {
  std::vector<Row> found;
  for (const Row& row : rows(mode)) {
    if (row.level == level) found.push_back(row);
  }
  return found;
}

std::vector<Row> QuestionBank::RowsNear(Mode mode, int level) {
  const std::vector<Row>& all = rows(mode);
  // On a tie the row that comes first decides: asked for 3 with levels 2 and 4, the result has the
  // level met first.
  const auto nearest = std::min_element(all.begin(), all.end(), [&](const Row& a, const Row& b) {
    return std::abs(a.level - level) < std::abs(b.level - level);
  });
  return nearest == all.end() ? all : RowsAt(mode, nearest->level);
}

std::vector<Row> QuestionBank::RowsAtOrBelow(Mode mode, int level) {
  // The highest level up to the one asked for, and the lowest above it. With levels 2, 5 and 7,
  // asking for 6 gives 5, and asking for 1 gives 2.
  std::optional<int> below, above;
  for (const Row& row : rows(mode)) {
    std::optional<int>& side = row.level <= level ? below : above;
    side = !side ? row.level : row.level <= level ? std::max(*side, row.level) : std::min(*side, row.level);
  }
  const std::optional<int> asked = below ? below : above;
  return asked ? RowsAt(mode, *asked) : std::vector<Row>{};
}

std::vector<Row> QuestionBank::RowsOf(const std::vector<std::string>& topicKeys) {
  const std::set<std::string> keys(topicKeys.begin(), topicKeys.end());
  std::vector<Row> found;
  // Rows come in the order of the sheets, not of the keys asked for.
  for (const Row& row : rows(Mode::Practice)) {
    if (keys.contains(row.key)) found.push_back(row);
  }
  return found;
}

std::vector<Topic> QuestionBank::Topics() {
  std::vector<Topic> topics;
  std::set<std::string> keys;
  for (const Row& row : rows(Mode::Practice)) {
    // The first row of a key speaks for its topic. Extra rows are read last, so a topic is marked
    // as extra only when the practice sheet gave no row for it.
    if (keys.insert(row.key).second)
      topics.push_back({row.key, row.name, row.category, row.level, row.extra.has_value()});
  }
  std::stable_sort(topics.begin(), topics.end(), [](const Topic& a, const Topic& b) { return a.level < b.level; });
  return topics;
}

void QuestionBank::Update(const std::vector<Cells>& lines) {
  // Reading first replays the earlier updates if the rows had been dropped, and the new lines then
  // go on top.
  std::vector<Row>& kept = Read(Mode::Practice);
  for (const Cells& line : lines) {
    // Lines that were turned down are not stored, so they are not tried again at the next reading.
    if (Apply(line, kept)) updates_.push_back(line);
  }
}

// Replaces the practice row with the same id, leaving extra rows alone. An unknown id is passed
// over without a message.
bool QuestionBank::Apply(const Cells& line, std::vector<Row>& kept) {
  Row fresh = TopicRow(line, Mode::Practice);
  const auto old =
      std::find_if(kept.begin(), kept.end(), [&](const Row& row) { return !row.extra && row.id == fresh.id; });
  if (old == kept.end()) return false;
  fresh.position = old->position;
  // The old level is put in before the check, so the level in the update's own line has no effect,
  // even when it is missing.
  fresh.level = old->level;
  if (const std::string fault = FaultOf(*subject_, fresh, Mode::Practice); !fault.empty()) {
    log::Warning("The update of question {} is skipped: {}", fresh.id, fault);
    return false;
  }
  *old = std::move(fresh);
  return true;
}

// Rows used in one scene survive the change that ends it, which only clears the mark; the next
// change drops them if nobody has asked since. The stored updates stay.
void QuestionBank::LetGoIfUnused() {
  if (!used_) rows_.clear();
  used_ = false;
}

}  // namespace vorby::topics
