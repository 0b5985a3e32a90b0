#include "topics/exams/common/pages.h"

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"
#include "texts/app_words.h"

namespace vorby::exams {
namespace {

constexpr float kCounterWidth = 4.4f;

}  // namespace

Ref<Object> Backdrop(Ref<Node> parent, std::string_view planet, const kit::SubjectProps& props) {
  const Ref<Object> backdrop = kit::PlaceOn(parent, planet);
  backdrop->SetLayer(Layer::Backdrop);
  // Vorby stands small in the corner, where a palm or house behind him would rise out of his head.
  const Ref<kit::WholeScenery> whole = kit::KeepSceneryWhole(backdrop);
  whole->nothingRisesOutOfThem = true;
  // The keypad stands in a column down the side and the start page fills the middle: a prop an eighth behind either
  // already peeps out from its edge.
  whole->mostThatMayHide = 0.1f;
  kit::AddSubjectProps(backdrop, props);
  return backdrop;
}

Ref<Label> StripLabel(Ref<Node> parent, const char* name, float x, float width) {
  return AddLabel(kit::Pill(parent, {x, kStripY}, {width, 1.6}), "", {}, {.colour = kWhite, .name = name});
}

/// In the strip's right corner, which keeps to the screen's.
Ref<Label> ClockLabel(Ref<Node> parent) {
  const Ref<Label> clock = kit::Counter(parent, {29.3, kStripY}, 4.6f, "stock/alarm-clock", "", "Clock");
  KeepToEdges(clock->parent(), {1, 0});
  return clock;
}

Ref<Object> MessagePage(Ref<Node> parent, std::string name, std::string title, std::string message) {
  const Ref<Object> page = kit::Card(parent, {16, 8.6}, {25, 12.6})->object();
  page->SetName(std::move(name));
  AddOval(page, {-8.8, 1.2}, {6, 6}, kit::kCalm);
  AddSprite(page, "art/characters/vorby", {-8.8, 1.5}, 6);
  AddLabel(page, AppText(title), {kWordsX, 4.4}, {.size = 14, .box = {17, 2.4}, .name = "Title"});
  AddLabel(page, AppText(message), {kWordsX, 0.2}, {.size = 9, .box = {16.4, 5.8}, .bold = false, .name = "Message"});
  return page;
}

Vec2 LastButtonPlace(int buttons) {
  return {std::min(kButtonPitch, kWordsX + (buttons - 1) * kButtonPitch / 2), kButtonRowY};
}

Ref<GenericMenus> PageButton(Ref<Node> page, Vec2 position, std::string text, Colour colour) {
  return kit::Button(page, position, AppText(text),
                     {.size = kPageButtonSize, .colour = colour, .fontSize = kPageButtonFontSize, .name = text});
}

void PressWithReturn(Ref<GenericMenus> button) {
  constexpr float kDeafSeconds = 0.7f;
  button->After(kDeafSeconds, [button] { button->hotkey = "return"; });
}

void AddNextRoundButton(Ref<Node> page, std::function<void()> beginRound) {
  const Ref<GenericMenus> start = PageButton(page, {kWordsX, kButtonRowY}, "Start", kit::kGo);
  // A frame later, or the Return that starts the round would answer its first question too.
  PressWithReturn(start->OnTap([start, beginRound] { start->After(0, beginRound); }));
}

std::string RoundPassedMessage(int round) {
  return AppText("Congratulations on completing round {}.\nPress Start to begin the next round.",
                 std::to_string(round));
}

void Tally::Show(int right, int wrong) const {
  correctText->text = std::to_string(right);
  incorrectText->text = std::to_string(wrong);
}

Tally AddTally(Ref<Node> parent, Vec2 first, Vec2 second) {
  return {kit::Counter(parent, first, kCounterWidth, "art/ui/right-mark", "0", "RightCount"),
          kit::Counter(parent, second, kCounterWidth, "art/ui/wrong-mark", "0", "WrongCount")};
}

}  // namespace vorby::exams
