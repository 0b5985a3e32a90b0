// An edition unlike the school's, for testing that games ask the edition and never which one it is.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "editions/school/school_edition.h"

namespace vorby {

/// The school edition with features switched off or on, its own words, and ranks that it keeps itself.
class TestEdition : public SchoolEdition {
 public:
  std::set<Feature> off, on;
  std::string playAgain;     ///< the school's words when empty
  std::map<int, int> ranks;  ///< by app
  /// What the games handed in, and how they were left; both also go on to the school edition.
  std::vector<GameResult> results;
  std::vector<GameKind> left;

  /// The answers that the last game handed in with its result; it throws when there are none.
  const Submission& answers() const {
    if (results.empty() || !results.back().answers) throw std::runtime_error("no game has handed in its answers");
    return *results.back().answers;
  }

  bool Has(Feature feature) const override {
    return on.count(feature) > 0 || (off.count(feature) == 0 && SchoolEdition::Has(feature));
  }
  std::string PlayAgainText(GameKind kind) const override {
    return playAgain.empty() ? SchoolEdition::PlayAgainText(kind) : playAgain;
  }
  std::optional<int> KeptRank(int app) const override {
    const auto rank = ranks.find(app);
    return rank == ranks.end() ? 0 : rank->second;
  }
  void KeepRank(int app, int rank) override { ranks[app] = rank; }
  void LeaveGame(GameKind kind) override {
    left.push_back(kind);
    SchoolEdition::LeaveGame(kind);
  }
  void TakeResult(const GameResult& result) override {
    results.push_back(result);
    SchoolEdition::TakeResult(result);
  }
};

/// Registers a new one for the rest of the pilot's run.
inline TestEdition& UseTestEdition() {
  auto edition = std::make_unique<TestEdition>();
  TestEdition& registered = *edition;
  UseEdition(std::move(edition));
  return registered;
}

}  // namespace vorby
