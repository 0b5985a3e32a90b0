// A temporary folder for databases and other files.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vorby::school {

/// A new, empty folder that is removed with this object, and also when the process that made it ends in any way:
/// a small process of its own waits for that and removes it, so that a test or benchmark that is killed leaves no
/// database behind.
class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / "vorby-school-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder.");
    WatchForTheEnd();
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    if (watcher_ <= 0) return;
    close(alive_);
    waitpid(watcher_, nullptr, 0);
  }

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  /// Makes a file and gives its path.
  std::string Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }

 private:
  /// Starts the process that removes the folder once no process holds the writing end of a pipe: that end is this
  /// process's alone (no program that it runs keeps it), and the kernel closes it however this process ends.
  void WatchForTheEnd() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;  // The folder is still removed with this object.
    const char* path = path_.c_str();
    watcher_ = fork();
    if (watcher_ == 0) {
      // Only calls that are safe after fork in a process with threads. Out of the terminal's process group, so that
      // Ctrl+C ends the benchmark and not this; and holding no other file, so that it keeps no socket or output open.
      setpgid(0, 0);
      dup2(ends[0], STDIN_FILENO);
      close_range(STDIN_FILENO + 1, UINT_MAX, 0);
      open("/dev/null", O_WRONLY);
      dup2(STDOUT_FILENO, STDERR_FILENO);
      char ignored;
      while (read(STDIN_FILENO, &ignored, 1) < 0 && errno == EINTR) {
      }
      execl("/bin/rm", "rm", "-rf", "--", path, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ends[0]);
    alive_ = ends[1];
    if (watcher_ < 0) close(alive_);
  }

  std::string path_;
  pid_t watcher_ = 0;
  int alive_ = -1;
};

}  // namespace vorby::school
