#include <gtest/gtest.h>

#include "texts/table_family.h"

namespace vorby::vevuzi {
namespace {

using table_family::Written;

TEST(VevuziTextTables, EveryStageTableHoldsItsFilesInEnglishAndRiverPlateSpanish) {
  const Written two = Written::InTwo;
  table_family::ExpectFamily({
      {"VevuziBabyBirdStage1",
       {{0, 4}, {2, 12}, {4, 10}, {6, 4}, {8, 100}},
       two,
       {{kEnglish, 0, 3, "Round any number to the nearest 10, 100 or 1000"},
        {kEnglish, 2, 4, "Digits 1-4 Round downwards.\n\nDigits 5-9 Round upwards."},
        {kEnglish, 4, 5, "rounded to the nearest"},
        {kEnglish, 4, 8, "rounded to the nearest"},
        {kEnglish, 8, 21, "Twenty-One"},
        {kEnglish, 8, 99, "Ninety-Nine"}}},
      {"VevuziFlappyStage1",
       {{0, 9}, {2, 11}, {4, 4}, {6, 6}, {8, 100}},
       two,
       {{kEnglish, 0, 3, "Find 1000 higher or lower than a number"},
        {kEnglish, 4, 3, ""},
        {kEnglish, 6, 3, "and"},
        {kEnglish, 8, 21, "Twenty-One"}}},
      {"VevuziVineSwingingStage1",
       {{0, 16}, {2, 41}, {4, 8}, {6, 1}, {8, 6}},
       two,
       {{kEnglish, 0, 0, ""},
        {kEnglish, 2, 10, "0\nZero"},
        {kEnglish, 2, 40, ""},
        {kEnglish, 4, 2, "The strong vines are numbered in multiples of six."},
        {kEnglish, 8, 0, "The strong vines are numbered in multiples of ?."},
        {kRiverPlate, 8, 0, "Las lianas fuertes están numeradas en múltiplos de ?."},
        {kEnglish, 8, 4, "twenty-five"}}},
      {"VevuziVivezuriDozaStage1",
       {{0, 15}, {2, 41}, {4, 1}, {6, 1}, {8, 9}},
       two,
       {{kEnglish, 0, 3, "Counting in multiples"},
        {kEnglish, 8, 0, "These dinosaurs number their eggs in multiples of ?."},
        {kEnglish, 8, 4, "one hundred"},
        {kEnglish, 4, 0, ""}}},
      {"VevuziDiruroZevezStage1",
       {{0, 13}, {2, 3}, {4, 1}, {6, 1}, {8, 1}},
       two,
       {{kEnglish, 0, 2, "Counting backwards through zero"}, {kEnglish, 2, 1, "1  >   ?  >  -3"}}},
      {"VevuziVarizudEvoStage1",
       {{0, 10}, {2, 6}, {4, 5}, {6, 4}, {8, 2}},
       two,
       {{kEnglish, 0, 0, "Mission 1:"},
        {kEnglish, 0, 2, "Name\nLearning Outcome"},
        {kEnglish, 6, 0, "Mark where you think the number NumX is."},
        {kEnglish, 6, 2, "Draw paintings to show the number xNum."},
        {kEnglish, 8, 1, "Submit"}}},
      {"VevuziIceBlocksStage1",
       {{0, 4}, {2, 3}, {4, 5}, {6, 2}, {8, 100}},
       two,
       {{kEnglish, 0, 0, "Mission Log 1"},
        {kEnglish, 0, 1, "Ice Cube\nGrab a stick and match it to the tree it can melt."},
        {kEnglish, 2, 2, "\n\n\n\n\n\nOne Kilogram = One Thousand Grams"},
        {kEnglish, 4, 0, "is"},
        {kEnglish, 4, 4, "or"},
        {kEnglish, 6, 1, "Descending"},
        {kEnglish, 8, 40, "Forty"}}},
      {"VevuziPacMazeStage1",
       {{0, 4}, {2, 1}, {4, 5}, {6, 2}, {8, 100}},
       two,
       {{kEnglish, 0, 3, "Roman numerals up to 100"},
        {kEnglish, 2, 0, ""},
        {kEnglish, 4, 4, "or"},
        {kRiverPlate, 6, 1, "Descendente"},
        {kEnglish, 8, 21, "Twenty-One"}}},
      // The stick game's birds take the stick: there are no wolves or dodos to evade.
      {"VevuziSeedsStage1",
       {{0, 5}, {2, 5}, {4, 6}, {6, 7}, {8, 100}},
       two,
       {{kEnglish, 0, 4, "Melt the trees using an ascending order of sticks."},
        {kEnglish, 2, 4, "Do you know how to order?"},
        {kEnglish, 4, 5, "Jump over the birds, or they will take your stick!"},
        {kEnglish, 6, 5, "Melt Ice"},
        {kEnglish, 8, 99, "Ninety-Nine"}}},
  });
}

TEST(VevuziTextTables, EveryLevelTableIsWrittenInTheNineLanguages) {
  const Written nine = Written::InNine;
  // Where a game shows more than its level's texts, its own rows follow them: "130 + 1". Rudodo Rado's question panels
  // read their words from a file of their own, which its level's texts do not hold.
  table_family::ExpectFamily({
      {"Vevuzi/PrehistoricPanic",
       {{0, 130 + 1}},
       nine,
       {{kEnglish, 0, 0, ""}, {kEnglish, 0, 5, "10 = Ten"}, {kEnglish, 0, 30, "Zero"}}},
      {"Vevuzi/ZadizidaVazazav", {{0, 130 + 5}}, nine, {{kEnglish, 0, 27, "and"}}},
      {"Vevuzi/VineSwinging",
       {{0, 71}},
       nine,
       {{kEnglish, 0, 65, "The strong vines are numbered in multiples of ?."}, {kEnglish, 0, 69, "twenty-five"}}},
      {"Vevuzi/VivezuriDoza",
       {{0, 65}},
       nine,
       {{kEnglish, 0, 56, "These dinosaurs number their eggs in multiples of ?."}}},
      {"Vevuzi/VarizudEvo", {{0, 27 + 5}}, nine, {{kEnglish, 0, 22, "What is the number the paintings represent?"}}},
      {"Vevuzi/DiruroZevez", {{0, 16 + 2}}, nine, {{kEnglish, 0, 14, "1  >   ?  >  -3"}}},
      {"Vevuzi/DinosaurMaze", {{0, 38 + 1}}, nine, {{kEnglish, 0, 3, "Roman numerals up to 100"}}},
      {"Vevuzi/RudodoRado",
       {{0, 123 + 1}, {4, 7 + 4}},
       nine,
       {{kEnglish, 0, 15, "Jump over the birds, or they will take your stick!"},
        {kEnglish, 0, 19, "Grab"},
        {kEnglish, 4, 0, "is"}}},
      {"Vevuzi/NumberNursery", {{0, 21 + 6}}, nine, {}},
      {"Vevuzi/DudidURiri", {{0, 65 + 2}}, nine, {}},
      {"Vevuzi/RarOvurireveza", {{0, 10 + 1}}, nine, {}},
  });
}

}  // namespace
}  // namespace vorby::vevuzi
