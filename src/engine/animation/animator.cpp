/*
 * Moves objects by keyframes, one named state at a time. Each `Update` takes at most one
 * transition, advances the time, poses the parts and then sends the events that the step passed.
 * States share parts through indices into `parts_`, where a channel for each property remembers
 * its value at rest, so that it can return there. Posing and events can run game code, so `plays_`
 * and a reference to the animator itself tell whether to go on.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/sprite.h"

namespace vorby {
namespace {

/// Keeps a clip of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;

template <class T>
T Mix(const T& from, const T& to, float share) {
  if constexpr (std::is_same_v<T, Quat>) {
    return Slerp(from, to, share);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Picture>) {
    // Neither can be mixed, so the old value holds until the next key; in a blend between states
    // it holds until the blend is complete.
    return from;
  } else {
    return Lerp(from, to, share);
  }
}

/// Nothing when there are no keys.
template <class T>
std::optional<T> Sample(const std::vector<Key<T>>& keys, float time) {
  if (keys.empty()) return std::nullopt;
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key<T>& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key<T>& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // `next` is later than `time` and `last` is not, so the span is never 0. Keys at 0 and 0.5 give
  // a share of 0.5 at 0.25, before easing.
  return Mix(last.value, next->value, Eased(last.ease, InverseLerp(last.time, next->time, time)));
}

std::optional<Quat> SampleRotation(const AnimationClip::Track& track, float time) {
  if (track.euler.empty() && track.angle.empty()) return std::nullopt;
  return Quat::FromEuler(Sample(track.euler, time).value_or(Vec3{}) + Vec3{0, 0, Evaluate(track.angle, time)});
}

}  // namespace

float Evaluate(const std::vector<Key<float>>& curve, float time) { return Sample(curve, time).value_or(0); }

AnimationClip::Track& AnimationClip::Part(const std::string& path) {
  for (Track& track : tracks) {
    if (track.path == path) return track;
  }
  return tracks.emplace_back(Track{.path = path});
}

/// Puts one part into the pose that a track has at one moment.
class Animator::Poser {
 public:
  Poser(const Animator& animator, float time)
      : time_(time), blended_(animator.blended_), justEntered_(animator.justEntered_) {}

  void Pose(Part& part, const AnimationClip::Track& track) const {
    Object& object = *part.object;
    PosePosition(part, track);
    if (Drive(part.rotation, SampleRotation(track, time_), object.localRotation())) {
      object.SetLocalRotation(part.rotation.shown);
    }
    if (Drive(part.scale, Sample(track.scale, time_), object.localScale().xy())) {
      object.SetLocalScale(Vec3(part.scale.shown, object.localScale().z));
    }
    if (Drive(part.opacity, Sample(track.opacity, time_), object.opacity())) object.SetOpacity(part.opacity.shown);
    PoseField(object, part.colour, track.colour, &Renderer::colour);
    PoseField(object, part.picture, track.picture, &Sprite::picture);
    if (Drive(part.active, Sample(track.active, time_), object.activeSelf())) object.SetActive(part.active.shown);
  }

 private:
  // Take an offset of 1 from a rest at x = 2, shown at 3: if the game moves the part to 5, the
  // rest becomes 4 and the part stays at 5 instead of snapping back.
  void PosePosition(Part& part, const AnimationClip::Track& track) const {
    Channel<Vec3>& channel = part.position;
    const Vec3 present = part.object->localPosition();
    // The game may move a part that only has an offset, and its place of rest goes along.
    if (channel.rest && track.position.empty()) *channel.rest += present - channel.shown;
    std::optional<Vec3> target = Sample(track.position, time_);
    if (const std::optional<Vec3> offset = Sample(track.offset, time_)) {
      target = target.value_or(channel.rest.value_or(present)) + *offset;
    }
    if (Drive(channel, target, present)) part.object->SetLocalPosition(channel.shown);
  }

  template <class T, class Owner>
  void PoseField(Object& object, Channel<T>& channel, const std::vector<Key<T>>& keys, T Owner::*field) const {
    // Leaves before the component is looked up, so only a part with such keys needs one.
    if (keys.empty() && !channel.rest) return;
    T& value = *object.Get<Owner>().*field;
    if (Drive(channel, Sample(keys, time_), value)) value = channel.shown;
  }

  /// Works out `channel.shown`, and says whether to show it. Without a target it goes back to rest and lets go.
  template <class T>
  bool Drive(Channel<T>& channel, const std::optional<T>& target, const T& present) const {
    // An opacity with rest 1 that stands at 0.4 when a state without opacity keys begins shows 0.7
    // half way through the blend and 1 at its end; from then on this line leaves the property to
    // the game.
    if (!target && !channel.rest) return false;
    if (justEntered_ || !channel.rest) channel.blendFrom = present;
    if (!channel.rest) channel.rest = present;
    const T goal = target.value_or(*channel.rest);
    channel.shown = blended_ < 1 ? Mix(channel.blendFrom, goal, blended_) : goal;
    // The next state to move this property then takes whatever the game has set as its new rest.
    if (!target && blended_ >= 1) channel.rest.reset();
    return true;
  }

  float time_, blended_;
  bool justEntered_;
};

void Animator::AddState(std::string name, AnimationClip clip) {
  State added{std::move(name), std::make_shared<const AnimationClip>(std::move(clip))};
  for (const AnimationClip::Track& track : added.clip->tracks) added.parts.push_back(PartAt(track.path));
  for (State& known : states_) {
    if (known.name != added.name) continue;
    // Replaced in place, so `current_` still points at the same name.
    known = std::move(added);
    return;
  }
  states_.push_back(std::move(added));
}

// The index stays good because parts are only ever appended. A path used by several states is one
// part, with one rest for each property.
size_t Animator::PartAt(const std::string& path) {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].path == path) return i;
  }
  parts_.push_back({.path = path});
  return parts_.size() - 1;
}

void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

void Animator::Play(std::string_view state, float progress) {
  const auto found = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state; });
  if (found == states_.end()) throw std::out_of_range(fmt::format("no animation state \"{}\"", state));
  current_ = found - states_.begin();
  time_ = progress * clipLength();
  blended_ = blendSeconds > 0 ? 0 : 1;
  justEntered_ = true;
  ++plays_;
}

void Animator::SetBool(const std::string& flag, bool value) { flags_[flag] = value; }

bool Animator::GetBool(const std::string& flag) const {
  const auto found = flags_.find(flag);
  return found != flags_.end() && found->second;
}

void Animator::SetInt(const std::string& name, int value) { numbers_[name] = static_cast<float>(value); }
int Animator::GetInt(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }
void Animator::SetFloat(const std::string& name, float value) { numbers_[name] = value; }

float Animator::GetFloat(const std::string& name) const {
  const auto found = numbers_.find(name);
  return found != numbers_.end() ? found->second : 0;
}

void Animator::SetTrigger(const std::string& trigger) {
  if (!GetBool(trigger)) triggers_.push_back(trigger);
  SetBool(trigger, true);
}

void Animator::ResetTrigger(const std::string& trigger) {
  // Only names set through `SetTrigger` are cleared, so a plain flag survives the transition it
  // allows.
  if (std::erase(triggers_, trigger) > 0) SetBool(trigger, false);
}

bool Animator::HasState(std::string_view state) const {
  return std::any_of(states_.begin(), states_.end(), [state](const State& known) { return known.name == state; });
}

const std::string& Animator::state() const {
  static const std::string kNone;
  return states_.empty() ? kNone : states_[current_].name;
}

float Animator::clipLength() const { return states_.empty() ? 0 : states_[current_].clip->length; }

float Animator::length() const { return speed != 0 ? clipLength() / std::abs(speed) : clipLength(); }

float Animator::progress() const {
  const float clip = clipLength();
  if (clip <= 0 || std::abs(time_ - clip) < kTimeSlack) return 1;
  return static_cast<float>(time_ / clip);
}

int Animator::clipsPlaying() const {
  if (states_.empty()) return 0;
  return inTransition() ? 2 : 1;
}

void Animator::Update() {
  if (states_.empty()) return;
  // Judged before time moves on, so a clip that ended in the last update has had its end shown and
  // its events sent.
  TakeTransition();
  // The window for events leaves out `from` and takes in its end. A new state's window starts just
  // before its time, so an event at 0 goes out; later windows start where the last one ended, so
  // they neither miss nor repeat one.
  const double from = justEntered_ ? time_ - kTimeSlack : time_ + kTimeSlack;
  time_ += DeltaTime(clock) * speed;
  blended_ = blendSeconds > 0 ? Clamp01(blended_ + DeltaTime(clock) / blendSeconds) : 1;
  const Ref<Animator> self(this);
  const int plays = plays_;
  ShowPose();
  if (self && plays == plays_) SendEvents(from, time_ + kTimeSlack);
}

// The first that holds wins, in the order they were added. One from any state skips its own
// target, or it would restart that state at each update while its flag stays set.
void Animator::TakeTransition() {
  for (const Transition& transition : transitions_) {
    const bool applies = transition.from.empty() ? transition.to != state() : transition.from == state();
    if (!applies) continue;
    if (!Holds(transition)) continue;
    ResetTrigger(transition.when);
    Play(transition.to);
    return;
  }
}

bool Animator::Holds(const Transition& transition) const {
  if (transition.when.empty()) return progress() >= 1;
  if (!transition.test) return GetBool(transition.when) == transition.is;
  const float number = GetFloat(transition.when);
  switch (*transition.test) {
    case Test::Above:
      return number > transition.value;
    case Test::Below:
      return number < transition.value;
    case Test::Equals:
      return number == transition.value;
    case Test::NotEquals:
      return number != transition.value;
  }
  return false;
}

void Animator::ShowPose() {
  static const AnimationClip::Track kAtRest;
  // Switching a part on or off runs game code, which may change or destroy this animator.
  const Ref<Animator> self(this);
  // A copy, because game code may add or replace states during the loop; it also keeps the clip
  // alive.
  const State playing = states_[current_];
  const AnimationClip& clip = *playing.clip;
  // A loop of 2 seconds at time 5 has 2 rounds behind it and shows the pose at 1; `floor` also
  // brings a time below 0 into the clip, -0.5 to 1.5.
  const double rounds = clip.loop && clip.length > 0 ? std::floor(time_ / clip.length) : 0;
  const Poser poser(*this, static_cast<float>(time_ - rounds * clip.length));
  // Cleared before the loop, so that a `Play` from game code during it is not undone; the poser
  // already has its own copy.
  justEntered_ = false;
  for (size_t i = 0; self && i < parts_.size(); ++i) {
    Part& part = parts_[i];
    const size_t track = std::find(playing.parts.begin(), playing.parts.end(), i) - playing.parts.begin();
    const bool moved = track < playing.parts.size();
    if (moved && !part.object) {
      // A path that was never there is a mistake; a part that the game has destroyed since is not.
      const Ref<Object> found = part.path.empty() ? object() : part.found ? FindChild(part.path) : Child(part.path);
      // Starts with empty channels, so a new object does not inherit the rest of the old one.
      part = {.path = part.path, .object = found, .found = true};
    }
    // A part that this state has no track for gets the empty one, which takes it back to rest.
    if (part.object) poser.Pose(part, moved ? clip.tracks[track] : kAtRest);
  }
}

void Animator::SendEvents(double from, double to) {
  const Ref<Animator> self(this);
  const int plays = plays_;
  const std::shared_ptr<const AnimationClip> clip = states_[current_].clip;
  const bool repeats = clip->loop && clip->length > 0;
  // An event at the very end of a round belongs to the round before the one that `from` may lie in.
  const int firstRound = repeats ? std::max(0, static_cast<int>(from / clip->length) - 1) : 0;
  // With a length of 1, a step from 0.9 to 1.1 covers rounds 0 and 1, so an event at 0.05 goes out
  // at 1.05.
  const int lastRound = repeats ? static_cast<int>(to / clip->length) : 0;
  for (int round = firstRound; round <= lastRound; ++round) {
    for (const AnimationClip::Event& event : clip->events) {
      const double time = static_cast<double>(round) * clip->length + event.time;
      if (time <= from || time > to) continue;
      Send(event.message);
      if (!self || plays != plays_) return;
    }
  }
}

}  // namespace vorby
