/*
 * Keeps a scrolling list of log lines on a page that a button shows and hides. The static Log and
 * LogError look up the scene's Debugger on each call, so callers need no reference to it.
 */
#include "framework/widgets/debugger.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"

namespace vorby {
namespace {

constexpr Vec2 kPageSize{18, 10};
constexpr float kLineGap = 0.3f;

void AddLine(std::string output, Colour colour) {
  const Ref<Debugger> debugger = FindFirst<Debugger>();
  if (!debugger) return;
  const LabelStyle style{.size = 6, .colour = colour, .box = {kPageSize.x - 2, kPageSize.y}, .align = Align::Left};
  const Ref<Label> line = AddLabel(debugger->lines->content, std::move(output), {}, style);
  line->tags = false;
  // The line is made first and placed afterwards, because its height depends on how its text
  // wraps.
  line->SetLocalPosition(debugger->lines->NextPlace(line->localBounds().size().y + kLineGap));
  debugger->lines->JumpTo(line);
}

}  // namespace

void Debugger::Log(std::string output) { AddLine(std::move(output), kit::kInk); }

void Debugger::LogError(std::string output) { AddLine(std::move(output), kit::kStopText); }

void Debugger::Clear() { lines->Clear(); }

Ref<Debugger> kit::DebugLog(Ref<Node> parent) {
  const auto debugger = NewObject(parent, "Debugger")->Add<Debugger>();
  debugger->SetLayer(Layer::Top);
  IconButton(debugger, {1.3, 1.3}, "Log", "book")->OnTap(debugger, &Debugger::Open);
  debugger->page = NewObject(debugger, "Page");
  // Only the page is hidden. The button that opens it belongs to the debugger itself, so it stays
  // in view, and lines are still added meanwhile.
  debugger->page->SetActive(false);
  Button(debugger->page, {4.4, 1.3}, "Clear")->OnTap(debugger, &Debugger::Clear);
  debugger->lines = ScrollList(Card(debugger->page, {9.5, 7.7}, kPageSize), {}, kPageSize - Vec2{0.5, 0.5});
  return debugger;
}

}  // namespace vorby
