// `pilot questions Lvl_p21` lists a Reravezud level's questions as its game draws them. The pictures are the
// questions here, so each text ends with what its picture shows, in brackets, drawn from the same numbers.
#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/reravezud/balancing_boxes/pattern.h"
#include "story/reravezud/banana_bait/angles.h"
#include "story/reravezud/crate_confusion/warehouse.h"
#include "story/reravezud/crocodile_creek/lines.h"
#include "story/reravezud/crossing_conundrum/map.h"
#include "story/reravezud/dedada_dizuz/swamp.h"
#include "story/reravezud/diraru_dodo/grid.h"
#include "story/reravezud/frantic_frog_feeding/angles.h"
#include "story/reravezud/funky_fruit_fun/shapes.h"
#include "story/reravezud/monkey_business/moves.h"
#include "story/reravezud/rescue_mission/calls.h"
#include "story/reravezud/rivavovuz_ovuvo/ramps.h"
#include "story/reravezud/snap/controller.h"
#include "story/reravezud/snap/shapes.h"
#include "story/reravezud/sneaky_vezlings/questions.h"
#include "story/reravezud/vuvazoro_razudo/solids.h"
#include "story/reravezud/zuzid_adoreza_zeroru/leaves.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::reravezud {
namespace {

// Two fixed decimals keep pictures' coordinates the same width of detail: 1.5 and 2 read "(1.50,
// 2.00)".
std::string Point(Vec2 at) { return fmt::format("({:.2f}, {:.2f})", at.x, at.y); }

// The separator goes in front of a word once something has been written, so there is none at
// either end. An empty list gives an empty string, which callers that need an answer must rule out
// first. Empty words at the front add no separator, since joined is still empty after them.
std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : std::string(between)) + word;
  return joined;
}

/// One line of the text, as a label shows it.
std::string OneLine(std::string text) {
  // Line breaks become spaces before the runs of spaces are collapsed, so that a break next to a
  // space leaves a single space: "a \nb" turns into "a  b" and then "a b". In the other order the
  // pair would survive. A single space at the start or end of the text is kept.
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  return text;
}

// Draws a pattern, works out its targets, and asks for one shape that those targets need. The rows
// are written out from the pattern itself, so the bracket and the answer rest on the same draw.
ListedQuestion BalancingBoxes(const std::string& key, RandomSource& random) {
  using namespace balancing_boxes;
  const Pattern pattern = DrawPattern(random);
  const std::vector<Target> targets = TargetsFor(pattern);
  std::vector<std::string> rows;
  // Row 0 is the bottom one, so counting down writes the top row first, as the bracket says.
  // Within a row the highest column comes first and column 0 last; turning either loop round would
  // mirror the picture against its description.
  for (int row = kRows - 1; row >= 0; --row) {
    std::string cells;
    for (int column = kColumns - 1; column >= 0; --column) {
      const int shape = pattern[kColumns * row + column];
      cells += shape == kEmpty ? "." : std::to_string(shape);
    }
    rows.push_back(cells);
  }
  // The needed shape is drawn first and handed to OfferedShapes, whose first entry is then taken
  // as the right one.
  const std::array<int, 3> offered = OfferedShapes(NeededShape(targets, random), random);
  std::vector<std::string> options;
  for (const int shape : offered) options.push_back(PictureFacts("[shape {}]", shape));
  // The answer is copied before the shuffle, because afterwards the front option may be any of the
  // three.
  const std::string answer = options.front();
  random.Shuffle(options);
  return {key, 1,
          OneLine(TableText("Reravezud/Balance", 0, 31)) + " " +
              PictureFacts("[crates left of the mast, top row first, shape numbers: {}]", Joined(rows, " / ")),
          options, answer};
}

