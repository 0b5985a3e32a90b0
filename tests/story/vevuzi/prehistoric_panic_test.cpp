#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/minigame/generic_settings.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vevuzi/prehistoric_panic/controller.h"
#include "story/vevuzi/prehistoric_panic/rounding.h"
#include "story/vevuzi/sheet_answers.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::prehistoric_panic {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/PrehistoricPanic/Stage1";
/// Seconds a child takes to work a rounding out.
constexpr float kThinking = 2.5f;

TEST(DozuzadezurIdozuRounding, HalvesGoUpAndEveryBirdNeedsRoundingWithAnEvenLeadingPart) {
  for (const auto& [number, size, rounded] : {std::tuple{25, 10, 30},
                                              {250, 100, 300},
                                              {2500, 1000, 3000},
                                              {8985, 10, 8990},
                                              {44, 10, 40},
                                              {2468, 1000, 2000},
                                              {-25, 10, -30}}) {
    EXPECT_EQ(RoundTo(number, size), rounded) << number;
  }
  RandomSource random;
  for (const int score : {0, 99, 150, 300, 450}) {
    for (int draw = 0; draw < 300; ++draw) {
      const BirdNumber bird = DrawBirdNumber(score, true, Unit::Tens, random);
      const int size = UnitSize(bird.unit);
      ASSERT_NE(bird.number % size, 0);
      ASSERT_EQ((bird.number / size) % 2, 0);
      ASSERT_EQ(bird.closest, RoundTo(bird.number, size));
      if (score < 100) {
        ASSERT_EQ(bird.unit, Unit::Tens);
        ASSERT_GE(bird.number, 21);
        ASSERT_LE(bird.number, 89);
      }
      ASSERT_LE(bird.number, 8999);
    }
  }
}

TEST(DozuzadezurIdozuRounding, ABirdsQuestionIsOneSentenceInTheWordOrderAndNumberMarksOfEachLanguage) {
  const BirdNumber bird{.number = 1250, .unit = Unit::Hundreds, .closest = 1300};
  const std::pair<int, const char*> kCases[] = {{kEnglish, "Can you round 1,250 to the nearest hundred?"},
                                                {kTurkish, "1.250 sayısını en yakın yüzlüğe yuvarlar mısın?"},
                                                {kArabic, "هل يمكنك تقريب 1,250 إلى أقرب مئة؟"},
                                                {kRussian, "Сможешь округлить 1\u00A0250 до ближайших сотен?"}};
  for (const auto& [language, asked] : kCases) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(RoundingQuestion(kTable, bird), asked);
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// Works the rounding out from the question's words.
int Rounded(const std::string& question) {
  std::smatch match;
  if (!std::regex_search(question, match, std::regex(R"(([\d,]+) to the nearest (ten|hundred|thousand))"))) {
    throw std::runtime_error("no rounding in " + question);
  }
  const int number = std::stoi(Replace(match[1].str(), ",", ""));
  const int size = match[2] == "ten" ? 10 : match[2] == "hundred" ? 100 : 1000;
  const int below = number / size * size;
  return number - below >= size / 2 ? below + size : below;
}

/// The gliding bird nearest the ground: the one whose question the card along the bottom shows.
Ref<BabyBird> LowestGliding(const Pilot& pilot) {
  Ref<BabyBird> lowest;
  for (const Ref<BabyBird>& bird : FindAll<BabyBird>()) {
    if (bird->state() != BabyBird::State::Gliding) continue;
    if (!lowest || pilot.Where(bird).y < pilot.Where(lowest).y) lowest = bird;
  }
  return lowest;
}

/// Walks Vorby's net under the lowest gliding bird, by the arrow keys.
void FollowABird(Pilot& pilot, std::string& held) {
  std::string wanted;
  if (const Ref<BabyBird> lowest = LowestGliding(pilot)) {
    const float gap = pilot.Where(lowest).x - pilot.Where(Find("DinoSpot")).x;
    if (gap > 0.3f) wanted = "right";
    if (gap < -0.3f) wanted = "left";
  }
  if (held == wanted) return;
  if (!held.empty()) pilot.KeyUp(held);
  if (!wanted.empty()) pilot.KeyDown(wanted);
  held = wanted;
}

/// Answers the open question: on the first stage types the rounding, on the second taps the sheet question's answer.
void Answer(Pilot& pilot, const std::string& question, bool fromSheet) {
  pilot.Wait(kThinking);
  if (!fromSheet) {
    pilot.Type(std::to_string(Rounded(question)));
    pilot.Key("return");
    return;
  }
  const double wanted = SolveSheetQuestion(question);
  for (const SeenText& choice : pilot.TextsOn("Choice")) {
    if (std::abs(SheetNumber(choice.text) - wanted) < 1e-9) return pilot.TapAt(choice.area.centre());
  }
  throw std::runtime_error("no answer is " + question);
}

TEST(DozuzadezurIdozu, EachStagePlayedThroughEarnsThreeGemsAndItsTrophy) {
  for (const auto& [scene, level, fromSheet] :
       {std::tuple{kScene, "Lvl_pr01", false}, {"Levels/Vevuzi/PrehistoricPanic/Stage2", "Lvl_pr01_2", true}}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene, {.pupil = school::kNewPupil.username});
    pilot.Tap("Play");
    std::string held, lastCard;
    // What the card said while each gliding bird was the lowest: the sheet's next question, or that bird's rounding.
    std::map<const BabyBird*, std::string> carded;
    int answered = 0, asShown = 0;
    for (int step = 0; step < 6000 && !pilot.GameOver(); ++step) {
      const std::vector<SeenText> shown = pilot.TextsOn("Question");
      if (!shown.empty()) {
        if (!held.empty()) pilot.KeyUp(held);
        held.clear();
        // The card along the bottom asked it already, in the same words, as the bird came down. Now and then the
        // net catches a bird that never was the lowest, whose question no card showed.
        const std::string promised = fromSheet ? lastCard : carded[FindFirst<NetVorby>()->babyBird.get()];
        if (!promised.empty()) {
          EXPECT_EQ(shown[0].text, promised);
          ++asShown;
        }
        Answer(pilot, shown[0].text, fromSheet);
        ++answered;
        carded.clear();
        lastCard.clear();
      } else {
        std::erase_if(carded, [](const auto& entry) { return entry.first->state() != BabyBird::State::Gliding; });
        if (const std::vector<SeenText> next = pilot.TextsOn("Next question"); !next.empty()) {
          lastCard = next[0].text;
          if (const Ref<BabyBird> lowest = LowestGliding(pilot)) carded[lowest.get()] = lastCard;
        }
        FollowABird(pilot, held);
      }
      pilot.Wait(0.1f);
    }
    EXPECT_GE(answered, 20);
    EXPECT_GE(asShown, answered / 2);
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(std::string("T") + level));
  }
}

