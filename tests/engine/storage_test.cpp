/*
 * Checks what is kept between runs and where files are looked for. A Runtime stands for one run:
 * the inner braces end it, which saves its preferences, and the next one reads them from the same
 * folder. Resources can also be mounted in memory, for as long as the run lasts.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/data_files.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

using testing::ElementsAre;

/// Gives each test a data folder that does not exist yet.
class Storage : public testing::Test {
 protected:
  // Drops errors left by earlier tests, so that a test counts just its own.
  Storage() { log::TakeErrors(); }
  ~Storage() override { std::filesystem::remove_all(folder); }

  // The process number keeps test processes that run side by side apart. Tests in one process
  // share the path, which is why the destructor removes it.
  const std::string folder = testing::TempDir() + "vorby-storage-" + std::to_string(getpid());
};

TEST_F(Storage, PreferencesOutliveTheRun) {
  {
    Runtime run({.dataFolder = folder});
    prefs::SetFloat("Vol_0", 0.7f);
    prefs::SetInt("Gone", 1);
    run.Step();
    EXPECT_TRUE(data_files::Exists("preferences.json"));
    // Set after the last step, so these changes reach the file only if the end of the run saves
    // them too.
    prefs::SetString("Remember", "Zoë\n");
    prefs::Remove("Gone");
  }
  Runtime run({.dataFolder = folder});
  EXPECT_EQ(prefs::GetFloat("Vol_0"), 0.7f);
  EXPECT_EQ(prefs::GetString("Remember"), "Zoë\n");
  EXPECT_EQ(prefs::GetInt("Gone", 5), 5);
}

TEST_F(Storage, PreferencesThatCouldNotBeWrittenAreTriedAgainAtTheEnd) {
  // A plain file where the folder should be makes the save during the step fail. Once it is gone,
  // the end of the run must try again, though nothing has changed since.
  std::ofstream{folder} << "a file in the folder's way";
  {
    Runtime run({.dataFolder = folder});
    prefs::SetInt("Mute", 1);
    run.Step();
    std::filesystem::remove(folder);
  }
  Runtime run({.dataFolder = folder});
  EXPECT_EQ(prefs::GetInt("Mute"), 1);
}

TEST_F(Storage, EveryDamagedPreferencesFileIsKept) {
  for (const char* damaged : {"{\"first", "{\"second"}) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/preferences.json") << damaged;
    Runtime run({.dataFolder = folder});
    prefs::SetInt("Mute", 1);
    run.Step();
    // One error for each damaged file, and the run goes on with fresh preferences that can be
    // saved.
    EXPECT_EQ(log::TakeErrors().size(), 1);
  }
  Runtime run({.dataFolder = folder});
  EXPECT_EQ(prefs::GetInt("Mute"), 1);
  // The copies are numbered, so the second damaged file does not replace the first.
  EXPECT_EQ(data_files::Read("preferences.damaged-1.json"), "{\"first");
  EXPECT_EQ(data_files::Read("preferences.damaged-2.json"), "{\"second");
}

TEST_F(Storage, DataFilesWorkAlikeOnDiskAndInMemory) {
  for (const std::string& dataFolder : {folder, std::string()}) {
    Runtime run({.dataFolder = dataFolder});
    EXPECT_TRUE(data_files::Write("packs/b", "old"));
    EXPECT_TRUE(data_files::Write("packs/b", "new"));
    EXPECT_TRUE(data_files::Write("packs/a", ""));
    EXPECT_TRUE(data_files::Write("packs/deep/c", "c"));
    // Names come sorted, not in the order written, and what lies in the deeper folder is left out.
    EXPECT_THAT(data_files::List("packs"), ElementsAre("a", "b"));
    data_files::Remove("packs/a");
    EXPECT_FALSE(data_files::Read("packs/a"));
    EXPECT_EQ(data_files::Read("packs/b"), "new");
  }
}

TEST_F(Storage, NoNameLeavesTheDataFolder) {
  // With the data folder one level down, all three names lead to the same file x beside it, so one
  // check at the end covers them, and the fixture's folder still holds it.
  Runtime run({.dataFolder = folder + "/inner"});
  for (const std::string& name : {std::string("../x"), std::string("a/../../x"), folder + "/x"}) {
    EXPECT_FALSE(data_files::Write(name, "x"));
    EXPECT_EQ(log::TakeErrors().size(), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/x"));
}

TEST(Resources, AreFoundWhateverTheCaseOrExtensionButOnlyInside) {
  Runtime run;
  EXPECT_THAT(resources::Read("Stock/CROCODILE").value(), testing::StartsWith("<svg"));
  EXPECT_TRUE(resources::Exists("stock/crocodile.svg"));
  // An extension that is asked for must match: the picture exists as svg, so png is not found.
  EXPECT_FALSE(resources::Exists("stock/crocodile", ".png"));
  EXPECT_FALSE(resources::Read("../CMakeCache.txt"));
}

TEST(Resources, AMappedFileHasTheBytesThatReadingGives) {
  Runtime run;
  // Mapping must serve a file mounted in memory as well as those on disk.
  resources::Mount("made/mounted.txt", "mounted");
  for (const char* name : {"fonts/regular", "stock/crocodile", "made/mounted"}) {
    const std::optional<resources::Bytes> mapped = resources::Map(name);
    ASSERT_TRUE(mapped) << name;
    EXPECT_EQ(mapped->view(), resources::Read(name).value()) << name;
  }
  EXPECT_FALSE(resources::Map("../CMakeCache.txt"));
}

TEST(Resources, MountedFilesComeFirstAndEndWithTheRun) {
  {
    Runtime run;
    // The mounted file wins over the one on disk, although their extensions differ.
    resources::Mount("stock/crocodile.png", "mounted");
    resources::Mount("Made/0.5.txt", "half");
    resources::Mount("Made/Tune.abc", "notes");
    resources::Mount("Made/Tune.ogg", "sound");
    resources::Mount("Made/deep/x.txt", "");
    EXPECT_EQ(resources::Read("stock/crocodile"), "mounted");
    // The ".5" belongs to the name and must not be cut off as an extension.
    EXPECT_EQ(resources::Read("made/0.5"), "half");
    // Two files share the name "Tune", and the extension picks the sound.
    EXPECT_EQ(resources::Read("made/tune", ".ogg"), "sound");
    // The list drops extensions, so both tunes appear as one name, and it leaves out the deeper
    // folder.
    EXPECT_THAT(resources::List("made"), ElementsAre("0.5", "Tune"));
  }
  Runtime run;
  EXPECT_FALSE(resources::Exists("made/tune"));
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  Runtime run;
  device::OpenAddress("https://school.example/policy");
  device::OpenAddress("file:///bin/sh");
  // The file address was refused, so the web address before it is still the last one opened.
  EXPECT_EQ(device::LastOpenedAddress(), "https://school.example/policy");
}

}  // namespace
}  // namespace vorby
