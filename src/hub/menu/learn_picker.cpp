/*
 * Lays out an app's learn tiles in rows under their headings and keeps the pupil's choice in
 * `ZavadSave`. A tap writes the choice to the save, and `ShowChoice` then reads it back to colour
 * the tiles and to open or close the play button, so the picker holds no second record of what is
 * chosen. `Setup` must finish before the picker is first enabled, because `ShowChoice` uses the
 * play button.
 */
#include "hub/menu/learn_picker.h"

#include <algorithm>
#include <set>

#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "hub/menu/tiles.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::menu {
namespace {

using TileKind = LearnTile::Kind;

constexpr Vec2 kCardCentre{16, 9.3}, kCardSize{30, 12.2};
constexpr float kRowWidth = 28.6f, kRowHeight = 2.5f, kHeadingHeight = 1.35f, kGap = 0.3f;
constexpr int kMostInRow = 11;
constexpr float kWidestTile = 9;
/// A label of more characters is words rather than a number, and is set smaller.
constexpr size_t kLongestNumber = 5;

bool IsChosen(const LearnTile& tile) {
  const ZavadSave& save = *ZavadSave::save;
  // Topic and Half tiles share `LearnMultLevel`; a times table has a number of its own, which is
  // compared as text.
  return tile.value == (tile.kind == TileKind::Table ? std::to_string(save.LearnMultNumber) : save.LearnMultLevel);
}

}  // namespace

void SetLearnTopic(const std::string& topic, Ref<GenericMenus> playButton) {
  ZavadSave::save->LearnSpellingTopic = topic;
  playButton->SetText(AppText(ZavadSave::save->CheckLearnSave(topic) ? "Continue" : "Play"));
}

void LearnPicker::Setup(std::vector<LearnTile> tiles, std::function<void()> play) {
  tiles_ = std::move(tiles);
  const Ref<Object> groups = NewObject(kit::Card(this, kCardCentre, kCardSize), "Tiles");
  float height = 0;
  for (auto first = tiles_.begin(); first != tiles_.end();) {
    // A group is a run of neighbouring tiles with one heading, so a heading that comes back later
    // starts a second group.
    const auto end = std::find_if(first, tiles_.end(), [&](const LearnTile& t) { return t.heading != first->heading; });
    height += AddGroup(groups, -height, first - tiles_.begin(), end - first);
    first = end;
  }
  // The groups hang down from 0, so moving them up by half their height centres them.
  groups->SetLocalPosition({0, height / 2});
  playButton_ = AddPlayButton(this, AppText("Play"))->OnTap(std::move(play));
}

float LearnPicker::AddGroup(Ref<Node> card, float top, int first, int count) {
  const int rows = (count + kMostInRow - 1) / kMostInRow;
  // Shares the tiles out evenly rather than filling the first row: 13 tiles make rows of 7 and 6,
  // not of 11 and 2. `count` must be at least 1, or this divides by 0.
  const int columns = (count + rows - 1) / rows;
  const float step = std::min(kRowWidth / columns, kWidestTile);
  AddLabel(card, AppText(tiles_[first].heading), {0, top - kHeadingHeight / 2}, {.colour = kit::kSoftText});
  for (int i = 0; i < count; ++i) {
    const LearnTile& tile = tiles_[first + i];
    const Vec2 place{kit::FromMiddle(i % columns, columns) * step,
                     top - kHeadingHeight - (i / columns + 0.5f) * kRowHeight};
    const kit::ButtonStyle style{.size = {step - kGap, kRowHeight - kGap},
                                 .fontSize = tile.label.size() > kLongestNumber ? 7.f : 10.f,
                                 .name = tile.value};
    buttons_.push_back(
        kit::Button(card, place, AppText(tile.label), style)->OnTap(this, &LearnPicker::Choose, first + i));
  }
  return kHeadingHeight + rows * kRowHeight;
}

void LearnPicker::Choose(int tile) {
  if (tiles_[tile].kind == TileKind::Table) {
    ZavadSave::save->LearnMultNumber = std::stoi(tiles_[tile].value);
  } else {
    ZavadSave::save->LearnMultLevel = tiles_[tile].value;
  }
  ShowChoice();
}

void LearnPicker::ShowChoice() {
  // The two apps keep their choices in the same field, so only one that is on this page counts.
  std::set<TileKind> needed, chosen;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    const bool isChosen = IsChosen(tiles_[i]);
    buttons_[i]->SetToggled(isChosen);
    buttons_[i]->SetColour(isChosen ? kit::kAttention : kit::kCalm);
    needed.insert(tiles_[i].kind);
    if (isChosen) chosen.insert(tiles_[i].kind);
  }
  // A page of tables and halves needs one of each. With table 7 chosen and a saved level that no
  // tile here has, `chosen` lacks Half and the game stays closed.
  if (chosen != needed) return playButton_->DisableButton(AppText("Choose what to learn first."));

  playButton_->EnableButton();
  const ZavadSave& save = *ZavadSave::save;
  // With table 7 the topic is "7|" followed by the level; on a page without tables it is the level
  // alone.
  const std::string table = needed.contains(TileKind::Table) ? fmt::format("{}|", save.LearnMultNumber) : "";
  SetLearnTopic(table + save.LearnMultLevel, playButton_);
}

}  // namespace vorby::menu
