/*
 * Plays the alpaca gallery through a Pilot, which reads the question on screen and shoots the
 * alpaca that carries its answer. The same loop serves the full game and a game started from a
 * topic card, and the score is read once the game is over. The remaining tests reach into the
 * gallery's targets directly. As the figures move, two of them sample positions over several
 * seconds at chosen screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "pilot/players.h"
#include "story/common/gallery_player.h"
#include "story/common/set_work.h"
#include "story/common/shooting_gallery.h"
#include "story/meso/action_games.h"

namespace vorby::meso::rudevo_duzo {
namespace {

constexpr char kScene[] = "Levels/Meso/RudevoDuzo/Stage1";

void FeedAlpacas(Pilot& pilot) {
  while (!pilot.GameOver()) {
    // The question is read afresh on each round, because a hit may have changed it. The predicate
    // then picks the alpaca by its number, not by its place in the herd.
    const int answer = ValueOf(pilot.Read("Question"));
    pilot.Wait(4);
    shooting_gallery::ShootAt(pilot, "Alpaca(Clone)", [&](int number) { return number == answer; });
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  FeedAlpacas(pilot);
});

TEST(RudevoDuzo, FeedingTheRightAlpacasEarnsThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(RudevoDuzo, ATopicCardAsksItsTopicAndKeepsTheScore) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "div7");
  EXPECT_TRUE(Contains(pilot.Read("Question"), "÷ 7"));
  FeedAlpacas(pilot);
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().topic_key, "div7");
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().score, pilot.Score());
}

// There is no expectation here: the test passes when ten deals in a row return at all, so a deal
// that searched for an unused number without end would hang it.
TEST(RudevoDuzo, RenumberingEndsEvenWhenEveryNumberHasBeenUsedUp) {
  Pilot pilot(kScene);
  for (int i = 0; i < 10; ++i) FindFirst<shooting_gallery::Gallery>()->DealNumbers();
}

// The two galleries share their aim and their herds; both are checked here at the three screen shapes.
TEST(RudevoDuzo, TheAimStartsClearOfEveryNumberAndNoFigureIsSeenCutBySides) {
  const struct {
    const char* scene;
    int width, height;
  } cases[] = {{kScene, 1024, 768},
               {kScene, 2400, 1080},
               {kScene, 1280, 720},
               {"Levels/Mechanus/DuckDemonstration/Stage1", 1024, 768},
               {"Levels/Mechanus/DuckDemonstration/Stage1", 2400, 1080}};
  for (const auto& [scene, width, height] : cases) {
    SCOPED_TRACE(fmt::format("{} {}x{}", scene, width, height));
    Pilot pilot(scene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Wait(0.1f);
    const auto gallery = Find("Stand")->Get<shooting_gallery::Gallery>();
    const Vec2 aim = pilot.Where(Find("Field")->Get<shooting_gallery::Focus>()->reticle);
    for (const Ref<shooting_gallery::Target>& target : gallery->targets) {
      EXPECT_GT(Distance(pilot.Where(target), aim), 2.6f);
    }
    // Thirty glances, 0.2 seconds apart, follow the herds for six seconds, so that figures are
    // also seen while they cross the edges.
    for (int glance = 0; glance < 30; ++glance, pilot.Wait(0.2f)) {
      const Rect screen = Screen();
      for (const Ref<shooting_gallery::Target>& target : gallery->targets) {
        const float x = pilot.Where(target).x, half = target->figure->size.x / 2;
        // A figure is cut when a side of the screen falls strictly between its two edges. With the
        // left side at -8 and a half width of 1, a centre at -8.5 spans -9.5 to -7.5 and is cut,
        // while one at -9.5 is wholly outside and may have any opacity.
        const bool cut = (x - half < screen.min.x && x + half > screen.min.x) ||
                         (x - half < screen.max.x && x + half > screen.max.x);
        if (cut) EXPECT_EQ(target->opacity(), 0) << x;
      }
    }
  }
}

/// On an old tablet the alpacas of one terrace once stood with their heads in the numbers of the herd above.
TEST(RudevoDuzo, EachHerdWalksClearOfTheHerdAboveIt) {
  Pilot pilot(kScene, {.width = 1024, .height = 768});
  pilot.Tap("Play");
  const auto gallery = Find("Stand")->Get<shooting_gallery::Gallery>();
  for (int glance = 0; glance < 20; ++glance, pilot.Wait(0.3f)) {
    for (const Ref<shooting_gallery::Target>& lower : gallery->targets) {
      const Rect figure = Rect::Around(lower->figure->position().xy(), lower->figure->size);
      for (const Ref<shooting_gallery::Target>& upper : gallery->targets) {
        // Only targets more than one unit higher count as a herd above. This also passes over the
        // target itself and its neighbours on the same terrace.
        if (upper->position().y <= lower->position().y + 1) continue;
        const Ref<Panel> sign = upper->label->object()->Get<Panel>();
        const Rect number = Rect::Around(sign->position().xy(), sign->size);
        const Rect feet = Rect::Around(upper->figure->position().xy(), upper->figure->size);
        EXPECT_LT(figure.max.y, number.min.y) << "an alpaca's head in the number above it";
        // Heads may overlap the feet above by up to 0.1, whereas the number's box allows no
        // overlap.
        EXPECT_LT(figure.max.y, feet.min.y + 0.1f) << "an alpaca's head among the feet of the herd above";
      }
    }
  }
}

}  // namespace
}  // namespace vorby::meso::rudevo_duzo
