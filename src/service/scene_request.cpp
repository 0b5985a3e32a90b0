/*
 * Defines the shared scene request and sets it to the intro scene, without saving or bundles, for
 * each run.
 */
#include "service/scene_request.h"

#include "engine/core/run_state.h"

namespace vorby {

std::string SceneRequest::stage;
bool SceneRequest::doesSave;
std::vector<std::string> SceneRequest::bundles;

namespace {

const ResetEachRun kReset([] {
  SceneRequest::stage = "App/Intro";
  SceneRequest::doesSave = false;
  SceneRequest::bundles.clear();
});

}  // namespace
}  // namespace vorby
