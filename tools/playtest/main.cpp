// Looks at the game without hands and without a display. docs/playtesting.md describes the commands.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game.h"
#include "app/packs.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/menu_rooms.h"
#include "engine/file_error.h"
#include "flow/level_table.h"
#include "flow/local_adverts.h"
#include "platform/folder_storage.h"
#include "playtest/input_script.h"
#include "playtest/level_checks.h"
#include "playtest/measures.h"
#include "playtest/monkey.h"
#include "playtest/pictures.h"
#include "playtest/report.h"
#include "playtest/route.h"
#include "playtest/solver.h"

namespace thistlewick::playtest {
namespace {

// One set of fields serves all the commands, since a run of the program carries out one of them. A
// field can therefore mean different things: `room` holds the WORLD of "levels" and "world", and
// `input` holds the LIST of "cast".
struct Arguments {
  std::string room;
  std::string input;
  // Left unset, it lets each command choose its own length: "run" goes by the end of the input,
  // "monkey" plays 10000 frames.
  std::optional<int> frames;
  uint64_t seed = 0;
  std::vector<std::string> settings;
  std::string folder;
  bool trace = false;
  std::string png;
  std::string pattern;
  MapOptions map;
  SolverOptions solver;
  int shots = 12;
};

// Messages go to the error stream, so that the JSON on standard output stays whole. Nobody is
// there to dismiss one, so the waiting kind returns at once.
class PrintedMessages : public Desktop {
 public:
  void show_message_and_wait(const std::string& text) override { show_message(text); }
  void show_message(const std::string& text) override { std::cerr << text << '\n'; }
};

void apply_setting(World& world, const std::string& setting) {
  // Without an equals sign, find gives npos, and the two uses of min keep both substr calls within
  // the text. For "lives" the name is all five letters and the value starts at min(6, 5) = 5,
  // which is an empty string rather than an exception.
  const size_t equals = std::min(setting.find('='), setting.size());
  double* field = game_state(world).field(setting.substr(0, equals));
  const std::optional<double> value = parse_number(setting.substr(std::min(equals + 1, setting.size())));
  if (field == nullptr || !value) {
    throw std::runtime_error("--set " + setting + ": not FIELD=NUMBER for a field of the state");
  }
  *field = *value;
}

// Builds the world in which nearly every command works: catalogue, services, preparation,
// settings, and then the start of the room. The settings go in before the start, so that whatever
// the room does as it starts already sees them.
World start(const Arguments& arguments) {
  auto catalogue = std::make_shared<Catalogue>(load_catalogue(find_assets()));
  // "monkey" may come without a ROOM, and then the text "0" is looked up instead.
  const int room = choose_room(*catalogue, arguments.room.empty() ? "0" : arguments.room);
  Services services = {.storage = std::make_shared<MemoryStorage>(),
                       .desktop = std::make_shared<PrintedMessages>(),
                       .adverts = std::make_shared<LocalAdverts>(*catalogue)};
  // Unless a folder is named, saves stay in memory, so a run neither depends on an earlier one nor
  // leaves files behind.
  if (!arguments.folder.empty()) services.storage = std::make_shared<FolderStorage>(arguments.folder);

  World world = prepare_game(catalogue, services, arguments.seed, room);
  for (const std::string& setting : arguments.settings) apply_setting(world, setting);
  world.start(room);
  if (room == rooms::creditintroBKG) {
    // The splash has just put the defaults back.
    for (const std::string& setting : arguments.settings) apply_setting(world, setting);
  }
  return world;
}

void list_kinds() {
  const Catalogue catalogue = load_catalogue(find_assets());
  for (const Kind& kind : catalogue.kinds()) {
    // A dash fills the place of a missing parent or sprite, which keeps three columns in each
    // line.
    std::cout << kind.name << ' ' << (kind.parent ? catalogue.kind(kind.parent).name : "-") << ' '
              << (kind.sprite ? catalogue.sprite(kind.sprite).name : "-") << '\n';
  }
}

void list_rooms() {
  const Catalogue catalogue = load_catalogue(find_assets());
  for (const auto& [number, room] : catalogue.rooms()) std::cout << number << ' ' << room.name << '\n';
}

void list_packs() {
  const std::filesystem::path assets = find_assets();
  std::cout << plan_packs(std::make_shared<Catalogue>(load_catalogue(assets)), assets).write();
}

void list_heaviest_levels() {
  const auto catalogue = std::make_shared<const Catalogue>(load_catalogue(find_assets()));
  for (const char* theme : kThemes) {
    // A theme for which no level is found is left out of the list.
    if (const Room* room = heaviest_level(catalogue, theme)) {
      std::cout << theme << ' ' << room->number << ' ' << room->name << '\n';
    }
  }
}

void run(const Arguments& arguments) {
  constexpr int kFramesAfterInput = 60;
  const InputScript script = arguments.input.empty() ? InputScript() : InputScript::load(arguments.input);
  World world = start(arguments);
  world.set_makes_picture(!arguments.png.empty());
  // An input whose last frame is 100 is played for 160 frames, so that its last keys can still
  // take effect. A given --frames wins even if it cuts the input short.
  const int frames = arguments.frames.value_or(script.last_frame() + kFramesAfterInput);
  while (world.frame_count() < frames && !world.has_ended()) {
    // The script is asked for the frame about to be played, which is one more than the count of
    // those already done.
    world.frame(script.events_at(world.frame_count() + 1));
    if (arguments.trace) std::cout << report(world) << '\n';
  }
  if (!arguments.png.empty()) save_screenshot(world, arguments.png);
  // With --trace the last frame has already been reported inside the loop.
  if (!arguments.trace) std::cout << report(world) << '\n';
}

void draw_map(const Arguments& arguments) {
  World world = start(arguments);
  MapOptions options = arguments.map;
  // Following the route leaves this world as it was, so the map shows the room at its start with
  // the line drawn over it.
  if (!arguments.input.empty()) options.route = follow_route(world, InputScript::load(arguments.input)).line;
  save_map(world, options, arguments.png);
}

void find_route(const Arguments& arguments) {
  const World world = start(arguments);
  // The search reports to the error stream and the route alone goes to standard output, so the
  // output can be saved directly as an input file. The route is then followed once more from the
  // same start to get the figures.
  const std::optional<InputScript> route = solve(world, arguments.solver, std::cerr);
  if (!route) throw CLI::RuntimeError();
  const Journey journey = follow_route(world, *route);
  std::cerr << "solved: " << journey.frames << " frames, " << nearest_int(journey.travel()) << " px, "
            << journey.coins << " coins\n";
  std::cout << route->text();
}

// A level that only the solver's quick hands can finish is too hard, and one that cannot be finished from a
// checkpoint is broken.
void probe(const Arguments& arguments) {
  std::vector<World> starts = retries_of(start(arguments));
  starts.insert(starts.begin(), start(arguments));
  bool is_fair = true;
  // A failed search does not end the loop, so one run tells about the start and every checkpoint.
  // The exit status is settled after the last.
  for (World& world : starts) {
    SolverOptions options = arguments.solver;
    // The start was put in at the front, and the vector does not change during the loop, so
    // comparing addresses tells it from the checkpoints.
    const bool is_from_the_start = &world == &starts.front();
    options.has_slow_hands = is_from_the_start;
    options.heeds_waypoints = is_from_the_start;
    // Each search writes to a log of its own, which is printed only if that search fails.
    std::ostringstream log;
    const bool is_solved = solve(world, options, log).has_value();
    std::cout << (is_from_the_start ? "with slow hands from " : "from the checkpoint at ")
              << in_words(find_witch(world)->position())
              << (is_solved ? ": finished\n" : ": not finished\n" + log.str());
    is_fair = is_fair && is_solved;
  }
  if (!is_fair) throw CLI::RuntimeError();
}

std::filesystem::path route_for(const Arguments& arguments, const World& world) {
  return arguments.input.empty() ? route_file(world.room()) : std::filesystem::path(arguments.input);
}

void check(const Arguments& arguments) {
  const World world = start(arguments);
  const std::filesystem::path file = route_for(arguments, world);
  // A file that does not exist becomes "no route", which check_level lists as a fault while its
  // other checks still run. This holds for a path given with --input too.
  const std::optional<InputScript> route =
      exists(file) ? std::optional(InputScript::load(file)) : std::nullopt;
  const Verdict verdict = check_level(world, route);
  if (!verdict.is_in_the_game) {
    std::cout
        << "not a level of the game, so held to the rules of an ordinary level: see making-a-level.md\n";
  }
  for (const std::string& fault : verdict.faults) std::cout << fault << '\n';
  std::cout << "coins: " << verdict.coins << ", of which the route takes " << verdict.journey.coins << '\n'
            << "travel: " << nearest_int(verdict.journey.travel()) << " px in " << verdict.journey.frames
            << " frames\n"
            << "checkpoints: " << verdict.checkpoints << ", of which the route takes "
            << verdict.journey.checkpoints << '\n';
  bool holds = verdict.faults.empty();
  // Measures need a route to play, so without one the list is empty and the verdict rests on the
  // faults alone.
  for (const Measure& measure : route ? measure_level(world, *route) : std::vector<Measure>()) {
    if (!measure.is_asked) continue;
    // The result of find is used without a test, so each measure must bear the name of a gauge in
    // all_gauges().
    const bool is_held = std::ranges::find(all_gauges(), measure.name, &Gauge::name)->is_held;
    std::cout << measure.name << ": " << (measure.holds ? "holds" : "does not hold")
              << (is_held ? "" : " (not yet asked of every level)") << '\n';
    for (const std::string& finding : measure.findings) std::cout << "  " << finding << '\n';
    // A measure that fails spoils the verdict only if its gauge is held. One that is not yet held
    // is printed with its findings but leaves the exit status alone.
    holds = holds && (measure.holds || !is_held);
  }
  if (!holds) throw CLI::RuntimeError();
}

// The regular levels and boss rooms of one world, or of all, with their labels.
std::vector<std::pair<std::string, int>> levels_of(const std::string& world) {
  std::vector<std::pair<std::string, int>> levels;
  for (const Land& land : all_lands()) {
    if (!world.empty() && world != land.folder) continue;
    for (size_t i = 0; i < land.levels.size(); ++i) {
      levels.emplace_back(std::string(land.folder) + " " + std::to_string(i + 1), land.levels[i].room);
    }
    if (std::string_view(land.folder) == "firelands") levels.emplace_back("firelands boss", rooms::room7);
  }
  if (levels.empty()) throw std::runtime_error(world + ": no such world");
  return levels;
}

void print_table(const Arguments& arguments) {
  std::cout << table_head() << '\n';
  for (const auto& [label, room] : levels_of(arguments.room)) {
    // `room` holds the name of a world here, so each level gets a copy of the arguments with its
    // own room number in that place, which start can look up.
    Arguments one = arguments;
    one.room = std::to_string(room);
    const World world = start(one);
    const std::filesystem::path file = route_file(world.room());
    // "firelands boss" is cut into "firelands" and "boss", which fill the first two columns.
    const size_t space = label.rfind(' ');
    if (!exists(file)) {
      std::cout << "| " << label.substr(0, space) << " | " << label.substr(space + 1) << " | no route |\n";
      continue;
    }
    // Flushing after each row shows it before the next level is measured.
    std::cout << table_row(world, InputScript::load(file), label.substr(0, space), label.substr(space + 1))
              << std::endl;
  }
}

void draw_world(const Arguments& arguments) {
  std::vector<std::pair<std::string, World>> levels;
  for (const auto& [label, room] : levels_of(arguments.room)) {
    Arguments one = arguments;
    one.room = std::to_string(room);
    World world = start(one);
    // Must be read before the world is moved into the list on the next line.
    const std::string idea = idea_of(world.room());
    levels.emplace_back(idea.empty() ? label : label + ": " + idea, std::move(world));
  }
  save_maps_of_levels(levels, arguments.png);
}

void draw_tour(const Arguments& arguments) {
  const World world = start(arguments);
  save_tour(world, InputScript::load(route_for(arguments, world)), arguments.shots, arguments.png);
}

void play_at_random(const Arguments& arguments) {
  World world = start(arguments);
  // The same seed goes into the world and into the monkey, so a run can be repeated by giving its
  // --seed again.
  Rampage rampage = {.seed = arguments.seed, .frames = arguments.frames.value_or(10000)};
  if (!arguments.input.empty()) rampage.route = InputScript::load(arguments.input);
  const std::optional<std::string> dead_end = let_monkey_play(world, rampage);
  // The report is printed whether or not there was a dead end. A dead end then adds its line to
  // the error stream and makes the command fail.
  std::cout << report(world) << '\n';
  if (!dead_end) return;
  std::cerr << *dead_end << '\n';
  throw CLI::RuntimeError();
}

// Ties each command to its function and its options to fields of `arguments`. Options and
// callbacks keep references to that object, so it must outlive the parsing. The callbacks read it
// after the options have been filled in.
void add_commands(CLI::App& app, Arguments& arguments) {
  // `action` is a plain function pointer, so a lambda passed here may not capture anything and has
  // to work from the Arguments it is given. The pointer is copied into the callback because this
  // parameter is gone by the time the command runs.
  const auto command = [&](const char* name, const char* description, void (*action)(const Arguments&)) {
    return app.add_subcommand(name, description)->callback([action, &arguments] { action(arguments); });
  };
  // Returns the option, so that each command can decide whether ROOM is required.
  const auto add_room = [&](CLI::App* to) {
    return to->add_option("ROOM", arguments.room, "A number, a name or a .tmx file");
  };
  const auto add_length = [&](CLI::App* to) {
    to->add_option("--frames", arguments.frames, "How many frames to play")->check(CLI::NonNegativeNumber);
    to->add_option("--seed", arguments.seed, "The seed of the run");
  };

  app.add_subcommand("kinds", "List the kinds: name, parent, sprite")->callback(list_kinds);
  app.add_subcommand("rooms", "List the rooms: number, name")->callback(list_rooms);
  app.add_subcommand("packs", "List the packs in which the web's files come")->callback(list_packs);
  app.add_subcommand("heaviest",
                     "List the level of each theme whose route draws the most: theme, number, name")
      ->callback(list_heaviest_levels);

  CLI::App* play = command("run", "Play a room and print the outcome as JSON", run);
  add_room(play)->required();
  add_length(play);
  play->add_option("--input", arguments.input, "An input file");
  // An option backed by a vector would otherwise take all the words that follow, so the ROOM in
  // "run --set a=1 7" would be swallowed as a second setting. Several settings need --set before
  // each.
  play->add_option("--set", arguments.settings, "FIELD=VALUE of the game state")->allow_extra_args(false);
  play->add_option("--dir", arguments.folder, "The folder of the save file")->check(CLI::ExistingDirectory);
  play->add_flag("--trace", arguments.trace, "Print after every frame");
  play->add_option("--shot", arguments.png, "Save the last frame as a PNG");

  CLI::App* map = command("map", "Draw a whole room", draw_map);
  add_room(map)->required();
  map->add_option("PNG", arguments.png)->required();
  map->add_flag("--boxes", arguments.map.boxes, "Add collision shapes, markers and a ruler");
  map->add_option("--scale", arguments.map.scale, "Pixels of picture per pixel of room")
      ->check(CLI::Range(0.05, 1.0));
  map->add_option("--input", arguments.input, "A route whose line to draw");

  CLI::App* solver =
      command("solve", "Search for a way to the exit and print it as an input file", find_route);
  add_room(solver)->required();
  solver->add_option("--seconds", arguments.solver.seconds, "When to give up")->check(CLI::PositiveNumber);
  solver->add_option("--luck", arguments.solver.luck, "Another number finds another route");

  CLI::App* prober = command("probe", "Solve a level with slow hands, and from each checkpoint", probe);
  add_room(prober)->required();
  // The limit is for each search, not for the whole command: with 10 seconds and three checkpoints
  // it may take about 40.
  prober->add_option("--seconds", arguments.solver.seconds, "When to give up each search")
      ->check(CLI::PositiveNumber);

  CLI::App* checker = command("check", "List the faults of a level and its route", check);
  add_room(checker)->required();
  checker->add_option("--input", arguments.input, "Instead of the room's own route");

  CLI::App* table = command("levels", "Print the table of levels, with what the gauges find", print_table);
  // Not required, unlike in "world": left out, it gives the table of all lands.
  table->add_option("WORLD", arguments.room, "Only this one: greenland, castle and so on");

  CLI::App* atlas = command("world", "Draw the maps of one world's levels as one picture", draw_world);
  atlas->add_option("WORLD", arguments.room, "greenland, castle and so on")->required();
  atlas->add_option("PNG", arguments.png)->required();

  CLI::App* tour = command("tour", "Draw screenshots along a route as one picture", draw_tour);
  add_room(tour)->required();
  tour->add_option("PNG", arguments.png)->required();
  tour->add_option("--input", arguments.input, "Instead of the room's own route");
  tour->add_option("--shots", arguments.shots, "How many")->check(CLI::Range(1, 60));

  CLI::App* sheet = command("sheet", "Draw sprites frame by frame", [](const Arguments& given) {
    save_sheet(load_catalogue(find_assets()), given.pattern, given.png);
  });
  sheet->add_option("PATTERN", arguments.pattern, "Sprite names, with * and ?")->required();
  sheet->add_option("PNG", arguments.png)->required();

  CLI::App* cast = command(
      "cast", "Draw bands of creatures, as docs/cast.txt lists them",
      [](const Arguments& given) { save_cast(load_catalogue(find_assets()), given.input, given.png); });
  cast->add_option("LIST", arguments.input)->required();
  cast->add_option("PNG", arguments.png)->required();

  CLI::App* monkey = command("monkey", "Play with random keys, touches and taps", play_at_random);
  add_room(monkey);
  add_length(monkey);
  monkey->add_option("--input", arguments.input, "A route along which to put it down");
}

}  // namespace
}  // namespace thistlewick::playtest

// Parsing also runs the chosen command, so whatever a command throws ends up here. The status is 0
// for success or a request for help, 1 for a command that ran and found its answer to be no, and 2
// for a mistake such as a missing ROOM or an unknown world. The two CLI types are also
// std::exceptions, so their handlers must stand before the general one.
int main(int argc, char** argv) {
  constexpr int kMistake = 2;
  thistlewick::playtest::Arguments arguments;
  CLI::App app("Plays Thistlewick without a window.");
  try {
    thistlewick::playtest::add_commands(app, arguments);
    // Exactly one command must be named, which is what lets the commands share the fields of
    // `arguments`.
    app.require_subcommand(1)->parse(argc, argv);
    return 0;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::RuntimeError& failure) {
    return failure.get_exit_code();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return kMistake;
  }
}
