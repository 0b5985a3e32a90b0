#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/radazoz/zidaru_zavovev/columns.h"
#include "story/radazoz/zidaru_zavovev/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::zidaru_zavovev {
namespace {

constexpr char kDrag[] = "Levels/Radazoz/ZidaruZavovev/Stage1";
constexpr char kCage[] = "Levels/Radazoz/ZidaruZavovev/Stage2";
constexpr char kListening[] = "Levels/Radazoz/ZidaruZavovev/Stage3";
constexpr char kTyping[] = "Levels/Radazoz/ZidaruZavovev/Stage4";

/// The chest's columns as the screen shows them, ones first.
struct SeenColumns {
  std::vector<SeenText> top, bottom, sign, answer, tags;
  bool positive() const { return sign.front().text == "+"; }
  int Top(int place) const { return std::stoi(top[place].text); }
  int Bottom(int place) const { return std::stoi(bottom[place].text); }
  /// The place whose answer is asked for now.
  std::optional<int> Asked() const {
    for (const SeenText& cell : answer) {
      if (cell.text != "?") continue;
      for (int place = 0; place < kPlaces; ++place) {
        if (std::abs(top[place].area.centre().x - cell.area.centre().x) < 1) return place;
      }
    }
    return std::nullopt;
  }
  int Result(int place) const { return positive() ? Top(place) + Bottom(place) : Top(place) - Bottom(place); }
};

std::vector<SeenText> RightToLeft(std::vector<SeenText> texts) {
  std::sort(texts.begin(), texts.end(),
            [](const SeenText& a, const SeenText& b) { return a.area.centre().x > b.area.centre().x; });
  return texts;
}

std::optional<SeenColumns> Columns(const Pilot& pilot) {
  SeenColumns seen{RightToLeft(pilot.TextsOn("Top")), RightToLeft(pilot.TextsOn("Bottom")),
                   RightToLeft(pilot.TextsOn("Operator")), RightToLeft(pilot.TextsOn("Answer")),
                   RightToLeft(pilot.TextsOn("Place"))};
  if (seen.top.size() != kPlaces || seen.bottom.size() != kPlaces || seen.sign.size() != kPlaces ||
      seen.tags.size() != kPlaces)
    return {};
  if (seen.top.front().text.empty()) return {};
  return seen;
}

std::optional<SeenText> Lobster(const Pilot& pilot, const std::string& number, bool wrong = false) {
  for (const SeenText& sign : pilot.TextsOn("Sign")) {
    if (!sign.text.empty() && (sign.text == number) != wrong) return sign;
  }
  return std::nullopt;
}

/// The net of the place asked for: the lowest one.
SeenText ActiveNet(const Pilot& pilot) {
  std::vector<SeenText> nets = pilot.TextsOn("NetTag");
  return *std::min_element(nets.begin(), nets.end(),
                           [](const SeenText& a, const SeenText& b) { return a.area.centre().y < b.area.centre().y; });
}

/// The exchange that the columns need: the place that carries, after its answer was caught, or the lowest place that
/// must borrow; its amount, and the places it moves from and to.
struct WantedExchange {
  int amount, from, to;
};
std::optional<WantedExchange> Wanted(const SeenColumns& seen, int lastCaught) {
  if (seen.positive()) return WantedExchange{NextPlace(lastCaught), lastCaught, lastCaught + 1};
  for (int place = 0; place < kPlaces; ++place) {
    if (seen.Top(place) < seen.Bottom(place)) return WantedExchange{NextPlace(place), place + 1, place};
  }
  return std::nullopt;
}

/// The same as the panel writes it, with the places named by the chest's own tags: "10: 1s → 10s", "10: ед. → дес.".
std::string ExchangeWanted(const SeenColumns& seen, int lastCaught) {
  const std::optional<WantedExchange> wanted = Wanted(seen, lastCaught);
  if (!wanted) return "";
  return Labelled(std::to_string(wanted->amount),
                  fmt::format("{} → {}", seen.tags[wanted->from].text, seen.tags[wanted->to].text));
}

/// What was read aloud last.
std::string LastWordsHeard() {
  const std::vector<std::string>& heard = SoundsHeard();
  for (auto sound = heard.rbegin(); sound != heard.rend(); ++sound) {
    if (sound->starts_with("speech:")) return sound->substr(7);
  }
  return "";
}

/// The exchange that is needed, as it is read aloud.
std::string SpokenExchange(const SeenColumns& seen, int lastCaught) {
  if (seen.positive()) return lastCaught == 0 ? "Exchange ten ones for one ten." : "Exchange ten tens for one hundred.";
  return seen.Top(0) < seen.Bottom(0) ? "Exchange one ten for ten ones." : "Exchange one hundred for ten tens.";
}

/// Makes the exchange that is asked for; false when none is.
bool MakeTheExchange(Pilot& pilot, int lastCaught) {
  if (pilot.CanTap("Continue")) {
    pilot.Tap("Continue");
    return true;
  }
  if (pilot.CanTap("Box1")) {
    // Types the amount and the two places' values into the three boxes, as the written choices read them.
    const WantedExchange wanted = *Wanted(*Columns(pilot), lastCaught);
    const int values[] = {1, 10, 100};
    const std::string typed[] = {std::to_string(wanted.amount), std::to_string(values[wanted.from]),
                                 std::to_string(values[wanted.to])};
    for (int box = 0; box < 3; ++box) {
      pilot.Tap(fmt::format("Box{}", box + 1));
      pilot.Type(typed[box]);
    }
    pilot.Key("return");
    return true;
  }
  if (pilot.CanTap("Exchange")) {
    pilot.Tap("Exchange");
    return true;
  }
  const std::vector<SeenText> choices = pilot.TextsOn("Question");
  if (choices.empty()) return false;
  const std::optional<SeenColumns> seen = Columns(pilot);
  if (pilot.CanTap("Confirm")) {
    // Listens to each numbered exchange, keeps the one that is needed, and confirms it.
    const std::string wanted = SpokenExchange(*seen, lastCaught);
    for (const SeenText& choice : choices) {
      pilot.TapAt(choice.area.centre());
      pilot.Wait(0.2f);
      if (pilot.GameOver()) return true;
      if (LastWordsHeard() == wanted) {
        pilot.Tap("Confirm");
        return true;
      }
      pilot.TapAt(choice.area.centre());  // drops it again
    }
    throw std::runtime_error("no choice says " + wanted + "; heard " + LastWordsHeard());
  }
  const std::string wanted = ExchangeWanted(*seen, lastCaught);
  for (const SeenText& choice : choices) {
    if (choice.text == wanted) {
      pilot.TapAt(choice.area.centre());
      return true;
    }
  }
  throw std::runtime_error("no choice reads " + wanted);
}

bool DragTheAnswer(Pilot& pilot, const std::string& number) {
  const std::optional<SeenText> lobster = Lobster(pilot, number);
  if (!lobster) return false;
  pilot.Drag(lobster->area.centre(), ActiveNet(pilot).area.centre() - Vec2{0, 1.6f}, 0.4f);
  pilot.Wait(0.5f);
  return true;
}

/// Steers the cage over the lobster and drops it once no other lobster swims in the way.
bool DropTheCage(Pilot& pilot, const std::string& number) {
  // The clock can end the game while the cage is steered or waits for a clear drop.
  for (int steps = 0; steps < 60 && !pilot.GameOver(); ++steps) {
    const std::optional<SeenText> lobster = Lobster(pilot, number);
    if (!lobster) return false;
    const float dx = lobster->area.centre().x - ActiveNet(pilot).area.centre().x;
    if (std::abs(dx) < 0.4f) {
      const float y = lobster->area.centre().y;
      bool clear = true;
      for (const SeenText& other : pilot.TextsOn("Sign")) {
        if (other.text != number && !other.text.empty() && other.area.centre().y > y - 0.5f &&
            std::abs(other.area.centre().x - lobster->area.centre().x) < 3) {
          clear = false;
        }
      }
      if (!clear) {
        pilot.Wait(0.2f);
        continue;
      }
      pilot.Tap("Catch");
      pilot.Wait(2);
      return true;
    }
    pilot.Press(pilot.Where(Find(dx < 0 ? "NetControls/Left" : "NetControls/Right")));
    pilot.Wait(std::min(std::abs(dx) / 12, 0.15f));
    pilot.Release();
  }
  return false;
}

/// Solves every column, ones first, and makes every exchange; returns the sums finished.
int PlaySolvingEveryColumn(Pilot& pilot, bool cage) {
  int lastCaught = 0;
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > 20000) throw std::runtime_error("the game does not end");
    if (MakeTheExchange(pilot, lastCaught)) {
      pilot.Wait(0.4f);
      continue;
    }
    const std::optional<SeenColumns> seen = Columns(pilot);
    const std::optional<int> asked = seen ? seen->Asked() : std::nullopt;
    if (!asked) {
      // A finished sum shows its whole answer, every column's part added in.
      if (seen && seen->answer.size() == kPlaces && lastCaught == kPlaces - 1) {
        const int top = std::stoi(pilot.Read("SumTop")), bottom = std::stoi(pilot.Read("SumBottom"));
        EXPECT_EQ(pilot.Read("SumAnswer"), std::to_string(seen->positive() ? top + bottom : top - bottom));
      }
      pilot.Wait(0.2f);
      continue;
    }
    const std::string answer = std::to_string(seen->Result(*asked));
    if (cage ? DropTheCage(pilot, answer) : DragTheAnswer(pilot, answer)) {
      lastCaught = *asked;
    } else {
      pilot.Wait(0.2f);
    }
  }
  return 0;
}

