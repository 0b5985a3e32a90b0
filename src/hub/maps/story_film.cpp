#include "hub/maps/story_film.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/audio/speech.h"
#include "engine/core/log.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/settings/music_mixer.h"
#include "hub/maps/story_videos.h"
#include "texts/app_words.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::maps {

enum class Actor { Ship, Vorby, Yunna, Vezizodav, VezlingOne, VezlingTwo };
inline constexpr int kActors = 6;

/// From `at` seconds into the film, an actor goes to `to` (stage units, feet or middle) in `seconds`, making `move`
/// on the way or, if it does not walk, while it stands. `shown` false hides it there, as in the ship.
struct Cue {
  float at;
  Actor who;
  Vec2 to;
  float seconds = 0;
  kit::Move move = kit::Move::Idle;
  bool shown = true;
};

struct Script {
  std::vector<Cue> cues;  ///< in order of `at` for each actor; each actor's first is at 0
  float lineTimes[5];     ///< when each line of the story is told
  float length;
};

namespace {

constexpr float kGround = kit::kPlaceGround;
constexpr float kShipHeight = 4.4f, kShipRest = kGround + kShipHeight / 2 - 0.3f;
constexpr float kFriendHeight = 4, kVillainHeight = 4.8f, kVezlingHeight = 2.6f;
/// Wherever the screen's shape, nothing stands beyond these but is hidden by the film's edge.
constexpr float kOffLeft = -9, kOffRight = 41, kOffTop = 25;
using kit::Move;
using enum Actor;

/// The friends land, meet the mischief, and set out to mend it.
const Script kArrival{
    .cues =
        {
            {0, Ship, {22, kOffTop}},
            {0.3f, Ship, {22, kShipRest}, 3},
            {0, Vorby, {22, kGround}, 0, Move::Idle, false},
            {3.6f, Vorby, {22, kGround}},
            {3.7f, Vorby, {12, kGround}, 1.8f},
            {5.6f, Vorby, {12, kGround}, 0, Move::Wave},
            {11.2f, Vorby, {12, kGround}, 0, Move::Sad},
            {17, Vorby, {12, kGround}, 0, Move::Cheer},
            {0, Yunna, {22, kGround}, 0, Move::Idle, false},
            {3.9f, Yunna, {22, kGround}},
            {4, Yunna, {15.5, kGround}, 1.5f},
            {5.6f, Yunna, {15.5, kGround}, 0, Move::Wave},
            {11.2f, Yunna, {15.5, kGround}, 0, Move::Sad},
            {17.4f, Yunna, {15.5, kGround}, 0, Move::Jump},
            {0, Vezizodav, {kOffLeft, kGround}},
            {8.4f, Vezizodav, {7, kGround}, 2.4f},
            {11, Vezizodav, {7, kGround}, 0, Move::Cheer},
            {13.8f, Vezizodav, {kOffLeft, kGround}, 2.6f},
            {0, VezlingOne, {kOffLeft - 2.5f, kGround}},
            {8.6f, VezlingOne, {4, kGround}, 2.4f},
            {11, VezlingOne, {4, kGround}, 0, Move::Jump},
            {14, VezlingOne, {kOffLeft - 2.5f, kGround}, 2.4f},
            {0, VezlingTwo, {kOffLeft - 5, kGround}},
            {8.8f, VezlingTwo, {1.9, kGround}, 2.4f},
            {11.3f, VezlingTwo, {1.9, kGround}, 0, Move::Jump},
            {14.2f, VezlingTwo, {kOffLeft - 5, kGround}, 2.4f},
        },
    .lineTimes = {0, 4.4f, 8.4f, 13.4f, 17},
    .length = 21.5f,
};

/// The mischief is mended, Vezizodav goes off in a huff, his Vezlings stay, and the friends fly on.
const Script kFarewell{
    .cues =
        {
            {0, Ship, {5, kShipRest}},
            {17.4f, Ship, {5, kOffTop}, 2.6f},
            {0, Vorby, {11, kGround}, 0, Move::Cheer},
            {3.5f, Vorby, {11, kGround}},
            {12, Vorby, {11, kGround}, 0, Move::Cheer},
            {15.4f, Vorby, {5.5, kGround}, 1.6f},
            {17.1f, Vorby, {5.5, kGround}, 0, Move::Idle, false},
            {0, Yunna, {14.5, kGround}, 0, Move::Jump},
            {3.5f, Yunna, {14.5, kGround}},
            {12.2f, Yunna, {14.5, kGround}, 0, Move::Jump},
            {15.4f, Yunna, {5.5, kGround}, 1.7f},
            {17.2f, Yunna, {5.5, kGround}, 0, Move::Idle, false},
            {0, Vezizodav, {kOffRight, kGround}},
            {3.5f, Vezizodav, {21, kGround}, 2.4f},
            {6, Vezizodav, {21, kGround}, 0, Move::Sad},
            {8.4f, Vezizodav, {kOffRight, kGround}, 2.8f},
            {0, VezlingOne, {kOffRight + 2.5f, kGround}},
            {3.7f, VezlingOne, {24.5, kGround}, 2.4f},
            {9.6f, VezlingOne, {19, kGround}, 1.4f},
            {11.2f, VezlingOne, {19, kGround}, 0, Move::Wave},
            {12.4f, VezlingOne, {19, kGround}, 0, Move::Jump},
            {16, VezlingOne, {19, kGround}, 0, Move::Wave},
            {0, VezlingTwo, {kOffRight + 5, kGround}},
            {3.9f, VezlingTwo, {27, kGround}, 2.4f},
            {9.8f, VezlingTwo, {22, kGround}, 1.4f},
            {11.2f, VezlingTwo, {22, kGround}, 0, Move::Wave},
            {12.6f, VezlingTwo, {22, kGround}, 0, Move::Cheer},
            {16.2f, VezlingTwo, {22, kGround}, 0, Move::Wave},
        },
    .lineTimes = {0, 3.5f, 8.4f, 12, 15.4f},
    .length = 20.5f,
};

const Script& ScriptOf(Plot plot) { return plot == Plot::Arrival ? kArrival : kFarewell; }

/// The story is read aloud in the language that it is written in beneath the film.
void Tell(const std::string& line) { speech::Say(line, kLanguages[TextReader::getLang()].voice); }

constexpr float kGrowSeconds = 0.35f, kSettleSeconds = 0.1f, kOvershoot = 1.5f;
constexpr Vec2 kCardSize{28, 16.8};
constexpr Vec3 kCardPlace{16, 9.2};
/// The film is the stage made smaller, and shown through a window of its size.
constexpr float kFilmScale = 0.68f;
constexpr Vec2 kWindowCentre{0, 0.7};
constexpr Vec2 kWindowSize = Vec2{32, 18} * kFilmScale;
/// The film shows a little more of the place below its ground than the stage does, so that the subtitles leave the
/// cast's feet in sight.
constexpr float kBelowTheGround = 0.8f;
constexpr float kControlsY = -7.1f;
/// Draws the subtitles over every part of the place.
constexpr int kAboveTheFilm = 100;
/// A film ends this long before its last moment, as the last step of its plot has by then come to rest.
constexpr float kEndingSeconds = 0.5f;

}  // namespace

