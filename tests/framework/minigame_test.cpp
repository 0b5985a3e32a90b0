#include "framework/kit/minigame.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/routine.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/keypads.h"
#include "framework/kit/message_box.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/answer_typing.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "framework/scene_change.h"
#include "framework/widgets/scroll_view.h"
#include "framework/widgets/tooltips.h"
#include "pilot/pilot.h"
#include "pilot/test_edition.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

constexpr char kScene[] = "Test/Minigame";

const SceneEntry kEntry(kScene, [](Scene& scene) {
  const auto game = kit::Minigame<GenericSettings>(
      scene, {.title = "Sample", .goal = "Win.", .howToPlay = {{"First page"}, {"Second page"}}, .seconds = 75});
  game->controls.push_back(kit::Button(scene, {16, 4}, "Point")->OnTap(game, &GenericSettings::IncreaseScore, 20));
});

constexpr char kQuittingScene[] = "Test/Quitting";

struct HandsInOnLeaving : GenericSettings {
  void OnQuit() override { ZavadSave::save->SetScore(ZavadSave::save->levels.front().id, 999); }
};

const SceneEntry kQuittingEntry(kQuittingScene, [](Scene& scene) { kit::Minigame<HandsInOnLeaving>(scene, {}); });

constexpr char kWatchingScene[] = "Test/Watching";

/// A throw that lands, and is scored, long after the tap that threw it.
struct SlowThrow : GenericSettings {
  static constexpr float kFlight = 25;
  void Throw() { StartRoutine(Fly()); }
  Routine Fly() {
    co_await Seconds(kFlight);
    IncreaseScore(10);
    GiveFeedback({16, 9, 0}, true);
  }
};

const SceneEntry kWatchingEntry(kWatchingScene, [](Scene& scene) {
  const auto game = kit::Minigame<SlowThrow>(scene, {.title = "Sample", .goal = "Win.", .seconds = 600});
  game->controls.push_back(kit::Button(scene, {16, 4}, "Throw")->OnTap(game, &SlowThrow::Throw));
});

int Experience() {
  int total = 0;
  for (const PlayerExp& entry : ZavadSave::save->pExp) total += entry.playerEXP;
  return total;
}

TEST(Minigame, WaitsOnItsStartPageAndPausesForHelpAndIdleness) {
  Pilot pilot(kScene, {.mouse = true});
  pilot.Wait(40);
  EXPECT_FALSE(pilot.CanTap("Point"));
  pilot.Tap("Play");
  pilot.Tap("Point");
  pilot.Wait(13.5f);
  EXPECT_EQ(pilot.Read("Timer"), "1:01");
  EXPECT_EQ(pilot.Read("Score"), "20");

  pilot.Tap("Help");
  pilot.Tap("Gameplay");
  pilot.Tap("Next");
  pilot.Tap("Next");
  EXPECT_TRUE(pilot.Sees("Second page") && pilot.Sees("2/2"));
  pilot.Wait(100);
  pilot.Tap("Close");
  pilot.Tap("Continue");
  pilot.Wait(100);
  EXPECT_TRUE(pilot.Sees("Continue"));
  EXPECT_NEAR(GenericSettings::Current()->timeCount, 31, 1);
}

// A play-through that stops playing waits for an end that the idle pause keeps away for ever: it fails at once, saying
// so, rather than run on until the test's time is up.
TEST(Minigame, APlayThatHasStoppedFailsRatherThanWaitForEver) {
  Pilot pilot(kScene, {.mouse = true});
  pilot.Tap("Play");
  try {
    pilot.WaitUntil([&] { return pilot.GameOver(); }, 24 * 60 * 60);
    ADD_FAILURE() << "the paused game ended";
  } catch (const std::runtime_error& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr("nothing was touched for 60 minutes: the play has stopped"));
  }
}

// The game pauses itself for a pupil who has gone, not for one who holds on, steers or watches what they started.
TEST(Minigame, PausesItselfWhenThePupilHasGoneButNotWhileTheyPlayWithoutPressing) {
  Pilot pilot(kWatchingScene);
  pilot.Tap("Play");
  const auto paused = [&] { return pilot.Sees("Continue"); };

  pilot.KeyDown("right");  // steering with a key held down, as long as it takes
  pilot.Wait(70);
  pilot.KeyUp("right");
  pilot.Press({4, 8});  // and with a finger that rests on the screen
  pilot.Wait(70);
  pilot.Release();
  EXPECT_FALSE(paused());

  // Watching a throw land and being told that it scored, then reading what it scored.
  pilot.Tap("Throw");
  pilot.Wait(SlowThrow::kFlight + 20);
  EXPECT_FALSE(paused()) << "watching a throw, which scored " << pilot.Score();
  // Gone since: the pause comes once the game has had nothing to say for as long.
  pilot.Wait(11);
  EXPECT_TRUE(paused());
  pilot.Tap("Continue");

  // Points that the game gives by itself count only while the pupil may still be there to see them.
  const Ref<GenericSettings> game = GenericSettings::Current();
  pilot.Wait(25);
  game->IncreaseScore(5);
  pilot.Wait(25);
  game->IncreaseScore(5);
  pilot.Wait(6);
  EXPECT_TRUE(paused()) << "56 s after the last touch, and 31 s after the last points that may have been seen";
  pilot.Tap("Continue");

  pilot.Wait(2);
  input::Post({.type = input::Event::Type::Hidden});
  pilot.Step(2);
  EXPECT_TRUE(paused()) << "as the window is hidden";
}

TEST(Minigame, EscapeLeavesFromTheStartPage) {
  Pilot pilot(kScene, {.mouse = true});
  TestEdition& edition = UseTestEdition();
  pilot.Key("escape");
  EXPECT_THAT(edition.left, testing::ElementsAre(GameKind::Level));
}

