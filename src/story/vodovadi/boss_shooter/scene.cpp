// High above Vodovadi, among the stars: Vezizodav's saucer sweeps across the top with its sum on a card above it, and
// Vorby's saucer waits below, its tractor beam ready.
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/widgets/health.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/boss_shooter/controller.h"
#include "story/vodovadi/common/scrapyard.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::boss_shooter {
namespace {

/// The saucer sweeps low enough that its dome keeps a gap below the sum's card.
constexpr Vec3 kBossStart{16, 10.5f}, kRocketStart{16, 3};
/// Left of the middle, leaving the top right corner to the first hints, with room for one that a long sentence widens.
constexpr Vec3 kQuestionPlace{14.2f, 14.45f};

void Space(Scene& scene) {
  const auto sky = OuterSpace(scene, 90);
  kit::Prop(sky, "art/planets/vodovadi", {30, -2.5f}, 9, kit::Motion::Bob);
  kit::Prop(sky, "art/planets/ice", {29.4f, 7.8f}, 2.2f, kit::Motion::Bob);
  kit::Prop(sky, "stock/satellite", {2.5f, 12}, 2, kit::Motion::Sway);
}

Ref<GalagaAnswer> AnswerTemplate(Scene& scene) {
  const auto answer = NewObject(scene, "Answer");
  kit::Glow(answer, {}, 3.2f, kit::kCalm.WithAlpha(0.7f));
  const auto pill = AddPanel(answer, {}, {3.2f, 1.5f}, kit::kPaper, 0.75f);
  pill->borderWidth = 0.1f;
  pill->borderColour = kit::kCalm;
  AddLabel(answer, "", {0, 0, -0.01f}, {.size = 9, .box = {3, 1.4f}, .name = "Value"});
  return AsTemplate(answer->Add<GalagaAnswer>());
}

Ref<GalagaBoss> Boss(Scene& scene, Ref<Node> answers) {
  const auto ship = NewObject(scene, "Boss", kBossStart);
  const auto boss = ship->Add<GalagaBoss>();
  AddOval(ship, {0, 1.2f}, {2.6f, 2.6f}, kit::kCalm.WithAlpha(0.5f));
  kit::Vezizodav(ship, {0, -0.2f}, 2.6f, {.facing = kit::Facing::Left, .shadow = false});
  const auto hull = AddPanel(ship, {0, -0.5f}, {6, 1.3f}, kSteel, 0.65f);
  hull->lip = 0.25f;
  hull->lipColour = kDarkSteel;
  for (int light = -2; light <= 2; ++light) {
    KeepMoving(AddOval(ship, {1.1f * static_cast<float>(light), -0.5f}, {0.45f, 0.45f}, kHazard), kit::Motion::Twinkle);
  }
  boss->hp = kit::HealthBar(ship, {0, -1.8f}, {4, 0.45f});
  boss->answerPrefab = AnswerTemplate(scene);
  boss->answers = answers;
  // Further apart than an answer's card is wide, so that the three come out side by side.
  boss->spawnPoints = {{-3.5f, -1.6f}, {0, -1.9f}, {3.5f, -1.6f}};

  const auto card = kit::Card(scene, kQuestionPlace, {9.6f, 2.1f});
  card->object()->SetLayer(Layer::Hud);
  boss->questionCard = card->object();
  boss->questionText = AddLabel(card, "", {}, {.size = 11, .box = {9.2f, 2}, .name = "Question"});
  return boss;
}

Ref<GalagaShip> Rocket(Scene& scene, Ref<Node> answers) {
  const auto rocket = NewObject(scene, "VorbyRocket", kRocketStart);
  const auto ship = rocket->Add<GalagaShip>();
  ship->beam = NewObject(rocket, "Beam", {0, ship->beamFoot + ship->beamSize.y / 2, 0.1f});
  const auto beam = AddPanel(ship->beam, {}, ship->beamSize, kit::kCalm.WithAlpha(0.35f), 1.2f);
  beam->bottomColour = kit::kCalm.WithAlpha(0.7f);
  AddOval(ship->beam, {0, -ship->beamSize.y / 2}, {2.8f, 0.9f}, kit::kCalm.WithAlpha(0.6f));
  const auto flame = AddOval(rocket, {0, -1.3f}, {0.7f, 0.9f}, kHazard);
  KeepMoving(flame, kit::Motion::Twinkle);
  AddSprite(rocket, "art/characters/ship-with-vorby", {}, 2.6f);
  ship->answers = answers;
  return ship;
}

/// A help picture: a place-value chart from hundreds to thousandths, with a number's digits above and the same digits
/// two or three places along below, drawn from the question's own numbers.
std::function<void(Ref<Node>)> DigitShift(DecimalQuestion question) {
  return [question](Ref<Node> page) {
    constexpr const char* kHeadings[] = {"H", "T", "O", "t", "h", "th"};
    constexpr float kColumn = 1.6f, kLeft = -8.6f;
    // The digit of each place, hundreds first, or a space where the number has none.
    const auto digits = [](Thousandths value) {
      std::string places = fmt::format("{:06d}", value);
      const size_t first = std::min(places.find_first_not_of('0'), size_t{2});
      const size_t last = std::max(places.find_last_not_of('0'), size_t{2});
      for (size_t i = 0; i < places.size(); ++i) {
        if (i < first || i > last) places[i] = ' ';
      }
      return places;
    };
    const std::string rows[] = {digits(question.first), digits(question.answer())};
    for (int column = 0; column < 6; ++column) {
      const float x = kLeft + kColumn * static_cast<float>(column);
      AddPanel(page, {x, 0.2f}, {kColumn - 0.1f, 4.4f}, column < 3 ? kit::kCalm : kit::kAttention.Lighter(0.5f), 0.2f);
      AddLabel(page, kHeadings[column], {x, 1.9f}, {.size = 8});
      for (int row = 0; row < 2; ++row) {
        AddLabel(page, std::string(1, rows[row][column]), {x, 0.6f - 1.6f * static_cast<float>(row)}, {.size = 11});
      }
    }
    AddOval(page, {kLeft + kColumn * 2.5f, -0.15f}, {0.25f, 0.25f}, kit::kInk);
    AddOval(page, {kLeft + kColumn * 2.5f, -1.75f}, {0.25f, 0.25f}, kit::kInk);
    AddLabel(page, QuestionText(question).substr(0, QuestionText(question).size() - 1) + DecimalText(question.answer()),
             {4.8f, 0.2f}, {.size = 10});
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f22",
      .title = "Decimal Showdown",
      .goal = "Hold to fly the saucer and catch the right answer. Let go to fire it at the ship.",
      .howToPlay = {{"Vezizodav's ship shows a sum and fires answers at Vorby's saucer. Hold your finger down to fly "
                     "the saucer: its beam catches the first answer it touches.",
                     kit::PictureRow({"art/ui/hand", "art/characters/ship-with-vorby", "0.45"})},
                    {"Let go to shoot the answer back up. Hold it longer to shoot it faster, and move your finger "
                     "to one side to tilt the shot the other way.",
                     kit::PictureRow({"art/characters/ship-with-vorby", "art/ui/up", "stock/flying-saucer"})},
                    {"The right answer wins 50 points and damages the ship. A wrong one loses 20 points, and a "
                     "wrong answer that hits the saucer damages it.",
                     story::PointsPicture(kRightPoints, -kWrongPoints)}},
      .theory = {{"To multiply by 100, move every digit two places to the left; by 1,000, three places. "
                  "To divide by 100, move every digit two places to the right; by 1,000, three places.",
                  DigitShift({false, 250, 100})},
                 {"Dividing moves the digits the other way, so 45 ÷ 100 is 0.45.", DigitShift({true, 45000, 100})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  Space(scene);
  const auto answers = NewObject(scene, "Answers");
  const Ref<GalagaBoss> boss = Boss(scene, answers);
  const Ref<GalagaShip> rocket = Rocket(scene, answers);
  boss->rocket = rocket->object();
  rocket->hp = kit::TopBarHealth(game->topBar);
  rocket->surface = NewObject(scene, "Clickable")->Add<story::TouchSurface>();
  game->controls.push_back(rocket->surface);

  // Beside the sum and above the ship even at the end of its sweep, where no answer flies and no finger goes.
  const Rect hintArea{{20.2f, 13.1f}, {31.0f, 16.1f}};
  const auto tutorial = rocket->tut = boss->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {story::FittedHint(tutorial, hintArea, OwnText("Hold to fly the saucer and catch the right answer."), 5.5f)});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, OwnText("Let go to fire it at the ship."), 5.5f)});
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Vodovadi/BossShooter/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::boss_shooter
