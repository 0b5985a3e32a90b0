#include "school/common/known_keys.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "school/common/apps.h"
#include "school/common/embedded.h"
#include "school/common/text.h"

namespace vorby::school {
namespace {

std::set<std::string_view, std::less<>> Lines(std::string_view text) {
  std::set<std::string_view, std::less<>> lines;
  for (const std::string_view line : Split(text, "\n")) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

/// The question sheet that each app's homework is played from, as the game's subjects read them, and the country
/// whose rows it plays when it plays only one's.
struct AppSheet {
  std::string_view app, sheet, country;
};
constexpr AppSheet kSheetOfApp[] = {
    {"spelling", "Spelling", ""},
    {"addition", "Addition", ""},
    {"multiplication", "Multiplication", ""},
    {"fractions", "Fractions", ""},
    {"grammar", "Grammar", ""},
    {"geometry", "Geometry", ""},
    {"measurement", "Measurement", "UK"},
    {"place-value", "PlaceValue", ""},
    {"statistics", "Statistics", ""},
    {"roman", "Roman", ""},
    {"algebra", "Algebra", ""},
    {"phonics", "Phonics", ""},
    {"number-sense", "NumberSense", ""},
    {"ratio", "Ratio", ""},
    {"vocabulary", "Vocabulary", ""},
    {"measurement-canada", "Measurement", "Canada"},
};
/// The story levels' own sheets begin with their planet's name; homework cannot set their topics.
constexpr std::string_view kStoryPlanets[] = {"Radazoz", "Vevuzi"};

constexpr std::string_view kTablesCheck = "mtc";
/// The tables that the tables check asks, each a topic "MTC7".
constexpr int kFirstTable = 2, kLastTable = 12;

/// Each topic of the question sheets once: its sheet, year, key, name and the country that it is for, if only one.
struct SheetTopic {
  std::string_view sheet;
  int year;
  std::string_view key, name, country;

  bool IsFor(const AppSheet& app) const {
    return sheet == app.sheet && (country.empty() || app.country.empty() || country == app.country);
  }
};

const std::vector<SheetTopic>& SheetTopics() {
  static const std::vector<SheetTopic> topics = [] {
    std::vector<SheetTopic> all;
    std::set<std::pair<std::string_view, std::string_view>> seen;  // A sheet has a row for each question.
    for (const std::string_view line : Split(kTopicRows, "\n")) {
      const std::vector<std::string_view> cells = Split(line, "\t");
      if (cells.size() < 4 || cells[2].empty() || !seen.insert({cells[0], cells[2]}).second) continue;
      all.push_back(
          {cells[0], ParseInteger(cells[1]).value_or(0), cells[2], cells[3], cells.size() > 4 ? cells[4] : ""});
    }
    return all;
  }();
  return topics;
}

std::optional<int> TableOf(std::string_view key) {
  if (!key.starts_with("MTC")) return std::nullopt;
  const std::optional<int> table = ParseInteger(key.substr(3));
  if (!table || *table < kFirstTable || *table > kLastTable || key.substr(3) != std::to_string(*table)) {
    return std::nullopt;
  }
  return table;
}

}  // namespace

std::vector<TopicKey> TopicKeys() {
  std::vector<TopicKey> topics;
  for (const App& app : Apps()) {
    if (app.id == kTablesCheck) {
      for (int table = kFirstTable; table <= kLastTable; ++table) {
        topics.push_back({app.id, 0, fmt::format("MTC{}", table), fmt::format("Multiply by {}", table)});
      }
    }
    const auto sheet = std::find_if(std::begin(kSheetOfApp), std::end(kSheetOfApp),
                                    [&](const AppSheet& each) { return each.app == app.id; });
    if (sheet == std::end(kSheetOfApp)) continue;
    const std::size_t first = topics.size();
    for (const SheetTopic& topic : SheetTopics()) {
      if (topic.IsFor(*sheet)) {
        topics.push_back({app.id, topic.year, std::string(topic.key), std::string(topic.name)});
      }
    }
    std::stable_sort(topics.begin() + static_cast<std::ptrdiff_t>(first), topics.end(),
                     [](const TopicKey& a, const TopicKey& b) { return a.year < b.year; });
  }
  return topics;
}

bool IsTopicOf(std::string_view app_id, std::string_view key) {
  if (app_id == kTablesCheck) return TableOf(key).has_value();
  return std::any_of(std::begin(kSheetOfApp), std::end(kSheetOfApp), [&](const AppSheet& sheet) {
    return sheet.app == app_id && std::any_of(SheetTopics().begin(), SheetTopics().end(), [&](const SheetTopic& topic) {
             return topic.key == key && topic.IsFor(sheet);
           });
  });
}

std::string OwnerOfTopic(std::string_view key) {
  if (TableOf(key)) return std::string(kTablesCheck);
  std::vector<std::string> owners;
  for (const App& app : Apps()) {
    if (app.id != kTablesCheck && IsTopicOf(app.id, key)) owners.push_back(app.id);
  }
  if (!owners.empty()) return fmt::format("{}", fmt::join(owners, " and "));
  for (const SheetTopic& topic : SheetTopics()) {
    if (topic.key != key) continue;
    for (const std::string_view planet : kStoryPlanets) {
      if (topic.sheet.starts_with(planet)) return fmt::format("the story levels of {}", planet);
    }
  }
  return IsKnownTopic(key) ? "the story levels" : "";
}

std::vector<std::string> LearnTopicsOf(std::string_view app_id) {
  std::vector<std::string> keys;
  for (const std::string_view line : Split(kLearnTiles, "\n")) {
    const std::vector<std::string_view> cells = Split(line, "\t");
    if (cells.size() < 4 || cells[0] != app_id) continue;
    // A table is taught from its number, as the homework's "mult7" names it.
    if (cells[2] == "table") keys.push_back(fmt::format("mult{}", cells[3]));
    if (cells[2] == "topic") keys.emplace_back(cells[3]);
  }
  return keys;
}

bool IsLearnTopicOf(std::string_view app_id, std::string_view key) {
  const std::vector<std::string> offered = LearnTopicsOf(app_id);
  if (offered.empty()) return IsTopicOf(app_id, key);
  return std::find(offered.begin(), offered.end(), key) != offered.end();
}

bool IsKnownTopic(std::string_view key) {
  static const auto known = Lines(kKnownTopics);
  return known.contains(key);
}

bool IsKnownLevel(std::string_view id) {
  static const auto known = Lines(kKnownLevels);
  return known.contains(id);
}

namespace {

/// The rows below the heading of one of the game's paper sheets, as cells: comma-separated with quotes in a .csv,
/// tab-separated otherwise. Lines with "!" in their first cell are notes, as the game reads them.
std::vector<std::vector<std::string>> Rows(std::string_view sheet, bool commas) {
  std::vector<std::vector<std::string>> rows;
  bool heading = true;
  for (std::string_view line : Split(sheet, "\n")) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (std::exchange(heading, false) || line.empty()) continue;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (!commas && c == '\t') {
        cells.emplace_back();
      } else if (commas && c == '"') {
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          cells.back() += '"';
          ++i;
        } else {
          quoted = !quoted;
        }
      } else if (commas && c == ',' && !quoted) {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
    if (!Contains(cells.front(), "!")) rows.push_back(std::move(cells));
  }
  return rows;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// Lower case without spaces, as the game compares the names of papers.
std::string Squashed(std::string_view text) {
  std::string squashed;
  for (const char c : Lower(text)) {
    if (c != ' ') squashed += c;
  }
  return squashed;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

const std::string& Cell(const std::vector<std::string>& row, std::size_t column) {
  static const std::string kBeyond;
  return column < row.size() ? row[column] : kBeyond;
}

bool AnyRow(std::string_view sheet, bool commas, const std::function<bool(const std::vector<std::string>&)>& fits) {
  const auto rows = Rows(sheet, commas);
  return std::any_of(rows.begin(), rows.end(), fits);
}

// Each of these answers whether the game finds a question for the paper that a homework's type names, reading the
// same sheet by the same rule.

/// "newspelling_" then set, group and paper, squashed, separated by "_"; an empty group or paper allows any.
bool HasSpellingPaper(std::string_view type) {
  std::string id;
  for (const std::string_view piece : Split(type, "newspelling_")) id += piece;
  std::vector<std::string_view> named = Split(id = Squashed(id), "_");
  named.resize(3);
  return AnyRow(kSpellingPapers, true, [&](const auto& row) {
    const auto allows = [&](int column, std::string_view part) {
      return part.empty() || Squashed(Cell(row, column)) == part;
    };
    return Squashed(Cell(row, 1)) == named[0] && allows(2, named[1]) && allows(3, named[2]);
  });
}

/// "grammar_" then year, type and paper, such as "grammar_2_Baseline_PaperA".
bool HasGrammarPaper(std::string_view type) {
  const std::vector<std::string_view> parts = Split(type, "_");
  if (parts.size() < 4 || !ParseInteger(parts[1])) return false;
  return AnyRow(kGrammarPapers, true, [&](const auto& row) {
    return ParseInteger(Cell(row, 0)) == ParseInteger(parts[1]) && Contains(Lower(Cell(row, 1)), Lower(parts[2])) &&
           Contains(Squashed(Cell(row, 2)), Squashed(parts[3]));
  });
}

/// "ks1fixed" then the set's code, year, term and half term, such as "ks1fixed_nb20_2_autumn_1".
bool HasInfantPaper(std::string_view type) {
  static const std::map<std::string, std::string, std::less<>> kSets = {
      {"NB5", "Number Bonds to 5 (12 questions, 20 seconds to answer)"},
      {"NB10", "Number Bonds to 10 (15 questions, 12 seconds to answer)"},
      {"NB20", "Number Bonds to 20 (20 questions, 12 seconds to answer)"},
      {"FA20", "Foundational Assessment"},
      {"FA12", "Foundational Assessment"},
      {"FA", "Foundational Assessment"},
  };
  const std::vector<std::string_view> parts = Split(type, "_");
  if (parts.size() != 5 || !EqualIgnoringCase(Trim(parts[0]), "ks1fixed")) return false;
  std::string code = Trim(parts[1]);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto set = kSets.find(code);
  const std::optional<int> year = ParseInteger(parts[2]);
  if (set == kSets.end() || !year) return false;
  const std::string half = "Half Term " + Trim(parts[4]);
  return AnyRow(kInfantPapers, true, [&](const auto& row) {
    return ParseInteger(Cell(row, 0)) == year && EqualIgnoringCase(Trim(Cell(row, 2)), Trim(parts[3])) &&
           EqualIgnoringCase(Trim(Cell(row, 3)), half) && Contains(Lower(Cell(row, 1)), Lower(set->second));
  });
}

/// Year, "spag", term and "spelling", "grammar" or "brennick", such as "3_spag_autumn_grammar".
bool HasSpagPaper(std::string_view type) {
  const std::vector<std::string_view> parts = Split(type, "_");
  if (parts.size() < 4 || parts[3].empty()) return false;
  // The game looks for the paper under year, term and kind run together, such as "3autumngrammar".
  const std::string id =
      Lower(parts[3] == "brennick" ? std::string(type) : fmt::format("{}{}{}", parts[0], parts[2], parts[3]));
  if (Contains(id, "brennick")) {
    const std::vector<std::string_view> named = Split(id, "_");
    return named.size() >= 3 && AnyRow(kSpagTyped, false, [&](const auto& row) {
             return Cell(row, 0) == named[0] && EqualIgnoringCase(Cell(row, 1), named[2]);
           });
  }
  const std::pair<std::string_view, std::string_view> kTerms[] = {
      {"autumn", kSpagAutumn}, {"spring", kSpagSpring}, {"summer", kSpagSummer}};
  const std::size_t year = id.find_first_of("123456");
  for (const char* subject : {"Spelling", "Grammar"}) {
    if (!Contains(id, Lower(subject))) continue;
    for (const auto& [term, sheet] : kTerms) {
      if (year == id.npos || !Contains(id, term)) continue;
      return AnyRow(sheet, false, [&](const auto& row) {
        return Contains(Cell(row, 0), id.substr(year, 1)) && Contains(Cell(row, 2), subject);
      });
    }
    return false;
  }
  return false;
}

/// A multiplication tables check, such as "mtcnet" or "mtcfixed|3|autumn|1"; in a clash only the two that may be.
bool IsTablesCheck(std::string_view type) {
  const std::string_view form = Split(type, "|").front();
  for (const std::string_view key : {"mtcnet", "mtcnetlimited"}) {
    if (form == key) return true;
  }
  if (Contains(type, "clash")) return false;
  for (const std::string_view key : {"mtc6", "mtcnetlimited2", "mtcnetlimited3", "mtcfixed"}) {
    if (form == key) return true;
  }
  return false;
}

/// A maths paper named by its parts: year, series, term and kind, such as "3_term_autumn_ar" for the paper "3autumnar".
bool HasMathsPaper(std::string_view type) {
  static const auto known = Lines(kKnownMathsPapers);
  const std::vector<std::string_view> parts = Split(type, "_");
  if (parts.size() < 4 || parts[3].empty()) return false;
  std::string id;
  if (Contains(type, "progress")) {
    id = fmt::format("R2PY{}A{}", parts[0], parts[3]);
  } else if (Contains(type, "arithmetic_test")) {
    id = type;
  } else {
    const bool by_term = parts[1] == "term" && parts[2] != "summer";
    id = fmt::format("{}{}{}", parts[0], by_term ? parts[2] : "", parts[3]);
  }
  return known.contains(id);
}

}  // namespace

bool NamesAKnownPaper(std::string_view type) {
  // In the game's order of routes: the first whose word the type holds takes it. A clash plays none of the first three.
  const bool clash = Contains(type, "clash");
  if (!clash && Contains(type, "newspelling")) return HasSpellingPaper(type);
  if (!clash && Contains(type, "grammar_")) return HasGrammarPaper(type);
  if (!clash && Contains(type, "ks1fixed")) return HasInfantPaper(type);
  if (Contains(type, "spag")) return HasSpagPaper(type);
  if (type == "numberbonds1020" || IsTablesCheck(type)) return true;
  return HasMathsPaper(type);
}

}  // namespace vorby::school
