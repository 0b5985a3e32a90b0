// Answers that are dragged, boxes that they are dropped into, and slots that are typed into.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace vorby {

class Label;
class Panel;

/// An answer that follows the pointer and slides home when let go. Its object needs a collider; it adds the kinematic
/// body that lets triggers notice it. An override of a callback calls the base.
class GenericAnswerBoxes : public Component {
 public:
  bool horizontal = true, vertical = true;
  bool SlideBack = true;
  bool grabable = true;
  /// Where in the world it can be dragged; without limits it stays on the stage.
  std::optional<Rect> limits;
  float fallSpeed = 0;  ///< units a second
  float speedMod = 1;   ///< times 20 units a second, when it slides back
  Vec3 boxPos;          ///< its home: the local position that it starts with
  /// Its order when not held: in front while held and on its way home, so that it passes over whatever stands between,
  /// and back to this once there.
  int restingOrder = 0;
  /// Called as it is let go, before it starts to slide.
  std::function<void(Ref<GenericAnswerBoxes>)> onLetGo;

  bool IsGrabbed() const { return isGrabbed_; }
  bool IsLetGo() const { return isLetGo_; }
  bool IsTransition() const { return !slide_.done(); }
  /// The words on it.
  std::string text() const;
  /// Slides to `boxPos`.
  void Return();

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }

 private:
  Routine Slide();

  bool isGrabbed_ = false, isLetGo_ = false;
  Vec3 offset_;
  RoutineHandle slide_;
};

/// Takes the answer that is let go inside its trigger collider.
class GenericBoxes : public Component {
 public:
  Ref<GenericAnswerBoxes> hover;  ///< the answer inside it now
  /// Shows the words of the dropped answer; the first label on or below this object when empty.
  Ref<Label> label;
  bool destroy = true;  ///< a dropped answer is removed
  /// Told of a drop by the broadcast message "UpdateWordbank" (Ref<GenericBoxes>).
  Ref<Node> reciver;
  std::function<void(Ref<GenericBoxes>, const std::string& text)> onDrop;

  /// Takes `hover`.
  virtual void TriggerAction();

  void OnTriggerEnter(Ref<Collider> other) override { OnTriggerStay(other); }
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void Update() override;

 private:
  bool hoverWasHeld_ = false;
};

/// An answer slot. A tap makes it the one that the game's `AnswerTyping` types into, and an answer whose tag is the
/// controller's `CorrectAnswer` scores by falling or sliding into its trigger.
class GenericSelection : public Component {
 public:
  enum class Mark { None, Selected, Right, Wrong };

  Ref<Label> text;
  Ref<Panel> background;
  int characterLimit = 99;

  Mark mark() const { return mark_; }
  void SetMark(Mark mark);
  /// Its text has been chosen or typed into.
  virtual void UpdateText(Ref<Label> typed) {}
  virtual void Triggered(Ref<Collider> answer);

  /// The start of a word that is given as a hint; it shrinks as the score grows.
  static std::string GetPartialFill(std::string_view answer, int score);
  /// Points for the letters that such a hint left to type.
  static int GetLetterScore(std::string_view answer, int score, int baseScore);

  void OnTap() override;
  void OnTriggerEnter(Ref<Collider> other) override { Triggered(other); }

 private:
  Mark mark_ = Mark::None;
};

}  // namespace vorby
