/*
 * Adds up gems for each planet from the saved levels and draws them as rows of two bars, first try
 * above best. Open throws away the old rows and builds new ones from Saving::save, so the figures
 * are those of that moment. ProgressIn and SuggestedLevel work only on the levels they are given
 * and change nothing.
 */
#include "editions/legacy/progress_panel.h"

#include <fmt/format.h>

#include "editions/legacy/planets.h"
#include "editions/legacy/saving.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kPanelSize{28, 15.4};
constexpr float kRowPitch = 1.55f, kFirstRowY = 4.7f;
constexpr float kBarX = 4.2f, kBarWidth = 13;
constexpr Colour kFirstTry = kit::kCalm.Darker(0.25f), kBest = kit::kGo;

}  // namespace

WorldProgress ProgressIn(const std::vector<Level>& levels, const std::string& world, int buildYear) {
  WorldProgress progress;
  for (const Level& level : levels) {
    if ((buildYear != 0 && level.year != buildYear) || !Contains(level.levelPath, world)) continue;
    // A matching level adds its three gems whether played or not, so maxGems stands for the whole
    // world and not just for what was tried.
    progress.maxGems += 3;
    // A first score of 0 counts as not played.
    if (level.firstScore > 0) {
      ++progress.played;
      progress.firstTryGems += ScoreToGems(level.firstScore);
    }
    progress.bestGems += ScoreToGems(level.score);
  }
  return progress;
}

// Looks twice: first for an unpassed level in the given worlds, then, if there is none, for the
// lowest score among all levels that count, the earlier one on a tie. Null when no level counts.
// The pointer leads into `levels` and lasts only while that vector is left unchanged.
const Level* SuggestedLevel(const std::vector<Level>& levels, const std::vector<std::string>& worlds, int buildYear) {
  const auto counted = [buildYear](const Level& level) {
    return level.playable() && PlanetOf(level.id) && (buildYear == 0 || level.year == buildYear);
  };
  // The worlds form the outer loop, so an unpassed level of the first world wins over one of the
  // second that stands earlier in `levels`.
  for (const std::string& world : worlds) {
    for (const Level& level : levels) {
      if (counted(level) && Contains(level.levelPath, world) && level.score < kPassScore) return &level;
    }
  }
  const Level* lowest = nullptr;
  for (const Level& level : levels) {
    if (counted(level) && (!lowest || level.score < lowest->score)) lowest = &level;
  }
  return lowest;
}

void ProgressPanel::Open() {
  rows->DestroyChildren();
  const Saving& save = *Saving::save;
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    const WorldProgress progress = ProgressIn(save.levels, kPlanetNames[planet], save.buildYear);
    const Ref<Object> row = NewObject(rows, kPlanetNames[planet], {0, kFirstRowY - planet * kRowPitch});
    AddSprite(row, kPlanetLooks[planet].picture, {-11.6, 0}, 1.3f);
    // nameWord need not be a named enumerator of Word: WordOf turns it straight back into the
    // paragraph's number.
    AddLabel(row, WordOf(static_cast<Word>(kPlanetLooks[planet].nameWord)), {-7.6, 0},
             {.size = 6.5, .box = {5.6, 1.2}, .align = Align::Left});
    kit::Bar(row, {kBarX, 0.3}, {kBarWidth, 0.5}, kFirstTry)->SetShare(progress.FirstTryShare());
    kit::Bar(row, {kBarX, -0.3}, {kBarWidth, 0.5}, kBest)->SetShare(progress.BestShare());
    if (progress.played > 0) {
      // The bar runs from -2.3 to 10.7; a mark of 0.5 falls at 4.2, and one above 1 is held at the
      // right end.
      const float x = kBarX - kBarWidth / 2 + kBarWidth * std::min(progress.PlayedMark(), 1.f);
      AddPanel(row, {x, 0}, {0.18, 1.3}, kit::kStop)->SetName("PlayedMark");
    }
    AddLabel(row, fmt::format("{}/{}", progress.bestGems, progress.maxGems), {12, 0},
             {.size = 6.5, .box = {3, 1.2}, .name = "Gems"});
  }
  object()->SetActive(true);
}

void ProgressPanel::Close() { object()->SetActive(false); }

Ref<ProgressPanel> AddProgressPanel(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "Progress", WordOf(Word::YourProgress), kPanelSize);
  const Ref<ProgressPanel> panel = dialog.root->Add<ProgressPanel>();
  panel->rows = NewObject(dialog.card, "Worlds");
  const Ref<Object> key = NewObject(dialog.card, "Key", {0, -6.55});
  AddPanel(key, {-8.4, 0}, {1.2, 0.5}, kFirstTry, 0.25f);
  AddLabel(key, WordOf(Word::FirstTry), {-4.8, 0}, {.size = 6.5, .box = {5.6, 1.1}, .align = Align::Left});
  AddPanel(key, {1.4, 0}, {1.2, 0.5}, kBest, 0.25f);
  AddLabel(key, WordOf(Word::Improvement), {5, 0}, {.size = 6.5, .box = {5.6, 1.1}, .align = Align::Left});
  kit::IconButton(dialog.card, {12.6, 6.4}, "Close", "close", kit::kStop)->OnTap(panel, &ProgressPanel::Close)->hotkey =
      "escape";
  dialog.root->SetActive(false);
  return panel;
}

}  // namespace vorby::legacy
