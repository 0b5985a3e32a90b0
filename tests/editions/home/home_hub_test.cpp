/*
 * Checks the hub of subjects and the starry sky behind the home edition's menus. The first test
 * writes ranks to the preferences and a trophy to the shared save, then reads what the cards make
 * of them. The second opens the three menu scenes in three screen shapes and compares each active
 * star's position with the rectangles of the panels and planets in front of it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editions/home/at_home.h"
#include "editions/home/home_edition.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

int TrophiesOf(BelongsTo subject) {
  int count = 0;
  // The comparison adds one for a match and nothing otherwise; locked trophies count too.
  for (const ZavadTrophy& trophy : ZavadSave::save->trophies) count += trophy.belongsTo == subject;
  return count;
}

TEST(HomeHub, EachSubjectShowsItsOwnTrophiesAndRankAndOpensItsMenu) {
  // What each card should show. A rank of 0 stands for a subject with no rank stored, as the loop
  // below skips it.
  struct Subject {
    const char* card;
    const char* name;
    const char* rankKey;
    BelongsTo trophies;
    int rank;
  } subjects[] = {
      {"addition", "Addition and Subtraction", "AdditionRank", BelongsTo::Addition, 4},
      {"multiplication", "Multiplication", "MultiplicationRank", BelongsTo::Multiplication, 2},
      {"fractions", "Fractions", "FractionRank", BelongsTo::Fractions, 7},
      {"place-value", "Number and Place Value", "NumPlaceRank", BelongsTo::Number_And_Place, 0},
  };
  const auto pilot = StartAtHome({});
  // Stored before the hub is opened, so that its cards are built with these ranks in place.
  for (const Subject& subject : subjects) {
    if (subject.rank) prefs::SetInt(subject.rankKey, subject.rank);
  }
  pilot->Tap("Subjects");
  pilot->WaitForScene(kHomeHub);
  pilot->Wait(1);
  EXPECT_EQ(pilot->Read("AppName"), "Addition and Subtraction") << "the first card is chosen at first";
  for (const Subject& subject : subjects) {
    pilot->Tap(subject.card);
    EXPECT_EQ(pilot->Read("AppName"), subject.name);
    EXPECT_FALSE(pilot->Sees("TrophyCount")) << subject.card << ": no trophy won shows no count";
    if (subject.rank > 0)
      EXPECT_EQ(pilot->Read("Rating"), std::to_string(subject.rank)) << subject.card;
    else
      EXPECT_FALSE(pilot->Sees("Rank")) << subject.card << ": a rank of nothing shows nothing";
  }
  // Wins just the first addition trophy, straight in the save and without playing.
  for (ZavadTrophy& trophy : ZavadSave::save->trophies) {
    if (trophy.belongsTo != BelongsTo::Addition) continue;
    trophy.unlocked = true;
    break;
  }
  // The last card chosen was place-value. Choosing Addition anew makes the hub show the changed
  // save.
  pilot->Tap("multiplication");
  pilot->Tap("addition");
  EXPECT_EQ(pilot->Read("TrophyCount"), "1/" + std::to_string(TrophiesOf(BelongsTo::Addition)))
      << "the count shows from the first trophy won";
  // Entry 1 is the addition app: the rank of 4 stored above has reached it.
  EXPECT_EQ(ZavadSave::save->allAppInfo[1].abilityLevel, 4);
  EXPECT_EQ(ZavadSave::save->allAppInfo[1].rating, 600);
  pilot->Tap("Play Addition");
  pilot->WaitForScene("App/Menu");
  pilot->Wait(1);
  EXPECT_TRUE(pilot->CanTap("Practice"));
  pilot->Tap("Back");
  pilot->WaitForScene(kHomeHub);
}

/// A star just off a card's edge reads as the card's pointer at another subject, as one under the Multiplication card
/// did while Addition was chosen; and the bar's pills and the faint side planets are see-through, so a star under one
/// shows through it. The pills keep to the screen's edges, so each screen shape puts them over other stars.
TEST(HomeHub, NoStarOfTheSkyShowsOnOrJustOffACardKeyPillOrPlanet) {
  // Shapes of 16:9, 20:9 and 4:3, each with a new pilot because the size is fixed at the start.
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    const auto pilot = StartAtHome({.width = width, .height = height});
    for (const char* scene : {kHomeHub, kHomeMenu, kHomePlanets}) {
      pilot->Open(scene);
      pilot->Wait(0.5);
      std::vector<Rect> cards;
      for (const Ref<Panel>& panel : FindAll<Panel>()) {
        // Hidden panels cover nothing, and panels 20 units wide or more are left out, since a
        // backdrop of that width would take in stars across the sky.
        if (panel->object()->active() && panel->size.x < 20)
          cards.push_back(Rect::Around(panel->position().xy(), panel->size));
      }
      for (const char* planet : {"Planet", "PreviousPlanet", "NextPlanet"}) {
        const Ref<Object> found = Find(planet);
        // A scene without this planet, or an object without a sprite, gives an empty reference and
        // adds no rectangle.
        if (const Ref<Sprite> sprite = found ? found->Get<Sprite>() : Ref<Sprite>())
          cards.push_back(Rect::Around(sprite->position().xy(), sprite->size));
      }
      const Ref<Object> stars = Find("Stars");
      // Stops here if the sky is missing, as the next line would otherwise follow an empty
      // reference.
      ASSERT_TRUE(stars) << scene;
      for (const Ref<Object>& star : stars->children()) {
        if (!star->active()) continue;
        const Vec2 at = star->position().xy();
        for (const Rect& card : cards) {
          // Half a unit is added on every side, so a card from (2, 1) to (4, 3) keeps stars out of
          // (1.5, 0.5) to (4.5, 3.5).
          const Rect rim{card.min - Vec2{0.5, 0.5}, card.max + Vec2{0.5, 0.5}};
          EXPECT_FALSE(rim.Contains(at)) << scene << " at " << width << "x" << height << ": a star at " << at.x << ", "
                                         << at.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorby
