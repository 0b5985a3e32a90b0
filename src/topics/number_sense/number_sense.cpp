// Number sense: seeing how many there are. A row's picture cell chooses the kind of question, which draws its numbers.
#include <map>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"
#include "topics/common/pictures/charts.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/place_value.h"
#include "topics/common/span.h"

namespace vorby::topics::number_sense {
namespace {

using namespace pictures;
using std::to_string;

constexpr int kTextColumn = 5, kPictureColumn = 7;

constexpr Span kToNine{1, 9}, kToTen{1, 10}, kToNineteen{1, 19}, kTwoDigits{10, 99};

/// The row's question about a picture, with the answer among others from the same span.
Question AskNumber(const Row& row, Figure picture, int answer, Span options, Asking& asking) {
  return {.text = row[kTextColumn], .picture = std::move(picture), .answer = Among(answer, options, asking)};
}

// Counting at a glance.

struct Glance {
  int most;
  float seconds;  ///< for which the things are seen; 0 leaves them there
};
const std::map<int, Glance> kGlanceByLevel{{1, {3, 0}}, {3, {3, 2}}, {5, {5, 1.5f}}, {7, {10, 1}}, {10, {10, 0.75f}}};

/// Things to count are drawn larger for the youngest pupils.
constexpr float kThingScale = 1.5f;

Figure Enlarged(const Figure& figure, float scale) {
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Object> holder = NewObject(parent, "Enlarged");
    holder->SetLocalScale(scale);
    figure.draw(holder);
  };
  return {figure.description, figure.size * scale, draw};
}

/// A magician's cloth laid over where the things stood, with folds down it and a scalloped hem, so that it reads as
/// something put on top of them and not as a picture that failed to come.
void Cloth(Ref<Node> asked, Vec2 size) {
  constexpr Colour kCloth = kit::kSpaceLight, kFold = kit::kSpaceLight.Lighter(0.18f);
  constexpr float kCorner = 0.6f, kScallop = 1.5f;
  AddPanel(asked, {}, size, kCloth, kCorner)->SetName("Cover");
  for (const float across : {-0.32f, 0.32f}) {
    AddPanel(asked, {across * size.x, 0, -0.005f}, {0.14f, size.y - 2 * kCorner}, kFold, 0.07f);
  }
  const int scallops = std::max(3, static_cast<int>(size.x / kScallop));
  const float width = size.x / static_cast<float>(scallops);
  for (int i = 0; i < scallops; ++i) {
    const float x = -size.x / 2 + width * (static_cast<float>(i) + 0.5f);
    AddOval(asked, {x, 0.12f * width - size.y / 2, 0}, {width, width * 0.55f}, kCloth);
  }
}

/// The figure, which after a moment is covered where it stood by a cloth with a question mark on it: how many were
/// under it?
Figure Fleeting(Figure figure, float seconds) {
  constexpr float kMarkSize = 3.4f;
  const Vec2 size{std::max(figure.size.x, kMarkSize), std::max(figure.size.y, kMarkSize)};
  figure.draw = [draw = figure.draw, seconds, size](Ref<Node> parent) {
    const Ref<Object> asked = NewObject(parent, "Asked");
    Cloth(asked, size);
    AddOval(asked, {0, 0, -0.01f}, {kMarkSize, kMarkSize}, kUnknown);
    Write(asked, "?", {}, 22)->object()->SetLocalPosition({0, 0, -0.02f});
    // On the card's own paper over the cover while it lasts, so that the things alone are seen.
    const Ref<Object> glimpse = NewObject(parent, "Glimpse");
    AddPanel(glimpse, {}, size, kit::kPaper);
    draw(glimpse);
    Destroy(glimpse, seconds);
  };
  figure.size = size;
  return figure;
}

Question Count(const Row& row, Asking& asking, const char* thing) {
  const Glance glance = kGlanceByLevel.at(row.level);
  const int count = Draw(asking, {1, glance.most});
  const Figure group = Enlarged(Group(thing, count), kThingScale);
  Question question =
      AskNumber(row, glance.seconds > 0 ? Fleeting(group, glance.seconds) : group, count, kToTen, asking);
  question.helpPicture = group;
  return question;
}

Question CountCounters(const Row& row, Asking& asking) {
  const int count = Draw(asking, kToNineteen);
  return AskNumber(row, TenFrames(count), count, kToNineteen, asking);
}

// Parts and wholes.

/// Wholes go up to 5 at this level, and up to 10 above it.
constexpr int kSmallWholesLevel = 6;

Question Pair(const Row& row, Asking& asking) {
  const int total = Draw(asking, row.level == kSmallWholesLevel ? Span{2, 5} : Span{4, 10});
  const int a = Draw(asking, {1, total - 1}), b = total - a;
  int other = a;
  while (other == a || other == b) other = Draw(asking, kToNine);
  std::vector<std::string> cards{to_string(a), to_string(b), to_string(other)};
  // A double leaves one wrong pair on three cards, "1 + 5" twice over, so a fourth card makes a second.
  int fourth = other;
  while (a == b && (fourth == a || fourth == other)) fourth = Draw(asking, kToNine);
  if (a == b) cards.push_back(to_string(fourth));
  asking.random.Shuffle(cards);
  const auto sum = [](int first, int second) { return fmt::format("{} + {}", first, second); };
  return {.text = Replace(row[kTextColumn], "$", to_string(total)),
          .picture = CardRow(cards),
          .answer = OneOf(sum(a, b), {sum(b, other), sum(fourth, a)}, asking.random)};
}

Figure WholeOf(int first, int second) { return PartWhole("?", {to_string(first), to_string(second)}); }

Question Bond(const Row& row, Asking& asking) {
  const int leastSecond = asking.mode == Mode::Rating ? 2 : 1;
  const int whole = Draw(asking, row.level == kSmallWholesLevel ? Span{1 + leastSecond, 5} : Span{4, 10});
  const int first = Draw(asking, {1, whole - leastSecond});
  return AskNumber(row, WholeOf(first, whole - first), whole, kToTen, asking);
}

// Tens and ones.

Figure Blocks(int tens, int ones) { return Enlarged(BaseTenBlocks(10 * tens + ones), kThingScale); }
Figure Chart(int tens, int ones) { return PlaceValueTable({"Tens", "Ones"}, {{to_string(tens), to_string(ones)}}); }
Figure Partitioned(int tens, int ones) { return WholeOf(10 * tens, ones); }

Question TensAndOnes(const Row& row, Asking& asking, Figure (*picture)(int tens, int ones)) {
  const int number = Draw(asking, kTwoDigits);
  return AskNumber(row, picture(number / 10, number % 10), number, kTwoDigits, asking);
}

// Sums with spots.

/// The numbers that stand for "$", "%" and "?".
struct Terms {
  int first, second, answer;
};

Terms SmallSum(Asking& asking) {
  const int first = Draw(asking, {1, 5}), second = Draw(asking, {1, 4});
  return {first, second, first + second};
}

Terms MissingAddend(Asking& asking) {
  const Terms sum = SmallSum(asking);
  return {sum.first, sum.answer, sum.second};
}

Terms Difference(Asking& asking) {
  const int first = Draw(asking, {2, 9}), second = Draw(asking, {1, first - 1});
  return {first, second, first - second};
}

Terms SmallTakeAway(Asking& asking) {
  constexpr int kMostTaken = 5;
  const Terms drawn = Difference(asking);
  const int taken = std::min(drawn.second, kMostTaken);
  return {drawn.first, taken, drawn.first - taken};
}

const std::map<std::string, Terms (*)(Asking&)> kEquations{
    {"$ + % = ?", SmallSum}, {"$ - % = ?", SmallTakeAway}, {"$ + ? = %", MissingAddend}, {"$ - ? = %", Difference}};

Question Equation(const Row& row, Asking& asking) {
  const Terms terms = kEquations.at(row[kTextColumn])(asking);
  const std::string form = Replace(row[kTextColumn], "?", "□");
  std::vector<Figure> spots;
  for (const std::string& word : Split(form, " ")) {
    spots.push_back(word == "$" ? Dice(terms.first) : word == "%" ? Dice(terms.second) : Sign(word));
  }
  Question question = AskNumber(row, SideBySide(spots, 0.6f), terms.answer, kToNine, asking);
  question.text = Replace(Replace(form, "$", to_string(terms.first)), "%", to_string(terms.second));
  question.correction = WithAnswer(question.text, to_string(terms.answer));
  return question;
}

// The kinds.

struct Kind {
  const char* word;
  std::function<Question(const Row&, Asking&)> make;
  /// Whether it has numbers for that level and question line.
  bool (*suits)(const Row&) = [](const Row&) { return true; };
};

Kind Counting(const char* word, const char* thing) {
  return {word, [=](const Row& row, Asking& asking) { return Count(row, asking, thing); },
          [](const Row& row) { return kGlanceByLevel.contains(row.level); }};
}

Kind TwoDigit(const char* word, Figure (*picture)(int tens, int ones)) {
  return {word, [=](const Row& row, Asking& asking) { return TensAndOnes(row, asking, picture); }};
}

const Kind kKinds[] = {
    Counting("Vorby", "art/characters/vorby"),
    Counting("Yunna", "art/characters/yunna"),
    Counting("Vezizodav", "art/characters/vezizodav"),
    Counting("Rocket", "stock/rocket"),
    Counting("Gem", "stock/gem-stone"),
    {"abc", Pair, [](const Row& row) { return row.level == kSmallWholesLevel || row.level == 8; }},
    {"part whole bonds", Bond, [](const Row& row) { return row.level == kSmallWholesLevel || row.level == 7; }},
    TwoDigit("base ten", Blocks),
    TwoDigit("pvg", Chart),
    {"ten frame", CountCounters},
    TwoDigit("part whole model", Partitioned),
    {"Objects", Equation, [](const Row& row) { return kEquations.contains(row[kTextColumn]); }},
};

/// The first kind whose word is in the row's picture cell; null when there is none.
const Kind* KindOf(const Row& row) {
  for (const Kind& kind : kKinds) {
    if (Contains(row[kPictureColumn], kind.word)) return &kind;
  }
  return nullptr;
}

std::string Fault(const Row& row) {
  const Kind* kind = KindOf(row);
  if (!kind) return "its picture names no kind of question";
  if (row[kTextColumn].empty()) return "it has no question";
  return kind->suits(row) ? "" : fmt::format("\"{}\" cannot be asked at that level or in those words", kind->word);
}

const SubjectEntry kSubject({
    .name = "number-sense",
    .app = kNumberSenseApp,
    .stem = "NumberSense",
    .catchUp = false,
    .make = [](const Row& row, Asking& asking) { return KindOf(row)->make(row, asking); },
    .fault = Fault,
    .dealing = Dealing::FromBag,
    .howToAnswer = "Tap the answer. Some pictures soon vanish!",
});

}  // namespace
}  // namespace vorby::topics::number_sense
