// `pilot questions Lvl_c02` lists a Zudezodez level's questions as the level draws them, each by the game's own rules.
// The picture that holds the question, if any, is described in brackets.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/dado_razav_evo/oil.h"
#include "story/zudezodez/deviridi_rodor/march.h"
#include "story/zudezodez/divurido_rozovizuro/distances.h"
#include "story/zudezodez/dizid_uroveraz/conversions.h"
#include "story/zudezodez/dozize_zod/mosaic.h"
#include "story/zudezodez/perimeter_race/tracks.h"
#include "story/zudezodez/pitfall_preparation/questions.h"
#include "story/zudezodez/radozedizi_dozedure/money.h"
#include "story/zudezodez/reduzado_vured/field.h"
#include "story/zudezodez/ridoduzezizo_veredoviza/area.h"
#include "story/zudezodez/rocking_rocks/weights.h"
#include "story/zudezodez/ruzirododu_rozizid/day.h"
#include "story/zudezodez/shopping_for_vorby/shop.h"
#include "story/zudezodez/vivor_iru/controller.h"
#include "story/zudezodez/vivor_iru/villa.h"
#include "story/zudezodez/voda_zivivarida/controller.h"
#include "story/zudezodez/zezozire_zavud/day.h"
#include "story/zudezodez/zirevadi_dade/questions.h"
#include "story/zudezodez/zivovidev_ezivi/times.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"
#include "texts/units.h"
#include "topics/common/question.h"

