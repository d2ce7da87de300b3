#include "app/packs.h"

#include <algorithm>
#include <sstream>

#include "app/game.h"
#include "app/room_art.h"
#include "core/menu_rooms.h"
#include "engine/file_error.h"
#include "engine/ranges.h"
#include "flow/level_table.h"

namespace thistlewick {
namespace {

namespace fs = std::filesystem;

// A pack, the rooms whose files it carries, and the rooms that ask for it first as they start: those from
// which she steps into its rooms.
struct PackRule {
  std::string name;
  std::vector<int> rooms;
  std::vector<int> askers;
};

constexpr size_t kSplash = 0;
constexpr size_t kMenus = 1;
constexpr size_t kShared = 2;  // what the worlds share, and what every level needs

std::vector<int> numbers(int first, int last) {
  std::vector<int> all;
  for (int room = first; room <= last; ++room) all.push_back(room);
  return all;
}

// Greenland is where she goes first, and the tutorial is the next button on its map; the map asks for
// neither, as she could take either, and the title has already asked for both in that order. The workshop's
// rooms, which no way in the game leads to, have no pack: they take their files from the others.
std::vector<PackRule> pack_rules() {
  std::vector<PackRule> rules = {
      {"splash", {rooms::creditintroBKG}, {}},
      {"menus", numbers(rooms::loadintro, rooms::level_select_Fire), {}},
  };
  for (const Land& land : all_lands()) {
    PackRule& rule = rules.emplace_back(PackRule{land.folder, {}, {land.select_room}});
    for (const Level& level : land.levels)
      rule.rooms.insert(rule.rooms.end(), {level.loading_room, level.room});
    if (land.select_room == rooms::level_select_Fire) rule.rooms.push_back(rooms::room7);
    if (rules.size() == kShared + 1) {
      rules.push_back(
          {"tutorial", numbers(rooms::kFirstTutorial, rooms::tutorial(rooms::kTutorialCount)), {}});
    }
  }
  return rules;
}

// What the game reads before its first picture: the rooms, the list of sprites and the effects.
std::vector<std::string> files_before_the_first_picture(const fs::path& assets) {
  std::vector<std::string> files = {"art/sprites.txt"};
  for (const char* folder : {"rooms", "audio/effects"}) {
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(assets).string());
    }
  }
  ranges::sort(files);
  return files;
}

std::string file_of(const Sound& sound) {
  const fs::path file = sound.file;
  return (fs::path("audio") / file.parent_path().filename() / file.filename()).string();
}

std::string file_of(const Page& page) { return (fs::path("art") / page.file).string(); }

void write_line(std::ostringstream& out, const std::string& head, const std::vector<std::string>& words) {
  out << head;
  for (const std::string& word : words) out << ' ' << word;
  out << '\n';
}

}  // namespace

std::set<std::string> files_at_start(World& world) {
  const Catalogue& catalogue = world.catalogue();
  std::set<std::string> files;
  const std::vector<bool> pages = pages_for(world);
  for (size_t page = 0; page < pages.size(); ++page) {
    if (pages[page]) files.insert(file_of(catalogue.pages()[page]));
  }
  for (const SoundRequest& request : world.sounds()) {
    const bool starts =
        request.action == SoundRequest::Action::kPlay || request.action == SoundRequest::Action::kLoop;
    if (starts && catalogue.sounds()[request.sound.index].is_music) {
      files.insert(file_of(catalogue.sounds()[request.sound.index]));
    }
  }
  return files;
}

