// Monkey Business: a monkey turns by right angles, then dances, jumps and claps. The pupil rebuilds its five moves
// with the move buttons and submits them; Vorby performs them, and each move that matches the monkey's at the same
// place scores, more for an unbroken run. Then the monkey shows a new sequence, until the clock ends the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/reravezud/monkey_business/moves.h"

namespace vorby::reravezud::monkey_business {

class MovinMonkeySettings;

/// One who performs the moves: a figure drawn from four sides, standing on a mat whose arrow shows its facing.
class Performer : public Component {
 public:
  /// The figure seen from the front, from its left, from behind and from its right, by `Facing`.
  std::array<Picture, 4> views;
  Ref<Sprite> look;
  Ref<Node> arrow;  ///< on the mat, turned to `FacingDegrees`
  std::string prefix;

  /// Shows a facing at once.
  void Face(int facing);
  /// Performs a move that starts from `facing`, in about that many seconds; the name of the move is that of its state.
  Routine Perform(int facing, int move, const std::string& state, float seconds);
  /// Turns from one facing to another, the shorter way round.
  Routine TurnTo(int facing, int to, const std::string& state, float seconds);
};

/// The monkey: it makes each sequence and shows it.
class MonkeySequence : public Component {
 public:
  int currentDirection = 0, direction = 0, animations = 0;
  std::vector<std::string> Direction, Animation;
  int turns = 1, turnDir = kLeftTurn;
  std::array<int, kMoves> sequence{};
  Ref<Label> sequenceText;
  /// The move keys, shown while the monkey moves so that the child can tap along; and the Submit key, shown once the
  /// monkey has finished.
  Ref<Node> buttons, submit;
  Ref<MovinMonkeySettings> settings;
  Ref<Performer> performer;
  /// True while it shows its moves.
  bool showing = false;

  void Start() override;
  void GenerateSequence();
  Routine Emote();
  /// Shows what the monkey does on the line above it.
  void Say(const std::string& words);
  void ListMessages(Messages& messages) const override;
};

/// A move button: it adds its move to the pupil's sequence.
class MovingMonkeyEmote : public Component {
 public:
  Ref<MovinMonkeySettings> settings;
  int EmoteValue = 0;
  Picture icon;
  void Press();
};

class MovinMonkeySettings : public GenericSettings {
 public:
  Ref<Performer> vorby;
  int currentDirection = 0, direction = 0, animations = 0;
  std::vector<std::string> Direction, Animation;
  std::vector<int> EmoteSequence;
  /// Where the icons of the pupil's moves go, left to right; and the icons themselves.
  std::array<Ref<Node>, kMoves> slots;
  std::vector<Ref<Object>> icons;
  Ref<Node> buttons;
  Ref<MonkeySequence> ms;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void update() override;
  void ListMessages(Messages& messages) const override;

  void AddToSequence(int EmoteNum, Picture icon);
  void Clear();
  void Submit();
  Routine Emote();
  /// The name of a move's state from a facing, with the turn's name set from the table of facings.
  static std::string StateName(const std::string& prefix, const std::vector<std::string>& directions,
                               std::vector<std::string>& animations, int facing, int move);
};

/// What the monkey says as it turns `turns` right angles one way (`paragraph` names the way): "Turn three right angles
/// to the left", with the number in words and the noun in its form for that number, from the scene's table.
std::string TurnInstruction(int paragraph, int turns);

}  // namespace vorby::reravezud::monkey_business