const ScenePlayer kDragPlayer(kDrag, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, false);
});
const ScenePlayer kListeningPlayer(kListening, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, false);
});
const ScenePlayer kTypingPlayer(kTyping, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, true);
});
const ScenePlayer kCagePlayer(kCage, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, true);
});

TEST(ZidaruZavovev, DraggingEveryAnswerIntoTheNetEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kDrag);
  EXPECT_TRUE(pilot.Sees("lobster"));
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, false);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t02")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t02"));
}

// The pointing hand fades while a swimming lobster's number passes under it, and comes back once it has gone.
TEST(ZidaruZavovev, TheHandFadesOverALobstersNumber) {
  Pilot pilot(kDrag);
  pilot.Tap("Play");
  const auto hand = [] {
    for (const Ref<Sprite>& sprite : FindAll<Sprite>()) {
      if (sprite->live() && sprite->object()->name() == "Hand") return sprite;
    }
    return Ref<Sprite>{};
  };
  const auto overNumber = [&] {
    return std::ranges::any_of(FindAll<Label>(), [&](const Ref<Label>& label) {
      return label->live() && label->object()->name() == "Sign" && hand()->bounds().Overlaps(label->bounds());
    });
  };
  ASSERT_TRUE(hand());
  float over = 0, clear = 0;
  int faded = 0, shownAgain = 0;
  for (float waited = 0; waited < 30 && hand(); waited += 0.05f) {
    pilot.Wait(0.05f);
    if (!hand()) break;
    over = overNumber() ? over + 0.05f : 0;
    clear = overNumber() ? 0 : clear + 0.05f;
    if (over >= 0.3f) {
      EXPECT_LT(hand()->object()->opacity(), 0.05f) << waited << " s on";
      ++faded;
    }
    if (clear >= 0.3f && hand()->object()->opacity() > 0.5f) ++shownAgain;
  }
  EXPECT_GT(faded, 0) << "no number passed under the hand";
  EXPECT_GT(shownAgain, 0);
}

