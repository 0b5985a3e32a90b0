#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/dates.h"
#include "engine/net/http.h"

namespace vorby {

class JsonFields;

/// One form that waits to be accepted by the service. It is complete when made, so it means the same whenever it goes.
struct Upload {
  /// In the order in which they are sent.
  enum class Kind { Pet, Submission, TopicStats, Score, Rating, RatingProgress, Spelling, Experience, LearnProgress };

  Kind kind = Kind::Submission;
  std::string path;
  /// What it is about. A newer upload of the same kind and key takes its place; with no key, none does.
  std::string key;
  HttpFields form;
  int id = 0;  ///< given by the queue
  int refusals = 0;
  bool failed = false;  ///< tried in this run, and not accepted

  void Fields(JsonFields& f);
};

/// What one pupil has not yet sent. Every change is written to the device, so a restart loses nothing.
class UploadQueue {
 public:
  /// Takes up what this pupil left unsent on this device. Until then the queue is only in memory.
  void Open(std::string_view site, int pupilId);

  void Add(Upload upload);
  /// Notes the `last_save` of the pupil's record that the waiting uploads go with.
  void SetLastSave(std::string date);
  /// When the service's record is newer, the pupil has since played on another device: results are still wanted,
  /// but the pet, coins, ratings and progress waiting here would undo that play.
  void DropStateOlderThan(DateTime lastSaveAtService);

  /// What to send now, in order. Topic statistics wait until no submission does.
  std::vector<Upload> Due() const;
  /// The forms of that kind, oldest first.
  std::vector<HttpFields> Waiting(Upload::Kind kind) const;
  /// Whether a waiting form has that field with that value.
  bool Holds(const std::string& field, const std::string& value) const;
  bool empty() const { return uploads_.empty(); }

  void Accepted(int id);
  /// It stays for the next time, unless the service has now understood and `refused` it many times over.
  void Failed(int id, bool refused);
  /// Whether something that was tried is still waiting.
  bool HasFailures() const;
  /// Whether what waits would outlive this run.
  bool onDevice() const { return onDevice_; }
  /// Whether the file was damaged when it was opened, so that some results may never reach the school. Asking
  /// forgets it, since the pupil is told once.
  bool TakePartlyLost() { return std::exchange(partlyLost_, false); }

  void Fields(JsonFields& f);

 private:
  void Store();
  static std::optional<UploadQueue> ReadUndamagedPart(std::string_view text);

  std::string file_;
  std::string lastSave_;
  std::vector<Upload> uploads_;
  int nextId_ = 1;
  bool onDevice_ = false;
  bool partlyLost_ = false;
};

}  // namespace vorby
