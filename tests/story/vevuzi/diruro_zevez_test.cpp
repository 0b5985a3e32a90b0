#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/sprite.h"

#include <tuple>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/diruro_zevez/controller.h"
#include "story/vevuzi/sheet_answers.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::diruro_zevez {
namespace {

TEST(DiruroZevezCounting, SignsRowsAndPauses) {
  RandomSource random;
  for (int draw = 0; draw < 300; ++draw) {
    const Crossing crossing = NewCrossing({2, 10, 25}, random);
    const int m = crossing.step;
    ASSERT_TRUE(crossing.start >= 1 && crossing.start <= 4 * m - 1);
    EXPECT_EQ(crossing.signs[1], crossing.start - 2 * m);
    EXPECT_EQ(crossing.right[0], crossing.start - m);
    EXPECT_EQ(crossing.right[1], crossing.start - 3 * m);
    for (int row = 0; row < kRows; ++row) {
      const auto& blocks = crossing.blocks[row];
      const int d = crossing.rightBlock[row], v = crossing.right[row];
      EXPECT_EQ(blocks[d], v);
      EXPECT_EQ(blocks[(d + 1) % 5], v + 1);
      EXPECT_EQ(blocks[(d + 2) % 5], v + 2);
      EXPECT_EQ(blocks[(d + 3) % 5], v - 2);
      EXPECT_EQ(blocks[(d + 4) % 5], v - 1);
    }
  }
  Crossing crossing;
  crossing.signs = {15, 5};
  crossing.right = {10, 0};
  for (const auto& [found, count] : {std::pair{0, "15, ?, 5"}, {1, "15, 10, 5, ?"}, {2, "15, 10, 5, 0"}}) {
    EXPECT_EQ(CountBack(crossing, found), count) << found;
  }
  for (const auto& [score, pause] : {std::pair{499, 8.5f}, {500, 7.5f}, {650, 6.5f}, {799, 5.5f}, {800, 4.5f}}) {
    EXPECT_EQ(MammothPause(score), pause) << score;
  }
}

LevelThreeSettings_Vevuzi& Game() { return *dynamic_cast<LevelThreeSettings_Vevuzi*>(&*GenericSettings::Current()); }
Ref<Object> Vorby() { return Game().vorby->object(); }

/// Whether a block's words are that number.
bool Shows(const std::string& text, double wanted) {
  try {
    return std::abs(SheetNumber(text) - wanted) < 1e-9;
  } catch (const std::exception&) {
    return false;
  }
}

/// The block of the row ahead that shows `wanted`, as the child reads the row.
Ref<Ice> BlockShowing(double wanted, int row) {
  for (const Ref<Ice>& block : FindAll<Ice>()) {
    const float y = block->position().y, ahead = Game().jumpSpots[2 * row + 1] + 0.9f;
    if (std::abs(y - ahead) < 0.3f && block->label->active() && Shows(block->label->text, wanted)) return block;
  }
  return {};
}

/// The missing number of a count back such as "15, ?, 5" or "15, 10, 5, ?", worked out as a child does.
int MissingFrom(const std::string& card) {
  const size_t lead = card.rfind(": ");
  const std::string count = lead == std::string::npos ? card : card.substr(lead + 2);
  const std::vector<std::string> parts = Split(Replace(count, "−", "-"), ", ");
  const auto gap = std::find(parts.begin(), parts.end(), "?");
  if (gap == parts.end() || parts.size() < 3) throw std::runtime_error("no count back with a gap: " + count);
  const size_t at = static_cast<size_t>(gap - parts.begin());
  if (at == parts.size() - 1) {
    const int last = std::stoi(parts[at - 1]);
    return last + (last - std::stoi(parts[at - 2]));
  }
  return (std::stoi(parts[at - 1]) + std::stoi(parts[at + 1])) / 2;
}

/// Walks Vorby under the block, holding a finger on the bank on the side that it is, and flicks him up onto it.
/// The clock can end the game at any moment; then there is nothing more to do.
void HopOnto(Pilot& pilot, const std::function<Ref<Ice>()>& find) {
  pilot.WaitUntil([&] { return pilot.GameOver() || !Game().running; }, 20);
  Ref<Ice> block;
  const auto inReach = [&] { return (block = find()) && block->position().x > 3 && block->position().x < 27; };
  const auto aim = [&] { return block->position().x + static_cast<float>(block->dir) * block->speed * 0.9f; };
  const auto under = [&] { return std::abs(Vorby()->position().x - aim()) < 0.5f; };
  for (;;) {
    // A block out of reach at an edge comes round again.
    pilot.WaitUntil([&] { return pilot.GameOver() || inReach(); }, 40);
    if (pilot.GameOver()) return;
    if (under()) break;
    pilot.Press({aim() > Vorby()->position().x ? 31.5f : 0.5f, 0.6f});
    pilot.WaitUntil([&] { return pilot.GameOver() || !inReach() || under(); }, 10);
    pilot.Release();
    if (pilot.GameOver()) return;
    if (inReach() && under()) break;
  }
  const Vec2 feet = pilot.Where(Vorby());
  pilot.Drag(feet + Vec2{0, 1}, feet + Vec2{0, 3.5f}, 0.15f);
  pilot.Wait(0.8f);
}

void Flick(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.GameOver() || !Game().running; }, 20);
  if (pilot.GameOver()) return;
  const Vec2 feet = pilot.Where(Vorby());
  pilot.Drag(feet + Vec2{0, 1}, feet + Vec2{0, 3.5f}, 0.15f);
  pilot.Wait(0.8f);
}

