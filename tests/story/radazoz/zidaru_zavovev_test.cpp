#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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

/// A swimming lobster as a child sees it over a moment: its number, where it is (its body, above the sign) and how
/// fast it swims along its lane.
struct SeenLobster {
  std::string number;
  Vec2 at;
  float speed = 0;
  /// Where it will be after `seconds`, turning at the sea's ends as lobsters do.
  Vec2 After(float seconds) const {
    constexpr float kLeftEnd = 2.5f, kRightEnd = 29.5f;
    float x = at.x + speed * seconds;
    for (int turns = 0; turns < 4 && (x < kLeftEnd || x > kRightEnd); ++turns) {
      x = x < kLeftEnd ? 2 * kLeftEnd - x : 2 * kRightEnd - x;
    }
    return {x, at.y};
  }
};

/// Watches the lobsters for a tenth of a second.
std::vector<SeenLobster> WatchTheLobsters(Pilot& pilot) {
  const auto look = [&] {
    std::map<std::string, Vec2> seen;
    for (const SeenText& sign : pilot.TextsOn("Sign")) {
      if (!sign.text.empty()) seen[sign.text] = sign.area.centre() + Vec2{0, 0.65f};
    }
    return seen;
  };
  const std::map<std::string, Vec2> before = look();
  const float from = SceneTime();
  pilot.Step(6);
  const float seconds = SceneTime() - from;
  std::vector<SeenLobster> lobsters;
  for (const auto& [number, at] : look()) {
    const auto earlier = before.find(number);
    if (earlier == before.end() || seconds <= 0) continue;
    const float moved = at.x - earlier->second.x;
    // A lobster that turned meanwhile is read as swimming its new way.
    lobsters.push_back({number, at, std::abs(moved) > 1 ? 0 : moved / seconds});
  }
  return lobsters;
}

/// How near the cage's middle a lobster's body must come to be taken.
constexpr float kCageReach = 1.3f;

/// When to drop the cage, and where it must hang then.
struct Drop {
  float wait, x;
};

/// The soonest drop, no sooner than `soonest`, from which the cage meets the wanted lobster before any other and with
/// no other near it: the cage falls from `top` at `speed` and takes the first lobster whose body comes within `reach`.
std::optional<Drop> PlanTheDrop(const std::vector<SeenLobster>& lobsters, const std::string& number, float top,
                                float speed, float reach, const std::function<float(float)>& soonest) {
  const auto wanted = std::find_if(lobsters.begin(), lobsters.end(),
                                   [&](const SeenLobster& lobster) { return lobster.number == number; });
  if (wanted == lobsters.end()) return std::nullopt;
  constexpr float kStep = 1 / 60.f, kRoom = 0.3f;
  for (float wait = 0; wait < 4; wait += kStep) {
    const float falling = (top - wanted->at.y) / speed;
    // Over the lobster as the cage reaches its lane, or a little behind or ahead of it, to keep clear of another.
    for (const float aside : {0.f, -0.3f, 0.3f, -0.6f, 0.6f, -0.9f, 0.9f}) {
      const float x = wanted->After(wait + falling).x + aside;
      if (wait < soonest(x)) continue;
      bool clear = true, met = false;
      for (float t = 0; t <= falling + kStep && clear && !met; t += kStep) {
        const Vec2 cage{x, top - speed * t};
        for (const SeenLobster& lobster : lobsters) {
          const float away = Distance(lobster.After(wait + t), cage);
          if (&lobster == &*wanted) {
            met = away <= reach - 0.1f;
          } else if (away <= reach + kRoom) {
            clear = false;
          }
        }
      }
      if (clear && met) return Drop{wait, x};
    }
  }
  return std::nullopt;
}

