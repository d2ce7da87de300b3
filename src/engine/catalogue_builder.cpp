/*
 * Builds a Catalogue in two stages. First the constructor numbers sprites, sounds and paths by
 * their position in their lists, and callers then name and describe kinds through KindBuilder,
 * where a kind gets its id at first mention even if its definition comes later. Then finish() goes
 * through the kinds, settling each one's parent and roles before the kind itself, and fills in
 * families, inherited handlers, duties and touch members. Ids are positions in vectors, so each
 * name index must grow in step with its vector.
 */
#include "engine/catalogue_builder.h"

#include "engine/file_error.h"
#include "engine/ranges.h"

namespace thistlewick {
namespace {

std::vector<Sound> find_sounds(const std::filesystem::path& folder) {
  std::vector<Sound> sounds;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".ogg") continue;
    sounds.push_back({file.stem().string(), file.string(), file.parent_path().filename() == "music"});
  }
  if (error) throw FileError(folder.string(), "cannot be read");
  // Ids are positions in this list, so sorting keeps them independent of the order in which the
  // system lists files.
  ranges::sort(sounds, {}, &Sound::name);
  return sounds;
}

template <class T>
void inherit_if_missing(T& own, const T& parents) {
  if (!own) own = parents;
}

void inherit_handlers(Kind& kind, const Kind& parent) {
  for (size_t i = 0; i < kind.handlers.size(); ++i) inherit_if_missing(kind.handlers[i], parent.handlers[i]);
  for (size_t i = 0; i < kind.alarms.size(); ++i) inherit_if_missing(kind.alarms[i], parent.alarms[i]);
  inherit_if_missing(kind.draw, parent.draw);
  inherit_if_missing(kind.draw_gui, parent.draw_gui);

  // A press and a release of the same key are separate handlers, so replacing one still inherits
  // the other.
  for (const KeyHandler& inherited : parent.keys) {
    const auto replaces_it = [&](const KeyHandler& own) {
      return own.key == inherited.key && own.on_release == inherited.on_release;
    };
    if (ranges::none_of(kind.keys, replaces_it)) kind.keys.push_back(inherited);
  }

  // Own partners are struck out of a copy of the parent's touches by exact id, before families are
  // expanded. If the parent has one handler for partners 4 and 7 and this kind has its own for 7,
  // the inherited one stays for 4 only.
  std::vector<Touch> touches = parent.touches;
  for (Touch& inherited : touches) {
    for (const Touch& own : kind.touches) {
      for (const KindId partner : own.partners) std::erase(inherited.partners, partner);
    }
  }
  kind.touches.insert(kind.touches.begin(), touches.begin(), touches.end());
}

// Must run after the handlers are inherited, or a kind with only its parent's handlers would lack
// their duties.
Duties duties_of(const Kind& kind) {
  Duties duties = duty::kExists;
  for (size_t i = 0; i < kind.handlers.size(); ++i) {
    if (kind.handlers[i]) duties |= duty::of(static_cast<Event>(i));
  }
  if (!kind.keys.empty()) duties |= duty::kReadKeys;
  if (!kind.touches.empty()) duties |= duty::kTouch;
  if (kind.draw) duties |= duty::kDraw;
  if (kind.draw_gui) duties |= duty::kDrawGui;
  return duties;
}

}  // namespace

void Name::fail(const std::string& problem) const {
  throw FileError(std::filesystem::path(file).filename().string(), line, problem + " " + text);
}

// Looked up afresh each time, because naming a new kind can grow kinds_ and move its elements.
Kind& KindBuilder::kind() { return builder_->catalogue_.kinds_[id_.index]; }

KindBuilder& KindBuilder::parent(const Name& name) {
  const KindId parent = builder_->kind(name);
  kind().parent = parent;
  return *this;
}

KindBuilder& KindBuilder::counts_as(const Name& role) {
  // Resolved in its own statement: a first mention can grow kinds_, which would leave a reference
  // taken from kind() before it dangling.
  const KindId family = builder_->kind(role);
  kind().roles.push_back(family);
  return *this;
}

