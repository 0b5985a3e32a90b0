// What the topic games give for a good result. content/catalogues/rating_rewards.tsv has each app's trophy and outfits.
#pragma once

namespace vorby::topics {

/// Adds experience in the current app.
void EarnExperience(int points);
/// Unlocks the current app's trophy when a rated score is high enough.
void AwardRatingTrophy(int score);
/// Makes a rating game's score the current app's rating, lower or higher. A better one than before earns coins, and a
/// new ability level a pop-up with outfits for the pet.
void RecordRating(int score);

}  // namespace vorby::topics