namespace vorby::zudezodez {
namespace {

using Questions = std::vector<ListedQuestion>;

/// `count` questions, the i-th asked by `ask(i)`.
Questions Each(int count, const std::function<ListedQuestion(int i)>& ask) {
  Questions questions;
  for (int i = 0; i < count; ++i) questions.push_back(ask(i));
  return questions;
}

/// Each building of a round, labelled in one unit; the catapult is set to its distance in the other.
Questions DivuridoRozovizuro(const std::string& key, int count, RandomSource& random) {
  using namespace divurido_rozovizuro;
  constexpr char kTable[] = "Zudezodez/CatapultConversion";
  Questions questions;
  bool kilometres = false;
  while (std::ssize(questions) < count) {
    for (const float distance : SpreadDistances(random, random.Between(3, 5))) {
      const int metres = LabelMetres(distance);
      // The second stage's buildings say their distance, the first's show it.
      const std::string said = key.ends_with("_2") ? SpokenDistance(metres, kilometres) + ", " : "";
      questions.push_back({key,
                           1,
                           TableLine(kTable, kConvertBuilding) + " " + said + LabelText(metres, kilometres) + ".",
                           {},
                           LabelText(metres, !kilometres)});
      kilometres = !kilometres;
    }
  }
  questions.resize(count);
  return questions;
}

/// A bomb's time on a clock face, set in 12-hour or 24-hour digits, or a 24-hour time set with the hands.
Questions ZivovidevEzivi(const std::string& key, int count, RandomSource& random) {
  using namespace zivovidev_ezivi;
  constexpr char kTable[] = "Zudezodez/Bombs";
  return Each(count, [&](int i) -> ListedQuestion {
    const ClockTime time = RandomTime(random);
    if (i % 3 == 2) {
      return {key,
              1,
              TableLine(kTable, kDragHands) + " " + TwentyFourHourAnswer(time),
              {},
              fmt::format("{:02}:{:02}", DialHour(time.hour), time.minute)};
    }
    const TwelveHour twelve = ToTwelveHour(time.hour);
    const std::string face = " " + PictureFacts(twelve.pm ? "[a clock face at {}:{:02} with the moon]"
                                                          : "[a clock face at {}:{:02} with the sun]",
                                                twelve.hour, time.minute);
    // The kit names the way to write the time above its digits.
    const auto asked = [&](int way) {
      return TableLine(kTable, kConvert) + " (" + TableLine(kTable, way) + ")" + face;
    };
    // The kit's digits, then the half of the day as its button names it in the pupil's language.
    const std::string twelveHours = TwelveHourAnswer(time);
    if (i % 3 == 0) {
      return {
          key,
          1,
          asked(kTwelveHourWord),
          {},
          TextReader::getLang() == kEnglish ? twelveHours : twelveHours.substr(0, 5) + " " + ClockHalfName(twelve.pm)};
    }
    return {key, 1, asked(kTwentyFourHourWord), {}, TwentyFourHourAnswer(time)};
  });
}

/// A clock face as the listing describes it.
std::string Face(zivovidev_ezivi::ClockTime time, bool daylight = false) {
  const zivovidev_ezivi::TwelveHour twelve = zivovidev_ezivi::ToTwelveHour(time.hour);
  const char* face = !daylight   ? "[a clock face at {}:{:02}]"
                     : twelve.pm ? "[a clock face at {}:{:02} with the moon]"
                                 : "[a clock face at {}:{:02} with the sun]";
  return PictureFacts(face, twelve.hour, time.minute);
}

/// The later stages: the same time picked from three, or whether a time shown the other way round is the bomb's.
Questions ZivovidevEziviStages(const std::string& key, int count, RandomSource& random) {
  using namespace zivovidev_ezivi;
  constexpr char kTable[] = "Zudezodez/Bombs";
  return Each(count, [&](int i) -> ListedQuestion {
    const ClockTime time = RandomTime(random);
    const bool analogue = i % 2 == 0;
    if (key.ends_with("_3")) {
      const bool same = random.Chance();
      const ClockTime shown = same ? time : NearMiss(time, false, random);
      // The bomb's time, then the one beside it, and a tick and a cross for the same time or not.
      const std::string text = TableLine(kTable, kIsItTheSame, kOwn) + " " +
                               (analogue ? Face(time, true) + " " + TwentyFourHourAnswer(shown)
                                         : TwentyFourHourAnswer(time) + " " + Face(shown, true));
      return {key, 1, text, {"✓", "✗"}, same ? "✓" : "✗"};
    }
    std::vector<ClockTime> times{time};
    while (times.size() < 3) {
      const ClockTime miss = NearMiss(time, true, random);
      if (std::none_of(times.begin(), times.end(), [&](ClockTime t) { return SameOnAFace(t, miss); }))
        times.push_back(miss);
    }
    random.Shuffle(times);
    std::vector<std::string> options;
    for (const ClockTime each : times) options.push_back(analogue ? FaceReading(each) : Face(each));
    const std::string asked = TableLine(kTable, kWhichIsTheSame, kOwn) + " ";
    return analogue ? ListedQuestion{key, 1, asked + Face(time, true), options, FaceReading(time)}
                    : ListedQuestion{key, 1, asked + TwentyFourHourAnswer(time), options, Face(time)};
  });
}

/// The pin board's questions on units of time.
Questions ZirevadiDade(const std::string& key, int count, RandomSource& random) {
  using namespace zirevadi_dade;
  return Each(count, [&](int) -> ListedQuestion {
    const TimeQuestion question = DrawQuestion(random);
    return {key, 1, TableText("Zudezodez/PuzzlingPins", 0, kQuestionParagraph + question.index), {}, question.digits()};
  });
}

/// Each cart's sign as it rolls in, and the load that it wants.
Questions RockingRocks(const std::string& key, int count, RandomSource& random) {
  using namespace rocking_rocks;
  return Each(count, [&](int) -> ListedQuestion {
    const Order order = DrawOrder(random);
    // The cart's sign reads what it holds and what it wants, "0kg/24kg" over "0g/500g".
    return {key,
            order.kind + 1,
            story::Unwrapped(TableText("Zudezodez/RockingRocks", 0, 28)) + " " +
                PictureFacts("[the cart's sign: {}]", Replace(CartLabel({}, order.target), "\n", ", ")),
            {},
            Units(fmt::format("{}kg {}g", order.target.kilograms, order.target.grams))};
  });
}

/// A buying phase: each defence bought asks for all spent so far with it, and the phase ends asking for the change.
Questions RadozediziDozedure(const std::string& key, int count, RandomSource& random) {
  using namespace radozedizi_dozedure;
  const std::string add = TableText("Zudezodez/VezlingSurprise", 0, 42);
  const std::string take = TableText("Zudezodez/VezlingSurprise", 0, 43);
  Wallet wallet;
  constexpr int kBuysAPhase = 3;
  int bought = 0;
  return Each(count, [&](int) -> ListedQuestion {
    const Defence& defence = kDefences.at(random.Index(kDefences));
    if (bought == kBuysAPhase || !wallet.CanAfford(defence)) {
      const ListedQuestion change{
          key, 1, MoneyQuestion(take, wallet.startMoney, wallet.spentSoFar), {}, ShownMoney(wallet.Change())};
      wallet.money += random.Between(8, 20) * 100;  // what the wave's vezlings bring in
      wallet.NewPhase();
      bought = 0;
      return change;
    }
    const ListedQuestion purchase{
        key, 1, MoneyQuestion(add, wallet.spentSoFar, defence.price), {}, ShownMoney(wallet.SpentWith(defence))};
    wallet.Pay(defence);
    ++bought;
    return purchase;
  });
}

/// How far away in time the nearest gem lies, to be turned into its answer unit.
Questions VodaZivivarida(const std::string& key, int count, RandomSource& random) {
  using namespace voda_zivivarida;
  return Each(count, [&](int) -> ListedQuestion {
    const GemQuestion question = RandomQuestion(random);
    // What the scan says, and the button of the unit that the answer is typed in.
    const std::string text =
        Replace(ScanSentence(kTable, question), "\n", " ") + " → " + UnitsWord(kTable, AnswerUnit(question.unit));
    return {key, 1, text, {}, std::to_string(Converted(question))};
  });
}

/// A chest's clock in 12-hour time, to be written in 24-hour time.
Questions RuzirododuRozizid(const std::string& key, int count, RandomSource& random) {
  using namespace ruzirododu_rozizid;
  return Each(count, [&](int) -> ListedQuestion {
    const ChestTime time = RandomChestTime(random);
    const std::string text = TableLine("Zudezodez/VezizodavsHideout", kIn24Hours, kOwn) + " " +
                             PictureFacts("[a chest's clock at {}:{:02} {}]", TwelveHourDigits(time.hour), time.minute,
                                          ClockHalf(time.hour));
    return {key, 1, text, {}, fmt::format("{:02}:{:02}", time.hour, time.minute)};
  });
}

/// The potatoes as they are placed, labelled in kilometres or miles; the catapult is set in the other unit, and a
/// counter within 0.5 of this answer scores.
Questions DeviridiRodor(const std::string& key, int count, RandomSource& random) {
  using namespace deviridi_rodor;
  std::vector<float> used;
  return Each(count, [&](int i) -> ListedQuestion {
    std::optional<float> steps = FreeDistance(random, used);
    if (!steps) used.clear(), steps = FreeDistance(random, used);
    used.push_back(*steps);
    const bool kilometres = i % 2 == 0;
    const float label = LabelValue(*steps, kilometres);
    return {
        key,
        1,
        TableLine("Zudezodez/CatapultConversion", kConvertPotato, kOwn) + " " + DistanceText(label, kilometres) + ".",
        {},
        DistanceText(Converted(label, kilometres), !kilometres)};
  });
}

/// A race's corners as Vorby's chariot reaches them: each asks for the sides from the lap's start up to the next
/// corner, the sides being the track's times the lap's factor.
Questions PerimeterRace(const std::vector<perimeter_race::TrackShape>& tracks, const std::string& key, int count,
                        RandomSource& random) {
  using namespace perimeter_race;
  constexpr int kAddNextSide = 109;  // "Add the next side's length to the distance travelled so far.", both races' hint
  Questions questions;
  while (std::ssize(questions) < count) {
    const TrackShape& track = tracks.at(random.Index(tracks));
    std::vector<int> used;
    for (int lap = 0; lap < kLaps; ++lap) {
      const int factor = NextFactor(random, used);
      std::vector<int> sides = SideLengths(track);
      std::string shown;
      for (int& side : sides) {
        side *= factor;
        shown += (shown.empty() ? "" : ", ") + SideLabel(static_cast<float>(side), track.centimetres);
      }
      for (int corner = 0; corner < std::ssize(sides); ++corner) {
        questions.push_back({key,
                             1,
                             TableLine("Zudezodez/IrregularPerimeter", kAddNextSide) + " " +
                                 PictureFacts("[the sides from the start: {}; up to corner {}]", shown, corner + 1),
                             {},
                             NumberText(static_cast<float>(DistanceTo(sides, corner)))});
      }
    }
  }
  questions.resize(count);
  return questions;
}

/// A found pair of cards of one activity, which asks for the third of its start, end and hours.
Questions ZezozireZavud(const std::string& key, int count, RandomSource& random) {
  using namespace zezozire_zavud;
  return Each(count, [&](int) -> ListedQuestion {
    const int activity = random.Between(0, kActivities - 1);
    const PairKinds kinds = DrawPairKinds(random);
    const int first = DrawCardNumber(kinds.first, random), second = DrawCardNumber(kinds.second, random);
    const PairQuestion question = QuestionFor(kinds.first, first, kinds.second, second);
    const auto paragraph = [](int row) { return TableText("Zudezodez/ComparingCards", 0, row); };
    const std::string text = QuestionText(question, activity, paragraph);
    return {key, 1, text, {}, AnswerText(question, paragraph)};
  });
}

/// Where each rock came to rest, to be given in the unit that its challenge card asks for, or else in metres.
Questions ReduzadoVured(const std::string& key, int count, RandomSource& random) {
  using namespace reduzado_vured;
  return Each(count, [&](int i) -> ListedQuestion {
    const Challenge& card = kChallenges[i % std::ssize(kChallenges)];
    const int metres = random.Between(1, kFieldMetres);
    const Unit unit = card.Has(Goal::Unit) ? card.unit : Unit::Metres;
    const int goal = card.IndexOf(Goal::Unit);
    const std::string ask = goal < 0 ? "" : " " + TableText("Zudezodez/SlingingShots", 0, card.captions[goal]) + ".";
    return {key,
            1,
            TableText("Zudezodez/SlingingShots", 0, 30) + ask + " " +
                PictureFacts("[a rock resting at the {} m mark]", metres),
            {},
            Units(std::to_string(static_cast<long long>(metres) * PerMetre(unit)) + Symbol(unit))};
  });
}

/// Each building along the site with its base and height marked, growing with the points that a right area earns.
Questions RidoduzezizoVeredoviza(const std::string& key, int count, RandomSource& random) {
  using namespace ridoduzezizo_veredoviza;
  constexpr int kPointsEach = 50;
  return Each(count, [&](int i) -> ListedQuestion {
    const Shape shape = random.Between(0, 1) == 0 ? Shape::Triangle : Shape::Parallelogram;
    const Building building = DrawBuilding(shape, i * kPointsEach, random);
    const std::string text =
        TableText("Zudezodez/Construction", 0, 2) + " " +
        PictureFacts(shape == Shape::Triangle ? "[a triangle with a base of {}m and a height of {}m]"
                                              : "[a parallelogram with a base of {}m and a height of {}m]",
                     building.base, building.height);
    // Typed as the keypad types it, with the pupil's decimal mark.
    return {key, 1, text, {}, NumberMarks(AreaText(building.area()))};
  });
}

/// The pens of a round whose lions a wall down the whole yard between each two neighbours has parted; a round whose
/// lions stand in neighbouring columns is passed over, as such lions must first move apart.
Questions VivorIru(const std::string& key, int count, RandomSource& random) {
  using namespace vivor_iru;
  static const char* const kPens[] = {"red", "blue", "green", "purple"};
  constexpr int kFirstPenQuestion = 120;  // "The red pen has an area of"
  Questions questions;
  for (int round = 1; std::ssize(questions) < count; ++round) {
    std::vector<Cell> lions = LionCells(LionsInRound(round), random);
    std::sort(lions.begin(), lions.end(), [](Cell a, Cell b) { return a.col < b.col; });
    Field field = EmptyField();
    bool parted = true;
    for (size_t i = 0; i + 1 < lions.size(); ++i) {
      if (lions[i + 1].col - lions[i].col < 2) parted = false;
      for (int row = 0; row < kSide; ++row) field[row][lions[i].col + 1] = CellType::Block;
    }
    if (!parted) continue;
    for (size_t i = 0; i < lions.size() && std::ssize(questions) < count; ++i) {
      const int squares = static_cast<int>(Region(field, lions[i]).size()), wide = squares / kSide;
      questions.push_back(
          {key,
           round,
           topics::PlainText(TableText("Zudezodez/Lions", 0, kFirstPenQuestion + static_cast<int>(i))) + " ? " +
               (wide == 1 ? PictureFacts(fmt::format("[the {} pen, 1 square wide and {{}} tall]", kPens[i]), kSide)
                          : PictureFacts(fmt::format("[the {} pen, {{}} squares wide and {{}} tall]", kPens[i]), wide,
                                         kSide)),
           {},
           std::to_string(squares)});
    }
  }
  return questions;
}

/// The pens of the first stage, answered from boxes: in words, or, in the listening stage, as the boxes say them.
Questions VivorIruBoxes(const std::string& key, int count, RandomSource& random) {
  using namespace vivor_iru;
  const bool listening = key.ends_with("_3");
  const auto said = [&](int area) {
    return listening ? PictureFacts("[heard: {}]", SpokenArea(area)) : AreaInWords(kTable, area);
  };
  Questions questions = VivorIru(key, count, random);
  for (ListedQuestion& question : questions) {
    const int area = std::stoi(question.answer);
    for (const int box : BoxAreas(area, 3, random)) question.options.push_back(said(box));
    question.answer = said(area);
  }
  return questions;
}

/// A villa of squares joined side by side, whose area is typed; then a plan of an area asked for.
Questions VivorIruVilla(const std::string& key, int count, RandomSource& random) {
  using namespace vivor_iru;
  return Each(count, [&](int i) -> ListedQuestion {
    const std::vector<Cell> villa = Villa(4, 11, random);
    if (i % 2 == 1) {
      const int plan = AreaToMake(static_cast<int>(villa.size()), 11, random);
      return {
          key,
          1,
          fmt::format("{} {} {}", TableLine(kTable, kMakePlan), plan, Lower(CountedNoun(kTable, plan, kSquareForms))),
          {},
          std::to_string(plan)};
    }
    std::vector<std::string> rooms, caption;
    for (const Cell room : villa) rooms.push_back(fmt::format("({},{})", room.row, room.col));
    for (int word = kVillaWords; word < kVillaWords + kVillaWordCount; ++word)
      caption.push_back(TableLine(kTable, word));
    return {key,
            1,
            Replace(VillaCaption(caption), "\n", " ") + " " + PictureFacts("[squares at {}]", Join(rooms, " ")),
            {},
            std::to_string(villa.size())};
  });
}

/// The rows of pits, each asking of a rectangle; the answer is what the right cover shows, a rectangle as its sides.
Questions PitfallPreparation(const std::string& key, int count, RandomSource& random) {
  using namespace pitfall_preparation;
  const std::string table = "Zudezodez/PitfallPreparation";
  Wording wording;
  for (int ask = 0; ask < kAsks; ++ask) wording.asks[ask] = TableText(table, 0, 4 + ask);
  wording.areaUnknown = TableText(table, 0, 8);
  wording.perimeterUnknown = TableText(table, 0, 9);
  Questions questions;
  for (const QuestionContent& q : MakeQuestions(count, wording, random)) {
    const bool drawn = q.question.length > 0;
    const std::string text =
        drawn ? q.questionText + " " + PictureFacts("[a rectangle of {} by {}]", q.questionSide1, q.questionSide2)
              : q.questionText;
    const auto shown = [&](const std::string& areaPerim, const std::string& side1, const std::string& side2) {
      return drawn ? areaPerim : PictureFacts("[a rectangle of {} by {}]", side1, side2);
    };
    // The covers in the order in which the row shows them.
    std::vector<std::string> covers{shown(q.answer1AreaPerim, q.answer1Side1, q.answer1Side2),
                                    shown(q.answer2AreaPerim, q.answer2Side1, q.answer2Side2),
                                    shown(q.answer3AreaPerim, q.answer3Side1, q.answer3Side2)};
    const std::string right = covers[0];
    random.Shuffle(covers);
    questions.push_back({key, 1, text, covers, right});
  }
  return questions;
}

/// A potato's order of oil, to be poured in millilitres.
Questions DadoRazavEvo(const std::string& key, int count, RandomSource& random) {
  using namespace dado_razav_evo;
  const std::string plain = TableText("Zudezodez/OozyOil", 0, 15), more = TableText("Zudezodez/OozyOil", 0, 16),
                    less = TableText("Zudezodez/OozyOil", 0, 17);
  return Each(count, [&](int) -> ListedQuestion {
    const Request order = DrawOrder(random);
    const std::string& sentence = order.kind == Kind::Plain ? plain : order.kind == Kind::Sum ? more : less;
    return {key, 1, OrderText(sentence, order), {}, Millilitres(order.target)};
  });
}

/// The shop's conversions, three a visit, one for each upgrade bought: the rock repeater, then the butter bomb, then an
/// archer.
Questions DizidUroveraz(const std::string& key, int count, RandomSource& random) {
  using namespace dizid_uroveraz;
  return Each(count, [&](int i) -> ListedQuestion {
    const Conversion conversion = DrawConversion(static_cast<Theme>(i % 3), random);
    return {key,
            1,
            QuestionText(TableText("Zudezodez/CrazyCrafting", 0, QuestionParagraph(conversion)), conversion,
                         TextReader::getLang()),
            {},
            NumberMarks(conversion.answer)};
  });
}

/// Each step along a mosaic's path: the perimeter asked for, and the tiles within Vorby's reach, each by its sides.
Questions DozizeZod(const std::string& key, int count, RandomSource& random) {
  using namespace dozize_zod;
  const std::string stem = TableText("Zudezodez/MosaicGame", 0, 4);
  Questions questions;
  for (int difficulty = 0; std::ssize(questions) < count; difficulty = (difficulty + 1) % 3) {
    const Mosaic mosaic = GenerateMosaic(difficulty, random);
    std::optional<Cell> at;
    for (const Cell next : mosaic.nodes) {
      std::vector<std::string> tiles;
      std::string answer;
      for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
          const Cell cell{row, col};
          if (at ? !CheckSurrounding(cell, at) : row != 0) continue;
          std::vector<std::string> sides;
          for (const int side : mosaic.at(cell).sides) sides.push_back(LengthText(side, mosaic.at(cell).centimetres));
          tiles.push_back(Join(sides, ", "));
          if (cell == next) answer = tiles.back();
        }
      }
      const TileShape& wanted = mosaic.at(next);
      questions.push_back(
          {key, difficulty + 1, stem + " " + LengthText(wanted.perimeter, wanted.centimetres), tiles, answer});
      at = next;
    }
  }
  questions.resize(count);
  return questions;
}