float StoryFilm::length() const { return script_ ? script_->length : 0; }

void StoryFilm::Open(Ref<Node> from, const StoryVideo& video, std::string_view planet) {
  if (overlay_) return;
  origin_ = from->position().xy();
  script_ = &ScriptOf(video.plot);
  lines_ = video.lines;
  videoId_ = video.id;
  playedDur_ = 0;
  lineShown_ = -1;
  Build(video, planet);
  StartRoutine(Grow());
}

void StoryFilm::Build(const StoryVideo& video, std::string_view planet) {
  overlay_ = kit::Overlay(this, "Film");
  card_ = kit::Card(overlay_, origin_, kCardSize, kit::kSpaceDark)->object();
  AddLabel(card_, video.title, {0, 7.55}, {.size = 10, .colour = kWhite, .box = {20, 1.5}, .name = "FilmTitle"});
  kit::IconButton(card_, {12.7, 7.4}, "Close", "close", kit::kStop)->OnTap(this, &StoryFilm::EndClip)->hotkey =
      "escape";

  // The window through which the film is seen, and the place behind it, masked to the window.
  const Ref<Sprite> window = AddSprite(card_, Picture(), kWindowCentre, 1);
  window->size = kWindowSize;
  window->SetEnabled(false);
  stage_ = NewObject(card_, "Stage", Vec2{kWindowCentre - Vec2{16, 9 - kBelowTheGround} * kFilmScale});
  stage_->SetLocalScale(kFilmScale);
  kit::PlaceOn(stage_, planet);
  actors_ = {AddSprite(stage_, "art/characters/ship", {22, kOffTop}, kShipHeight),
             kit::Vorby(stage_, {22, kGround}, kFriendHeight),
             kit::Yunna(stage_, {22, kGround}, kFriendHeight),
             kit::Vezizodav(stage_, {kOffLeft, kGround}, kVillainHeight),
             kit::Vezling(stage_, {kOffLeft, kGround}, kVezlingHeight),
             kit::Vezling(stage_, {kOffLeft, kGround}, kVezlingHeight)};
  cuesShown_.assign(kActors, -1);

  // The story is told at the foot of the picture, as in a film.
  for (const Ref<Renderer>& part : stage_->GetAllInChildren<Renderer>()) {
    part->object()->SetLayer(Layer::Popup);
    part->mask = window;
  }
  const Vec2 stripCentre = kWindowCentre - Vec2{0, kWindowSize.y / 2 - 1.15f};
  const Ref<Object> strip = NewObject(card_, "Subtitles", stripCentre);
  strip->SetOrder(kAboveTheFilm);
  AddPanel(strip, {}, {kWindowSize.x, 2.3f}, kit::kInk.WithAlpha(0.88f));
  caption_ =
      AddLabel(strip, "", {}, {.size = 7.5, .colour = kWhite, .box = {kWindowSize.x - 0.8f, 2.1f}, .name = "Caption"});

  pauseButton_ = kit::IconButton(card_, {-12.3, kControlsY}, "Pause", "pause", kit::kAttention, 1.9f);
  pauseButton_->OnTap(this, &StoryFilm::PlayClip)->hotkey = "space";
  progress_ = kit::Bar(card_, {-1.3, kControlsY}, {17.4, 0.7}, kit::kAttention);
  kit::Button(card_, {10.6, kControlsY}, AppText("Skip"),
              {.size = {5.4, 1.9}, .colour = kit::kPaper, .icon = "art/ui/next", .name = "Skip"})
      ->OnTap(this, &StoryFilm::EndClip);
  ShowMoment();
}

