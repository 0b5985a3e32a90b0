/*
 * Runs the rounds as two routines that hand over to each other: `MonkeySequence::Emote` shows a
 * drawn sequence and then brings up the Submit key, and `MovinMonkeySettings::Emote` replays the
 * pupil's moves and asks for the next sequence. Both move their figure through `Performer`, which
 * keeps no facing of its own, so each caller passes one in and updates its own `direction`.
 * `showing` holds back Submit during the show, and hidden `buttons` hold back Submit and Clear
 * during the replay.
 */
#include "story/reravezud/monkey_business/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::monkey_business {
namespace {

/// The paragraphs that name the moves: an emote's is 15 plus its value; the turns' are 18 and 19.
constexpr int kFirstMoveWord = 15, kLeftTurnWords = 18, kRightTurnWords = 19;
constexpr NounForms kRightAngleForms{.singular = 23, .plural = 24, .more = 25, .gender = 30};
constexpr float kTurnSeconds = 1.5f, kEmoteSeconds = 1, kEmoteGap = 0.5f, kReplaySeconds = 1;
/// The names of the turns by the facing before them: a left turn, then a right one.
constexpr const char* kTurnNames[4][2] = {
    {"ToRight", "ToLeft"}, {"ToFront", "ToBack"}, {"ToLeft", "ToRight"}, {"ToBack", "ToFront"}};
constexpr const char* kFacingNames[4] = {"ToFront", "ToLeft", "ToBack", "ToRight"};

std::string Replaced(std::string text, char what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that itself contains `what` is
  // not replaced again without end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, 1, with);
  }
  return text;
}

}  // namespace

std::string TurnInstruction(int paragraph, int turns) {
  return Replaced(SceneText(0, paragraph), 'X', CountedInWords(turns, kRightAngleForms));
}

// The performer.

void Performer::Face(int facing) {
  // The double remainder brings negative facings into range too: -1 becomes 3, the view from the
  // right.
  if (look) look->picture = views[((facing % 4) + 4) % 4];
  if (arrow) arrow->SetAngle(FacingDegrees(facing));
}

Routine Performer::TurnTo(int facing, int to, const std::string& state, float seconds) {
  log::Debug("{}", state);
  // The arrow sweeps round the shorter way, and the figure turns halfway through.
  const Ref<Node> body = look->object();
  const float from = FacingDegrees(facing);
  // A left turn from facing 1 to 0 goes from 180 to -90 degrees: -270 becomes 90, a quarter turn
  // instead of three quarters. A half turn, 180 or -180, is left as it is.
  float by = FacingDegrees(to) - from;
  while (by > 180) by -= 360;
  while (by < -180) by += 360;
  PlayEffect("whoosh", 0.3f);
  bool turned = false;
  const Vec3 home = body->localPosition();
  co_await Tween(seconds, [&](float t) {
    if (arrow) arrow->SetAngle(from + by * t);
    body->SetLocalPosition(home + Vec3{0, 0.5f * std::sin(t * kPi), 0});
    if (!turned && t >= 0.5f) {
      turned = true;
      look->picture = views[to];
    }
  });
  // The sweep can end a full circle away from the table's angle, at 270 instead of -90, so the
  // arrow is set to the table's value here.
  Face(to);
  body->SetLocalPosition(home);
}

Routine Performer::Perform(int facing, int move, const std::string& state, float seconds) {
  if (move != kLeftTurn && move != kRightTurn) log::Debug("{}", state);
  const Ref<Node> body = look->object();
  // Each move is an offset from this place and ends back on it, so a move must not start while
  // another still shifts the figure: it would take a raised spot for home.
  const Vec3 home = body->localPosition();
  if (move == kLeftTurn || move == kRightTurn) {
    co_await TurnTo(facing, Turned(facing, move), state, seconds * 0.6f);
  } else if (move == kJump) {
    PlayEffect("jump", 0.5f);
    co_await HopTo(body, home, 1.6f, seconds * 0.7f);
  } else if (move == kDance) {
    PlayEffect("boing", 0.4f);
    co_await Tween(seconds * 0.8f, [&](float t) {
      // Two full swings to the sides and eight small hops, all back at zero when `t` reaches 1.
      body->SetLocalPosition(home + Vec3{0.35f * std::sin(t * 4 * kPi), 0.2f * std::abs(std::sin(t * 8 * kPi)), 0});
      body->SetAngle(12 * std::sin(t * 4 * kPi));
    });
    body->SetAngle(0);
  } else {
    PlayEffect("pop", 0.5f);
    kit::Sparkles(body->position() + Vec3{0, 2.4f, -1});
    co_await Tween(seconds * 0.6f, [&](float t) {
      body->SetLocalPosition(home + Vec3{0, 0.15f * std::abs(std::sin(t * 6 * kPi)), 0});
    });
  }
  body->SetLocalPosition(home);
}

