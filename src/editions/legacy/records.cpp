/*
 * Sorts scores into gem bands, keeps the list of values waiting for upload, and ties each record's
 * members to their JSON names. The list is searched from the front and holds one entry an id.
 */
#include "editions/legacy/records.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/numbers.h"

namespace vorby::legacy {

// For example, 0 gives 0 gems, 399 gives 1, 400 and 799 give 2, and 800 gives 3.
int ScoreToGems(int score) {
  if (score < 1) return 0;
  if (score < kPassScore) return 1;
  return score < kTopScore ? 2 : 3;
}

void PlayerInfo::Fields(JsonFields& f) {
  f("name", name);
  f("Daily_Coins", Daily_Coins);
  f("Avatar", Avatar);
  f("Ship", Ship);
  f("coins", coins);
  f("Coin_Streak", Coin_Streak);
}

// A known id keeps its place and takes the new value, so a later score replaces the one still
// waiting.
void PlayerSaves::SetString(const std::string& id, const std::string& value) {
  for (SaveNode& node : allNodes) {
    if (node.id == id) {
      node.value = value;
      return;
    }
  }
  allNodes.push_back({id, value});
}

std::string PlayerSaves::GetString(const std::string& id) const {
  for (const SaveNode& node : allNodes) {
    if (node.id == id) return node.value;
  }
  return "";
}

// Gives 0 for a missing id as well as for text that is no number; HasKey tells a missing one
// apart.
int PlayerSaves::GetInt(const std::string& id) const { return ParseInt(GetString(id)).value_or(0); }

bool PlayerSaves::HasKey(const std::string& id) const {
  return std::any_of(allNodes.begin(), allNodes.end(), [&](const SaveNode& node) { return node.id == id; });
}

void Assignment::aLevel::Fields(JsonFields& f) {
  f("level_ref", level_ref);
  f("highscore", highscore);
}

void Assignment::Fields(JsonFields& f) {
  f("id", id);
  f("name", name);
  f("expires_at", expires_at);
  f("levels", levels);
}

void OnlineAssessment::aQuestion::Fields(JsonFields& f) {
  f("question_id", question_id);
  f("correct", correct);
  f("first_score", first_score);
  f("best_score", best_score);
  f("times_played", times_played);
}

void OnlineAssessment::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("assessment_id", assessment_id);
  f("started_at", started_at);
  f("answers", answers);
}

}  // namespace vorby::legacy
