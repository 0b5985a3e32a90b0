// A pupil who sits the fixed tests, and what the school hears of it.
#pragma once

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "topics/exams/exams_pilot.h"

namespace vorby::exams {

/// Taps them on the keypad or keyboard that is on show.
void TapCharacters(Pilot& pilot, const std::string& characters);

class Candidate : public testing::Test {
 protected:
  /// As it was sent, still encoded.
  using Form = std::map<std::string, std::string>;

  Candidate();

  static ZavadSave& save() { return *ZavadSave::save; }

  /// Opens a test and gets past its start page.
  void Sit(const char* scene, const std::function<void()>& choose = {});
  void SitPaper(const char* scene, const std::string& id);
  /// The same as the demonstration school's homework of that type.
  void SitHomework(const char* scene, const std::string& type, const std::string& id = "",
                   const std::function<void()>& choose = {});

  std::string Question() const { return pilot.Read("QuestionText"); }
  void TapKeys(const std::string& characters) { TapCharacters(pilot, characters); }
  void TypeAndEnter(const std::string& text);
  void AnswerTheSum();
  /// Fails when a text on the screen is hard to read. With VORBY_SHOTS set to a folder, it saves a picture there.
  void Look(const std::string& page);

  /// The results that the school has accepted, once nothing is left to send.
  const std::vector<Form>& Submissions();
  /// Checks the one result, and for homework also the mark that the school then gives it.
  void ExpectMarks(int right, int asked);

  /// Mia is set every kind of test as homework.
  Pilot pilot{PilotOptions{.pupil = "mia"}};

 private:
  std::vector<Form> submissions_;
  std::string homeworkId_;
};

}  // namespace vorby::exams
