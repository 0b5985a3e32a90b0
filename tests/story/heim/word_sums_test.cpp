// The two suffix games and their sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_sums.h"
#include "story/heim/drop_the_e/cart.h"
#include "story/heim/speller.h"
#include "story/heim/y_to_i/axe_throwing.h"
#include "story/heim/y_to_i/throwing_minigame.h"

namespace vorby::heim {
namespace {

constexpr char kDropTheE[] = "Levels/Heim/DropTheE/Stage1";
constexpr char kYToI[] = "Levels/Heim/Y_TO_I/Stage1";

bool IsVowel(char letter) { return Contains("aeiou", std::string(1, letter)); }

/// The rules as the theory pages give them.
bool DropsItsE(const std::string& sum) {
  // In these sums the e goes although the suffix starts with a consonant.
  static const std::set<std::string> kExceptions{"true + ly", "due + ly", "nine + th", "awe + ful", "argue + ment"};
  const std::vector<std::string> parts = Split(sum, " + ");
  const std::string &base = parts.at(0), &suffix = parts.at(1);
  // The e keeps c and g soft: "courage + ous" keeps it, while "dance + ing" does not need it
  // before an i.
  const bool staysSoft = (base.ends_with("ce") || base.ends_with("ge")) && (suffix == "able" || suffix == "ous");
  if (staysSoft || base.ends_with("ee") || base.ends_with("oe")) return false;
  return IsVowel(suffix[0]) || suffix == "y" || kExceptions.contains(sum);
}

std::string JoinedAfterY(const std::string& sum) {
  const std::vector<std::string> parts = Split(sum, " + ");
  // With the y taken off, "play" leaves "pla", whose last letter is a vowel, so "play + ed" gives
  // "played". "happy + ly" turns to "happily", and "carry + ing" keeps its y because the suffix
  // starts with an i.
  const std::string stem = WithoutLastCharacter(parts.at(0)), suffix = parts.at(1);
  return stem + (IsVowel(stem.back()) || suffix[0] == 'i' ? "y" : "i") + suffix;
}

// This refers to the live record, which goes on changing as the game is played; copy it to compare
// two moments.
const AnswerRecord& Record() { return FindFirst<LiteracySettings>()->record(); }

/// The sum on the cart that waits for a choice, or nothing.
std::string WaitingSum(const Pilot& pilot) {
  // Several carts may show a word, but the plus sign marks the one still to be decided.
  for (const SeenText& seen : pilot.TextsOn("Word")) {
    if (Contains(seen.text, "+")) return seen.text;
  }
  return "";
}

void WaitForCart(Pilot& pilot) {
  PlayingWhen(pilot, [&] { return !WaitingSum(pilot).empty(); });
}

/// Returns when the next cart has come or the game is over.
void SendCart(Pilot& pilot, bool right, float thinking = 0.5f) {
  // A cart must be waiting, or DropsItsE throws for want of two parts. The comparison turns the
  // rule round for a wrong answer: "hope + ing" should drop, so with right false this is false and
  // Keep is tapped.
  const bool drop = DropsItsE(WaitingSum(pilot)) == right;
  pilot.Wait(thinking);
  // The game may end while the pupil thinks.
  if (pilot.GameOver()) return;
  pilot.Tap(drop ? "Drop" : "Keep");
  pilot.Wait(1);
  WaitForCart(pilot);
}

void TypeWord(Pilot& pilot, bool right) {
  pilot.Type(right ? JoinedAfterY(pilot.Read("Prompt")) : "oops");
  pilot.Key("return");
  // After a word comes either the keyboard for the next one or, once the level's words are done,
  // the throws.
  PlayingWhen(pilot, [&] { return Find("Keyboard") || Find("Throws"); });
}

void ThrowAxe(Pilot& pilot) {
  pilot.Wait(2);
  // If no target is up yet nothing is thrown, and ThrowAll comes round again.
  if (const auto target = FindFirst<y_to_i::AxeTarget>()) pilot.TapAt(pilot.Where(target) + Vec2{0, 0.5});
}

void ThrowSpear(Pilot& pilot, bool hit) {
  // The moment of the tap decides between hit and miss, not its place: the same spot is tapped for
  // both, with the pointer within 1 of the sweet spot or more than 4 away.
  pilot.WaitUntil([&] {
    const float offCentre = Distance(pilot.Where(Find("Pointer")), pilot.Where(Find("SweetSpot")));
    return hit ? offCentre < 1 : offCentre > 4;
  });
  pilot.TapAt({16, 6});
  pilot.Wait(0.3f);
}

void ThrowAll(Pilot& pilot) {
  while (!pilot.GameOver() && Find("Throws")) {
    // A counter at nothing shows nothing.
    if (pilot.TextsOn("Throws").empty()) {
      // One frame is let pass, or the loop would spin without the game moving on.
      pilot.Step();
    } else {
      // The power bar tells a spear round from an axe round.
      Find("PowerBar") ? ThrowSpear(pilot, true) : ThrowAxe(pilot);
    }
  }
}

void PlayYToI(Pilot& pilot, float thinking) {
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    pilot.Wait(thinking);
    TypeWord(pilot, true);
    ThrowAll(pilot);
  }
}

const ScenePlayer kYToIPlayer(kYToI, [](Pilot& pilot) { PlayYToI(pilot, 0); });
const ScenePlayer kDropTheEPlayer(kDropTheE, [](Pilot& pilot) {
  pilot.Tap("Play");
  // Twenty right answers, then wrong ones, so that the game comes to an end.
  for (int cart = 0; !pilot.GameOver(); ++cart) SendCart(pilot, cart < 20);
});

TEST(WordSums, EveryRowOfBothSheetsFollowsTheRulesAndNoneRepeats) {
  Pilot pilot;
  std::set<std::string> seen;
  for (const WordSum& sum : LoadQuestionsFromCSV("Words/DropTheE")) {
    // For "hope + ing" these are "hopeing" and "hoping".
    const std::string kept = sum.baseWord + sum.suffix, dropped = WithoutLastCharacter(sum.baseWord) + sum.suffix;
    EXPECT_EQ(sum.shouldDrop, DropsItsE(sum.wordSum)) << sum.wordSum;
    EXPECT_EQ(sum.correctWord, sum.shouldDrop ? dropped : kept);
    EXPECT_EQ(sum.incorrectWord, sum.shouldDrop ? kept : dropped);
    EXPECT_TRUE(seen.insert(sum.wordSum).second) << sum.wordSum;
  }
  for (const WordSum& sum : LoadQuestionsFromCSV("Words/YToI")) {
    EXPECT_EQ(sum.correctWord, JoinedAfterY(sum.wordSum));
    // The set is shared by both loops, so a sum that stood in both sheets would fail too.
    EXPECT_TRUE(seen.insert(sum.wordSum).second) << sum.wordSum;
  }
}

TEST(WordSums, AShortLevelIsDealtInWholePasses) {
  // Level 1 has three words here; "other" belongs to level 2 and must not be dealt.
  WordSumDeck deck({{1, "a"}, {2, "other"}, {1, "b"}, {1, "c"}}, 1);
  RandomSource random;
  for (int pass = 0; pass < 3; ++pass) {
    const std::set<std::string> dealt{deck.PopNextQuestion(random).baseWord, deck.PopNextQuestion(random).baseWord,
                                      deck.PopNextQuestion(random).baseWord};
    // A word dealt twice within a pass would leave the set with fewer than three.
    EXPECT_EQ(dealt, (std::set<std::string>{"a", "b", "c"}));
  }
}

TEST(DropTheE, AQuickPupilFinishesAllTwentyLevels) {
  Pilot pilot(kDropTheE);
  pilot.Tap("Play");
  for (int cart = 0; !pilot.GameOver(); ++cart) SendCart(pilot, true, cart < 20 ? 4 : 1);
  // Twenty levels of ten carts at 50 points each, so a single mistake would show.
  EXPECT_EQ(pilot.Score(), 200 * 50);
}

TEST(DropTheE, ANewLevelRestoresTheHeartsAndTheLastMistakeStillCounts) {
  Pilot pilot(kDropTheE);
  pilot.Tap("Play");
  // Eight right and two wrong fill the first level, and two more mistakes follow in the second.
  // Without new hearts the third mistake would have ended the game; with them it takes a third one
  // in level 2, which is the next cart.
  for (int cart = 0; cart < 12; ++cart) SendCart(pilot, cart < 8);
  ASSERT_FALSE(pilot.GameOver());
  EXPECT_EQ(pilot.Read("Level"), "Level 2");
  SendCart(pilot, false);
  EXPECT_TRUE(pilot.GameOver());
  // 400 less 50 is 350; the mistake that ends the game is among the five.
  EXPECT_EQ(pilot.Read("EndScore"), std::to_string(8 * 50 - 5 * 10));
}

TEST(DropTheE, NoChoiceIsAKeepAndASecondChoiceIsIgnored) {
  Pilot pilot(kDropTheE);
  pilot.Tap("Play");
  const std::string first = WaitingSum(pilot);
  pilot.WaitUntil([] { return Record().answered() == 1; });
  // Left alone, the cart is recorded with its e: "hope + ing" as "hopeing".
  EXPECT_EQ(Record().qAnswers()[0].answer, Replace(first, " + ", ""));

  WaitForCart(pilot);
  const std::string second = WaitingSum(pilot);
  pilot.Tap("Drop");
  pilot.Tap("Keep");
  pilot.Wait(6);
  ASSERT_EQ(Record().answered(), 2);
  // Taking out "e + " gives the dropped spelling, so the first tap stood and the Keep after it
  // changed nothing.
  EXPECT_EQ(Record().qAnswers()[1].answer, Replace(second, "e + ", ""));
}

/// A cart wrongly dropped bounces up out of sight and then falls onto the hall from above it: nothing of it shows
/// while it is carried across the sky, on any screen.
TEST(DropTheE, AWrongDropCrossesTheSkyOutOfSight) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kDropTheE, {.width = width, .height = height});
    pilot.Tap("Play");
    // Carts whose e should go are answered rightly until one comes that should keep it, since the
    // test needs a wrong drop.
    WaitForCart(pilot);
    while (DropsItsE(WaitingSum(pilot))) SendCart(pilot, true);
    Ref<drop_the_e::DropECart> cart;
    for (const Ref<drop_the_e::DropECart>& one : FindAll<drop_the_e::DropECart>()) {
      if (Contains(one->wordDisplay->text, "+")) cart = one;
    }
    ASSERT_TRUE(cart);
    pilot.Tap("Drop");
    // Up in the sky it is moved across to above the hall in one frame.
    for (float x = cart->position().x; std::abs(cart->position().x - x) < 3; pilot.Step()) {
      // The place before the step is kept, so the loop ends at the first frame that moves the cart
      // 3 or more sideways.
      x = cart->position().x;
      ASSERT_FALSE(pilot.GameOver());
    }
    for (const Ref<Renderer>& part : cart->GetAllInChildren<Renderer>()) {
      if (!part->live()) continue;
      const Rect area = part->bounds();
      // Both corners are projected at the part's own depth, so that they can be compared with the
      // screen's edges.
      const float depth = part->position().z;
      EXPECT_FALSE(Screen().Overlaps({OnStage(part, {area.min, depth}), OnStage(part, {area.max, depth})}))
          << part->path();
    }
  }
}

