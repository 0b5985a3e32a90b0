/*
 * Hands story::ExpectTexts seven rows in one call, each with a language number, a text table's
 * name, two numbers that pick the place in it and the words expected there, across several Meso
 * games.
 */
#include <gtest/gtest.h>

#include "story/common/expected_texts.h"

namespace vorby::meso {
namespace {

TEST(MesoActionTexts, EachLanguageHasItsWordsOrElseTheEnglish) {
  story::ExpectTexts({{1, "Meso/DuckHunt", 0, 19, "Lanzar"},
                      {5, "Meso/DuckHunt", 0, 19, "Lancer"},
                      {4, "Meso/VorbyEscape", 0, 17, ""},
                      {8, "Meso/Runner", 0, 32, "roda/rodas/8"},
                      {1, "MesoRunnerStage1", 4, 21, " estatua/estatuas"},
                      {1, "MesoDuckHuntStage1", 8, 0, "Enviar"},
                      {0, "MesoMazeStage1", 8, 28, "thousand"}});
}

}  // namespace
}  // namespace vorby::meso
