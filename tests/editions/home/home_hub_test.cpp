#include <gtest/gtest.h>

#include "editions/home/at_home.h"
#include "engine/platform/preferences.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

int TrophiesOf(BelongsTo subject) {
  int count = 0;
  for (const ZavadTrophy& trophy : ZavadSave::save->trophies) count += trophy.belongsTo == subject;
  return count;
}

TEST(HomeHub, EachSubjectShowsItsOwnTrophiesAndRankAndOpensItsMenu) {
  struct Subject {
    const char* card;
    const char* name;
    const char* rankKey;
    BelongsTo trophies;
    int rank;
  } subjects[] = {
      {"addition", "Addition and Subtraction", "AdditionRank", BelongsTo::Addition, 4},
      {"multiplication", "Multiplication", "MultiplicationRank", BelongsTo::Multiplication, 2},
      {"fractions", "Fractions", "FractionRank", BelongsTo::Fractions, 7},
      {"place-value", "Number and Place Value", "NumPlaceRank", BelongsTo::Number_And_Place, 0},
  };
  const auto pilot = StartAtHome({});
  for (const Subject& subject : subjects) {
    if (subject.rank) prefs::SetInt(subject.rankKey, subject.rank);
  }
  pilot->Tap("Subjects");
  pilot->WaitForScene(kHomeHub);
  pilot->Wait(1);
  EXPECT_EQ(pilot->Read("AppName"), "Addition and Subtraction") << "the first card is chosen at first";
  for (const Subject& subject : subjects) {
    pilot->Tap(subject.card);
    EXPECT_EQ(pilot->Read("AppName"), subject.name);
    EXPECT_EQ(pilot->Read("TrophyCount"), "0/" + std::to_string(TrophiesOf(subject.trophies))) << subject.card;
    if (subject.rank > 0)
      EXPECT_EQ(pilot->Read("Rating"), std::to_string(subject.rank)) << subject.card;
    else
      EXPECT_FALSE(pilot->Sees("Rank")) << subject.card << ": a rank of nothing shows nothing";
  }
  pilot->Tap("addition");
  EXPECT_EQ(ZavadSave::save->allAppInfo[1].abilityLevel, 4);
  EXPECT_EQ(ZavadSave::save->allAppInfo[1].rating, 600);
  pilot->Tap("Play Addition");
  pilot->WaitForScene("App/Menu");
  pilot->Wait(1);
  EXPECT_TRUE(pilot->CanTap("Practice"));
  pilot->Tap("Back");
  pilot->WaitForScene(kHomeHub);
}

}  // namespace
}  // namespace vorby