/// Where a picture lies on the stage.
Rect OnScreen(Ref<Renderer> drawn) {
  const Rect world = drawn->bounds();
  const float depth = drawn->position().z;
  return {OnStage(drawn, {world.min, depth}), OnStage(drawn, {world.max, depth})};
}

/// The first hint lies on the crag's face above the arrows, out of the way of the birds that glide down to the
/// clearing: over no bird, whether in its nest, gliding or dropping home, and over no part of Vorby, on a laptop, an
/// old tablet and a wide phone.
TEST(DozuzadezurIdozu, TheFirstHintLiesOverNoBirdAndNotOverVorby) {
  for (const char* scene : {kScene, "Levels/Vevuzi/PrehistoricPanic/Stage2"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
      const std::string where = fmt::format("{} at {}x{}", scene, width, height);
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.Tap("Play");
      pilot.KeyDown("shift");  // keeps the idle pause away
      const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
      // Left of where the birds land, a bird's width away, and below the nests they leave.
      const Rect first = Rect::Around(box->position().xy(), box->size);
      EXPECT_LT(first.max.x + 1, FindFirst<EggManager>()->fromX) << where;
      for (const Ref<BabyBird>& bird : FindAll<BabyBird>()) EXPECT_LT(first.max.y, pilot.Where(bird).y) << where;
      int birdsSeen = 0;
      // Until Vorby catches a bird, as he may without a step when one glides down into his net.
      for (float waited = 0; waited < 30 && !FindFirst<NetVorby>()->babyBird; waited += 0.1f) {
        pilot.Wait(0.1f);
        if (FindFirst<NetVorby>()->babyBird) break;
        ASSERT_TRUE(box->active()) << where << ": the hint stays until Vorby catches a bird";
        const Rect hint = Rect::Around(box->position().xy(), box->size);
        std::vector<Ref<Object>> looked{Find("Vorby")};
        for (const Ref<BabyBird>& bird : FindAll<BabyBird>()) looked.push_back(bird->object());
        birdsSeen += static_cast<int>(looked.size()) - 1;
        for (const Ref<Object>& object : looked) {
          for (const Ref<Renderer>& part : object->GetAllInChildren<Renderer>()) {
            if (part->live()) {
              EXPECT_FALSE(OnScreen(part).Overlaps(hint)) << part->path() << " at " << waited << " s, " << where;
            }
          }
        }
      }
      EXPECT_GT(birdsSeen, 0) << where;
    }
  }
}

