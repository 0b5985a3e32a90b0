#pragma once

#include "framework/widgets/generic_menus.h"

namespace vorby::pet {

/// The page for grown-ups, which opens under a question that a child is unlikely to answer.
class ParentalGate : public Component {
 public:
  Ref<Object> cashShop, parentHelp;
  Ref<Label> question;
  std::vector<Ref<GenericMenus>> answers;

  void OpenParentHelp();
  void OpenCashShop() { cashShop->SetActive(true); }
  void CloseCashShop() { cashShop->SetActive(false); }
  void CheckParentAnswer(bool right);
};

Ref<ParentalGate> AddParentalGate(Ref<Node> parent);

}  // namespace vorby::pet
