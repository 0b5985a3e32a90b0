// Symbol Swapper and Slithery Snake.
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "framework/minigame/tutorial.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/meso/common/calculation_sheet.h"
#include "story/meso/common/number_store.h"
#include "story/meso/slithery_snake/controller.h"
#include "story/meso/symbol_swapper/board.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

using symbol_swapper::Cell;
using symbol_swapper::God1;

constexpr char kSwapper[] = "Levels/Meso/SymbolSwapper/Stage1", kSnake[] = "Levels/Meso/SlitherySnake/Stage1";
constexpr float kSecondsPerDigit = 4, kSecondsPerSwipe = 1.5f;

/// Plays the board or the field for a moment, to earn that digit in the open place.
using Earner = std::function<void(Pilot&, int digit)>;

int ReadDigits(Pilot& pilot, const char* line) {
  std::vector<SeenText> digits = pilot.TextsOn(line);
  std::sort(digits.begin(), digits.end(), [](auto& a, auto& b) { return a.area.min.x < b.area.min.x; });
  int number = 0;
  for (const SeenText& digit : digits) number = number * 10 + std::stoi(digit.text);
  return number;
}

/// What a row must spell, going by the note beside it.
int WorkOut(Pilot& pilot, const std::string& note) {
  const int top = ReadDigits(pilot, "Top"), by = ReadDigits(pilot, "By");
  const int firstCarry = top % 10 * by / 10, secondCarry = (top / 10 % 10 * by + firstCarry) / 10;
  if (note == "carry") return firstCarry * 10 + secondCarry * 100;
  if (Contains(note, "without carry")) return top * by - firstCarry * 10;
  if (Contains(note, " × ")) return std::stoi(note) * by;
  return pilot.Read("Sheet/Sign") == "÷" ? top / by : top * by;
}

Ref<Object> Item(int digit) { return Find(fmt::format("Store/Item{}", digit)); }
int Stock(int digit) { return std::stoi(Item(digit)->GetAllInChildren<Label>().back()->text); }

void FillInTheSheet(Pilot& pilot, const Earner& earn) {
  for (const Ref<Object>& row : Find("Sheet")->children()) {
    if (row->name() != "Step" || !row->active()) continue;
    const int value = WorkOut(pilot, row->Child("Note")->Get<Label>()->text);
    for (int place = 0; place < 4; ++place) {
      const Ref<Object> box = row->FindChild(fmt::format("Box{}", place));
      const int digit = DigitAt(value, place);
      if (!box || digit == 0) continue;
      pilot.Wait(kSecondsPerDigit);
      pilot.Tap(fmt::format("Page{}", place));
      while (Stock(digit) == 0) earn(pilot, digit);
      pilot.Drag(Item(digit), box);
    }
  }
}

void PlayToThreeGems(const char* scene, const Earner& earn) {
  Pilot pilot(scene);
  pilot.Tap("Play");
  while (pilot.Score() < 800) {
    const int before = pilot.Score();
    FillInTheSheet(pilot, earn);
    ASSERT_GT(pilot.Score(), before);
    pilot.Wait(2.1f);
  }
  EXPECT_FALSE(pilot.GameOver());
}

std::vector<Cell> CellsShowing(int digit) {
  std::vector<Cell> cells;
  for (const Ref<God1>& tile : FindAll<God1>()) {
    if (tile->label->colour != kWhite && tile->label->text[0] == '0' + digit) cells.push_back(tile->pos);
  }
  return cells;
}

void Swipe(Pilot& pilot, Cell from, Cell to) {
  const auto place = [](Cell cell) { return Find("Map")->position().xy() + symbol_swapper::Board::PlaceOf(cell); };
  pilot.Drag(place(from), place(to));
  pilot.Wait(kSecondsPerSwipe);
}

