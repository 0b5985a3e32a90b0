/*
 * Keeps one holder of menu choices per picked app, on an object that the save object points to,
 * and merges newly sent sheet rows into a cache in the preferences. The choices live only in the
 * holder, so replacing it forgets them. Sent rows go through the cache first, and the question
 * bank then gets the merged result.
 */
#include "topics/common/stored_values.h"

#include <algorithm>

#include "engine/core/dates.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "service/zavad_save.h"
#include "topics/common/question_bank.h"

namespace vorby::topics {
namespace {

using Lines = std::vector<std::vector<std::string>>;

constexpr size_t kIdColumn = 2;

}  // namespace

Ref<GenericGetZavadText> GenericGetZavadText::StartThis() {
  ZavadSave& save = *ZavadSave::save;
  DestroyNow(save.storeObject);
  save.storeObject = NewObject({}, "StoredValues");
  KeepAcrossLoads(save.storeObject);
  return save.storeObject->Add<GenericGetZavadText>(save.currentApp);
}

Ref<GenericGetZavadText> GenericGetZavadText::Current() {
  const ZavadSave& save = *ZavadSave::save;
  const Ref<GenericGetZavadText> holder = save.storeObject ? save.storeObject->Get<GenericGetZavadText>() : nullptr;
  // A holder that is being destroyed or was made for another app counts as none, so this call can
  // replace the object and drop the selection.
  return holder && !IsDoomed(holder) && holder->app_ == save.currentApp ? holder : StartThis();
}

std::vector<Topic> GenericGetZavadText::Topics() const {
  return subject() ? QuestionBank::Of(*subject()).Topics() : std::vector<Topic>();
}

std::vector<Topic> GenericGetZavadText::TopicsAt(int level) const {
  std::vector<Topic> topics = Topics();
  std::erase_if(topics, [&](const Topic& topic) { return topic.level != level; });
  return topics;
}

void GenericGetZavadText::SelectAll() {
  SelectedTopic.clear();
  for (const Topic& topic : Topics()) SelectedTopic.push_back(topic.key);
}

void GenericGetZavadText::StartRatingGame() {
  SelectAll();
  RatingGame = true;
}

void GenericGetZavadText::StartMultiplayerGame() {
  SelectAll();
  Multiplayer = true;
}

void GenericGetZavadText::ToMainMenu() {
  SelectedTopic.clear();
  RatingGame = Multiplayer = false;
}

void GenericGetZavadText::UpdateQuestions(const Lines& newLines) {
  // UpdateCache uses the subject without a check, so an app with none must stop here.
  if (newLines.empty() || !subject()) return;
  const Lines cached = UpdateCache(newLines);
  log::Debug("Retrived {} lines from file", cached.size());
  QuestionBank::Of(*subject()).Update(cached);
}

Lines GenericGetZavadText::UpdateCache(const Lines& newLines) const {
  const std::string& appname = subject()->name;
  Lines lines;
  for (const std::string& line : Split(prefs::GetString(appname + "cache"), "\n")) {
    if (!line.empty()) lines.push_back(Split(line, "\t"));
  }
  // Only lines that were cached before this call are searched, so rows sent together are not
  // matched with each other.
  const auto cachedCount = std::ssize(lines);
  for (const auto& fresh : newLines) {
    // Taken anew for each row, because appending can move the vector's storage and leave old
    // iterators invalid.
    const auto cachedEnd = lines.begin() + cachedCount;
    const auto old = std::find_if(lines.begin(), cachedEnd, [&](const auto& line) {
      // Both lines must reach the id column. A shorter row matches nothing and is appended.
      return std::min(line.size(), fresh.size()) > kIdColumn && line[kIdColumn] == fresh[kIdColumn];
    });
    (old == cachedEnd ? lines.emplace_back() : *old) = fresh;
  }
  // Tabs part the cells and newlines the rows, the same marks that the reading above splits at.
  std::vector<std::string> joined;
  for (const auto& line : lines) joined.push_back(Join(line, "\t"));
  prefs::SetString(appname + "cache", Join(joined, "\n"));
  prefs::SetString(appname + "Date", DateTime::Now().Format());
  return lines;
}

void GenericGetZavadText::ListMessages(Messages& messages) const {
  messages.Add("UpdateQuestions", &GenericGetZavadText::UpdateQuestions);
}

}  // namespace vorby::topics