TEST(Minigame, EscapePausesClosesTheSettingsAndResumes) {
  Pilot pilot(kScene, {.mouse = true});
  pilot.Tap("Play");
  pilot.Key("escape");
  EXPECT_TRUE(pilot.Sees("Continue"));
  EXPECT_FALSE(pilot.CanTap("Point"));

  pilot.Tap("Settings");
  EXPECT_TRUE(pilot.CanTap("Volume"));
  pilot.Key("escape");
  EXPECT_FALSE(pilot.CanTap("Volume"));
  EXPECT_TRUE(pilot.Sees("Continue"));

  pilot.Key("escape");
  EXPECT_TRUE(pilot.CanTap("Point"));
  const std::string before = pilot.Read("Timer");
  pilot.Wait(2);
  EXPECT_NE(pilot.Read("Timer"), before);
  pilot.Key("escape");
  EXPECT_TRUE(pilot.Sees("Continue"));
}

TEST(MessageBox, EscapeClosesItWithoutChoosing) {
  Pilot pilot;
  bool left = false;
  kit::ShowMessageBox({}, {.name = "Leaving", .title = "Leave?"},
                      {{"Leave", kit::kStop, [&] { left = true; }}, {"Stay"}});
  EXPECT_TRUE(pilot.CanTap("Stay"));
  pilot.Key("escape");
  EXPECT_FALSE(pilot.CanTap("Stay"));
  EXPECT_FALSE(left);
}

TEST(Minigame, EachBandPaysItsExperienceOnceAndOffersToTryAgain) {
  const std::tuple<int, const char*, int> kBands[] = {
      {399, "Try Again!", 10}, {400, "Well Done", 50}, {799, "Well Done", 50}, {800, "You Win!", 100}};
  for (const auto& [score, verdict, experience] : kBands) {
    Pilot pilot(kScene);
    const int before = Experience();
    pilot.Tap("Play");
    GenericSettings::Current()->SetScore(score);
    Find("Player")->Send("EndGame");
    Find("Player")->Send("EndGame");
    pilot.Wait(1);
    EXPECT_EQ(pilot.Read("EndGameText"), verdict);
    EXPECT_EQ(pilot.Read("Restart"), "Try Again");
    EXPECT_EQ(Experience() - before, experience) << score;
  }
}

TEST(Minigame, APlayStopsAtAnEndThatItHasNotSeenAndTheEndPageIsStillThereToTap) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Point");
  // In play, a place asked of nothing fails, saying what the test asked.
  try {
    pilot.Where(Find("Nowhere"));
    ADD_FAILURE() << "found where nothing is";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("a Find that found nothing"), std::string::npos) << error.what();
  }
  GenericSettings::Current()->EndGame();
  ASSERT_TRUE(pilot.EndUnseen());
  // What a test that does not know yet does next: taps its game's button, swipes over the end page's buttons, presses
  // where its button has gone from and reads it, waits for the next question and types its answer.
  pilot.Tap("Point");
  EXPECT_FALSE(pilot.CanTap("Point"));
  pilot.Drag(pilot.Where(Find("Restart")), pilot.Where(Find("Exit")));
  pilot.Press(pilot.Where(Find("Point")));
  pilot.Release();
  pilot.TapAt(pilot.Where(Find("Exit")));
  pilot.Key("escape");
  EXPECT_EQ(pilot.Read("Point"), "Point")
      << "an expectation of the play after an end that it has not seen is set aside";
  pilot.WaitFor("Next question", 1);
  pilot.WaitUntil([] { return false; }, 1);
  pilot.Type("12");
  EXPECT_EQ(CurrentScenePath(), kScene);
  EXPECT_TRUE(pilot.EndUnseen());
  // The loop of the play asks, and the verdict is read from the end page, whose buttons tap as ever.
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_FALSE(pilot.EndUnseen());
  EXPECT_EQ(pilot.Read("EndScore"), "20");
  pilot.Tap("Back to menu");
  pilot.WaitUntil([] { return CurrentScenePath() != kScene; });
}

TEST(Minigame, TheDailyWorkoutPaysOnceADayAndLeadsBackToTheHub) {
  Pilot pilot(PilotOptions{.stopOnError = false});
  pilot.Open(kScene, [] { ZavadSave::save->dailyWorkout = true; });
  std::vector<int> earned;
  for (int game = 0; game < 2; ++game) {
    if (game > 0) pilot.Tap("Restart");
    const int before = ZavadSave::save->coins;
    pilot.Tap("Play");
    GenericSettings::Current()->EndGame();
    earned.push_back(ZavadSave::save->coins - before);
  }
  EXPECT_THAT(earned, testing::ElementsAre(300, 0));
  pilot.Tap("Exit");
  EXPECT_EQ(LoadingScreen::stage, "App/Hub");
  EXPECT_FALSE(ZavadSave::save->dailyWorkout);
}

TEST(Minigame, HandsInWhatWasPlayedHoweverThePupilLeavesThePausePage) {
  for (const char* way : {"Log out", "Quit"}) {
    Pilot pilot(kQuittingScene);
    const Ref<ZavadSave> save = ZavadSave::save;
    for (const char* button : {"Play", "Pause", "Settings", way}) pilot.Tap(button);
    EXPECT_EQ(save->levels.front().score, 999) << way;
  }
}

TEST(Minigame, HandsItsResultToTheEditionOnceAndLeavesThroughIt) {
  Pilot pilot(kScene);
  TestEdition& edition = UseTestEdition();
  pilot.Tap("Play");
  pilot.Tap("Point");
  Find("Player")->Send("EndGame");
  Find("Player")->Send("EndGame");
  ASSERT_TRUE(pilot.GameOver());
  ASSERT_EQ(edition.results.size(), 1u);
  const GameResult& result = edition.results[0];
  EXPECT_EQ(result.kind, GameKind::Level);
  EXPECT_EQ(result.score, 20);
  EXPECT_EQ(result.gems, 1);
  EXPECT_FALSE(result.learnMode || result.answers);
  pilot.Tap("Exit");
  EXPECT_THAT(edition.left, testing::ElementsAre(GameKind::Level));
}

