/*
 * Files boxes under the square cells they touch, so that a query walks only nearby chains. Each
 * cell heads a linked chain whose links all live in one vector, and links given up by remove()
 * wait on a free chain for place() to reuse. Both depend on the cell range stored with each slot,
 * which tells which chains hold it.
 */
#include "engine/spatial_grid.h"

#include <utility>

namespace thistlewick {

SpatialGrid::SpatialGrid(Vec2 room_size)
    : columns_(floor_int(room_size.x / kCellSize) + 1),
      rows_(floor_int(room_size.y / kCellSize) + 1),
      heads_(cell_index(0, rows_), kEnd) {}

void SpatialGrid::place(uint32_t slot, KindId kind, const Box& box) {
  if (slot >= items_.size()) items_.resize(slot + 1);
  const Cells cells = cells_under(box);
  // A box that moves within the same cells needs no relinking, just its new coordinates stored
  // below.
  if (cells != items_[slot].cells) {
    remove(slot);
    for (int row = cells.top; row <= cells.bottom; ++row) {
      for (int column = cells.left; column <= cells.right; ++column) {
        if (first_free_link_ == kEnd) {
          first_free_link_ = static_cast<uint32_t>(links_.size());
          links_.push_back({0, kEnd});
        }
        const uint32_t link = std::exchange(first_free_link_, links_[first_free_link_].next);
        links_[link] = {slot, std::exchange(heads_[cell_index(column, row)], link)};
      }
    }
  }
  items_[slot] = {box, cells, kind};
}

void SpatialGrid::remove(uint32_t slot) {
  if (slot >= items_.size()) return;
  // The default range ends before it begins, so for a slot that is in no cell neither loop runs.
  const Cells cells = std::exchange(items_[slot].cells, {});
  for (int row = cells.top; row <= cells.bottom; ++row) {
    for (int column = cells.left; column <= cells.right; ++column) {
      uint32_t* to_link = &heads_[cell_index(column, row)];
      while (links_[*to_link].slot != slot) to_link = &links_[*to_link].next;
      const uint32_t link = std::exchange(*to_link, links_[*to_link].next);
      links_[link].next = std::exchange(first_free_link_, link);
    }
  }
}

}  // namespace thistlewick
