#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/dragon_crossing/stages.h"
#include "story/heim/grammarian.h"

namespace vorby::heim::dragon_crossing {
namespace {

constexpr char kFirstStage[] = "Levels/Heim/DragonCrossing/Stage1",
               kSecondStage[] = "Levels/Heim/DragonCrossing/Stage2";
constexpr char kTopic[] = "g3-adverbs";
constexpr float kThinkingSeconds = 5;

Vec3 VorbyPlace() { return Find("Vorby")->position(); }

/// A dragon fades away at the sides, so one that is chosen may first have to come round, and a child waits until it is
/// coming in with its card showing, to have time to walk under it.
Ref<Label> DragonToRide(Pilot& pilot, bool right) {
  std::vector<Ref<Label>> options;
  for (const Ref<Dragon>& dragon : FindAll<Dragon>()) {
    if (dragon->figure->active()) options.push_back(dragon->optionText);
  }
  const Ref<Label> chosen = GrammarOption(pilot, options, right);
  const Ref<Dragon> dragon = chosen->GetInParents<Dragon>();
  pilot.WaitUntil([&] {
    const bool comingIn = (dragon->position().x - Screen().centre().x) * dragon->direction < 0;
    return pilot.GameOver() || (chosen->active() && comingIn);
  });
  return chosen;
}

/// Watches the jump until Vorby stands still on a bank again and the screen is clear, as a child waits to go on.
void WatchTheJump(Pilot& pilot) {
  const Ref<Node> fade = FindAll<DragonSettings>().at(0)->fadeScreen;
  pilot.Wait(1);
  Vec3 last = VorbyPlace();
  int still = 0;
  pilot.WaitUntil([&] {
    const Vec3 now = VorbyPlace();
    still = now == last ? still + 1 : 0;
    last = now;
    const bool onABank = std::abs(now.y - BankY(0)) < 0.01f || std::abs(now.y - BankY(1)) < 0.01f;
    return pilot.GameOver() || (onABank && still > 10 && fade->opacity() < 0.01f);
  });
}

/// Holds the arrow that leads under the dragon, and jumps.
void JumpUnder(Pilot& pilot, bool right) {
  const Ref<Label> dragon = DragonToRide(pilot, right);
  const auto gap = [&] { return dragon->position().x - VorbyPlace().x; };
  while (!pilot.GameOver() && std::abs(gap()) > 1.5f) {
    const float side = gap();
    pilot.Press(pilot.Where(Find(side < 0 ? "ArrowPad/Left" : "ArrowPad/Right")));
    pilot.WaitUntil([&] { return pilot.GameOver() || std::abs(gap()) < 1.2f || gap() * side < 0; });
    pilot.Release();
  }
  if (!pilot.GameOver()) pilot.Tap("Jump");
}

/// Jumps onto the dragon and watches what happens.
void Ride(Pilot& pilot, bool right) {
  JumpUnder(pilot, right);
  WatchTheJump(pilot);
}

TEST(DragonCrossing, RidingTheRightDragonsEarnsThreeGemsOnTheCard) {
  Pilot pilot;
  PlayTopic(pilot, kFirstStage, kTopic);
  for (pilot.Wait(kThinkingSeconds); !pilot.GameOver(); pilot.Wait(kThinkingSeconds)) Ride(pilot, true);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(StoryScore(kTopic), pilot.Score());
}

TEST(DragonCrossing, AWrongDragonCostsFiveAndAMissNothing) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kFirstStage, kTopic, "1");
  const std::string question = pilot.Read("Question");
  const Ref<Label> wrong = DragonToRide(pilot, false);
  Ride(pilot, false);
  EXPECT_EQ(pilot.Score(), -5);
  EXPECT_FALSE(wrong->active());
  EXPECT_EQ(pilot.Read("Question"), question);

