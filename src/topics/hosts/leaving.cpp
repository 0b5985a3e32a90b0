/*
 * Clears the shared flag before handing over to the edition, so that the next game starts without
 * it.
 */
#include "topics/hosts/leaving.h"

#include "framework/edition.h"
#include "service/zavad_save.h"

namespace vorby::topics {

void LeaveTopicGame() {
  ZavadSave::save->useCustomQuestions = false;
  CurrentEdition().LeaveGame(GameKind::Topic);
}

}  // namespace vorby::topics
