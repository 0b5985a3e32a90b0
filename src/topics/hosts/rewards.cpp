/*
 * Turns scores into experience, trophies, coins and outfits for the current app, and writes them
 * to the shared save. RecordRating does the most: it compares the score with the best so far, pays
 * for a gain, may give outfits with a pop-up, and only then overwrites the stored rating and
 * level, which the earlier steps still need. Trophies and outfits are looked up in the catalogue
 * through CurrentRewards.
 */
#include "topics/hosts/rewards.h"

#include "engine/core/numbers.h"
#include "engine/platform/resources.h"
#include "framework/edition.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"
#include "texts/app_words.h"
#include "texts/sheet.h"
#include "topics/hosts/scoring.h"

namespace vorby::topics {
namespace {

constexpr int kCoinsPerRating = 25;
// In the order of the catalogue's outfit columns, so a change here also changes which level each
// pair of columns belongs to.
constexpr int kOutfitLevels[] = {3, 5, 10};
constexpr int kTopAbility = 10;

struct Outfit {
  int level = 0;
  std::string id, picture;
};

struct RatingRewards {
  std::string trophy;
  std::vector<Outfit> outfits;
};

// An app without a row gets an empty trophy and no outfits.
RatingRewards CurrentRewards() {
  RatingRewards rewards;
  ForEachRow("catalogues/rating_rewards", [&](const SheetRow& row) {
    if (row.Text(0) != ZavadSave::save->CurrentApp().id) return;
    rewards.trophy = row.Cell(1);
    // Each level has two columns, an id and a picture: level 3 reads 2 and 3, level 5 reads 4 and
    // 5, level 10 reads 6 and 7. The column moves on even past an empty cell, so a gap does not
    // shift the later outfits.
    int column = 2;
    for (const int level : kOutfitLevels) {
      if (row.Has(column)) rewards.outfits.push_back({level, row.Text(column), row.Text(column + 1)});
      column += 2;
    }
  });
  return rewards;
}

// Gives what the pet lacks at every level up to this one, so a jump from level 2 to 6 gives the
// outfits of both 3 and 5. Returns only the new ones, which may be none.
std::vector<Outfit> GiveOutfits(int ability) {
  std::vector<Outfit> outfits = CurrentRewards().outfits;
  std::erase_if(outfits,
                [&](const Outfit& outfit) { return outfit.level > ability || PetStats().CheckIfOwned(outfit.id); });
  for (const Outfit& outfit : outfits) PetStats().AddItem(outfit.id);
  return outfits;
}

void ShowLevelUp(int ability, const std::vector<Outfit>& outfits) {
  const kit::Dialog popup = kit::Popup({}, "LevelUp", AppText("Level up!"), {20, 14});
  const char* text = ability == kTopAbility
                         ? "Congratulations on reaching level 10! How about trying another topic?"
                         : "Congratulations on the level up! Keep trying to improve your level further!";
  AddLabel(popup.card, AppText(text), {0, 3.3}, {.box = {17, 2.6}, .bold = false});
  for (size_t i = 0; i < outfits.size(); ++i) {
    const float x = 4.6f * kit::FromMiddle(i, outfits.size());
    const Ref<Panel> tile = AddPanel(popup.card, {x, -0.3}, {4, 4}, kit::kCalm, 0.7f);
    const std::string& picture = outfits[i].picture;
    AddSprite(tile, resources::Exists(picture) ? picture : "stock/wrapped-gift", {}, 3)->size = {3, 3};
  }
  if (outfits.empty()) AddSprite(popup.card, "stock/glowing-star", {0, -0.3}, 3.6f);
  const char* note =
      outfits.empty() ? "Levels 3, 5 and 10 each win your Vorby an outfit." : "New outfits for your Vorby!";
  // On one line, which shrinks rather than crowd the key below it.
  AddLabel(popup.card, AppText(note), {0, -3.2}, {.size = 7, .colour = kit::kSpaceLight, .box = {18.4, 1.4}})->wrap =
      false;
  // The tap comes after this function has returned, so the handler holds its own copy of the root.
  kit::Button(popup.card, {0, -5.3}, AppText("OK"), {.size = {6, 2}, .colour = kit::kGo, .name = "OK"})
      ->OnTap([root = popup.root] { Destroy(root); });
}

}  // namespace

void EarnExperience(int points) {
  // An ID that is not a number is passed on as 0.
  ZavadSave::save->UpdatePlayerXP(ParseInt(ZavadSave::save->CurrentApp().backendID).value_or(0), points);
}

void AwardRatingTrophy(int score) {
  if (score >= kThreeGemScore) ZavadSave::save->UnlockTrophy(CurrentRewards().trophy);
}

void RecordRating(int score) {
  ZavadSave& save = *ZavadSave::save;
  ZavadApp& app = save.CurrentApp();
  const int ability = AbilityLevelFor(score);
  Edition& edition = CurrentEdition();
  const std::optional<int> rank =
      edition.Has(Feature::Ranks) ? edition.KeptRank(save.currentApp) : std::optional<int>();
  // A kept rank is turned back into points, so rank 4 asks for more than 600. Without one the bar
  // is the last rating, which may be lower than an earlier one.
  const int best = rank ? kPointsPerLevel * *rank : app.rating;
  if (score > best) {
    // Going from 650 to 1200 lifts the rating from 2 to 4 and earns 50 coins. A better score
    // within the same rating earns none.
    save.ChangeCoins(kCoinsPerRating * (ScoreToRating(score) - ScoreToRating(app.rating)));
    if (ability > app.abilityLevel && edition.Has(Feature::PetOutfits) && ZuraBackgroundProcess::tamabg) {
      ShowLevelUp(ability, GiveOutfits(ability));
    }
    if (rank) edition.KeepRank(save.currentApp, ability);
  }
  save.UpdateRatingProgress(app.backendID, -1);
  app.rating = score;
  app.abilityLevel = ability;
  save.ratingChanged.at(save.currentApp) = true;
}

}  // namespace vorby::topics
