// Props that cards would leave in scraps.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/characters.h"
#include "framework/kit/whole_scenery.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(WholeScenery, APropThatACardHidesInPartGoesAndComesBackOnlyOnceTheCardHasLeftItClearForASecond) {
  Pilot pilot;
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  const auto prop = [&](const char* name, Vec2 centre) {
    const Ref<Object> unit = NewObject(place, name, centre);
    AddPanel(unit, {}, {2, 2}, kWhite);
    return unit;
  };
  const Ref<Object> clear = prop("Clear", {3, 3}), tucked = prop("Tucked", {7.2, 9}), scrap = prop("Scrap", {19.2, 9}),
                    drifting = AddPanel(NewObject(place, "Clouds"), {28, 12}, {2, 1}, kWhite)->object();
  // The ground runs behind the card from edge to edge, and stays.
  const Ref<Object> ground = prop("Ground", {16, 1});
  ground->GetInChildren<Panel>()->size = {40, 2};
  kit::KeepSceneryWhole(place);

  const Ref<Object> hud = NewObject({}, "Card", {14, 10});
  hud->SetLayer(Layer::Hud);
  // From 8 to 20 across and 5 to 15 up: a tenth of the tucked tree lies under it, and nine
  // tenths of the scrap.
  const Ref<Panel> card = AddPanel(hud, {}, {12, 10}, Hex(0xFFF9EE));
  pilot.Wait(0.1f);
  EXPECT_TRUE(clear->active());
  EXPECT_TRUE(tucked->active());
  EXPECT_FALSE(scrap->active());
  EXPECT_FALSE(drifting->active()) << "a cloud that drifts across the card's band";
  EXPECT_TRUE(ground->active());

  // A card that is faint, or one that has gone, hides nothing; what was put away waits a second before it comes back.
  card->SetEnabled(false);
  pilot.Wait(0.5f);
  EXPECT_FALSE(scrap->active());
  pilot.Wait(0.7f);
  EXPECT_TRUE(scrap->active());
  EXPECT_TRUE(drifting->active());
}

TEST(WholeScenery, ATreeWhoseFootAKeyHidesGoesOnlyWhereTheSceneAsks) {
  Pilot pilot;
  // From 29 to 31 across and 3 to 9 up, standing on the ground behind the key.
  const auto pine = [](bool nothingStandsOnThem) {
    const Ref<Object> place = NewObject({}, "Backdrop");
    place->SetLayer(Layer::Backdrop);
    const Ref<Object> tree = NewObject(place, "Pine", {30, 6});
    AddPanel(tree, {}, {2, 6}, kWhite);
    kit::KeepSceneryWhole(place)->nothingStandsOnThem = nothingStandsOnThem;
    return tree;
  };
  const Ref<Object> kept = pine(false), dropped = pine(true);
  // Up to 3.5: it hides the tree's foot but only a twelfth of it.
  const Ref<Object> hud = NewObject({}, "Key", {30, 2.5});
  hud->SetLayer(Layer::Hud);
  AddPanel(hud, {}, {4, 2}, Hex(0x3DDC97));
  pilot.Wait(0.1f);
  EXPECT_TRUE(kept->active());
  EXPECT_FALSE(dropped->active()) << "a tree that seems to stand on the key";
}

TEST(WholeScenery, ATrayBelowTheGamesLayerCoversThePlaceOnlyWhenTheSceneNamesIt) {
  Pilot pilot;
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  const Ref<Object> sun = NewObject(place, "Sun", {6, 14});
  AddPanel(sun, {}, {2, 2}, kWhite);
  const Ref<kit::WholeScenery> whole = kit::KeepSceneryWhole(place);
  // A tray of pieces across the top, drawn among the land and behind the pieces: half the sun lies under it.
  const Ref<Object> tray = NewObject({}, "Tray", {16, 15.5f});
  tray->SetLayer(Layer::Scenery);
  AddPanel(tray, {}, {28, 3}, Hex(0xFFF9EE));
  pilot.Wait(0.1f);
  EXPECT_TRUE(sun->active()) << "land and trays below the game are not cards unless the scene says so";
  whole->alsoCovering.push_back(tray);
  pilot.Wait(0.1f);
  EXPECT_FALSE(sun->active());
}