// The monkey.

void MonkeySequence::Say(const std::string& words) {
  sequenceText->text = words;
  // Its card shows only while it has something to say.
  if (const Ref<Object> card = sequenceText->object()->parent()) card->SetActive(!words.empty());
}

void MonkeySequence::ListMessages(Messages& messages) const { messages.Add("Emote", &MonkeySequence::Emote); }

void MonkeySequence::Start() {
  if (performer) performer->Face(direction);
  GenerateSequence();
}

void MonkeySequence::GenerateSequence() {
  if (settings) settings->EmoteSequence.clear();
  const Sequence drawn = NewSequence(Random());
  turns = drawn.turns;
  turnDir = drawn.turnDir;
  sequence = drawn.moves;
  if (buttons) buttons->SetActive(true);
  if (submit) submit->SetActive(false);
  StartRoutine(Emote(), "Emote");
}

Routine MonkeySequence::Emote() {
  showing = true;
  Say(TurnInstruction(turnDir == kLeftTurn ? kLeftTurnWords : kRightTurnWords, turns));
  // The turns come first and all go one way, so one sentence serves for them. `direction` moves on
  // before the figure does: three left turns from facing 0 take it to 3, 2 and 1, and the emotes
  // and the next sequence then start from 1.
  for (int i = 0; i < turns; ++i) {
    currentDirection = direction;
    animations = turnDir;
    const std::string state =
        MovinMonkeySettings::StateName("Monkey", Direction, Animation, currentDirection, animations);
    direction = Turned(direction, turnDir);
    co_await performer->Perform(currentDirection, turnDir, state, kTurnSeconds);
  }
  for (int i = turns; i < kMoves; ++i) {
    animations = sequence[i];
    Say(SceneText(0, kFirstMoveWord + animations));
    const std::string state = MovinMonkeySettings::StateName("Monkey", Direction, Animation, direction, animations);
    co_await performer->Perform(direction, animations, state, kEmoteSeconds);
    Say("");
    co_await Seconds(kEmoteGap);
  }
  Say("");
  if (submit) submit->SetActive(true);
  // Submit is refused until this is cleared, though moves can already be added during the show.
  showing = false;
  if (settings && settings->tutorial) settings->tutorial->ChangeStage(1);
}

// The move buttons.

void MovingMonkeyEmote::Press() {
  if (settings) settings->AddToSequence(EmoteValue, icon);
}

// The controller.

std::string MovinMonkeySettings::StateName(const std::string& prefix, const std::vector<std::string>& directions,
                                           std::vector<std::string>& animations, int facing, int move) {
  // With too few names the prefix alone comes back. Otherwise the two turn entries in the caller's
  // own list are overwritten on each call, since a turn's name depends on the facing: from 0, a
  // left turn is "ToRight".
  if (animations.size() < kMoves || directions.size() < 4) return prefix;
  animations[kLeftTurn] = kTurnNames[facing][0];
  animations[kRightTurn] = kTurnNames[facing][1];
  return prefix + directions[facing] + animations[move];
}

void MovinMonkeySettings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("Emote", &MovinMonkeySettings::Emote);
  messages.Add("Submit", &MovinMonkeySettings::Submit);
  messages.Add("Clear", &MovinMonkeySettings::Clear);
}

void MovinMonkeySettings::Start() {
  GenericSettings::Start();
  direction = animations = 0;
  if (vorby) vorby->Face(direction);
}

