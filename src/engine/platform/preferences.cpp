/*
 * Holds the run's preferences as one map of JSON values, loaded whole from a single file and
 * written back whole. Setters only change the map and mark it; a hook at the end of each frame
 * writes it if marked, so many changes in a frame cost one write. Flush does the same at once and
 * also retries a write that failed.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/data_files.h"
#include "engine/runtime.h"

namespace vorby::prefs {
namespace {

constexpr std::string_view kFileName = "preferences.json";

using Values = std::map<std::string, Json>;

/// Moves the file to a name of its own, where someone can still mend it.
bool SetDamagedFileAside() {
  std::string name;
  int number = 1;
  // Takes the first free number: with 1 and 2 in use, the file becomes
  // "preferences.damaged-3.json".
  do {
    name = fmt::format("preferences.damaged-{}.json", number++);
  } while (data_files::Exists(name));
  const bool moved = data_files::Rename(kFileName, name);
  log::Error("{} is damaged; {}", kFileName, moved ? "it is kept as " + name : "changes will not be saved");
  return moved;
}

/// The run's preferences, read on first use.
class Store {
 public:
  Store() {
    if (!data_files::Exists(kFileName)) return;
    if (std::optional<Values> stored = FromJson<Values>(data_files::Read(kFileName).value_or(""))) {
      values_ = std::move(*stored);
    } else {
      // If the damaged file cannot be moved, writing stays off for the run so that it is not
      // overwritten; values still work in memory.
      mayWrite_ = SetDamagedFileAside();
    }
  }

  /// Null when there is none.
  Json Get(std::string_view key) const {
    const auto found = values_.find(std::string(key));
    return found == values_.end() ? Json() : found->second;
  }

  void Set(std::string_view key, Json value) {
    // A new key starts as null here, so a first value of 0 still counts as a change.
    Json& stored = values_[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    changed_ = true;
  }

  void Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
  }

  void FlushChanges() {
    // The mark is cleared before writing, so a failure is not repeated every frame. The next
    // change writes the whole map, the unsaved values included.
    if (std::exchange(changed_, false) && mayWrite_) writeFailed_ = !data_files::Write(kFileName, ToJson(values_));
  }

  /// A write that failed is tried again only here and after the next change, not in every frame.
  void Flush() {
    changed_ |= writeFailed_;
    FlushChanges();
  }

 private:
  Values values_;
  bool changed_ = false;
  bool writeFailed_ = false;
  bool mayWrite_ = true;
};

const FrameHook kFlushEachFrame(Phase::FrameEnd, [] { RunWide<Store>().FlushChanges(); });

}  // namespace

bool Has(std::string_view key) { return !RunWide<Store>().Get(key).isNull(); }

int GetInt(std::string_view key, int otherwise) { return RunWide<Store>().Get(key).AsInt(otherwise); }

float GetFloat(std::string_view key, float otherwise) {
  return static_cast<float>(RunWide<Store>().Get(key).AsReal(otherwise));
}

std::string GetString(std::string_view key, std::string_view otherwise) {
  return RunWide<Store>().Get(key).AsString(otherwise);
}

void SetInt(std::string_view key, int value) { RunWide<Store>().Set(key, value); }

void SetFloat(std::string_view key, float value) { RunWide<Store>().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { RunWide<Store>().Set(key, value); }

void Remove(std::string_view key) { RunWide<Store>().Remove(key); }

void Flush() { RunWide<Store>().Flush(); }

}  // namespace vorby::prefs