TEST(WholeScenery, APropThatMovesBehindACardThatStaysStillGoesToo) {
  Pilot pilot;
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  const Ref<Object> boat = NewObject(place, "Boat", {3, 3});
  AddPanel(boat, {}, {2, 2}, kWhite);
  kit::KeepSceneryWhole(place);
  const Ref<Object> hud = NewObject({}, "Card", {14, 10});
  hud->SetLayer(Layer::Hud);
  AddPanel(hud, {}, {12, 10}, Hex(0xFFF9EE));
  pilot.Wait(0.1f);
  ASSERT_TRUE(boat->active());

  boat->SetLocalPosition({14, 10, 0});
  pilot.Wait(0.1f);
  EXPECT_FALSE(boat->active());
}

TEST(WholeScenery, SmokeThatRisesAgainstACardAndAMoonThatARailCutsGoButAThinCableHidesNothing) {
  Pilot pilot;
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  // An eighth of the smoke lies under the card, less than a tree may tuck behind one.
  const Ref<Object> smoke = NewObject(place, "Smoke", {20.8f, 9});
  AddPanel(smoke, {}, {2, 2}, kWhite);
  // A fifth of the moon lies under the rail.
  const Ref<Object> moon = NewObject(place, "Moon", {10, 15});
  AddPanel(moon, {}, {2, 2}, kWhite);
  const Ref<Object> tree = NewObject(place, "Tree", {26, 4});
  AddPanel(tree, {}, {2, 2}, kWhite);
  kit::KeepSceneryWhole(place);

  const Ref<Object> front = NewObject({}, "Front");
  front->SetLayer(Layer::Hud);
  AddPanel(front, {14, 10}, {12, 10}, Hex(0xFFF9EE));    // a card from 8 to 20 across
  AddPanel(front, {16, 15}, {36, 0.4f}, Hex(0x5B6785));  // a crane's rail
  AddPanel(front, {26, 4}, {0.1f, 6}, Hex(0x5B6785));    // a cable down past the tree
  pilot.Wait(0.1f);
  EXPECT_FALSE(smoke->active());
  EXPECT_FALSE(moon->active()) << "a moon that a rail cuts in two";
  EXPECT_TRUE(tree->active()) << "a cable is no card";
}

/// Smoke rising from a chimney in the clear still goes while the chimney is put away, and comes back after it.
TEST(WholeScenery, SmokeGoesAndComesBackWithThePropItRisesOutOf) {
  Pilot pilot;
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  const Ref<Object> smoke = NewObject(place, "Smoke", {15, 14});
  AddPanel(smoke, {}, {1, 1}, kWhite);
  // From 13 to 17 across and 2 to 12 up; the smoke above it lies in the clear.
  const Ref<Object> chimney = NewObject(place, "Chimney", {15, 7});
  AddPanel(chimney, {}, {4, 10}, kWhite);
  smoke->Add<kit::RisesOutOf>(chimney);
  kit::KeepSceneryWhole(place);

  const Ref<Object> hud = NewObject({}, "Card", {15, 6});
  hud->SetLayer(Layer::Hud);
  const Ref<Panel> card = AddPanel(hud, {}, {6, 6}, Hex(0xFFF9EE));
  pilot.Wait(0.2f);
  EXPECT_FALSE(chimney->active());
  EXPECT_FALSE(smoke->active()) << "puffs from a chimney that is not there";
  card->SetEnabled(false);
  pilot.Wait(2.5f);
  EXPECT_TRUE(chimney->active());
  EXPECT_TRUE(smoke->active());
}

/// A round that puts up a new place behind the same Vorby keeps its trees out of his head as the first place did.
TEST(WholeScenery, APlaceMadeAfterVorbyStoodInFrontKeepsItsTreesOutOfHisHead) {
  Pilot pilot;
  // A picture, not a card: only standing in front of the place keeps its props clear of him.
  const Ref<Sprite> vorby = AddSprite({}, "art/characters/vorby", {4, 3}, 4);
  kit::StandInFrontOfScenery(vorby);
  const Ref<Object> place = NewObject({}, "Backdrop");
  place->SetLayer(Layer::Backdrop);
  // From 3 to 5 across and 2 to 9 up: behind him, and rising far above his head at 5.
  const Ref<Object> pine = NewObject(place, "Pine", {4, 5.5f});
  AddPanel(pine, {}, {2, 7}, kWhite);
  kit::KeepSceneryWhole(place)->nothingRisesOutOfThem = true;
  pilot.Wait(0.2f);
  EXPECT_FALSE(pine->active());
}

