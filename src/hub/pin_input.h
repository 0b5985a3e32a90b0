#pragma once

#include <memory>

#include "app/code_box.h"
#include "service/records/homework.h"

namespace vorby::hub {

/// The box in which the PIN of a protected homework is typed. When it is right, the object "Homework" is sent
/// "PlayGame" with the homework's id (std::string), and finds that homework's PIN in `inputCode`.
class PinInputScreen : public Component {
 public:
  /// It starts closed.
  static Ref<PinInputScreen> Create(Ref<Node> parent);

  /// The PIN last accepted, as the homework has it. Closing the box, or a wrong PIN, empties it.
  std::string inputCode;

  void OpenBox(std::shared_ptr<Homework> homework);
  void CloseBox();

 private:
  void EnterCode();
  Routine WrongCode();

  std::shared_ptr<Homework> selectedHomework_;
  app::CodeBox box_;
};

}  // namespace vorby::hub
