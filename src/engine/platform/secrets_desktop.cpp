/*
 * Runs each keyring call as a job on its own detached thread, which first waits for the job queued
 * before it. A lookup therefore sees the stores and removals asked for earlier. `Get` waits a
 * limited time for its job, while `Set` and `Remove` leave theirs running and drop any error.
 */
#include <libsecret/secret.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "engine/platform/secrets.h"
#include "engine/runtime.h"

namespace vorby::secrets {
namespace {

constexpr std::chrono::milliseconds kLongestWait(500);
constexpr const char* kKeyAttribute = "key";
const SecretSchema kSchema = {"org.vorby.Game", SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The keyring may stop to ask the user something, so each job runs on a thread of its own, after the job before it.
std::shared_future<void> InBackground(std::function<void()> job) {
  static std::shared_future<void> latest;
  std::promise<void> done;
  // Each job takes its predecessor's future and leaves its own in `latest`, so a third job waits
  // for the second, which waited for the first.
  std::shared_future<void> before = std::exchange(latest, done.get_future().share());
  // The thread alone holds the job, so that no password outlasts it.
  std::thread([before = std::move(before), job = std::move(job), done = std::move(done)]() mutable {
    // The first job has no predecessor, and its empty future must not be waited on.
    if (before.valid()) before.wait();
    job();
    done.set_value();
  }).detach();
  return latest;
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
  if (!CurrentRun().devices) return std::nullopt;
  // Shared with the job, which may still write here after `Get` has given up.
  const auto found = std::make_shared<std::optional<std::string>>();
  const std::shared_future<void> lookup = InBackground([found, key = std::string(key)] {
    char* secret = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kKeyAttribute, key.c_str(), nullptr);
    if (secret) *found = secret;
    secret_password_free(secret);
  });
  // The limit includes time spent behind earlier jobs. Until the job is ready, its thread may be
  // writing `*found`, so it is not read.
  return lookup.wait_for(kLongestWait) == std::future_status::ready ? *found : std::nullopt;
}

void Set(std::string_view key, std::string_view secret) {
  if (!CurrentRun().devices) return;
  InBackground([key = std::string(key), secret = std::string(secret)] {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Vorby", secret.c_str(), nullptr, nullptr,
                               kKeyAttribute, key.c_str(), nullptr);
  });
}

void Remove(std::string_view key) {
  if (!CurrentRun().devices) return;
  InBackground([key = std::string(key)] {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, kKeyAttribute, key.c_str(), nullptr);
  });
}

}  // namespace vorby::secrets