TEST(Minigame, TypingGoesIntoTheSlotTappedLastAndOnlyInAGameThatTypes) {
  for (const bool types : {true, false}) {
    Pilot pilot(kScene);
    if (types) GenericSettings::Current()->Add<AnswerTyping>();
    std::vector<Ref<GenericSelection>> slots;
    for (const float x : {10, 20}) {
      const Ref<Label> text = kit::Sign({}, {x, 9}, {3, 2}, "");
      const auto slot = text->object()->Add<GenericSelection>();
      slot->text = text;
      slot->characterLimit = 3;
      AddBox(slot, {3, 2});
      slots.push_back(slot);
    }
    pilot.Tap("Play");
    pilot.TapAt({10, 9});
    pilot.TapAt({20, 9});
    const Ref<AnswerTyping> typing = AnswerTyping::Current();
    ASSERT_EQ(static_cast<bool>(typing), types);
    if (!types) continue;
    for (const char* key : {"1", "2", "Delete", "3", "4", "5"}) typing->InputKey(key);
    EXPECT_EQ(slots[0]->text->text + "|" + slots[1]->text->text, "|134");
    EXPECT_EQ(slots[1]->mark(), GenericSelection::Mark::Selected);
    EXPECT_EQ(slots[0]->mark(), GenericSelection::Mark::None);
    typing->AnswerAttempt(true);
    typing->InputKey("Clear");
    EXPECT_EQ(slots[1]->text->text, "");
    EXPECT_EQ(slots[1]->mark(), GenericSelection::Mark::Right);
  }
}

TEST(Minigame, TimeLeftBecomesScore) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto bonus = GenericSettings::Current()->Add<GenericTimeToScore>();
  bonus->scoreIncreaseAmount = 10;
  bonus->StartConvertingTimeToScore();
  for (const char* button : {"Point", "Pause", "Help"}) EXPECT_FALSE(pilot.CanTap(button)) << button;
  MainCamera()->Send("Pause");
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 6);
  EXPECT_EQ(pilot.Score(), 740);
}

TEST(AnswerBoxes, AnAnswerGoesIntoTheNearerBoxOrSlidesHome) {
  Pilot pilot;
  const auto answer = kit::Sign({}, {4, 4}, {2, 2}, "7")->Add<GenericAnswerBoxes>();
  AddBox(answer, {2, 2});
  std::vector<Ref<Label>> boxes;
  for (float x : {20, 22})
    AddTriggerBox(boxes.emplace_back(kit::Sign({}, {x, 9}, {2, 2}, ""))->Add<GenericBoxes>(), {2, 2});

  pilot.Drag(Vec2{4, 4}, Vec2{12, 12});
  pilot.Wait(1);
  EXPECT_EQ(answer->position(), Vec3(4, 4));
  pilot.Drag(Vec2{4, 4}, Vec2{21.3, 9});
  EXPECT_EQ(boxes[0]->text + "|" + boxes[1]->text, "|7");
  EXPECT_FALSE(answer);
}

TEST(AnswerBoxes, OneLetGoPassesInFrontOfWhatStandsInItsWayAndSettlesAtItsOwnOrder) {
  for (const bool slides : {true, false}) {
    SCOPED_TRACE(slides ? "slides home" : "is put home by the game");
    Pilot pilot;
    // A mammoth between the answer's home and where it is let go, in front of the scene but behind the answers.
    const Ref<Label> mammoth = kit::Sign({}, {12, 8}, {4, 4}, "Mammoth");
    mammoth->object()->SetOrder(1);
    const auto answer = kit::Sign({}, {4, 4}, {2, 2}, "7")->Add<GenericAnswerBoxes>();
    AddBox(answer, {2, 2});
    answer->SetOrder(5);
    answer->restingOrder = 5;
    answer->SlideBack = slides;
    if (!slides) answer->onLetGo = [](Ref<GenericAnswerBoxes> box) { box->SetLocalPosition(box->boxPos); };
    const auto inFront = [&] {
      const std::vector<SeenText> texts = pilot.Texts();
      const auto at = [&](std::string_view text) {
        return std::ranges::find_if(texts, [&](const SeenText& seen) { return seen.text == text; }) - texts.begin();
      };
      return at("7") > at("Mammoth");
    };
    pilot.Drag(Vec2{4, 4}, Vec2{20, 12});
    if (slides) {
      pilot.Wait(0.3f);
      ASSERT_TRUE(answer->IsTransition());
      EXPECT_TRUE(inFront()) << "on its way home";
      pilot.Wait(2);
    }
    EXPECT_EQ(answer->position(), Vec3(4, 4));
    EXPECT_TRUE(inFront()) << "at home";

    pilot.Drag(Vec2{4, 4}, Vec2{20, 12});
    pilot.Drag(answer->position().xy(), Vec2{12, 4});
    pilot.Wait(2);
    EXPECT_TRUE(inFront()) << "caught again on its way home, and let go";
  }
}

TEST(AnswerBoxes, TheHintShrinksAsTheScoreGrows) {
  for (const auto& [score, hint] : {std::pair(0, "elep"), {150, "ele"}, {250, "e"}, {400, ""}}) {
    EXPECT_EQ(GenericSelection::GetPartialFill("elephant", score), hint);
  }
  EXPECT_EQ(GenericSelection::GetLetterScore("cat", 150, 10), 30);
}

TEST(Tutorial, MovesOnlyForwardsAndSkipsOnlySkippableStages) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  for (int stage = 0; stage < 5; ++stage) {
    tutorial->AddStage({kit::Hint(tutorial, kStageCentre, fmt::format("Stage {}", stage))}, stage == 3);
  }
  pilot.Step();
  for (const auto& [asked, shown] : {std::pair(1, 1), {3, 1}, {0, 1}, {2, 2}, {4, 4}, {3, 4}}) {
    tutorial->ChangeStage(asked);
    EXPECT_EQ(pilot.Read("Tutorial/TextBox"), fmt::format("Stage {}", shown));
  }
}

