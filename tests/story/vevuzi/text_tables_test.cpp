/*
 * Pins the wording of Vevuzi's text tables as plain data, with no scene or Pilot involved. Both
 * tests hand one literal list to a table_family helper, which does the checking. An entry gives a
 * table's name, the row count of its files and a few samples, each a language, a file number, a
 * row number and the text expected there. Rows count from 0, so a file of 100 rows ends at row 99.
 * The tests share no state and can run in either order, but a change to a table's rows or wording
 * has to be matched in its entry here.
 */
#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::vevuzi {
namespace {

using table_family::EvenFiles;

// The five numbers given to EvenFiles line up with files 0, 2, 4, 6 and 8, the only file numbers
// that the samples use. For VevuziVineSwingingStage1 the second count, 41, belongs to file 2,
// whose last row is therefore 40. Where file 8 has 100 rows, a row's number is the number it
// spells: row 21 is "Twenty-One" and row 99 "Ninety-Nine". One row can run over several lines, as
// "0\nZero" does. The marks ?, NumX and xNum are expected as they stand, since the samples are the
// unfilled wording.
TEST(VevuziTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  table_family::ExpectStageTables({
      {"VevuziBabyBirdStage1",
       EvenFiles({4, 12, 10, 4, 100}),
       {{kEnglish, 0, 3, "Round any number to the nearest 10, 100 or 1000"},
        {kEnglish, 2, 4, "Digits 1-4 Round downwards.\n\nDigits 5-9 Round upwards."},
        {kEnglish, 4, 5, "rounded to the nearest"},
        {kEnglish, 4, 8, "rounded to the nearest"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kEnglish, 8, 99, "Ninety-Nine"}}},
      {"VevuziFlappyStage1",
       EvenFiles({9, 11, 4, 6, 100}),
       {{kEnglish, 0, 3, "Find 1000 higher or lower than a number"},
        {kEnglish, 4, 3, ""},
        {kEnglish, 6, 3, "and"},
        {kEnglish, 8, 21, "Twenty-One"}}},
      {"VevuziVineSwingingStage1",
       EvenFiles({16, 41, 8, 1, 6}),
       {{kEnglish, 0, 0, ""},
        {kEnglish, 2, 10, "0\nZero"},
        {kEnglish, 2, 40, ""},
        {kEnglish, 4, 2, "The strong vines are numbered in multiples of six."},
        {kEnglish, 8, 0, "The strong vines are numbered in multiples of ?."},
        {kRiverPlate, 8, 0, "Las lianas fuertes están numeradas en múltiplos de ?."},
        {kEnglish, 8, 4, "twenty-five"}}},
      {"VevuziVivezuriDozaStage1",
       EvenFiles({15, 41, 1, 1, 9}),
       {{kEnglish, 0, 3, "Counting in multiples"},
        {kEnglish, 8, 0, "These dinosaurs number their eggs in multiples of ?."},
        {kEnglish, 8, 4, "one hundred"},
        {kEnglish, 4, 0, ""}}},
      {"VevuziDiruroZevezStage1",
       EvenFiles({13, 3, 1, 1, 1}),
       {{kEnglish, 0, 2, "Counting backwards through zero"}, {kEnglish, 2, 1, "1, ?, -3"}}},
      {"VevuziVarizudEvoStage1",
       EvenFiles({10, 6, 5, 4, 2}),
       {{kEnglish, 0, 0, "Mission 1:"},
        {kEnglish, 0, 2, "Name\nLearning Outcome"},
        {kEnglish, 6, 0, "Mark where you think the number NumX is."},
        {kEnglish, 6, 2, "Draw paintings to show the number xNum."},
        {kEnglish, 8, 1, "Submit"}}},
      {"VevuziIceBlocksStage1",
       EvenFiles({4, 3, 5, 2, 100}),
       {{kEnglish, 0, 0, "Mission Log 1"},
        {kEnglish, 0, 1, "Ice Cube\nGrab a stick and match it to the tree it can melt."},
        {kEnglish, 2, 2, "\n\n\n\n\n\nOne Kilogram = One Thousand Grams"},
        {kEnglish, 4, 0, "is"},
        {kEnglish, 4, 4, "or"},
        {kEnglish, 6, 1, "Descending"},
        {kEnglish, 8, 40, "Forty"}}},
      {"VevuziPacMazeStage1",
       EvenFiles({4, 1, 5, 2, 100}),
       {{kEnglish, 0, 3, "Roman numerals up to 100"},
        {kEnglish, 2, 0, ""},
        {kEnglish, 4, 4, "or"},
        {kRiverPlate, 6, 1, "Descendente"},
        {kEnglish, 8, 21, "Twenty-One"}}},
      // The stick game's birds take the stick: there are no wolves or dodos to evade.
      {"VevuziSeedsStage1",
       EvenFiles({5, 5, 6, 7, 100}),
       {{kEnglish, 0, 4, "Take the stick with the smallest number to tree 1, the next to tree 2, and so on."},
        {kEnglish, 2, 4, "Do you know how to order?"},
        {kEnglish, 4, 5, "Jump over the birds, or they will take your stick!"},
        {kEnglish, 6, 5, "Melt Ice"},
        {kEnglish, 8, 99, "Ninety-Nine"}}},
  });
}

// Sizes here are pairs of file number and row count, so Vevuzi/RudodoRado can list files 0 and 4
// with a sum for each. In a sum the second part counts the game's own rows: 16 + 3 makes 19 rows
// for Vevuzi/DiruroZevez, its own being 16 to 18. Readers ask for a row by its number, so a row
// put in the middle shifts the later ones under them; a new one belongs at the end, with the
// second part raised. The last three entries have no samples, so they pin no wording.
TEST(VevuziTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  // Where a game shows more than its level's texts, its own rows follow them: "130 + 1". Rudodo Rado's question panels
  // read their words from a file of their own, which its level's texts do not hold.
  table_family::ExpectLevelTables({
      {"Vevuzi/PrehistoricPanic",
       {{0, 130 + 4}},
       {{kEnglish, 0, 0, ""},
        {kEnglish, 0, 5, "10 = Ten"},
        {kEnglish, 0, 30, "Zero"},
        {kEnglish, 0, 131, "Tap the arrows to catch a baby dinosaur, then tap the right answer to the question."},
        {kEnglish, 0, 132, "Tap an arrow to move Vorby."},
        {kEnglish, 0, 133, "Tap the arrows to catch a baby dinosaur, then type it rounded and tap the tick."}}},
      {"Vevuzi/ZadizidaVazazav",
       {{0, 130 + 5}},
       // A number heard is compared with the one a thousand more or less, not with a thousand itself.
       {{kEnglish, 0, 27, "and"},
        {kVietnamese, 0, 132, "Hãy nghe số. Số nào lớn hơn số đó một nghìn?"},
        {kVietnamese, 0, 133, "Hãy nghe số. Số nào nhỏ hơn số đó một nghìn?"}}},
      {"Vevuzi/VineSwinging",
       {{0, 71}},
       {{kEnglish, 0, 65, "The strong vines are numbered in multiples of ?."}, {kEnglish, 0, 69, "twenty-five"}}},
      {"Vevuzi/VivezuriDoza", {{0, 65}}, {{kEnglish, 0, 56, "These dinosaurs number their eggs in multiples of ?."}}},
      {"Vevuzi/VarizudEvo", {{0, 27 + 5}}, {{kEnglish, 0, 22, "What is the number the paintings represent?"}}},
      {"Vevuzi/DiruroZevez", {{0, 16 + 3}}, {{kEnglish, 0, 14, "1, ?, -3"}, {kEnglish, 0, 18, "Count back: {0}"}}},
      {"Vevuzi/DinosaurMaze", {{0, 38 + 1}}, {{kEnglish, 0, 3, "Roman numerals up to 100"}}},
      {"Vevuzi/RudodoRado",
       {{0, 123 + 4}, {4, 7 + 4}},
       {{kEnglish, 0, 15, "Jump over the birds, or they will take your stick!"},
        {kEnglish, 0, 19, "Grab"},
        {kEnglish, 4, 0, "is"}}},
      {"Vevuzi/NumberNursery", {{0, 21 + 6}}},
      {"Vevuzi/DudidURiri", {{0, 65 + 2}}},
      {"Vevuzi/RarOvurireveza", {{0, 10 + 1}}},
  });
}

}  // namespace
}  // namespace vorby::vevuzi