// The options are the joins between two dots plus the button for the next shape; the answers are
// those joins that are lines of symmetry.
ListedQuestion FunkyFruitFun(const std::string& key, RandomSource& random) {
  using namespace funky_fruit_fun;
  const int index = NextShape(random, static_cast<int>(Shapes().size()), -1);
  const FruitShape& shape = Shapes()[index];
  std::vector<std::string> options, answers;
  // Each pair of dots is listed once, lower number first, and dots count from 1 in the text but
  // from 0 in the code. Four dots give six options: 1-2, 1-3, 1-4, 2-3, 2-4 and 3-4.
  for (int a = 0; a < shape.dots; ++a) {
    for (int b = a + 1; b < shape.dots; ++b) options.push_back(fmt::format("{}-{}", a + 1, b + 1));
  }
  // An answer is the same text as its option as long as the cut runs from the lower dot to the
  // higher: a cut from 0 to 2 reads "1-3". A cut given the other way round would read "3-1" and
  // match no option.
  for (const Cut& cut : LinesOfSymmetry(shape)) answers.push_back(fmt::format("{}-{}", cut.from + 1, cut.to + 1));
  // A shape with no line of symmetry is passed over with the button for the next one.
  const std::string next = OneLine(TableText("Reravezud/Fruit", 0, 4));
  // The button is offered for every shape, so its presence does not give away that a shape has no
  // line of symmetry.
  options.push_back(next);
  if (answers.empty()) answers.push_back(next);
  return {key, 1,
          OneLine(TableText("Reravezud/Fruit", 0, 25)) + " " +
              PictureFacts("[a {} (shape {}) with {} dots round it, numbered clockwise from the top]",
                           OneLine(TableText("Reravezud/Fruit", 0, shape.name)), index, shape.dots),
          options, Joined(answers, " or ")};
}

// The answer is typed, so there are no options, and the corners have to be written in the
// coordinates of the view that the bracket describes. The search for that view stops at column
// 100, so a platform that no view holds cannot keep the loop running for ever.
ListedQuestion DiraruDodo(const std::string& key, RandomSource& random) {
  using namespace diraru_dodo;
  const auto shapes = PresetShapes(random);
  const int index = random.Index(shapes);
  // The corners are typed as the view shows them: the first view, scrolled along, that holds the whole platform.
  int column = 0;
  while (!PlatformInView(shapes[index], column).inView && column < 100) ++column;
  std::vector<std::string> corners;
  // Scrolling moves the view along x alone, so the column is taken off x and y stays as it is:
  // with the view 3 columns along, a corner at (5, 2) is typed as (2, 2).
  for (const Vec2 corner : shapes[index]) corners.push_back(CornerText({corner.x - column, corner.y}));
  return {key,
          1,
          OneLine(TableText("Reravezud/RabbitRush", 0, 13)) + " " +
              PictureFacts("[platform {} of {} outlined on the grid, the view scrolled {} columns along]", index + 1,
                           kShapesToBuild, column),
          {},
          Joined(corners, " ")};
}

ListedQuestion CrocodileCreek(const std::string& key, RandomSource& random) {
  using namespace crocodile_creek;
  // The kind is settled before the picture, so the chance of each kind does not depend on how many
  // pictures its list holds.
  const bool parallel = random.Range(0, 2) == 0;
  const LinePair& lines = random.Pick(parallel ? ParallelPictures() : PerpendicularPictures());
  const std::string perpendicular = TableText("Reravezud/CrocodileCreek2", 0, 3);
  const std::string parallelWord = TableText("Reravezud/CrocodileCreek2", 0, 4);
  return {
      key,
      1,
      OneLine(TableText("Reravezud/CrocodileCreek2", 0, 2)) + " " +
          PictureFacts("[the crocodile's bubble: a line from {} to {} and one from {} to {}]", Point(lines.first.from),
                       Point(lines.first.to), Point(lines.second.from), Point(lines.second.to)),
      {perpendicular, parallelWord},
      parallel ? parallelWord : perpendicular};
}

