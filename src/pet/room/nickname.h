#pragma once

#include "pet/room/entry_box.h"

namespace vorby::pet {

class ZuraAI;

/// Whether a name holds one of the banned words, whatever its capitals and spaces.
bool IsBanned(std::string_view nickname, const std::vector<std::string>& bannedWords);

/// Names the pet, once the school's list of banned words has let the name through.
class NicknameInputScreen : public EntryBox {
 public:
  Ref<ZuraAI> ai;
  Ref<Label> currentNickname;
  Ref<Object> tutorial;  ///< asks for a name, for the first seconds
  Ref<Object> badNamePopup;

  void OpenBox() override;
  void CloseBox() override;

  void Start() override;
  void ListMessages(Messages& messages) const override;

 private:
  void Submit() override;
  Routine AskForAName();
  void CheckNickName(const std::vector<std::string>& bannedWords);
  void ChangeNickname(const std::string& nickname);
  void BadWordsUnavailable();
  void EndCheck();
  void HideTutorial() { tutorial->SetActive(false); }

  std::string checking_;  ///< the name that waits for the list; empty for none
};

}  // namespace vorby::pet
