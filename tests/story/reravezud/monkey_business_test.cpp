#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "story/reravezud/monkey_business/controller.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::reravezud::monkey_business {
namespace {

constexpr char kScene[] = "Levels/Reravezud/MonkeyBusiness/Stage1";
constexpr float kThinkingSeconds = 0.3f;
/// The paragraphs of the moves' words and of the turns' instructions.
constexpr int kFirstMoveWord = 15, kLeftTurnWords = 18, kRightTurnWords = 19, kLeftWord = 13, kRightWord = 14;

/// What the line above the monkey says, or nothing.
std::string Instruction(Pilot& pilot) {
  const std::vector<SeenText> seen = pilot.TextsOn("Question");
  return seen.empty() ? "" : seen.front().text;
}

/// The way that a figure's arrow points on its mat: which of front, left, back and right it is nearest.
int SeenFacing(std::string_view figure) {
  const Ref<Line> shaft = Find(std::string(figure) + "/Mat/Arrow")->GetInChildren<Line>();
  const Vec3 tail = shaft->ToWorld(shaft->points.at(0)), tip = shaft->ToWorld(shaft->points.at(1));
  const Vec2 way = (tip - tail).xy();
  if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? kRight : kLeft;
  return way.y > 0 ? kBack : kFront;
}

struct Seen {
  std::vector<int> moves;
  int facingBefore = 0, facingAfterTurns = 0;
};

/// Watches the monkey from its first instruction until the buttons come back, noting each move as it is named.
/// Past the start page, straight to the monkey's first move, which StartPlaying would let go by.
void Begin(Pilot& pilot) {
  pilot.Wait(1);
  pilot.Tap("Play");
}

Seen Watch(Pilot& pilot) {
  Seen seen;
  pilot.WaitUntil([&] { return pilot.GameOver() || !Instruction(pilot).empty(); }, 20);
  seen.facingBefore = SeenFacing("Monkey");
  const std::string turnWords = Instruction(pilot);
  for (int turns = 1; turns <= 4; ++turns) {
    for (const int paragraph : {kLeftTurnWords, kRightTurnWords}) {
      if (turnWords != TurnInstruction(paragraph, turns)) continue;
      seen.moves.assign(turns, paragraph == kLeftTurnWords ? kLeftTurn : kRightTurn);
    }
  }
  EXPECT_FALSE(seen.moves.empty()) << turnWords;
  const size_t turns = seen.moves.size();
  std::string before = turnWords;
  while (!pilot.GameOver() && !pilot.CanTap("Submit")) {
    pilot.Step();
    const std::string words = Instruction(pilot);
    if (words == before) continue;
    before = words;
    for (int move = kDance; move <= kClap; ++move) {
      if (words != SceneText(0, kFirstMoveWord + move)) continue;
      if (seen.moves.size() == turns) seen.facingAfterTurns = SeenFacing("Monkey");
      seen.moves.push_back(move);
    }
  }
  return seen;
}

/// Taps the moves in turn, until the clock ends the game.
void Copy(Pilot& pilot, const std::vector<int>& moves) {
  for (const int move : moves) {
    pilot.Wait(kThinkingSeconds);
    if (!pilot.TapUnlessOver(move == kLeftTurn    ? SceneText(0, kLeftWord)
                             : move == kRightTurn ? SceneText(0, kRightWord)
                                                  : SceneText(0, kFirstMoveWord + move)))
      return;
  }
}

TEST(MonkeyBusiness, TurnsGoRoundTheFourFacingsAndRunsOfMatchesEarnMore) {
  EXPECT_EQ(Turned(kFront, kLeftTurn), kRight);
  EXPECT_EQ(Turned(Turned(kFront, kLeftTurn), kLeftTurn), kBack);
  EXPECT_EQ(Turned(kRight, kRightTurn), kFront);
  EXPECT_EQ(Turned(kBack, kClap), kBack);
  const std::array<int, kMoves> monkey{kLeftTurn, kLeftTurn, kDance, kJump, kClap};
  EXPECT_EQ(ReplayPoints(monkey, {kLeftTurn, kLeftTurn, kDance, kJump, kClap}),
            (std::array<int, kMoves>{3, 9, 18, 30, 45}));
  EXPECT_EQ(ReplayPoints(monkey, {kLeftTurn, kLeftTurn, kClap, kJump, kClap}),
            (std::array<int, kMoves>{3, 9, 0, 12, 18}));
  RandomSource random(5);
  for (int i = 0; i < 100; ++i) {
    const Sequence sequence = NewSequence(random);
    ASSERT_GE(sequence.turns, 1);
    ASSERT_LE(sequence.turns, 4);
    for (int move = 0; move < kMoves; ++move) {
      EXPECT_EQ(sequence.moves[move] == sequence.turnDir, move < sequence.turns);
      if (move >= sequence.turns) EXPECT_LE(sequence.moves[move], kClap);
    }
  }
}

TEST(MonkeyBusiness, CopyingEverySequenceEarnsThreeGemsAndTheMatShowsEachTurn) {
  Pilot pilot(kScene);
  Begin(pilot);
  int sequences = 0;
  while (!pilot.GameOver()) {
    const Seen seen = Watch(pilot);
    if (pilot.GameOver()) break;
    ASSERT_EQ(seen.moves.size(), 5u);
    // The arrow has turned by as many right angles, and the right way, as the monkey said.
    int facing = seen.facingBefore;
    for (const int move : seen.moves) facing = Turned(facing, move);
    EXPECT_EQ(seen.facingAfterTurns, facing);
    EXPECT_EQ(SeenFacing("Monkey"), facing);
    const int score = pilot.Score();
    Copy(pilot, seen.moves);
    if (!pilot.TapUnlessOver("Submit")) break;
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.Score() == score + 105; }, 10);
    if (pilot.GameOver()) break;
    ++sequences;
    // Vorby ends facing as the monkey does.
    pilot.WaitUntil([&] { return pilot.GameOver() || !Instruction(pilot).empty(); }, 5);
    EXPECT_EQ(SeenFacing("Vorby"), facing);
  }
  EXPECT_GE(pilot.Score(), 800) << sequences << " sequences";
}

