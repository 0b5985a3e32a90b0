/*
 * Types into text boxes through the pilot and compares the text a field holds with what it shows.
 * A field takes keys only while it has the focus, so each test taps one first.
 */
#include "framework/widgets/text_field.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

TEST(TextField, EditsAtTheCaretInWholeCharacters) {
  Pilot pilot;
  const auto field = kit::TextBox({}, {16, 12});
  pilot.Tap(field);
  EXPECT_TRUE(device::KeyboardShown());
  pilot.Type("aéc’");
  // Two steps left put the caret between é and c. Backspace must then remove é whole, though it is
  // two bytes in UTF-8; the curly apostrophe is kept as a straight one.
  pilot.Key("left");
  pilot.Key("left");
  pilot.Key("backspace");
  pilot.Type("<b>");
  EXPECT_EQ(pilot.Read("TextField"), "a<b>c'");

  pilot.TapAt({2, 16});
  pilot.Type("x");
  EXPECT_EQ(field->text(), "a<b>c'");
  EXPECT_FALSE(device::KeyboardShown());
}

TEST(TextField, APasteIsCleanedAndCutAndTheCaretStaysInSight) {
  Pilot pilot;
  const auto field = kit::TextBox({}, {16, 12});
  pilot.Tap(field);
  // 61 letters with a line break among them: the break goes, then the rest is cut to 50. Wide
  // letters overrun the box, so the text must scroll to keep the caret inside.
  device::SetClipboard("W\n" + std::string(60, 'W'));
  pilot.KeyDown("ctrl");
  pilot.Key("v");
  EXPECT_EQ(field->text(), std::string(50, 'W'));
  EXPECT_TRUE(field->box->bounds().Contains(field->caret->position().xy()));
}

TEST(TextField, TabMovesOnByOneField) {
  Pilot pilot;
  const auto first = kit::TextBox({}, {16, 14}), second = kit::TextBox({}, {16, 11});
  first->next = second;
  second->next = first;
  pilot.Tap(first);
  pilot.Key("tab");
  EXPECT_TRUE(second->focused());
}

TEST(TextField, ItsOwnKeysKeepClearOfItAndGiveWayToARealKeyboard) {
  Pilot pilot;
  const auto pin = kit::TextBox({}, {16, 1.5}, {.maxLength = 4, .secret = true, .digitsOnly = true});
  pilot.Tap(pin);
  pilot.Tap("7");
  pilot.Tap("8");
  pilot.Key("backspace");
  EXPECT_TRUE(pilot.CanTap("TextField"));
  // The field holds 7 by now; x is refused as no digit and 1 is added.
  pilot.Type("x1");
  EXPECT_EQ(pin->text(), "71");
  EXPECT_EQ(pilot.Read("TextField"), "**");
  EXPECT_FALSE(Find("ScreenKeys"));

  pilot.Tap(pin);
  pilot.Tap("2");
  EXPECT_EQ(pin->text(), "712");
}

}  // namespace
}  // namespace vorby
