#pragma once

#ifdef __EMSCRIPTEN__
#include "platform/folder_storage.h"

namespace thistlewick {

// Files in a folder that the page keeps in the browser's storage. After each change the whole folder is
// stored at once, so a save that is cut short leaves the old file or the new one.
class BrowserStorage : public FolderStorage {
 public:
  using FolderStorage::FolderStorage;

  void replace(const std::string& file, const std::string& bytes) override;
  void remove(const std::string& file) override;
};

}  // namespace thistlewick
#endif