/// The first swipe towards the row of three that takes the fewest. When the digit is scarce, another makes room.
void GatherSymbols(Pilot& pilot, int digit) {
  while (CellsShowing(digit).size() < 3) digit = digit % 9 + 1;
  std::vector<Cell> cells = CellsShowing(digit);
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x * 10 + a.y < b.x * 10 + b.y; });
  int fewest = 1000;
  std::pair<Cell, Cell> best;
  const auto consider = [&](std::array<Cell, 3> three, Cell middle) {
    int swipes = 0;
    std::optional<std::pair<Cell, Cell>> first;
    for (int i = 0; i < 3; ++i) {
      const int dx = middle.x + i - 1 - three[i].x, dy = middle.y - three[i].y;
      swipes += std::abs(dx) + std::abs(dy);
      const Cell to = three[i] + (dx != 0 ? Cell{dx > 0 ? 1 : -1, 0} : Cell{0, (dy > 0) - (dy < 0)});
      if (std::count(cells.begin(), cells.end(), to) == 0) first = {three[i], to};
    }
    if (first && swipes < fewest) std::tie(fewest, best) = std::pair(swipes, *first);
  };
  for (size_t a = 0; a < cells.size(); ++a) {
    for (size_t b = a + 1; b < cells.size(); ++b) {
      for (size_t c = b + 1; c < cells.size(); ++c) {
        const int x = std::clamp(cells[b].x, 1, symbol_swapper::kColumns - 2);
        for (size_t row : {a, b, c}) consider({cells[a], cells[b], cells[c]}, {x, cells[row].y});
      }
    }
  }
  ASSERT_FALSE(pilot.GameOver());
  Swipe(pilot, best.first, best.second);
}

void HuntBug(Pilot& pilot, int digit) {
  for (const SeenText& bug : pilot.TextsOn("Pellet")) {
    if (bug.text[0] != '0' + digit) continue;
    pilot.Press(bug.area.centre());
    pilot.WaitUntil([&] { return Stock(digit) > 0; }, 10);
    return pilot.Release();
  }
  throw std::runtime_error("no such bug");
}

TEST(SymbolSwapper, MatchingSymbolsAndMultiplyingEarnsThreeGems) { PlayToThreeGems(kSwapper, GatherSymbols); }

TEST(SlitherySnake, EatingBugsAndMultiplyingEarnsThreeGems) { PlayToThreeGems(kSnake, HuntBug); }

// A hundred's three digits keep a margin inside a bug's round back and inside their key in the store.
TEST(SlitherySnake, EachPlacesNumbersKeepAMarginOnTheBugsAndTheKeys) {
  Pilot pilot(kSnake);
  pilot.StartPlaying();
  for (const char* page : {"1s", "10s", "100s"}) {
    pilot.Tap(page);
    pilot.Wait(0.5f);
    const Glance earlier = TakeGlance(pilot);
    pilot.Step(4);
    std::vector<std::string> filled;
    for (const LookFault& fault : PlayFaults(pilot, earlier)) {
      if (std::string_view(fault.kind) == "cut-off") filled.push_back(fault.what);
    }
    EXPECT_THAT(filled, testing::IsEmpty()) << page;
  }
}

// The paper at its tallest, with a row of carries: the box of each first step, and its hand on the board, on the
// "10s" key or on its way from the store, find room between the paper and the keys, in short words and in long.
TEST(SymbolSwapper, EachFirstStepsBoxAndHandLeaveThePaperAndTheKeysClear) {
  for (const int language : {kEnglish, kPortugueseBrazil, kArabic}) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kSwapper);
    pilot.StartPlaying();
    Find("Sheet")->Get<CalculationSheet>()->Show(CompactMethod(47, 6));
    const auto expectClear = [&](const char* step) {
      pilot.Wait(3);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << kLanguages[language].id << ", " << step;
    };
    expectClear("earning");
    const auto stocked = [] {
      int all = 0;
      for (int digit = 1; digit <= 9; ++digit) all += Stock(digit);
      return all;
    };
    const int dealt = stocked();
    for (int swipes = 0; swipes < 10 && stocked() == dealt; ++swipes) GatherSymbols(pilot, 7);
    expectClear("turning the page");
    pilot.Tap("Page1");
    expectClear("dragging");
  }
  TextReader::ChangeLanguage(kEnglish);
}

