/*
 * Runs the player through each frame in three stages. The begin step feels what is around her and
 * refills her jumps on landing, the step turns input into speed, jumps, spells and a sprite, and
 * the end step moves her. A Step object lives for one step only, so whatever must outlast the
 * frame sits in her EntityFields, PlayerInterface and WitchControl, or in an alarm. Hits only take
 * a life and start her mercy; the step after that finds the count at 0 and puts the death figure
 * in her place.
 */
#include "core/witch.h"

#include "core/core_names.h"
#include "core/definitions.h"
#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/pickups.h"
#include "core/sound_priorities.h"

namespace thistlewick {
namespace {

// Her handling, by the names that she was tuned with.
struct Handling {
  int jumpsmax;        // jumps for each refill: the ground jump and one more in the air
  int clingTime;       // frames for which pushing away from a wall holds her to it
  double groundAccel;  // toward her top speed on the ground, per frame
  double groundFric;   // braking toward 0 on the ground, per frame
  double airAccel;     // the same in the air
  double airFric;
  double gravSlide;  // her gravity while she slides down a wall
};
constexpr Handling kHandling = {.jumpsmax = 2,
                                .clingTime = 4,
                                .groundAccel = 1,
                                .groundFric = 2,
                                .airAccel = 2.75,
                                .airFric = 6.75,
                                .gravSlide = 0.33};

// The two rates that steer() works with. run() picks the pair anew in each step from onGround, so
// leaving the ground changes her handling at once.
struct Grip {
  double acceleration;
  double braking;
};
constexpr Grip kOnGround = {.acceleration = kHandling.groundAccel, .braking = kHandling.groundFric};
constexpr Grip kInAir = {.acceleration = kHandling.airAccel, .braking = kHandling.airFric};
constexpr double kWalkSpeed = 9.5;

constexpr int kJumpBonusFrames = 300;

// A wall this near on either side refills her jumps and gives her the wall sprite. Clinging,
// sliding and wall jumps go by cLeft and cRight instead.
constexpr double kWallReach = 3;
constexpr double kSlideShareOfFall = 0.33;
constexpr double kWallJumpLift = 1.1;
constexpr double kWallClimbPush = 0.75;

constexpr double kStickThreshold = 0.4;
constexpr double kWandReach = 35;
constexpr double kMercySeconds = 2;
constexpr double kMercyAlpha = 0.6;
constexpr double kAnimationSpeed = 0.8;
constexpr int kDustPuffs = 4;

// Alarm slots. Each needs its handler in define_witch, or the state that it should end would last.
enum Alarm { kClingEnds, kMercyEnds, kJumpBonusEnds };

struct Names : NameList {
  KindId spell_energy = kind("guishootchoose");
  KindId cast_right = kind("createshoot_o");
  KindId cast_left = kind("createshoot_oL");
  KindId death_figure = kind("oPlayer_dies_o");
  KindId win_figure = kind("Kest_wins_o");
  KindId border = kind("borderblock");
  KindId smooth_wall = kind("oBlock2");
  KindId bonus_sparkle = kind("sparklebonus1_o");
  SpriteId standing = sprite("WSR_SPR");
  SpriteId running = sprite("WRR_SPR");
  SpriteId rising = sprite("WJR_SPR");
  SpriteId falling = sprite("WJR_SPR2");
  SpriteId holding_wall = sprite("WWH_SPR");
};

// Keyboard and pad merged into one reading. Directions and running count while held, jumping and
// casting only on the press, so a held button acts once. Space does both: the press casts and
// holding it runs.
struct Controls {
  explicit Controls(const Input& input)
      : left(input.held(key::kLeft) || input.stick().x < -kStickThreshold),
        right(input.held(key::kRight) || input.stick().x > kStickThreshold),
        down(input.held(key::kDown)),
        jump(input.pressed(key::kUp) || input.pressed(PadButton::kFace1)),
        Krun(input.held(key::kSpace) || input.held(PadButton::kFace2)),
        cast(input.pressed(key::kSpace) || input.pressed(PadButton::kFace3)) {}

