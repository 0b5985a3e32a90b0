// A family's device, as `./play home` starts it, and what a grown-up knows.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "editions/home/home_edition.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby {

/// Starts the home edition and waits for its first menu.
inline std::unique_ptr<Pilot> StartAtHome(const PilotOptions& options) {
  auto pilot = std::make_unique<Pilot>(options);
  UseEdition(std::make_unique<HomeEdition>());
  LoadScene("App/Intro");
  pilot->WaitForScene(kHomeMenu);
  pilot->Wait(1);
  return pilot;
}

/// To the planets and back: another load of the first menu through the Loading scene (the start-up's own load is not
/// one), which fetches the published bundle list again.
inline void VisitThePlanets(Pilot& pilot) {
  pilot.Tap("Planets");
  pilot.WaitForScene(kHomePlanets);
  pilot.Tap("Back");
  pilot.WaitForScene(kHomeMenu);
  pilot.Wait(2);
}

/// The right answers to the parental gate's questions.
inline const std::map<std::string, std::string> kGrownUpAnswers = {
    {"What did a VCR do?", "Recorded and played video tapes"},
    {"What is the capital city of Australia?", "Canberra"},
    {"Which holiday falls on 1 January?", "New Year's Day"},
    {"Which vitamin are oranges best known for?", "Vitamin C"},
    {"Which element comes first in the periodic table?", "Hydrogen"},
};

/// Answers the parental gate that is showing, rightly or not, by tapping one of its four buttons.
inline void AnswerGate(Pilot& pilot, bool rightly) {
  const std::string right = kGrownUpAnswers.at(pilot.Read("GateQuestion"));
  for (const SeenText& seen : pilot.TextsOn("ParentalGate")) {
    if (seen.label->name() == "GateQuestion" || seen.text == "For grown-ups" || (seen.text == right) != rightly)
      continue;
    pilot.Tap(seen.label);
    pilot.Wait(0.5f);
    return;
  }
  throw std::runtime_error("no answer to tap");
}

}  // namespace vorby
