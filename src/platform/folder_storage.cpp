#include "platform/folder_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace thistlewick {
namespace {

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool flush() const { return fsync(descriptor_) == 0; }

  bool read_all(std::string& bytes) const {
    std::array<char, 4096> block{};
    ssize_t count = 0;
    while ((count = ::read(descriptor_, block.data(), block.size())) > 0) {
      bytes.append(block.data(), static_cast<size_t>(count));
    }
    return count == 0;
  }

  bool write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
  }

 private:
  int descriptor_;
};

void report(const std::filesystem::path& path, const char* problem) {
  const char* reason = std::strerror(errno);
  std::cerr << path.string() << ": " << problem << ": " << reason << '\n';
}

}  // namespace

FolderStorage::FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {
  // A limit on the size of files should fail a save as a full disk does, and not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
}

Storage::Reading FolderStorage::read(const std::string& file) {
  const OpenFile source(folder_ / file, O_RDONLY);
  if (!source.is_open() && errno == ENOENT) return {Reading::Result::kMissing, {}};
  std::string bytes;
  if (source.is_open() && source.read_all(bytes)) return {Reading::Result::kRead, bytes};
  report(folder_ / file, "cannot be read, and is left as it is");
  return {Reading::Result::kUnreadable, {}};
}

void FolderStorage::replace(const std::string& file, const std::string& bytes) {
  const std::filesystem::path target = folder_ / file;
  const std::filesystem::path draft = folder_ / (file + ".new");
  const OpenFile written(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (written.is_open() && written.write_all(bytes) && written.flush() &&
      rename(draft.c_str(), target.c_str()) == 0) {
    OpenFile(folder_, O_RDONLY).flush();
    return;
  }
  report(target, "cannot be written");
  unlink(draft.c_str());
}

void FolderStorage::remove(const std::string& file) {
  const std::filesystem::path target = folder_ / file;
  if (unlink(target.c_str()) != 0 && errno != ENOENT) report(target, "cannot be deleted");
}

}  // namespace thistlewick
