/*
 * Plays the pet's scene as a pupil would, with a `Carer` that taps, drags and types, and then
 * checks both the screen and the saved state behind it. That state is shared by the whole program,
 * so a test makes its `Carer` first and only then reads or changes the pet, the outfit or the
 * coins. Most tests start at a chosen age with 3000 coins; those about restarts pass a data folder
 * and a school database from one `Carer` to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "engine/render/screen.h"
#include "framework/settings/music_mixer.h"
#include "pet/account.h"
#include "pet/look/props.h"
#include "pet/room/zura_ai.h"
#include "pet/shop/parental_gate.h"
#include "pet/shop/zura_menu.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "school/scratch_folder.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "service/zura_background_process.h"

namespace vorby::pet {
namespace {

constexpr int kAdult = 5;
constexpr int64_t kDay = 24 * 60 * 60;

Ref<ZuraAI> Ai() { return FindFirst<ZuraAI>(); }
bool Won(const char* id) { return ZavadSave::save->HasUnlockedTrophy(id); }
CurrentCustomisation& Outfit() { return PetStats().customisation; }
// Being found is not enough, since an object of the same name may stand elsewhere in the scene: it
// has to be part of the pet itself.
bool Wears(const char* id) { return Find(id) && Find(id)->IsInside(Ai()->vorby->object()); }

/// A pupil in the pet's scene.
class Carer : public Pilot {
 public:
  explicit Carer(PilotOptions options) : Pilot(options) {
    // "Back" leads to the hub, so an empty one is put in where the program has none. The check
    // keeps a real hub from being entered twice.
    if (!SceneExists("App/Hub")) SceneEntry("App/Hub", [](Scene&) {});
    Open(kPetScene);
  }

  /// With a pet of that age and plenty of coins.
  explicit Carer(int age, std::string game = "mg1") : Carer(PilotOptions{}) {
    Open(kPetScene, [&] {
      PetStats().age = age;
      Outfit().minigameId = game;
      ZavadSave::save->pInfo.state_changed = DateTime::Now().Format();
      ZavadSave::save->coins = 3000;
    });
    StartPlaying();
  }

  // The pause after each tap lets the page it opens settle before the next name is looked for. A
  // test that wants taps in quick succession calls `Tap` itself.
  void Do(std::initializer_list<const char*> taps) {
    for (const char* name : taps) {
      Tap(name);
      Wait(0.6f);
    }
  }

  // The egg hatches at the third tap, and the wait covers the hatching, during which the buttons
  // do nothing.
  void Hatch() {
    for (int tap = 0; tap < 3; ++tap) Tap(Ai()->vorby);
    Wait(3);
  }

  void Enter(std::string_view text) {
    Type(text);
    Key("return");
    Wait(0.6f);
  }

  void Feed(const char* foodId) {
    Do({"Feed"});
    Drag(Where(Find(foodId)), {16, 6});
    Wait(2.2f);
  }

  void WaitForResult() {
    WaitUntil([] { return bool(Find("Result")); });
  }

  /// Follows the cup that was lifted, and taps it or another.
  void PlayCups(bool rightly) {
    Tap("Start");
    Wait(0.4f);
    int lifted = 0;
    const auto cup = [](int i) { return Find(fmt::format("Cup{}", i % 3)); };
    // Shortly after the start one cup is raised, so the highest of the three has the ball. The
    // number is kept and not the place: the cups move about afterwards, but each keeps its name.
    // For a wrong answer the next number is taken, and 3 wraps round to "Cup0".
    for (const int i : {1, 2}) lifted = cup(i)->position().y > cup(lifted)->position().y ? i : lifted;
    EXPECT_FALSE(CanTap("Start")) << "a second start must not disturb the game";
    // Closing is tried in mid-game too, and the question must still come.
    Tap("CloseGame");
    WaitFor("Where is the ball?");
    Tap(cup(rightly ? lifted : lifted + 1));
    WaitUntil([this] { return CanTap("Start"); });
  }
};

// Each `Carer` is a new start of the game on the same device folder and school database. The first
// day, one for each of the ages 2 to 5, and a last look make six. A `Carer` has to be gone before
// the next is made, hence the scopes.
TEST(PetLife, FromEggToDressedAdultOverSixDaysOfRestarts) {
  const school::ScratchFolder folder;
  PilotOptions options{
      .dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db"), .pupil = "noah"};
  // Goes back to the hub and waits there before the game ends, then sets the next start ten
  // minutes more than a day later, so that a birthday is surely due.
  const auto leave = [&](Carer& carer) {
    carer.Do({"Back"});
    carer.WaitForScene("App/Hub");
    carer.Wait(2);
    options.calendarStart += kDay + 600;
  };
  {
    Carer carer(options);
    carer.Key("escape");
    carer.Wait(5);
    EXPECT_FALSE(carer.Sees("Tap ")) << "hints that cannot be followed yet wait for the tutorial";
    for (int box = 0; box < 6; ++box) carer.Do({"NextStage"});
    EXPECT_TRUE(carer.CanTap("Tap to name me!"));
    // An egg can neither eat nor play, so those keys wait for it to hatch and grow, and the shop takes the first place.
    EXPECT_FALSE(carer.CanTap("Feed"));
    EXPECT_FALSE(carer.CanTap("Play"));
    // The place is noted while the shop holds it. After hatching, "Feed" must stand exactly there,
    // with the shop moved to its right.
    const Vec2 firstPlace = carer.Where(Find("Shop"));
    carer.TapAt({16, 14});
    carer.Hatch();
    EXPECT_EQ(PetStats().state, LifeState::Baby);
    EXPECT_FALSE(carer.CanTap("Play"));
    EXPECT_NEAR(carer.Where(Find("Feed")).x, firstPlace.x, 0.01f);
    EXPECT_GT(carer.Where(Find("Shop")).x, firstPlace.x + 1);
    carer.Do({"Nickname"});
    carer.Enter("Pip");
    carer.Do({"Shop", "Buy", "Buy", "Back"});
    carer.Feed("f2");
    EXPECT_EQ(PetStats().food, 75);
    leave(carer);
  }
  for (int age = 2; age <= kAdult; ++age) {
    Carer carer(options);
    ASSERT_EQ(PetStats().state, static_cast<LifeState>(age));
    EXPECT_EQ(carer.Read("Nickname"), "Pip");
    EXPECT_FALSE(carer.CanTap("NextStage"));
    if (age == 2) EXPECT_EQ(PetStats().food, 75 - 33) << "a day away costs 33 points";
    carer.Do({"Shop", "f11", "Buy", "Back"});
    carer.Feed("f11");
    carer.Do({"Play", "Rock"});
    carer.WaitForResult();
    carer.Wait(1.2f);
    carer.Do({"CloseGame"});
    // Clothes are bought only on the adult's day, as younger pets cannot wear them. The last start
    // then shows whether the outfit outlives both a restart and one more birthday.
    if (age == kAdult) carer.Do({"Hats", "h1", "Buy", "Choose", "Colour 1", "@3", "Buy", "Choose", "Back"});
    leave(carer);
  }
  Carer carer(options);
  EXPECT_EQ(PetStats().age, 6);
  EXPECT_TRUE(Wears("h1"));
  EXPECT_EQ(Outfit().leftColorId, "@3") << "growing older keeps the chosen colours";
  for (const char* id : {"T23", "T25", "T26", "T28", "T29"}) EXPECT_TRUE(Won(id)) << id;
}

TEST(PetFeeding, ThePetLikesOrDislikesAFoodByItsAge) {
  Carer carer(4);
  PetStats().food = 40;
  // Two of f14 are given so that one is left to be counted as "×1", while the single f8 must
  // vanish once eaten. The id that no food has must not upset the box.
  for (const char* id : {"f8", "f14", "f14", "fUnknown"}) PetStats().AddItem(id);
  carer.Do({"Feed"});
  // Dropped away from the pet, the food is not eaten: the level stays at 40.
  carer.Drag(carer.Where(Find("f8")), {28, 12});
  carer.Do({"Play"});
  EXPECT_FALSE(carer.CanTap("Rock")) << "the first tap only closes the food box";
  EXPECT_EQ(PetStats().food, 40);

  carer.Feed("f8");
  // Disliked food still feeds, here from 40 to 52; the dislike shows in how the pet acts.
  EXPECT_EQ(PetStats().food, 52);
  EXPECT_EQ(Ai()->vorby->act(), Act::Hate);
  carer.Feed("f14");
  EXPECT_EQ(PetStats().food, 100);
  EXPECT_EQ(Ai()->vorby->act(), Act::Like);
  carer.Do({"Feed"});
  EXPECT_FALSE(Find("f8"));
  EXPECT_EQ(carer.Read("f14"), "×1");
}

// A refused food must not be used up, so both the pet's level and the count in the box stay as
// they were.
TEST(PetFeeding, ABabyTakesOnlyMilkAndBurpsAtTheThirdTap) {
  Carer carer(1);
  PetStats().AddItem("f1");
  const int food = PetStats().food;
  carer.Feed("f1");
  EXPECT_EQ(PetStats().food, food);
  EXPECT_EQ(carer.Read("f1"), "×1");
  for (int tap = 1; tap <= 3; ++tap) {
    carer.Tap(Ai()->vorby);
    EXPECT_EQ(carer.Heard("pet-burp"), tap == 3);
  }
}

TEST(PetShop, ChargesOnceAndNeverMoreThanThereIs) {
  Carer carer(kAdult);
  // Won before the coins are set, so its reward cannot fall into the sums below.
  UnlockTrophy(trophy::kDressed);  // It pays coins.
  ZavadSave::save->coins = 44;
  carer.Do({"Hats", "h1"});
  EXPECT_EQ(carer.Read("PriceLine"), "44 − 40 = 4");
  // The same button first buys and then puts on. Two taps must cost 40 once, leaving 4, and then
  // there is nothing more for it to do.
  carer.Do({"Action", "Action"});
  EXPECT_EQ(GetCoins(), 4);
  EXPECT_EQ(Outfit().hatId, "h1");
  EXPECT_FALSE(carer.CanTap("Action"));

  carer.Do({"hSanta"});
  EXPECT_EQ(carer.Read("Choice"), "Party hat") << "out of season";
  carer.Wait(1);
  carer.Do({"Food", "Buy"});
  // The line shows the shortfall, 4 − 5 = −1, but the purchase is refused and the 4 coins stay.
  EXPECT_EQ(carer.Read("PriceLine"), "4 − 5 = −1");
  EXPECT_TRUE(carer.Sees("can't afford"));
  EXPECT_FALSE(PetStats().CheckIfOwned("f1"));
  EXPECT_EQ(GetCoins(), 4);

  // Taking the hat off must not give it up: it is no longer worn but still owned.
  carer.Do({"Dress up", "Remove", "Back"});
  EXPECT_FALSE(Wears("h1"));
  EXPECT_TRUE(PetStats().CheckIfOwned("h1"));
}

// The purchases must be on disk as soon as they are made, without waiting for the shop to close.
TEST(PetShop, PurchasesSurviveAGameThatIsKilledWithTheShopOpen) {
  const school::ScratchFolder folder;
  PilotOptions options{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")};
  int coins = 0;
  {
    Carer carer(options);
    carer.StartPlaying();
    coins = GetCoins();
    carer.Do({"Toys", "o1", "Buy", "Choose", "Food", "Buy"});
    // The copy is made while the shop is open, so it holds what a killed game would leave.
    // Whatever the first `Carer` saves as it closes goes to the old folder and cannot help the
    // second.
    std::filesystem::copy(options.dataFolder, folder.File("killed"), std::filesystem::copy_options::recursive);
  }
  options.dataFolder = folder.File("killed");
  Carer carer(options);
  EXPECT_TRUE(PetStats().CheckIfOwned("o1") && PetStats().CheckIfOwned("f2"));
  EXPECT_EQ(Outfit().objectId, "o1");
  EXPECT_EQ(GetCoins(), coins - 60 - 5);
}

TEST(PetShop, ShowsTheUsualColoursAsChosenAndAHatTriedOnOverACostume) {
  Carer carer(kAdult);
  carer.Do({"Colour 1", "@1"});
  EXPECT_EQ(carer.Read("Verdict"), "Chosen!");
  // The costume is put on directly, and the hat is only picked, not bought. The pet in the menu
  // must show the hat, while the real outfit keeps its costume.
  Outfit().clothesId = "c14";
  carer.Do({"Hats", "h1"});
  const std::vector<Ref<Sprite>> shown = Find("MenuVorby")->GetAllInChildren<Sprite>();
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](Ref<Sprite> part) { return part->name() == "h1"; }));
  EXPECT_EQ(Outfit().clothesId, "c14");
}

TEST(PetShop, AToddlerGetsARoomAndEyesButNoClothes) {
  Carer carer(2);
  // Kept to compare with later: choosing new eyes has to make a new picture for the rest of the
  // game.
  const Picture avatar = ZuraBackgroundProcess::tamabg->squareAvatar;
  ASSERT_TRUE(avatar);
  carer.Do({"Hats", "h1"});
  EXPECT_FALSE(carer.CanTap("Action"));
  carer.Do({"Eyes", "e1", "Buy", "Choose"});
  EXPECT_NE(ZuraBackgroundProcess::tamabg->squareAvatar, avatar);
  carer.Do({"Room and ship", "b2", "Buy", "Choose", "Toys", "o1", "Buy", "Choose", "Friends", "p3", "Buy", "Choose"});
  // mu1 is bought and chosen, mu2 only tried. The shop plays the tried tune, and going back must
  // return to the chosen one.
  carer.Do({"Music", "mu1", "Buy", "Choose", "mu2"});
  EXPECT_EQ(MusicMixer::Create()->tune(), "Meso");
  EXPECT_TRUE(Won("T32"));
  EXPECT_FALSE(Won("T28"));

  carer.Do({"Back"});
  EXPECT_EQ(MusicMixer::Create()->tune(), "Reravezud");
  EXPECT_TRUE(Find("b2") && Find("p3"));
  const Ref<Football> ball = FindFirst<Football>();
  const Vec2 rest = carer.Where(ball);
  carer.Drag(rest, rest + Vec2{-2, 5});
  EXPECT_GT(carer.Where(ball).y, rest.y + 0.5f);

  // The shop was left at Music. A plain "Buy" must now take f1, the first food, and not something
  // from the page last seen.
  carer.Do({"Shop", "Buy"});
  EXPECT_TRUE(PetStats().CheckIfOwned("f1")) << "the strip is back on its first page";
}

TEST(PetRoom, ALostBallComesBackACompanionWandersAndAToyDances) {
  Carer carer(2);
  Outfit().objectId = "o1";
  Outfit().petId = "p3";
  // The toy and the companion were written straight into the outfit, so they are looked up only
  // after "More" has been opened and shut.
  carer.Do({"More", "CloseMore"});
  const Ref<Football> ball = FindFirst<Football>();
  const Vec2 rest = carer.Where(ball), companion = carer.Where(Find("p3"));
  // A hard throw to the far side. In the 25 seconds that follow, the ball has to come to rest at
  // its old height and not too far off, and the companion must have moved by itself.
  carer.Drag(rest, {1, 9}, 1);
  carer.Wait(25);
  EXPECT_LT(Distance(carer.Where(ball), rest), 15);
  EXPECT_NEAR(carer.Where(ball).y, rest.y, 0.1f);
  EXPECT_NE(carer.Where(Find("p3")).x, companion.x);

  carer.Do({"Toys", "o3", "Buy", "Choose", "Back"});
  for (const bool dancing : {true, false}) {
    carer.Tap("o3");
    EXPECT_EQ(FindFirst<ToggleAnimation>()->itemOn, dancing);
  }
}

TEST(PetRoom, NothingOpensWhileTheEggHatches) {
  Carer carer(0);
  // Plain taps, because the pauses in `Do` would add up to the 3 seconds that hatching takes, and
  // the last buttons would be tried too late. "Back" is among them, so the scene must not be left
  // either.
  for (int tap = 0; tap < 3; ++tap) carer.Tap(Ai()->vorby);
  for (const char* button : {"Shop", "Hats", "More", "Nickname", "Back"}) carer.Tap(button);
  carer.Wait(3);
  EXPECT_FALSE(FindFirst<ZuraMenu>()->menuOpen());
  EXPECT_EQ(PetStats().age, 1);
  carer.Do({"Shop"});
  EXPECT_TRUE(carer.CanTap("Buy"));
}

TEST(PetRoom, OnATallerScreenTheTopRowKeepsToItsTopAndTheButtonsToItsFoot) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Carer carer(PilotOptions{.width = width, .height = height});
    carer.Wait(1);
    const Rect screen = Screen();
    // Measures the panel within the named object or, if it has none, the one around it. A name
    // that is not found is reported and gives an empty box, so the other names are still looked
    // at.
    const auto box = [](const char* name) {
      const Ref<Object> found = Find(name);
      EXPECT_TRUE(found) << name;
      if (!found) return Rect{};
      const Ref<Panel> inside = found->GetInChildren<Panel>();
      return (inside ? inside : found->GetInParents<Panel>())->bounds();
    };
    for (const char* top : {"Back", "Nickname", "Coins"}) EXPECT_GT(box(top).max.y, screen.max.y - 1.2f) << top;
    for (const char* foot : {"Shop", "More"}) EXPECT_LT(box(foot).min.y, screen.min.y + 1) << foot;
  }
}

TEST(PetRoom, TheEggAfterAnAbductionHatchesThoughABirthdayWasDue) {
  Carer carer(kAdult);
  // Two days back, so a birthday is overdue when the pet is taken. The egg that replaces it must
  // hatch to age 1 like any other, with full food and the hat it had before.
  ZavadSave::save->pInfo.state_changed = DateTime::Now().AddDays(-2).Format();
  carer.Do({"Hats", "h1", "Buy", "Choose"});
  Ai()->Abduct();
  carer.WaitFor("flown home");
  carer.Do({"OK"});
  carer.Wait(1);
  EXPECT_EQ(PetStats().state, LifeState::Egg);
  EXPECT_EQ(PetStats().food, 100);
  carer.Hatch();
  EXPECT_EQ(PetStats().age, 1);
  EXPECT_EQ(Outfit().hatId, "h1");
}

TEST(PetNickname, IsCheckedCutAndNeverHoldsThePupil) {
  Carer carer(1);
  carer.Do({"Nickname"});
  // Without the picture and the spaces nothing is left, so this counts as no name.
  carer.Enter(" 🙂 ");
  EXPECT_TRUE(carer.Sees("Type a name first."));
  // The space does not hide the word from the check.
  carer.Enter("Stu Pid");
  EXPECT_TRUE(carer.Sees("not allowed"));
  EXPECT_EQ(Nickname(), "Vorby");

  carer.Do({"OK", "Nickname"});
  // Half a name is typed and the box closed, which must leave the next try unharmed. The long name
  // has 26 characters and is cut to 20, with no space left at its end.
  carer.Type("abc");
  carer.Key("left");
  carer.Do({"CloseBox", "Nickname"});
  carer.Enter("Sir Wigglesworth the Third");
  EXPECT_EQ(Nickname(), "Sir Wigglesworth the");

  // From here every request fails, the check of the name among them. The old name has to stay, and
  // the pupil must still be able to close the box and leave.
  http::SetTransport([](const HttpRequest&) { return HttpResponse{.status = 503}; });
  carer.Do({"Nickname"});
  carer.Enter("Pip");
  EXPECT_TRUE(carer.Sees("Try again."));
  EXPECT_EQ(Nickname(), "Sir Wigglesworth the");
  carer.Do({"CloseBox", "Back"});
  EXPECT_NE(CurrentScenePath(), kPetScene);
}

TEST(PetMore, ACodeGrantsItsRewardsAndOnlyTheRightAnswerPassesTheGate) {
  Carer carer(kAdult);
  carer.Do({"More"});
  for (const char* code : {"spud", "SPUD", "PLAYTIME", "MILKY"}) {
    // Looks at what the codes before this one have done. The hat must still be missing when "SPUD"
    // comes up, so "spud" in small letters granted nothing, and must be worn from "PLAYTIME" on.
    EXPECT_EQ(Wears("hPotato"), code != std::string("spud") && code != std::string("SPUD"));
    carer.Do({"Reward code"});
    carer.Enter(code);
    carer.Do({"CloseBox"});
  }
  EXPECT_TRUE(Won("T29"));
  EXPECT_EQ(Outfit().minigameId, "mg2");
  EXPECT_EQ(PetStats().collectables.back().quantity, 3);

  // The right answers to the different questions the gate may ask, as the test cannot tell which
  // one will come up.
  const std::set<std::string> rightAnswers{"A mortgage", "Inflation", "Interest", "Jane Austen", "25th"};
  carer.Do({"Grown-ups", "CloseGate"});
  EXPECT_FALSE(carer.Sees("For grown-ups"));
  for (const bool rightly : {false, true}) {
    carer.Do({"Grown-ups"});
    EXPECT_FALSE(carer.CanTap("CloseCashShop"));
    const std::vector<Ref<GenericMenus>> answers = FindFirst<ParentalGate>()->answers;
    // Taps the first answer that is in the set or, in the wrong round, the first that is not. The
    // wrong one goes first, and must leave the gate ready to be asked again.
    carer.Tap(*std::find_if(answers.begin(), answers.end(),
                            [&](const auto& answer) { return rightAnswers.count(answer->label->text) == rightly; }));
    carer.Wait(0.5f);
    EXPECT_EQ(carer.CanTap("CloseCashShop"), rightly);
  }
}

TEST(PetGames, RockPaperScissorsCanBeOutwittedAndEveryOutcomeCheersThePet) {
  Carer carer(2);
  const std::map<std::string, int> gains{{"You win!", 20}, {"Your pet wins!", 15}, {"It's a draw!", 10}};
  const char* throws[] = {"Rock", "Paper", "Scissors"};
  // Rock is 0, paper 1 and scissors 2, so one step up beats a throw. Two steps up give what the
  // throw itself beats: for rock, (0 + 2) % 3 is 2, scissors.
  const auto beats = [](int other) { return (other + 1) % 3; };
  carer.Do({"Play"});
  // The pet answers the child's last throw, which a child soon sees: after the child's win it throws what beats it;
  // after a loss it throws it again or what beats it; after a draw it beats the child's favourite, or throws its own
  // again while two are favourites. Three wins in a row rattle it, and it throws at random.
  int wins = 0, streak = 0, mine = 0, its = 0;
  std::string last;
  std::array<int, 3> thrown{};
  for (int turn = 0; turn < 12; ++turn) {
    const int most = *std::max_element(thrown.begin(), thrown.end());
    const auto favourites = std::count(thrown.begin(), thrown.end(), most);
    // With nothing thrown yet, after a third win in a row, or after a draw with all throws equally
    // common, the pet cannot be foreseen, and no result is expected below.
    const bool atRandom = last.empty() || streak == 3 || (last == "It's a draw!" && favourites == 3);
    if (atRandom) {
      mine = 0;
    } else if (last == "You win!") {
      // After a win with rock the pet throws paper, so the answer is scissors, two steps from
      // rock.
      mine = beats(beats(mine));
    } else if (last == "Your pet wins!") {
      mine = beats(mine);  // beats its copy, and draws with what beats the last
    } else if (favourites == 1) {
      // With rock as the one favourite the pet throws paper, and again two steps up wins.
      mine = beats(beats(static_cast<int>(std::find(thrown.begin(), thrown.end(), most) - thrown.begin())));
    } else {
      mine = beats(its);
    }
    // After a loss the pet has two choices, so the answer promises only not to lose. In the other
    // foreseen cases it must win.
    const bool sure = !atRandom && last != "Your pet wins!";
    // Set low each turn, so that the gain can be read off without meeting the upper limit: a win
    // makes 10 + 20 = 30.
    PetStats().happiness = 10;
    // The taps after the throw come while the turn is being played and must change neither the
    // throw nor the result.
    carer.Do({throws[mine], "Paper", "CloseGame"});
    carer.WaitForResult();
    last = carer.Read("Result");
    EXPECT_EQ(PetStats().happiness, 10 + gains.at(last));
    if (!atRandom) EXPECT_NE(last, "Your pet wins!") << "turn " << turn;
    if (sure) EXPECT_EQ(last, "You win!") << "turn " << turn;
    ++thrown[mine];
    if (last == "You win!") {
      // The pet's throw is worked out from the result: what the child's beats after a win, what
      // beats it after a loss, the same after a draw. A draw leaves the streak as it was.
      ++wins, ++streak, its = beats(beats(mine));
    } else if (last == "Your pet wins!") {
      streak = 0, its = beats(mine);
    } else {
      its = mine;
    }
    carer.Wait(1.1f);
  }
  EXPECT_EQ(carer.Read("You"), std::to_string(wins));
}

// The streak must count each win, and one wrong cup must set it back to 0. Only after a finished
// game does "CloseGame" lead back to the room.
TEST(PetGames, FollowingTheCupWinsAtEveryDifficulty) {
  Carer carer(2, "mg2");
  carer.Do({"Play"});
  for (int game = 0; game < 6; ++game) carer.PlayCups(true);
  EXPECT_EQ(carer.Read("WinStreak"), "6");
  EXPECT_EQ(PetStats().happiness, 100);
  carer.PlayCups(false);
  EXPECT_EQ(carer.Read("WinStreak"), "0");
  carer.Do({"CloseGame"});
  EXPECT_TRUE(carer.CanTap("Feed"));
}

TEST(PetGames, ThreeNoughtsInARowWin) {
  Carer carer(2, "mg3");
  // Leaves a game after one move and comes back, so the loop below also shows that an unfinished
  // game does not spoil the next.
  carer.Do({"Play", "Start", "Space4", "CloseGame", "Play"});
  for (int game = 0; game < 6 && carer.Read("WinStreak") == "0"; ++game) {
    carer.Do({"Start"});
    // Centre first, then the corners, then the sides. The list names every space, so a game always
    // has a move left until its result is there, though some taps fall on spaces already taken.
    // One win in six games is enough.
    for (const int space : {4, 0, 8, 2, 6, 1, 7, 3, 5}) {
      if (Find("Result")) break;
      carer.Tap(fmt::format("Space{}", space));
      carer.Wait(1.1f);
    }
    ASSERT_TRUE(Find("Result"));
  }
  EXPECT_EQ(carer.Read("Result"), "You win!");
}

// A separate `Carer` for each small game, since the pet's toy decides which one "Play" opens and
// random taps would seldom change it.
TEST(PetRoom, RandomPlayFindsNoErrorAndNoDebt) {
  for (const char* game : {"mg1", "mg2", "mg3"}) {
    Carer carer(kAdult, game);
    PlayAsMonkey(carer, kPetScene, 90);
    EXPECT_GE(GetCoins(), 0);
  }
}

}  // namespace
}  // namespace vorby::pet
