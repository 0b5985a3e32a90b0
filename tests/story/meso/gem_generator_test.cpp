/*
 * Sorts factors on to pillars as a player would, and also checks DealGems and PillarFor directly.
 * SortGemsByTheirLabels works out each pillar from the numbers on the signs rather than by calling
 * PillarFor, so the two can disagree. It only places the gems: the caller still has to hand the
 * round in, with the button or the return key.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/meso/gem_generator/factors.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::meso::gem_generator {
namespace {

constexpr char kScene[] = "Levels/Meso/GemGenerator/Stage1";
/// What a child who knows their tables needs for each gem.
constexpr float kThinkingSeconds = 3;

/// Drags each gem to the pillar that its number calls for, or with `spoil` to the next one along.
int SortGemsByTheirLabels(Pilot& pilot, bool spoil = false) {
  const int left = std::stoi(pilot.Read("Pillar0/Card/Number")), right = std::stoi(pilot.Read("Pillar2/Card/Number"));
  int sorted = 0, onPillar[3] = {};
  for (const SeenText& seen : pilot.TextsOn("Gem(Clone)")) {
    const int gem = std::stoi(seen.text);
    // With signs 54 and 72, gem 4 does not divide 54 and goes to pillar 2, 6 divides both and goes
    // to 1, and 27 goes to 0. Spoiling adds one and wraps 2 round to 0, so every gem lands wrong.
    const int pillar = ((left % gem != 0 ? 2 : right % gem == 0) + spoil) % 3;
    pilot.Wait(kThinkingSeconds);
    // Counts up per pillar, so that each gem gets a place of its own there.
    pilot.Drag(seen.label, Find(fmt::format("Pillar{}", pillar))->Child(onPillar[pillar]++));
    ++sorted;
  }
  return sorted;
}

TEST(GemGenerator, SortingEveryGemRightEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    SortGemsByTheirLabels(pilot);
    pilot.Key("return");
    pilot.Wait(2);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_m10")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_m10"));
}

TEST(GemGenerator, ARoundIsJudgedOnlyWhenCompleteAndOnlyOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Submit");
  EXPECT_TRUE(pilot.Sees("Put every gem on a pillar first."));

  const int gems = SortGemsByTheirLabels(pilot, /*spoil=*/true);
  pilot.Tap("Submit");
  pilot.Tap("Submit");
  pilot.Wait(3);
  // Each misplaced gem costs 12 once, however often Submit is tapped: 8 gems make -96, not -192.
  EXPECT_EQ(pilot.Score(), -12 * gems);
}

TEST(GemGenerator, DealsFactorsThatFitThePillars) {
  using testing::UnorderedElementsAre;
  RandomSource random;
  // Neither 1 nor the pillars' own numbers, 4 and 55, are dealt.
  EXPECT_THAT(DealGems(4, 55, random), UnorderedElementsAre(2, 5, 11));
  EXPECT_EQ(PillarFor(12, 12, 60), Pillar::Middle);

  std::map<Pillar, int> counts;
  // Only 27 divides 54 alone; 2, 3, 6, 9 and 18 divide both, and 4, 8, 12, 24 and 36 divide 72
  // alone. The deal keeps four and three of these.
  for (int gem : DealGems(54, 72, random)) ++counts[PillarFor(gem, 54, 72)];
  EXPECT_EQ(counts, (std::map<Pillar, int>{{Pillar::Left, 1}, {Pillar::Middle, 4}, {Pillar::Right, 3}}));
}

// The longest sign, a hundred with French's word for "only", is still big enough to read.
TEST(GemGenerator, ASignsHundredAndItsOnlyStayReadableInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot;
    // Set before the scene opens, so that the scene starts in this language.
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    // Both signs are overwritten, so the check does not depend on the numbers drawn.
    for (const char* pillar : {"Pillar0/Card/Number", "Pillar2/Card/Number"})
      Find(pillar)->Get<Label>()->text = fmt::format(fmt::runtime(OwnText("{} <size=55%>only</size>")), 100);
    pilot.Step(2);
    for (const TextFault& fault : TextFaults(pilot)) {
      if (fault.kind != TextFault::Overlap) ADD_FAILURE() << kLanguages[language].id << ": " << fault.what;
    }
  }
  // The choice outlasts each Pilot, so it is put back for later tests.
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::meso::gem_generator
