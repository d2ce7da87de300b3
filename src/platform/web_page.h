#pragma once

#ifdef __EMSCRIPTEN__
namespace thistlewick {

// Asks the page to store its save folder in the browser's storage, now that a file there has changed.
void keep_files_in_browser();

}  // namespace thistlewick
#endif