TEST(Tutorial, OneThatWaitsForTheGameShowsNothingUntilItsFirstStageIsAsked) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  tutorial->waitsForTheGame = true;
  for (int stage = 0; stage < 2; ++stage) {
    tutorial->AddStage({kit::Hint(tutorial, kStageCentre, fmt::format("Stage {}", stage))});
  }
  pilot.Step();
  EXPECT_FALSE(pilot.Sees("Stage"));
  tutorial->ChangeStage(1);
  EXPECT_FALSE(pilot.Sees("Stage")) << "the first stage comes first";
  tutorial->ChangeStage(0);
  EXPECT_EQ(pilot.Read("Tutorial/TextBox"), "Stage 0");
  tutorial->ChangeStage(1);
  EXPECT_EQ(pilot.Read("Tutorial/TextBox"), "Stage 1");
}

TEST(Tutorial, AStageWithSeveralHandsShowsThemOneAtATimeInTurn) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  const std::vector<Ref<Object>> hands = {kit::PointingHand(tutorial, {8, 6}), kit::PointingHand(tutorial, {24, 6})};
  tutorial->AddStage({hands[0], hands[1]});
  pilot.Step();
  std::vector<int> shown;
  for (int look = 0; look < 4; ++look) {
    EXPECT_NE(hands[0]->active(), hands[1]->active()) << "one hand at a time";
    shown.push_back(hands[0]->active() ? 0 : 1);
    pilot.Wait(3.2f);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1}));
  tutorial->Finish();
  pilot.Step();
  EXPECT_FALSE(hands[0]->active() || hands[1]->active());
}

TEST(Tutorial, ItsHintsWaitWhileANoticeShowsOrTheGameIsBusyAndComeBackAtTheStageReachedMeanwhile) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  for (int stage = 0; stage < 2; ++stage) {
    tutorial->AddStage({kit::Hint(tutorial, kStageCentre, fmt::format("Stage {}", stage))});
  }
  pilot.Step();
  const Ref<Object> notice = kit::Hint({}, {16, 14}, "Nothing can be heard.");
  tutorial->WaitWhileShowing(notice);
  pilot.Step();
  EXPECT_FALSE(pilot.Sees("Stage"));
  tutorial->ChangeStage(1);
  pilot.Step();
  EXPECT_FALSE(pilot.Sees("Stage")) << "a stage reached meanwhile waits too";
  EXPECT_TRUE(notice->active());
  notice->SetActive(false);
  pilot.Step();
  EXPECT_EQ(pilot.Read("Tutorial/TextBox"), "Stage 1");

  bool rolling = true;
  tutorial->WaitWhile([&] { return rolling; });
  pilot.Step();
  EXPECT_FALSE(pilot.Sees("Stage")) << "while the game is busy";
  rolling = false;
  pilot.Step();
  EXPECT_EQ(pilot.Read("Tutorial/TextBox"), "Stage 1");
  tutorial->WaitWhile({});
}

TEST(Tutorial, AHintKeepsToTwoLinesMovesOffTheButtonItWouldCoverAndShowsAlone) {
  Pilot pilot;
  const Ref<GenericMenus> button = kit::Button({}, {16, 9}, "Jump", {.size = {4, 2}});
  kit::Card({}, {16, 3}, {30, 4});
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint =
      kit::Hint(tutorial, {16, 9},
                "Tap Jump when the log comes near, and Vorby will leap over it and land safely on the far side.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Wait(1);
  const Ref<Panel> box = hint->Get<Panel>();
  const Rect area = Rect::Around(box->position().xy(), box->size);
  EXPECT_FALSE(area.Overlaps(Rect::Around(button->position().xy(), {4, 2})));
  EXPECT_FALSE(area.Overlaps({{1, 1}, {31, 5}})) << "nor the card";
  EXPECT_LE(box->GetInChildren<Label>()->lineCount(), 2);
  EXPECT_GE(box->GetInChildren<Label>()->shownFontSize(), 5.5f);

  const Ref<Object> later = kit::Hint({}, {16, 14}, "Now tap Jump.");
  pilot.Step();
  EXPECT_TRUE(later->active());
  EXPECT_FALSE(hint->active()) << "one box at a time";

  // Words that fit two lines of a narrow box only when smaller than a child reads widen the box instead.
  const Ref<Label> narrow = ToolTip({}, {.text = "Перетащи точку, чтобы задать значение.",
                                         .pos = {16, 4},
                                         .maxBoxSize = {6.5, 1.9},
                                         .useTTS = true,
                                         .mostLines = 2})
                                ->GetInChildren<Label>();
  EXPECT_LE(narrow->lineCount(), 2);
  EXPECT_GE(narrow->shownFontSize(), 5.5f);
  EXPECT_FALSE(narrow->overflows());
}

TEST(Tutorial, AHintMovesOffTheSmallestTagOrPinNumberButNotOffTheWordsOfItsOwnCard) {
  Pilot pilot;
  // A tag on a bench and the number on a pin, neither of them a control: a child must still read them.
  const Ref<Label> tag = AddLabel({}, "1s", {15, 9, 0}, {.size = 6});
  const Ref<Object> pin = NewObject({}, "Pin");
  pin->SetPosition({18, 9.4f, 0});
  const Ref<Label> number = AddLabel(pin, "7", {}, {.size = 8});
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 9}, "Catch the lobsters in the nets.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Wait(1);
  const Ref<Panel> box = hint->Get<Panel>();
  const Rect area = Rect::Around(box->position().xy(), box->size);
  EXPECT_FALSE(area.Overlaps(tag->bounds()));
  EXPECT_FALSE(area.Overlaps(number->bounds()));

  // A box that its author laid on a card stays among the card's words.
  const Ref<Panel> card = kit::Card({}, {16, 4}, {20, 5});
  AddLabel(card, "What is 24 + 38?", {0, 1.2f}, {.size = 8});
  const Ref<Object> onCard = kit::Hint(card, {0, 0.8f}, "Type the answer.");
  const Vec2 laid = onCard->Get<Panel>()->position().xy();
  pilot.Wait(3);
  EXPECT_EQ(onCard->Get<Panel>()->position().xy(), laid);
}

