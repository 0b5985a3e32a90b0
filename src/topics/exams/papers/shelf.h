// Finds a paper by the id that homework gives it. A paper that does not exist has no questions.
#pragma once

#include "topics/exams/papers/paper.h"

namespace vorby::exams {

/// One of those listed in MathsPapers.tsv.
Paper MathsPaper(const std::string& backendId);

/// The id holds a year's digit, a term, and "spelling" or "grammar"; or it reads "3_spag_autumn_brennick" for the
/// typed spellings.
Paper SpagPaper(const std::string& id);

}  // namespace vorby::exams
