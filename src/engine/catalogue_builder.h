#pragma once

#include <filesystem>
#include <memory>

#include "engine/catalogue.h"

namespace thistlewick {

// A name in the code, which knows where it stands so that a wrong one can be reported.
struct Name {
  Name(const char* name, const char* in_file = __builtin_FILE(), int on_line = __builtin_LINE())
      : text(name), file(in_file), line(on_line) {}
  Name(std::string name, const char* in_file = __builtin_FILE(), int on_line = __builtin_LINE())
      : text(std::move(name)), file(in_file), line(on_line) {}

  [[noreturn]] void fail(const std::string& problem) const;

  std::string text;
  const char* file;
  int line;
};

class CatalogueBuilder;

// Describes one kind. Its parent's handlers hold wherever it gives none; nothing else is inherited.
class KindBuilder {
 public:
  KindBuilder(CatalogueBuilder& builder, KindId id) : builder_(&builder), id_(id) {}

  KindId id() const { return id_; }

  KindBuilder& parent(const Name& name);
  // Others react to it, and to its children, as to that kind, whose behaviour it does not take on.
  KindBuilder& counts_as(const Name& role);
  KindBuilder& sprite(const Name& name);
  // A room loads the drawings of what it holds as it starts, and not in the middle of play. These name what
  // it must load as well: a sprite from another drawing, or a kind with one.
  KindBuilder& shows_later(const Name& sprite);
  KindBuilder& creates_later(KindId offspring);
  KindBuilder& shape(const Box& box);
  KindBuilder& depth(int depth);
  // An instance that changes into it keeps its own depth, rather than taking this kind's.
  KindBuilder& keeps_depth();
  KindBuilder& invisible();
  KindBuilder& outlives_room();
  // A number that a room may give a placed instance of it, which World::placed_number reads. A room that
  // gives it any other is refused.
  KindBuilder& takes_property(const char* property);

  KindBuilder& on_create(Handler run) { return on(Event::kCreate, std::move(run)); }
  KindBuilder& on_room_start(Handler run) { return on(Event::kRoomStart, std::move(run)); }
  KindBuilder& on_begin_step(Handler run) { return on(Event::kBeginStep, std::move(run)); }
  KindBuilder& on_alarm(int alarm, Handler run);
  KindBuilder& on_key_press(int key, Handler run) { return on_key({key, false, std::move(run)}); }
  KindBuilder& on_key_release(int key, Handler run) { return on_key({key, true, std::move(run)}); }
  // A finger or the mouse comes down on it, is down on it, or is lifted over it.
  KindBuilder& on_pointer_press(Handler run) { return on(Event::kPointerPress, std::move(run)); }
  KindBuilder& on_pointer_hold(Handler run) { return on(Event::kPointerHold, std::move(run)); }
  KindBuilder& on_tap(Handler run) { return on(Event::kTap, std::move(run)); }
  KindBuilder& on_step(Handler run) { return on(Event::kStep, std::move(run)); }
  KindBuilder& on_path_end(Handler run) { return on(Event::kPathEnd, std::move(run)); }
  KindBuilder& on_outside_room(Handler run) { return on(Event::kOutsideRoom, std::move(run)); }
  // Runs in every frame, once for each instance of one of these kinds that it overlaps.
  // Touch handlers run in the order in which they were given, the inherited ones first.
  KindBuilder& on_touch(std::vector<KindId> partners, TouchHandler run);
  KindBuilder& on_touch(const Name& partner, TouchHandler run);
  KindBuilder& on_end_step(Handler run) { return on(Event::kEndStep, std::move(run)); }
  // Replaces the plain drawing of its sprite. It runs whether or not anything is seen, and may change state.
  KindBuilder& on_draw(DrawHandler run);
  KindBuilder& on_draw_gui(DrawHandler run);
  KindBuilder& on_animation_end(Handler run) { return on(Event::kAnimationEnd, std::move(run)); }

 private:
  Kind& kind();
  KindBuilder& on(Event event, Handler run);
  KindBuilder& on_key(KeyHandler handler);

  CatalogueBuilder* builder_;
  KindId id_;
};

// Collects the game's kinds and turns every name into an id. An unknown or doubled name throws a FileError
// that says where in the code it stands.
class CatalogueBuilder {
 public:
  CatalogueBuilder(SpriteList art, std::vector<Sound> sounds, const TiledMap& paths);
  // From a folder of baked assets.
  static CatalogueBuilder load(const std::filesystem::path& assets);

  KindBuilder define(const Name& name);

  // A kind may be named before it is defined.
  KindId kind(const Name& name);
  std::vector<KindId> kinds(std::initializer_list<Name> names);
  SpriteId sprite(const Name& name) const;
  SoundId sound(const Name& name) const;
  PathId path(int number, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;

  // Makes a struct of ids available to handlers as world.names<Names>(), and returns it. See NameList.
  template <class Names>
  const Names& resolve(const char* file = __builtin_FILE(), int line = __builtin_LINE());

  Catalogue finish() &&;

 private:
  friend class KindBuilder;

  struct Mention {
    Name name;
    bool defined = false;
    bool inheriting = false;
    bool finished = false;
  };

  void inherit(KindId id);

  Catalogue catalogue_;
  std::filesystem::path audio_;    // where the sounds were looked for, if in a folder
  std::vector<Mention> mentions_;  // one for each kind
};

// The base of a struct that lists the names which a file's handlers use:
//   struct Names : NameList {
//     KindId dust = kind("oFxDust");
//   };
class NameList {
 public:
  NameList(CatalogueBuilder& builder, const char* file, int line)
      : builder_(&builder), file_(file), line_(line) {}

 protected:
  // Only for initialising members. A wrong name is reported at the line that resolves the list.
  KindId kind(const char* name) const { return builder_->kind({name, file_, line_}); }
  SpriteId sprite(const char* name) const { return builder_->sprite({name, file_, line_}); }
  SoundId sound(const char* name) const { return builder_->sound({name, file_, line_}); }
  PathId path(int number) const { return builder_->path(number, file_, line_); }

 private:
  CatalogueBuilder* builder_;
  const char* file_;
  int line_;
};

template <class Names>
const Names& CatalogueBuilder::resolve(const char* file, int line) {
  const size_t slot = Catalogue::names_slot<Names>();
  catalogue_.names_.resize(std::max(catalogue_.names_.size(), slot + 1));
  if (!catalogue_.names_[slot]) {
    catalogue_.names_[slot] = std::make_shared<const Names>(Names{NameList(*this, file, line)});
  }
  return catalogue_.names<Names>();
}

}  // namespace thistlewick
