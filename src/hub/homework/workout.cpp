/*
 * Draws a card that offers one surprise story level and starts it when the button is tapped.
 * Create gathers the levels of five apps into `pool_` once and builds the card. From then on
 * Update asks `lock` for a reason to refuse and passes it to the button, and PlayWorkout asks
 * again before it draws. Each level carries its app's index, because starting it also changes the
 * save's current app.
 */
#include "hub/homework/workout.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/daily_workout.h"
#include "hub/homework/routes.h"
#include "hub/maps/story_levels.h"
#include "hub/menu/menu_catalogue.h"
#include "hub/pages.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr AppIndex kWorkoutApps[] = {kSpellingApp, kAdditionApp, kMultiplicationApp, kFractionsApp, kPlaceValueApp};

/// The story levels of the five subjects. A learn game is left out, since it needs a topic.
std::vector<DailyWorkout::Level> WorkoutPool(const ZavadSave& save) {
  std::vector<DailyWorkout::Level> pool;
  for (const AppIndex index : kWorkoutApps) {
    const ZavadApp& app = save.allAppInfo.at(index);
    const std::string learnGame = menu::SettingsOfApp(app.id).learnGame;
    for (const Levels& level : maps::PlanetLevels(app)) {
      if (level.levelPath != learnGame) pool.push_back({level.levelPath, index});
    }
  }
  return pool;
}

}  // namespace

void DailyWorkout::Create(Ref<Node> parent, Vec2 centre, Vec2 size) {
  const auto workout = kit::Card(parent, centre, size, kit::kCalm)->Add<DailyWorkout>();
  workout->SetName("DailyWorkoutCard");
  // The pool has to be filled before `lock` is asked, since an empty one is reported as a day
  // without a workout.
  workout->pool_ = WorkoutPool(*ZavadSave::save);
  const Ref<Label> title = AddLabel(workout, AppText("Daily Workout"), {0, 5.1}, {.size = 8.5f});
  AddOval(workout, {0, 1.7}, {5.2, 5.2}, kWhite);
  kit::Vorby(workout, {-0.2, -0.4}, 4.2f)->Hold("stock/gem-stone", 1.4f);
  AddLabel(workout, AppText("Play one surprise game every day."), {0, -1.9},
           {.size = 6, .box = {size.x - 1, 1.8}, .bold = false});
  AddSprite(workout, "art/ui/coin", {-1.2, -3.3}, 1.05f);
  AddLabel(workout, fmt::format("+{}", kDailyWorkoutCoins), {-0.5, -3.3}, {.align = Align::Left});
  const kit::ButtonStyle style{
      .size = {size.x - 1.2f, 1.8}, .colour = kit::kGo, .icon = "art/ui/play", .name = "PlayWorkout"};
  workout->play_ = kit::Button(workout, {0, -4.9}, AppText("Start"), style)->OnTap(workout, &DailyWorkout::PlayWorkout);
  // On a taller screen the title and the button move apart, and the picture stays in the middle.
  OnPageHeight(workout, [card = workout->Get<Panel>(), title, play = workout->play_, size](float extra) {
    // Half of `extra` goes to each end of the card, so with 2 extra the title moves from 5.1 to
    // 6.1 and the button from -4.9 to -5.9.
    card->size = size + Vec2{0, extra};
    title->SetLocalPosition({0, 5.1f + extra / 2});
    play->SetLocalPosition({0, -4.9f - extra / 2});
  });
}

// The first reason that holds wins, so a child who has done the workout is told so even when
// important homework is waiting.
std::string DailyWorkout::lock() const {
  const ZavadSave& save = *ZavadSave::save;
  if (DailyWorkoutDone(save)) return AppText("You can only do the daily workout once a day.");
  if (save.unfinishedImportantHw || save.unfinishedClash) {
    return AppText("Finish your important homework before the daily workout.");
  }
  return pool_.empty() ? AppText("There is no workout today.") : "";
}

void DailyWorkout::Update() { Lock(play_, lock()); }

void DailyWorkout::PlayWorkout() {
  // The button shows the answer of the last Update, so the reason is looked up afresh here. This
  // also keeps `Pick` away from an empty pool.
  if (!lock().empty()) return;
  const Level level = Random().Pick(pool_);
  ZavadSave::save->dailyWorkout = true;
  ZavadSave::save->currentApp = level.app;
  LeaveHubFor(level.scene);
}

}  // namespace vorby::hub
