#pragma once

#include <map>

#include "framework/widgets/generic_menus.h"
#include "service/records/progress.h"

namespace vorby {
class CustomScrollView;
}

namespace vorby::hub {

/// The trophy cabinet: a column of subjects, the chosen subject's trophies, and a stand for the one last tapped.
/// Add it to an object that uses stage positions; it fills `kPageArea`, or more with `SetExtraHeight`.
class TrophyHub : public Component {
 public:
  /// Builds it afresh, open at the pet's trophies. The home edition has fewer subjects.
  void OpenHub();
  /// Makes the cabinet, the stand and the list of subjects taller than `kPageArea` by that much, building it again if
  /// it has been opened.
  void SetExtraHeight(float extra);

 private:
  void GenerateButtons(Vec2 taller);
  void ChangeSubject(BelongsTo subject);
  void GenerateTrophies(BelongsTo subject);
  void SetupTrophyBox(const ZavadTrophy& trophy);
  void SelectTrophy(ZavadTrophy trophy);

  std::map<BelongsTo, Ref<GenericMenus>> subjectButtons_;
  std::map<std::string, Ref<GenericMenus>> trophyButtons_;  ///< by id
  Ref<CustomScrollView> shelves_;
  Ref<Object> stand_;
  float extra_ = 0;
};

}  // namespace vorby::hub