KindBuilder& KindBuilder::sprite(const Name& name) {
  kind().sprite = builder_->sprite(name);
  return *this;
}

KindBuilder& KindBuilder::shows_later(const Name& sprite) {
  kind().later_art.push_back(builder_->sprite(sprite));
  return *this;
}

KindBuilder& KindBuilder::creates_later(KindId offspring) {
  kind().offspring.push_back(offspring);
  return *this;
}

KindBuilder& KindBuilder::shape(const Box& box) {
  kind().shape = Shape(box);
  return *this;
}

KindBuilder& KindBuilder::depth(int depth) {
  kind().depth = depth;
  return *this;
}

KindBuilder& KindBuilder::keeps_depth() {
  kind().keeps_depth = true;
  return *this;
}

KindBuilder& KindBuilder::invisible() {
  kind().visible = false;
  return *this;
}

KindBuilder& KindBuilder::outlives_room() {
  kind().outlives_room = true;
  return *this;
}

KindBuilder& KindBuilder::on(Event event, Handler run) {
  kind().handlers.at(static_cast<size_t>(event)) = std::move(run);
  return *this;
}

KindBuilder& KindBuilder::on_alarm(int alarm, Handler run) {
  kind().alarms.at(static_cast<size_t>(alarm)) = std::move(run);
  return *this;
}

KindBuilder& KindBuilder::on_key(KeyHandler handler) {
  kind().keys.push_back(std::move(handler));
  return *this;
}

KindBuilder& KindBuilder::on_touch(std::vector<KindId> partners, TouchHandler run) {
  // An empty list adds no entry, so by itself it gives the kind no touch duty.
  if (!partners.empty()) kind().touches.push_back({.partners = std::move(partners), .run = std::move(run)});
  return *this;
}

KindBuilder& KindBuilder::on_touch(const Name& partner, TouchHandler run) {
  return on_touch(std::vector{builder_->kind(partner)}, std::move(run));
}

KindBuilder& KindBuilder::on_draw(DrawHandler run) {
  kind().draw = std::move(run);
  return *this;
}

KindBuilder& KindBuilder::on_draw_gui(DrawHandler run) {
  kind().draw_gui = std::move(run);
  return *this;
}

CatalogueBuilder::CatalogueBuilder(SpriteList art, std::vector<Sound> sounds, const TiledMap& paths) {
  const auto enter = [](Catalogue::Index& index, const std::string& name) {
    // The size before insertion is the new id, so the third name gets 2. It matches the element's
    // position because a doubled name ends the construction with an exception.
    return index.emplace(name, static_cast<uint16_t>(index.size())).second;
  };
  catalogue_.art_ = std::move(art);
  for (const Sprite& sprite : catalogue_.sprites()) {
    if (enter(catalogue_.sprite_index_, sprite.name)) continue;
    throw FileError(catalogue_.pages()[sprite.cels[0].page].file, "there already is a sprite " + sprite.name);
  }
  catalogue_.sounds_ = std::move(sounds);
  for (const Sound& sound : catalogue_.sounds()) {
    if (!enter(catalogue_.sound_index_, sound.name)) throw FileError(sound.file, "has another sound's name");
  }
  for (const MapObject& path : paths.objects) {
    if (path.points.empty()) path.fail("a path is a polyline or a polygon");
    if (path.type != "smooth" && path.type != "straight") path.fail("a path's type is smooth or straight");
    if (!enter(catalogue_.path_index_, path.name)) path.fail("there already is a path " + path.name);
    catalogue_.paths_.emplace_back(path.points, path.type == "smooth" ? Course::kSmooth : Course::kStraight,
                                   path.form == MapObject::Form::kPolygon);
  }
}