  pilot.WaitUntil([&] { return std::abs(wrong->position().x + 1 - VorbyPlace().x) < 0.5f; });
  pilot.Key("space");  // into the gap that it has left
  pilot.Wait(3);
  EXPECT_EQ(pilot.Score(), -5);

  Ride(pilot, true);
  EXPECT_EQ(pilot.Score(), 35);

  for (pilot.Wait(kThinkingSeconds); !pilot.GameOver(); pilot.Wait(kThinkingSeconds)) Ride(pilot, true);
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  ASSERT_GE(answers.size(), 2u);
  EXPECT_FALSE(answers[0].correct);
  EXPECT_TRUE(answers[1].correct) << "the miss is not an answer";
  EXPECT_EQ(answers[1].question, answers[0].question);
}

TEST(DragonCrossing, TheSecondStageEarnsThreeGemsAndChangesItsMap) {
  Pilot pilot;
  PlayTopic(pilot, kSecondStage, kTopic);
  int questions = 0;
  const Ref<Object> sunset = Find("Map");
  for (pilot.Wait(kThinkingSeconds); !pilot.GameOver(); pilot.Wait(kThinkingSeconds)) {
    if (questions <= 12) EXPECT_EQ(sunset->active(), questions < 6 || questions == 12) << questions;
    TapAnswer(pilot, true);
    Ride(pilot, true);
    ++questions;
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(StoryScore(kTopic), pilot.Score());
}

// The clock runs out in the very frame in which Vorby lands on the right dragon: the landing adds nothing to the score
// that the end page shows and that is kept.
TEST(DragonCrossing, ALandingAsTheClockRunsOutAddsNothingToTheKeptScore) {
  for (const char* stage : {kFirstStage, kSecondStage}) {
    const auto jump = [&](Pilot& pilot) {
      PlayTopic(pilot, stage, kTopic);
      if (stage == kSecondStage) TapAnswer(pilot, true);
      JumpUnder(pilot, true);
    };
    int frames = 0;  // from the jump until the landing scores
    {
      Pilot pilot;
      jump(pilot);
      for (const int score = pilot.Score(); pilot.Score() == score && frames < 600; ++frames) pilot.Step();
    }
    for (int last = frames - 1; last <= frames + 1; ++last) {
      Pilot pilot;
      jump(pilot);
      GenericSettings::Current()->timeCount = last * kFrameSeconds;
      pilot.WaitUntil([&] { return pilot.GameOver(); }, 15);
      pilot.Wait(2);
      EXPECT_EQ(pilot.Score(), StoryScore(kTopic))
          << stage << ", the clock ending " << last << " frames after the jump";
    }
  }
}

TEST(DragonCrossing, AButtonPaysOnceAndAFallFromTheRocksReturnsToThem) {
  Pilot pilot;
  PlayTopic(pilot, kSecondStage, kTopic);
  TapAnswer(pilot, false);
  TapAnswer(pilot, true);
  EXPECT_TRUE(pilot.TextsOn("Answers").empty());
  Ride(pilot, true);
  EXPECT_EQ(pilot.Score(), -5 + 10 + 10);

  Ride(pilot, false);
  EXPECT_EQ(pilot.Score(), 15);
  EXPECT_FLOAT_EQ(VorbyPlace().y, BankY(1));
  Ride(pilot, true);
  EXPECT_EQ(pilot.Score(), 25);
  EXPECT_FLOAT_EQ(VorbyPlace().y, BankY(0));
}

TEST(DragonCrossing, AWrongButtonOnTheRocksSendsHimBackToTheShoreWithTheSameQuestion) {
  Pilot pilot;
  PlayTopic(pilot, kSecondStage, kTopic);
  Ride(pilot, true);
  const std::string question = pilot.Read("Question");
  TapAnswer(pilot, false);
  pilot.Wait(1.5f);
  EXPECT_FLOAT_EQ(VorbyPlace().y, BankY(0));
  EXPECT_EQ(pilot.Read("Question"), question);
  Ride(pilot, true);
  EXPECT_EQ(pilot.Score(), 10 - 5 + 10);
}

/// No dragon is seen cut by the screen's side: each fades away whole before it reaches one and comes back once all of
/// it is in sight, and its card shows only while all of the card is on the screen.
TEST(DragonCrossing, ADragonsCardShowsOnlyWhileAllOfItIsOnTheScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    Pilot pilot(kFirstStage, {.width = width, .height = height});
    pilot.StartPlaying();
    int hidden = 0, faded = 0;
    const auto inside = [](const Rect& drawn) {
      return drawn.min.x >= Screen().min.x && drawn.max.x <= Screen().max.x;
    };
    for (int look = 0; look < 60; ++look, pilot.Wait(0.2f)) {
      for (const Ref<Dragon>& dragon : FindAll<Dragon>()) {
        if (!dragon->figure->active()) continue;
        if (dragon->figure->opacity() == 0) {
          ++faded;
        } else {
          for (const Ref<Renderer>& part : dragon->figure->GetAllInChildren<Renderer>()) {
            if (part->active())
              EXPECT_TRUE(inside(part->bounds())) << part->object()->path() << " cut at " << width << "x" << height;
          }
        }
        if (!dragon->optionText->active()) {
          ++hidden;
          continue;
        }
        const float x = dragon->optionText->position().x, half = kCardSize.x / 2;
        EXPECT_TRUE(x - half >= Screen().min.x && x + half <= Screen().max.x)
            << dragon->optionText->text << " at " << x << ", " << width << "x" << height;
      }
    }
    EXPECT_GT(hidden, 0) << "the dragons fly out of sight and back";
    EXPECT_GT(faded, 0) << "the dragons fade away at the sides";
  }
}

