// The stages that say their fractions aloud, on a machine that cannot sound a voice, where they show them written.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/pilot.h"

namespace vorby::vodovadi {
namespace {

struct SpokenStage {
  const char* written;
  const char* spoken;
};

// The spoken scene's number differs by game, Stage4 for three of them and Stage2 for MixingFuel
// and WasteFilledWaters, so both paths are spelled out.
constexpr SpokenStage kSpokenStages[] = {
    {"Levels/Vodovadi/MovingMetal/Stage1", "Levels/Vodovadi/MovingMetal/Stage4"},
    {"Levels/Vodovadi/MixingFuel/Stage1", "Levels/Vodovadi/MixingFuel/Stage2"},
    {"Levels/Vodovadi/SortingNuts/Stage1", "Levels/Vodovadi/SortingNuts/Stage4"},
    {"Levels/Vodovadi/RoboticRecycling/Stage1", "Levels/Vodovadi/RoboticRecycling/Stage4"},
    {"Levels/Vodovadi/WasteFilledWaters/Stage1", "Levels/Vodovadi/WasteFilledWaters/Stage2"},
};

// Opens the scene and reads its goal without starting play. A scene without a "Goal" object gives
// an empty string, which is why the test asserts that the written text is not empty: two missing
// goals would otherwise compare equal.
std::string StartText(Pilot& pilot, const char* scene) {
  pilot.Open(scene);
  const Ref<Object> goal = Find("Goal");
  return goal ? goal->Get<Label>()->plainText() : "";
}

// The words are searched as fragments: "isten" finds both "Listen" and "listen".
TEST(SpokenStages, WhereNothingCanBeHeardTheStartPageSaysWhatTheWrittenStageSays) {
  Pilot pilot;
  ASSERT_FALSE(CanBeHeard());
  for (const SpokenStage& stage : kSpokenStages) {
    SCOPED_TRACE(stage.spoken);
    const std::string written = StartText(pilot, stage.written), spoken = StartText(pilot, stage.spoken);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(spoken, written);
    for (const char* word : {"isten", "hear", "speaker"}) EXPECT_EQ(spoken.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace vorby::vodovadi