  bool left;
  bool right;
  bool down;
  bool jump;
  bool Krun;  // the run input is held
  bool cast;
};

// Somewhere along one edge of her box, each puff.
void kick_up_dust(World& world, Vec2 from, Vec2 to) {
  for (int i = 0; i < kDustPuffs; ++i) {
    world.create(core_names(world).dust, lerp(from, to, world.looks_random.real(0, 1)));
  }
}

void kick_up_dust_at_feet(World& world, const Instance& witch) {
  const Box box = witch.bbox();
  kick_up_dust(world, {box.left, box.bottom}, box.bottom_right());
}

// She sees further ahead than behind.
Vec2 view_corner_for(Instance& witch) {
  // Facing right, the view begins 0.38 of its width to her left and leaves 0.62 ahead of her;
  // facing left swaps the two.
  constexpr double kShareBehind = 0.38;
  constexpr double kShareAbove = 0.47;
  const bool faces_right = witch.fields<WitchControl>().facing == 1;
  return witch.position() - kScreen.size() * Vec2{faces_right ? kShareBehind : 1 - kShareBehind, kShareAbove};
}

// One step of hers. The order of its stages decides several outcomes, so run() is the place to start reading.
class Step {
 public:
  // Her fields are bound by reference, so each stage sees what the stages before it wrote. The
  // controls are a copy, read once, so all stages agree on what is pressed.
  Step(World& world, Instance& witch)
      : world_(world),
        self_(witch),
        names_(world.names<Names>()),
        body_(entity(witch)),
        player_(player(witch)),
        control_(witch.fields<WitchControl>()),
        keys_(world.input) {}

  void run() {
    lead_camera();
    // Taken before a wall refills her jumps: a wall jump with one jump left is a small one.
    const double jumpHeight = next_jump_height();
    // This drops only the speed that she brought along. steer() comes later and can still add one
    // step's acceleration, 1 on the ground or 2.75 in the air.
    if (is_beside(names_.border, 1)) body_.vx = 0;
    const bool holds_wall =
        is_beside(core_names(world_).wall, kWallReach) || is_beside(names_.smooth_wall, kWallReach);
    choose_sprite(holds_wall);
    // Must come before steer() and jump_off_wall(), which both read vxMax.
    player_.vxMax = keys_.Krun ? kRunSpeed : kWalkSpeed;
    // steer() has not run yet, so the spell goes the way she faced at the end of the last step.
    if (keys_.cast) cast();
    // The count is set, not added to, so it stays at 2 however long she stands or holds on.
    // Walking off a ledge therefore leaves her both jumps for the air.
    if (holds_wall || body_.onGround) control_.jumps = kHandling.jumpsmax;
    cling();
    if (!body_.onGround) fall();
    steer(body_.onGround ? kOnGround : kInAir);
    // The wall has just refilled her jumps, so the ordinary jump follows the wall jump and replaces its lift.
    if (keys_.jump && !body_.onGround && touches_wall()) jump_off_wall(jumpHeight);
    if (keys_.jump && control_.jumps > 0) jump(jumpHeight);
    // Comes after steer(), so in the air the wall decides which way she faces, whatever is held.
    // She faces the wall, and with walls on both sides the right one.
    if (!body_.onGround && touches_wall()) control_.facing = body_.cRight ? 1 : -1;
  }

 private:
  bool meets(KindId family, Vec2 offset) const { return world_.touching(self_, family, offset) != nullptr; }
  bool is_beside(KindId family, double reach) const {
    return meets(family, {-reach, 0}) || meets(family, {reach, 0});
  }
  bool touches_wall() const { return body_.cLeft || body_.cRight; }

  // Each step closes a tenth of the gap across and a twentieth of the gap down: 100 to go sideways
  // becomes 90, then 81. appear() sets the view outright, so a room does not open with a long
  // glide.
  void lead_camera() {
    constexpr Vec2 kEasing = {0.1, 0.05};
    const Vec2 corner = world_.view.top_left();
    world_.move_view_to(corner + (view_corner_for(self_) - corner) * kEasing);
  }

  // Only a count of exactly 1 gives the small jump. From the ground she jumps at 13 and goes from
  // 2 to 1, then at 9 and goes to 0. With 0 left this still answers 13, which counts when a wall
  // refills her in the same step.
  double next_jump_height() const {
    if (control_.jumps == 1) return kLastJump;
    return control_.has_jump_bonus ? kFirstJumpWithBonus : kFirstJump;
  }

  // The first match wins, so a wall in reach outranks running and standing. In the air at a
  // vertical speed below 0.1 nothing matches and the last sprite stays, which avoids a flicker at
  // the top of a jump. Her xscale turns only while she runs, and left wins when both directions
  // are held.
  void choose_sprite(bool holds_wall) {
    constexpr double kAirborneSpeed = 0.1;
    if (holds_wall) {
      self_.set_sprite(names_.holding_wall);
    } else if (approx::at_least(std::abs(body_.vy), kAirborneSpeed)) {
      self_.set_sprite(body_.vy < 0 ? names_.rising : names_.falling);
    } else if (body_.onGround && (keys_.left || keys_.right)) {
      self_.set_sprite(names_.running);
      self_.set_xscale(keys_.left ? -1 : 1);
    } else if (body_.onGround && approx::equal(body_.vy, 0)) {
      self_.set_sprite(names_.standing);
    }
  }

