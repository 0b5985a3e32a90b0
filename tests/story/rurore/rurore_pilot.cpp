// `pilot questions Lvl_a03` lists a Rurore level's questions as its game draws them. The charts and rooms hold the
// questions here, so each text ends with what its picture shows, in brackets, drawn from the same numbers.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/common/help_pages.h"
#include "story/rurore/counting_animals/animal_map.h"
#include "story/rurore/following_the_clues/clues.h"
#include "story/rurore/rezure/controller.h"
#include "story/rurore/rezure/levels.h"
#include "story/rurore/rezure/room.h"
#include "story/rurore/rezure/words.h"
#include "story/rurore/searching_the_temple/paths.h"
#include "story/rurore/unstable_footing/controller.h"
#include "story/rurore/unstable_footing/pie.h"
#include "story/rurore/unstable_footing/statements.h"
#include "story/rurore/unstable_footing/texts.h"
#include "texts/text_reader.h"

namespace vorby::rurore {
namespace {

using Questions = std::vector<ListedQuestion>;

std::string Joined(const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ", ")); }

/// A chart's counts, one for each row, whatever kind of chart draws them.
std::string Counts(const GraphObjects& chart) { return "(" + Joined(chart.cValues) + ")"; }

/// Each map counted in turn, by a child who gets every chart right and so meets more animals as the score grows.
Questions CountingAnimals(const std::string& key, int count, RandomSource& random) {
  using namespace counting_animals;
  const Woodland woods = key == "Lvl_a01_4" ? kSunsetWoods : kMorningWoods;
  Questions questions;
  for (int i = 0; i < count; ++i) {
    // The first map of a game holds an animal of every kind.
    const Holding holding = i == 0 ? Holding::EveryKind : Holding::AnyAnimal;
    const AnimalMap map = NewAnimalMap(ScaleDifficulty(i * woods.pointsPerMap), woods.largeBlockRate, random, holding);
    std::vector<std::string> rows;
    for (int row = 0; row < kRows; ++row) {
      std::string cells;
      for (int column = 0; column < kColumns; ++column) {
        const Cell& cell = map.cells[row * kColumns + column];
        cells += cell.animal ? static_cast<char>('0' + *cell.animal) : '.';
        cells += cell.obstacle == Obstacle::Large ? 'T' : cell.obstacle == Obstacle::Small ? 'r' : ' ';
      }
      rows.push_back(cells);
    }
    questions.push_back(
        {key,
         1,
         story::Unwrapped(TableText("Rurore/CountingAnimals", 0, 12)) + " " +
             PictureFacts(
                 "[the savannah, front row first, each cell an animal's kind 0 to 3 or ., then T for a tree or "
                 "r for a rock in front: {}]",
                 fmt::format("{}", fmt::join(rows, " / "))),
         {},
         "(" + Joined(map.cValues) + ")"});
  }
  return questions;
}

/// Each graph stamped in turn under each clue, as long as the earlier clues kept it.
Questions FollowingTheClues(const std::string& key, int count, RandomSource& random) {
  using namespace following_the_clues;
  // The pupil stamps a chart with the tick when it fits the clue, and with the cross when it does not.
  const std::string fits = PictureFacts("[the tick stamp]"), fails = PictureFacts("[the cross stamp]");
  Questions questions;
  while (std::ssize(questions) < count) {
    const Puzzle puzzle = TheRules(random);
    std::vector<GraphObjects> left = puzzle.allGraphs;
    for (const Clue& clue : puzzle.clues) {
      std::vector<GraphObjects> kept;
      for (const GraphObjects& graph : left) {
        questions.push_back({key,
                             1,
                             Sentence(clue) + " " +
                                 PictureFacts("[a chart of elephants, giraffes, lions and zebras: {}]", Counts(graph)),
                             {fits, fails},
                             clue.Fits(graph) ? fits : fails});
        if (clue.Fits(graph)) kept.push_back(graph);
      }
      left = kept;
    }
  }
  questions.resize(count);
  return questions;
}

/// Each hall's path: the heights of its five points, from the two charts and the clue.
Questions SearchingTheTemple(const std::string& key, int count, RandomSource& random) {
  using namespace searching_the_temple;
  constexpr int kFirstClue = 39;
  Questions questions;
  for (int i = 0; i < count; ++i) {
    const HallPuzzle puzzle = NewHallPuzzle(random);
    questions.push_back(
        {key,
         1,
         story::Unwrapped(TableText("Rurore/SearchingTheTemple", 0, kFirstClue + static_cast<int>(puzzle.clue))) + " " +
             PictureFacts("[two charts of the five signs: {} and {}]", Counts(puzzle.charts[0]),
                          Counts(puzzle.charts[1])),
         {},
         "(" + Joined(puzzle.heights) + ")"});
  }
  return questions;
}