// The drag's way from the store up to the paper crosses the only room that the box has: the hand passes in front of
// it, and the box stays between the paper and the keys rather than run onto the calculation, in every language.
TEST(WrittenMethod, TheDragAdviceKeepsOffThePaperWhileItsHandCrossesIt) {
  for (const char* scene : {kSwapper, kSnake}) {
    for (const int language : {kEnglish, kSpanish, kRiverPlate, kRussian, kArabic}) {
      Pilot pilot;
      TextReader::ChangeLanguage(language);
      pilot.Open(scene);
      pilot.StartPlaying();
      Find("Sheet")->Get<CalculationSheet>()->Show(CompactMethod(18, 7));
      FindFirst<GennericTutorial>()->ChangeStage(2);
      pilot.Wait(3);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << scene << ", " << kLanguages[language].id;
      // The warning for a number that has run out takes the box's place, clear of the board's or field's numbers.
      Find("Sheet")->Get<CalculationSheet>()->Show(TableFact(7, 3));
      pilot.Tap("Page0");
      // A number that has run out, as the child has spent it.
      constexpr int kSpent = 4;
      const Ref<NumberStore> store = FindFirst<NumberStore>();
      store->AddToNums(kSpent, 0, -store->Stock(kSpent, 0));
      pilot.Step();
      ASSERT_EQ(Stock(kSpent), 0);
      pilot.Drag(Item(kSpent), Find("Box0"));
      pilot.Wait(1);
      ASSERT_TRUE(FindFirst<TutorialOverTime>()) << "the warning shows";
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << scene << ", " << kLanguages[language].id << ", warned";
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(SymbolSwapper, AGroupMatchesOnceAndOnlyWithTheCellsInItsLines) {
  using symbol_swapper::FindMatches;
  const auto bent = FindMatches({{7, 7, 7}, {7, 1, 2}, {3, 4, 5}});
  ASSERT_EQ(bent.size(), 1u);
  EXPECT_EQ(bent[0].size(), 3u);
  EXPECT_EQ(FindMatches({{1, 7, 2}, {7, 7, 7}, {3, 7, 4}}).at(0).size(), 5u);
  EXPECT_TRUE(FindMatches({{0, 0, 0}, {1, 2, 3}}).empty());
}

TEST(SymbolSwapper, LongerLinesPayMoreAndLeaveABombThatGoesOff) {
  struct Case {
    int length, stock;
  };
  for (const Case& line : {Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{6, 8}}) {
    Pilot pilot(kSwapper);
    for (const Ref<God1>& tile : FindAll<God1>()) {
      tile->digit = tile->pos.y == 0 && tile->pos.x < line.length ? 9 : 1 + (tile->pos.x + 2 * tile->pos.y) % 7;
    }
    const auto bombs = [] {
      const auto tiles = FindAll<God1>();
      return std::count_if(tiles.begin(), tiles.end(), [](auto& tile) { return tile->digit == symbol_swapper::kBomb; });
    };
    pilot.Tap("Play");
    pilot.WaitUntil([] { return Stock(9) > 0; });
    EXPECT_EQ(FindFirst<NumberStore>()->Stock(9, 3), line.stock);
    EXPECT_EQ(bombs(), line.length > 3);
    pilot.Wait(12);
    EXPECT_EQ(bombs(), 0);
    EXPECT_EQ(FindFirst<GennericTutorial>()->currentStage(), 0) << "the pupil has yet to swap";
    EXPECT_EQ(FindAll<God1>().size(), symbol_swapper::kColumns * symbol_swapper::kRows);
  }
}

TEST(SlitherySnake, ABoxTakesOnlyAStockedNumberOfItsPlaceAndASheetScoresOnce) {
  Pilot pilot(kSnake);
  pilot.Tap("Play");
  FindFirst<CalculationSheet>()->Show(TableFact(7, 3));
  const Ref<NumberStore> store = FindFirst<NumberStore>();
  const auto drop = [&](int digit, const char* box) {
    pilot.Drag(Item(digit), Find(box));
    pilot.Wait(0.3f);
    return pilot.Read(box);
  };

  EXPECT_EQ(drop(1, "Box0"), "") << "an empty box shows nothing";
  EXPECT_TRUE(pilot.Sees("You are out of this number!"));
  store->AddToNums(1, 0, 3);
  EXPECT_EQ(drop(1, "Box1"), "");
  EXPECT_EQ(drop(1, "Box0"), "1");
  drop(1, "Box0");
  EXPECT_EQ(Stock(1), 2);

  store->AddToNums(2, 1, 12);
  pilot.Tap("Page1");
  drop(2, "Box1");
  drop(2, "Box1");
  EXPECT_EQ(pilot.Score(), 75);
  EXPECT_EQ(Stock(2), 8);
}

TEST(SlitherySnake, NoTwoBugsLieInNeighbouringCellsAtTheStartOrOnceOneIsEaten) {
  Pilot pilot(kSnake);
  pilot.Tap("Play");
  const auto apart = [] {
    for (const Ref<Object>& page : FindFirst<slithery_snake::W6L2Settings>()->pelletHolder) {
      const std::vector<Ref<Object>> bugs = page->children();
      for (size_t a = 0; a < bugs.size(); ++a) {
        for (size_t b = a + 1; b < bugs.size(); ++b) {
          // Neighbouring cells, side by side or corner to corner, are a cell apart on both axes.
          const Vec3 away = bugs[a]->localPosition() - bugs[b]->localPosition();
          if (std::max(std::abs(away.x), std::abs(away.y)) < 1.5f * slithery_snake::kCellSize) return false;
        }
      }
    }
    return true;
  };
  EXPECT_TRUE(apart());
  for (int eaten = 1; eaten <= 4 && !pilot.GameOver(); ++eaten) {
    HuntBug(pilot, std::stoi(pilot.TextsOn("Pellet").front().text));
    pilot.Wait(0.5f);
    EXPECT_TRUE(apart()) << "after " << eaten << " eaten";
  }
}

// A bug is wider than its cell: in a corner cell it still stands on the lawn, legs and antennae too, clear of the
// frame.
TEST(SlitherySnake, ABugInACornerCellStaysOnTheLawn) {
  Pilot pilot(kSnake);
  pilot.Tap("Play");
  // The frame is the field's largest panel, and the lawn the next.
  std::vector<Ref<Panel>> panels = Find("Field")->GetAllInChildren<Panel>();
  std::sort(panels.begin(), panels.end(), [](const Ref<Panel>& a, const Ref<Panel>& b) {
    return a->bounds().size().x * a->bounds().size().y > b->bounds().size().x * b->bounds().size().y;
  });
  ASSERT_GE(panels.size(), 2u);
  const Rect lawn = panels[1]->bounds();
  const Ref<Object> bug = FindFirst<slithery_snake::W6L2Settings>()->pelletHolder.front()->children().front();
  using slithery_snake::kCellSize;
  for (const Vec2 corner : {Vec2{-4, -3}, {4, -3}, {-4, 3}, {4, 3}}) {
    bug->SetLocalPosition(Vec3(corner * kCellSize, bug->localPosition().z));
    for (int frame = 0; frame < 60; ++frame) {
      pilot.Step();
      const Rect drawn = bug->GetInChildren<Sprite>()->bounds();
      EXPECT_TRUE(lawn.Contains(drawn.min) && lawn.Contains(drawn.max)) << corner.x << ", " << corner.y;
    }
  }
}

TEST(WrittenMethod, EachMethodHasItsRows) {
  using testing::ElementsAre;
  const auto values = [](const WrittenCalculation& calculation) {
    std::vector<int> all;
    for (const WrittenStep& step : calculation.steps) all.push_back(step.value);
    return all;
  };
  EXPECT_THAT(values(CompactMethod(158, 7)), ElementsAre(450, 1106));
  EXPECT_THAT(values(ShortMethod(47, 3)), ElementsAre(20, 121, 141));
  EXPECT_THAT(values(ExpandedMethod(47, 3)), ElementsAre(21, 120, 141));
  EXPECT_EQ(DivisionFact(2, 4).top, 8);
}

}  // namespace
}  // namespace vorby::meso
