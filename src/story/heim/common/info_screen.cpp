/*
 * Keeps each tab's button and contents in step: `Stage` picks the tab through `Switch`, then
 * brings up the buttons to that point.
 */
#include "story/heim/common/info_screen.h"

#include "framework/effects/generic_pulse.h"
#include "framework/kit/palette.h"

namespace vorby::heim {

void InfoScreen::Switch(int tab) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i].button->SetColour(i == tab ? kit::kAttention : kit::kCalm);
    tabs[i].button->SetToggled(i == tab);
    tabs[i].contents->SetActive(i == tab);
  }
}

void InfoScreen::Stage(int id) {
  if (id <= currentID) return;
  Switch(id);
  const int last = static_cast<int>(tabs.size()) - 1;
  // With three tabs and an `id` of 5, `last` is 2, so all three buttons appear.
  for (int i = 0; i <= std::min(id, last); ++i) tabs[i].button->SetActive(true);
  if (const auto pulse = Get<GenericPulse>(); pulse && id >= last) pulse->PulseItem();
}

}  // namespace vorby::heim