// A sign too small to count as a card, as an island's board, still carries words: a hint that has come to lie over
// its blank end, clear of the words themselves, moves off the whole sign.
TEST(Tutorial, AHintMovesOffTheEndOfASmallSign) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 9}, "Sail to the island.");
  tutorial->AddStage({hint});
  pilot.Step();
  const Ref<Panel> box = hint->Get<Panel>();
  const auto area = [&] { return Rect::Around(box->position().xy(), box->size); };
  constexpr Vec2 kBoard{6, 1.5f};
  const Ref<Label> words = kit::Sign({}, {area().min.x + 1 - kBoard.x / 2, 9, 0}, kBoard, "A", 9);
  pilot.Step();
  ASSERT_FALSE(area().Overlaps(words->bounds()));
  pilot.Wait(3);
  EXPECT_FALSE(area().Overlaps(words->GetInParents<Panel>()->bounds())) << area().min.x;
}

/// A number that its mask hides, as an egg's is while the egg waits down in its hole, is not there to read: a hint
/// laid over it stays where it was laid.
TEST(Tutorial, AHintStaysOverWordsThatTheirMaskHides) {
  Pilot pilot;
  const Ref<Sprite> hole = AddSprite({}, "art/ui/right-mark", {16, 12}, 2);
  const Ref<Label> hidden = AddLabel({}, "3,050,786", {16, 2, 0}, {.size = 8});
  hidden->mask = hole;
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 2}, "Tap the egg.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Wait(1);
  EXPECT_EQ(hint->Get<Panel>()->position().xy(), (Vec2{16, 2}));
  // Once the number comes up into its window, the hint moves off it.
  hole->SetPosition({16, 2, 0});
  pilot.Wait(2.5f);
  EXPECT_NE(hint->Get<Panel>()->position().xy(), (Vec2{16, 2}));
}

/// A piece on its way passes under a hint even as the hint comes, as a ball falling through its place when the next
/// hint shows: the hint stays where it was laid. From a piece at rest there it moves off.
TEST(Tutorial, AHintThatComesAsAPieceFallsThroughItsPlaceStaysButMovesOffOneAtRest) {
  for (const float speed : {4.f, 0.f}) {
    SCOPED_TRACE(speed > 0 ? "falling" : "at rest");
    Pilot pilot;
    const Ref<Object> ball = NewObject({}, "Ball", {16, 3, 0});
    AddSprite(ball, "art/ui/right-mark", {}, 1);
    AddCircle2D(ball, 0.5f);
    const Ref<Body2D> body = ball->Add<Body2D>();
    body->gravityScale = 0;
    body->velocity = {0, -speed, 0};
    const auto tutorial = kit::Tutorial({});
    const Ref<Object> hint = kit::Hint(tutorial, {16, 3}, "Tap your digits to type the number.");
    tutorial->AddStage({hint});
    pilot.Step();
    pilot.Wait(2.5f);
    EXPECT_EQ(hint->Get<Panel>()->position().xy() == (Vec2{16, 3}), speed > 0);
  }
}

// A piece held still in a child's hand over a box of advice is on its way: the box stays where it is being read, rather
// than jump aside onto the question; once the piece is laid there it makes way.
TEST(Tutorial, AHintStaysWhileAPieceIsHeldUnderItAndMovesOffOneLaidThere) {
  Pilot pilot;
  const Ref<Object> pipe = NewObject({}, "Pipe", {4, 4});
  const auto piece = pipe->Add<GenericAnswerBoxes>();
  AddLabel(kit::Card(pipe, {}, {2, 2}), "7", {0, 0, -0.05f}, {.size = 8});
  AddBox(pipe, {2, 2});
  piece->onLetGo = [](Ref<GenericAnswerBoxes> let) { let->boxPos = let->localPosition(); };
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 3}, "Drag a pipe onto the plate.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Press({4, 4});
  pilot.MoveTo({16, 3}, 0.2f);
  pilot.Wait(2.5f);
  const Ref<Panel> box = hint->Get<Panel>();
  EXPECT_EQ(box->position().xy(), (Vec2{16, 3})) << "it ran from the piece in the hand";
  pilot.Release();
  pilot.Wait(2.5f);
  EXPECT_NE(box->position().xy(), (Vec2{16, 3})) << "it stays over the piece laid under it";
}

// A key that throbs to say it is next stands where it is: a box that makes way for a ball come to rest under it, long
// after it showed, keeps clear of the key as of one that keeps still.
TEST(Tutorial, AHintThatMakesWayKeepsClearOfAKeyThatThrobs) {
  Pilot pilot;
  const Ref<Object> ball = NewObject({}, "Ball", {16, 1.5f, 0});
  AddSprite(ball, "art/ui/right-mark", {}, 1);
  AddCircle2D(ball, 0.5f);
  ball->Add<Body2D>()->gravityScale = 0;
  const Ref<GenericMenus> fire = kit::Button({}, {16, 4}, "Fire", {.size = {8, 2}});
  const auto pulse = fire->object()->Add<GenericPulse>();
  pulse->infinitePulse = true;
  pulse->maxPulse = 1.15f;
  ball->SetActive(false);
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 1.5f}, "Tap your digits to type the number.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Wait(1);
  ball->SetActive(true);
  const Ref<Panel> box = hint->Get<Panel>();
  for (int frame = 0; frame < 60; ++frame) {
    pilot.Step();
    const Rect area = Rect::Around(box->position().xy(), box->size);
    EXPECT_FALSE(area.Overlaps(Rect::Around({16, 4}, Vec2{8, 2} * 1.15f))) << "over the key, " << frame << " frames on";
  }
  EXPECT_NE(box->position().xy(), (Vec2{16, 1.5f})) << "it stays over the ball";
}