CatalogueBuilder CatalogueBuilder::load(const std::filesystem::path& assets) {
  const std::filesystem::path sprites = assets / "art" / "sprites.txt";
  SpriteList art = SpriteList::parse(read_whole_file(sprites), sprites.string());
  return {std::move(art), find_sounds(assets / "audio"), TiledMap::load(assets / "rooms" / "paths.tmx")};
}

KindId CatalogueBuilder::kind(const Name& name) {
  // mentions_ and kinds_ each get one element per new name, so one id serves both. For a known
  // name emplace changes nothing and the existing id comes back.
  const auto [entry, is_new] =
      catalogue_.kind_index_.emplace(name.text, static_cast<uint16_t>(mentions_.size()));
  if (is_new) {
    mentions_.push_back({name});
    catalogue_.kinds_.emplace_back().name = name.text;
  }
  return {entry->second};
}

std::vector<KindId> CatalogueBuilder::kinds(std::initializer_list<Name> names) {
  std::vector<KindId> ids;
  for (const Name& name : names) ids.push_back(kind(name));
  return ids;
}

KindBuilder CatalogueBuilder::define(const Name& name) {
  const KindId id = kind(name);
  if (mentions_[id.index].defined) name.fail("there already is a kind");
  mentions_[id.index] = {.name = name, .defined = true};
  return {*this, id};
}

SpriteId CatalogueBuilder::sprite(const Name& name) const {
  const SpriteId id = catalogue_.find_sprite(name.text);
  if (!id) name.fail("the baked assets have no sprite");
  return id;
}

SoundId CatalogueBuilder::sound(const Name& name) const {
  const SoundId id = catalogue_.find_sound(name.text);
  if (!id) name.fail("the baked assets have no sound");
  return id;
}

PathId CatalogueBuilder::path(int number, const char* file, int line) const {
  // Paths are indexed by name, so number 12 finds the path named "12".
  const Name name(std::to_string(number), file, line);
  const PathId id = {Catalogue::look_up(catalogue_.path_index_, name.text)};
  if (!id) name.fail("there is no path");
  return id;
}

void CatalogueBuilder::inherit(KindId id) {
  Mention& mention = mentions_[id.index];
  // This test comes before the one for inheriting, which stays set afterwards. If A's parent is B
  // and B's parent is A, the call for A reaches B and then A again, which is inheriting but not
  // finished, and so fails.
  if (mention.finished) return;
  if (!mention.defined) mention.name.fail("there is no kind");
  if (mention.inheriting) mention.name.fail("a kind is its own ancestor:");
  mention.inheriting = true;

  Kind& kind = catalogue_.kinds_[id.index];
  std::vector<KindId> elders = kind.roles;
  if (kind.parent) elders.push_back(kind.parent);
  kind.counts_as = {id};
  for (const KindId elder : elders) {
    // The elder's counts_as is complete after this, so copying from it brings in the remoter
    // ancestors too. The check below skips a family already reached another way.
    inherit(elder);
    for (const KindId family : catalogue_.kind(elder).counts_as) {
      if (ranges::count(kind.counts_as, family) == 0) kind.counts_as.push_back(family);
    }
  }
  for (const KindId family : kind.counts_as) catalogue_.kinds_[family.index].members.add(id);
  // Only the parent hands on handlers; roles just add families. The parent has finished by now, so
  // its handlers include those of its own parent.
  if (kind.parent) inherit_handlers(kind, catalogue_.kind(kind.parent));
  kind.duties = duties_of(kind);
  mention.finished = true;
}

Catalogue CatalogueBuilder::finish() && {
  for (size_t i = 0; i < mentions_.size(); ++i) inherit({static_cast<uint16_t>(i)});
  // A separate pass, since a kind's members are complete only once every kind has inherited: a
  // child with a higher id than its parent joins the parent's members late.
  for (Kind& kind : catalogue_.kinds_) {
    for (Touch& touch : kind.touches) {
      for (const KindId partner : touch.partners) touch.members.add(catalogue_.kind(partner).members);
      kind.touch_partners.add(touch.members);
    }
  }
  return std::move(catalogue_);
}

}  // namespace thistlewick