TEST(DropTheE, HomeworkSparesTheFirstLevelAndReachesTheSchool) {
  Pilot pilot(PilotOptions{.pupil = "mia"});
  const TestEdition& edition = UseTestEdition();
  // The homework's id is set while the scene is being opened, before play begins.
  pilot.Open(kDropTheE, [] { ZavadSave::save->useHWID = std::to_string(HomeworkOfType("drope")->id); });
  const std::string before = HomeworkOfType("drope")->highest_level_reached;
  pilot.Tap("Play");
  for (int cart = 0; !pilot.GameOver(); ++cart) SendCart(pilot, cart < 4);
  // Four right and six wrong make up the first level, which the mistakes do not end; three more
  // mistakes in the second level do, and 10 + 3 is 13.
  EXPECT_EQ(edition.answers().questionsAnswered.size(), 13u);
  EXPECT_EQ(edition.answers().topics.at(0).topic_key, "dropehomework");
  pilot.Wait(2);
  ZavadSave::save->UpdateHomework();
  pilot.Wait(1);
  EXPECT_NE(HomeworkOfType("drope")->highest_level_reached, before);
}

/// The pills of the bar and any board that counts beside a picture of what it counts.
std::vector<std::string> CountersInSight() {
  std::vector<std::string> counters;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    // Hidden panels, menus and anything taller than 2.5 are no counters.
    if (!panel->enabled() || panel->layer() >= Layer::Menu || panel->size.y > 2.5f) continue;
    bool counts = false;
    for (const Ref<Label>& label : panel->GetAllInChildren<Label>())
      counts |= label->live() &&
                std::any_of(label->text.begin(), label->text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool pictured = !panel->GetAllInChildren<Sprite>().empty();
    // A pill counts whatever it shows; another panel needs both a digit and a picture.
    if (panel->tag() == "Pill" || (counts && pictured)) counters.push_back(panel->path());
  }
  return counters;
}