class DiruroZevez : public testing::TestWithParam<bool> {};

TEST_P(DiruroZevez, CrossingTheRiverByTheRightIceReachesThreeGems) {
  const bool fromSheet = GetParam();
  Pilot pilot(fromSheet ? "Levels/Vevuzi/DiruroZevez/Stage2" : "Levels/Vevuzi/DiruroZevez/Stage1");
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    const int spot = Game().currentIce;
    if (spot == 0 || spot == 2) {
      const int row = spot / 2;
      double wanted = 0;
      if (fromSheet) {
        pilot.Wait(1);  // reads the question
        if (pilot.GameOver()) break;
        wanted = SolveSheetQuestion(pilot.Read("Question"));
      } else {
        // The card at the top asks for the row ahead's missing number, and says that it is a count back.
        pilot.Step();  // as the frame's last hop lands
        const std::string count = pilot.Read("Question");
        wanted = MissingFrom(count);
        EXPECT_TRUE(count.starts_with("Count back: ")) << count;
      }
      HopOnto(pilot, [&] { return BlockShowing(wanted, row); });
    } else {
      Flick(pilot);
    }
    if (pilot.GameOver()) break;
    pilot.WaitUntil([&] { return pilot.GameOver() || !Game().running; }, 20);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(DiruroZevezFaults, AWrongBlockBreaksAndVorbyStartsAgainAndThereIsNoSixthSpot) {
  Pilot pilot("Levels/Vevuzi/DiruroZevez/Stage1");
  pilot.Tap("Play");
  const int right = MissingFrom(pilot.Read("Question"));
  HopOnto(pilot, [&] { return BlockShowing(right + 1, 0); });
  pilot.WaitUntil([&] { return !Game().running; }, 10);
  EXPECT_EQ(Game().currentIce, 0);
  EXPECT_EQ(pilot.Score(), 0);
  int broken = 0;
  for (const Ref<Ice>& block : FindAll<Ice>()) broken += block->broken;
  EXPECT_EQ(broken, 1);
  // Past the far bank there is nowhere to jump to.
  Game().currentIce = 4;
  Game().JumpForward();
  EXPECT_EQ(Game().currentIce, 4);
  EXPECT_FALSE(Game().running);
}

/// The first steps are shown by a hand that taps beside Vorby on the near bank, with no box of words over a bank or
/// the ice, on a wide phone and an old tablet too.
TEST(DiruroZevezLook, TheFirstStepIsAHandTappingBesideVorbyAndNoBoxOfWords) {
  for (const char* scene : {"Levels/Vevuzi/DiruroZevez/Stage1", "Levels/Vevuzi/DiruroZevez/Stage2"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.Wait(1);
      const std::string where = fmt::format("{} at {}x{}", scene, width, height);
      EXPECT_FALSE(Find("Tutorial/TextBox")) << where;
      std::vector<Ref<Sprite>> hands;
      for (const Ref<Sprite>& hand : Find("Tutorial")->GetAllInChildren<Sprite>()) {
        if (hand->live()) hands.push_back(hand);
      }
      ASSERT_EQ(hands.size(), 1u) << where;
      const Vec3 vorby = Game().vorby->position(), hand = hands[0]->position();
      EXPECT_GT(hand.x, vorby.x) << where;
      EXPECT_LT(std::abs(hand.y - vorby.y), 2) << where;
    }
  }
}

/// The sheet's questions put on the ice at most four answers, exactly one of them right, and hide the spare block.
TEST(DiruroZevezFaults, EachQuestionRowShowsTheRightAnswerOnceAndNoBlankBlock) {
  Pilot pilot("Levels/Vevuzi/DiruroZevez/Stage2");
  pilot.Tap("Play");
  const double wanted = SolveSheetQuestion(pilot.Read("Question"));
  int shown = 0, right = 0;
  for (const Ref<Ice>& block : FindAll<Ice>()) {
    if (std::abs(block->position().y - (Game().jumpSpots[1] + 0.9f)) > 0.3f) continue;
    ++shown;
    EXPECT_FALSE(block->label->text.empty());
    right += Shows(block->label->text, wanted);
  }
  EXPECT_LE(shown, 4);
  EXPECT_GE(shown, 3);
  EXPECT_EQ(right, 1);
  // A block drifting in at a side shows its number as soon as the number fits on the screen, not only once the whole
  // block is in: most of a block in sight and blank reads as ice with no answer.
  const Rect screen = Screen();
  for (int frame = 0; frame < 300; ++frame) {
    pilot.Step();
    for (const Ref<Ice>& block : FindAll<Ice>()) {
      if (!block->object()->active() || block->broken || block->label->text.empty()) continue;
      const float half = block->face->size.x / 2, x = block->position().x;
      const float inSight = std::min(x + half, screen.max.x) - std::max(x - half, screen.min.x);
      if (inSight >= 0.9f * block->face->size.x) {
        ASSERT_TRUE(block->label->object()->activeSelf()) << block->label->text << " at " << x;
      }
    }
  }
}

TEST(DiruroZevezLook, TheRightAnswerIsOnIceInSightAsPlayBeginsAndNoNumberIsCutOrCrowdsItsBlock) {
  for (const bool fromSheet : {false, true}) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(fmt::format("stage {}, seed {}", fromSheet ? 2 : 1, seed));
      Pilot pilot(fromSheet ? "Levels/Vevuzi/DiruroZevez/Stage2" : "Levels/Vevuzi/DiruroZevez/Stage1", {.seed = seed});
      pilot.Tap("Play");
      pilot.Step();
      const std::string question = pilot.Read("Question");
      const double wanted = fromSheet ? SolveSheetQuestion(question) : MissingFrom(question);
      const Rect screen = Screen();
      bool seen = false;
      for (const SeenText& text : pilot.Texts()) {
        if (text.label->object()->name() != "Number") continue;
        EXPECT_TRUE(text.area.min.x >= screen.min.x && text.area.max.x <= screen.max.x) << text.text;
        const Ref<Ice> block = text.label->GetInParents<Ice>();
        // A seven-digit answer keeps well inside its block rather than running rim to rim.
        if (block) EXPECT_LE(text.area.max.x - text.area.min.x, 0.7f * block->face->size.x) << text.text;
        if (block && std::abs(block->position().y - (Game().jumpSpots[1] + 0.9f)) < 0.3f) {
          seen = seen || Shows(text.text, wanted);
        }
      }
      EXPECT_TRUE(seen) << question;
    }
  }
}

/// The herd waits beyond the left edge of the widest screen and turns back only once the last of it is past the right
/// one, so that no screen catches a mammoth cut by its edge or vanishing in the open.
TEST(DiruroZevezLook, TheMammothsWaitAndTurnBeyondTheWidestScreen) {
  Pilot pilot("Levels/Vevuzi/DiruroZevez/Stage1");
  pilot.Tap("Play");
  pilot.Step();
  const LevelThreeSettings_Vevuzi& game = Game();
  ASSERT_FALSE(game.mammoth.empty());
  const float run = game.mammothEnd - game.mammoth.front()->position().x;
  for (const Ref<Object>& beast : game.mammoth) {
    const Rect drawn = beast->GetInChildren<Sprite>()->bounds();
    EXPECT_LT(drawn.max.x, kFullestScreen.min.x);
    EXPECT_GT(drawn.min.x + run, kFullestScreen.max.x);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, DiruroZevez, testing::Bool());

}  // namespace
}  // namespace vorby::vevuzi::diruro_zevez