// Directions are drawn in whole degrees, which lets the bracket state exactly the numbers that the
// angle was worked out from.
ListedQuestion FranticFrogFeeding(const std::string& key, RandomSource& random) {
  using namespace frantic_frog_feeding;
  int facing = 0, bug = 0;
  float angle = 0;
  // Both directions are drawn afresh until the angle between them can be asked about. The three
  // variables stand outside the loop because the text and the answer use the accepted draw.
  do {
    facing = random.Range(0, 360);
    bug = random.Range(0, 360);
    angle = AngleToBug(static_cast<float>(facing), static_cast<float>(bug));
  } while (!Askable(angle));
  const std::string less = OneLine(TableText("Reravezud/FeedingFrogFrenzy2", 0, 8));
  const std::string more = OneLine(TableText("Reravezud/FeedingFrogFrenzy2", 0, 9));
  return {key,
          1,
          OneLine(TableText("Reravezud/FeedingFrogFrenzy2", 0, 24)) + " " +
              PictureFacts("[Vorby faces {}°, the bug is at {}°]", facing, bug),
          {less, more},
          IsAcute(angle) ? less : more};
}

// The same words serve as options, as the picture and as the answer, so all three agree by
// construction.
ListedQuestion MonkeyBusiness(const std::string& key, RandomSource& random) {
  using namespace monkey_business;
  // The position in this array is the move's number and the value is the row of its word: move 0
  // has word 15 and move 3 has word 13. Reordering the values would give the moves each other's
  // names.
  constexpr int kMoveWords[kMoves] = {15, 16, 17, 13, 14};
  const Sequence sequence = NewSequence(random);
  std::vector<std::string> options, answer;
  for (const int word : kMoveWords) options.push_back(TableText("Reravezud/MovinMonkey", 0, word));
  // This looks a word up by move number, so options must stay in the order of kMoveWords;
  // shuffling them before this loop would change the answer.
  for (const int move : sequence.moves) answer.push_back(options[move]);
  return {
      key, 1,
      OneLine(TableText("Reravezud/MovinMonkey", 0, 1)) + " " + PictureFacts("[the monkey: {}]", Joined(answer, ", ")),
      options, Joined(answer, ", ")};
}

// One card and one statement about it. The statement is right when the card's index is among those
// that TrueFor lists, and stack carries the run of wrong statements from one question to the next.
ListedQuestion Snap(const std::string& key, int& stack, RandomSource& random) {
  using namespace snap;
  const int shape = random.Index(CardShapes());
  const auto isTrue = [shape](int statement) {
    const std::vector<int> shapes = TrueFor(statement);
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
  };
  const int statement = DrawStatement(random, isTrue, stack);
  // stack counts the false statements since the last true one: false, false, true takes it from 0
  // to 1, 2 and back to 0. It changes after the draw, so DrawStatement sees the run as it stood
  // before this question.
  stack = isTrue(statement) ? 0 : stack + 1;
  const std::string snapWord = TableText("Reravezud/Snap", 0, 43);
  // A false statement is answered with "-", the option that stands for not calling.
  return {key,
          1,
          OneLine(TableText("Reravezud/Snap", 0, kFirstStatement + statement)) + " " +
              PictureFacts("[the shape card: {} (shape {})]",
                           OneLine(TableText("Reravezud/Snap", 0, CardShapes()[shape].name)), shape),
          {snapWord, "-"},
          isTrue(statement) ? snapWord : "-"};
}

// The question's four lines are texts 2 to 5, put on one line each before they are handed over, so
// the line that comes back needs no further tidying here.
ListedQuestion SneakyVezlings(const std::string& key, RandomSource& random) {
  using namespace sneaky_vezlings;
  std::array<std::string, 4> lines;
  for (int i = 0; i < 4; ++i) lines[i] = OneLine(TableText("Reravezud/SneakyVezlings", 0, 2 + i));
  const Question question = NewQuestion(random, lines);
  std::vector<std::string> options;
  std::string answer;
  for (const SneakyVezlingAnimal& sign : question.answers) {
    // A sign with a circle number from 0 up is a picture, described by the word for its marked
    // part: circle 1 takes text 17. A negative number means that the sign carries words instead,
    // and these are shown as they are.
    const std::string shown =
        sign.circle >= 0
            ? PictureFacts("[a circle with its {} marked]", TableText("Reravezud/SneakyVezlings", 0, 16 + sign.circle))
            : sign.radOrDia;
    options.push_back(shown);
    // The answer is the very string that was offered, and it is kept apart from options so that
    // the shuffle below cannot disturb it. Were two signs correct, the later one would stand.
    if (sign.correct) answer = shown;
  }
  random.Shuffle(options);
  return {key, 1, question.line, options, answer};
}

