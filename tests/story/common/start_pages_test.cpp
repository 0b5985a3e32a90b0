// Every level's start page, and that of a subject's practice, levels and catch-ups, says how to play in at most three
// lines that end in a full stop, in every language, as the page lays them out on the narrowest of the screens that the
// game is looked at on.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

constexpr int kMostLines = 3;

TEST(StartPages, SayHowToPlayInThreeLinesOrFewerEndingInAFullStop) {
  Pilot pilot({.width = 1024, .height = 768});
  std::vector<std::string> faults;
  int seen = 0;
  for (const std::string& scene : ScenePaths()) {
    if (!scene.starts_with("Levels/")) continue;
    for (int language = kEnglish; language < kLanguageCount; ++language) {
      pilot.Open(scene, [&] { TextReader::ChangeLanguage(language); });
      // A story level's goal, or the words of a subject's practice, level or catch-up page.
      Ref<Object> goal = Find("Goal");
      if (!goal) goal = Find("HowToPlay");
      if (!goal) break;
      ++seen;
      const Ref<Label> label = goal->Get<Label>();
      std::string text = label->plainText();
      std::replace(text.begin(), text.end(), '\n', ' ');
      const std::string where = fmt::format("{} in {}", scene, kLanguages[language].englishName);
      if (label->lineCount() > kMostLines)
        faults.push_back(fmt::format("{}: {} lines: {}", where, label->lineCount(), text));
      const size_t last = text.find_last_not_of(" \n");
      if (last == std::string::npos || text[last] != '.')
        faults.push_back(fmt::format("{}: no full stop: {}", where, text));
    }
  }
  EXPECT_GT(seen, 100);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace vorby::story
