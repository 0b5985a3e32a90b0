/*
 * Lets a pupil pick an opponent in two steps, a classroom on the left and then a pupil on the
 * right. Build lays out both lists once and must run before the other methods, which use the lists
 * and the notice it creates. SetupClassroomScreen replaces the classrooms and their buttons; a tap
 * on one runs OpenPupilList, and a tap on a pupil there hands that pupil to the callback given to
 * Build. Buttons and classrooms share one index, so the two vectors have to be refilled together.
 */
#include "hub/duels/duel_classrooms.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::menu {
namespace {

constexpr float kMiddleY = 8.1f, kHeight = 14;
constexpr float kRowPitch = 2.4f, kButtonHeight = 2;
constexpr int kPupilColumns = 2;
constexpr float kPupilPitch = 9;
// Shifts both pupil columns left: the buttons, 8.5 wide, then span -9 to 8.5 in a list that
// reaches 9.6 either way, which leaves more room on the right.
constexpr float kClearOfBar = -0.25f;
constexpr const char* kFaces[] = {"stock/fox",   "stock/panda", "stock/frog",   "stock/lion",
                                  "stock/koala", "stock/owl",   "stock/penguin"};

/// Names come from the school, so they are shown without tags.
Ref<GenericMenus> NameButton(Ref<Node> parent, Vec2 centre, float width, const std::string& name, Picture icon) {
  const auto button =
      kit::Button(parent, centre, name, {.size = {width, kButtonHeight}, .colour = kit::kCalm, .icon = icon});
  button->label->tags = false;
  return button;
}

}  // namespace

void DuelClassrooms::Build(std::function<void(const Pupil&)> onChosen) {
  onChosen_ = std::move(onChosen);
  classroomList_ = kit::ScrollList(kit::Card(this, {5.9, kMiddleY}, {10, kHeight}), {}, {9.6, kHeight - 0.8f});
  const Ref<Panel> pupils = kit::Card(this, {21.3, kMiddleY}, {19.6, kHeight});
  pupilList_ = kit::ScrollList(pupils, {}, {19.2, kHeight - 0.8f});
  notice_ = AddLabel(pupils, "", {0, -2}, {.size = 9, .box = {17, 3}});
  AddSprite(notice_, "art/characters/vorby", {0, 4}, 5);
}

void DuelClassrooms::SetupClassroomScreen(std::vector<ClassroomData> classrooms) {
  // Removed before the indices are given out, so that each button's index fits loadedClassrooms_.
  std::erase_if(classrooms, [](const ClassroomData& classroom) { return classroom.name == "Demo Class"; });
  loadedClassrooms_ = std::move(classrooms);
  classroomList_->Clear();
  // The pupils listed belong to a classroom of the old set, so they go too, and the notice returns
  // until a class is tapped.
  pupilList_->Clear();
  classroomButtons_.clear();
  for (int index = 0; index < std::ssize(loadedClassrooms_); ++index) {
    const Vec2 place = classroomList_->NextPlace(kRowPitch);
    classroomButtons_.push_back(
        NameButton(classroomList_->content, place, 8.4f, loadedClassrooms_[index].name, "stock/school")
            ->OnTap(this, &DuelClassrooms::OpenPupilList, index));
  }
  notice_->text =
      AppText(loadedClassrooms_.empty() ? "We could not find your school's classes." : "First tap a class.");
  notice_->SetActive(true);
}

void DuelClassrooms::OpenPupilList(int index) {
  for (const Ref<GenericMenus>& button : classroomButtons_) button->SetColour(kit::kCalm);
  classroomButtons_.at(index)->SetColour(kit::kAttention);
  pupilList_->Clear();
  int listed = 0;
  float rowY = 0;
  for (const Pupil& pupil : loadedClassrooms_.at(index).pupils) {
    // Pupils cannot challenge themselves. Skipping before `listed` is raised leaves no hole in the
    // grid.
    if (pupil.id == ZavadSave::save->pInfo.pupil_id) continue;
    const int column = listed++ % kPupilColumns;
    // A new row is taken for every second pupil listed; the one after it reuses rowY.
    if (column == 0) rowY = pupilList_->NextPlace(kRowPitch).y;
    // The face follows from the id, so a pupil keeps it each time: id 16 gives 16 % 7 = 2, the
    // frog. The tap handler holds its own copies of the callback and the pupil and so does not
    // depend on loadedClassrooms_ staying unchanged.
    NameButton(pupilList_->content, {(column - 0.5f) * kPupilPitch + kClearOfBar, rowY}, kPupilPitch - 0.5f,
               pupil.username, kFaces[pupil.id % std::size(kFaces)])
        ->OnTap([choose = onChosen_, pupil] { choose(pupil); });
  }
  notice_->text = AppText("There is nobody else in this class.");
  notice_->SetActive(listed == 0);
}

}  // namespace vorby::menu