/// The bar once grew to seven: gems, hearts, clock, level, a board of words done and tallies of right and wrong.
TEST(WordSums, ARightAndAWrongAnswerLeaveNoMoreThanFourCountersInSight) {
  for (const char* scene : {kYToI, kDropTheE}) {
    Pilot pilot(scene);
    pilot.Tap("Play");
    // This compares addresses, not letters, which works because the list holds the very arrays
    // named here.
    if (scene == kYToI) {
      for (const bool right : {true, false}) TypeWord(pilot, right);
      // Two words are answered, so the sign is already at the third.
      EXPECT_EQ(pilot.Read("Progress"), "3 / 5") << "the count of words stays in sight on the word's sign";
    } else {
      WaitForCart(pilot);
      for (const bool right : {true, false}) SendCart(pilot, right);
    }
    const std::vector<std::string> counters = CountersInSight();
    EXPECT_LE(counters.size(), 4u) << scene << ": " << Join(counters, ", ");
  }
}

TEST(YToI, TenLevelsOfRightWordsAndGoodThrowsEndTheGame) {
  Pilot pilot(kYToI);
  PlayYToI(pilot, 8);
  EXPECT_EQ(Record().right(), 50);
  // Ten levels of five words give 50 words at 50 points. Five levels of spears give 350 each, as
  // every hit in a row is worth 10 more than the last. The 25 axes are asked for at half their
  // worth, so the least score is 2500 + 1750 + 625 = 4875.
  constexpr int kWords = 50 * 50, kSpears = 5 * (50 + 60 + 70 + 80 + 90), kHalfTheAxes = 25 * 50 / 2;
  EXPECT_GE(pilot.Score(), kWords + kSpears + kHalfTheAxes);
}