/// Drifts across the stage, as a rock that flies back to the ground.
class Drifts : public Component {
 public:
  float speed = 6;
  void Update() override { SetLocalPosition(localPosition() + Vec3{speed * DeltaTime(), 0, 0}); }
};

/// A hint that comes back into sight, as after the pause page, while a rock's number drifts through its place, stays
/// where it was laid, as it would had it been there all along; from the number come to rest there it moves off.
TEST(Tutorial, AHintThatComesBackAsANumberDriftsThroughItsPlaceStaysButMovesOffItAtRest) {
  Pilot pilot;
  const Ref<Object> rock = NewObject({}, "Rock", {4, 9, 0});
  AddLabel(rock, "45%", {}, {.size = 8});
  const Ref<Drifts> drift = rock->Add<Drifts>();
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hint = kit::Hint(tutorial, {16, 9}, "Tap the ground to walk.");
  tutorial->AddStage({hint});
  pilot.Step();
  pilot.Wait(0.5f);
  hint->SetActive(false);
  pilot.WaitUntil([&] { return rock->position().x > 15; }, 5);
  hint->SetActive(true);
  pilot.Wait(0.5f);
  EXPECT_EQ(hint->Get<Panel>()->position().xy(), (Vec2{16, 9}));
  drift->speed = 0;
  pilot.Wait(1);
  EXPECT_NE(hint->Get<Panel>()->position().xy(), (Vec2{16, 9}));
}

TEST(Tutorial, AHandTappingAButtonTouchesItsEdgeAndLeavesItsWordsInSight) {
  Pilot pilot;
  kit::Button({}, {10, 9}, "Jump", {.size = {4, 2}});
  kit::Button({}, {22, 1}, "Fire", {.size = {4, 1.6}});
  // A stack of cards under the top bar, as a shop's: the top one's neighbour below and the bar above are in the way.
  kit::Button({}, {3, 13.6f}, "Catapult", {.size = {5.2f, 2.45f}});
  const Rect archer = Rect::Around({3, 10.85f}, {5.2f, 2.45f});
  kit::Button({}, {3, 10.85f}, "Archer", {.size = {5.2f, 2.45f}});
  // A board of windows under a row of headers: the window below and the header above are in the way, and from the
  // side the hand may cover only the edge of the next window, not its number.
  const Ref<Label> header = kit::Caption({}, {16, 12.6f}, "Decimal");
  const Rect below = Rect::Around({16, 8.4f}, {3.8f, 2});
  kit::Button({}, {16, 10.8f}, "0.5", {.size = {3.8f, 2}});
  const Ref<Label> belowWords = kit::Button({}, {16, 8.4f}, "0.25", {.size = {3.8f, 2}})->GetInChildren<Label>();
  const Ref<Label> nextWords = kit::Button({}, {21, 10.8f}, "25%", {.size = {3.8f, 2}})->GetInChildren<Label>();
  // Each in a tutorial of its own, as one stage shows its hands in turn.
  const auto hand = [](Vec2 at) {
    const auto tutorial = kit::Tutorial({});
    const Ref<Object> made = kit::PointingHand(tutorial, at);
    tutorial->AddStage({made});
    return made;
  };
  const Ref<Object> high = hand({10, 9}), low = hand({22, 1}), stacked = hand({1.4f, 13.6f}), boxed = hand({16, 10.8f});
  pilot.Step();
  const Rect highHand = high->Get<Sprite>()->bounds(), lowHand = low->Get<Sprite>()->bounds(),
             stackedHand = stacked->Get<Sprite>()->bounds();
  EXPECT_FALSE(highHand.Overlaps(Rect::Around({10, 9}, {3, 1}))) << "it hangs below";
  EXPECT_LT(highHand.max.y, 8.5f);
  EXPECT_FALSE(lowHand.Overlaps(Rect::Around({22, 1}, {3, 0.8f}))) << "with no room below, it points down from above";
  EXPECT_GT(lowHand.min.y, 1.3f);
  EXPECT_FALSE(stackedHand.Overlaps(archer)) << "it points from the side, clear of the card below";
  EXPECT_LT(stackedHand.max.y, kit::kTopBarFoot) << "and clear of the top bar";
  EXPECT_GT(stackedHand.max.x, 5.6f);
  const Rect boxedHand = boxed->Get<Sprite>()->bounds();
  EXPECT_FALSE(boxedHand.Overlaps(header->bounds())) << "it leaves the header in sight";
  EXPECT_FALSE(boxedHand.Overlaps(below));
  EXPECT_FALSE(boxedHand.Overlaps(belowWords->bounds()));
  EXPECT_FALSE(boxedHand.Overlaps(nextWords->bounds())) << "it covers at most the edge of the window beside";
  EXPECT_TRUE(boxedHand.max.x < 14.5f || boxedHand.min.x > 17) << "it points from a side";
}

