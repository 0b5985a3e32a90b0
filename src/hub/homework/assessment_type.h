#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace vorby::hub {

/// A homework's `assessment_type`, which names a paper by parts ("3_term_autumn_ar") or by bars
/// ("mtcfixed|3|autumn|1").
class AssessmentType {
 public:
  explicit AssessmentType(std::string text)
      : text_(std::move(text)), parts_(Split(text_, "_")), bars_(Split(text_, "|")) {}

  const std::string& text() const { return text_; }
  bool Has(std::string_view word) const { return Contains(text_, word); }
  /// These count from 0, and are empty where the school has sent too few.
  std::string Part(size_t index) const { return index < parts_.size() ? parts_[index] : ""; }
  std::string Bar(size_t index) const { return index < bars_.size() ? bars_[index] : ""; }

  bool IsClash() const { return Has("clash"); }
  bool IsNumberBonds() const { return text_ == "numberbonds1020"; }
  /// Whether it has all four parts of a paper: year, series, term and kind.
  bool NamesAPaper() const { return !Part(3).empty(); }

 private:
  std::string text_;
  std::vector<std::string> parts_, bars_;
};

}  // namespace vorby::hub
