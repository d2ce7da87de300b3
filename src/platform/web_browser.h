#pragma once

#include <string>

namespace thistlewick {

// Says whether the desktop's opener was started, or in a page whether a new tab opened. No shell sees the
// address, and only web addresses are taken.
bool open_in_browser(const std::string& address);

}  // namespace thistlewick