TEST(DragonCrossing, EveryOptionOfTheSheetCanBeReadOnADragon) {
  Pilot pilot(kFirstStage);
  const Ref<Label> side = FindFirst<Dragon>()->optionText;
  for (const GrammarQuestion& question : words::GrammarSheet().rows()) {
    for (const std::string& option : question.Options) {
      side->text = option;
      EXPECT_TRUE(!side->overflows() && side->shownFontSize() >= 5.5f) << option;
    }
  }
}

TEST(DragonCrossing, ARightOptionIsAlwaysAmongThoseShown) {
  const GrammarQuestion question{.Options = {"a", "b", "c", "d", "e", "f"}, .CorrectAnswers = {"e"}};
  RandomSource random;
  for (int deal = 0; deal < 50; ++deal) {
    const std::vector<std::string> shown = OptionsToShow(question, 3, random);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "e"), 1);
  }
}

// A tall screen shows the far bank under the top bar; nothing of it shows there through the see-through pills.
TEST(DragonCrossing, NothingOfTheFarBankShowsUnderTheTopBar) {
  for (const char* stage : {kFirstStage, kSecondStage}) {
    Pilot pilot(stage, {.width = 1024, .height = 768});
    pilot.Tap("Play");
    pilot.Wait(1);
    const float barFoot = Screen().max.y - (kStage.max.y - kit::kTopBarFoot);
    int hidden = 0;
    for (const Ref<Sprite>& sprite : FindAll<Sprite>()) {
      const std::string& name = sprite->picture.name();
      if (!name.starts_with("art/heim/dragon_crossing/ledge") && !name.starts_with("art/scenery/") &&
          name != "stock/eagle" && name != "stock/nest-with-eggs") {
        continue;
      }
      const float top = sprite->position().y + (1 - sprite->pivot.y) * sprite->size.y;
      if (top <= barFoot || top - sprite->size.y > Screen().max.y) continue;
      EXPECT_EQ(sprite->opacity() * sprite->object()->active(), 0) << stage << " " << sprite->picture.name();
      ++hidden;
    }
    EXPECT_GT(hidden, 0) << stage;
  }
}

}  // namespace
}  // namespace vorby::heim::dragon_crossing