// Where the child drags lobsters into a lowered net, they start clear of it and turn where they would meet it, so
// that none swims over the net or its rope while the child plays every column of the sums.
TEST(ZidaruZavovev, NoSwimmingLobsterLiesOverTheLoweredNet) {
  for (const char* scene : {kDrag, kListening}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    int looked = 0;
    const auto look = [&] {
      for (const Ref<L2Settings>& game : FindAll<L2Settings>()) {
        const Ref<Object> net = game->columns[game->ActiveNet()].net;
        if (!net->active()) continue;
        // The net's ring, and its rope up to the chest.
        const Rect hung{net->position().xy() - Vec2{1.5f, 1.5f}, net->position().xy() + Vec2{1.5f, 6}};
        for (const Ref<FishAnswer>& fish : FindAll<FishAnswer>()) {
          const Ref<GenericAnswerBoxes> box = fish->object()->Get<GenericAnswerBoxes>();
          if (!fish->object()->active() || fish->caught || (box && (box->IsGrabbed() || box->IsTransition()))) {
            continue;
          }
          ++looked;
          EXPECT_FALSE(fish->picture->bounds().Overlaps(hung)) << fish->Text->text;
        }
      }
    };
    for (int frame = 0; frame < 60 * 20; frame += 6) {
      pilot.Step(6);
      look();
    }
    EXPECT_GT(looked, 0);
  }
}