  void cast() {
    world_.create(control_.facing == 1 ? names_.cast_right : names_.cast_left,
                  self_.position() + Vec2{control_.facing * kWandReach, 0});
  }

  // Pushing away from a wall holds her to it for a moment, once for each contact.
  void cling() {
    // Leaving the wall or landing arms the hold again. The first push away then blocks steer() for
    // 4 frames, until the alarm clears sticking. canStick stays false for the rest of the contact,
    // so the next push does move her off.
    if (!touches_wall() || body_.onGround) {
      control_.canStick = true;
      control_.sticking = false;
    } else if (control_.canStick && ((keys_.right && body_.cLeft) || (keys_.left && body_.cRight))) {
      self_.set_alarm(kClingEnds, kHandling.clingTime);
      control_.sticking = true;
      control_.canStick = false;
    }
  }

  // Against a wall she nears 32 * 0.33 = 10.56 by 0.33 a step, elsewhere 32 by 0.73. The slide
  // waits until she stops rising, so a wall does not change her climb. Arriving faster than 10.56,
  // she is slowed to it gradually.
  void fall() {
    if (touches_wall() && approx::at_least(body_.vy, 0)) {
      body_.vy = Approach(body_.vy, player_.vyMax * kSlideShareOfFall, kHandling.gravSlide);
    } else {
      body_.vy = Approach(body_.vy, player_.vyMax, player_.gravNorm);
    }
  }

  // Turning round brakes and accelerates in the same step: from 9.5 to the right, pressing left
  // gives 7.5 and then 6.5 on the ground, but 2.75 and then 0 in the air. With both directions
  // held she keeps her speed. Letting go of run brings 11 down to 9.5 at the acceleration rate.
  void steer(const Grip& grip) {
    if (!keys_.left && !keys_.right) body_.vx = Approach(body_.vx, 0, grip.braking);
    if (keys_.left == keys_.right || control_.sticking) return;
    control_.facing = keys_.left ? -1 : 1;
    if (sign(body_.vx) == -control_.facing) body_.vx = Approach(body_.vx, 0, grip.braking);
    body_.vx = Approach(body_.vx, control_.facing * player_.vxMax, grip.acceleration);
  }

  void jump_off_wall(double jumpHeight) {
    const Box box = self_.bbox();
    const double wall_x = body_.cLeft ? box.left : box.right;
    kick_up_dust(world_, {wall_x, box.top}, {wall_x, box.bottom});
    const bool presses_into_wall = body_.cLeft ? keys_.left : keys_.right;
    // Pressing into the wall pushes her off by 0.75 of the jump height, 9.75 for a jump of 13;
    // otherwise she leaves at her full top speed. The left wall counts first if she touches both.
    body_.vx = (body_.cLeft ? 1 : -1) * (presses_into_wall ? kWallClimbPush * jumpHeight : player_.vxMax);
    body_.vy = -kWallJumpLift * jumpHeight;
  }

  void jump(double jumpHeight) {
    const CoreNames& core = core_names(world_);
    // Paid before the choice below, so dropping through a platform costs a jump too.
    --control_.jumps;
    // Solid ground under her as well rules the drop out, since moving down by 1 would put her into
    // it. The drop leaves vy alone and makes neither sound nor dust.
    if (keys_.down && meets(core.jump_through, {0, 1}) && !meets(core.solid, {0, 1})) {
      self_.move_by({0, 1});
      return;
    }
    world_.play_sound(core.jump_sound, kHighPriority);
    kick_up_dust_at_feet(world_, self_);
    body_.vy = -jumpHeight;
  }

