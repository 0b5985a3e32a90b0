#include "story/meso/calendar_clicker/controller.h"

#include "framework/kit/palette.h"
#include "story/meso/calendar_clicker/questions.h"

namespace vorby::meso::calendar_clicker {
namespace {

constexpr int kLargestAnswer = 10;
constexpr size_t kCharacterLimit = 2;

void Paint(Ref<Label> box, Colour colour) {
  const Ref<Panel> card = box->Get<Panel>();
  card->colour = colour;
  card->lipColour = kit::LipOf(colour);
}

}  // namespace

LockQuestion W6L1S1Settings::DrawQuestion(bool divides) {
  return divides ? DrawDivision(Random()) : DrawProduct(multiplyDial->numbers(), insideDial->numbers(), Random());
}

void W6L1S2Settings::ShowQuestion() {
  const LockQuestion& asked = question();
  insideDial->SpinToNumber(asked.inside);
  // The inside wheel shows only its given number, the one that the calculation uses.
  for (const Ref<Label>& number : insideDial->labels->GetAllInChildren<Label>()) {
    number->SetActive(number->text == std::to_string(asked.inside));
  }
  if (asked.divides) divideDial->SpinToNumber(asked.outside);
  // The wheel of the missing number shows none until the child types one.
  if (!asked.divides) multiplyDial->Blank();
  first->text = std::to_string(asked.divides ? asked.outside : asked.inside);
  second->text = std::to_string(asked.inside);
  expectedMesh->text = std::to_string(asked.target);

  // A number that is given wears the colour of its wheel's marker.
  Paint(first, asked.divides ? kOutsideMarker : kInsideMarker);
  Paint(second, kInsideMarker);
  Paint(expectedMesh, kit::kCalm);
  currentText = asked.divides ? expectedMesh : second;
  typed_.clear();
  ShowEntry();
}

int W6L1S2Settings::TypedNumber() const {
  for (int number = 1; number <= kLargestAnswer; ++number) {
    if (typed_ == std::to_string(number)) return number;
  }
  return 0;
}

void W6L1S2Settings::ShowEntry() {
  currentText->text = typed_.empty() ? "?" : typed_;
  if (!missingMark) return;
  // The "?" over the pointer asks for the number that the outside ring is to turn to.
  missingMark->SetActive(!question().divides && TypedNumber() == 0);
  Paint(currentText, TypedNumber() > 0 ? kit::kGo : kit::kAttention);
}

void W6L1S2Settings::InputKey(const std::string& key) {
  if (key == "Delete") {
    typed_.clear();
  } else if (typed_.size() < kCharacterLimit) {
    typed_ += key;
  }
  if (!question().divides) {
    if (TypedNumber() > 0) {
      multiplyDial->SpinToNumber(TypedNumber());
    } else {
      multiplyDial->Blank();
    }
  }
  ShowEntry();
  tut->ChangeStage(1);
}

void W6L1S2Settings::Submit() {
  if (TypedNumber() == (question().divides ? question().target : question().outside)) return Unlock();
  typed_.clear();
  ShowEntry();
  ShowVerdict(false);
}

}  // namespace vorby::meso::calendar_clicker
