/*
 * Plays the counting stages by finding the animals on the map by name and tapping the chart's
 * buttons as often as each kind occurs. Most tests share that helper, then submit and judge the
 * answer by how the score changes. The others look at where pictures, lens and animals stand, and
 * the last one draws maps directly, over a range of scores, without playing.
 */
#include <gmock/gmock.h>

#include "story/rurore/chart_reading.h"
#include "story/rurore/counting_animals/animal_map.h"
#include "texts/text_reader.h"

namespace vorby::rurore::counting_animals {
namespace {

constexpr char kScene[] = "Levels/Rurore/CountingAnimals/Stage1";

// The order matters: a kind's place here is the number of its button, so "lion" is raised by
// "Plus2".
constexpr const char* kKinds[] = {"elephant", "giraffe", "lion", "zebra"};

// Only adds, so it needs a chart that still stands at zero. Three zebras mean three taps on
// "Plus3". It stops when the game ends.
void EnterWhatIsOnTheMap(Pilot& pilot) {
  int kind = 0;
  for (const char* animal : kKinds) {
    const std::string plus = fmt::format("Plus{}", kind++);
    for (size_t left = ChildrenNamed(Find("Map"), animal).size(); left > 0 && !pilot.GameOver(); --left)
      pilot.Tap(plus);
  }
}

TEST(CountingAnimals, CountingEveryMapRightEarnsThreeGemsInBothStages) {
  for (const char* scene : {kScene, "Levels/Rurore/CountingAnimals/Stage4"}) {
    Pilot pilot(scene);
    pilot.Tap("Play");
    while (!pilot.GameOver()) {
      EnterWhatIsOnTheMap(pilot);
      pilot.Key("return");
      pilot.Wait(22);
    }
    EXPECT_GE(pilot.Score(), 800) << scene;
  }
}

// The question stays in sight while the animals are counted, and what it asks is what Submit judges: the chart's
// counts of each kind on the map. The first map has an animal for every row of the chart.
TEST(CountingAnimals, MidPlayTheQuestionAsksForTheCountsThatSubmitJudges) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("Question"), "How many of each animal are there?");
  for (const char* animal : kKinds) EXPECT_THAT(ChildrenNamed(Find("Map"), animal), testing::Not(testing::IsEmpty()));
  EnterWhatIsOnTheMap(pilot);
  // Taken after the counts are entered, so that the rise below can come only from submitting them.
  const int score = pilot.Score();
  pilot.Tap("Submit");
  EXPECT_GT(pilot.Score(), score);
  EXPECT_EQ(pilot.Read("Question"), "How many of each animal are there?") << "and on the next map";
  // The language is shared by all tests, so it is changed before the scene opens and set back to
  // English afterwards.
  TextReader::ChangeLanguage(kRussian);
  pilot.Open(kScene);
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("Question"), "Сколько животных каждого вида?");
  TextReader::ChangeLanguage(kEnglish);
}

// The animals are what the pupil counts: no tree, rock or flower of a map stands over or behind the body of one. The
// meadows of more than one seed are looked at, since a crown that reaches an animal is seldom drawn.
TEST(CountingAnimals, TreesRocksAndFlowersStandClearOfTheAnimals) {
  for (const auto& [scene, seed] : {std::pair{kScene, UsualSeed()},
                                    {kScene, UsualSeed() + 3},
                                    {"Levels/Rurore/CountingAnimals/Stage4", UsualSeed()},
                                    {"Levels/Rurore/CountingAnimals/Stage4", UsualSeed() + 3}}) {
    Pilot pilot(scene, {.seed = seed});
    pilot.Tap("Play");
    int props = 0;
    for (int map = 0; map < 8; ++map) {
      std::vector<Rect> bodies;
      for (const char* kind : kKinds) {
        for (const Ref<Object>& animal : ChildrenNamed(Find("Map"), kind)) {
          const Rect whole = animal->Get<Sprite>()->bounds();
          // The body is the picture less a quarter at either side and a fifth at the top. A
          // picture 4 wide and 5 high leaves a body 2 wide and 4 high, so a prop may still touch
          // the corners.
          const float side = whole.size().x / 4;
          bodies.push_back({whole.min + Vec2{side, 0}, whole.max - Vec2{side, whole.size().y / 5}});
        }
      }
      for (const Ref<Object>& prop : Find("Map")->children()) {
        if (prop->name() != "Obstacle" && prop->name() != "flower") continue;
        ++props;
        const Rect drawn = prop->GetInChildren<Sprite>()->bounds();
        for (const Rect& body : bodies) {
          EXPECT_FALSE(drawn.Overlaps(body)) << scene << " under seed " << seed << ": " << prop->name();
        }
      }
      // A right answer brings the next map, so that eight different meadows are looked at.
      EnterWhatIsOnTheMap(pilot);
      pilot.Key("return");
      pilot.Wait(1);
    }
    // With no props the overlap checks would pass without comparing anything.
    EXPECT_GT(props, 20) << "the meadow still has its trees, rocks and flowers";
  }
}

TEST(CountingAnimals, CountsStayInTheChartAndAWrongAnswerCostsOnlyOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Minus0");
  for (int i = 0; i < 11; ++i) pilot.Tap("Plus1");
  // Minus at 0 stays at 0, and the eleventh plus leaves the row at 10.
  EXPECT_THAT(ReadChart(Find("Chart")), testing::ElementsAre(0, 10, 0, 0));
  pilot.Tap("Submit");
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), -50);
  // Submitting the same counts again cost nothing. Going from 10 to 9 makes a new answer, still
  // wrong, so another 50 goes: -50 - 50 = -100.
  pilot.Tap("Minus1");
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), -100);
}

TEST(CountingAnimals, TheMagnifierStaysOverTheMapAndPausingPutsItAway) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Magnification");
  // The tap lies far to the right of the map, and the lens must stop short of it.
  pilot.TapAt({30, 14.8});
  EXPECT_LT(Find("Lens")->position().x, 17);
  pilot.Tap("Pause");
  pilot.Step();
  EXPECT_FALSE(Find("Lens"));
}

TEST(CountingAnimals, NoMapIsEmptyOrHidesAnAnimalBehindATreeAndAFirstMapHoldsEveryKind) {
  RandomSource random;
  for (int score = -300; score < 1200; score += 10) {
    const Difficulty difficulty = ScaleDifficulty(score);
    // The scores go up in tens, so every other map must hold all the kinds and the rest only some
    // animal.
    const bool first = score % 20 == 0;
    const AnimalMap map = NewAnimalMap(difficulty, 0.5f, random, first ? Holding::EveryKind : Holding::AnyAnimal);
    EXPECT_THAT(map.cValues, testing::Contains(testing::Gt(0)));
    if (first) EXPECT_THAT(map.cValues, testing::Each(testing::Gt(0))) << score;
    // Ten is also where a row of the chart stops, so no map asks for a count that cannot be
    // entered.
    EXPECT_THAT(map.cValues, testing::Each(testing::Le(score < 200 ? 2 : 10)));
    // Cells lie row by row, so i - kColumns is the same column one row earlier. Starting at
    // kColumns skips the first row, which has none before it.
    for (size_t i = kColumns; i < map.cells.size(); ++i) {
      EXPECT_FALSE(map.cells[i].animal && map.cells[i - kColumns].obstacle == Obstacle::Large);
    }
  }
}

}  // namespace
}  // namespace vorby::rurore::counting_animals
