#include "topics/hosts/edition.h"

#include "framework/scene_change.h"
#include "service/zavad_save.h"

namespace vorby::topics {

bool IsHomeEdition() { return static_cast<bool>(Find("HomeAppSettings")); }

std::string HomeRankKey(int app) {
  // Two of these are named after each other's subject. Devices already hold ranks under them, so they stay.
  switch (app) {
    case kAdditionApp:
      return "AdditionRank";
    case kMultiplicationApp:
      return "MultiplicationRank";
    case kFractionsApp:
      return "NumPlaceRank";
    case kPlaceValueApp:
      return "FractionRank";
    default:
      return "";
  }
}

void LeaveTopicGame() {
  ZavadSave::save->useCustomQuestions = false;
  if (!IsHomeEdition()) return QuitToMenu();
  LoadingScreen::doesSave = false;
  GoTo("HomeApp/Levels/HomeTestMenu");
}

}  // namespace vorby::topics