/// The naming stages: each dot is named by its label, and a line of symmetry by the labels at its two ends.
ListedQuestion FunkyFruitNaming(const std::string& key, RandomSource& random) {
  using namespace funky_fruit_fun;
  constexpr char kTable[] = "Reravezud/FruitNaming";
  const int index = NextShape(random, static_cast<int>(Shapes().size()), -1);
  const FruitShape& shape = Shapes()[index];
  // One label number holds two words: the quotient by kThings picks from file 8 and the remainder
  // from file 6, both counted from 1. If kThings were 5, label 13 would take row 3 of file 8 and
  // row 4 of file 6.
  const auto name = [&](int dot) {
    const int label = LabelOfDot(index, dot);
    return OneLine(TableText(kTable, 8, label / kThings + 1)) + " " +
           OneLine(TableText(kTable, 6, label % kThings + 1));
  };
  std::vector<std::string> dots, options, answers;
  // One pass collects each dot's name for the bracket and each pair for the options. The inner
  // loop starts after a, so a pair appears once, in the order that the answers below must share.
  for (int a = 0; a < shape.dots; ++a) {
    dots.push_back(name(a));
    for (int b = a + 1; b < shape.dots; ++b) options.push_back(name(a) + " - " + name(b));
  }
  for (const Cut& cut : LinesOfSymmetry(shape)) answers.push_back(name(cut.from) + " - " + name(cut.to));
  const std::string next = OneLine(TableText(kTable, 0, 4));
  options.push_back(next);
  if (answers.empty()) answers.push_back(next);
  // The two stages that come here differ in their instruction alone: Lvl_p04_3 takes text 31 and
  // the other stage text 30.
  return {key, 1,
          OneLine(TableText(kTable, 0, key == "Lvl_p04_3" ? 31 : 30)) + " " +
              PictureFacts("[a {} (shape {}) with dots round it, clockwise from the top: {}]",
                           OneLine(TableText(kTable, 0, shape.name)), index, Joined(dots, ", ")),
          options, Joined(answers, " or ")};
}

/// A swamp's two questions by turns: the shape to mark, then its move, whose bracket names the shape moved.
struct Swamp {
  int asked = 0, kind = 0;
  // The type is qualified because plain Point in this namespace is the function above that writes
  // coordinates.
  dedada_dizuz::Point first;
};

// swamp has to be the same object from one call to the next: the first question of a pair stores
// its shape there, and the second moves that shape.
ListedQuestion DedadaDizuz(const std::string& key, Swamp& swamp, RandomSource& random) {
  using namespace dedada_dizuz;
  constexpr char kTable[] = "Reravezud/DedadaDizuz";
  int& kind = swamp.kind;
  dedada_dizuz::Point& first = swamp.first;
  // The count goes up with each call, so even counts ask for a shape and odd ones for its move: 0
  // draws a shape, 1 moves it, 2 draws a new one.
  if (swamp.asked++ % 2 == 0) {
    kind = random.Between(0, kShapeKinds - 1);
    first = DrawFirstCorner(random);
    const std::string corners = PointsText(Corners(kind, first));
    return {key,
            1,
            TableText(kTable, 0, 0) + corners + " " + PictureFacts("[a grid from (-4, -2) to (4, 1)]"),
            {},
            corners};
  }
  const ShapeMove move = DrawMove(random, first);
  // A reflection's text is complete in itself, while a translation's text has the distance to move
  // written after it.
  const std::string text = move.reflect ? TableText(kTable, 0, 2) : TableText(kTable, 0, 1) + PointText(move.by);
  return {key,
          1,
          text + " " + PictureFacts("[Vorby stands on the shape {}]", PointsText(Corners(kind, first))),
          {},
          PointsText(Moved(kind, first, move))};
}

