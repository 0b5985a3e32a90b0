/*
 * Describes the national tests and sorts the topic keys of their results into parts.
 * NationalTestOf finds a test in a fixed table, so its pointer stays valid for the whole run.
 * PartFinder builds a map from key to part in the way that suits the test, then returns a function
 * that owns the map, so later lookups read no sheet or question list.
 */
#include "hub/games/national_tests.h"

#include <map>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "texts/sheet.h"
#include "texts/sheet_reader.h"
#include "topics/exams/infants/questions.h"

namespace vorby::hub {
namespace {

using PartsByKey = std::map<std::string, int>;

constexpr NationalTest kTests[] = {
    {kTablesCheckApp, 11, 2, 2, "× {}", "Choose your times tables", "Start", {7, 30, kAllTime}, true},
    {kSpellingSatsApp, 6, 1, 0, "Year {}", "Choose your years", "Go To SATs", {7, 30, 90}, true},
    {kKeyStage1App, 5, 1, 0, "Round {}", "Choose your rounds", "Play", {7, 30, 90}, false},
};

PartsByKey TimesTables(const NationalTest& test) {
  PartsByKey parts;
  // With 11 parts and a first value of 2, the keys run from "MTC2" for part 0 to "MTC12" for part
  // 10.
  for (int part = 0; part < test.parts; ++part) parts[fmt::format("MTC{}", test.firstValue + part)] = part;
  return parts;
}

PartsByKey SpellingYears() {
  PartsByKey parts;
  // Without the sheet the map is empty, and PartFinder then puts every topic in year 1.
  if (!resources::Exists(SheetResource(kSpellingSatsTopicSheet))) return parts;
  ForEachRow(kSpellingSatsTopicSheet, [&](const SheetRow& row) {
    const std::vector<std::string> yearAndKey = row.List(0);
    row.Require(yearAndKey.size() == 2, "a topic is written as year|key");
    // Parts count from 0, so "3|key" gives part 2. A year that is not a number gives -1, which
    // means no part. If a key is repeated, the last row wins.
    parts[yearAndKey[1]] = ParseInt(yearAndKey[0]).value_or(0) - 1;
  });
  return parts;
}

PartsByKey ArithmeticRounds() {
  PartsByKey parts;
  for (const exams::KS1Question& question : exams::KS1Questions()) {
    // Many questions can share a subtopic; emplace keeps the round of the first one and ignores
    // the rest.
    parts.emplace("ks1_" + question.Subtopic, question.Round - 1);
  }
  return parts;
}

std::function<int(const std::string&)> LookUpIn(PartsByKey parts, int otherwise) {
  return [parts = std::move(parts), otherwise](const std::string& key) {
    const auto found = parts.find(key);
    return found == parts.end() ? otherwise : found->second;
  };
}

}  // namespace

std::string NationalTest::PartName(int part) const {
  return Replace(partPattern, "{}", std::to_string(firstShown + part));
}

std::function<int(const std::string&)> NationalTest::PartFinder() const {
  // A spelling topic that is not listed counts as year 1.
  if (app == kSpellingSatsApp) return LookUpIn(SpellingYears(), 0);
  return LookUpIn(app == kTablesCheckApp ? TimesTables(*this) : ArithmeticRounds(), -1);
}

const NationalTest* NationalTestOf(int app) {
  for (const NationalTest& test : kTests) {
    if (test.app == app) return &test;
  }
  return nullptr;
}

}  // namespace vorby::hub
