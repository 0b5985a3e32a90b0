/*
 * Builds a popup with four characters and two speech cards, and keeps it hidden until it is
 * wanted. The component sits on the dialog's root, so switching its object on or off shows or
 * hides the whole popup. AddMeetVorby has to fill in the three character references first, since
 * Open plays a move on each of them.
 */
#include "editions/legacy/meet_vorby.h"

#include "editions/legacy/planets.h"
#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kPanelSize{25, 14};
constexpr Vec2 kSpeechSize{12.8, 4.2};
constexpr float kSpeechSizeFont = 7;

/// What one of the cast says, on a calm card beside them.
void Speech(Ref<Node> card, Vec3 centre, Say words, const char* name) {
  const Ref<Panel> bubble = kit::Card(card, centre, kSpeechSize, kit::kCalm);
  // The text box is 11.8 by 3.6, a little smaller than the 12.8 by 4.2 card, so the words keep off
  // its edge.
  AddLabel(bubble, Said(words), {}, {.size = kSpeechSizeFont, .box = kSpeechSize - Vec2{1, 0.6}, .name = name});
}

}  // namespace

void MeetVorby::Open() {
  object()->SetActive(true);
  vorby->Play(kit::Move::Wave);
  yunna->Play(kit::Move::Cheer);
  vezling->Play(kit::Move::Jump);
  PlayOneShot("audio/effects/chime");
}

void MeetVorby::Close() { object()->SetActive(false); }

Ref<MeetVorby> AddMeetVorby(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "MeetVorbyPanel", Said(Say::MeetVorby), kPanelSize);
  const Ref<MeetVorby> panel = dialog.root->Add<MeetVorby>();
  const Ref<Object> card = dialog.card;
  panel->vorby = kit::Vorby(card, {-9.2, 0.4}, 4.6f, {.clock = Clock::Real});
  Speech(card, {1.6, 2.6}, Say::VorbySays, "VorbySays");
  Speech(card, {1.6, -3}, Say::YunnaSays, "YunnaSays");
  panel->yunna = kit::Yunna(card, {9.9, -5.6}, 4.2f, {.facing = kit::Facing::Left, .clock = Clock::Real});
  // He is built but not kept, as Open gives him no move.
  kit::Vezizodav(card, {-10.2, -6.2}, 3.4f, {.clock = Clock::Real});
  panel->vezling = kit::Vezling(card, {-6.9, -6.2}, 2, {.clock = Clock::Real});
  kit::IconButton(card, {11.1, 5.6}, "Close", "close", kit::kStop)->OnTap(panel, &MeetVorby::Close)->hotkey = "escape";
  dialog.root->SetActive(false);
  return panel;
}

}  // namespace vorby::legacy
