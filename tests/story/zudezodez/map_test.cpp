/*
 * Lists the games of one story app as rows of level id, scene path and a piece of on-screen text,
 * and hands the list to a shared story helper together with the app's constant. The test holds
 * only this data and a check that the menu scene has text. Two rows choose their text by whether
 * sound can be heard when the list is built.
 */
#include <gtest/gtest.h>

#include "framework/widgets/speech_handler.h"
#include "pilot/pilot.h"
#include "story/common/story_mode.h"

namespace vorby::zudezodez {
namespace {

TEST(ZudezodezMap, TheMeasurementAppsStoryModeOpensItsGames) {
  // The Pilot here is a temporary, destroyed once the condition has been evaluated, so it is gone
  // before the helper below starts. GTEST_SKIP returns from the test, so without menu text no row
  // is tried.
  if (Pilot("App/Menu").Texts().empty()) GTEST_SKIP() << "built without the menus";
  // An id without a suffix goes with Stage1, and a suffix gives the stage: Lvl_c05_3 is Stage3 of
  // VivorIru. Many texts are fragments that stop mid-sentence, such as "Scan for a gem, type the".
  // A text need not be unique: Lvl_c04 and Lvl_c08 share theirs, so it can't tell those two races
  // apart. Without sound, Lvl_c05_3 expects the same words as Lvl_c05_2. The race and pitfall
  // tests look up saved scores under Lvl_c04, Lvl_c08 and Lvl_c17, so those ids must stay in step
  // with them.
  story::OpensEachGameFromItsMap(
      kMeasurementApp,
      {
          {"Lvl_c01", "Levels/Zudezodez/DivuridoRozovizuro/Stage1", "to set the distance in the other unit"},
          {"Lvl_c01_2", "Levels/Zudezodez/DivuridoRozovizuro/Stage2",
           // told as the first stage where nothing can be heard, since it then writes its distances
           CanBeHeard() ? "Tap a building's speaker to hear its distance" : "to set the distance in the other unit"},
          {"Lvl_c02", "Levels/Zudezodez/ZivovidevEzivi/Stage1", "Tap Jump to leap the walls"},
          {"Lvl_c02_2", "Levels/Zudezodez/ZivovidevEzivi/Stage2", "tap the clock or the digits"},
          {"Lvl_c02_3", "Levels/Zudezodez/ZivovidevEzivi/Stage3", "At each bomb, tap the tick"},
          {"Lvl_c13", "Levels/Zudezodez/VodaZivivarida/Stage1", "Scan for a gem, type the"},
          {"Lvl_c15", "Levels/Zudezodez/RuzirododuRozizid/Stage1", "Tap the floor or an arrow to walk"},
          {"Lvl_c16", "Levels/Zudezodez/DeviridiRodor/Stage1", "Set the distance in the other"},
          {"Lvl_c07", "Levels/Zudezodez/ZirevadiDade/Stage1", "Drag along the arc to aim Vorby"},
          {"Lvl_c09", "Levels/Zudezodez/RockingRocks/Stage1", "Pull a rock back and let"},
          {"Lvl_c04", "Levels/Zudezodez/IrregularPerimeterRace/Stage1", "At each corner, add the next side"},
          {"Lvl_c08", "Levels/Zudezodez/RegularPerimeterRace/Stage1", "At each corner, add the next side"},
          {"Lvl_c12", "Levels/Zudezodez/ReduzadoVured/Stage1", "Tap a rock, drag it back and let go to shoot it"},
          {"Lvl_c03", "Levels/Zudezodez/ZezozireZavud/Stage1", "Tap two cards to find a matching pair"},
          {"Lvl_c19", "Levels/Zudezodez/RidoduzezizoVeredoviza/Stage1", "Walk to each building with the"},
          {"Lvl_c05", "Levels/Zudezodez/VivorIru/Stage1", "Type each pen's area and tap the green tick"},
          {"Lvl_c05_2", "Levels/Zudezodez/VivorIru/Stage2", "tap the box with each pen's area"},
          {"Lvl_c05_3", "Levels/Zudezodez/VivorIru/Stage3",
           CanBeHeard() ? "Listen to the boxes and tap each pen's area" : "tap the box with each pen's area"},
          {"Lvl_c05_4", "Levels/Zudezodez/VivorIru/Stage4", "drag squares to build the plan"},
          {"Lvl_c06", "Levels/Zudezodez/DadoRazavEvo/Stage1", "Tap a jug, set the potato's"},
          {"Lvl_c18", "Levels/Zudezodez/DizidUroveraz/Stage1", "Hold on the field to fire"},
          {"Lvl_c17", "Levels/Zudezodez/PitfallPreparation/Stage1", "At each row of pits, tap"},
          {"Lvl_c14", "Levels/Zudezodez/DozizeZod/Stage1", "Read the question, then tap on the tile"},
          {"Lvl_c11", "Levels/Zudezodez/ShoppingForVorby/Stage1", "and tap Buy Ingredients"},
      });
}

}  // namespace
}  // namespace vorby::zudezodez
