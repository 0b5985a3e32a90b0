#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace vorby::school {

/// `vorby-school serve` as a process of its own, on a free port. It ends with this object, and also when the process
/// that started it ends in any way, so that a test or benchmark that is killed leaves no service behind.
class ServingProgram {
 public:
  /// `options` are the shell's words after "serve"; `launcher`, if any, is a command that runs the program, such as
  /// "taskset -c 0-7"; `log` is the file that its log goes to.
  ServingProgram(const std::string& program, const std::string& options, const std::string& launcher = "",
                 const std::string& log = "/dev/null") {
    const std::string command = fmt::format("exec {} '{}' serve --port 0 {} 2>'{}'", launcher, program, options, log);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("The service could not be started.");
    const pid_t parent = getpid();
    process_ = fork();
    if (process_ == 0) {
      // Survives the exec, and is asked of the kernel before the parent can have gone.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      dup2(pipe_ends[1], STDOUT_FILENO);
      close(pipe_ends[0]);
      close(pipe_ends[1]);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    output_ = fdopen(pipe_ends[0], "r");
    char line[1000] = "";
    constexpr std::string_view kServing = "Serving at ";
    while (output_ && std::fgets(line, sizeof line, output_) && !std::string_view(line).starts_with(kServing)) {
      said += line;
    }
    if (process_ < 0 || !std::string_view(line).starts_with(kServing)) {
      Stop();
      throw std::runtime_error("The service did not start.");
    }
    url = std::string(line + kServing.size(), std::strcspn(line + kServing.size(), " \n"));
  }
  ServingProgram(const ServingProgram&) = delete;
  ~ServingProgram() { Stop(); }

  void Kill() const {
    if (process_ > 0) kill(process_, SIGKILL);
  }
  int process() const { return process_; }

  std::string url;
  std::string said;  ///< What it printed before it began to serve.

 private:
  void Stop() {
    Kill();
    if (process_ > 0) waitpid(process_, nullptr, 0);
    if (output_) std::fclose(output_);
    process_ = 0;
    output_ = nullptr;
  }

  std::FILE* output_ = nullptr;
  pid_t process_ = 0;
};

}  // namespace vorby::school