void MovinMonkeySettings::update() {
  if (!playing() || !vorby) return;
  if (input::KeyPressed("w")) {
    log::Debug("play anim 1");
    vorby->StartRoutine(vorby->Perform(direction, kJump, "VorbyJump", kReplaySeconds));
  }
  if (input::KeyPressed("s")) {
    log::Debug("play anim 2");
    vorby->StartRoutine(vorby->Perform(direction, kDance, "VorbyShake", kReplaySeconds));
  }
}

void MovinMonkeySettings::AddToSequence(int EmoteNum, Picture icon) {
  if (!playing() || static_cast<int>(EmoteSequence.size()) >= kMoves) return;
  // The length before the push is the index of the first free slot. Icon and move are added
  // together, so that `icons[i]` shows `EmoteSequence[i]`.
  const Ref<Node> slot = slots[EmoteSequence.size()];
  const Ref<Sprite> shown = AddSprite(slot, icon, {0, 0, -0.05f}, 1.5f);
  shown->SetName("Icon");
  icons.push_back(shown->object());
  StartRoutine(PopIn(shown->object()));
  EmoteSequence.push_back(EmoteNum);
  PlayEffect("click", 0.5f);
  if (tutorial && EmoteSequence.size() == kMoves) tutorial->ChangeStage(2);
}

void MovinMonkeySettings::Clear() {
  // The replay hides the buttons and reads the sequence by index over several seconds, so it must
  // not be emptied then.
  if (!playing() || !buttons->activeSelf()) return;
  EmoteSequence.clear();
  for (const Ref<Object>& icon : icons) {
    if (icon) DestroyNow(icon);
  }
  icons.clear();
}

void MovinMonkeySettings::Submit() {
  if (!playing() || static_cast<int>(EmoteSequence.size()) != kMoves || !buttons->activeSelf() || ms->showing) return;
  // Hidden before the replay starts, so that a second press cannot start another;
  // `GenerateSequence` shows them again.
  buttons->SetActive(false);
  if (tutorial) tutorial->ChangeStage(3);
  StartRoutine(Emote(), "Emote");
}

Routine MovinMonkeySettings::Emote() {
  const std::array<int, kMoves> points = ReplayPoints(ms->sequence, EmoteSequence);
  for (int i = 0; i < kMoves; ++i) {
    currentDirection = direction;
    animations = EmoteSequence[i];
    const std::string state = StateName("Vorby", Direction, Animation, currentDirection, animations);
    direction = Turned(direction, animations);
    // Not awaited, so the mark and the points come as the move begins. The longest move, a dance,
    // takes 0.8 of its second and so ends within the wait below.
    StartRoutine(vorby->Perform(currentDirection, animations, state, kReplaySeconds));
    // Moves are compared by place alone, not by facing, so one wrong turn does not spoil the moves
    // after it.
    const bool right = animations == ms->sequence[i];
    NewChallenge(right);
    if (i < static_cast<int>(icons.size()) && icons[i]) {
      icons[i]->Get<Sprite>()->colour = right ? kit::kGo : kit::kStop;
      GiveFeedback(icons[i]->position() + Vec3{0, 0, -1}, right);
    }
    if (right) IncreaseScore(points[i]);
    co_await Seconds(kReplaySeconds);
  }
  for (const Ref<Object>& icon : icons) {
    if (icon) DestroyNow(icon);
  }
  icons.clear();
  EmoteSequence.clear();
  // Vorby follows the pupil's turns even where they are wrong, so the two can end up facing
  // different ways. They must agree before the next sequence, which turns each from its own
  // `direction`.
  if (direction != ms->direction) {
    // Vorby turns straight to the way that the monkey faces.
    const std::string state = std::string("Vorby") + Direction.at(direction) + kFacingNames[ms->direction];
    StartRoutine(vorby->TurnTo(direction, ms->direction, state, kReplaySeconds * 0.6f));
    direction = ms->direction;
    co_await Seconds(kReplaySeconds);
  }
  ms->GenerateSequence();
}

}  // namespace vorby::reravezud::monkey_business
