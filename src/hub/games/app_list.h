// The tiles from which a pupil picks a subject.
#pragma once

#include <string>
#include <vector>

#include "framework/widgets/generic_menus.h"
#include "service/records/app.h"

namespace vorby::hub {

/// An app that has a tile: a row of content/catalogues/hub.tsv.
struct ListedApp {
  int position = 0;  ///< in `allAppInfo`
  Colour colour;
  std::string sample;  ///< a taste of its questions
};

/// In the catalogue's order. An app is left out when its scenes are missing, or only homework leads to it.
std::vector<ListedApp> ListApps(const std::vector<ZavadApp>& apps);

/// Why the pupil cannot open that app; empty when they can.
std::string AppLock(const ZavadApp& app);

/// An app's tile, named after its id. It follows the teacher's switch and shows when homework is due.
class SelectApp : public GenericMenus {
 public:
  static Ref<SelectApp> Create(Ref<Node> parent, Vec3 centre, const ListedApp& listed);

  int appPosition() const { return appPosition_; }
  void ShowSelected(bool selected) {
    halo_->SetActive(selected);
    SetToggled(selected);
  }

  void LateUpdate() override;

 private:
  int appPosition_ = 0;
  Ref<Node> halo_, homeworkMarker_;
};

}  // namespace vorby::hub
