// A run of the game against the demonstration school, with every request and every message to a screen recorded.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"

namespace vorby {

/// A folder that goes when this does.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  std::string path;
};

class SaveTest : public testing::Test {
 protected:
  static constexpr int kHour = 60 * 60;
  static constexpr int kDay = 24 * kHour;

  SaveTest();

  /// Starts the game again on the same device and with the same school, that much later. Nobody is signed in.
  void Restart(int secondsLater = 60);
  void RestartAs(const std::string& username, int secondsLater = 60);
  /// Plays until the work, and any upload, has ended.
  void Finish(RoutineHandle work = {});
  void Save();

  /// The requests made to that path, and a field of the last of them.
  std::vector<HttpRequest> SentTo(std::string_view path) const;
  std::string LastField(std::string_view path, std::string_view name) const;
  std::vector<std::string> PathsPosted() const;

  std::shared_ptr<Homework> HomeworkNamed(std::string_view name) const;
  /// The questions of that topic that the school has counted for the pupil.
  int AskedAtSchool(std::string_view topicKey);

  TempFolder folder;
  PilotOptions options;
  std::map<std::string, HttpResponse> canned;  ///< by path, answers given in the school's place
  std::vector<HttpRequest> sent;
  std::vector<std::string> told;  ///< such as "Login.Error 1" or "HubOrganiser.ShowRequestPopup Getting Stats..."
  std::optional<Pilot> pilot;
  Ref<ZavadSave> save;
  Ref<Object> screen;  ///< a listener, named "Screen"
};

/// A finished game of one topic.
Submission Played(std::string topicKey, int correct, int asked, std::string homeworkId = "");

}  // namespace vorby
