// Where the first steps' hints of the crowded games lie, on every shape of screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/covering.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "story/zudezodez/dizid_uroveraz_paying.h"

namespace vorby {
namespace {

/// Where a drawn thing lies on the stage.
Rect OnTheStage(Ref<Renderer> drawn) {
  const Rect world = drawn->bounds();
  const float depth = drawn->position().z;
  return Rect{OnStage(drawn, {world.min, depth}), OnStage(drawn, {world.max, depth})};
}

/// All that an object draws, on the stage.
Rect Around(Ref<Object> object) {
  std::optional<Rect> all;
  for (const Ref<Renderer>& drawn : object->GetAllInChildren<Renderer>()) {
    const Rect area = OnTheStage(drawn);
    all = all ? Rect{{std::min(all->min.x, area.min.x), std::min(all->min.y, area.min.y)},
                     {std::max(all->max.x, area.max.x), std::max(all->max.y, area.max.y)}}
              : area;
  }
  return all.value_or(Rect{});
}

TEST(FirstHints, TheFirstHintKeepsOffTheWayOfThePlayAndClearOfTheCardsOnEveryScreenShape) {
  // What each game's first hint must keep off: a stretch of the stage that its characters, shots and signs cross, or
  // an object of the scene with a gap round it.
  const struct {
    const char* scene;
    Rect way;
    const char* object = "";
    float gap = 0;
    /// How play comes to the first hint, where it does not begin with it.
    void (*start)(Pilot&) = nullptr;
  } kCases[] = {
      {"Levels/Vodovadi/VezlingInvasion/Stage1", {{0, 2.6f}, {32, 7}}},  // the cart's lane
      {"Levels/Vodovadi/WasteFilledWaters/Stage1", {}, "Robot", 0.4f},   // Vorby's dome on the robot
      {"Levels/Vodovadi/WasteFilledWaters/Stage2", {}, "Robot", 0.4f},
      {"Levels/Vodovadi/RadicalRefinery/Stage1", {}, "Microwave", 0.3f},      // the machine and its lamp
      {"Levels/Vodovadi/MonorailMania/Stage1", {{16.5f, 2.5f}, {32, 12}}},    // the pieces, the gaps and between
      {"Levels/Zudezodez/DivuridoRozovizuro/Stage1", {{0, 4.5f}, {32, 12}}},  // the street and its signs
      {"Levels/Zudezodez/DeviridiRodor/Stage1", {{0, 4.5f}, {32, 12}}},       // the march and its king
      {"Levels/Zudezodez/ZivovidevEzivi/Stage1", {{0, 2.6f}, {32, 6}}},       // the bombs in the street
      {"Levels/Zudezodez/VivorIru/Stage1", {{19.3f, 0}, {32, 9}}},            // Vorby, the palms, the temple
      // the field the Vezlings cross, once the first upgrade is paid for
      {"Levels/Zudezodez/DizidUroveraz/Stage1",
       {{0, 3}, {32, 15.3f}},
       "",
       0,
       zudezodez::dizid_uroveraz::PayForTheFirstUpgrade},
      {"Levels/Zudezodez/PitfallPreparation/Stage1", {}, "QuestionSign", 0.3f},  // the question's card
      {"Levels/Zudezodez/ShoppingForVorby/Stage1", {}, "ShopFront", 0.1f},       // the shop and its awning
      {"Levels/Zudezodez/ZezozireZavud/Stage1", {}, "Mat", 0.2f},                // the cards' mat
      {"Levels/Zudezodez/ZirevadiDade/Stage1", {{0, 0}, {22.3f, 16}}},           // the board the ball falls through
      {"Levels/Vevuzi/EggcitingEggs/Stage1", {{0, 0}, {22, 16}}},                // the nest the coconut bounces through
      {"Levels/Zudezodez/DadoRazavEvo/Stage1", {}, "Press", 0.3f},               // the press and its hopper
      // the question's card, and the tracks below
      {"Levels/Zudezodez/IrregularPerimeterRace/Stage1", {}, "top box", 0.5f},
      {"Levels/Zudezodez/RegularPerimeterRace/Stage1", {{0, 0}, {24, 9.4f}}},
  };
  for (const auto& c : kCases) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", c.scene, width, height));
      Pilot pilot(c.scene, {.width = width, .height = height});
      if (c.start) {
        c.start(pilot);
      } else {
        pilot.StartPlaying();
      }
      // The chase of Zivovidev Ezivi reaches its first bomb, where its hint about the time comes, a moment on.
      pilot.Wait(2);
      const std::vector<std::string> showing = BoxesShowing();
      ASSERT_EQ(showing.size(), 1u) << testing::PrintToString(showing);
      const Ref<Object> box = Find(showing.front());
      EXPECT_THAT(WhatItCovers(box), testing::IsEmpty());
      EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
      const Rect hint = OnTheStage(box->Get<Panel>());
      Rect way = c.way;
      if (*c.object) {
        const Rect around = Around(Find(c.object));
        way = {around.min - Vec2{c.gap, c.gap}, around.max + Vec2{c.gap, c.gap}};
      }
      EXPECT_FALSE(hint.Overlaps(way)) << fmt::format("the hint from ({}, {}) to ({}, {}) lies on ({}, {}) to ({}, {})",
                                                      hint.min.x, hint.min.y, hint.max.x, hint.max.y, way.min.x,
                                                      way.min.y, way.max.x, way.max.y);
    }
  }
}

}  // namespace
}  // namespace vorby
