// The first scene. The name stands whole from the first frame, with Vorby as its "o"; a ship flies over, each letter
// bounces with a note as it passes, and Vorby jumps for joy.
#include "app/lines.h"
#include "app/start_up.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "framework/edition.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/kit/palette.h"
#include "framework/scene_change.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_manager.h"
#include "texts/text_reader.h"

namespace vorby::app {
namespace {

constexpr float kClipSeconds = 6;
constexpr float kLoadDelay = 1;

constexpr float kLetterHeight = 9.6f;
/// The share of a letter's picture that lies below the line on which the letters stand.
constexpr float kBelowLine = 0.19f;
constexpr float kLineHeight = 6.6f;
constexpr float kGapX = 12.3f;
constexpr float kFlightHeight = 15.6f;
constexpr float kFlightSeconds = 2.4f;
constexpr float kFlightFrom = -3, kFlightTo = 36;
constexpr float kVorbyHeight = 7.6f;
/// Low enough that his leaf stays under the top of the screen.
constexpr float kHopHeight = 1.2f;
constexpr float kLetterHop = 1.4f;

struct Letter {
  const char* picture;
  float x;
  float pitch;  ///< of its note: together they make a rising chord
};
constexpr Letter kLetters[] = {
    {"art/logo/v", 7.4f, 1},
    {"art/logo/r", 17, 1.26f},
    {"art/logo/b", 20.7f, 1.5f},
    {"art/logo/y", 24.8f, 2},
};

/// The logo's animation, which takes a little less than `kClipSeconds`.
class LogoClip : public Component {
 public:
  Ref<Node> ship;
  Ref<kit::Character> vorby;
  std::vector<Ref<Node>> letters;

  Routine Play() {
    PlayEffect("whoosh");
    StartRoutine(MoveTo(ship, {kFlightTo, kFlightHeight}, kFlightSeconds, Ease::Linear));
    for (size_t i = 0; i < letters.size(); ++i) {
      co_await Until([this, i] { return ship->position().x >= kLetters[i].x; });
      PlayEffect("pop", 1, kLetters[i].pitch);
      StartRoutine(HopTo(letters[i], letters[i]->localPosition(), kLetterHop, 0.4f));
    }
    co_await Seconds(0.6f);
    co_await Jump();
    co_await Celebrate();
  }

 private:
  Routine Jump() {
    PlayEffect("boing");
    vorby->Play(kit::Move::Jump);
    co_await HopTo(vorby, vorby->localPosition(), kHopHeight, 0.8f);
    kit::Puff({kGapX, kLineHeight}, {.size = 1.5f});
  }

  Routine Celebrate() {
    PlayEffect("level-up");
    vorby->Play(kit::Move::Cheer);
    for (float x : {7.f, 16.f, 25.f}) kit::Confetti({x, 12}, {.size = 2});
    for (const Ref<Node>& letter : letters) {
      StartRoutine(HopTo(letter, letter->localPosition(), 1.1f, 0.4f));
      co_await Seconds(0.12f);
    }
    co_await Seconds(0.9f);
    vorby->Loop(kit::Move::Wave);
  }
};

/// Plays the logo while the hub loads. After a log-out, which leaves an object named "Skip", it goes straight on.
class PlayVideoOnStart : public Component {
 public:
  Ref<LogoClip> player;

  void Start() override {
    SetTimeScale(1);
    if (Find("Skip")) {
      StartServices();
      return LoadVorby();
    }
    StartRoutine(LoadVorbyAsync());
  }

 private:
  Routine LoadVorbyAsync() {
    // The first picture does not wait for the catalogues and the sound device.
    co_await NextFrame();
    StartServices();
    player->StartRoutine(player->Play());
    co_await Seconds(kLoadDelay);
    const std::string firstMenu = CurrentEdition().FirstMenu();
    SceneLoad hub = LoadSceneHeld(firstMenu);
    if (!hub) co_return;
    co_await Seconds(kClipSeconds - kLoadDelay);
    while (hub.progress() < SceneLoad::kReady) co_await NextFrame();
    LoadingScreen::stage = firstMenu;
    hub.AllowActivation();
  }
};

void Backdrop(Scene& scene) {
  kit::Sky(scene, Hex(0x3B2B88), Hex(0x9C7BEF));
  kit::Stars(scene, 80);
  kit::Glow(scene, {16, 9}, 28, kit::kCalm.WithAlpha(0.4f));
  kit::Prop(scene, "art/planets/ringed", {3, 13.6}, 3, kit::Motion::Bob);
  kit::Prop(scene, "art/planets/candy", {29.4, 13}, 2.4f, kit::Motion::Bob);
  AddOval(scene, {16, -3.3}, {62, 21}, kit::kSpaceColours.far);
  AddOval(scene, {16, -5}, {70, 20}, kit::kSpaceColours.near);
  kit::Prop(scene, "art/scenery/crystals", {2.4, 2.6}, 2.6f);
  kit::Prop(scene, "art/scenery/crystals", {29.8, 3.4}, 1.8f);
}

void Build(Scene& scene) {
  Backdrop(scene);
  const auto clip = NewObject(scene, "Logo")->Add<LogoClip>();
  for (const Letter& letter : kLetters) {
    const Ref<Sprite> sprite = AddSprite(clip, letter.picture, {letter.x, kLineHeight}, kLetterHeight);
    sprite->pivot.y = kBelowLine;
    clip->letters.push_back(sprite);
  }
  clip->ship = AddSprite(clip, "art/characters/ship", {kFlightFrom, kFlightHeight}, 3);
  clip->vorby = kit::Vorby(clip, {kGapX, kLineHeight}, kVorbyHeight, {.shadow = false});
  AddLabel(clip, OwnText(TextManager::GetText(line::kTagline)), {16, 2.6},
           {.size = 13, .colour = kWhite, .box = {30, 2.4}});
  NewObject(scene, "Intro")->Add<PlayVideoOnStart>()->player = clip;
}

const SceneEntry kScene("App/Intro", Build);

}  // namespace
}  // namespace vorby::app
