#include "platform/folder_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <random>

namespace thistlewick {
namespace {

// Each save writes a draft of its own beside the file, so that two copies of the game in one folder never
// write into each other's, and nothing planted at a known name is written through. Six letters or digits make
// about 57 billion names, so a hundred tries past those that are taken are more than enough.
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kDraftLength = 6;
constexpr int kDraftTries = 100;

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : OpenFile(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool flush() const { return fsync(descriptor_) == 0; }

  bool is_plain() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
  }

  bool read_up_to(size_t most, std::string& bytes) const {
    std::array<char, 4096> block{};
    ssize_t count = 1;
    while (bytes.size() < most && count > 0) {
      count = ::read(descriptor_, block.data(), std::min(block.size(), most - bytes.size()));
      if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return count >= 0;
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

void report(const std::filesystem::path& path, const char* problem, const char* reason = nullptr) {
  std::cerr << path.string() << ": " << problem << ": " << (reason != nullptr ? reason : std::strerror(errno))
            << '\n';
}

struct Draft {
  std::filesystem::path path;
  int descriptor = -1;
};

// A new file that no one else has open: a file or a link already at the name fails the creation, and
// another name is tried.
Draft create_draft(const std::filesystem::path& target) {
  std::random_device letters;
  for (int attempt = 0; attempt < kDraftTries; ++attempt) {
    std::string name = target.filename().string() + ".draft-";
    for (int i = 0; i < kDraftLength; ++i) name += kDraftLetters[letters() % kDraftLetters.size()];
    const std::filesystem::path draft = target.parent_path() / name;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) return {draft, descriptor};
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

FolderStorage::FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {
  // A limit on the size of files should fail a save as a full disk does, and not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
}

Storage::Reading FolderStorage::read(const std::string& file, size_t most) {
  const std::filesystem::path source = folder_ / file;
  // Opening a FIFO would wait for something to write into it, so nothing waits, and only a plain file is
  // read.
  const OpenFile opened(source, O_RDONLY | O_NONBLOCK);
  if (!opened.is_open() && errno == ENOENT) return {Reading::Result::kMissing, {}};
  std::string bytes;
  const char* problem = "cannot be read, and is left as it is";
  if (opened.is_open() && !opened.is_plain()) {
    report(source, problem, "it is not a plain file");
  } else if (opened.is_open() && opened.read_up_to(most, bytes)) {
    return {Reading::Result::kRead, bytes};
  } else {
    report(source, problem);
  }
  return {Reading::Result::kUnreadable, {}};
}

void FolderStorage::replace(const std::string& file, const std::string& bytes) {
  const std::filesystem::path target = folder_ / file;
  const Draft draft = create_draft(target);
  const OpenFile written(draft.descriptor);
  if (written.is_open() && written.write_all(bytes) && written.flush() &&
      rename(draft.path.c_str(), target.c_str()) == 0) {
    OpenFile(folder_, O_RDONLY).flush();
    return;
  }
  report(target, "cannot be written");
  if (written.is_open()) unlink(draft.path.c_str());
}

void FolderStorage::remove(const std::string& file) {
  const std::filesystem::path target = folder_ / file;
  if (unlink(target.c_str()) != 0 && errno != ENOENT) report(target, "cannot be deleted");
}

}  // namespace thistlewick