/// A wave: the order, and the solids on the lanes by what they are, each tapped by its lane's number.
ListedQuestion VuvazoroRazudo(const std::string& key, RandomSource& random) {
  using namespace vuvazoro_razudo;
  constexpr char kTable[] = "Reravezud/ShootingShapes";
  constexpr int kFirstOrder = 10;
  const Wave wave = DrawWave(random, 0);
  // An order names its solid between the words that every order starts with ("Shoot the ", "Стреляй в ") and ends
  // with (Turkish " vur"), each up to a space.
  std::string lead = TableText(kTable, 0, kFirstOrder), tail(lead.rbegin(), lead.rend());
  // lead and tail shrink to what all the orders share. The tail is held backwards, so that a
  // common ending can be found as a common beginning.
  for (int target = 1; target < kTargets; ++target) {
    const std::string order = TableText(kTable, 0, kFirstOrder + target), backwards(order.rbegin(), order.rend());
    // With both ends given, the comparison stops at the shorter text, so an order shorter than
    // lead is never read past its end.
    lead.resize(std::mismatch(lead.begin(), lead.end(), order.begin(), order.end()).first - lead.begin());
    tail.resize(std::mismatch(tail.begin(), tail.end(), backwards.begin(), backwards.end()).first - tail.begin());
  }
  // Names may begin with the same letters, so the shared part is cut back to its last space:
  // "Shoot the cube" and "Shoot the cone" share "Shoot the c", which becomes "Shoot the ". Where
  // there is no space, rfind returns npos, adding 1 wraps it to 0, and nothing is cut from the
  // names.
  lead.resize(lead.rfind(' ') + 1);
  tail.resize(tail.rfind(' ') + 1);
  const auto name = [&](int target) {
    const std::string order = TableText(kTable, 0, kFirstOrder + target);
    // Just the lengths of lead and tail matter here, so it does no harm that tail is still
    // backwards.
    return order.substr(lead.size(), order.size() - lead.size() - tail.size());
  };
  const auto laneName = [](int lane) { return PictureFacts("[lane {}]", lane + 1); };
  std::vector<std::string> lanes, options;
  for (int lane = 0; lane < kLanes; ++lane) {
    // A negative entry is a lane without a solid; it is neither described nor offered.
    if (wave.lanes[lane] < 0) continue;
    const std::string named = laneName(lane);
    // The lane's own brackets come off because the list already stands inside a pair: "[lane 2]"
    // becomes "lane 2".
    lanes.push_back(named.substr(1, named.size() - 2) + ": " + name(wave.lanes[lane]));
    options.push_back(named);
  }
  std::vector<std::string> answers;
  for (int lane = 0; lane < kLanes; ++lane) {
    // More than one lane may carry the ordered solid, and each of them is accepted. The names come
    // from laneName again, so they match the options.
    if (wave.lanes[lane] == wave.target) answers.push_back(laneName(lane));
  }
  return {key, 1,
          TableText(kTable, 0, kFirstOrder + wave.target) + " " +
              PictureFacts("[solids drawn from their corners, {}]", Joined(lanes, ", ")),
          options, Joined(answers, " or ")};
}