int Gliding(const std::vector<Ref<BabyBird>>& birds) {
  return static_cast<int>(
      std::count_if(birds.begin(), birds.end(), [](const Ref<BabyBird>& bird) { return !bird->idle(); }));
}

TEST(DozuzadezurIdozu, TheCragStandsOnTheGroundAtTheFootOfATallScreen) {
  for (const char* scene : {kScene, "Levels/Vevuzi/PrehistoricPanic/Stage2"}) {
    Pilot pilot(scene, {.width = 1024, .height = 768});
    pilot.Tap("Play");
    int faces = 0;
    for (const Ref<Panel>& face : Find("Crag")->GetAllInChildren<Panel>()) {
      if (face->size.y < 3) continue;  // a ledge under a nest
      ++faces;
      EXPECT_LT(face->bounds().min.y, Screen().min.y - 0.5f) << scene;
    }
    EXPECT_EQ(faces, 3) << scene;
  }
}

// The fourth bird joins at 401 points, into its own nest on the crag, and glides out from there as the others do.
TEST(DozuzadezurIdozu, TheFourthBirdJoinsInItsOwnNestAndGlidesFromIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::vector<Ref<BabyBird>>& birds = FindFirst<EggManager>()->birds;
  ASSERT_EQ(birds.size(), 4u);
  const Vec3 nest = birds[3]->position();
  EXPECT_TRUE(Screen().Contains(nest.xy()));
  GenericSettings::Current()->IncreaseScore(401);
  pilot.WaitUntil([&] { return birds[3]->object()->active() && birds[3]->idle(); }, 10);
  EXPECT_EQ(birds[3]->position(), nest);
  // Sent out, it glides down across the screen rather than landing where it stands.
  birds[3]->GlideDown(401, false, 17, 20);
  pilot.Step(10);
  EXPECT_EQ(birds[3]->state(), BabyBird::State::Gliding);
}

TEST(DozuzadezurIdozu, BirdsKeepComingAfterAPauseAndTheFirstThreeWrongAnswersEachCostHalf) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::vector<Ref<BabyBird>> birds = FindAll<BabyBird>();
  ASSERT_EQ(Gliding(birds), 1) << "the first bird leaves at once";
  pilot.Tap("Pause");
  pilot.Wait(20);
  pilot.Tap("Play");
  // Vorby stands still, answering the bird that glides into his net if one does, until another bird leaves its nest.
  // The first may come home in the very moment that it goes.
  const Ref<BabyBird> first = *std::find_if(birds.begin(), birds.end(), [](const auto& bird) { return !bird->idle(); });
  const auto another = [&] {
    return std::any_of(birds.begin(), birds.end(), [&](const auto& bird) { return bird != first && !bird->idle(); });
  };
  for (float waited = 0; !another(); waited += 0.1f) {
    ASSERT_LT(waited, 30) << "no bird leaves after the pause";
    if (const std::vector<SeenText> shown = pilot.TextsOn("Question"); !shown.empty()) {
      Answer(pilot, shown[0].text, false);
    }
    pilot.KeyDown("shift");  // keeps the idle pause away
    pilot.Wait(0.1f);
    pilot.KeyUp("shift");
  }

  const Ref<QuestionManager_Net> questions = FindFirst<QuestionManager_Net>();
  questions->OpenQuestion(birds[0]);
  const int before = pilot.Score();
  for (int wrong = 0; wrong < 4; ++wrong) {
    pilot.Type("1");
    pilot.Key("return");
  }
  EXPECT_EQ(pilot.Score(), before - 45) << "15 for each of the first three";
  EXPECT_FALSE(pilot.TextsOn("Question").empty()) << "the question stays open";
}

}  // namespace
}  // namespace vorby::vevuzi::prehistoric_panic
