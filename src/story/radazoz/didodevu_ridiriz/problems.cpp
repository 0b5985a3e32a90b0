#include "story/radazoz/didodevu_ridiriz/problems.h"

#include <fmt/format.h>

#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::didodevu_ridiriz {

WordProblem NewProblem(int form, RandomSource& random) {
  WordProblem problem{.form = form};
  switch (form) {
    // The gems' stories count from 2: a table's "gems" would not fit 1.
    case 0: {
      const int a = random.Between(2, 99), b = random.Between(2, 99);
      problem.shown = {a, b};
      problem.count = 2;
      problem.answer = a + b;
      break;
    }
    case 1: {
      const int a = random.Between(50, 99), b = random.Between(2, a - 1);
      problem.shown = {a, b};
      problem.count = 2;
      problem.answer = a - b;
      break;
    }
    case 2: {
      const int v = random.Between(50, 79), d = random.Between(10, 19), t = random.Between(300, 349);
      problem.shown = {t, v, d};
      problem.count = 3;
      problem.answer = t + d - 2 * v;
      break;
    }
    case 3:
    case 4: {
      const int c = random.Between(10, 19), k = random.Between(2, 4);
      problem.shown = {c, c - 2 * k};
      problem.count = 2;
      problem.answer = form == 3 ? c - k : k;
      break;
    }
    default: {
      const int n = random.Between(1, 10), m = random.Between(1, 10), p = random.Between(1, 10);
      problem.form = 5;
      problem.shown = {m, p, m * n + p};
      problem.count = 3;
      problem.answer = n;
      break;
    }
  }
  return problem;
}

std::string Written(const WordProblem& problem, const std::string& story) {
  // A noun after a number takes the form that the number asks for, where the language has more than one.
  return WithCountedForms(TextReader::getLang(),
                          fmt::format(fmt::runtime(story), problem.shown[0], problem.shown[1], problem.shown[2]));
}

}  // namespace vorby::radazoz::didodevu_ridiriz