// A tray is carried up into the screen, and its card is then dragged to the table: the hand waits for the card to
// come to rest, and holds it by its edge, so that the card's word stays in sight where the drag starts and the card
// itself where it ends.
TEST(Tutorial, AHandNamedForAPieceWaitsTillItRestsAndDragsItByItsEdge) {
  Pilot pilot;
  const Ref<Panel> card = kit::Card({}, {10, -3}, {4, 2.4f});
  const Ref<Label> word = AddLabel(card, "cheese", {}, {.size = 9});
  AddBox(card, {4, 2.4f});
  const Ref<Panel> table = kit::Card({}, {22, 11}, {8, 2});
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hand = kit::PointingHand(tutorial, card, table);
  tutorial->AddStage({hand});
  for (int frame = 0; frame < 20; ++frame) {
    card->Move({0, 0.3f, 0});
    pilot.Step();
    EXPECT_EQ(hand->opacity(), 0) << "shown while the card still moves, " << frame << " frames on";
  }
  const Rect piece = Rect::Around({10, 3}, {4, 2.4f}), words = word->bounds();
  std::vector<Rect> held;
  for (int frame = 0; frame < 200; ++frame) {
    pilot.Step();
    if (hand->opacity() >= 1) held.push_back(hand->Get<Sprite>()->bounds());
  }
  ASSERT_FALSE(held.empty()) << "the hand never showed";
  const auto overlap = [](Rect a, Rect b) {
    return std::max(0.f, std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x)) *
           std::max(0.f, std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y));
  };
  const Rect start = held.front(), end = held.back();
  EXPECT_FALSE(start.Overlaps(words)) << "the hand hides the card's word";
  EXPECT_GT(overlap(start, piece), 0) << "the fingertip is on the card";
  EXPECT_LT(overlap(start, piece), 1) << "no more than the card's edge is under the hand";
  EXPECT_FALSE(end.Overlaps(piece)) << "where the drag ends the hand lies over the card it mimes carrying";
  EXPECT_GT(overlap(end, table->bounds()), 0) << "it ends on the table";
}

// A card dragged upwards is held from above, and a stick's knob is pushed from its edge: at no moment of either
// gesture does the hand lie over the card's word or the knob.
TEST(Tutorial, AHandNeverPassesOverWhatItDragsOrPushes) {
  Pilot pilot;
  const Ref<Panel> card = kit::Card({}, {16, 4}, {4, 2.4f});
  const Ref<Label> word = AddLabel(card, "cheese", {}, {.size = 9});
  AddBox(card, {4, 2.4f});
  const Ref<Panel> table = kit::Card({}, {16, 11}, {8, 2});
  const Ref<Panel> knob = kit::Card({}, {5, 4}, {2, 2});
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> dragging = kit::PointingHand(tutorial, card, table), pushing = kit::StickHand(tutorial, knob, 1);
  tutorial->AddStage({dragging, pushing});
  const Rect words = word->bounds();
  int seen = 0;
  for (int frame = 0; frame < 200; ++frame) {
    pilot.Step();
    if (dragging->active() && dragging->opacity() > 0) {
      ++seen;
      EXPECT_FALSE(dragging->Get<Sprite>()->bounds().Overlaps(words)) << "over the word, " << frame << " frames on";
    }
    if (pushing->active() && pushing->opacity() > 0) {
      ++seen;
      const Vec2 finger = pushing->position().xy();
      EXPECT_GT(Length(Vec3(finger - Vec2{5, 4}, 0)), 0.9f) << "the fingertip on the knob, " << frame << " frames on";
    }
  }
  EXPECT_GT(seen, 100) << "the hands hardly showed";
}

// A page opened over the game, as a card of recipes is, takes the taps meant for the hand's key: the hand waits unseen
// while it shows, and once it has gone hangs below its key as it would have, rather than keep the way that it chose
// round the page's card.
TEST(Tutorial, AHandThatComesUnderAPageWaitsForItAndThenTouchesItsKeyAsUsual) {
  Pilot pilot;
  kit::Button({}, {16, 6}, "Buy", {.size = {4, 2}});
  const Ref<Object> page = NewObject({}, "Page", {0, 0, -1.5f});
  AddTriggerBox(page, {64, 36}, {16, 9});
  AddLabel(kit::Card(page, {16, 2.6f}, {24, 4.4f}), "Recipes", {}, {.size = 8});
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hand = kit::PointingHand(tutorial, {16, 6});
  tutorial->AddStage({hand});
  for (int frame = 0; frame < 30; ++frame) {
    pilot.Step();
    EXPECT_EQ(hand->opacity(), 0) << "shown over the page, " << frame << " frames on";
  }
  page->SetActive(false);
  pilot.Step(30);
  EXPECT_GT(hand->opacity(), 0) << "still unseen once the page has gone";
  const Rect palm = hand->Get<Sprite>()->bounds();
  EXPECT_LT(palm.max.y, 5.5f) << "it does not hang below its key";
  EXPECT_TRUE(palm.max.x > 15 && palm.min.x < 17) << "it lies beside its key rather than below";
}

// A hand that turns a wheel goes round its rim, lying outward all the way.
TEST(Tutorial, AHandTurningAWheelLiesOutwardFromItsMiddle) {
  Pilot pilot;
  const Vec2 middle{10, 9};
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> hand = kit::TurningHand(tutorial, middle, 5, -60, -20);
  tutorial->AddStage({hand});
  for (int frame = 0; frame < 120; ++frame) {
    pilot.Step();
    const Vec2 finger = hand->position().xy(), drawn = hand->Get<Sprite>()->bounds().centre();
    EXPECT_NEAR(Length(Vec3(finger - middle, 0)), 5, 0.01f);
    EXPECT_GT(Length(Vec3(drawn - middle, 0)), 5.5f) << "the hand lies over the wheel, " << frame << " frames on";
  }
}

TEST(Tutorial, AHandKeptToTheScreensEdgeTapsAndDragsWhereTheEdgeHasPutItsControl) {
  Pilot pilot({.width = 2520, .height = 1080});
  const float shift = SafeScreen().max.x - kStage.max.x;
  ASSERT_GT(shift, 4);
  // The air, where a tap also jumps, is no button for the hand to touch.
  kit::MakeTappable(NewObject({}, "Air"), kFullestScreen.size(), kStageCentre);
  KeepToEdges(kit::Button({}, {28, 9}, "Jump", {.size = {4, 2}}), {1, -1});
  const auto tutorial = kit::Tutorial({}), dragTutorial = kit::Tutorial({});
  const Ref<Object> tapping = KeepToEdges(kit::PointingHand(tutorial, {28, 9}), {1, -1});
  const Ref<Object> dragging = KeepToEdges(kit::PointingHand(dragTutorial, {28, 4}, Vec2{24, 4}), {1, -1});
  tutorial->AddStage({tapping});
  dragTutorial->AddStage({dragging});
  pilot.Step();
  const Rect tap = tapping->Get<Sprite>()->bounds();
  EXPECT_NEAR(tap.centre().x, 28 + shift, 1.5f);
  EXPECT_LT(tap.max.y, 8.5f) << "it hangs below the button, as on a screen of the stage's shape";
  float least = 100, most = -100;
  for (int frame = 0; frame < 120; ++frame) {
    pilot.Step();
    least = std::min(least, dragging->position().x);
    most = std::max(most, dragging->position().x);
  }
  EXPECT_NEAR(least, 24 + shift, 0.05f);
  EXPECT_NEAR(most, 28 + shift, 0.05f);
}

