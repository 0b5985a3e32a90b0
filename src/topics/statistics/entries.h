// The value rules, which give a row's entries their numbers: "rand|3.7", "sum|5.6".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::topics::statistics {

/// Says what is wrong with a row.
struct RowFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A row's entries with every rule worked out. They are numbered from 1. Whatever cannot be done throws a `RowFault`.
class Entries {
 public:
  /// Draws again, a bounded number of times, until the options differ and any mean is exact.
  Entries(const std::vector<std::string>& rules, RandomSource& random);

  const std::string& Text(int entry) const;
  double Value(int entry) const;

 private:
  void ResolveAll(RandomSource& random);
  void Resolve(int first, int last, RandomSource& random);
  /// "sum", "subtract" and "avg".
  double Compute(const std::string& keyword, const std::vector<int>& entries) const;
  bool Sound() const;

  std::vector<std::string> texts_;
};

}  // namespace vorby::topics::statistics