// The first hint stays on the sand, and no lobster's number ever swims under it there.
TEST(ZidaruZavovev, TheFirstHintStaysOnTheSandBelowEveryLobster) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    Pilot pilot(kDrag, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Step();
    const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
    ASSERT_TRUE(box);
    const Vec3 laid = box->position();
    for (int frame = 0; frame < 60 * 30 && box->active(); frame += 6) {
      pilot.Step(6);
      EXPECT_EQ(box->position(), laid) << width << "x" << height << ", frame " << frame;
      const Rect hint = Rect::Around(box->position().xy(), box->size);
      for (const SeenText& sign : pilot.TextsOn("Sign")) {
        EXPECT_FALSE(hint.Overlaps(sign.area)) << width << "x" << height << ", frame " << frame << ": " << sign.text;
      }
    }
  }
}

TEST(ZidaruZavovev, SteeringTheCageOntoEveryAnswerEarnsThreeGemsWithTheArrowsAndCatchAtTheScreensCorners) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kCage, {.width = width, .height = height});
    pilot.Tap("Play");
    const Rect shown = SafeScreen();
    EXPECT_NEAR(pilot.Where(Find("NetControls/Left")).x - shown.min.x, 2, 0.01f);
    EXPECT_NEAR(shown.max.x - pilot.Where(Find("NetControls/Catch")).x, 32 - 28.6f, 0.01f);
    PlaySolvingEveryColumn(pilot, true);
    EXPECT_GE(pilot.Score(), 800);
  }
}

// The listening stage reads each numbered exchange aloud; where nothing can be heard its keys write the exchanges
// instead, and it has no numbered keys and no Confirm to puzzle over.
TEST(ZidaruZavovev, ChoosingEveryExchangeInTheListeningStageByEarOrWhereNothingIsHeardByReadingEarnsThreeGems) {
  Pilot pilot(kListening);
  EXPECT_EQ(pilot.Sees("hear"), CanBeHeard());
  pilot.Tap("Play");
  EXPECT_EQ(static_cast<bool>(Find("Confirm")), CanBeHeard());
  PlaySolvingEveryColumn(pilot, false);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t02_3"));
}

TEST(ZidaruZavovev, TypingEveryExchangeWhileSteeringTheCageEarnsThreeGems) {
  Pilot pilot(kTyping);
  pilot.Tap("Play");
  PlaySolvingEveryColumn(pilot, true);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t02_4"));
}

