#pragma once

#include "engine/text/label.h"

namespace vorby::multiplayer {

/// What lies over the lobby's screens: a loader that holds back taps, a line that says what went wrong, and a hand for
/// the mouse.
class CanvasUtilities : public Component {
 public:
  void Build();

  bool loading() const { return loader_->activeSelf(); }
  void ShowLoader(std::string text);
  void HideLoader() { loader_->SetActive(false); }
  void ShowError(std::string text);

  void Update() override;
  void OnDestroy() override;

 private:
  Routine FlashError();

  Ref<Object> loader_;
  Ref<Label> loaderText_, errorText_;
  Image cursor_, clickedCursor_;
  RoutineHandle loaderFade_, errorFlash_;
  /// How far the pages' headings have given way to the line of what went wrong, and whether any still has.
  float headingsHidden_ = 0;
  bool headingsFaded_ = false;
};

}  // namespace vorby::multiplayer
