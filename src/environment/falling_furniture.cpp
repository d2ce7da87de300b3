// The castle's fence pieces and its spiked banner, which hurt nobody when they come down.

#include "core/markers.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

// The hanging and the falling kind share one sprite, so the swap itself does not show; the piece
// just starts to move.
struct Furniture {
  const char* hangs;
  const char* falls;
  const char* sprite;
  double spin = -3;
};

// The role is an extra kind that the falling piece counts as, and the banner listens for these
// roles.
struct FencePiece {
  Furniture furniture;
  const char* falling_role;
};

// A falling piece tears down any banner in its way.
constexpr FencePiece kFence[] = {
    {.furniture = {.hangs = "casfencedesleftCNTRO",
                   .falls = "casdesleftfallLEFTO",
                   .sprite = "casfencedesleftS"},
     .falling_role = "bannerdrop1_o"},
    {.furniture = {.hangs = "casfencedesMIDCNTRO", .falls = "casdesfallMidO", .sprite = "casfencedesmidS"},
     .falling_role = "bannerdrop2_o"},
    {.furniture = {.hangs = "casfenceRightCNTRO", .falls = "casdesfallRightO", .sprite = "casfencedesrightS"},
     .falling_role = "bannerdrop3_o"},
};

constexpr Furniture kBanner = {
    .hangs = "banner1spikeCNTR", .falls = "bannerspikefallO", .sprite = "spiked_banner_s", .spin = -0.5};

constexpr int kFurnitureDepth = 20;

KindBuilder define_falling(CatalogueBuilder& builder, const Furniture& furniture) {
  constexpr double kFallSpeed = 7;
  KindBuilder kind = builder.define(furniture.falls).sprite(furniture.sprite).depth(kFurnitureDepth);
  // Keeps a reference into the tables above, which last as long as the program; a temporary row
  // would not do.
  kind.on_step([&furniture](World&, Instance& self) {
    self.turn_by(furniture.spin);
    // Set on every step and not on creation, because these pieces are swapped in without their
    // create handler. A speed set in on_create would never reach them.
    self.vspeed = kFallSpeed;
  });
  vanishes_on(kind, "killzone_o");
  return kind;
}

TouchHandler fall_as(KindId falling) {
  return
      [falling](World& world, Instance& self, Instance&) { world.change_kind_without_create(self, falling); };
}

// Bomb blasts, which count as fencedropper_o, and crushers bring down anything that hangs. Callers
// add further causes to the builder it returns.
KindBuilder define_hanging(CatalogueBuilder& builder, const Furniture& furniture) {
  return builder.define(furniture.hangs)
      .sprite(furniture.sprite)
      .depth(kFurnitureDepth)
      .on_touch(builder.kinds({"fencedropper_o", "crusher_o"}), fall_as(builder.kind(furniture.falls)));
}

void define_fence_piece(CatalogueBuilder& builder, const FencePiece& piece) {
  // The falling kind is defined first, since the handler for her touch captures its id.
  const KindId falling = define_falling(builder, piece.furniture).counts_as(piece.falling_role).id();
  define_hanging(builder, piece.furniture)
      .on_touch("oPlayer", [falling](World& world, Instance& self, Instance& witch) {
        // She may brush its top without bringing it down.
        constexpr Vec2 kBelowItsTop = {0, 33};
        if (self.overlaps(witch, kBelowItsTop)) world.change_kind_without_create(self, falling);
      });
}

}  // namespace

void define_falling_furniture(CatalogueBuilder& builder) {
  for (const FencePiece& piece : kFence) define_fence_piece(builder, piece);

  // The banner gets no handler for the witch here. She can still bring it down by way of a fence
  // piece: her touch drops the piece, and the piece strikes the banner as it falls.
  const KindId falling_banner = define_falling(builder, kBanner).id();
  define_hanging(builder, kBanner)
      .on_touch(builder.kinds({"bannerdrop1_o", "bannerdrop2_o", "bannerdrop3_o"}), fall_as(falling_banner));
}

}  // namespace thistlewick
