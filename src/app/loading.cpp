// The Loading scene, through which every change of scene goes: Vorby flies to the current app's planet.
#include <cmath>

#include "app/lines.h"
#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "framework/edition.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "framework/kit/planet_picture.h"
#include "framework/scene_change.h"
#include "framework/settings/music_mixer.h"
#include "service/zavad_save.h"
#include "texts/status_words.h"
#include "texts/text_manager.h"

namespace vorby::app {
namespace {

// The percentage follows a timer of this many real seconds, not the load itself. A scene that
// loads faster still takes this long, and a slower one is waited for with the bar already full.
constexpr float kMinimumTime = 1;
constexpr float kFinalPause = 0.5f;
constexpr float kDotSeconds = 0.25f;
/// The share by which the bar, the ship and the planet run ahead of the percentage.
constexpr float kLead = 0.1f;
constexpr Vec2 kShipStart{3, 7.5}, kShipEnd{10.5, 10.5};
constexpr float kCaptionHeight = 4.6f;

// True at once when there is no save object or the edition has no school feature. Otherwise all
// three must hold: no question update is running, a store version number has come, and the list of
// schools exists.
bool StartUpHasAnswered() {
  const Ref<ZavadSave> save = ZavadSave::save;
  return !save || !CurrentEdition().Has(Feature::School) ||
         (!save->updatingQuestions && !save->storeVersionNo.empty() && save->allSchools);
}

/// Carries out the request in `LoadingScreen`.
class Loader : public Component {
 public:
  Ref<Node> planet, ship;
  Ref<kit::ProgressBar> bar;
  Ref<Label> caption, percentage;

  void Start() override {
    SetTimeScale(1);
    LoadingScreen::doesSave = false;
    MusicMixer::Create()->Loading();
    if (SceneExists(LoadingScreen::stage)) {
      StartRoutine(LoadALevel());
    } else {
      FallBack();
    }
  }

 private:
  // The missing name is logged before `stage` is overwritten, so the log shows what was asked for.
  // The hub is then loaded directly, without the progress display.
  static void FallBack() {
    log::Error("FAILED TO LOAD ASSET BUNDLE: there is no scene '{}'", LoadingScreen::stage);
    LoadingScreen::stage = CurrentEdition().HubScene();
    LoadScene(LoadingScreen::stage);
  }

  Routine LoadALevel() {
    SceneLoad load = LoadSceneHeld(LoadingScreen::stage);
    co_await Tween(
        kMinimumTime, [this](float share) { ShowProgress(share); }, Ease::Linear, Clock::Real);
    while (load.progress() < SceneLoad::kReady) co_await NextFrame();
    ShowCaption(line::kLoaded, StatusWord::Complete, 0);
    co_await RealSeconds(kFinalPause);
    // The scene stays held until the start-up answers are in, so the next scene does not begin
    // with a question update still running.
    co_await Until(StartUpHasAnswered);
    load.AllowActivation();
    MusicMixer::Create()->UpdateMusic();
    CurrentEdition().SceneLoaded(LoadingScreen::stage);
  }

  void ShowProgress(float share) {
    // At a share of 0.5 the bar stands at 0.6. From 0.9 onwards the clamp holds it at 1, so the
    // ship and the planet arrive while the percentage is still counting.
    const float ahead = Clamp01(share + kLead);
    percentage->text = fmt::format("{}%", std::ceil(100 * share));
    bar->SetShare(ahead);
    planet->SetLocalScale(Lerp(0.5f, 1.f, ahead));
    ship->SetLocalPosition(Lerp(kShipStart, kShipEnd, Eased(Ease::Out, ahead)));
    // The dots cycle through one, two and three. At a share of 0.6, 0.6 * 1 / 0.25 is 2.4, cut to
    // 2, and 2 % 3 + 1 gives three dots.
    ShowCaption(line::kLoading, StatusWord::Loading, static_cast<int>(share * kMinimumTime / kDotSeconds) % 3 + 1);
  }

  /// The words stay in the middle, however many dots follow them.
  void ShowCaption(int words, StatusWord status, int dots) {
    caption->text = StatusText(status, TextManager::GetText(words));
    // Measured before the dots are appended. The label is aligned left, so they then grow to the
    // right without shifting the words.
    caption->SetLocalPosition({kStageCentre.x - caption->localBounds().size().x / 2, kCaptionHeight});
    caption->text.append(dots, '.');
  }
};

Ref<Object> Ship(Scene& scene) {
  const Ref<Object> ship = NewObject(scene, "Ship", kShipStart);
  const auto wake = NewObject(ship, "Wake", {-1.4, -0.6})->Add<Particles>();
  wake->picture = "art/effects/sparkle";
  wake->perSecond = 26;
  wake->area = {0.4, 1};
  wake->direction = {185, 210};
  wake->speed = {3, 6};
  wake->size = {0.3f, 0.7f};
  wake->startColours = {kit::kAttention, kit::kCalm, kWhite};
  kit::Prop(ship, "art/characters/ship-with-vorby", {0, -1.8}, 3.6f, kit::Motion::Bob)->SetLayer(Layer::Front);
  return ship;
}

void Build(Scene& scene) {
  kit::Sky(scene, kit::kSpaceColours);
  // None behind the caption, whose white words would not stand out against one.
  kit::Stars(scene, 80, {{kStage.min.x, kCaptionHeight + 1.6f}, kStage.max});
  kit::Prop(scene, "art/planets/ringed", {4.5, 13.5}, 2.6f, kit::Motion::Bob);
  kit::Prop(scene, "art/planets/moon", {28.5, 6.5}, 1.6f, kit::Motion::Bob);

  const auto loader = NewObject(scene, "LoadingScreen")->Add<Loader>();
  const Ref<Object> planet = NewObject(scene, "Planet", {19.5, 11.4});
  kit::Glow(planet, {}, 16, kit::kCalm.WithAlpha(0.35f));
  AddSprite(planet, ZavadSave::save ? kit::PlanetPicture(ZavadSave::save->CurrentApp()) : "art/planets/home", {}, 10);
  // `ShowProgress` uses the planet, ship, bar and both labels without checking them, so all five
  // must be set here before the loader's routine runs.
  loader->planet = planet;
  loader->ship = Ship(scene);

  loader->caption = AddLabel(scene, "", {}, {.size = 12, .colour = kWhite, .align = Align::Left, .name = "Caption"});
  const Ref<Panel> strip = kit::Pill(scene, {16, 2.4}, {20, 1.7});
  loader->bar = kit::Bar(strip, {-1.4, 0}, {16, 0.7}, kit::kGo, kit::kSoftText);
  loader->percentage = AddLabel(strip, "", {8.2, 0}, {.colour = kWhite, .name = "Percentage"});
}

const SceneEntry kScene("App/Loading", Build);

}  // namespace
}  // namespace vorby::app