/// A falling leaf: its shapes by their corners, and the box of its right angles among the nine.
ListedQuestion ZuzidAdorezaZeroru(const std::string& key, RandomSource& random) {
  using namespace zuzid_adoreza_zeroru;
  const int index = random.Between(0, static_cast<int>(Leaves().size()) - 1);
  std::vector<std::string> shapes, options;
  for (const LeafShape& shape : Leaves()[index].shapes) {
    // A shape without corners is a circle and is told by its radius; the rest are told by their
    // corners.
    if (shape.corners.empty()) {
      shapes.push_back(PictureFacts("a circle of radius {}", fmt::format("{:.2f}", shape.radius)));
      continue;
    }
    std::vector<std::string> corners;
    for (const Vec2 c : shape.corners) corners.push_back(Point(c));
    shapes.push_back(PictureFacts("corners {}", Joined(corners, " ")));
  }
  // The options are fixed at 0 to 8, so a leaf's count of right angles has to stay within them to
  // have a box.
  for (int box = 0; box <= 8; ++box) options.push_back(std::to_string(box));
  return {key, 1,
          OneLine(TableText("Reravezud/SuperFallingLeaves", 0, 43)) + " " +
              PictureFacts("[a leaf with {}]", Joined(shapes, "; ")),
          options, std::to_string(RightAngles(Leaves()[index]))};
}

/// A call: the creature and its hole, to be covered by a net for a mole or by the carrot for a rabbit.
ListedQuestion RescueMission(const std::string& key, std::vector<rescue_mission::Item>& open, RandomSource& random) {
  using namespace rescue_mission;
  constexpr char kTable[] = "Reravezud/RescueMission";
  // At most three calls are open at once, and never two rabbits.
  if (open.size() == 3) open.erase(open.begin());
  // This looks at the calls left after the oldest has gone. If that oldest call was the rabbit,
  // the new one may be a rabbit again.
  const bool rabbitOpen = std::any_of(open.begin(), open.end(), [](const Item& call) { return call.rabbit; });
  // A rabbit comes in one draw out of three, and while one is open the draw is skipped altogether,
  // so the random sequence moves on differently in the two cases.
  const bool rabbit = !rabbitOpen && random.Between(0, 2) == 0;
  // The hole is chosen before the call joins the list, so that the call is not weighed against
  // itself.
  const Cell hole = UnusedPos(random, open, rabbit);
  open.push_back({rabbit, 15, hole});
  std::vector<std::string> options;
  // Every hole of the field is offered, taken or not. The loops follow kReach, but the bracket
  // below spells out -2 to 2, so a change of kReach needs a change of that text too.
  for (int x = -kReach; x <= kReach; ++x) {
    for (int y = -kReach; y <= kReach; ++y) options.push_back(CellText({x, y}));
  }
  return {key, 1,
          OneLine(TableText(kTable, 0, rabbit ? 0 : 1)) + " " + CellText(hole) + " " +
              PictureFacts(rabbit ? "[a field of holes from (-2,-2) to (2,2); put the carrot on its hole]"
                                  : "[a field of holes from (-2,-2) to (2,2); put the net on its hole]"),
          options, CellText(hole)};
}

/// A scan has found a gem: the arrows must take the claw there, so many columns across and then so many rows.
ListedQuestion CrateConfusion(const std::string& key, RandomSource& random) {
  using namespace crate_confusion;
  constexpr char kTable[] = "Reravezud/Claw";
  const auto draw = [&random] { return Cell{random.Range(0, kMapSize.x), random.Range(0, kMapSize.y)}; };
  const Cell claw = draw();
  // The gem is drawn again while it lies under the claw, which guarantees at least one move and so
  // an answer that is not empty.
  Cell gem = draw();
  while (gem == claw) gem = draw();
  std::vector<std::string> moves;
  // Columns come before rows, and a direction with no distance is left out. From (1, 2) to (4, 1)
  // the answer is word 18 with "x3", then word 21 with "x1".
  if (gem.x != claw.x)
    moves.push_back(fmt::format("{} x{}", TableText(kTable, 0, gem.x > claw.x ? 18 : 19), std::abs(gem.x - claw.x)));
  if (gem.y != claw.y)
    moves.push_back(fmt::format("{} x{}", TableText(kTable, 0, gem.y > claw.y ? 20 : 21), std::abs(gem.y - claw.y)));
  return {key,
          1,
          OneLine(TableText(kTable, 0, 14)) + " " +
              PictureFacts("[the claw at {}, a gem at {}, on a grid of columns 1 to 7 and rows 1 to 4]", CellText(claw),
                           CellText(gem)),
          {},
          Joined(moves, ", ")};
}

