#pragma once

#include <signal.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace vorby::school {

/// `vorby-school serve` as a process of its own, on a free port.
class ServingProgram {
 public:
  ServingProgram(const std::string& program, const std::string& options) {
    const std::string command = fmt::format("echo $$; exec '{}' serve --port 0 {} 2>/dev/null", program, options);
    output_ = popen(command.c_str(), "r");
    char address[100] = "";
    if (std::fscanf(output_, "%d Serving at %99s", &process_, address) != 2) {
      throw std::runtime_error("The service did not start.");
    }
    url = address;
  }
  ServingProgram(const ServingProgram&) = delete;
  ~ServingProgram() {
    Kill();
    pclose(output_);
  }

  void Kill() const { kill(process_, SIGKILL); }
  int process() const { return process_; }

  std::string url;

 private:
  std::FILE* output_;
  int process_ = 0;
};

}  // namespace vorby::school
