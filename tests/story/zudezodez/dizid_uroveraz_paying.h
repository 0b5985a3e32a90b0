// How a child pays in the shop of Dizid Uroveraz: works out a conversion from its words and types it.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/common/tower_defence.h"

namespace vorby::zudezodez::dizid_uroveraz {

inline constexpr float kThinkingSeconds = 4, kKeySeconds = 0.4f;

/// The answer to a conversion question, worked out from its words: the amount, and the unit that it asks for.
inline std::string Converted(const std::string& question) {
  std::smatch found;
  EXPECT_TRUE(std::regex_search(question, found, std::regex(R"((\d[\d,]*(?:\.\d+)?) )"))) << question;
  const double amount = std::stod(Replace(found[1].str(), ",", ""));
  const auto asks = [&](const char* unit) {
    return question.find(std::string("in ") + unit + "?") != std::string::npos;
  };
  double answer = 0;
  if (asks("metres") || asks("grams") || asks("millilitres"))
    answer = amount * 1000;
  else if (asks("kilometres") || asks("kilograms") || asks("litres"))
    answer = amount / 1000;
  else if (asks("days"))
    answer = amount * 7;
  else if (asks("weeks"))
    answer = amount / 7;
  else
    ADD_FAILURE() << "no unit asked for: " << question;
  std::string text = fmt::format("{:.3f}", answer);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

inline void Type(Pilot& pilot, const std::string& answer) {
  for (const char key : answer) {
    pilot.Tap(Find("Keypad")->FindChild(std::string(1, key)));
    pilot.Wait(kKeySeconds);
  }
  pilot.Tap(Find("Keypad")->FindChild("Submit"));
  pilot.Wait(0.5f);
}

/// Play begins in the shop with the question that pays for a first upgrade up: answers it, and waits for the first
/// round's Vezlings.
inline void PayForTheFirstUpgrade(Pilot& pilot) {
  pilot.Tap("Play");
  EXPECT_TRUE(Find("ShopQuestion")) << "the first question is in sight as play begins";
  pilot.Wait(kThinkingSeconds);
  Type(pilot, Converted(pilot.Read("Question")));
  pilot.WaitUntil([&] { return !story::WalkersIn(Find("Enemies")).empty(); }, 10);
  EXPECT_TRUE(pilot.Sees("Touch and hold above the wall to fire.")) << "the round begins with how to fire";
}

}  // namespace vorby::zudezodez::dizid_uroveraz
