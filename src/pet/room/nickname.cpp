/*
 * Takes a typed name through tidying and a check against a downloaded list before it is saved as
 * the pet's name. `Submit` keeps the name in `checking_` and clears `ai->canEscape`; the answer
 * arrives as the message `CheckNickName` or `BadWordsUnavailable`. `checking_` is also the busy
 * mark: while it holds a name, no other can be sent, and `EndCheck` clears it and frees the scene.
 */
#include "pet/room/nickname.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "pet/account.h"
#include "pet/room/tutorial.h"
#include "pet/room/zura_ai.h"
#include "service/zavad_save.h"
#include "texts/wording.h"

namespace vorby::pet {
namespace {

constexpr float kHintSeconds = 4;
constexpr char kAlwaysAllowed[] = "Potato";

/// Without emoji and the other characters that take four bytes.
std::string Tidied(std::string_view typed) {
  std::string name;
  for (const std::string& character : Characters(typed)) {
    if (character.size() < 4) name += character;
  }
  // A name made only of dropped characters and spaces comes out empty, which `Submit` turns down.
  return Trim(name);
}

}  // namespace

bool IsBanned(std::string_view nickname, const std::vector<std::string>& bannedWords) {
  const auto isInName = [name = Squashed(nickname)](const std::string& word) {
    // An empty word is passed over, since every name contains it and would be banned.
    return !Squashed(word).empty() && Contains(name, Squashed(word));
  };
  // The exception compares the name as typed: "Potato" passes whatever the list holds, while
  // "potato" is checked.
  return nickname != kAlwaysAllowed && std::any_of(bannedWords.begin(), bannedWords.end(), isInName);
}

void NicknameInputScreen::Start() {
  currentNickname->text = Nickname();
  HideTutorial();
  if (Nickname() == kDefaultNickname) StartRoutine(AskForAName());
}

/// The hint waits for the scene's own tutorial, which would cover it and outlast it.
Routine NicknameInputScreen::AskForAName() {
  // The tutorial reports `inTutorial` only after its own `Start`, which may not have run yet.
  co_await NextFrame();
  while (ai->tutorial->inTutorial()) co_await NextFrame();
  tutorial->SetActive(true);
  co_await Seconds(kHintSeconds);
  HideTutorial();
}

void NicknameInputScreen::ListMessages(Messages& messages) const {
  messages.Add("CheckNickName", &NicknameInputScreen::CheckNickName);
  messages.Add("BadWordsUnavailable", &NicknameInputScreen::BadWordsUnavailable);
}

void NicknameInputScreen::OpenBox() {
  if (ai->canEscape) EntryBox::OpenBox();
}

void NicknameInputScreen::CloseBox() {
  // Closing gives up a running check: a list that arrives later finds `checking_` empty and is
  // ignored.
  EndCheck();
  EntryBox::CloseBox();
}

void NicknameInputScreen::Submit() {
  if (!checking_.empty()) return;
  checking_ = Tidied(inputField_->text());
  // Returns before `canEscape` is cleared, so there is nothing to give back.
  if (checking_.empty()) return ShowResult("Type a name first.", false);
  ShowResult("");
  ai->canEscape = false;
  if (!ZavadSave::save) return BadWordsUnavailable();
  ZavadSave::save->DownloadBadWords(this);
}

void NicknameInputScreen::CheckNickName(const std::vector<std::string>& bannedWords) {
  // Copied first, because `CloseBox` empties `checking_`.
  const std::string nickname = checking_;
  if (nickname.empty()) return;
  CloseBox();
  if (IsBanned(nickname, bannedWords)) return badNamePopup->SetActive(true);
  ChangeNickname(nickname);
}

void NicknameInputScreen::ChangeNickname(const std::string& nickname) {
  currentNickname->text = ZavadSave::save->pInfo.nickname = nickname;
  DoSave();
  HideTutorial();
  ai->vorby->Play(Act::Like);
}

void NicknameInputScreen::BadWordsUnavailable() {
  EndCheck();
  ShowResult("We could not check that name. Try again.", false);
}

void NicknameInputScreen::EndCheck() {
  // Frees the scene only if a check was running, so that closing an idle box cannot unlock it
  // during a hatching or an abduction.
  if (!std::exchange(checking_, "").empty()) ai->canEscape = true;
}

}  // namespace vorby::pet
