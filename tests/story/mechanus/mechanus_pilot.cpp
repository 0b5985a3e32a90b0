// `pilot questions Lvl_mechanus01` lists a Mechanus level's questions as its game draws them. Where the answer lies
// in the picture, the text ends with what the picture shows, in brackets.
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/mechanus/bursting_blimps/waves.h"
#include "story/mechanus/duck_demonstration/equations.h"

namespace vorby::mechanus {
namespace {

using Questions = std::vector<ListedQuestion>;

/// An equation on the board, and the numbers on the ducks, of which one is x.
Questions DuckDemonstration(const std::string& key, int count, RandomSource& random) {
  Questions questions;
  for (int i = 0; i < count; ++i) {
    const story::NumberProblem problem = duck_demonstration::GenQuestion(random);
    std::vector<std::string> ducks{std::to_string(problem.answer)};
    for (const int decoy : problem.wrong) ducks.push_back(std::to_string(decoy));
    random.Shuffle(ducks);
    questions.push_back({key, 1, problem.text, ducks, std::to_string(problem.answer)});
  }
  return questions;
}

/// A wave in play order: the blimps carry both numbers of every pair that makes its value, and each pair is shot
/// with the X gun and the Y gun, in either order. After the last wave the game starts again.
Questions BurstingBlimps(const std::string& key, int count, RandomSource&) {
  const std::vector<bursting_blimps::Wave> waves = bursting_blimps::LoadWaves();
  Questions questions;
  for (int i = 0; i < count && !waves.empty(); ++i) {
    const bursting_blimps::Wave& wave = waves[i % waves.size()];
    std::vector<std::string> blimps, pairs;
    for (const auto& [x, y] : wave.Pairs()) {
      blimps.push_back(std::to_string(x));
      blimps.push_back(std::to_string(y));
      pairs.push_back(PictureFacts("{} and {}", x, y));
    }
    questions.push_back({key,
                         1,
                         wave.Question() + " " + PictureFacts("[blimps numbered {}]", Join(blimps, ", ")),
                         {},
                         Join(pairs, "; ")});
  }
  return questions;
}

const PlanetQuestions kQuestions("Lvl_mechanus", "Mechanus",
                                 {{"Lvl_mechanus01", DuckDemonstration}, {"Lvl_mechanus02", BurstingBlimps}});

}  // namespace
}  // namespace vorby::mechanus
