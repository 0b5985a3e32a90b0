/*
 * Checks how a whole number is split into the pieces a voice reads in turn, by joining the pieces
 * with spaces and comparing the phrase. The cases cover zero, round hundreds and thousands, and
 * the "and" that comes before a last part below a hundred.
 */
#include "story/common/spoken_number.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"

namespace vorby::story {
namespace {

TEST(SpokenNumber, SaysEachPieceInTheOrderThatAVoiceReadsThem) {
  for (const auto& [number, said] : std::initializer_list<std::pair<int, const char*>>{
           {0, "zero"},
           {7, "seven"},
           {47, "forty-seven"},
           {99, "ninety-nine"},
           {100, "one hundred"},
           {300, "three hundred"},
           {305, "three hundred and five"},
           {250, "two hundred and fifty"},
           {1000, "one thousand"},
           {1001, "one thousand and one"},
           {4005, "four thousand and five"},
           {4050, "four thousand and fifty"},
           {4300, "four thousand three hundred"},
           {4305, "four thousand three hundred and five"},
           {9999, "nine thousand nine hundred and ninety-nine"},
       }) {
    EXPECT_EQ(Join(SpokenNumberWords(number), " "), said) << number;
  }
  // Four, thousand, three, hundred, and, five: each is a piece of its own.
  EXPECT_EQ(SpokenNumberWords(4305).size(), 6u);
  // Only 0 to 9999 can be said; a number on either side gives no pieces.
  EXPECT_TRUE(SpokenNumberWords(-1).empty());
  EXPECT_TRUE(SpokenNumberWords(10000).empty());
}

}  // namespace
}  // namespace vorby::story
