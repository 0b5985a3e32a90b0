/*
 * Lists the homework as cards that are remade from the save at each Open. An assignment is shown
 * by the first of its levels, and its button hands both to the play callback, which the lobby's
 * owner sets. Close hides the dialog and leaves the cards standing until the next Open clears
 * them.
 */
#include "editions/legacy/assignment_lobby.h"

#include "editions/legacy/planets.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kLobbySize{26, 15};
constexpr int kMostRows = 5;
constexpr float kRowPitch = 2.9f, kFirstRowY = 3.4f;

/// "Due Date: dd/mm/yyyy" with the day filled in; the menu's own words say how.
std::string DueDate(const std::string& expires) {
  // A date that does not parse gives an empty text. The letters "dd/mm/yyyy" are looked for in the
  // translated words themselves, so each translation must hold them exactly for the day to appear.
  const std::optional<DateTime> date = DateTime::Parse(expires);
  const std::string pattern = WordOf(Word::DueDate);
  return date ? ReplaceFirst(pattern, "dd/mm/yyyy", date->Format("dd/MM/yyyy")) : "";
}

}  // namespace

void AssignmentLobby::Open() {
  rows->DestroyChildren();
  const Saving& save = *Saving::save;
  int row = 0;
  for (const Assignment& assignment : save.allAssignments) {
    // An assignment without levels has no front() to read, and after five cards the rest are
    // passed over.
    if (assignment.levels.empty() || row == kMostRows) continue;
    const Level* level = save.FindLevel(assignment.levels.front().level_ref);
    if (!level) continue;
    // row grows here and not at the top of the loop, so a skipped assignment leaves no gap.
    const Ref<Panel> card = kit::Card(rows, {0, kFirstRowY - row++ * kRowPitch}, {22, 2.6}, kit::kCalm);
    card->SetName(assignment.name);
    AddLabel(card, assignment.name, {-4.6, 0.5}, {.size = 7.5, .box = {12, 1.1}, .align = Align::Left});
    AddLabel(card, level->name + "  ·  " + DueDate(assignment.expires_at), {-4.6, -0.6},
             {.size = 5.8, .colour = kit::kSoftText, .box = {12, 0.9}, .align = Align::Left, .bold = false});
    const bool done = assignment.finished();
    AddSprite(card, done ? "stock/check-mark-button" : "stock/hourglass-not-done", {3.4, 0}, 1.1f);
    AddLabel(card, WordOf(done ? Word::Done : Word::ToDo), {5.2, 0}, {.size = 7, .box = {2.6, 1.2}, .name = "Status"});
    if (!level->playable()) {
      AddLabel(card, Said(Say::NotBuiltYet), {8.6, 0}, {.size = 5.5, .box = {4, 1.6}, .bold = false});
      continue;
    }
    // The tap holds a reference into the save's assignments and the pointer that FindLevel gave,
    // so neither may be moved or refilled while these cards can be tapped.
    kit::Button(card, {8.6, 0}, WordOf(Word::PlayNow),
                {.size = {3.8, 1.6}, .colour = kit::kGo, .fontSize = 7, .name = "Play " + assignment.name})
        ->OnTap([this, &assignment, level] {
          if (play) play(assignment, *level);
        });
  }
  object()->SetActive(true);
}

void AssignmentLobby::Close() { object()->SetActive(false); }

Ref<AssignmentLobby> AddAssignmentLobby(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "AssignmentLobby", WordOf(Word::SelectAssignment), kLobbySize);
  const Ref<AssignmentLobby> lobby = dialog.root->Add<AssignmentLobby>();
  lobby->rows = NewObject(dialog.card, "Assignments", {0, -0.6});
  kit::IconButton(dialog.card, {11.6, 6.2}, "Close", "close", kit::kStop)
      ->OnTap(lobby, &AssignmentLobby::Close)
      ->hotkey = "escape";
  dialog.root->SetActive(false);
  return lobby;
}

}  // namespace vorby::legacy
