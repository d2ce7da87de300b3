/*
 * Each change is made in the folder first and the page asked afterwards, so that what it stores
 * includes the change.
 */
#ifdef __EMSCRIPTEN__
#include "platform/web_storage.h"

#include "platform/web_page.h"

namespace thistlewick {

void BrowserStorage::replace(const std::string& file, const std::string& bytes) {
  FolderStorage::replace(file, bytes);
  keep_files_in_browser();
}

void BrowserStorage::remove(const std::string& file) {
  FolderStorage::remove(file);
  keep_files_in_browser();
}

}  // namespace thistlewick
#endif
