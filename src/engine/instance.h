#pragma once

#include <array>

#include "engine/colour.h"
#include "engine/fields.h"
#include "engine/kind.h"
#include "engine/path.h"
#include "engine/sprite.h"

namespace thistlewick {

class Population;

// One thing in a room. A reference to it is good until the end of the frame, even if it is destroyed;
// to remember it for longer, keep its handle. Whatever decides what it collides with is changed through
// functions, which keep the spatial index true.
class Instance {
 public:
  // Built-in motion, in pixels per frame: friction and gravity change the speeds, then the speeds move it.
  double hspeed = 0;
  double vspeed = 0;
  double gravity = 0;  // pulls downward
  double friction = 0;
  PathFollower path;  // while it names a path, that moves it and the speeds rest

  int depth = 0;
  bool visible = true;
  Colour tint = kWhite;
  double alpha = 1;
  double frame = 0;
  double animation_speed = 1;  // frames of its sprite per frame of the game

  Handle handle() const { return handle_; }
  KindId kind() const { return kind_; }
  bool is_a(KindId family) const;
  bool is_active() const { return life_ == Life::kActive; }
  bool is_frozen() const { return life_ == Life::kFrozen; }
  // Its place in its room's list, which is the same after a restart; -1 if code created it.
  int placement() const { return placement_; }

  // Its own struct of this type, made when first asked for. It survives a change of kind.
  template <class T>
  T& fields() {
    return fields_.get<T>();
  }
  template <class T>
  const T* find_fields() const {
    return fields_.find<T>();
  }

  double x() const { return pose_.position.x; }
  double y() const { return pose_.position.y; }
  Vec2 position() const { return pose_.position; }
  Vec2 start_position() const { return start_position_; }
  // Where it stood before the last built-in motion.
  Vec2 previous_position() const { return previous_position_; }
  void move_to(Vec2 position);
  void move_by(Vec2 step) { move_to(position() + step); }
  void set_x(double x) { move_to({x, y()}); }
  void set_y(double y) { move_to({x(), y}); }

  const Pose& pose() const { return pose_; }
  double xscale() const { return pose_.scale.x; }
  double yscale() const { return pose_.scale.y; }
  double angle() const { return pose_.angle; }
  void set_scale(Vec2 scale);
  void set_xscale(double xscale) { set_scale({xscale, yscale()}); }
  void set_angle(double degrees);
  void turn_by(double degrees) { set_angle(angle() + degrees); }

  Vec2 velocity() const { return {hspeed, vspeed}; }
  double speed() const { return length(velocity()); }
  double direction() const { return path.path ? path.direction : direction_of(velocity()); }
  void set_velocity(Vec2 velocity) {
    hspeed = velocity.x;
    vspeed = velocity.y;
  }
  void set_motion(double direction, double speed) { set_velocity(heading(direction) * speed); }
  void head_for(Vec2 target, double speed) { set_motion(direction_of(target - position()), speed); }
  void stop() { set_velocity({}); }
  void end_path() { path.path = {}; }

  SpriteId sprite() const { return sprite_; }
  void set_sprite(SpriteId sprite);
  int whole_frame() const { return floor_int(frame + approx::kTolerance); }
  int frame_count() const { return art_ != nullptr ? art_->frame_count() : 0; }
  // Scaled, and so negative while it is mirrored.
  double sprite_width() const { return art_ != nullptr ? art_->width() * xscale() : 0; }
  double sprite_height() const { return art_ != nullptr ? art_->height() * yscale() : 0; }

  // A box that its sprite, which it must have, does not reach out of.
  Box picture_bounds() const { return reach_of(art_->frame, pose_); }

  // Null if it has neither a sprite nor a shape of its own: then it touches nothing.
  const Shape* shape() const { return shape_; }
  Box bbox() const {
    return shape_ != nullptr ? shape_->bounds_at(pose_) : Box::between(position(), position());
  }
  // Whether it would overlap the other if it stood `offset` away from where it does.
  bool overlaps(const Instance& other, Vec2 offset = {}) const;
  bool contains(Vec2 point) const { return shape_ != nullptr && shape_->at(pose_).contains(point); }

  // The alarm rings `frames` frames from now; 0 or less switches it off.
  void set_alarm(int alarm, int frames);
  // The frames left, or -1 while it is off.
  int alarm(int alarm) const { return alarms_[static_cast<size_t>(alarm)]; }

 private:
  friend class Population;
  friend class World;

  enum class Life : uint8_t { kGone, kActive, kFrozen };

  void mark_moved();

  Vec2 previous_position_;
  Pose pose_;
  const Sprite* art_ = nullptr;
  const Shape* shape_ = nullptr;
  Population* population_ = nullptr;
  Handle handle_;
  KindId kind_;
  SpriteId sprite_;
  Life life_ = Life::kGone;
  bool index_is_stale_ = false;
  uint16_t kind_changes_ = 0;
  uint32_t roster_index_ = 0;
  int placement_ = -1;
  std::array<int, kAlarmCount> alarms_ = {-1, -1, -1, -1};
  Vec2 start_position_;
  Fields fields_;
};

}  // namespace thistlewick