/// Watches the lobsters, steers the cage to where the wanted one will swim under it with none other in the way, and
/// drops it then, as a child who has watched a few drops learns to.
bool DropTheCage(Pilot& pilot, const std::string& number) {
  const Ref<L2Settings> game = FindFirst<L2Settings>();
  const float top = ActiveNet(pilot).area.centre().y;
  // How fast the cage goes across while an arrow is held, as the child finds by steering it; at first, and for
  // when to be there, no faster than the cage falls.
  const float slowest = game->NetSpeed;
  float across = slowest;
  for (int looks = 0; looks < 40 && !pilot.GameOver(); ++looks) {
    if (!Lobster(pilot, number)) return false;
    const float cage = ActiveNet(pilot).area.centre().x;
    const std::optional<Drop> drop =
        PlanTheDrop(WatchTheLobsters(pilot), number, top, game->NetSpeed, kCageReach,
                    [&](float x) { return std::abs(x - cage) < 0.3f ? 0 : std::abs(x - cage) / slowest + 0.15f; });
    if (!drop) {
      pilot.Wait(0.2f);
      continue;
    }
    if (drop->wait < 0.05f) {
      pilot.Tap("Catch");
      pilot.Wait(0.2f);
      // Until the cage is up again: with its catch judged, the next place's cage or the exchange is shown.
      pilot.WaitUntil(
          [&] {
            const std::vector<SeenText> nets = pilot.TextsOn("NetTag");
            return pilot.GameOver() || nets.empty() || ActiveNet(pilot).area.centre().y >= top - 0.01f;
          },
          5);
      return true;
    }
    const float from = SceneTime(), dx = drop->x - cage;
    if (std::abs(dx) >= 0.3f) {
      pilot.Press(pilot.Where(Find(dx < 0 ? "NetControls/Left" : "NetControls/Right")));
      pilot.Wait(std::abs(dx) / across);
      pilot.Release();
      const float now = ActiveNet(pilot).area.centre().x, moved = std::abs(now - cage);
      // A cage stopped by the sea's end says nothing of its speed.
      if (moved > 0.3f && now > game->lowerLimit + 0.1f && now < game->higherLimit - 0.1f) {
        across = std::clamp(moved / std::max(SceneTime() - from, 1 / 60.f), slowest / 2, slowest * 4);
      }
    }
    // Looks again just before the moment, to drop on what the lobsters do then.
    pilot.Wait(std::max(0.f, drop->wait - (SceneTime() - from) - 0.1f));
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

// The first hint stays on the sand, and no lobster's sign ever swims under it there, nor touches the sign of the
// next lane as the lobsters pass, in the stages that drag and those that steer the cage, in a language whose hints
// are long.
TEST(ZidaruZavovev, TheFirstHintStaysOnTheSandBelowEveryLobsterWhoseSignsKeepApart) {
  constexpr int kEnglish = 0, kRussian = 6;
  for (const char* scene : {kDrag, kCage, kTyping}) {
    for (const int language : {kEnglish, kRussian}) {
      for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        const std::string where = fmt::format("{} in language {} at {}x{}", scene, language, width, height);
        Pilot pilot({.width = width, .height = height});
        TextReader::ChangeLanguage(language);
        pilot.Open(scene);
        pilot.Tap("Play");
        pilot.Step();
        const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
        ASSERT_TRUE(box) << where;
        const Vec3 laid = box->position();
        for (int frame = 0; frame < 60 * 20 && box->active(); frame += 6) {
          pilot.Step(6);
          ASSERT_EQ(box->position(), laid) << where << ", frame " << frame;
          const Rect hint = Rect::Around(box->position().xy(), box->size);
          std::vector<Rect> signs;
          for (const Ref<FishAnswer>& fish : FindAll<FishAnswer>()) {
            if (!fish->object()->active()) continue;
            const Ref<Panel> board = fish->object()->GetInChildren<Panel>();
            signs.push_back(Rect::Around(board->position().xy(), board->size + Vec2{0, 2 * board->lip}));
            ASSERT_FALSE(hint.Overlaps(signs.back())) << where << ", frame " << frame << ": " << fish->Text->text;
          }
          for (const Rect& one : signs) {
            for (const Rect& other : signs) {
              if (&one != &other) ASSERT_FALSE(one.Overlaps(other)) << where << ", frame " << frame;
            }
          }
        }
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
    // Nor does a cage's word, shown or waiting, run to its tag's ends: it keeps a quarter of an em either side.
    for (const Column& column : FindFirst<L2Settings>()->columns) {
      const Ref<Label> word = column.tag->GetInChildren<Label>();
      EXPECT_LE(word->localBounds().size().x + 0.05f * word->shownFontSize(),
                column.tag->GetInChildren<Panel>()->size.x)
          << word->text;
    }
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
