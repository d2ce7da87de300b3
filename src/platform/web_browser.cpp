#include "platform/web_browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a new tab, so that the game stays where it is, and one that cannot reach back into the game's page.
EM_JS(int, open_new_tab, (const char* address), {
  const page = window.open(UTF8ToString(address), '_blank');
  if (page) page.opener = null;
  return page ? 1 : 0;
});
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>
#endif

namespace thistlewick {

bool open_in_browser(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
#ifdef __EMSCRIPTEN__
  return open_new_tab(address.c_str()) != 0;
#else
  std::string opener = "xdg-open";
  std::string page = address;
  const std::array<char*, 3> arguments = {opener.data(), page.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
#endif
}

}  // namespace thistlewick