TEST(WholeScenery, TheShareUnderCoversCountsWhereTheyOverlapOnce) {
  const Rect area{{0, 0}, {4, 4}};
  EXPECT_FLOAT_EQ(kit::CoveredShare(area, {}), 0);
  EXPECT_FLOAT_EQ(kit::CoveredShare(area, {{{-1, -1}, {2, 5}}}), 0.5f);
  EXPECT_FLOAT_EQ(kit::CoveredShare(area, {{{-1, -1}, {2, 5}}, {{1, -1}, {2, 5}}}), 0.5f);
  EXPECT_FLOAT_EQ(kit::CoveredShare(area, {{{-1, -1}, {2, 5}}, {{2, -1}, {5, 5}}}), 1);
}

/// The opaque cards, pads, keys and pills of the HUD, on the stage.
std::vector<Rect> OpaqueCovers() {
  std::vector<Rect> covers;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if (!panel->live() || panel->layer() < Layer::Hud || panel->layer() >= Layer::Popup) continue;
    if (panel->colour.a < 0.9f || panel->object()->opacity() < 0.9f) continue;
    covers.push_back(Rect::Around(panel->position().xy(), panel->size));
  }
  return covers;
}

/// In the scenes whose sun and clouds stand behind their cards, none of them shows in a scrap round a card at its first
/// moment (one may tuck a little behind),
/// on a laptop and an old tablet.
TEST(WholeScenery, NoSunOrCloudShowsInAScrapBehindTheCardsOfTheseScenes) {
  for (const char* scene :
       {"Levels/Vevuzi/VineSwinging/Stage1", "Levels/Vevuzi/Hatchery/Stage1", "Levels/Vevuzi/Hatchery/Stage2",
        "Levels/Vevuzi/NumberNursery/Stage1", "Levels/Vevuzi/NumberNursery/Stage2", "Levels/Vevuzi/PacMaze/Stage1",
        "Levels/Vevuzi/MammothHeating/Stage1", "Levels/Vevuzi/IceBlocks/Stage1", "Levels/Phobia/Potions/Stage1",
        "Levels/Phobia/FrankChase/Stage1", "Levels/Reravezud/CrossingConundrum/Stage1", "Levels/Vevuzi/Seeds/Stage1",
        "Levels/Vevuzi/Seeds/Stage2", "Levels/Vevuzi/Seeds/Stage3", "Levels/Vevuzi/VivezuriDoza/Stage1",
        "Levels/Rurore/CountingAnimals/Stage1", "Levels/Rurore/CountingAnimals/Stage4",
        "Levels/Vevuzi/EggcitingEggs/Stage1"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.Wait(1.5f);
      const std::vector<Rect> covers = OpaqueCovers();
      // A sun is drawn in parts, and each cloud lies in the place's "Clouds".
      const auto inTheSky = [](Ref<Node> part) {
        for (Ref<Node> node = part; node; node = node->parent()) {
          if (node->name() == "Sun" || (node->parent() && node->parent()->name() == "Clouds")) return true;
        }
        return false;
      };
      for (const Ref<Sprite>& part : FindAll<Sprite>()) {
        if (!part->live() || part->colour.a < 0.05f || !inTheSky(part->object())) continue;
        const float share = kit::CoveredShare(part->bounds(), covers);
        EXPECT_TRUE(share <= 0.15f || share > 0.85f)
            << part->path() << " is " << share << " covered in " << scene << " at " << width << "x" << height;
      }
    }
  }
}

/// A subject's answers stand in a column down the side or a row along the foot, and a test's start page fills the
/// middle, where the end of a scrap pile or a tree an eighth behind them already reads as peeping out: no prop of the
/// place does so, on any screen shape.
TEST(WholeScenery, NoPropOfASubjectsPlacePeepsFromBehindItsKeypadOrItsStartPage) {
  const struct {
    const char* scene;
    bool startPage;
  } kCases[] = {{"Levels/Vadoriraru/Fractions/FractionsLevel", false},
                {"Levels/Vadoriraru/Multiplication/MultiplicationLevel", false},
                {"Levels/Vadoriraru/KS1/KS1Assessments", true}};
  for (const auto& c : kCases) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(c.scene, {.width = width, .height = height});
      if (!c.startPage) pilot.StartPlaying();
      pilot.Wait(1.5f);
      std::vector<Rect> covers = OpaqueCovers();
      for (const Ref<Panel>& panel : FindAll<Panel>()) {
        // The start page lies on the game's layer.
        if (panel->live() && panel->layer() == Layer::Game && panel->size.x > 10) covers.push_back(panel->bounds());
      }
      for (const Ref<Sprite>& part : FindAll<Sprite>()) {
        if (!part->live() || part->colour.a < 0.05f || part->layer() >= Layer::Game) continue;
        if (part->bounds().size().x >= kStage.size().x / 2) continue;
        const float share = kit::CoveredShare(part->bounds(), covers);
        EXPECT_TRUE(share <= 0.1f || share > 0.85f)
            << part->path() << " is " << share << " covered in " << c.scene << " at " << width << "x" << height;
      }
    }
  }
}