/// Each round's ingredients, the cheapest or dearest of the shelf for the item's recipe: first what to offer for
/// them, then the change from that offer. The second and fourth items are priced and paid for in words.
Questions ShoppingForVorby(const std::string& key, int count, RandomSource& random) {
  using namespace shopping_for_vorby;
  const auto text = [](int paragraph) { return TableText("Zudezodez/Shopping", 0, paragraph); };
  MoneyWords words;
  for (int n = 0; n < std::ssize(words.numbers); ++n) words.numbers[n] = text(156 + n);
  Questions questions;
  int score = 0;
  for (int round = 0; std::ssize(questions) < count; ++round) {
    const bool inWords = round % 2 == 1;
    const std::vector<Product> shelf = DrawShelf(random, score);
    const bool cheapest = round == 0 || random.Between(0, 99) > 49;
    const Recipe& recipe = kRecipes[round % kItems];
    int cost = 0;
    std::vector<std::string> prices;
    for (const Kind kind : recipe.kinds) {
      int chosen = cheapest ? 1 << 30 : 0;
      for (const Product& product : shelf) {
        if (product.kind == kind) chosen = cheapest ? std::min(chosen, product.pence) : std::max(chosen, product.pence);
      }
      cost += chosen;
      prices.push_back(inWords ? PriceInWords(chosen, words) : Pounds(chosen));
    }
    int bag = kBags.back();
    for (const int amount : kBags) {
      if (amount >= cost) {
        bag = amount;
        break;
      }
    }
    const std::string described =
        inWords ? PictureFacts("[{} + {} + {}; bags of {} to {} pounds]", prices[0], prices[1], prices[2],
                               words.numbers[kWordOffers.front()], words.numbers[kWordOffers.back()])
                : PictureFacts("[{} + {} + {}; bags of {} to {}]", prices[0], prices[1], prices[2],
                               Pounds(kBags.front(), true), Pounds(kBags.back(), true));
    questions.push_back(
        {key, 1, text(133) + " " + described, {}, inWords ? words.numbers[bag / 100] : Pounds(bag, true)});
    // The till's note shows what was paid and what the things cost.
    questions.push_back({key,
                         1,
                         fmt::format("{} [{} {} {} {}]", text(inWords ? 145 : 134), text(147), Pounds(bag, true),
                                     text(148), Pounds(cost)),
                         {},
                         Pounds(bag - cost)});
    score += inWords ? 200 : 210;
  }
  questions.resize(count);
  return questions;
}

