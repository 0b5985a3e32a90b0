// Sorting Nuts: four nuts labelled with fractions sit on three upright screws. The pupil picks the top nut of one
// screw with its "From" button and the screw it goes to with a "To" button; a nut may only rest on a nut with a larger
// fraction. When all four stand on one screw, the largest at the bottom, they fly away and four fresh ones drop in.
// In the spoken stage the nuts show no fraction: each says its own when its speaker is tapped, or, where nothing can be
// heard, shows it written.
#pragma once

#include <array>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"
#include "story/vodovadi/sorting_nuts/nuts.h"

namespace vorby {
class Label;
class Panel;
}  // namespace vorby

namespace vorby::vodovadi::sorting_nuts {

/// Above the screws, where the first steps' hints stand, and where the box stands that says nothing can be heard.
inline constexpr Rect kHintArea{{5, 13.2f}, {27, 14.9f}};

class LevelThreeSettings_Vodovadi : public GenericSettings {
 public:
  struct Screw {
    Ref<Object> body;  ///< its foot is at the object
    Ref<GenericMenus> from, to;
  };
  struct Nut {
    Ref<Object> object;
    Ref<Panel> body, glow;
    Ref<Label> text;
    /// Its speaker, in the spoken stage only.
    Ref<GenericSpeechHandler> sayer;
  };
  std::array<Screw, kScrews> screws;
  /// Smallest fraction first: nut n is entry n - 1.
  std::array<Nut, kNuts> nuts;
  /// Scales the nuts' widths to the stage; every nut is as high as the next.
  float nutScale = 1, nutHeight = 2;
  /// The height that a moving nut is lifted to, and how far above its place a new nut drops from.
  float liftHeight = 15, dropHeight = 20;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  /// The spoken stage: what a nut's speaker says before its fraction, and each pool fraction's name, in pool order.
  bool spoken = false;
  std::string leadIn;
  std::vector<std::string> fractionNames;
  int solvedPoints = kSolvedPoints;

  void StartGame() override;
  /// After a pause or a help page, shows only the buttons that the moment wants, not every control.
  void ContinueGame() override;

  /// The "From" button of a screw: picks its top nut.
  void SelectScrew(int screw);
  /// The "To" button of a screw: moves the picked nut there if it may go.
  void TryMove(int screw);

  const Stacks& stacks() const { return puzzle_.stacks; }
  bool running() const { return running_; }

 private:
  Routine GenerateGame(float step);
  Routine NewGame(float step);
  Routine ScrewTransition(int nut, Vec3 to, float step);
  /// Where a nut rests at a level of a screw, over the nuts below it.
  Vec3 RestPosition(int screw, int level) const;
  Vec3 FeedbackPlace(int nut) const;
  void ShowButtons();
  void HideButtons();

  Puzzle puzzle_;
  int chosenFrom_ = -1;
  bool running_ = false;
};

}  // namespace vorby::vodovadi::sorting_nuts
