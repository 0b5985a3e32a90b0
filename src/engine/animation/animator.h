// Keyframed animation in named states:
//
//     AnimationClip wave{.length = 1, .loop = true};
//     wave.Part("Body/Arm").angle = {{0, 0}, {0.5f, 40}, {1, 0}};
//     animator->AddState("Wave", wave);
//     animator->AddTransition({.from = "Idle", .to = "Wave", .when = "greet"});
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/picture.h"

namespace vorby {

template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOut;  ///< on the way to the next key
};

/// The value of a keyframed curve; before its first key and after its last it stays level.
float Evaluate(const std::vector<Key<float>>& curve, float time);

struct AnimationClip {
  /// What happens to one object. A property without keys is left alone.
  struct Track {
    std::string path;                 ///< below the animator's object; empty for that object itself
    std::vector<Key<Vec3>> position;  ///< local
    std::vector<Key<Vec3>> offset;    ///< from where the part was when the animator first moved it
    std::vector<Key<Vec3>> euler;
    std::vector<Key<Vec2>> scale;
    std::vector<Key<float>> angle;
    std::vector<Key<float>> opacity;
    std::vector<Key<Colour>> colour;  ///< of its renderer
    std::vector<Key<Picture>> picture;
    std::vector<Key<bool>> active;
  };
  /// A named message sent to the animator's object when the clip passes that time.
  struct Event {
    float time;
    std::string message;
  };

  float length = 1;
  bool loop = false;
  std::deque<Track> tracks;
  std::vector<Event> events;

  Track& Part(const std::string& path);
};

/// Plays one state at a time, starting with the first that was added. What an earlier state moved and the current one
/// does not goes back to rest.
class Animator : public Component {
 public:
  struct Transition {
    std::string from;  ///< empty for any other state
    std::string to;
    std::string when;  ///< a flag or a trigger; empty for when the clip has ended
    bool is = true;
  };

  float speed = 1;
  Clock clock = Clock::Game;
  /// Seconds over which one state's pose blends into the next.
  float blendSeconds = 0;

  void AddState(std::string name, AnimationClip clip);
  void AddTransition(Transition transition);

  /// Starts a state from its beginning, or from that share of it. An unknown state throws.
  void Play(std::string_view state, float progress = 0);
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const;
  /// A flag that clears itself when a transition uses it.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);

  bool HasState(std::string_view state) const;
  const std::string& state() const;
  float length() const;
  /// 1 at the clip's end; it goes on counting.
  float progress() const;

  void Update() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<size_t> parts;  ///< for each of the clip's tracks, its place in `parts_`
  };
  /// One property of a part. It has a value at rest only while the animator holds it.
  template <class T>
  struct Channel {
    std::optional<T> rest;
    T shown{}, blendFrom{};
  };
  /// An object that some state moves.
  struct Part {
    std::string path;
    Ref<Object> object;
    bool found = false;
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec2> scale;
    Channel<float> opacity;
    Channel<Colour> colour;
    Channel<Picture> picture;
    Channel<bool> active;
  };
  class Poser;

  size_t PartAt(const std::string& path);
  void TakeTransition();
  void ShowPose();
  void SendEvents(double from, double to);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::deque<Part> parts_;
  std::map<std::string, bool> flags_;
  std::vector<std::string> triggers_;
  size_t current_ = 0;
  double time_ = 0;  ///< seconds into the state
  float blended_ = 1;
  bool justEntered_ = true;
  int plays_ = 0;
};

}  // namespace vorby
