#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "texts/speech_text.h"

namespace vorby {

class Label;

/// Reads a question aloud in the scene's language, with its signs put into words. On a machine with no voice for that
/// language it hides its object.
class GenericSpeechHandler : public Component {
 public:
  std::string messageToRead;
  TextType textType = TextType::Numeracy;
  /// Read when there is no message.
  Ref<Label> label;
  /// Played in place of either: a recorded word or a single sound.
  AudioClip phonicsAudio;

  void SetMessage(std::string newMessage) { messageToRead = std::move(newMessage); }
  void ReadMessage();

  void Start() override;
  void ListMessages(Messages& messages) const override;

 private:
  Ref<AudioSource> source_;
};

/// Whether this machine can sound a voice in the scene's language. A game that only says its numbers writes them
/// instead where it cannot.
bool CanBeHeard();
/// What a child is told when nothing can be heard.
inline constexpr char kNothingHeard[] = "No sound is working. Ask a grown-up!";
/// Where something must be heard and nothing can be: a box at `pos`, local to `parent`, that says so, in a scene's
/// own language when it has the words. It is the one box on the screen: the first steps' hints wait while it shows,
/// and it moves clear of the controls, the cards and the question. It is said once in a run, so a second call shows
/// nothing and returns an empty `Ref`.
Ref<Object> SayNothingCanBeHeard(Ref<Node> parent, Vec3 pos, Vec2 maxBoxSize, std::string words = kNothingHeard);
/// The same box in `Layer::Hud`, in the screen's top left corner under the HUD, whatever the screen's shape: clear of
/// the question, the playing field, Vorby and the controls, for a scene with no screen of its own to say it on.
Ref<Object> SayNothingCanBeHeard(Ref<Node> parent, std::string words = kNothingHeard);

/// Plays clips one after another, each after its own delay, in real time.
class GenericPlayMultipleClips : public Component {
 public:
  SoundGroup soundGroup = SoundGroup::Voice;

  void AddClip(AudioClip newClip, float delay = 0);
  void Play() { playAudio_ = true; }
  /// Whether a clip is sounding or still to come.
  bool playing() const;
  /// Falls silent and empties the queue.
  void Reset();
  /// Falls silent and goes back to the first clip.
  void Restart();
  /// Cuts off the clip that is sounding or waiting.
  void Stop();

  void Update() override;

 private:
  struct Entry {
    AudioClip clip;
    float delay;
  };
  std::vector<Entry> queue_;
  size_t next_ = 0;
  bool playAudio_ = false;
  Ref<AudioSource> source_;
};

/// Plays a sound when its object is tapped, cutting off the one before.
class GenericPlaySound : public Component {
 public:
  AudioClip clicked;

  void OnTap() override;
};

/// Plays one of content/audio/effects, such as "pop".
void PlayEffect(std::string_view name, float volume = 1, float pitch = 1);

}  // namespace vorby