// The values must include the angle's own degrees, since the answer is written from degrees and
// has to equal one of the options.
ListedQuestion BananaBait(const std::string& key, RandomSource& random) {
  using namespace banana_bait;
  const AngleQuestion angle = random.Pick(AllAngles());
  std::vector<std::string> options;
  for (const int value : angle.values) options.push_back(std::to_string(value) + "°");
  random.Shuffle(options);
  return {key, 1,
          OneLine(TableText("Reravezud/BananaBait", 0, 6)) + " " +
              PictureFacts("[an angle of {}° between two arms, the first turned {}° from the horizontal]",
                           angle.degrees, angle.turn),
          options, std::to_string(angle.degrees) + "°"};
}

/// A spot of the map: its red line, upright or level, asks for the word that builds a ladder or a bridge there.
ListedQuestion CrossingConundrum(const std::string& key, std::vector<crossing_conundrum::Spot>& spots,
                                 RandomSource& random) {
  constexpr char kTable[] = "Reravezud/CrossingConundrum";
  while (spots.empty()) spots = crossing_conundrum::Generate(random).spots;
  // The spot is copied because the next line erases it from the list. That list belongs to the
  // caller, so successive questions walk through one map, and a new map is generated once its
  // spots are used up.
  const crossing_conundrum::Spot spot = spots.front();
  spots.erase(spots.begin());
  const std::string vertical = TableText(kTable, 0, 22), horizontal = TableText(kTable, 0, 23);
  return {key,
          1,
          OneLine(TableText(kTable, 0, 21)) + " " +
              PictureFacts("[a red line from {} to {}]", Point(spot.from), Point(spot.to)),
          {vertical, horizontal},
          spot.ladder ? vertical : horizontal};
}

/// A puzzle: the ramp pieces in the tray by their angles, to be chained in order from each red dot.
ListedQuestion RivavovuzOvuvo(const std::string& key, RandomSource& random) {
  using namespace rivavovuz_ovuvo;
  constexpr char kTable[] = "Reravezud/RepairingRamps";
  const Puzzle puzzle = Spawn(random, {6, 3.6f}, 20.5f);
  // acute and obtuse keep the puzzle's order, which is the order of the chains in the answer; tray
  // gets the same labels in shuffled order.
  std::vector<std::string> tray, acute, obtuse;
  // Each piece by its angle, written as the pupil's language writes a decimal.
  for (const float degrees : puzzle.acute) acute.push_back(NumberMarks(fmt::format("{:.1f}°", degrees)));
  for (const float degrees : puzzle.obtuse) obtuse.push_back(NumberMarks(fmt::format("{:.1f}°", degrees)));
  // Only the tray's order is listed, not where along it each piece lies.
  std::vector<Stretch> stretches;
  // Stretches are added with the acute pieces first and the obtuse ones after them, and slot.piece
  // below relies on this order.
  for (const float degrees : puzzle.acute) stretches.push_back(TrayStretch(degrees));
  for (const float degrees : puzzle.obtuse) stretches.push_back(TrayStretch(degrees));
  for (const TraySlot& slot : ShuffleTray(random, stretches, 0, 30)) {
    // Piece numbers run on from the acute pieces to the obtuse ones. If kPieces were 3, piece 1
    // would be acute[1] and piece 4 would be obtuse[1]. This needs exactly kPieces acute angles.
    tray.push_back(slot.piece < kPieces ? acute[slot.piece] : obtuse[slot.piece - kPieces]);
  }
  return {key, 1,
          OneLine(TableText(kTable, 0, 8)) + " " + PictureFacts("[ramps in the tray at {}]", Joined(tray, ", ")), tray,
          PictureFacts("near: {}; island: {}", Joined(acute, ", "), Joined(obtuse, ", "))};
}

