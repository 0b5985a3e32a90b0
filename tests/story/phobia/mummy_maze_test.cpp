/*
 * Sends a pilot through the mummy maze that finds its own way. A breadth-first search over the
 * cells gives a route, and a walking loop plans it anew every quarter of a second, because the
 * mummy moves. On top of these, helpers fetch the word's letters in order and walk into a door.
 * Two tests play the game through them, and a third checks the layout of the mazes by calling the
 * maze directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "service/school_pilot.h"
#include "story/phobia/listener.h"
#include "story/phobia/mummy_maze/controller.h"

namespace vorby::phobia::mummy_maze {
namespace {

constexpr char kScene[] = "Levels/Phobia/MummyMaze/Stage1";

/// The middles of the cells on the shortest way that keeps out of the cells of `avoid`; empty when there is none.
std::vector<Vec2> Route(const Maze& maze, Vec2 from, Vec2 to, const std::vector<Vec2>& avoid = {}) {
  const auto inCell = [](Vec2 point, Vec2 middle) { return Rect::Around(middle, {kCell, kCell}).Contains(point); };
  // The search runs backwards from `to`, with the newest cell put at the front. When that cell
  // holds `from`, the route already reads in walking order, and as shorter routes come first in
  // the list, it is a shortest one.
  std::vector<std::vector<Vec2>> routes = {{to}};
  // Routes are added during the loop, so it goes by index and reads the size afresh.
  for (size_t i = 0; i < routes.size(); ++i) {
    if (inCell(from, routes[i].front())) return routes[i];
    for (const float degrees : {0, 90, 180, 270}) {
      const Vec2 next = routes[i].front() + Direction(degrees) * kCell;
      const auto reaches = [&](const std::vector<Vec2>& route) { return inCell(next, route.front()); };
      // A cell to avoid stays open when `from` is inside it, so that a walker can set out from
      // there. The cell of `to` is not tested either, since it seeds the search.
      const auto avoided = [&](Vec2 point) { return inCell(point, next) && !inCell(from, next); };
      if (std::any_of(avoid.begin(), avoid.end(), avoided)) continue;
      // Passing over cells that already begin a route keeps the first way found to them and stops
      // the search from going round in circles.
      if (maze.IsWall(next) || std::any_of(routes.begin(), routes.end(), reaches)) continue;
      std::vector<Vec2> longer = routes[i];
      longer.insert(longer.begin(), next);
      routes.push_back(longer);
    }
  }
  return {};
}

/// Each maze has its own starting place.
const Maze& MazeInSight() {
  // The match is exact, so this has to be called while Vorby still stands on his start.
  return *std::find_if(Mazes().begin(), Mazes().end(), [](const Maze& maze) {
    return maze.Places(Cell::Start).front() == Find("Vorby")->position().xy();
  });
}

/// Leads Vorby there a cell at a time, round the mummy when he can and round `keepAway` when there is a way, until
/// `done` comes true, which it asks in every frame.
void LeadTo(Pilot& pilot, const Maze& maze, Vec2 place, const std::function<bool()>& done,
            std::vector<Vec2> keepAway = {}) {
  constexpr int kFramesAStep = static_cast<int>(0.25f / kFrameSeconds);
  while (!pilot.GameOver() && !done()) {
    const Vec2 here = Find("Vorby")->position().xy();
    std::vector<Vec2> avoid = keepAway;
    avoid.push_back(Find("Mummy")->position().xy());
    std::vector<Vec2> route = Route(maze, here, place, avoid);
    // The wishes are dropped one at a time, first the mummy and then `keepAway`. The plain route
    // must exist, since `at` below throws on an empty one.
    if (route.empty()) route = Route(maze, here, place, keepAway);
    if (route.empty()) route = Route(maze, here, place);
    // Index 0 is the cell Vorby is in, so index 1 is the next one. A route of one cell means that
    // he is already in the target cell, and index 0 is then the place itself.
    pilot.Press(route.at(route.size() > 1));
    for (int frame = 0; frame < kFramesAStep && !done(); ++frame) pilot.Step();
    pilot.Release();
  }
}

void GatherKeys(Pilot& pilot, const Maze& maze, const std::string& word) {
  std::vector<Ref<MummyKeyScript>> keys = FindAll<MummyKeyScript>();
  for (const char letter : word) {
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](auto& key) { return Lower(key->keyText->text)[0] == letter; });
    const Ref<MummyKeyScript> key = *found;
    // A key once chosen leaves the list, so a word like "egg" leads to two different keys for its
    // g's.
    keys.erase(found);
    pilot.Wait(1);
    LeadTo(pilot, maze, key->position().xy(), [&] {
      return key->position().y < kMazeArea.min.y || Distance(key->position(), Find("Vorby")->position()) < 1;
    });
  }
}

/// As many of the keys as a way from Vorby to `place` can keep out of.
std::vector<Vec2> KeysAside(const Maze& maze, Vec2 place) {
  const Vec2 here = Find("Vorby")->position().xy();
  std::vector<Vec2> aside;
  for (const Ref<MummyKeyScript>& key : FindAll<MummyKeyScript>()) {
    aside.push_back(key->position().xy());
    // A key goes in on trial and comes out again if it closes the last way. If only the second of
    // three keys blocks the passage, the first and third are kept.
    if (Route(maze, here, place, aside).empty()) aside.pop_back();
  }
  return aside;
}

/// Walks into the door, round `keepAway` where there is a way. If it opened, returns the score in the frame before.
std::optional<int> Enter(Pilot& pilot, const Maze& maze, Ref<Option> sign, std::vector<Vec2> keepAway = {}) {
  const Ref<MummyKeyScript> oldKey = FindFirst<MummyKeyScript>();
  const Vec2 door = sign->GetInParents<MummyDoorScript>()->position().xy();
  int before = pilot.Score();
  const auto done = [&] {
    if (!oldKey) return true;
    // Refreshed at every poll until the old key is gone, which is taken as the sign that the door
    // opened. What remains is the score from just before.
    before = pilot.Score();
    return Distance(Find("Vorby")->position(), door) < 0.5f;
  };
  LeadTo(pilot, maze, door, done, std::move(keepAway));
  return oldKey ? std::nullopt : std::optional(before);
}

TEST(PhobiaMummyMaze, GatheringEachWordsKeysEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    const Maze& maze = MazeInSight();
    pilot.Wait(kThinkingSeconds);
    const std::string word = Listen(pilot);
    if (pilot.GameOver()) break;
    const std::vector<Ref<Object>>& hooks = FindFirst<MMSettings>()->hooks;
    EXPECT_EQ(std::count_if(hooks.begin(), hooks.end(), [](const Ref<Object>& hook) { return hook->active(); }),
              std::ssize(word))
        << "the tray shows a hollow for each letter of \"" << word << "\", and no more";
    GatherKeys(pilot, maze, word);
    Enter(pilot, maze, OptionFor(word));
  }
  ExpectThreeGems(pilot, "Lvl_p4");
}

TEST(PhobiaMummyMaze, TheRightDoorNeedsEveryLetterAndTheWrongOneCostsFifty) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Maze& maze = MazeInSight();
  const std::string word = Listen(pilot);
  const Ref<Option> sign = OptionFor(word);
  const std::vector<Vec2> aside = KeysAside(maze, sign->GetInParents<MummyDoorScript>()->position().xy());
  EXPECT_FALSE(Enter(pilot, maze, sign, aside)) << "it opened though the way kept clear of " << aside.size() << " keys";
  GatherKeys(pilot, maze, word);
  const std::optional<int> before = Enter(pilot, maze, OptionFor(word, false));
  ASSERT_TRUE(before);
  // Measured from the last poll before the door opened, so points gained earlier on the walk do
  // not blur the cost.
  EXPECT_EQ(pilot.Score(), *before - 50);
}

TEST(PhobiaMummyMaze, EveryMazeCanBeWalkedHidesItsStartAndTakesOnlyWordsThatFit) {
  for (const Maze& maze : Mazes()) {
    const Vec2 start = maze.Places(Cell::Start).front();
    for (const Cell kind : {Cell::Key, Cell::Gem, Cell::Door}) {
      for (const Vec2 place : maze.Places(kind)) EXPECT_FALSE(Route(maze, start, place).empty());
    }
    EXPECT_TRUE(maze.InSight(start, start + Vec2{2 * kCell, 0})) << "the way that the hand points";
    for (const Vec2 mummy : maze.Places(Cell::Mummy)) EXPECT_FALSE(maze.InSight(mummy, start));
    Vec2 walker = start;
    for (int step = 0; step < 3000; ++step) {
      // The heading turns by 77 degrees after every 60 steps: 0, then 77, then 154, fifty headings
      // in all. That pushes the walker against walls at many angles.
      walker = maze.Walk(walker, Direction(step / 60 * 77.f) * 0.12f);
      ASSERT_FALSE(maze.IsWall(walker));
    }
    EXPECT_TRUE(maze.Fits("elephant"));
    for (const char* word : {"caterpillar", "don't", "Sam"}) EXPECT_FALSE(maze.Fits(word)) << word;
  }
}

}  // namespace
}  // namespace vorby::phobia::mummy_maze