void StoryFilm::PlayClip() {
  if (!overlay_ || animating_) return;
  playing_ = !playing_;
  markWatched(videoId_);
  const Ref<MusicMixer> mixer = MusicMixer::Create();
  // The menu's tune is silent while a film plays, and back as soon as it stops; the pupil's sound setting is not
  // touched, so it is kept whatever happens to the film.
  if (playing_) {
    tune_ = mixer->tune();
    mixer->Stop();
    if (lineShown_ >= 0) Tell(lines_[lineShown_]);
  } else {
    speech::Stop();
    if (!tune_.empty()) mixer->Play(tune_);
  }
  ShowPlaying();
  log::Debug("{} the film {} at {:.1f} s", playing_ ? "Playing" : "Pausing", videoId_, playedDur_);
}

void StoryFilm::ShowPlaying() {
  pauseButton_->icon->picture = Picture(playing_ ? "art/ui/pause" : "art/ui/play");
  pauseButton_->SetName(playing_ ? "Pause" : "Play");
  for (const Ref<kit::Character>& actor : stage_->GetAllInChildren<kit::Character>()) actor->speed = playing_ ? 1 : 0;
}

void StoryFilm::EndClip() {
  if (!overlay_ || animating_) return;
  markWatched(videoId_);
  if (playing_) PlayClip();
  playedDur_ = 0;
  StartRoutine(Shrink());
}

void StoryFilm::Update() {
  if (!playing_) return;
  playedDur_ += DeltaTime();
  ShowMoment();
  if (static_cast<double>(length()) - kEndingSeconds < static_cast<double>(playedDur_)) EndClip();
}

void StoryFilm::ShowMoment() {
  const float t = playedDur_;
  for (int who = 0; who < kActors; ++who) {
    Vec2 place;
    int current = -1;
    bool walking = false;
    for (int i = 0; i < std::ssize(script_->cues); ++i) {
      const Cue& cue = script_->cues[i];
      if (static_cast<int>(cue.who) != who || cue.at > t) continue;
      const float share = cue.seconds > 0 ? std::min(1.f, (t - cue.at) / cue.seconds) : 1;
      walking = share < 1;
      place = Lerp(place, cue.to, share);
      current = i;
    }
    const Ref<Node> actor = actors_[who];
    const Cue& cue = script_->cues.at(current);
    actor->object()->SetActive(cue.shown);
    if (const Ref<kit::Character> character = actor->Get<kit::Character>()) {
      if (walking) character->FaceTowards(stage_->ToWorld(Vec3(cue.to)).x);
      const int shownAs = walking ? -2 - current : current;
      if (cuesShown_[who] != shownAs) {
        walking ? character->Play(Move::Walk) : character->Loop(cue.move);
        cuesShown_[who] = shownAs;
      }
    }
    actor->SetLocalPosition(place);
  }

  int line = 0;
  while (line + 1 < std::ssize(lines_) && script_->lineTimes[line + 1] <= t) ++line;
  if (line != lineShown_) {
    lineShown_ = line;
    caption_->text = lines_[line];
    if (playing_) Tell(lines_[line]);
  }
  progress_->SetShare(t / (length() - kEndingSeconds));
}

Routine StoryFilm::Grow() {
  animating_ = true;
  PlayOneShot("audio/effects/pop");
  const auto show = [this](float share, float scale) {
    card_->SetLocalPosition(Lerp(origin_, kCardPlace.xy(), share));
    card_->SetLocalScale(scale);
    overlay_->Child("Shade")->SetOpacity(share);
  };
  co_await Tween(kGrowSeconds, [show](float share) { show(share, kOvershoot * share); });
  co_await Tween(kSettleSeconds, [show](float share) { show(1, Lerp(kOvershoot, 1.f, share)); });
  animating_ = false;
  PlayClip();
}

Routine StoryFilm::Shrink() {
  animating_ = true;
  const auto show = [this](float share) {
    card_->SetLocalPosition(Lerp(origin_, kCardPlace.xy(), share));
    card_->SetLocalScale(share);
    overlay_->Child("Shade")->SetOpacity(share);
  };
  co_await Tween(kGrowSeconds, [show](float share) { show(1 - share); });
  Destroy(overlay_);
  overlay_ = {};
  animating_ = false;
  if (onClose) onClose();
}

}  // namespace vorby::maps
