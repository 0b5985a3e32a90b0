/*
 * Draws whole numbers from a stepped span and builds a set of options from them, comparing the
 * options as written text.
 */
#include "topics/common/span.h"

#include <cstdlib>

#include "engine/core/numbers.h"

namespace vorby::topics {

// Low 20, high 100 and step 20 draw from 1 to 5 and multiply by 20.
int Draw(Asking& asking, Span span) {
  return span.step * asking.random.Between(span.low / span.step, span.high / span.step);
}

Choice Among(int right, Span wrong, Asking& asking) {
  constexpr int kWrongOptions = 3;
  // As a teacher writes them: 752,755, but 9999.
  const auto written = [](int number) {
    return std::abs(number) >= 10'000 ? WithCommas(number) : std::to_string(number);
  };
  const std::string text = written(right);
  const auto draw = [&] { return written(Draw(asking, wrong)); };
  return OneOf(text, WrongAnswers(text, kWrongOptions, draw), asking.random);
}

}  // namespace vorby::topics
