/*
 * Plays the two stages of the barrel game through the pilot, from the opening page to the saved
 * score, and checks the texts that the stages draw on. Barrels turns the labels on screen into
 * positions and fractions, RayFor gives the key to tap, and DriveTo has to bring the robot over
 * the barrel before Fire is called. CleanTheWater repeats that round until the game ends, taking
 * the fraction from Listen instead where a barrel speaks it. The text language is shared state
 * that outlives a test, so code that changes it ends on English.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/strings.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/covering.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/expected_texts.h"
#include "story/vodovadi/waste_filled_waters/barrels.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::vodovadi::waste_filled_waters {
namespace {

constexpr char kStage1[] = "Levels/Vodovadi/WasteFilledWaters/Stage1",
               kStage2[] = "Levels/Vodovadi/WasteFilledWaters/Stage2";
constexpr float kLabelAbove = 2.5f;  ///< a barrel's label hangs this far above it

/// The ray for a fraction: the decimal that it is worth.
std::string RayFor(int top, int bottom) {
  // The product comes before the integer division, so 3/4 gives 300 / 4 = 75 and "0.75". A half
  // gives 50, which is cut to 5 because its key reads "0.5", not "0.50".
  return fmt::format("0.{}", 100 * top / bottom == 50 ? 5 : 100 * top / bottom);
}

struct SeenBarrel {
  Vec2 at;
  std::string label;
};

/// The barrels that have risen, where they float and what their labels say.
std::vector<SeenBarrel> Barrels(const Pilot& pilot) {
  std::vector<SeenBarrel> barrels;
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() == "Fraction") {
      // The label's centre is moved back down to the barrel itself, so the result can be both
      // tapped and driven to.
      barrels.push_back({text.area.centre() + Vec2{0.1f, -kLabelAbove}, text.text});
    }
  }
  return barrels;
}

float RobotX(const Pilot& pilot) { return pilot.Where(Find("Robot")).x; }

/// Holds an arrow until the robot is over that x.
void DriveTo(Pilot& pilot, float x) {
  // The sign of the first gap fixes the direction for the whole drive.
  const float gap = x - RobotX(pilot);
  if (std::abs(gap) < 0.3f) return;
  const char* arrow = gap > 0 ? "Right" : "Left";
  pilot.Press(pilot.Where(Find(arrow)));
  // Multiplying by the first gap makes the test one of signed distance: the robot drives on while
  // more than 0.15 is left in the starting direction, and passing x ends the loop too. With a gap
  // of -4, 1 unit still to go gives 4 > 0.6, while 0.2 too far gives -0.8. The frame limit ends
  // the drive if x can't be reached.
  for (int frame = 0; frame < 600 && (x - RobotX(pilot)) * gap > 0.15f * std::abs(gap); ++frame) pilot.Step();
  pilot.Release();
}

/// Fires a ray and waits for the grab to end. Returns the points that it made.
int Fire(Pilot& pilot, const std::string& ray) {
  const int before = pilot.Score();
  pilot.Tap(ray);
  // The first change of score ends the wait, so a wrong grab returns a negative number. A ray that
  // grabs nothing runs through all 120 frames and returns 0.
  for (int frame = 0; frame < 120 && pilot.Score() == before; ++frame) pilot.Step();
  return pilot.Score() - before;
}

/// What a spoken barrel says, and the fraction that the words name, found in the level's own lists.
std::string Listen(Pilot& pilot, Vec2 barrel) {
  pilot.TapAt(barrel);
  const std::string said = Find("Player")->Get<GenericSpeechHandler>()->messageToRead;
  EXPECT_TRUE(pilot.Heard(said)) << said;
  // The rows are matched against English words, and the language stays English after the return.
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> rows = TextReader("Vodovadi/WasteFilledWaters").GetFile(0);
  // The fractions lie in three runs of four rows. Rows 22 and 27 between them hold a lone decimal,
  // which doesn't split into three lines and so is passed over.
  for (int row = 18; row <= 31; ++row) {
    const std::vector<std::string> lines = Split(rows[row], "\n");
    if (lines.size() == 3 && Contains(said, lines[2])) return lines[0] + "/" + lines[1];
  }
  ADD_FAILURE() << "no fraction in " << said;
  return "";
}

/// Plays to the end as a child who knows the equivalents: the nearest barrel first, read or heard.
void CleanTheWater(Pilot& pilot) {
  pilot.Tap("Play");
  const bool spoken = CurrentScenePath() == kStage2;
  for (int step = 0; step < 2000 && !pilot.GameOver() && !pilot.Sees("100%"); ++step) {
    std::vector<SeenBarrel> barrels = Barrels(pilot);
    if (barrels.empty()) {
      pilot.Wait(0.2f);
      continue;
    }
    const float robot = RobotX(pilot);
    // The list is known to hold a barrel here, which dereferencing the result of min_element
    // needs.
    const SeenBarrel nearest = *std::min_element(barrels.begin(), barrels.end(), [&](const auto& a, const auto& b) {
      return std::abs(a.at.x - robot) < std::abs(b.at.x - robot);
    });
    const std::string fraction = spoken && CanBeHeard() ? Listen(pilot, nearest.at) : nearest.label;
    const std::vector<std::string> parts = Split(fraction, "/");
    // A label such as "?" or the empty result of a failed Listen has no two parts to turn into
    // numbers, so the barrels are looked at afresh.
    if (parts.size() != 2) continue;
    pilot.Wait(1.2f);  // working out the decimal
    DriveTo(pilot, nearest.at.x);
    Fire(pilot, RayFor(std::stoi(parts[0]), std::stoi(parts[1])));
  }
  // The loop also stops at a full gauge, which can come before the game is over; callers compare
  // the saved score as soon as this returns.
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 320);
}

const ScenePlayer kPlayer("Levels/Vodovadi/WasteFilledWaters/", CleanTheWater);

TEST(WasteFilledWaters, GrabbingEveryBarrelWithItsDecimalsRayCleansTheWaterForThreeGemsAndTheTrophy) {
  Pilot pilot(kStage1, {.pupil = school::kNewPupil.username});
  EXPECT_TRUE(pilot.Sees("tap the yellow key with its decimal"));
  CleanTheWater(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f07")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f07"));
}

TEST(WasteFilledWaters, ListeningToEachBarrelInTheSecondStageCleansTheWaterToo) {
  Pilot pilot(kStage2, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return !Barrels(pilot).empty(); });
  // With no sound the barrels show their fractions written, and each still says the same fraction when tapped.
  EXPECT_FALSE(CanBeHeard());
  for (const SeenBarrel& barrel : Barrels(pilot)) {
    EXPECT_NE(barrel.label, "?");
    EXPECT_EQ(Listen(pilot, barrel.at), barrel.label);
  }
  EXPECT_FALSE(pilot.Sees(kNothingHeard));
  EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
  // CleanTheWater taps Play itself, so the stage has to be back at its opening page.
  pilot.Open(kStage2);
  CleanTheWater(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f07_2")->score, pilot.Score());
}

TEST(WasteFilledWaters, AWrongRayCostsThirtyAndNeverMakesTheWaterDirtierThanAtFirst) {
  Pilot pilot(kStage1);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return !Barrels(pilot).empty(); });
  const SeenBarrel barrel = Barrels(pilot).front();
  const std::vector<std::string> parts = Split(barrel.label, "/");
  const std::string right = RayFor(std::stoi(parts[0]), std::stoi(parts[1]));
  DriveTo(pilot, barrel.at.x);
  // 0.5 is wrong for every barrel except one worth a half, and that one gets 0.25.
  EXPECT_EQ(Fire(pilot, right == "0.5" ? "0.25" : "0.5"), -30);
  EXPECT_EQ(pilot.Read("Purity"), "Water Purity") << "a gauge at nothing shows no number";
  // A ray with no barrel under the robot grabs nothing.
  DriveTo(pilot, 7.45f);
  EXPECT_EQ(Fire(pilot, "0.75"), 0);
}

TEST(WasteFilledWaters, ThePurityGaugeNamesItselfAloneUntilTheWaterIsCleanerInEveryLanguage) {
  // Each right grab adds 5%, so 3 grabs show 15%. At none, the placeholder goes together with the
  // colon and any space before it, as in the French label. The Turkish label has its percent sign
  // in front of the number.
  const struct {
    const char* label;
    int rightGrabs;
    const char* shown;
  } kCases[] = {{"Water Purity: ?%", 0, "Water Purity"},
                {"Pureté de l'eau : ?%", 0, "Pureté de l'eau"},
                {"نقاء الماء: ?%", 0, "نقاء الماء"},
                {"Water Purity: ?%", 3, "Water Purity: 15%"},
                {"Su Saflığı: % ?", 2, "Su Saflığı: % 10"}};
  for (const auto& [label, rightGrabs, shown] : kCases) EXPECT_EQ(PurityText(label, rightGrabs), shown) << label;
}

TEST(WasteFilledWatersTexts, TheLevelAndItsStageHoldEveryRowInTheirLanguages) {
  constexpr char kLevel[] = "Vodovadi/WasteFilledWaters", kStage[] = "VodovadiWasteFilledWatersStage1";
  constexpr int kRiverPlate = 1, kSpanish = 2, kTurkish = 3, kVietnamese = 7;
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> rows = TextReader(kLevel).GetFile(0);
    ASSERT_EQ(rows.size(), 47u);
    for (const int blank : {0, 2, 15, 32, 36, 37, 38, 43}) EXPECT_EQ(rows[blank], "") << blank;
    EXPECT_EQ(std::count(rows[45].begin(), rows[45].end(), '?'), 1);
    EXPECT_NE(rows[45].find("?%"), std::string::npos);
    const std::string point = language == kVietnamese ? "," : ".";
    for (const auto& [row, decimal] : std::vector<std::pair<int, std::string>>{
             {17, "25"}, {22, "5"}, {27, "75"}, {33, "25"}, {34, "5"}, {35, "75"}, {40, "25"}, {41, "5"}, {42, "75"}}) {
      EXPECT_EQ(rows[row], "0" + point + decimal) << row;
    }
    for (int list = 0; list < 3; ++list) {
      const int top = list == 2 ? 3 : 1, bottom = list == 1 ? 2 : 4;
      for (int k = 1; k <= 4; ++k) {
        // Each list holds the first four multiples of one fraction. For list 1 and k = 3 the row
        // is 17 + 5 + 3 = 25, which must read 3/6; list 2 and k = 4 give row 31 and 12/16.
        const std::vector<std::string> lines = Split(rows[17 + 5 * list + k], "\n");
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0] + "/" + lines[1], fmt::format("{}/{}", top * k, bottom * k));
      }
    }
    if (language == kTurkish) EXPECT_EQ(rows[46], "Su Saflığı: % 5");
  }
  TextReader::ChangeLanguage(kSpanish);
  const std::vector<std::string> spanish = TextReader(kLevel).GetFile(0);
  TextReader::ChangeLanguage(kRiverPlate);
  const std::vector<std::string> riverPlate = TextReader(kLevel).GetFile(0);
  ExpectSpainsRowsAreTheRiverPlatesInTu(spanish, riverPlate, {1, 10, 11, 12, 13, 14});
  for (const int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    const TextReader stage(kStage);
    // Pairs of a file's number and its count of paragraphs, where 0 means that the file must be
    // empty. Files 5 and 7 aren't checked.
    const std::pair<int, size_t> files[] = {{0, 15}, {1, 0}, {2, 18}, {3, 0}, {4, 1}, {6, 4}, {8, 11}, {9, 0}};
    for (const auto& [file, paragraphs] : files) EXPECT_EQ(stage.GetFile(file).size(), paragraphs) << file;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(WasteFilledWatersTexts, TheStageTableHoldsTheLevelsRowsInItsOwnFiles) {
  constexpr char kLevel[] = "Vodovadi/WasteFilledWaters", kStage[] = "VodovadiWasteFilledWatersStage1";
  constexpr int kRiverPlate = 1;
  // Each entry gives language, table, file, row and the exact text. Row numbers differ between the
  // tables: twelve sixteenths is row 31 of the level's file 0 but row 16 of the stage's file 2.
  story::ExpectTexts({{kEnglish, kLevel, 0, 18, "1\n4\nOne Quarter"},
                      {kEnglish, kLevel, 0, 31, "12\n16\nTwelve over Sixteen"},
                      {kEnglish, kLevel, 0, 13, "Tap the arrows to move the robot."},
                      {kEnglish, kStage, 0, 14, "Tap the yellow key with the barrel's decimal to grab it."},
                      {kEnglish, kStage, 2, 1, "Continue Game"},
                      {kEnglish, kStage, 2, 16, "12\n16\nTwelve over Sixteen"},
                      {kEnglish, kStage, 8, 8, "Water Purity: ?%"},
                      {kRiverPlate, kStage, 0, 4, "Vodovadí"},
                      {kRiverPlate, kStage, 8, 7, "Esperá"}});
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::vodovadi::waste_filled_waters
