#include "topics/common/span.h"

namespace vorby::topics {

int Draw(Asking& asking, Span span) {
  return span.step * asking.random.Between(span.low / span.step, span.high / span.step);
}

Choice Among(int right, Span wrong, Asking& asking) {
  constexpr int kWrongOptions = 3;
  const std::string text = std::to_string(right);
  const auto draw = [&] { return std::to_string(Draw(asking, wrong)); };
  return OneOf(text, WrongAnswers(text, kWrongOptions, draw), asking.random);
}

}  // namespace vorby::topics
