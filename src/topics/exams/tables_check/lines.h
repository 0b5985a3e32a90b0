// The language lines of the fixed tests, in content/texts/English/50.tsv.
#pragma once

namespace vorby::exams::lines {

inline constexpr int kNoAnswer = 5001;

}  // namespace vorby::exams::lines