const PlanetQuestions kQuestions("Lvl_c", "Zudezodez",
                                 {
                                     {"Lvl_c01", DivuridoRozovizuro},
                                     {"Lvl_c01_2", DivuridoRozovizuro},
                                     {"Lvl_c02", ZivovidevEzivi},
                                     {"Lvl_c02_2", ZivovidevEziviStages},
                                     {"Lvl_c02_3", ZivovidevEziviStages},
                                     {"Lvl_c04",
                                      [](const std::string& key, int count, RandomSource& random) {
                                        return PerimeterRace(perimeter_race::IrregularTracks(), key, count, random);
                                      }},
                                     {"Lvl_c03", ZezozireZavud},
                                     {"Lvl_c05", VivorIru},
                                     {"Lvl_c05_2", VivorIruBoxes},
                                     {"Lvl_c05_3", VivorIruBoxes},
                                     {"Lvl_c05_4", VivorIruVilla},
                                     {"Lvl_c06", DadoRazavEvo},
                                     {"Lvl_c07", ZirevadiDade},
                                     {"Lvl_c08",
                                      [](const std::string& key, int count, RandomSource& random) {
                                        return PerimeterRace(perimeter_race::RegularTracks(), key, count, random);
                                      }},
                                     {"Lvl_c09", RockingRocks},
                                     {"Lvl_c10", RadozediziDozedure},
                                     {"Lvl_c11", ShoppingForVorby},
                                     {"Lvl_c12", ReduzadoVured},
                                     {"Lvl_c13", VodaZivivarida},
                                     {"Lvl_c14", DozizeZod},
                                     {"Lvl_c15", RuzirododuRozizid},
                                     {"Lvl_c16", DeviridiRodor},
                                     {"Lvl_c19", RidoduzezizoVeredoviza},
                                     {"Lvl_c18", DizidUroveraz},
                                     {"Lvl_c17", PitfallPreparation},
                                 });

}  // namespace
}  // namespace vorby::zudezodez
