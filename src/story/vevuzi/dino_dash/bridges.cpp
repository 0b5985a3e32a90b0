#include "story/vevuzi/dino_dash/bridges.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::vevuzi::dino_dash {
namespace {

struct Band {
  int lowest, highest, spacing;
};

/// The base numbers of an ordering bridge, and of its wrong pieces, by the score.
Band OrderingBand(int score) {
  if (score > 500) return {100000, 8999999, 10};
  if (score > 400) return {100, 9999998, 1};
  if (score > 300) return {100, 999998, 1};
  if (score > 200) return {100, 99998, 1};
  return {100, 9998, 1};
}

bool Has(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

/// Puts the two answers on two different pieces chosen at random.
void PlaceAnswers(Bridge& bridge, RandomSource& random) {
  const int first = random.Index(bridge.pieces);
  int second = first;
  while (second == first) second = random.Index(bridge.pieces);
  bridge.pieces[first] = bridge.answer1();
  bridge.pieces[second] = bridge.answer2();
}

void CheckCount(int pieceCount) {
  if (pieceCount < 2 || pieceCount > kMostPieces) throw std::invalid_argument("a bridge has 2 to 5 loose pieces");
}

}  // namespace

Bridge OrderingBridge(int score, int pieceCount, RandomSource& random) {
  CheckCount(pieceCount);
  const Band band = OrderingBand(score);
  Bridge bridge;
  const int base = random.Between(band.lowest, band.highest);
  bridge.run = {base, base + band.spacing * random.Between(100, 198), base + band.spacing * random.Between(200, 298),
                base + band.spacing * random.Between(300, 398), base + band.spacing * random.Between(400, 498)};
  // Shown numbers that step evenly ask for the numbers that continue the step, and get them.
  const int step = bridge.run[1] - bridge.run[0];
  if (bridge.run[4] - bridge.run[1] == 3 * step)
    bridge.run[2] = bridge.run[1] + step, bridge.run[3] = bridge.run[2] + step;
  std::vector<int> used{base, base + 1, base + 2, base + 3, base + 4, base + 5};
  // Anything between the second and fifth numbers could make the bridge rise, so no wrong piece lies there.
  const auto wouldRise = [&](int value) { return value > bridge.run[1] && value < bridge.run[4]; };
  for (int i = 0; i < pieceCount; ++i) {
    int value = 0;
    do value = random.Between(band.lowest, band.highest);
    while (Has(used, value) || wouldRise(value));
    used.push_back(value);
    bridge.pieces.push_back(value);
  }
  PlaceAnswers(bridge, random);
  return bridge;
}

int CountingStep(int level, RandomSource& random) {
  level = std::clamp(level, 0, 9);
  return level < 9 ? level + 1 : random.Between(10, 11) + 1;
}

Bridge CountingBridge(int level, int pieceCount, RandomSource& random) {
  CheckCount(pieceCount);
  const int start = random.Between(1, 19), step = CountingStep(level, random);
  Bridge bridge;
  for (int i = 0; i < kRunLength; ++i) bridge.run[i] = start + i * step;
  // No wrong piece repeats a number of the bridge.
  std::vector<int> used{start,     start + 1,     start + 2,     start + 3,    start + 4,
                        start + 5, bridge.run[1], bridge.run[2], bridge.run[4]};
  const auto allowed = [&](int value) {
    return !Has(used, value) && !(value > bridge.run[2] && value < bridge.run[4]);
  };
  for (int i = 0, limit = 20; i < pieceCount; ++i) {
    std::vector<int> free;
    // When the numbers near the start are used up, the range grows rather than drawing for ever.
    for (; free.empty(); limit += 20) {
      for (int offset = 1; offset < limit; ++offset) {
        if (allowed(start + offset)) free.push_back(start + offset);
      }
    }
    const int value = random.Pick(free);
    used.push_back(value);
    bridge.pieces.push_back(value);
  }
  PlaceAnswers(bridge, random);
  return bridge;
}

int VillageNumber(RandomSource& random) { return random.Between(1000, 9999999); }

int PlaceOf(int number, int index) { return static_cast<int>(std::to_string(number).size()) - 1 - index; }

std::string Highlighted(int number, int index) {
  // The thousands are marked as the pupil's language marks them, with a point or a space where English has a comma.
  const std::string shown = NumberMarks(WithCommas(number));
  int seen = -1;
  for (size_t at = 0; at < shown.size(); ++at) {
    if (shown[at] < '0' || shown[at] > '9' || ++seen != index) continue;
    return shown.substr(0, at) + "<u><color=#E8413C><size=125%>" + shown[at] + "</size></color></u>" +
           shown.substr(at + 1);
  }
  throw std::out_of_range("the number has no such digit");
}

int NewDigit(int number, std::vector<int>& asked, RandomSource& random) {
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(std::to_string(number).size()); ++i) {
    if (!Has(asked, i)) free.push_back(i);
  }
  if (free.empty()) throw std::logic_error("every digit has been asked about");
  const int digit = random.Pick(free);
  asked.push_back(digit);
  return digit;
}

std::vector<int> PlaceChoices(int right, int count, RandomSource& random) {
  std::vector<int> others;
  for (int place = 0; place < kPlaces; ++place) {
    if (place != right) others.push_back(place);
  }
  random.Shuffle(others);
  others.resize(std::min<size_t>(others.size(), count - 1));
  others.push_back(right);
  random.Shuffle(others);
  return others;
}

}  // namespace vorby::vevuzi::dino_dash
