/*
 * Changes an instance while keeping its population's records in step. Changes of pose or shape go
 * through mark_moved, which queues the instance for the spatial index, and changes of sprite or
 * alarm also refresh its duties.
 */
#include "engine/instance.h"

#include "engine/catalogue.h"
#include "engine/population.h"

namespace thistlewick {

bool Instance::is_a(KindId family) const {
  return population_->catalogue().kind(family).members.contains(kind_);
}

void Instance::mark_moved() {
  // The flag keeps the slot from being queued again while it is still waiting.
  if (index_is_stale_) return;
  index_is_stale_ = true;
  population_->moved_.push_back(handle_.slot);
}

void Instance::move_to(Vec2 position) {
  pose_.position = position;
  mark_moved();
}

void Instance::set_scale(Vec2 scale) {
  if (scale == pose_.scale) return;
  pose_.scale = scale;
  mark_moved();
}

void Instance::set_angle(double degrees) {
  pose_.angle = degrees;
  mark_moved();
}

void Instance::set_sprite(SpriteId sprite) {
  const Catalogue& catalogue = population_->catalogue();
  sprite_ = sprite;
  art_ = sprite ? &catalogue.sprite(sprite) : nullptr;
  const std::optional<Shape>& own_shape = catalogue.kind(kind_).shape;
  shape_ = art_ != nullptr ? &art_->shape : nullptr;
  // A shape of the kind's own wins over the sprite's, so kind_ must be set before this runs.
  if (own_shape) shape_ = &*own_shape;
  mark_moved();
  population_->update_duties(*this);
}

void Instance::set_alarm(int alarm, int frames) {
  alarms_.at(static_cast<size_t>(alarm)) = frames > 0 ? frames : -1;
  population_->update_duties(*this);
}

bool Instance::overlaps(const Instance& other, Vec2 offset) const {
  if (shape_ == nullptr || other.shape_ == nullptr) return false;
  const Pose pose = {pose_.position + offset, pose_.scale, pose_.angle};
  // Two upright boxes can be settled by their bounds alone.
  if (shape_->is_upright_box_at(pose) && other.shape_->is_upright_box_at(other.pose_)) {
    return shape_->bounds_at(pose).overlaps(other.bbox());
  }
  return shape_->at(pose).overlaps(other.shape_->at(other.pose_));
}

}  // namespace thistlewick
