// Bakes every SVG below a folder into atlases and one sprite list. Only what has changed is baked again.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <thread>

#include "bake/atlas.h"
#include "engine/file_error.h"

namespace thistlewick::bake {
namespace {

namespace fs = std::filesystem;

// One worker fills in a job, with `list` if the bake succeeds and `error` if it throws. bake_all
// reads both only after the threads have joined.
struct Job {
  fs::path source;
  std::string name;  // "enemies.boar" for enemies/boar.svg
  std::string list;
  std::string error;
};

void write_file(const fs::path& path, const std::string& text) {
  // The flush comes before the test, so that a full disk shows up here instead of passing
  // unnoticed when the stream closes.
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw FileError(path.string(), "cannot be written");
  }
}

std::vector<Job> find_jobs(const fs::path& sources) {
  std::vector<Job> jobs;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".svg") continue;
    std::string name = entry.path().lexically_relative(sources).replace_extension().generic_string();
    std::ranges::replace(name, '/', '.');
    jobs.push_back({entry.path(), name, {}, {}});
  }
  // A folder is walked in no fixed order. Sorted names keep sprites.txt the same from run to run.
  std::ranges::sort(jobs, {}, &Job::name);
  return jobs;
}

// A finished atlas holds its list under the fingerprint of all that went into it, this program included.
std::string bake_if_changed(const Job& job, const fs::path& output, size_t program_fingerprint) {
  const Drawing drawing(job.source);
  const fs::path folder = output / job.name;
  const fs::path list = folder / (std::to_string(drawing.fingerprint() ^ program_fingerprint) + ".list");
  // The fingerprint is in the file name, so a changed drawing finds no list and its folder is
  // baked from scratch.
  if (!exists(list)) {
    remove_all(folder);
    create_directories(folder);
    // The rename comes last. A bake that is cut short leaves no .list behind, and the next run
    // starts that folder again.
    write_file(folder / "unfinished", bake_atlas(drawing, folder, job.name));
    rename(folder / "unfinished", list);
  }
  return read_whole_file(list);
}

bool is_atlas(const fs::path& folder) {
  const auto is_list = [](const fs::directory_entry& entry) { return entry.path().extension() == ".list"; };
  return is_directory(folder) && std::ranges::any_of(fs::directory_iterator(folder), is_list);
}

// Whatever else lies in the output folder is someone's own.
void remove_orphans(const fs::path& output, const std::vector<Job>& jobs) {
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    // Once enemies/boar.svg is gone, no job is called "enemies.boar", and that folder goes too if
    // it holds a list.
    const bool wanted = std::ranges::count(jobs, entry.path().filename().string(), &Job::name) > 0;
    if (!wanted && is_atlas(entry.path())) remove_all(entry.path());
  }
}

void bake_all(const fs::path& sources, const fs::path& output) {
  std::vector<Job> jobs = find_jobs(sources);
  create_directories(output);
  remove_orphans(output, jobs);

  // On Linux this path is the running program itself, so a rebuilt tool bakes everything again.
  const size_t program_fingerprint = std::hash<std::string>()(read_whole_file("/proc/self/exe"));
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one thread, so the jobs need no lock. An index past
    // the end stops the thread.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].list = bake_if_changed(jobs[i], output, program_fingerprint);
      } catch (const std::exception& error) {
        // An exception that left a thread would end the whole program, so its text is kept for the
        // main thread.
        jobs[i].error = error.what();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown.
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  std::string list;
  for (const Job& job : jobs) {
    // By now every job has been tried, so the atlases that succeeded stay for the next run, though
    // sprites.txt is not written.
    if (!job.error.empty()) throw std::runtime_error(job.error);
    list += job.list;
  }
  write_file(output / "sprites.txt", list);
}

}  // namespace
}  // namespace thistlewick::bake

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: bake SVG_FOLDER OUTPUT_FOLDER");
    thistlewick::bake::bake_all(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
