#pragma once

#include "pet/room/entry_box.h"

namespace vorby::pet {

class ZuraAI;

/// Grants what content/catalogues/pet/reward_codes.tsv lists for a typed code, as often as it is typed.
class PromoCodesBox : public EntryBox {
 public:
  Ref<ZuraAI> ai;

 private:
  void Submit() override;
  void HideDisplay() { ShowResult(""); }
};

}  // namespace vorby::pet
