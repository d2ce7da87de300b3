#include "platform/web_browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace thistlewick {

bool open_in_browser(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
  std::string opener = "xdg-open";
  std::string page = address;
  const std::array<char*, 3> arguments = {opener.data(), page.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace thistlewick