PackList plan_packs(const std::shared_ptr<const Catalogue>& catalogue, const fs::path& assets) {
  const std::vector<PackRule> rules = pack_rules();
  std::map<std::string, std::set<size_t>> wanted_by;  // file: the rules whose rooms read it as they start
  std::map<int, std::set<std::string>> files_of_room;
  const auto read = [&](int room, std::optional<size_t> rule) {
    World world = start_game(catalogue, {}, 0, room);
    files_of_room[room] = files_at_start(world);
    for (const std::string& file : files_of_room[room]) {
      std::set<size_t>& readers = wanted_by[file];
      if (rule) readers.insert(*rule);
    }
  };
  for (const std::string& file : files_before_the_first_picture(assets)) wanted_by[file].insert(kSplash);
  for (size_t rule = 0; rule < rules.size(); ++rule) {
    for (const int room : rules[rule].rooms) read(room, rule);
  }
  for (const auto& [number, room] : catalogue->rooms()) {
    if (!files_of_room.contains(number)) read(number, std::nullopt);
  }
  // The menus draw from these too, with their counters and fonts, and every level needs them.
  for (const Page& page : catalogue->pages()) {
    std::set<size_t>& readers = wanted_by[file_of(page)];
    if (serves_every_level(page)) readers.insert(kMenus);
  }
  for (const Sound& sound : catalogue->sounds()) wanted_by[file_of(sound)];

  // The first two rules are the splash's and the menus'; the shared pack comes after them.
  PackList list;
  for (const PackRule& rule : rules) list.packs.push_back({rule.name, {}});
  list.packs.insert(list.packs.begin() + kShared, {"levels", {}});
  const auto pack_of_rule = [](size_t rule) { return rule < kShared ? rule : rule + 1; };
  std::map<std::string, size_t> pack_of;
  for (const auto& [file, rule_set] : wanted_by) {
    size_t pack = kMenus;  // also for what no room of the game reads as it starts
    if (!rule_set.empty() && *rule_set.begin() < kShared) {
      pack = *rule_set.begin();
    } else if (rule_set.size() == 1) {
      pack = pack_of_rule(*rule_set.begin());
    } else if (rule_set.size() > 1) {
      pack = kShared;
    }
    pack_of[file] = pack;
    list.packs[pack].files.push_back(file);
  }

  for (const auto& [room, files] : files_of_room) {
    // What no room reads as it starts, such as the win music, may come at any time after the splash.
    std::set<size_t> packs = {room == rooms::creditintroBKG ? kSplash : kMenus};
    for (const std::string& file : files) packs.insert(pack_of.at(file));
    for (const size_t pack : packs) list.needs[room].push_back(list.packs[pack].name);
  }
  // The title asks for every pack in the likely order, and a level select for its world's.
  for (size_t rule = 0; rule < rules.size(); ++rule) {
    for (const int asker : rules[rule].askers) {
      list.asks[asker] = {list.packs[kShared].name, list.packs[pack_of_rule(rule)].name};
    }
  }
  for (size_t pack = kShared; pack < list.packs.size(); ++pack) {
    list.asks[rooms::intro].push_back(list.packs[pack].name);
  }
  return list;
}

const PackList::Pack* PackList::find(const std::string& name) const {
  const auto found = ranges::find(packs, name, &Pack::name);
  return found == packs.end() ? nullptr : &*found;
}

// One line each: "pack NAME", "file NAME FILE", "needs ROOM PACK...", "asks ROOM PACK...".
std::string PackList::write() const {
  std::ostringstream out;
  for (const Pack& pack : packs) out << "pack " << pack.name << '\n';
  for (const Pack& pack : packs) {
    for (const std::string& file : pack.files) out << "file " << pack.name << ' ' << file << '\n';
  }
  for (const auto& [room, names] : needs) write_line(out, "needs " + std::to_string(room), names);
  for (const auto& [room, names] : asks) write_line(out, "asks " + std::to_string(room), names);
  return out.str();
}

PackList PackList::parse(const std::string& text, const std::string& file) {
  PackList list;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string head;
    std::string name;
    words >> head >> name;
    const auto fail = [&](const std::string& why) { throw FileError(file, number, why); };
    if (head == "pack") {
      list.packs.push_back({name, {}});
    } else if (head == "file") {
      const auto pack = ranges::find(list.packs, name, &Pack::name);
      std::string path;
      if (pack == list.packs.end() || !(words >> path)) fail("a file belongs to a pack named before it");
      pack->files.push_back(path);
    } else if (head == "needs" || head == "asks") {
      const std::optional<double> room = parse_number(name);
      if (!room) fail("a room is a number");
      auto& names = (head == "needs" ? list.needs : list.asks)[static_cast<int>(*room)];
      for (std::string pack; words >> pack;) {
        if (list.find(pack) == nullptr) fail("there is no pack " + pack);
        names.push_back(pack);
      }
    } else if (!head.empty()) {
      fail("a line starts with pack, file, needs or asks");
    }
  }
  return list;
}

}  // namespace thistlewick
