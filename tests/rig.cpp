/*
 * Builds a room from a test's list of things, adds it to the shared catalogue and runs the game in
 * it. Input waits in `pending_` until the next frame takes it, and the sounds of every frame pile
 * up in `sounds_` for `times_played`. Looking up by name throws on an unknown kind, so a misspelt
 * name cannot pass for an absent thing.
 */
#include "rig.h"

#include <utility>

#include "app/game.h"
#include "core/room_assembly.h"

namespace thistlewick {
namespace {

int add_test_room(const std::vector<Thing>& things, const Rig::Options& options) {
  constexpr int kFirstTestRoom = 1000;
  TiledMap map;
  map.file = "the test's room";
  map.size = options.size;
  if (options.is_level) map.properties["level"] = "true";
  for (const Thing& thing : things) {
    MapObject& object = map.objects.emplace_back();
    object.file = map.file;
    // Counts from 1, so a complaint about the room points to the thing's place in the list.
    object.line = static_cast<int>(map.objects.size());
    object.properties = thing.properties;
    object.type = thing.type;
    object.name = thing.name;
    // A thing without a width is a point, whatever its height.
    object.form = thing.width > 0 ? MapObject::Form::kRectangle : MapObject::Form::kPoint;
    object.area = Box::sized(thing.x, thing.y, thing.width, thing.height);
  }
  Catalogue& catalogue = *game_catalogue();
  // Rooms stay in the catalogue for the whole run, so each needs a new number: the first gets 1000
  // if the game's own are all lower, the next 1001.
  const int number = std::max(catalogue.rooms().rbegin()->first + 1, kFirstTestRoom);
  return catalogue.add_room(assemble_room(catalogue, map, number, "test" + std::to_string(number))).number;
}

}  // namespace

std::shared_ptr<Catalogue> game_catalogue() {
  static const auto catalogue = std::make_shared<Catalogue>(load_catalogue(find_assets()));
  return catalogue;
}

Rig::Rig(const std::vector<Thing>& things, const Options& options)
    : Rig(add_test_room(things, options), options) {}

Rig::Rig(int room, const Options& options)
    : world(prepare_game(game_catalogue(), options.services, options.seed, room)) {
  // Has to come between preparing and starting, so that the room starts with the changed state.
  if (options.prepare) options.prepare(state());
  world.start(room);
}

void Rig::play(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Empties the list as it hands it over, so events reach only the first of several frames.
    world.frame(std::exchange(pending_, {}));
    sounds_.insert(sounds_.end(), world.sounds().begin(), world.sounds().end());
  }
}

int Rig::play_until(const std::function<bool()>& done, int most) {
  // Asks before playing, so a condition that already holds gives 0 and plays nothing. The last
  // line asks once more after the final frame.
  for (int frames = 0; frames < most; ++frames, play()) {
    if (done()) return frames;
  }
  return done() ? most : -1;
}

void Rig::press(int key) {
  hold(key);
  play();
  let_go(key);
  play();
}

void Rig::tap(Vec2 at) {
  constexpr int kFinger = 99;
  for (const auto type : {InputEvent::Type::kTouchDown, InputEvent::Type::kTouchUp}) {
    send({type, kFinger, at});
    play();
  }
}

KindId Rig::kind(const std::string& name) const {
  const KindId id = world.catalogue().find_kind(name);
  if (!id) throw std::runtime_error("there is no kind " + name);
  return id;
}

Instance& Rig::first(const std::string& name) {
  Instance* found = world.first(kind(name));
  if (found == nullptr) throw std::runtime_error("the room holds no " + name);
  return *found;
}

std::vector<Instance*> Rig::all(const std::string& name) {
  std::vector<Instance*> found;
  world.for_each(kind(name), [&](Instance& instance) { found.push_back(&instance); });
  return found;
}

int Rig::times_played(const std::string& sound) const {
  return static_cast<int>(std::ranges::count_if(sounds_, [&](const SoundRequest& request) {
    // A request to stop everything names no sound, so that is checked before the name is looked
    // up.
    return request.sound && request.action != SoundRequest::Action::kStop &&
           world.catalogue().sound(request.sound).name == sound;
  }));
}

std::vector<SpriteDraw> Rig::drawings_of(const std::string& sprite) const {
  std::vector<SpriteDraw> found;
  for (const auto& command : world.picture().commands) {
    const auto* drawing = std::get_if<SpriteDraw>(&command);
    if (drawing != nullptr && world.catalogue().sprite(drawing->sprite).name == sprite)
      found.push_back(*drawing);
  }
  return found;
}

}  // namespace thistlewick
