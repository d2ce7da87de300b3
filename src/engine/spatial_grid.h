#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/kind.h"

namespace thistlewick {

// Finds the boxes near a box. It is flat arrays throughout, so copying it is cheap.
// What lies outside the room is kept in the cells along the edge.
class SpatialGrid {
 public:
  explicit SpatialGrid(Vec2 room_size = {});

  void place(uint32_t slot, KindId kind, const Box& box);
  void remove(uint32_t slot);

  // Visits the slot of each box of one of these kinds that overlaps the area, once, in no particular order.
  template <class Visit>
  void query(const Box& area, const KindSet& kinds, const Visit& visit) const {
    const Cells cells = cells_under(area);
    for (int row = cells.top; row <= cells.bottom; ++row) {
      for (int column = cells.left; column <= cells.right; ++column) {
        for (uint32_t link = heads_[cell_index(column, row)]; link != kEnd; link = links_[link].next) {
          const Item& item = items_[links_[link].slot];
          if (!kinds.contains(item.kind) || !item.box.overlaps(area)) continue;
          const bool is_first_shared_cell =
              column == std::max(cells.left, item.cells.left) && row == std::max(cells.top, item.cells.top);
          if (is_first_shared_cell) visit(links_[link].slot);
        }
      }
    }
  }

 private:
  static constexpr double kCellSize = 256;
  static constexpr uint32_t kEnd = ~0U;

  struct Cells {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = -1;
    int16_t bottom = -1;

    friend bool operator==(Cells, Cells) = default;
  };
  struct Item {
    Box box;
    Cells cells;
    KindId kind;
  };
  struct Link {
    uint32_t slot;
    uint32_t next;
  };

  static int16_t cell_at(double pixels, int count) {
    const double cell = pixels / kCellSize;
    return static_cast<int16_t>(cell > 0 ? std::min(cell, count - 1.0) : 0);
  }
  Cells cells_under(const Box& box) const {
    return {cell_at(box.left, columns_), cell_at(box.top, rows_), cell_at(box.right, columns_),
            cell_at(box.bottom, rows_)};
  }
  size_t cell_index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }

  int columns_;
  int rows_;
  std::vector<uint32_t> heads_;
  std::vector<Link> links_;
  uint32_t first_free_link_ = kEnd;
  std::vector<Item> items_;
};

}  // namespace thistlewick
