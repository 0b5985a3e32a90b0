#pragma once

#include <functional>

#include "framework/widgets/generic_menus.h"
#include "service/records/duels.h"

namespace vorby {
class CustomScrollView;
}

namespace vorby::menu {

/// The page on which an opponent is picked: first a classroom, then one of its pupils.
class DuelClassrooms : public Component {
 public:
  void Build(std::function<void(const Pupil&)> onChosen);
  void SetupClassroomScreen(std::vector<ClassroomData> classrooms);

 private:
  void OpenPupilList(int index);

  std::function<void(const Pupil&)> onChosen_;
  std::vector<ClassroomData> loadedClassrooms_;
  std::vector<Ref<GenericMenus>> classroomButtons_;
  Ref<CustomScrollView> classroomList_, pupilList_;
  Ref<Label> notice_;
};

}  // namespace vorby::menu
