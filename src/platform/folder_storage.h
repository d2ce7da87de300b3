#pragma once

#include <filesystem>

#include "engine/services.h"

namespace thistlewick {

// Files in a folder. Whatever fails is told in one line on standard error.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::filesystem::path folder);

  Reading read(const std::string& file, size_t most) override;
  void replace(const std::string& file, const std::string& bytes) override;
  void remove(const std::string& file) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace thistlewick