TEST(ZidaruZavovev, TheTagsNameThePlacesInThePupilsLanguageAndFitAndItsExchangesReadThem) {
  constexpr int kArabic = 4, kFrench = 5, kRussian = 6;
  const struct {
    int language;
    std::vector<std::string> tags;  ///< ones, tens, hundreds
  } kLanguages[] = {
      {kFrench, {"U", "D", "C"}}, {kRussian, {"ед.", "дес.", "сот."}}, {kArabic, {"آحاد", "عشرات", "مئات"}}};
  for (const auto& [language, tags] : kLanguages) {
    SCOPED_TRACE(language);
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kCage);
    pilot.Tap("Play");
    pilot.Wait(1.5f);
    std::vector<std::string> shown;
    for (const SeenText& tag : RightToLeft(pilot.TextsOn("Place"))) {
      shown.push_back(tag.text);
      EXPECT_FALSE(tag.label->overflows()) << tag.text;
    }
    for (const SeenText& tag : pilot.TextsOn("NetTag")) EXPECT_FALSE(tag.label->overflows()) << tag.text;
    EXPECT_EQ(shown, tags);
    // The exchanges are written with the same tags, so a child who reads them can answer.
    PlaySolvingEveryColumn(pilot, true);
    EXPECT_GE(pilot.Score(), 800);
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(ZidaruZavovev, AWrongLobsterCostsItsPointsAndTheSamePlaceIsAskedAgain) {
  Pilot pilot(kDrag);
  pilot.Tap("Play");
  pilot.Wait(1.5f);
  const std::optional<SeenColumns> seen = Columns(pilot);
  ASSERT_TRUE(seen && seen->Asked() == 0);
  const std::optional<SeenText> wrong = Lobster(pilot, std::to_string(seen->Result(0)), true);
  ASSERT_TRUE(wrong);
  pilot.Drag(wrong->area.centre(), ActiveNet(pilot).area.centre() - Vec2{0, 1.6f}, 0.4f);
  pilot.Wait(1.5f);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_EQ(Columns(pilot)->Asked(), 0);
  EXPECT_TRUE(Lobster(pilot, std::to_string(seen->Result(0))));
}

TEST(ZidaruZavovevColumns, ExchangesAreJudgedByTheirPlacesAndAmount) {
  ColumnSum add{{7, 40, 400}, {5, 30, 100}, true};
  EXPECT_EQ(add.Answer(), 447 + 135);
  EXPECT_TRUE(IsRight(add, 0, {0, 1, 10}));
  EXPECT_FALSE(IsRight(add, 0, {1, 2, 100}));
  EXPECT_FALSE(IsRight(add, 0, {0, 1, 100}));
  EXPECT_FALSE(IsRight(add, 0, {0, 2, 10}));
  Apply(add, {0, 1, 10});
  EXPECT_EQ(add.bottom[1], 40);
  EXPECT_EQ(WithoutCarry(add.Result(0), 0), 2);
  EXPECT_EQ(add.Result(1), 80);
  EXPECT_FALSE(ExchangeNeeded(add, 1));

  ColumnSum take{{2, 50, 400}, {8, 70, 100}, false};
  EXPECT_FALSE(IsRight(take, 0, {1, 2, 100}));  // the ones borrow first
  EXPECT_FALSE(IsRight(take, 0, {0, 2, 10}));   // and from the tens only
  ASSERT_TRUE(IsRight(take, 0, {0, 1, 10}));
  Apply(take, {0, 1, 10});
  ASSERT_TRUE(IsRight(take, 0, {1, 2, 100}));
  Apply(take, {1, 2, 100});
  EXPECT_FALSE(ExchangeNeeded(take, 0));
  EXPECT_EQ(take.Result(0), 4);
  EXPECT_EQ(take.Result(1), 70);
  EXPECT_EQ(take.Result(2), 200);
}

TEST(ZidaruZavovevColumns, SumsStayInRangeAndLobstersShowTheAnswerOnceAmongDecoysOfItsPlace) {
  RandomSource random(3);
  for (int i = 0; i < 400; ++i) {
    const ColumnSum sum = NewColumnSum(i % 2 == 0, random);
    EXPECT_GE(sum.Top(), 400);
    EXPECT_LE(sum.Top(), 699);
    EXPECT_GE(sum.Answer(), 0);
    EXPECT_GT(sum.Result(2), 0);
    const int place = i % kPlaces;
    const std::vector<std::string> numbers = LobsterNumbers(sum.Result(place), place, 9, random);
    EXPECT_EQ(numbers.front(), std::to_string(sum.Result(place)));
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), numbers.size());
    const int scale = place == 0 ? 1 : place == 1 ? 10 : 100;
    for (size_t n = 1; n < numbers.size(); ++n) {
      const int decoy = std::stoi(numbers[n]);
      EXPECT_EQ(decoy % scale, 0);
      EXPECT_GE(decoy, 2 * scale);
      EXPECT_LE(decoy, (place == 2 ? 10 : 18) * scale);
    }
  }
}

}  // namespace
}  // namespace vorby::radazoz::zidaru_zavovev
