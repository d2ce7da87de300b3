/*
 * Builds things that draw pictures and buttons on the GUI layer and answer keys. `define_overlay`
 * looks up the sprites once and copies the description into its handlers, so the caller's
 * `Overlay` need not outlive the call. `define_snapshot_overlay` goes through it too, but opens by
 * taking a picture of the room and freezing the rest, and does both again when the picture is
 * lost. An overlay closes through `resume_room`, or through `leave_by_overlay` once a wipe is
 * taken.
 */
#include "core/overlay.h"

#include "core/transition.h"

namespace thistlewick {
namespace {

constexpr int kOverlayDepth = -1000000;
constexpr double kVeilAlpha = 0.5;
constexpr double kFaint = 0.5;

struct Piece {
  SpriteId sprite;
  Vec2 at;
  std::function<bool(World&)> is_offered;
  int frame = 0;
  SpriteId lock;
};

}  // namespace

KindBuilder define_overlay(CatalogueBuilder& builder, const Name& name, const Overlay& overlay) {
  KindBuilder kind = builder.define(name).depth(kOverlayDepth);
  std::vector<Piece> pieces;
  for (const Overlay::Picture& picture : overlay.pictures) {
    pieces.push_back({builder.sprite(picture.sprite), picture.at});
  }
  for (const Overlay::Button& button : overlay.buttons) {
    if (button.sprite != nullptr) {
      pieces.push_back({builder.sprite(button.sprite), button.area.top_left(), button.is_offered,
                        button.frame, button.lock != nullptr ? builder.sprite(button.lock) : SpriteId{}});
    }
    kind.on_key_release(button.key, [button](World& world, Instance& self) {
      // Asked again at the release, so a condition that has changed since the overlay opened
      // counts as it stands now.
      if (!button.is_offered || button.is_offered(world)) button.action(world, self);
    });
  }

  kind.on_create([overlay](World& world, Instance& self) {
    for (const Overlay::Button& button : overlay.buttons) {
      world.add_virtual_key(self, button.area.moved(self.position()), button.key);
    }
    if (overlay.on_open) overlay.on_open(world, self);
  });
  return kind.on_draw_gui([pieces, has_veil = overlay.has_veil](World& world, Instance&, Canvas& canvas) {
    // The veil goes first, to lie under everything else. Pictures follow and then buttons, so a
    // button covers a picture that it overlaps.
    if (has_veil) canvas.rectangle(kScreen, {kBlack, kVeilAlpha});
    for (const Piece& piece : pieces) {
      const bool is_offered = !piece.is_offered || piece.is_offered(world);
      canvas.sprite(piece.sprite, piece.frame, piece.at, {.alpha = is_offered ? 1 : kFaint});
      if (!is_offered && piece.lock) canvas.sprite(piece.lock, 0, piece.at);
    }
  });
}

void pause_room(World& world, Instance& overlay) { world.freeze_all_but(overlay); }

namespace {

void pause_under_snapshot(World& world, Instance& overlay) {
  overlay.fields<Snapshot>() = world.take_snapshot();
  pause_room(world, overlay);
}

}  // namespace

// Without its snapshot the overlay lets the room draw itself for a frame, and takes a new one.
KindBuilder define_snapshot_overlay(CatalogueBuilder& builder, const Name& name, Overlay overlay) {
  constexpr int kRetake = 0;
  // Replaces any `on_open` that the caller has given.
  overlay.on_open = pause_under_snapshot;
  return define_overlay(builder, name, overlay)
      .on_end_step([](World& world, Instance& self) {
        // A lost picture comes back in three steps: here the room is thawed so that it shows
        // again, the draw handler then finds no picture and sets the alarm, and a frame later the
        // alarm takes a new picture and freezes the room.
        if (world.is_lost(self.fields<Snapshot>())) world.unfreeze_all();
      })
      .on_draw([](World& world, Instance& self, Canvas& canvas) {
        const auto& snapshot = self.fields<Snapshot>();
        if (world.is_lost(snapshot)) {
          self.set_alarm(kRetake, 1);
        } else {
          canvas.picture(*snapshot.picture);
        }
      })
      .on_alarm(kRetake, pause_under_snapshot);
}

bool leave_room(World& world, int room, const std::function<void(World&)>& on_leaving) {
  if (!room_goto_transition(world, room)) return false;
  on_leaving(world);
  return true;
}

Handler leave_by_overlay(int room, std::function<void(World&)> on_leaving) {
  return [room, on_leaving = std::move(on_leaving)](World& world, Instance& overlay) {
    if (leave_room(world, room, on_leaving)) world.destroy(overlay);
  };
}

void resume_room(World& world, Instance& overlay) {
  // Thaws everything, not only what this overlay froze, so a freeze that was already there ends as
  // well.
  world.unfreeze_all();
  world.destroy(overlay);
}

}  // namespace thistlewick
