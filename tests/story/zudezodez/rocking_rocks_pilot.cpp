// `pilot questions Lvl_c09` lists Rocking Rocks' carts as the game draws them: each cart's sign as it rolls in, and
// the load that it wants.
#include <fmt/format.h>

#include "engine/core/random.h"
#include "pilot/pilot.h"
#include "story/zudezodez/rocking_rocks/weights.h"

namespace vorby::zudezodez::rocking_rocks {
namespace {

const QuestionLister kCarts("Lvl_c09", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  if (key != "Lvl_c09") throw std::runtime_error(key + " is no level of Rocking Rocks', which is Lvl_c09");
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  std::vector<ListedQuestion> questions;
  for (int i = 0; i < count; ++i) {
    const Order order = DrawOrder(Random());
    questions.push_back({.key = key,
                         .level = order.kind + 1,
                         .text = CartLabel({}, order.target),
                         .answer = fmt::format("{}kg {}g", order.target.kilograms, order.target.grams)});
  }
  return questions;
});

}  // namespace
}  // namespace vorby::zudezodez::rocking_rocks
