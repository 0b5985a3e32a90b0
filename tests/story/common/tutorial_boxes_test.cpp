// Every first-steps box of every scene, the one that shows first and those still to come, says its step in two lines
// or fewer, in every language: a child reads a short box at a glance, and a long one hides the play behind it.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "pet/room/tutorial.h"
#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

constexpr int kMostLines = 2;

/// The words of each box: a tutorial's boxes are its panels that no other panel of it holds, and the words come
/// first in each, before those of its buttons.
/// Before play the tutorial is hidden with the game's other controls, where only the game finds it.
std::vector<Ref<Label>> WordsOfTheBoxes() {
  std::vector<Ref<GennericTutorial>> tutorials = FindAll<GennericTutorial>();
  if (const Ref<GenericSettings> game = GenericSettings::Current()) {
    for (const Ref<Node>& control : game->controls) {
      for (const Ref<GennericTutorial>& tutorial : control->GetAllInChildren<GennericTutorial>()) {
        if (std::find(tutorials.begin(), tutorials.end(), tutorial) == tutorials.end()) tutorials.push_back(tutorial);
      }
    }
  }
  std::vector<Ref<Label>> words;
  for (const Ref<GennericTutorial>& tutorial : tutorials) {
    for (const Ref<Panel>& box : tutorial->GetAllInChildren<Panel>()) {
      const Ref<Object> above = box->parent();
      if (above && above->GetInParents<Panel>() && above->GetInParents<Panel>()->IsInside(tutorial)) continue;
      if (const Ref<Label> label = box->GetInChildren<Label>()) words.push_back(label);
    }
  }
  for (const Ref<pet::ZuraTutorial>& tutorial : FindAll<pet::ZuraTutorial>()) {
    for (const Ref<Object>& box : tutorial->boxes) {
      if (const Ref<Label> label = box->GetInChildren<Label>()) words.push_back(label);
    }
  }
  return words;
}

TEST(TutorialBoxes, EveryStepTakesTwoLinesOrFewerInEveryLanguage) {
  Pilot pilot({.width = 1280, .height = 720});
  std::vector<std::string> faults;
  int seen = 0;
  for (const std::string& scene : ScenePaths()) {
    for (int language = kEnglish; language < kLanguageCount; ++language) {
      pilot.Open(scene, [&] { TextReader::ChangeLanguage(language); });
      const std::vector<Ref<Label>> words = WordsOfTheBoxes();
      if (words.empty()) break;
      for (const Ref<Label>& label : words) {
        ++seen;
        if (label->lineCount() <= kMostLines) continue;
        std::string text = label->plainText();
        std::replace(text.begin(), text.end(), '\n', ' ');
        faults.push_back(
            fmt::format("{} in {}: {} lines: {}", scene, kLanguages[language].englishName, label->lineCount(), text));
      }
    }
  }
  EXPECT_GT(seen, 500);
  EXPECT_TRUE(faults.empty()) << faults.size() << " boxes:\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace vorby::story
