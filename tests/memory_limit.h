#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace thistlewick {

// Runs `work` in a child process that may take at most `extra` bytes of address space more than the test has
// already, and says whether it got to the end and answered yes. Whatever runs out there ends only the child.
inline bool runs_within(size_t extra, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + extra;
    const rlimit limit = {most, most};
    bool answer = false;
    try {
      answer = setrlimit(RLIMIT_AS, &limit) == 0 && work();
    } catch (...) {
    }
    _exit(answer ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace thistlewick