// Serves every level of the table below and picks the question by key, one per round. An
// unsupported mode is refused before anything is drawn.
std::vector<ListedQuestion> Listed(Pilot&, const std::string& key, const std::string& mode, int count) {
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  RandomSource& random = Random();
  // The run of false statements, the swamp, the open calls and the map's spots live outside the
  // loop, because their questions depend on those before them. Each listing starts them afresh.
  int stack = 0;
  Swamp swamp;
  std::vector<rescue_mission::Item> calls;
  std::vector<crossing_conundrum::Spot> spots;
  std::vector<ListedQuestion> questions;
  for (int i = 0; i < count; ++i) {
    // Keys are compared whole, so Lvl_p04 does not also catch Lvl_p04_2, and a round adds at most
    // one question.
    if (key == "Lvl_p01") questions.push_back(BalancingBoxes(key, random));
    if (key == "Lvl_p02") questions.push_back(VuvazoroRazudo(key, random));
    if (key == "Lvl_p03") questions.push_back(FranticFrogFeeding(key, random));
    if (key == "Lvl_p05") questions.push_back(ZuzidAdorezaZeroru(key, random));
    if (key == "Lvl_p04") questions.push_back(FunkyFruitFun(key, random));
    if (key == "Lvl_p04_2" || key == "Lvl_p04_3") questions.push_back(FunkyFruitNaming(key, random));
    if (key == "Lvl_p09") questions.push_back(CrocodileCreek(key, random));
    if (key == "Lvl_p11") questions.push_back(CrossingConundrum(key, spots, random));
    if (key == "Lvl_p13") questions.push_back(MonkeyBusiness(key, random));
    if (key == "Lvl_p14") questions.push_back(DiraruDodo(key, random));
    if (key == "Lvl_p15") questions.push_back(RivavovuzOvuvo(key, random));
    if (key == "Lvl_p16") questions.push_back(Snap(key, stack, random));
    if (key == "Lvl_p17") questions.push_back(CrateConfusion(key, random));
    if (key == "Lvl_p18") questions.push_back(RescueMission(key, calls, random));
    if (key == "Lvl_p19") questions.push_back(DedadaDizuz(key, swamp, random));
    if (key == "Lvl_p20") questions.push_back(SneakyVezlings(key, random));
    if (key == "Lvl_p21") questions.push_back(BananaBait(key, random));
  }
  // A key that matched nothing shows up here as an empty list. A count of 0 is no error and
  // returns an empty list. The message names the levels by hand, so a new level has to be added to
  // it, to the chain above and to kLevels.
  if (questions.empty() && count > 0) {
    throw std::runtime_error(key +
                             " lists no questions; Reravezud's levels are Lvl_p01 Lvl_p02 Lvl_p03 Lvl_p04 Lvl_p05 "
                             "Lvl_p04_2 Lvl_p04_3 Lvl_p09 Lvl_p11 "
                             "Lvl_p13 Lvl_p14 Lvl_p15 Lvl_p16 Lvl_p17 Lvl_p18 Lvl_p19 Lvl_p20 Lvl_p21");
  }
  return questions;
}

// Each level by its whole key: Vevuzi's sheet has the prefix "Lvl_pr".
const QuestionLister kLevels[] = {
    {"Lvl_p01", Listed},   {"Lvl_p02", Listed},   {"Lvl_p03", Listed}, {"Lvl_p05", Listed}, {"Lvl_p04", Listed},
    {"Lvl_p04_2", Listed}, {"Lvl_p04_3", Listed}, {"Lvl_p09", Listed}, {"Lvl_p11", Listed}, {"Lvl_p13", Listed},
    {"Lvl_p14", Listed},   {"Lvl_p15", Listed},   {"Lvl_p16", Listed}, {"Lvl_p17", Listed}, {"Lvl_p18", Listed},
    {"Lvl_p19", Listed},   {"Lvl_p20", Listed},   {"Lvl_p21", Listed}};

}  // namespace
}  // namespace vorby::reravezud