/// Where Vorby stands before the place, as on a subject's menu or beside a paper's question, no tree or palm rises out
/// of him, whichever planet's place it is and on every screen shape.
TEST(WholeScenery, NoPropOfThePlaceRisesOutOfVorbyWhereHeStandsInFrontOfIt) {
  for (const char* scene :
       {"App/Menu", "Levels/NewAssessment/NewAssessment/AssessmentLevel",
        "Levels/Vadoriraru/Grammar/GrammarAssessments", "Levels/Vadoriraru/PlaceValue/PlaceValueLevel",
        "Levels/Vadoriraru/CatchUpAssessment/CatchUpAssessmentLevel", "Levels/Vadoriraru/Roman/RomanLevel",
        "Levels/Vadoriraru/Grammar/GrammarLevel", "Levels/Vadoriraru/Spelling/SpellingLevel",
        "Levels/Vadoriraru/MTC/MTCLevel", "Levels/Vadoriraru/SpellingSats/SatsLevel"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.Wait(1.5f);
      const std::vector<Ref<kit::Character>> cast = FindAll<kit::Character>();
      ASSERT_EQ(cast.size(), 1u) << scene;
      Rect vorby = cast[0]->object()->GetInChildren<Sprite>()->bounds();
      for (const Ref<Sprite>& part : cast[0]->object()->GetAllInChildren<Sprite>()) {
        const Rect on = part->bounds();
        vorby = {{std::min(vorby.min.x, on.min.x), std::min(vorby.min.y, on.min.y)},
                 {std::max(vorby.max.x, on.max.x), std::max(vorby.max.y, on.max.y)}};
      }
      for (const Ref<Sprite>& part : FindAll<Sprite>()) {
        if (!part->live() || part->colour.a < 0.05f || part->IsInside(cast[0]->object())) continue;
        if (part->layer() >= Layer::Game || part->bounds().size().x >= kStage.size().x / 2) continue;
        const Rect on = part->bounds();
        const bool behind = on.min.x < vorby.max.x && on.max.x > vorby.min.x && on.min.y < vorby.max.y;
        EXPECT_FALSE(behind && on.max.y > vorby.max.y)
            << part->path() << " rises out of Vorby in " << scene << " at " << width << "x" << height;
      }
    }
  }
}

/// A practice game's own props stand where its cards, answers and keys leave the place in sight: on every screen
/// shape some of them show whole, whatever the layout, and none is left in a scrap.
TEST(WholeScenery, APracticeGameShowsItsSubjectsPropsClearOfItsCards) {
  const struct {
    const char* scene;
    std::vector<std::string> props;
  } kCases[] = {
      {"Levels/Vadoriraru/Fractions/FractionsLevel", {"balloon", "honeybee", "pizza", "pie", "robot", "toolbox"}},
      {"Levels/Vadoriraru/Geometry/GeometryLevel",
       {"kite", "butterfly", "triangular-ruler", "straight-ruler", "package", "game-die"}},
      {"Levels/Vadoriraru/KS1/ArithmeticLevel", {"parrot", "dove", "red-apple", "abacus", "basket", "game-die"}}};
  for (const auto& c : kCases) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(c.scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.Wait(1.5f);
      const std::vector<Rect> covers = OpaqueCovers();
      int whole = 0;
      for (const Ref<Sprite>& part : FindAll<Sprite>()) {
        if (!part->live() || part->layer() >= Layer::Game) continue;
        if (std::find(c.props.begin(), c.props.end(), part->object()->name()) == c.props.end()) continue;
        const float share = kit::CoveredShare(part->bounds(), covers);
        EXPECT_LE(share, 0.1f) << part->path() << " in " << c.scene << " at " << width << "x" << height;
        const Rect on = part->bounds();
        if (Screen().Contains(on.min) && Screen().Contains(on.max)) ++whole;
      }
      EXPECT_GE(whole, 1) << c.scene << " at " << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace vorby
