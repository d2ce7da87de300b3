/*
 * Points standard error at /dev/null while an object lives, keeping a copy of the descriptor to
 * put back.
 */
#include "platform/hushed_libraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace thistlewick {

HushedLibraries::HushedLibraries() : standard_error_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // Without a copy to restore from, standard error is left alone.
  if (standard_error_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

HushedLibraries::~HushedLibraries() {
  if (standard_error_ < 0) return;
  dup2(standard_error_, STDERR_FILENO);
  close(standard_error_);
}

}  // namespace thistlewick
