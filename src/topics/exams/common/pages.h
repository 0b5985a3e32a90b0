// What the tests' screens are built from. None of it moves, so that nothing distracts a child who is thinking.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/places.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::exams {

/// The height of the strip along the top, which has the way out, the question's number and the clock.
inline constexpr float kStripY = 16.75f;

/// The place of the planet with that name, such as "Heim", behind the paper, with the test's own props; space for any
/// other name.
Ref<Object> Backdrop(Ref<Node> parent, std::string_view planet, const kit::SubjectProps& props = {});

/// White words on a pill in the top strip.
Ref<Label> StripLabel(Ref<Node> parent, const char* name, float x, float width);
/// The same with a picture, at the strip's right end. The label's parent is the pill.
Ref<Label> ClockLabel(Ref<Node> parent);

/// A card on which Vorby stands beside a title and a message. Its origin is its middle; buttons go at `kButtonRowY`.
Ref<Object> MessagePage(Ref<Node> parent, std::string name, std::string title, std::string message);
inline constexpr float kButtonRowY = -4.4f;
/// The middle of the page's words, and the distance between its buttons.
inline constexpr float kWordsX = 3, kButtonPitch = 7.2f;
/// Where the right-hand one of a row of that many goes.
Vec2 LastButtonPlace(int buttons);
inline constexpr Vec2 kPageButtonSize{6.6, 2.3};
inline constexpr float kPageButtonFontSize = 10;
Ref<GenericMenus> PageButton(Ref<Node> page, Vec2 position, std::string text, Colour colour);
/// Lets Return press a button too, after a moment: the Return that brought up its page must not press it as well,
/// even when it is struck twice.
void PressWithReturn(Ref<GenericMenus> button);

/// What stands between two rounds of a test that has them.
std::string RoundPassedMessage(int round);
void AddNextRoundButton(Ref<Node> page, std::function<void()> beginRound);

/// Counts the right and the wrong answers so far.
struct Tally {
  Ref<Label> correctText, incorrectText;

  void Show(int right, int wrong) const;
};
Tally AddTally(Ref<Node> parent, Vec2 first, Vec2 second);

}  // namespace vorby::exams
