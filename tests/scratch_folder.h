/*
 * Makes a new folder under the system's temporary one and deletes it with all it holds.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace thistlewick {

// An empty folder that goes when the test is over.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "thistlewick-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    // `mkdtemp` has written the real name over the X's.
    path_ = pattern;
  }
  // A copy would delete the same folder twice.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Takes the error, so the destructor does not throw.
    std::error_code ignored;
    remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace thistlewick
