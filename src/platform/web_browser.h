#pragma once

#include <string>

namespace thistlewick {

// Says whether the desktop's opener was started. No shell sees the address, and only web addresses are taken.
bool open_in_browser(const std::string& address);

}  // namespace thistlewick
