#include "story/zudezodez/divurido_rozovizuro/distances.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "story/common/spoken_number.h"
#include "texts/language.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

/// Draws for one distance before giving up on it. A round of seven finds room in all but a few starts in a million.
constexpr int kDrawsPerDistance = 200;

/// The spoken units and the words of a decimal, in the scene's table: the metre's and the kilometre's forms after a
/// number, the word between the whole and the tenths, and Russian's words for a whole part and for tenths, each in
/// its form after one and after any other number.
constexpr std::string_view kTable = "Zudezodez/CatapultConversion";
constexpr int kSpokenFile = 3;
constexpr NounForms kMetreForms{.file = kSpokenFile, .singular = 2, .plural = 3, .more = 4};
constexpr NounForms kKilometreForms{.file = kSpokenFile, .singular = 9, .plural = 10, .more = 11};
enum : int { kPoint = 16, kWholeOne = 17, kWholeOther = 18, kTenthOne = 19, kTenthOther = 20 };

std::string Spoken(int row) { return TableText(kTable, kSpokenFile, row); }

/// Whether a Russian word after `number` takes the form it takes after one: 1, 21, 31, but not 11.
bool AfterOne(int number) { return number % 10 == 1 && number % 100 != 11; }

/// A distance with tenths of a kilometre, said in the pupil's language: "deux virgule cinq kilomètres", "две целых
/// пять десятых километра". The noun after a decimal takes the form that the language's rules give a fraction.
std::string SpokenDecimalKilometres(int language, int whole, int tenths) {
  const auto noun = [&](Plural plural) {
    const std::string form = Spoken(kKilometreForms.more + PlaceAmongMore(plural));
    return form.empty() ? Spoken(kKilometreForms.plural) : form;
  };
  if (language == kRussian) {
    return fmt::format("{} {} {} {} {}", CountInWords(language, whole, Gender::Feminine),
                       Spoken(AfterOne(whole) ? kWholeOne : kWholeOther),
                       CountInWords(language, tenths, Gender::Feminine),
                       Spoken(AfterOne(tenths) ? kTenthOne : kTenthOther), noun(Plural::Other));
  }
  // French and Brazilian Portuguese take the singular below two, "un virgule cinq kilomètre"; Arabic its form for a
  // fraction; the others their plural.
  const bool singular = (language == kFrench || language == kPortugueseBrazil) && whole < 2;
  const std::string unit =
      language == kArabic ? noun(Plural::Other) : Spoken(singular ? kKilometreForms.singular : kKilometreForms.plural);
  return fmt::format("{} {} {} {}", NumberInWords(language, whole, NumberForm::Lower), Spoken(kPoint),
                     NumberInWords(language, tenths, NumberForm::Lower), unit);
}

bool FarFromAll(float distance, const std::vector<float>& others, float spacing) {
  for (const float other : others) {
    if (distance > other - spacing && distance < other + spacing) return false;
  }
  return true;
}

}  // namespace

float DrawDistance(RandomSource& random, float low, float high) {
  return static_cast<float>(RoundHalfEven(random.Real(low, high), 1));
}

std::vector<float> SpreadDistances(RandomSource& random, int count, std::optional<float> first, float spacing) {
  std::vector<float> placed;
  if (first && count > 0) placed.push_back(*first);
  while (std::ssize(placed) < count) {
    std::optional<float> found;
    for (int draw = 0; draw < kDrawsPerDistance && !found; ++draw) {
      const float distance = DrawDistance(random);
      if (FarFromAll(distance, placed, spacing)) found = distance;
    }
    if (!found) break;
    placed.push_back(*found);
  }
  return placed;
}

std::vector<Lane> VezlingLanes(std::vector<float> buildings, float nearest, float farthest, int count, float clearance,
                               float narrowest, float gap) {
  std::sort(buildings.begin(), buildings.end());
  std::vector<Lane> rooms;
  float from = nearest;
  for (const float x : buildings) {
    if (x - clearance > from) rooms.push_back({from, std::min(x - clearance, farthest)});
    from = std::max(from, x + clearance);
  }
  if (farthest > from) rooms.push_back({from, farthest});
  // Each Vezling in turn goes to the room where the lanes would be longest with it, while they are long enough.
  std::vector<int> shares(rooms.size());
  const auto laneLength = [&](size_t room, int lanes) {
    return (rooms[room].to - rooms[room].from - static_cast<float>(lanes - 1) * gap) / static_cast<float>(lanes);
  };
  for (int placed = 0; placed < count; ++placed) {
    std::optional<size_t> best;
    for (size_t room = 0; room < rooms.size(); ++room) {
      if (laneLength(room, shares[room] + 1) < narrowest) continue;
      if (!best || laneLength(room, shares[room] + 1) > laneLength(*best, shares[*best] + 1)) best = room;
    }
    if (!best) break;
    ++shares[*best];
  }
  std::vector<Lane> lanes;
  for (size_t room = 0; room < rooms.size(); ++room) {
    const float length = shares[room] > 0 ? laneLength(room, shares[room]) : 0;
    for (int k = 0; k < shares[room]; ++k) {
      const float from = rooms[room].from + static_cast<float>(k) * (length + gap);
      lanes.push_back({from, from + length});
    }
  }
  std::sort(lanes.begin(), lanes.end(), [](const Lane& a, const Lane& b) { return a.from < b.from; });
  return lanes;
}

int LabelMetres(float distance) {
  return static_cast<int>(std::floor(std::round(distance * kMetresPerStep) / 100)) * 100;
}

std::string LabelText(int metres, bool kilometres) {
  return Units(NumberMarks(kilometres ? FloatText(metres / 1000.0) + " km" : WithCommas(metres) + " m"));
}

std::string SpokenDistance(int metres, bool kilometres) {
  const int language = TextReader::getLang();
  if (language != kEnglish) {
    const int tenths = metres % 1000 / 100;
    if (kilometres && tenths != 0) return SpokenDecimalKilometres(language, metres / 1000, tenths);
    return CountedInWords(kTable, kilometres ? metres / 1000 : metres, kilometres ? kKilometreForms : kMetreForms);
  }
  const std::string whole = Join(story::SpokenNumberWords(kilometres ? metres / 1000 : metres), " ");
  if (!kilometres) return whole + (metres == 1 ? " metre" : " metres");
  // Labels are in whole hundreds of metres, so a tenth of a kilometre is the one decimal.
  const int tenths = metres % 1000 / 100;
  if (tenths == 0) return whole + (metres == 1000 ? " kilometre" : " kilometres");
  return whole + " point " + Join(story::SpokenNumberWords(tenths), " ") + " kilometres";
}

Verdict Judge(int shotMetres, bool shotInKilometres, int targetMetres, bool targetInKilometres) {
  if (shotInKilometres == targetInKilometres) return Verdict::SameUnit;
  return shotMetres == targetMetres ? Verdict::Right : Verdict::WrongDistance;
}

}  // namespace vorby::zudezodez::divurido_rozovizuro
