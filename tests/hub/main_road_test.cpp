// The whole way from the intro to a finished game, and its result after a restart.
#include <gtest/gtest.h>

#include "hub/menu/menu_driver.h"
#include "hub/signing_in.h"
#include "school/scratch_folder.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"
#include "topics/common/stored_values.h"

namespace vorby::hub {
namespace {

/// Answers four questions of five rightly, then lets the clock run out.
void PlayTheGame(Pilot& pilot) {
  pilot.WaitForScene(ZavadSave::save->CurrentApp().gamePath);
  pilot.Tap("Play");
  for (int i = 0; i < 4; ++i) topics::AnswerRightly(pilot);
  topics::AnswerWrongly(pilot);
  pilot.WaitFor("Time's up!", 120);
  pilot.Wait(3);
}

TEST(MainRoad, APractisedTopicIsInTheStatisticsAfterARestart) {
  const school::ScratchFolder folder;
  const PilotOptions school{.schoolDatabase = folder.File("school.db")};
  topics::Topic topic;
  {
    Pilot pilot(school);
    SignInFromTheIntro(pilot);
    pilot.Tap("Addition");
    pilot.Tap("Play Addition");
    pilot.WaitForScene(menu::kMenu);
    menu::Go(pilot, "Practice");
    topic = topics::GenericGetZavadText::Current()->TopicsAt(topics::kLevels).front();
    pilot.Tap(topic.name);
    pilot.Tap("Play");
    PlayTheGame(pilot);
    pilot.Tap("Finish");
    pilot.WaitForScene(menu::kMenu);
    pilot.Tap("Back");
    pilot.WaitForScene("App/Hub");
  }

  Pilot pilot(school);
  SignInFromTheIntro(pilot);
  pilot.Tap("Addition");
  pilot.Tap("Stats");
  pilot.WaitUntil([&] { return static_cast<bool>(Find(topic.key)); });
  const std::vector<Ref<Label>> row = Find(topic.key)->GetAllInChildren<Label>();
  EXPECT_EQ(row.front()->text, topic.name);
  EXPECT_EQ(row.back()->text, "80%");
}

}  // namespace
}  // namespace vorby::hub
