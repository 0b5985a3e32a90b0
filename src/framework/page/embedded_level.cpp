#include "framework/page/embedded_level.h"

#include "engine/render/camera.h"
#include "engine/scene/confinement.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

/// Gives each new load of the level its link to the page.
class PageLinker : public Component {
 public:
  explicit PageLinker(HostPage page) : page_(std::move(page)) {}

  void Update() override {
    if (!MainCamera()->Get<NetworkManager>()) MainCamera()->Add<NetworkManager>(page_);
  }

 private:
  HostPage page_;
};

}  // namespace

void EmbedLevel(std::string_view scene, HostPage page) {
  // Nobody signs in, but levels read their settings from the save object.
  ZavadSave::Create();
  KeepAcrossLoads(NewObject({}, "Host page")->Add<PageLinker>(std::move(page)));
  ConfineToScene(scene);
}

}  // namespace vorby