TEST(YToI, EachRightWordIsOneThrowAndAMissEndsTheStreak) {
  Pilot pilot(kYToI);
  pilot.Tap("Play");
  // The first word is wrong and four are right, which gives four axes.
  for (int word = 0; word < 5; ++word) TypeWord(pilot, word > 0);
  EXPECT_EQ(pilot.Read("Throws"), "Axes: 4");
  ThrowAll(pilot);
  for (int word = 0; word < 5; ++word) TypeWord(pilot, true);

  // Taken after the words, so that the difference holds the points of the throws alone.
  const int before = pilot.Score();
  for (bool hit : {true, true}) ThrowSpear(pilot, hit);
  EXPECT_TRUE(pilot.Sees("2x Combo!"));
  for (bool hit : {false, false, true}) ThrowSpear(pilot, hit);
  pilot.WaitFor("Level 3");
  // The two hits in a row bring 50 and 60, the misses nothing, and the hit after them starts again
  // at 50.
  EXPECT_EQ(pilot.Score() - before, 50 + 60 + 50);
}

TEST(YToI, ANewTargetNeverHangsInFrontOfAnother) {
  // The range is 13 wide and targets keep 3.4 apart, so two can leave no room that far from both: then the new one
  // goes where it is farthest from the others, which is never less than a quarter of the range.
  constexpr float kFrom = 13, kTo = 26, kSpacing = 3.4f;
  // Two targets leave least room when the gap at each end is d and the gap between them is 2d: 4d
  // = 13 makes d 3.25, the quarter used below. Three at 14, 18 and 22 sit closer, so only 2 is
  // asked for there.
  const struct {
    std::vector<float> taken;
    float leastClearance;
  } kCases[] = {{{}, 0},
                {{19.5f}, kSpacing},
                {{13, 26}, kSpacing},
                {{16.4f, 22.6f}, (kTo - kFrom) / 4},
                {{15, 19.5f}, (kTo - kFrom) / 4},
                {{14, 18, 22}, 2}};
  for (const auto& [taken, leastClearance] : kCases) {
    // Fixed seeds make a failure repeatable.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      RandomSource random(seed);
      const float x = y_to_i::SpacedLanding(taken, kFrom, kTo, kSpacing, random);
      EXPECT_GE(x, kFrom);
      EXPECT_LE(x, kTo);
      for (const float other : taken) EXPECT_GE(std::abs(x - other), leastClearance - 1e-4f) << x << " by " << other;
    }
  }
}

TEST(YToI, KeysDoNothingWhilePausedOrAfterTheThirdMistake) {
  Pilot pilot(kYToI);
  pilot.Tap("Play");
  const std::string word = JoinedAfterY(pilot.Read("Prompt"));
  pilot.Tap("Shift");
  // The word is left typed but not sent, so that the pause falls in the middle of an answer.
  for (const std::string& letter : Characters(word)) pilot.Tap("Keyboard/" + letter);
  pilot.Tap("Pause");
  pilot.Type("zz");
  pilot.Key("return");
  EXPECT_EQ(Record().answered(), 0);
  if (pilot.CanTap("Play")) pilot.Tap("Play");
  pilot.Tap("Submit");
  // The word still earns its 50, so the letters typed during the pause were not added to it.
  EXPECT_EQ(pilot.Score(), 50);

  pilot.Wait(3);
  for (int mistake = 0; mistake < 3; ++mistake) TypeWord(pilot, false);
  ASSERT_TRUE(pilot.GameOver());
  // A copy, since a reference to the live record would be compared with itself.
  const AnswerRecord atTheEnd = Record();
  pilot.Type("zz");
  pilot.Key("return");
  EXPECT_EQ(Record().answered(), atTheEnd.answered());
}

}  // namespace
}  // namespace vorby::heim
