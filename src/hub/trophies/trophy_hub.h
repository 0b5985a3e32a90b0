#pragma once

#include <map>

#include "framework/widgets/generic_menus.h"
#include "service/records/progress.h"

namespace vorby {
class CustomScrollView;
}

namespace vorby::hub {

/// The trophy cabinet: a column of subjects, the chosen subject's trophies, and a stand for the one last tapped.
/// Add it to an object that uses stage positions; it fills `kPageArea`.
class TrophyHub : public Component {
 public:
  /// Builds it afresh, open at the pet's trophies. The home edition has fewer subjects.
  void OpenHub();

 private:
  void GenerateButtons();
  void ChangeSubject(BelongsTo subject);
  void GenerateTrophies(BelongsTo subject);
  void SetupTrophyBox(const ZavadTrophy& trophy);
  void SelectTrophy(ZavadTrophy trophy);

  std::map<BelongsTo, Ref<GenericMenus>> subjectButtons_;
  std::map<std::string, Ref<GenericMenus>> trophyButtons_;  ///< by id
  Ref<CustomScrollView> shelves_;
  Ref<Object> stand_;
};

}  // namespace vorby::hub
