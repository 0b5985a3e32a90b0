/*
 * Draws the track once, then in each frame sets an icon on it for each player. Players, scores and
 * icons share one index, the player's place in the manager's list. LaneHolders settles how far
 * across an icon stands and RaceHeight how high, on a scale that rises with the best score so far.
 */
#include "topics/race/race_bar.h"

#include <algorithm>

#include "framework/kit/layout.h"
#include "framework/kit/palette.h"
#include "texts/app_words.h"
#include "topics/race/ranking.h"

namespace vorby::topics {
namespace {

constexpr int kLanes = 4;
/// The track's foot is the origin.
constexpr float kWidth = 5.4f, kBottom = -0.9f, kFinishLine = 13.7f;
constexpr float kIconSize = 1.15f, kCrowdScale = 0.6f;
constexpr float kGoneOpacity = 0.45f;
/// The share of the way to its place that an icon goes in a frame.
constexpr float kGlide = 0.15f;

void AddFinishLine(Ref<Node> bar) {
  constexpr int kSquares = 16;
  constexpr float kSide = 0.3f;
  AddPanel(bar, {0, kFinishLine}, {kSquares * kSide, 2 * kSide}, kWhite);
  for (int i = 0; i < kSquares; ++i) {
    const Vec2 centre{kSide * kit::FromMiddle(i, kSquares), kFinishLine + kSide * (i % 2 - 0.5f)};
    AddPanel(bar, centre, {kSide, kSide}, kit::kInk);
  }
}

}  // namespace

void RaceBar::Start() {
  constexpr float kTop = kFinishLine + 0.6f;
  maxRange_ = kFirstRaceRange;
  AddPanel(this, {0, (kTop + kBottom) / 2}, {kWidth + 0.2f, kTop - kBottom}, kit::kInk.WithAlpha(0.85f), 0.6f);
  // The rungs stand at the quarters of the range, from 0.7 up to 12.5, under the finish line at
  // 13.7.
  for (int rung = 0; rung <= 4; ++rung) {
    AddPanel(this, {0, RaceHeight(rung, 4)}, {kWidth - 0.6f, 0.07f}, kit::kSpaceLight);
  }
  AddFinishLine(this);
}

void RaceBar::LateUpdate() {
  const std::vector<Ref<multiplayer::PlayerController>>& players = manager_->players();
  const std::vector<int> scores = manager_->scores();
  // The range never shrinks. If somebody reaches 60, a score of 30 stands halfway up, at 6.6, so
  // icons may sink while their scores hold.
  for (const int score : scores) maxRange_ = std::max(maxRange_, score);
  const int own = static_cast<int>(std::find(players.begin(), players.end(), manager_->own()) - players.begin());
  if (own == std::ssize(players)) return;

  const std::vector<int> holders = LaneHolders(scores, own);
  // Fewer than four players share the whole width: two stand at -1.35 and 1.35.
  const int lanes = std::min<int>(players.size(), kLanes);
  for (int i = 0; i < std::ssize(players); ++i) {
    // A player without a lane gets the index after the last holder, which is the shared lane.
    const int lane = static_cast<int>(std::find(holders.begin(), holders.end(), i) - holders.begin());
    const bool inCrowd = lane == std::ssize(holders);
    const float jostle = inCrowd ? 0.25f * (i % 3 - 1) : 0;
    const Vec3 place{kWidth * ((lane + 0.5f) / lanes - 0.5f) + jostle, RaceHeight(scores[i], maxRange_)};
    // A new icon starts at its place, so that it does not glide up from the foot.
    if (i == std::ssize(icons_)) icons_.emplace_back(NewIcon(i == own)).root->SetLocalPosition(place);

    const Icon& icon = icons_[i];
    icon.root->SetLocalPosition({place.x, Lerp(icon.root->localPosition().y, place.y, kGlide)});
    icon.root->SetLocalScale(inCrowd ? kCrowdScale : 1);
    icon.root->SetOpacity(players[i]->racing() || players[i]->finished() ? 1 : kGoneOpacity);
    icon.picture->picture = players[i]->avatar();
    icon.label->SetActive(!inCrowd);
    icon.label->text = i == own ? AppText("You") : std::to_string(scores[i]);
  }
}

RaceBar::Icon RaceBar::NewIcon(bool own) {
  const Colour colour = own ? kit::kAttention : kWhite;
  Icon icon{.root = NewObject(this, "RaceIcon")};
  AddOval(icon.root, {}, Vec2{kIconSize + 0.15f, kIconSize + 0.15f}, colour);
  icon.picture = NewObject(icon.root, "Avatar")->Add<Sprite>();
  icon.picture->size = {kIconSize, kIconSize};
  icon.label = AddLabel(icon.root, "", {0, -1.05}, {.size = 5.6f, .colour = colour});
  return icon;
}

// The pupil comes first and so has the leftmost lane; the others follow by index, not by score.
// NearestRivals needs three players, and it is asked only when there are more than four.
std::vector<int> RaceBar::LaneHolders(const std::vector<int>& scores, int own) const {
  std::vector<int> holders{own};
  const bool crowded = std::ssize(scores) > kLanes;
  const std::vector<int> rivals = crowded ? NearestRivals(scores, own) : std::vector<int>();
  for (int i = 0; i < std::ssize(scores); ++i) {
    if (crowded ? std::count(rivals.begin(), rivals.end(), i) > 0 : i != own) holders.push_back(i);
  }
  return holders;
}

}  // namespace vorby::topics
