#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "multiplayer/rival.h"
#include "pilot/label_faults.h"
#include "service/school_pilot.h"

namespace vorby::multiplayer {

using testing::ElementsAre;
using testing::IsEmpty;

/// The texts of the visible labels of that name, in the order in which they were made.
inline std::vector<std::string> TextsNamed(const Pilot& pilot, std::string_view name) {
  std::vector<std::string> texts;
  for (const SeenText& seen : pilot.Texts()) {
    if (seen.label->name() == name) texts.push_back(seen.text);
  }
  return texts;
}

/// Sam in the lobby, on a network that a test can break.
class LobbyTest : public testing::Test {
 protected:
  /// A little over the list's and the room's periods, and over the silence that the service puts up with.
  static constexpr float kListSeconds = 10.5f, kRoomSeconds = 2.5f, kSilenceSeconds = 23;

  LobbyTest() {
    http::SetTransport([this](const HttpRequest& request) {
      asked.push_back(request.url);
      if (!unreachable.empty() && Contains(request.url, unreachable)) return HttpResponse();
      const HttpResponse response = AskSchool(PilotSchool(), request);
      return repliesLost ? HttpResponse() : response;
    });
    pilot.Open(kLobbyScene);
  }

  void MakeRoom() {
    pilot.Tap("Make a room");
    pilot.Tap("Create");
    pilot.WaitFor("Waiting on players... 1/8");
  }
  void JoinRoom() {
    pilot.WaitUntil([&] { return pilot.CanTap("Room"); });
    pilot.Tap("Room");
    pilot.WaitFor("Waiting on players...");
  }
  int TimesAsked(std::string_view ending) const {
    return std::count_if(asked.begin(), asked.end(), [&](const std::string& url) { return url.ends_with(ending); });
  }

  std::vector<std::string> asked;
  std::string unreachable;  ///< part of the addresses that cannot be reached
  bool repliesLost = false;
  Pilot pilot;
};

}  // namespace vorby::multiplayer
