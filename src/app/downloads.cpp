/*
 * Answers from the pack list how much of a room's files has come, and passes the room's wishes on
 * to the source that fetches them.
 */
#include "app/downloads.h"

#include "engine/file_error.h"

namespace thistlewick {

// The source must not be null here: the other methods use it whenever there is a list.
Downloads::Downloads(PackList list, std::unique_ptr<PackSource> source)
    : list_(std::move(list)), source_(std::move(source)) {}

Downloads Downloads::of(const std::filesystem::path& assets) {
  std::unique_ptr<PackSource> source = browser_packs();
  const std::filesystem::path file = assets / "packs.txt";
  if (!source || !exists(file)) return {};
  return {PackList::parse(read_whole_file(file), file.string()), std::move(source)};
}

void Downloads::room_started(int room) {
  if (!list_) return;
  std::vector<std::string> wanted;
  // Needs go before asks, so that the packs the room waits for head the request.
  for (const auto* packs : {&list_->needs, &list_->asks}) {
    if (const auto found = packs->find(room); found != packs->end()) {
      wanted.insert(wanted.end(), found->second.begin(), found->second.end());
    }
  }
  if (!wanted.empty()) source_->hurry(wanted);
}

double Downloads::arrived(int room) const {
  if (!list_) return 1;
  const auto needs = list_->needs.find(room);
  if (needs == list_->needs.end()) return 1;
  PackProgress sum;
  for (const std::string& pack : needs->second) {
    const PackProgress progress = source_->progress(pack);
    // Finished packs are left out. A total of 0 counts as unfinished and as at least 1: 30 of 100
    // beside 0 of 0 gives 30 / 101.
    if (progress.received < progress.total || progress.total == 0) {
      sum.received += progress.received;
      sum.total += std::max(progress.total, 1.0);
    }
  }
  // Capped below 1, which GameWindow takes to mean that everything is here.
  return sum.total == 0 ? 1 : std::min(sum.received / sum.total, 0.999);
}

void Downloads::room_shown(int room) {
  if (source_) source_->room_shown(room);
}

}  // namespace thistlewick
