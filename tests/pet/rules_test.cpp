/*
 * Checks the pet's catalogue, sale seasons, looks, nickname filter and opponent. Looks are
 * compared as text: one helper builds a pet's room and ship and writes down the pictures and
 * colours that show, and a test asks whether two such strings match, so no expected picture is
 * stored. Tests that compare looks create a Pilot first and keep it to their end. Reward sheets
 * are checked against the ids gathered from the catalogue, so that loop has to run before them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/particles.h"
#include "engine/render/picture_source.h"
#include "pet/games/rock_paper_scissors.h"
#include "pet/look/avatar.h"
#include "pet/look/background.h"
#include "pet/look/ship.h"
#include "pet/look/zura_vorby.h"
#include "pet/room/nickname.h"
#include "pet/shop/shelves.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"
#include "texts/sheet.h"

namespace vorby::pet {
namespace {

using Type = CosmeticType;

/// Everything that can be seen of a pet at home and in its ship.
std::string LooksOf(const ZuraStats& pet) {
  const Ref<Object> root = NewObject({}, "Looks");
  RoomWindow(root, {}, {8, 6}, 18, pet);
  DressedShip(root, {}, 3, pet);
  std::string looks;
  for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>()) {
    if (!sprite->active() || !sprite->picture) continue;
    // Position and size are not written, so an item that only moved something would count as no
    // change.
    looks += fmt::format("{} {} {} {};", sprite->picture.source()->key, sprite->colour.r, sprite->colour.g,
                         sprite->colour.b);
  }
  for (const Ref<Particles>& trail : root->Child("Ship")->GetAllInChildren<Particles>()) {
    looks += fmt::format("{} {} {};", trail->picture.name(), trail->overLife[5].r, trail->overLife[5].b);
  }
  DestroyNow(root);
  return looks;
}

TEST(PetCatalogue, EveryCosmeticHasAnIdOfItsOwnAndChangesWhatIsSeen) {
  Pilot pilot;
  // The undressed adult is the baseline: each wearer below has the same age and is given one item.
  const std::string plain = LooksOf({.age = 5});
  std::set<std::string> ids;
  std::set<Subject> subjects;
  int alwaysOnSale = 0;
  for (const Cosmetic& item : CosmeticStorage::All()) {
    EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    subjects.insert(item.subject);
    // The bool adds 0 or 1, so this counts the items on sale on 1 July 2026.
    alwaysOnSale += IsOnSale(item.subject, {2026, 7, 1});
    AddIcon(NewObject({}, "Box"), item);
    if (item.type == Type::Music) PlayRoomMusic(item.id);
    // Sounds and games are not in the looks, and a default item would match the baseline. The
    // default is recognised by its address, so `item` must stay a reference, not a copy.
    if (item.type == Type::Music || item.type == Type::Minigames || &item == CosmeticStorage::DefaultOf(item.type))
      continue;
    ZuraStats wearer{.age = 5};
    Slot{item.type}.In(wearer.customisation) = item.id;
    EXPECT_NE(LooksOf(wearer), plain) << item.id;
  }
  for (const Food& food : FoodStorage::All()) EXPECT_TRUE(Picture(food.picture));
  // An exact count: a cosmetic with a new subject needs this number raised.
  EXPECT_EQ(subjects.size(), 20u);
  EXPECT_GE(alwaysOnSale, 100) << "the biggest collection's trophy must be within reach";

  ForEachRow("catalogues/pet/reward_codes", [&](const SheetRow& row) {
    // A row flagged in column 3 is excused; otherwise column 1 must name a cosmetic or a food.
    EXPECT_TRUE(row.Flag(3) || ids.count(row.Text(1)) || FoodStorage::FindFood(row.Text(1))) << row.Text(1);
  });
  ForEachRow("catalogues/rating_rewards", [&](const SheetRow& row) {
    for (const int column : {2, 4, 6}) EXPECT_TRUE(!row.Has(column) || ids.count(row.Text(column))) << row.Cell(column);
  });
  pilot.Step();
}

TEST(PetCatalogue, SeasonsOpenAndCloseOnTheirDays) {
  // The edges matter most: Halloween is still closed at midnight on 24 October, opens a second
  // later, and is closed again at midnight on 7 November.
  const std::tuple<Subject, DateTime, bool> cases[] = {{Subject::Halloween, {2026, 10, 24}, false},
                                                       {Subject::Halloween, {2026, 10, 24, 0, 0, 1}, true},
                                                       {Subject::Halloween, {2026, 11, 6, 23, 59}, true},
                                                       {Subject::Halloween, {2026, 11, 7}, false},
                                                       {Subject::Patrick, {2026, 3, 23, 12}, true},
                                                       {Subject::Patrick, {2026, 3, 24}, false},
                                                       {Subject::Easter, {2026, 4, 30}, true},
                                                       {Subject::Christmas, {2027, 1, 1}, false},
                                                       {Subject::Valentine, {2026, 2, 1}, true},
                                                       {Subject::Exclusive, {2026, 2, 1}, false}};
  for (const auto& [subject, when, onSale] : cases) EXPECT_EQ(IsOnSale(subject, when), onSale) << when.Format();
}

TEST(PetLooks, OnlyAnAdultIsDressedAndAHoodHidesTheHat) {
  Pilot pilot;
  const char outfit[] = R"({"hatId":"h1","clothesId":"c1","leftColorId":"@3"})";
  EXPECT_EQ(LooksOf(OtherPet(4, outfit)), LooksOf({.age = 4}));
  // Eye colour shows from age 2, earlier than clothes, and not yet at age 1.
  EXPECT_NE(LooksOf(OtherPet(2, R"({"eyeColourId":"e1"})")), LooksOf({.age = 2}));
  EXPECT_EQ(LooksOf(OtherPet(1, R"({"eyeColourId":"e1"})")), LooksOf({.age = 1}));
  for (const std::string hood : {"c14", "c33", "cBlueDino", "cGreenDino", "cUnicorn2"}) {
    EXPECT_EQ(LooksOf(OtherPet(5, R"({"hatId":"h1","clothesId":")" + hood + "\"}")),
              LooksOf(OtherPet(5, R"({"clothesId":")" + hood + "\"}")));
  }
  // The ship keeps its own look even at age 0, when the pet wears nothing.
  EXPECT_EQ(DressedShip({}, {}, 2, OtherPet(0, R"({"shipId":"s4"})"))->GetAllInChildren<Particles>().size(), 3u);
}

TEST(PetLooks, WhateverAnotherPlayerSendsMakesAnAvatar) {
  Pilot pilot;
  ZavadSave::Create();
  EXPECT_EQ(LooksOf(OtherPet(-3, "")), LooksOf({.age = 0}));
  // Cut-off JSON, an array instead of an object, and values that do not fit their slots all give
  // the plain adult, and age 99 is brought down to 5.
  for (const char* broken : {"{\"hatId\":", "[1]", R"({"hatId":"b1","shipId":"sc0","leftColorId":"h1","trailId":7})"}) {
    EXPECT_EQ(LooksOf(OtherPet(99, broken)), LooksOf({.age = 5})) << broken;
  }
  const Image avatar = RoundAvatarImage(OtherPet(5, R"({"leftColorId":"@3"})"));
  EXPECT_EQ(avatar.At(0, 0).a, 0);
  EXPECT_EQ(avatar.At(55, 45), Hex(0x6EC1FF)) << "its forehead has the chosen colour";
}

TEST(PetNickname, BannedWordsMatchWhateverTheCapitalsAndSpaces) {
  EXPECT_TRUE(IsBanned("Big Bad Wolf", {"BADWOLF"}));
  // Empty and blank entries must not match, though an empty string is found in every name.
  EXPECT_FALSE(IsBanned("Pip", {"", " ", "pop"}));
  // A lower-case entry is matched by its own case: "pot" is found in "potato" but not in "Potato",
  // while "BADWOLF" above is found across small letters and spaces.
  EXPECT_FALSE(IsBanned("Potato", {"pot"}));
  EXPECT_TRUE(IsBanned("potato", {"pot"}));
}

TEST(PetOpponent, ReadsThePupilsHabits) {
  Pilot pilot;
  // Each call starts a new opponent and gathers the distinct throws of 60 choices; if three were
  // equally likely, one would be missed about once in ten billion calls.
  const auto throwsAfter = [](std::vector<Throw> history, Outcome last, int streak) {
    Opponent opponent;
    for (const Throw yours : history) opponent.Remember(yours, last);
    std::set<Throw> throws;
    for (int i = 0; i < 60; ++i) throws.insert(opponent.Choose(streak));
    return throws;
  };
  EXPECT_EQ(throwsAfter({}, Outcome::Draw, 0).size(), 3u);
  // Rock leads two to one, so the answer is what beats it.
  EXPECT_EQ(throwsAfter({Throw::Rock, Throw::Rock, Throw::Paper}, Outcome::Draw, 0), std::set{Throw::Paper});
  EXPECT_EQ(throwsAfter({Throw::Rock, Throw::Paper}, Outcome::Draw, 0).size(), 1u);
  // After a win at a streak of 4 the same throw is expected again and beaten; at 3 the choice is
  // still open.
  EXPECT_EQ(throwsAfter({Throw::Scissors}, Outcome::Win, 4), std::set{Throw::Rock});
  EXPECT_EQ(throwsAfter({Throw::Scissors}, Outcome::Win, 3).size(), 3u);
  // After a loss with Paper, Rock is never chosen.
  EXPECT_EQ(throwsAfter({Throw::Paper}, Outcome::Loss, 0), (std::set{Throw::Paper, Throw::Scissors}));
}

}  // namespace
}  // namespace vorby::pet
