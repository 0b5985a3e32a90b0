/*
 * Keeps a pupil's unsent forms in memory and mirrors them as JSON in one file for each site and
 * pupil. Open replaces the whole queue with what that file holds, and later changes to the list go
 * back to it through Store, which does nothing until Open has set the file name. The queue sends
 * nothing itself: a caller takes a copy from Due, posts the forms and reports each by id to
 * Accepted or Failed.
 */
#include "service/upload_queue.h"

#include <algorithm>
#include <random>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/data_files.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

using Kind = Upload::Kind;

// Nine counted refusals leave an upload waiting; the tenth erases it.
constexpr int kMostRefusals = 10;

/// A result adds to what the service has; anything else replaces some of it.
bool IsResult(Kind kind) {
  // Results get an upload id in Add and survive DropStateOlderThan; the other kinds do neither.
  return kind == Kind::Submission || kind == Kind::TopicStats || kind == Kind::Score || kind == Kind::Spelling;
}

/// Lets the service know a result that it has already stored, when its reply was lost and the result comes again.
std::pair<std::string, std::string> NewUploadId() {
  std::random_device source;
  return {"upload_id", fmt::format("{:08x}{:08x}{:08x}", source(), source(), source())};
}

}  // namespace

void Upload::Fields(JsonFields& f) {
  std::vector<std::vector<std::string>> pairs;
  for (const auto& [name, value] : form) pairs.push_back({name, value});
  f("id", id);
  f("kind", kind);
  f("path", path);
  f("key", key);
  f("refusals", refusals);
  f("form", pairs);
  // The same function serves reading and writing, so the form is rebuilt from the pairs either
  // way. An entry that is not exactly a name and a value is dropped. `failed` is not stored, so
  // after a restart nothing counts as tried.
  form.clear();
  for (const auto& pair : pairs) {
    if (pair.size() == 2) form.emplace_back(pair[0], pair[1]);
  }
}

void UploadQueue::Fields(JsonFields& f) {
  f("lastSave", lastSave_);
  f("nextId", nextId_);
  f("uploads", uploads_);
}

void UploadQueue::Open(std::string_view site, int pupilId) {
  const std::string file = fmt::format("unsent/{}-{}.json", http::Escape(site), pupilId);
  const std::optional<std::string> stored = data_files::Read(file);
  std::optional<UploadQueue> read = FromJson<UploadQueue>(stored.value_or("{}"));
  const bool damaged = !read;
  if (damaged) {
    log::Warning("The file of unsent results is damaged: it is set aside, and what could be read will be sent");
    data_files::Rename(file, file + ".damaged");
    read = ReadUndamagedPart(*stored);
  }
  *this = read.value_or(UploadQueue());
  file_ = file;
  partlyLost_ = damaged;
  if (damaged) Store();
}

/// The uploads are written last, one after another, so a file cut short or spoilt towards its end still begins with
/// whole ones: it is closed after the last upload that ends before the damage.
std::optional<UploadQueue> UploadQueue::ReadUndamagedPart(std::string_view text) {
  constexpr int kMostTries = 1000;
  // Without "uploads" the inner search gives npos, and the search for the bracket from there also
  // finds nothing, so one test covers both.
  const std::size_t list = text.find('[', text.find(R"("uploads")"));
  if (list == text.npos) return std::nullopt;
  std::size_t end = text.size();
  for (int tries = 0; tries < kMostTries; ++tries) {
    end = text.rfind('}', end - 1);
    if (end == text.npos || end < list) break;
    // With the first upload whole and the second cut off inside its form, the last brace found
    // closes the first, and adding "]}" makes a valid file with one upload. A brace that belongs
    // to something else fails to parse, and the next one back is tried.
    if (std::optional<UploadQueue> read = FromJson<UploadQueue>(fmt::format("{}]}}", text.substr(0, end + 1)))) {
      return read;
    }
    if (end == 0) break;
  }
  // No whole upload was found, so only the fields before the list are kept, with an empty list.
  return FromJson<UploadQueue>(fmt::format("{}]}}", text.substr(0, list + 1)));
}

void UploadQueue::Add(Upload upload) {
  if (!upload.key.empty()) {
    std::erase_if(uploads_, [&](const Upload& old) { return old.kind == upload.kind && old.key == upload.key; });
  }
  // The id joins the form before it is stored, so each resend carries the same one, even after a
  // restart.
  if (IsResult(upload.kind)) upload.form.push_back(NewUploadId());
  upload.id = nextId_++;
  uploads_.push_back(std::move(upload));
  Store();
}

void UploadQueue::SetLastSave(std::string date) { lastSave_ = std::move(date); }

void UploadQueue::DropStateOlderThan(DateTime lastSaveAtService) {
  if (lastSaveAtService <= DateTime::Parse(lastSave_).value_or(DateTime())) return;
  if (std::erase_if(uploads_, [](const Upload& upload) { return !IsResult(upload.kind); }) > 0) Store();
}

std::vector<Upload> UploadQueue::Due() const {
  // A copy, so the queue may change while the caller is still working through it.
  std::vector<Upload> due = uploads_;
  if (std::any_of(due.begin(), due.end(), [](const Upload& upload) { return upload.kind == Kind::Submission; })) {
    std::erase_if(due, [](const Upload& upload) { return upload.kind == Kind::TopicStats; });
  }
  // The order comes from the declaration of Kind, so moving an enumerator changes what is sent
  // first. Within a kind, the oldest stays first.
  std::stable_sort(due.begin(), due.end(), [](const Upload& a, const Upload& b) { return a.kind < b.kind; });
  return due;
}

std::vector<HttpFields> UploadQueue::Waiting(Kind kind) const {
  std::vector<HttpFields> forms;
  for (const Upload& upload : uploads_) {
    if (upload.kind == kind) forms.push_back(upload.form);
  }
  return forms;
}

bool UploadQueue::Holds(const std::string& field, const std::string& value) const {
  return std::any_of(uploads_.begin(), uploads_.end(), [&](const Upload& upload) {
    return std::count(upload.form.begin(), upload.form.end(), std::pair(field, value)) > 0;
  });
}

void UploadQueue::Accepted(int id) {
  // If upload 5 is replaced by upload 8 while it is being sent, accepting 5 erases nothing and the
  // newer 8 still goes.
  std::erase_if(uploads_, [&](const Upload& upload) { return upload.id == id; });
  Store();
}

void UploadQueue::Failed(int id, bool refused) {
  const auto upload = std::find_if(uploads_.begin(), uploads_.end(), [&](const Upload& each) { return each.id == id; });
  // The upload may have been replaced or dropped while its reply was on the way.
  if (upload == uploads_.end()) return;
  upload->failed = true;
  if (!refused) return;
  if (++upload->refusals >= kMostRefusals) {
    log::Warning("The service keeps refusing an upload to {}; it will not be sent again", upload->path);
    uploads_.erase(upload);
  }
  Store();
}

bool UploadQueue::HasFailures() const {
  return std::any_of(uploads_.begin(), uploads_.end(), [](const Upload& upload) { return upload.failed; });
}

void UploadQueue::Store() {
  if (file_.empty()) return;
  // An empty queue is kept as no file at all.
  if (uploads_.empty()) return data_files::Remove(file_);
  const bool written = data_files::Write(file_, ToJson(*this));
  if (!written) log::Warning("Unsent results could not be kept on this device");
  onDevice_ = written && !CurrentRun().dataFolder.empty();
}

}  // namespace vorby
