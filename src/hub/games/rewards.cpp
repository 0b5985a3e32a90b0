// The season's ladder in one subject: the titles, and the coins that each brings.
#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "hub/games/views.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/sheet.h"

namespace vorby::hub {
namespace {

constexpr float kLadderWidth = 11.6f;
constexpr float kLadderY = -2.3f;
constexpr float kAheadOpacity = 0.45f;

/// A row of content/catalogues/season_titles.tsv.
struct SeasonTitle {
  std::string name, picture;
  int checkpoint = 0;
};

// The sheet's order is the ladder's order: a title's index is its step, and checkpoints are added
// up in that order.
std::vector<SeasonTitle> ReadTitles() {
  return LoadSheet("catalogues/season_titles", [](const SheetRow& row) {
    return SeasonTitle{row.Text(0), row.Text(1), row.Int(2, 0)};
  });
}

int ExperienceIn(const ZavadApp& app) {
  for (const PlayerExp& entry : ZavadSave::save->pExp) {
    if (entry.galaxyID == app.backendID) return entry.playerEXP;
  }
  // A subject without an entry starts at the foot of the ladder.
  return 0;
}

int CoinsAt(const ZavadApp& app, int experience) {
  for (const ExpRewards& reward : ZavadSave::save->currentSeason.rewards) {
    // Matches the total experience exactly, not the step, so the caller has to pass the sum of the
    // checkpoints so far.
    if (std::to_string(reward.galaxyid) == app.backendID && reward.expRequired == experience) return reward.coinAmount;
  }
  return 0;
}

// Draws one step of the ladder. A title still ahead is grey and faint but keeps its coins on show;
// a step that brings none gets neither coin nor number.
void Marker(Ref<Node> parent, float x, const SeasonTitle& title, int coins, bool reached) {
  const Ref<Panel> disc = AddOval(parent, {x, kLadderY}, {1.7, 1.7}, reached ? kit::kGo : kit::kLilac);
  const Ref<Sprite> picture = AddSprite(AddOval(disc, {}, {1.4, 1.4}, kWhite), title.picture, {}, 1);
  picture->SetGrey(!reached);
  picture->SetOpacity(reached ? 1 : kAheadOpacity);
  if (reached) AddSprite(disc, "art/ui/right-mark", {0.65, 0.65}, 0.7f);
  if (coins == 0) return;
  AddSprite(disc, "art/ui/coin", {-0.6, -1.4}, 0.65f);
  AddLabel(disc, std::to_string(coins), {-0.2, -1.4},
           {.size = 6, .colour = reached ? kit::kGoText : kit::kSoftText, .align = Align::Left});
}

void CurrentTitle(Ref<Node> banner, const SeasonTitle& title, int level) {
  kit::Glow(banner, {-4.2, 0}, 4.4f, kit::kAttention.WithAlpha(0.6f));
  kit::KeepMoving(AddSprite(banner, title.picture, {-4.2, 0}, 2.8f), kit::Motion::Bob);
  AddLabel(banner, AppText("Level {}", std::to_string(level)), {2.2, 1.35}, {.size = 7, .colour = kit::kCalm});
  AddLabel(banner, AppText(title.name), {2.2, 0.1}, {.size = 13, .colour = kit::kAttention, .name = "SeasonTitle"});
}

}  // namespace

void PopulateRewardScreen(Ref<Node> parent, const ZavadApp& app) {
  const std::vector<SeasonTitle> titles = ReadTitles();
  std::vector<int> checkpoints;
  for (const SeasonTitle& title : titles) checkpoints.push_back(title.checkpoint);
  const SeasonProgress progress = ProgressOn(checkpoints, ExperienceIn(app));

  const Ref<Panel> banner = AddPanel(parent, {0, 1.9}, {kInnerWidth, 4.8}, kit::kSpaceDark, 0.7f);
  banner->bottomColour = kit::kSpaceLight;
  // The level counts the checkpoints passed, so the title held is one index lower. At level 0
  // there is no title yet, and an index of -1 must not be read.
  if (progress.level > 0) CurrentTitle(banner, titles[progress.level - 1], progress.level);
  const std::string experience =
      progress.goal > 0 ? AppText("{}/{} xp", {std::to_string(progress.remaining), std::to_string(progress.goal)})
                        : AppText("Maximum level reached.");
  AddLabel(banner, experience, {2.2, -1.3}, {.size = 7, .colour = kWhite});

  // The share counts each step as equally long, just as the markers below are evenly spaced, so
  // the bar's end meets a marker exactly when that checkpoint is reached.
  kit::Bar(parent, {0, kLadderY}, {kLadderWidth, 0.5})->SetShare(progress.share);
  int needed = 0;
  for (int step = 0; step < std::ssize(titles); ++step) {
    // Turns the separate steps into a running total for CoinsAt(): 0, 100 and 200 become 0, 100
    // and 300.
    needed += titles[step].checkpoint;
    // Spreads the markers from one end of the bar to the other. With five titles, step 0 lies at
    // -5.8, step 2 at 0 and step 4 at 5.8. The cast keeps the division from being done in whole
    // numbers.
    const float x = kLadderWidth * (step / static_cast<float>(titles.size() - 1) - 0.5f);
    Marker(parent, x, titles[step], CoinsAt(app, needed), step < progress.level);
  }
  AddLabel(parent, SeasonEndText(ZavadSave::save->seasonEnd, DateTime::Now()), {0, -5.15},
           {.size = 6.5f, .box = {kInnerWidth, 1.8}, .bold = false});
}

}  // namespace vorby::hub
