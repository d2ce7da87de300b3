#include "core/message_pages.h"
#include "core/core_names.h"

namespace thistlewick {
namespace {

constexpr int kPageDepth = -100000;

struct Names : NameList {
  KindId pause_button = kind("menu_button_o");
};

// The camera stands still while she is held, so a page that reached out of the view would stay there.
void bring_into_view(const World& world, Instance& page) {
  // Below the counters, and above the touch buttons, which would swallow a tap.
  constexpr Box kClearOfControls = {16, 150, 1264, 479};
  const Box free = kClearOfControls.moved(world.view.top_left());
  const Box box = page.picture_bounds();
  page.move_by({std::max(free.left - box.left, std::min(free.right - box.right, 0.0)),
                std::max(free.top - box.top, std::min(free.bottom - box.bottom, 0.0))});
}

void open_message(World& world, Instance& page) {
  world.freeze(core_names(world).witch);
  world.freeze(world.names<Names>().pause_button);
  bring_into_view(world, page);
}

void close_message(World& world, Instance& page) {
  release_witch(world);
  world.destroy(page);
}

// A page stands in the room but is drawn on the GUI layer, where no spark or foreground plant covers its
// words.
KindBuilder define_page(CatalogueBuilder& builder, const MessagePage& page) {
  return builder.define(page.kind)
      .sprite(page.sprite)
      .depth(kPageDepth)
      .on_draw([](World&, Instance&, Canvas&) {})
      .on_draw_gui([](World& world, Instance& self, Canvas& canvas) {
        canvas.sprite(self.sprite(), self.whole_frame(), self.position() - world.view.top_left());
      });
}

}  // namespace

void release_witch(World& world) {
  world.unfreeze(core_names(world).witch);
  world.unfreeze(world.names<Names>().pause_button);
}

KindBuilder define_message(CatalogueBuilder& builder, std::span<const MessagePage> pages) {
  builder.resolve<Names>();
  KindBuilder page = define_page(builder, pages.front());
  page.on_create(open_message);
  for (const MessagePage& next : pages.subspan(1)) {
    page.on_tap([next_kind = builder.kind(next.kind)](World& world, Instance& self) {
      world.change_kind_without_create(self, next_kind);
    });
    page = define_page(builder, next);
  }
  return page.on_tap(close_message);
}

}  // namespace thistlewick
