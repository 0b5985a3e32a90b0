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
#include <optional>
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
/// does not goes back to rest. An animator is one layer: a second layer is a second animator, on a child.
class Animator : public Component {
 public:
  /// How a transition tests a number parameter.
  enum class Test { Above, Below, Equals, NotEquals };
  struct Transition {
    std::string from;  ///< empty for any other state
    std::string to;
    /// A flag, a trigger or a number parameter; empty for when the clip has ended.
    std::string when;
    bool is = true;            ///< for a flag or a trigger
    std::optional<Test> test;  ///< set for a number parameter, which it compares with `value`
    float value = 0;
  };

  float speed = 1;
  Clock clock = Clock::Game;
  /// Seconds over which one state's pose blends into the next: the time that the animator is in a transition.
  float blendSeconds = 0;

  void AddState(std::string name, AnimationClip clip);
  void AddTransition(Transition transition);

  /// Starts a state from its beginning, or from that share of it (which may lie outside 0 to 1). An unknown state
  /// throws.
  void Play(std::string_view state, float progress = 0);

  // Parameters. One that was never set reads as false or 0.

  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const;
  void SetInt(const std::string& name, int value);
  int GetInt(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  /// A flag that stays set until a transition uses it.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);

  bool HasState(std::string_view state) const;
  const std::string& state() const;
  bool IsIn(std::string_view state) const { return this->state() == state; }
  /// While the last state's pose still blends into this one's.
  bool inTransition() const { return blended_ < 1; }
  /// Seconds that one round of the state takes at the present speed; its clip's length at a speed of 0.
  float length() const;
  /// The share of the state played: 1 at the clip's end, and it goes on counting, 2.5 half way through a third round.
  float progress() const;
  /// 0 with no state, 2 while in a transition, else 1.
  int clipsPlaying() const;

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
  float clipLength() const;
  bool Holds(const Transition& transition) const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::deque<Part> parts_;
  std::map<std::string, bool> flags_;
  std::map<std::string, float> numbers_;  ///< ints and floats alike
  std::vector<std::string> triggers_;
  size_t current_ = 0;
  double time_ = 0;  ///< seconds into the state
  float blended_ = 1;
  bool justEntered_ = true;
  int plays_ = 0;
};

}  // namespace vorby