TEST(MonkeyBusiness, EveryLanguageNamesEachMoveWithItsOwnWordAndTheTurnsHaveOneX) {
  constexpr int kLanguages = 9, kRiverPlate = 1, kSpanish = 2, kRussian = 6;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/MovinMonkey").GetFile(0);
    // After the texts come the forms of "right angle", which a language without some form leaves empty.
    ASSERT_EQ(words.size(), 31u) << language;
    for (const std::string& text : std::span(words).first(23)) {
      EXPECT_FALSE(text.empty()) << language;
      EXPECT_EQ(text.find('\n'), std::string::npos) << language;
    }
    for (const int paragraph : {kLeftTurnWords, kRightTurnWords}) {
      EXPECT_EQ(std::count(words[paragraph].begin(), words[paragraph].end(), 'X'), 1) << language;
    }
    // A dance and a jump are told apart in every language.
    for (int move = kDance; move < kClap; ++move) {
      EXPECT_NE(words[kFirstMoveWord + move], words[kFirstMoveWord + move + 1]) << language;
    }
  }
  TextReader::ChangeLanguage(kRiverPlate);
  const std::vector<std::string> riverPlate = TextReader("Reravezud/MovinMonkey").GetFile(0);
  TextReader::ChangeLanguage(kSpanish);
  ExpectSpainsRowsAreTheRiverPlatesInTu(TextReader("Reravezud/MovinMonkey").GetFile(0), riverPlate);
  TextReader::ChangeLanguage(kRussian);
  pilot.Open(kScene);
  Begin(pilot);
  pilot.WaitUntil([&] { return !Instruction(pilot).empty(); }, 5);
  EXPECT_NE(Instruction(pilot).find("прям"), std::string::npos) << Instruction(pilot);
  pilot.WaitUntil([&] { return pilot.CanTap("Submit"); }, 15);
  EXPECT_TRUE(pilot.Sees("Готово"));
  TextReader::ChangeLanguage(0);
}