TEST(Counters, ACounterShowsNothingWheneverItCountsNothing) {
  Pilot pilot;
  const Ref<Label> lives = kit::Counter({}, {20, 10}, 3.5f, "stock/red-heart", "0", "Lives");
  const Ref<Panel> pill = lives->parent()->Get<Panel>();
  const Ref<Sprite> heart = pill->object()->GetInChildren<Sprite>();
  for (const auto& [text, shown] : {std::pair("0", false),
                                    {"1", true},
                                    {"2", true},
                                    {"1", true},
                                    {"0", false},
                                    {"x3", true},
                                    {"x0", false},
                                    {"×0", false},
                                    {"10", true},
                                    {"12:00", true},
                                    {"0 m", false},
                                    {"0 of 5", true},
                                    {"0/12", false},
                                    {"1/12", true},
                                    {"10/12", true},
                                    {"0/", true},
                                    {"30 m", true}}) {
    lives->text = text;
    pilot.Step();
    EXPECT_EQ(lives->enabled(), shown) << text;
    EXPECT_EQ(pill->enabled(), shown) << text;
    EXPECT_EQ(heart->enabled(), shown) << text;
  }
}

TEST(Counters, AnUntimedGameOrAHiddenClockShowsNoClockPill) {
  Pilot pilot;
  const Ref<TopBar> bar = kit::AddTopBar({});
  const auto clockShown = [] { return Find("Timer") != nullptr; };
  bar->ShowTime(std::nullopt);
  EXPECT_FALSE(clockShown()) << "an untimed game shows neither an empty pill nor a sign for no end";
  bar->ShowTime(75);
  ASSERT_TRUE(clockShown());
  EXPECT_EQ(pilot.Read("Timer"), "1:15");
  bar->ShowClock(false);
  bar->ShowTime(74);
  EXPECT_FALSE(clockShown()) << "a clock hidden by the game stays hidden as the time runs";
  bar->ShowClock(true);
  EXPECT_TRUE(clockShown());
}

TEST(Keypads, TypeByFingerAndKeyboardUnlessCovered) {
  Pilot pilot;
  const Ref<Label> number = kit::AnswerBox({}, {5, 16}), word = kit::AnswerBox({}, {15, 16});
  kit::NumberKeypad({}, {28, 12}, {.pitch = 2, .extraKeys = {"."}})->TypeInto(number, 4);
  kit::LetterKeyboard({}, {14, 3.5})->TypeInto(word, 9);
  for (const char* key : {"0", "0", ".", "Shift", "m", "o"}) pilot.Tap(key);
  pilot.Type("257nDay");
  EXPECT_EQ(number->text, "0.25");
  EXPECT_EQ(word->text, "MonDay");

  pilot.Key("backspace");
  kit::Overlay({}, "Cover");
  pilot.Type("1z");
  pilot.Key("backspace");
  EXPECT_EQ(number->text + word->text, "0.2MonDa");
}

TEST(Keypads, WhatMovesWhollyBehindAKeyboardIsNotDrawnAgain) {
  Pilot pilot;
  // A wave that slides to and fro behind the middle of the keys.
  const Ref<Panel> wave = AddPanel({}, {14, 3.5f, 0}, {1.5f, 0.8f}, kit::kCalm);
  kit::LetterKeyboard({}, {14, 3.5f});
  RenderFrame(1280, 720);
  int drawn = 0;
  for (int frame = 0; frame < 20; ++frame) {
    wave->object()->SetLocalPosition({14 + 0.1f * static_cast<float>(frame % 5), 3.5f, 0});
    drawn += RenderFrame(1280, 720).redrawnPixels;
  }
  // The tray was see-through, so each step drew the wave and the keys over it again.
  EXPECT_EQ(drawn, 0);
}

TEST(ScrollList, ASwipeScrollsWithoutTappingAndStopsAtTheEnd) {
  Pilot pilot;
  std::vector<int> tapped;
  const auto list = kit::ScrollList({}, kStageCentre, {10, 8});
  for (int i = 0; i < 10; ++i) {
    kit::Button(list->content, list->NextPlace(2), fmt::format("Row {}", i))->OnTap([&, i] { tapped.push_back(i); });
  }
  EXPECT_FALSE(pilot.CanTap("Row 4"));
  for (int swipe = 0; swipe < 2; ++swipe) pilot.Drag(Vec2{16, 6}, Vec2{16, 14});
  EXPECT_EQ(list->offset(), 12);
  pilot.Tap("Row 9");
  EXPECT_THAT(tapped, testing::ElementsAre(9));
  pilot.Scroll(kStageCentre, 100);
  EXPECT_EQ(list->offset(), 0);
}

TEST(Slider, SettingAValueAgainDoesNotMoveTheKnobFurther) {
  Pilot pilot;
  const auto slider = kit::SliderBar({}, {16, 9}, 8, "Volume");
  slider->SetSlide(0.25f);
  slider->SetSlide(0.25f);
  EXPECT_EQ(slider->knob->position().x, 14);
  pilot.Drag(Vec2{14, 9}, Vec2{30, 9});
  EXPECT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace vorby
