/*
 * Lets the pupil name the two ends of a line in two boxes instead of drawing it. Each box holds a
 * label, made of a thing and a colour, which comes from the word bank or from typed text and is
 * changed by the colour key. TextCut looks up the dots that carry the two labels and queues the
 * line in the same cuts as a drawn one, so the base class judges, scores and cuts it. ShowSlot
 * follows each change to a box and keeps its marker and the throbbing of the cut key in step.
 */
#include "story/reravezud/funky_fruit_fun/naming.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/palette.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

/// Where the scene's table keeps the words of the things and of the colours, each from paragraph 1.
constexpr int kThingsFile = 6, kColoursFile = 8;
constexpr int kMarkerSide = 128;

// Draws each marker once and keeps it for later calls. The label is taken apart again: kThings + 2
// is thing 2 in colour 1. A negative label makes at() throw, so callers test for kNoLabel first.
Picture Marker(int label) {
  static std::array<Picture, kLabels> pictures;
  Picture& picture = pictures.at(label);
  if (!picture) picture = Picture::FromSvg(MarkerSvg(label % kThings, kLabelColours[label / kThings], kMarkerSide));
  return picture;
}

}  // namespace

void W1L9S2Settings::Start() {
  values.clear();
  // Kept trimmed and in lower case, the form to which UpdateText brings the typed words before it
  // compares them.
  for (int thing = 0; thing < kThings; ++thing) values.push_back(Lower(Trim(SceneText(kThingsFile, thing + 1))));
  for (int colour = 0; colour < 2; ++colour) colourWords[colour] = Trim(SceneText(kColoursFile, colour + 1));
  drawByHand = false;
  W1L9S1Settings::Start();
  // ShowSlot reads currentShape and the colour words, so it comes after both are set.
  for (const int slot : {0, 1}) ShowSlot(slot);
  if (Stage3) Get<AnswerTyping>()->SetTextmesh(slots[0]->text, slots[0]);
}

Picture W1L9S2Settings::MarkerFor(int dot) const { return Marker(LabelOfDot(currentShape, dot)); }

const std::string& W1L9S2Settings::SlotText(int slot) const { return slots.at(slot)->text->text; }

void W1L9S2Settings::UpdateWordbank(int slot, int thing) {
  choice.at(slot) = thing + colours[slot] * kThings;
  slots[slot]->SetMark(GenericSelection::Mark::Right);
  ShowSlot(slot);
}

void W1L9S2Settings::ToggleColour(int slot) {
  if (!playing()) return;
  colours.at(slot) = 1 - colours[slot];
  // A box that names nothing goes on naming nothing.
  if (choice[slot] >= 0) choice[slot] = choice[slot] % kThings + colours[slot] * kThings;
  ShowSlot(slot);
}

void W1L9S2Settings::UpdateText(int slot) {
  std::string typed = Lower(SlotText(slot));
  // Colour words are cut out wherever they stand, so a thing matches with or without one. The
  // label's colour comes from colours[slot], not from the typing.
  for (const std::string& colour : colourWords) typed = Replace(typed, Lower(colour), "");
  typed = Trim(typed);
  choice.at(slot) = kNoLabel;
  for (int thing = 0; thing < kThings; ++thing) {
    if (typed == values[thing]) choice[slot] = thing + colours[slot] * kThings;
  }
  const bool matched = choice[slot] != kNoLabel;
  slots[slot]->SetMark(matched                  ? GenericSelection::Mark::Right
                       : SlotText(slot).empty() ? GenericSelection::Mark::Selected
                                                : GenericSelection::Mark::Wrong);
  ShowSlot(slot);
}

void W1L9S2Settings::ShowSlot(int slot) {
  const Colour colour = Hex(kLabelColours[colours[slot]]);
  colourKeys[slot]->SetText(colourWords[colours[slot]]);
  colourKeys[slot]->SetColour(colour);
  const Ref<Sprite> marker = slotMarkers[slot];
  marker->SetActive(choice[slot] >= 0);
  if (choice[slot] >= 0) marker->picture = Marker(choice[slot]);
  // The shape is consulted only once both boxes hold text.
  PulseCut(!SlotText(0).empty() && !SlotText(1).empty() && PossibleShapes(currentShape, choice[0], choice[1]));
}

void W1L9S2Settings::PulseCut(bool on) {
  const Ref<GenericPulse> pulse = cutKey->Get<GenericPulse>();
  // ShowSlot calls this on each change, and a pulse already in the wanted state must not start
  // afresh every time.
  if (pulse->infinitePulse == on) return;
  pulse->destroy = false;
  pulse->infinitePulse = on;
  pulse->pulse = false;
  on ? pulse->PulseItem() : pulse->OnEnable();
}

void W1L9S2Settings::TextCut() {
  if (!playing() || clearing || SlotText(0).empty() || SlotText(1).empty()) return;
  PulseCut(false);
  // A box whose words name nothing has already been marked, and waits to be mended.
  if (choice[0] < 0 || choice[1] < 0) return;
  // Indexed by label, which is why negative choices have to be turned away above.
  const std::array<int, kLabels> dots = RelationShips(currentShape);
  const Cut cut{dots[choice[0]], dots[choice[1]]};
  if (cut.from == kNoDot || cut.to == kNoDot) {
    // Nothing round this fruit has that label: no line, and nothing lost.
    GiveFeedback(Vec3(fruitCentre, -3), false);
    cleanerVorby->Play(kit::Move::Sad);
  } else {
    cuts.push_back({cut, NewLine(Vec3(DotAt(cut.from), 0), Vec3(DotAt(cut.to), 0))});
    AllCuts();
  }
  ClearSlots();
}

void W1L9S2Settings::ClearSlots() {
  for (const int slot : {1, 0}) {
    // Emptied before ShowSlot, which reads the text to decide whether the cut key throbs. The
    // chosen colours stay for the next line.
    slots[slot]->text->text.clear();
    choice[slot] = kNoLabel;
    slots[slot]->SetMark(GenericSelection::Mark::None);
    ShowSlot(slot);
  }
  if (Stage3) Get<AnswerTyping>()->SetTextmesh(slots[0]->text, slots[0]);
}

void W1L9S3Typing::InputKey(const std::string& key) {
  if (!game->playing()) return;
  // The base class handles the key first, so that UpdateText reads the box with the key's effect
  // in it.
  AnswerTyping::InputKey(key);
  const auto slot = std::find(game->slots.begin(), game->slots.end(), selection);
  if (slot != game->slots.end()) game->UpdateText(static_cast<int>(slot - game->slots.begin()));
}

}  // namespace vorby::reravezud::funky_fruit_fun
