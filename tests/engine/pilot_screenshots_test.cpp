/*
 * Runs the screenshot tool in its sample scene through a Pilot and checks which pictures come out,
 * in what order, under what names and with what in them. The fixture swaps the tool's save
 * callback for one that keeps names and images in memory, so that coverage can be measured from
 * the alpha of the pixels. A run starts with the space key or the studio's own button, and its end
 * shows as a rise in finishedRuns, read before the start and then waited on. Tests that gather
 * errors, leave the scene or need plain images do without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/scene.h"
#include "framework/edition.h"
#include "pet/catalogue.h"
#include "pilot/pilot.h"
#include "pilot/screenshots.h"

namespace vorby::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sample screenshot scene, whose tool keeps the small pictures that it takes.
class Screenshots : public testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 90;

  void SetUp() override {
    // The pilot member is built before SetUp runs and has opened the scene, so the tool can be
    // found here.
    tool = FindFirst<ScreenshotTool>();
    tool->UseSize(kWidth, kHeight);
    tool->save = [this](const std::string& name, const Image& picture) {
      // The list keeps the order and any repeats; the map keeps the latest image saved under a
      // name.
      names.push_back(name);
      pictures[name] = picture;
    };
  }

  /// The names of the pictures of one run in this mode.
  std::vector<std::string> Run(ScreenshotMode mode, const std::string& target = "") {
    // The pictures are not cleared with the names, so an image from an earlier run stays until a
    // run saves that name again.
    names.clear();
    tool->mode = mode;
    tool->targetID = target;
    // The count goes on from run to run, so the end of this one is a rise above the earlier value,
    // not a fixed number.
    const int before = tool->finishedRuns();
    pilot.Key("space");
    pilot.WaitUntil([&] { return tool->finishedRuns() > before; }, 600);
    return names;
  }

  /// The share of a picture's pixels, between two columns, that something covers.
  static float Covered(const Image& picture, int fromX = 0, int toX = kWidth) {
    // Any alpha above 0 counts as a whole pixel. Column toX itself is left out, and the range must
    // hold at least one column because its width is divided by.
    int opaque = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = fromX; x < toX; ++x) opaque += picture.At(x, y).a > 0;
    }
    return static_cast<float>(opaque) / static_cast<float>((toX - fromX) * picture.height);
  }

  static int CountCosmetics(bool (*counts)(const pet::Cosmetic&)) {
    const auto& all = pet::CosmeticStorage::All();
    return static_cast<int>(std::count_if(all.begin(), all.end(), counts));
  }

  Pilot pilot{kScreenshotScene};
  Ref<ScreenshotTool> tool;
  std::vector<std::string> names;
  std::map<std::string, Image> pictures;
};

TEST_F(Screenshots, QuestionPicturesAreNamedAsEachModeSaysAndShowOnlyTheirOwn) {
  // The cards of a block stand side by side, each in its own third of the picture.
  const int third = kWidth / 3;
  // Normal shows each block alone: the second has no card in its last third. Combine keeps the first block's.
  EXPECT_THAT(Run(ScreenshotMode::Normal), ElementsAre("year1question1", "year1question2"));
  // 160 / 3 is cut to 53, so 2 * 53 = 106 falls just short of the true border at 106.67. Two more
  // columns start the check at 108, clear of the middle card.
  EXPECT_GT(Covered(pictures["year1question1"], 2 * third + 2, kWidth), 0.5f);
  EXPECT_EQ(Covered(pictures["year1question2"], 2 * third + 2, kWidth), 0);
  EXPECT_GT(Covered(pictures["year1question2"], 0, third), 0.5f);
  EXPECT_THAT(Run(ScreenshotMode::Combine), ElementsAre("year1question1", "year1question2"));
  // The Combine run has overwritten this image, whose last third was bare after Normal.
  EXPECT_GT(Covered(pictures["year1question2"], 2 * third + 2, kWidth), 0.5f);

  EXPECT_THAT(Run(ScreenshotMode::Block), ElementsAre("1quiz1", "1quiz2", "1quiz3", "2quiz1", "2quiz2"));
  EXPECT_GT(Covered(pictures["1quiz1"], 0, third), 0.5f);
  EXPECT_EQ(Covered(pictures["1quiz1"], third, kWidth), 0);
  EXPECT_EQ(Covered(pictures["2quiz2"], 0, third), 0);
  EXPECT_GT(Covered(pictures["2quiz2"], third, 2 * third), 0.5f);
  // Both sides are folded into one number, 16090 for 160 x 90. The map still holds the two
  // pictures of the earlier modes, so they are checked too.
  for (const auto& [name, picture] : pictures) EXPECT_EQ(picture.width * 100 + picture.height, 160 * 100 + 90) << name;

  EXPECT_THAT(Run(ScreenshotMode::Multiple),
              ElementsAre("year1question1", "year1question2", "year1question3", "year2question1", "year2question2"));
}

TEST_F(Screenshots, ThePetIsShotInEachCosmeticAndTheShopInEachOfItsPictures) {
  // Taken before the first run, to be compared with the pupil's pet after the last one.
  const ZuraStats pupils = PetStats();
  const int worn = CountCosmetics([](const pet::Cosmetic& item) { return item.type != pet::CosmeticType::Background; });
  const std::vector<std::string> dressed = Run(ScreenshotMode::Vadoriraru);
  EXPECT_EQ(std::ssize(dressed), worn);
  EXPECT_EQ(std::count(dressed.begin(), dressed.end(), "h1"), 1);
  // A hat is seen on the head, a jumper on the whole pet: the two are framed differently.
  EXPECT_NE(Covered(pictures["h1"]), Covered(pictures["c1"]));

  const int shown = CountCosmetics([](const pet::Cosmetic& item) { return HasShopPicture(item.type); });
  const std::vector<std::string> previews = Run(ScreenshotMode::CosmeticPreview);
  EXPECT_EQ(std::ssize(previews), shown);
  EXPECT_EQ(previews.front(), pet::CosmeticStorage::All().front().id + "_shop");

  EXPECT_THAT(Run(ScreenshotMode::DefaultVorby), ElementsAre("h0", "c0", "a0"));
  EXPECT_GT(Covered(pictures["c0"]), 0.1f);
  // A picture with nothing in it is still saved under its name, so a0 is in the list above
  // although no pixel of it is covered.
  EXPECT_EQ(Covered(pictures["a0"]), 0);

  EXPECT_THAT(Run(ScreenshotMode::IndividualID, "h1"), ElementsAre("h1", "h1_shop"));
  // An eye colour has no picture in the shop.
  EXPECT_THAT(Run(ScreenshotMode::IndividualID, "e2"), ElementsAre("e2"));
  // The tool dresses a pet of its own: the pupil's is as it was.
  EXPECT_EQ(PetStats().customisation.ToJson(), pupils.customisation.ToJson());
  EXPECT_EQ(PetStats().state, pupils.state);
}

TEST(ScreenshotTool, AMissingCosmeticIsNamedAndNothingIsShot) {
  PilotOptions options;
  // Both errors must gather in pilot.errors(), so the first may not end the test before the second
  // target is tried.
  options.stopOnError = false;
  Pilot pilot(kScreenshotScene, options);
  const Ref<ScreenshotTool> tool = FindFirst<ScreenshotTool>();
  int shots = 0;
  tool->save = [&](const std::string&, const Image&) { ++shots; };
  tool->mode = ScreenshotMode::IndividualID;
  // No ID at all, then one that differs from the existing h1 by its capital letter: IDs are
  // matched by case. A failed run must still raise finishedRuns, or the wait below would not be
  // met.
  for (const char* target : {"", "H1"}) {
    tool->targetID = target;
    const int before = tool->finishedRuns();
    pilot.Key("space");
    pilot.WaitUntil([&] { return tool->finishedRuns() > before; });
  }
  EXPECT_EQ(shots, 0);
  EXPECT_THAT(pilot.errors(), ElementsAre(HasSubstr("Target ID field is empty!"),
                                          HasSubstr("Could not find cosmetic matching ID: H1")));
}

TEST_F(Screenshots, TheStudiosKeyStartsARunAndSpaceDuringItStartsNoSecondOne) {
  tool->mode = ScreenshotMode::Block;
  pilot.Tap("Take the pictures");
  // Three frames in, the run of five pictures is still going when space is pressed.
  pilot.Step(3);
  pilot.Key("space");
  pilot.WaitUntil([&] { return tool->finishedRuns() > 0 && !tool->running(); }, 60);
  // Gives a second run, had one been started or queued, time to show in the counts below.
  pilot.Wait(1);
  EXPECT_EQ(tool->finishedRuns(), 1);
  EXPECT_EQ(names.size(), 5u);
}

TEST(ScreenshotTool, TheBackKeyAndEscapeLeaveTheStudioForTheFirstMenu) {
  for (const char* leave : {"tap", "escape"}) {
    Pilot pilot(kScreenshotScene);
    // Going through string_view compares the letters; two plain char pointers would be compared by
    // address.
    leave == std::string_view("tap") ? pilot.Tap("Back") : pilot.Key("escape");
    pilot.WaitUntil([] { return CurrentScenePath() == CurrentEdition().FirstMenu(); });
    EXPECT_EQ(CurrentScenePath(), CurrentEdition().FirstMenu()) << leave;
  }
}

TEST(ScreenshotPicture, OnlyTheKeyColourBecomesTransparentAndOnlyTheOverlapIsCopied) {
  Image shown = Image::Filled(3, 2, kKeyColour);
  // These two pixels are one step of 255 in green and one in blue away from 1, 0, 225/255. Both
  // must come through unchanged, so the key is matched without tolerance.
  shown.Set(1, 0, Colour{1, 1 / 255.f, 225 / 255.f, 1});
  shown.Set(2, 0, Colour{1, 0, 224 / 255.f, 1});
  // The wanted picture is wider and lower than the 3 x 2 source, so the overlap is 3 x 1 and
  // column 3 has no source pixel.
  const Image picture = Keyed(shown, 4, 1);
  ASSERT_EQ(picture.width * 10 + picture.height, 41);
  EXPECT_EQ(picture.At(0, 0).a, 0);
  EXPECT_EQ(picture.At(1, 0), shown.At(1, 0));
  EXPECT_EQ(picture.At(2, 0), shown.At(2, 0));
  // Beyond what the camera drew there is nothing.
  EXPECT_EQ(picture.At(3, 0).a, 0);
}

TEST_F(Screenshots, ThePictureSizeIsCutToWholePixels) {
  // Rounding to the nearest would give 65 x 37 here.
  tool->imageSize = {64.9f, 36.9f};
  Run(ScreenshotMode::Multiple);
  EXPECT_EQ(pictures["year1question1"].width, 64);
  EXPECT_EQ(pictures["year1question1"].height, 36);
}

}  // namespace
}  // namespace vorby::tools