  World& world_;
  Instance& self_;
  const Names& names_;
  EntityFields& body_;
  PlayerInterface& player_;
  WitchControl& control_;
  const Controls keys_;
};

// The order matters: she moves to the checkpoint before her surroundings are felt, and the view
// comes last because it needs her final place and facing. A checkpoint room of 0 means that there
// is none, and one in another room is ignored.
void appear(World& world, Instance& self) {
  world.create(world.names<Names>().spell_energy);
  counters(world).lives = kFullLives;
  const GameState& state = game_state(world);
  if (state.checkpointR != 0 && state.checkpointR == world.room().number) {
    self.move_to({state.checkpointx, state.checkpointy});
  }
  feel_surroundings(world, self);
  player(self) = {};
  self.fields<WitchControl>().facing = self.xscale() < 0 ? -1 : 1;
  self.animation_speed = kAnimationSpeed;
  world.move_view_to(view_corner_for(self));
}

void notice_landing(World& world, Instance& self) {
  // Read before feel_surroundings() renews it, since a landing is the change from false to true.
  // appear() has already felt the ground once, so starting on a floor raises no dust.
  const bool was_on_ground = entity(self).onGround;
  feel_surroundings(world, self);
  if (was_on_ground || !entity(self).onGround) return;
  self.fields<WitchControl>().jumps = kHandling.jumpsmax;
  kick_up_dust_at_feet(world, self);
}

void step(World& world, Instance& self) {
  if (counters(world).lives <= 0) {
    kill_witch(world, self);
  } else {
    Step(world, self).run();
  }
}

// Leaving the room is a death like any other, or the level would go on with nobody in it.
void move(World& world, Instance& self) {
  move_entity(world, self);
  if (!self.is_active()) kill_witch(world, self);
}

void end_mercy(World& /*world*/, Instance& self) {
  player(self).invincible = false;
  self.alpha = 1;
}

void end_jump_bonus(World& world, Instance& self) {
  self.fields<WitchControl>().has_jump_bonus = false;
  world.destroy_all(world.names<Names>().bonus_sparkle);
}

// Her facing turns the picture, not her xscale, which changes only while she runs. So she also
// turns in the air and on walls.
void draw(World& /*world*/, Instance& self, Canvas& canvas) {
  const double facing = self.fields<WitchControl>().facing;
  canvas.sprite(self.sprite(), self.whole_frame(), self.position(),
                {.scale = {facing, 1}, .alpha = self.alpha});
}

}  // namespace

// Does not look at invincible, so it also takes a life during mercy. The period is 2 seconds in
// frames, 120 at 60 frames a second, and counts from the latest hit.
void hit_witch_without_mercy(World& world, Instance& witch, Spark spark) {
  --counters(world).lives;
  player(witch).invincible = true;
  witch.alpha = kMercyAlpha;
  witch.set_alarm(kMercyEnds, nearest_int(world.frame_rate * kMercySeconds));
  if (spark == Spark::kWith) world.create(core_names(world).hit_spark, witch.position());
}

bool hit_witch(World& world, Instance& witch, Spark spark) {
  if (player(witch).invincible) return false;
  hit_witch_without_mercy(world, witch, spark);
  return true;
}

void hurts_on_touch(KindBuilder kind, Spark spark) {
  kind.on_touch("oPlayer",
                [spark](World& world, Instance&, Instance& witch) { hit_witch(world, witch, spark); });
}

// A second bonus sets the alarm back to 300 frames; it does not add to what is left.
void grant_jump_bonus(Instance& witch) {
  witch.fields<WitchControl>().has_jump_bonus = true;
  witch.set_alarm(kJumpBonusEnds, kJumpBonusFrames);
}

void kill_witch(World& world, Instance& witch) {
  world.create(world.names<Names>().death_figure, witch.position());
  world.destroy(witch);
}

void crown_witch(World& world, Instance& witch) {
  world.create(world.names<Names>().win_figure, witch.position());
  world.destroy(witch);
}

void define_witch(CatalogueBuilder& builder) {
  builder.resolve<Names>();
  builder.define("oPlayer")
      .parent("oParEntity")
      .sprite("WSR_SPR")
      .depth(kWitchDepth)
      .on_create(appear)
      .on_begin_step(notice_landing)
      .on_step(step)
      .on_end_step(move)
      .on_alarm(kClingEnds, [](World&, Instance& self) { self.fields<WitchControl>().sticking = false; })
      .on_alarm(kMercyEnds, end_mercy)
      .on_alarm(kJumpBonusEnds, end_jump_bonus)
      .on_touch(builder.kinds({"coin_o", "box_coin"}), take_coin)
      .on_touch("livebox_heart_o", take_heart)
      .on_touch("blue_bonus_o", take_jump_bonus)
      .on_touch("killzone_o", [](World& world, Instance& self, Instance&) { kill_witch(world, self); })
      .on_draw(draw);

  builder.define("playerhit_o").sprite("playerhit_s").depth(kWitchDepth - 1).on_animation_end(destroy_self);

  builder.define("invincible_o").on_step([](World& world, Instance&) {
    // Set again in each step while this object exists, so the end of a mercy period cannot leave
    // her open for longer than that. Her alpha is not touched.
    if (Instance* witch = find_witch(world)) player(*witch).invincible = true;
  });
}

}  // namespace thistlewick