// However long a language's words for the moves, no key of the row has words smaller than the others.
TEST(MonkeyBusiness, InEveryLanguageTheKeysOfTheRowHaveWordsOfOneSize) {
  constexpr int kLanguages = 9;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    Begin(pilot);
    std::vector<float> sizes;
    for (const Ref<Object>& key : Find("Buttons")->children()) {
      if (const auto button = key->Get<GenericMenus>()) sizes.push_back(button->label->shownFontSize());
    }
    ASSERT_EQ(sizes.size(), 7u) << language;
    for (const float size : sizes) EXPECT_FLOAT_EQ(size, sizes.front()) << language;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(MonkeyBusiness, TheTurnsSayHowManyRightAnglesInTheFormForThatNumber) {
  constexpr int kArabic = 4, kFrench = 5, kRussian = 6;
  const struct {
    int language, paragraph, turns;
    const char* said;
  } cases[] = {
      {0, kLeftTurnWords, 1, "Turn one right angle to the left"},
      {0, kRightTurnWords, 3, "Turn three right angles to the right"},
      {kRussian, kLeftTurnWords, 1, "Повернись на один прямой угол налево"},
      {kRussian, kRightTurnWords, 2, "Повернись на два прямых угла направо"},
      {kRussian, kRightTurnWords, 4, "Повернись на четыре прямых угла направо"},
      {kArabic, kLeftTurnWords, 2, "استدر زاويتين قائمتين إلى اليسار"},
      {kFrench, kLeftTurnWords, 1, "Tourne vers la gauche\u00A0: un angle droit"},
  };
  Pilot pilot(kScene);
  for (const auto& turn : cases) {
    TextReader::ChangeLanguage(turn.language);
    EXPECT_EQ(TurnInstruction(turn.paragraph, turn.turns), turn.said);
  }
  TextReader::ChangeLanguage(0);
}

// The start page names no key that the play screen does not show as the monkey begins.
TEST(MonkeyBusiness, TheMoveKeysAreThereWhileTheMonkeyMovesAndSubmitComesOnceItHasFinished) {
  Pilot pilot(kScene);
  pilot.Wait(1);
  const std::string goal = Find("Goal")->Get<Label>()->plainText();
  Begin(pilot);
  pilot.WaitUntil([&] { return !Instruction(pilot).empty(); }, 5);
  std::vector<std::string> keys = {"Clear", "Submit"};
  for (int move = 0; move < kMoves; ++move) keys.push_back(SceneText(0, kFirstMoveWord + move));
  for (const std::string& key : keys) {
    if (goal.find(key) != std::string::npos) EXPECT_TRUE(pilot.CanTap(key)) << key << " named by: " << goal;
  }
  // Mid-show the child can already tap along; only Submit waits for the monkey.
  EXPECT_TRUE(pilot.CanTap(SceneText(0, kFirstMoveWord + kJump)));
  EXPECT_TRUE(pilot.CanTap("Clear"));
  EXPECT_FALSE(pilot.CanTap("Submit"));
  pilot.Tap(SceneText(0, kFirstMoveWord + kJump));
  EXPECT_EQ(Find("Player")->Get<MovinMonkeySettings>()->EmoteSequence.size(), 1u);
  pilot.Tap("Clear");
  const Seen seen = Watch(pilot);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  Copy(pilot, seen.moves);
  pilot.Tap("Submit");
  pilot.WaitUntil([&] { return pilot.Score() == 105; }, 10);
  EXPECT_EQ(pilot.Score(), 105);
}

TEST(MonkeyBusiness, ASixthMoveAndAShortSequenceAreIgnoredAndAMissBreaksTheRun) {
  Pilot pilot(kScene);
  Begin(pilot);
  Seen seen = Watch(pilot);
  std::vector<int> moves = seen.moves;
  Copy(pilot, {moves[0], moves[1], moves[2], moves[3]});
  pilot.Tap("Submit");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  // A wrong last move, then a sixth that changes nothing.
  const int wrong = moves[4] == kClap ? kDance : kClap;
  Copy(pilot, {wrong, kJump});
  EXPECT_EQ(Find("Player")->Get<MovinMonkeySettings>()->EmoteSequence.size(), 5u);
  pilot.Tap("Submit");
  // Vorby plays it back, and the monkey's next sequence is watched from its first words, however soon they come.
  seen = Watch(pilot);
  EXPECT_EQ(pilot.Score(), 3 + 9 + 18 + 30);
  // Clearing empties what was entered.
  Copy(pilot, {seen.moves[0], seen.moves[1]});
  pilot.Tap("Clear");
  EXPECT_TRUE(Find("Player")->Get<MovinMonkeySettings>()->EmoteSequence.empty());
}

}  // namespace
}  // namespace vorby::reravezud::monkey_business
