// The question that the home edition puts to a family once it has come back to the same menu a few times: is Vorby
// helping? A grown-up answers, behind the parental gate. A yes is thanked; a no opens a form whose words go to the
// home service. Once thanked or sent it is not asked again, on this device.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/widgets/parental_gate.h"
#include "framework/widgets/text_field.h"

namespace vorby {

class FeedbackForm : public Component {
 public:
  /// The longest message, in characters.
  static constexpr int kMostCharacters = 200;

  Ref<Object> question, form, thanks;  ///< the three pages, one shown at a time
  Ref<TextField> box;
  Ref<Label> said;  ///< under the box: why nothing was sent
  Ref<Label> thanksText;
  /// The words that stay: the pages' titles, the question and the buttons, filled in the family's language at each
  /// opening.
  std::vector<std::pair<Ref<Label>, int>> words;
  Ref<Label> okLabel;
  Ref<ParentalGate> gate;

  /// Asks the question, with an empty form behind it.
  void Open();
  /// Straight to the form, for a grown-up who has passed the gate already.
  void Write();
  void Positive();
  void Negative();
  /// Sends what is typed, unless it is empty or a sending is on its way. Only a reply of success marks feedback as
  /// given.
  void Submit();
  /// Hides every page, which takes the keys away from the box.
  void Close();
  bool open() const;

 private:
  Routine Send(std::string text);
  void Thank(int paragraph);
  void Fill();

  bool sending_ = false;
};

/// Hidden, on its own overlay; the kept settings object carries it into every home scene.
Ref<FeedbackForm> AddFeedbackForm(Ref<Node> parent);

}  // namespace vorby