/// Each map in its turn: a table to build as a pie or a line graph, or a statement about one to judge.
Questions UnstableFooting(const std::string& key, int count, RandomSource& random) {
  using namespace unstable_footing;
  const auto said = [](int paragraph) { return TableLine(kTextTable, paragraph); };
  Questions questions;
  for (int i = 0; i < count; ++i) {
    const bool onLine = MapIsLine(i), asks = MapAsksQuestion(i);
    std::vector<int> values;
    PieTable table;
    if (onLine) {
      values = NewLineValues(random);
    } else {
      table = NewPieTable(random);
      for (int colour = 0; colour < kSegments; ++colour) values.push_back(table.ValueOf(colour));
    }
    const std::string picture =
        onLine ? PictureFacts("[a line graph of birds, lions, snakes, bowls and hands: {}]", Counts({{}, values}))
               : PictureFacts("[a pie of 20 slices standing for {}, red, blue, green and yellow: {}]", table.total,
                              Counts({{}, values}));
    if (!asks) {
      questions.push_back({key,
                           1,
                           TableLine(kTextTable, onLine ? kSignLine : kSignPie) + " " + picture,
                           {},
                           "(" + Joined(onLine ? values : table.slices) + ")"});
      continue;
    }
    Statements statements = onLine ? Statements::AboutLine(values) : Statements::AboutPie(table);
    const Statement statement = statements.Next(random);
    questions.push_back({key,
                         1,
                         statement.text + " " + picture,
                         {said(kTrue), said(kFalse)},
                         said(statement.isCorrect ? kTrue : kFalse)});
  }
  return questions;
}

/// "mirror 2 to Y value 7" for each mirror that stands off its row.
std::string Moves(const rezure::Room& room, int multiplier) {
  std::vector<std::string> moves;
  for (int i = 0; i < room.columns(); ++i) {
    if (room.rows[i] != room.answers[i])
      moves.push_back(PictureFacts("mirror {} to Y value {}", i + 1, room.answers[i] * multiplier));
  }
  return fmt::format("{}", fmt::join(moves, ", "));
}

/// Each room of the temple, by a child who solves every one and so meets more columns as the score grows.
Questions TempleOfMirrors(const std::string& key, int count, RandomSource& random) {
  using namespace rezure;
  const Level& level =
      *std::find_if(std::begin(kLevels), std::end(kLevels), [&](const Level& each) { return key == each.id; });
  Questions questions;
  for (int i = 0; i < count; ++i) {
    const int columns = ColumnsAt(level.firstColumns, level.scoreThreshold, i * kPointsPerRoom);
    if (level.stage == Stage::Stage1) {
      const Room room = NewRoom(columns, kMostWrongMirrors, random);
      const int multiplier = random.Between(1, kHighestMultiplier);
      std::vector<int> ys;
      for (const int row : room.answers) ys.push_back(row * multiplier);
      questions.push_back({key,
                           1,
                           Text(Word::TableGoal) + " " +
                               PictureFacts("[the Y axis counts in steps of {}; mirrors standing on rows {}; the "
                                            "table's Y values for X 1 onwards: {}]",
                                            multiplier, Joined(room.rows), Joined(ys)),
                           {},
                           Moves(room, multiplier)});
    } else if (level.stage == Stage::Stage4) {
      const Room room = NewRoom(columns, 1, random);
      questions.push_back({key,
                           1,
                           Instruction(room) + " " + PictureFacts("[mirrors standing on rows {}]", Joined(room.rows)),
                           {},
                           Moves(room, 1)});
    } else {
      const Room room = NewClueRoom(columns, random);
      std::vector<std::string> clues;
      for (int kind = 0; kind < kClueCount; ++kind) {
        clues.push_back(story::Unwrapped(
            ClueText(static_cast<ClueKind>(kind), DrawClue(room, static_cast<ClueKind>(kind), random))));
      }
      questions.push_back({key,
                           1,
                           fmt::format("{} {} ", Text(Word::ClueGoal), fmt::join(clues, " ")) +
                               PictureFacts("[mirrors standing on rows {}; the charts: {} belong on odd rows, {} on "
                                            "even rows]",
                                            Joined(room.rows), room.OddCount(), room.columns() - room.OddCount()),
                           {},
                           Moves(room, 1)});
    }
  }
  return questions;
}

const PlanetQuestions kLevels{"Lvl_a",
                              "Rurore",
                              {{"Lvl_a01", CountingAnimals},
                               {"Lvl_a01_4", CountingAnimals},
                               {"Lvl_a02", FollowingTheClues},
                               {"Lvl_a03", SearchingTheTemple},
                               {"Lvl_a03_2", SearchingTheTemple},
                               {"Lvl_a03_3", SearchingTheTemple},
                               {"Lvl_a03_4", SearchingTheTemple},
                               {"Lvl_a04", UnstableFooting},
                               {"Lvl_a05", TempleOfMirrors},
                               {"Lvl_a05_2", TempleOfMirrors},
                               {"Lvl_a05_3", TempleOfMirrors},
                               {"Lvl_a05_4", TempleOfMirrors}}};

}  // namespace
}  // namespace vorby::rurore
