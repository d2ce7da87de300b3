// Hazards that travel or swing between markers. None of them looks for walls or floors by itself.

#include "core/markers.h"
#include "core/witch.h"
#include "environment/traps.h"

namespace thistlewick {
namespace {

// The crusher stone and the spikes that thrust and withdraw: each marker sets the speed of the next frame.
struct Plunger {
  const char* name;
  const char* sprite;
  // Speeds are in pixels per frame and negative is up, so each of these starts by rising, drops
  // from its top marker and rises again from the bottom one.
  double starts_at;
  double from_top;
  double from_bottom;
};

struct PlungerFields {
  // The speed waiting for the next step. Markers write it and the step handler copies it to
  // vspeed, so a touch takes effect one step later.
  double wsmove = 0;
};

constexpr Plunger kCrusherStone = {.name = "stonetrapster_o",
                                   .sprite = "crusher_stone_s",
                                   .starts_at = -6,
                                   .from_top = 16,
                                   .from_bottom = -6};

constexpr Plunger kThrustingSpikes[] = {
    {.name = "woodSpike_o", .sprite = "woodSpike_s", .starts_at = -6, .from_top = 9, .from_bottom = -13},
    {.name = "icespiketrap_o",
     .sprite = "icespiketrap_s",
     .starts_at = -4,
     .from_top = 9,
     .from_bottom = -13},
    {.name = "icespiketrap2_o",
     .sprite = "icespiketrap2_s",
     .starts_at = -6,
     .from_top = 7,
     .from_bottom = -6},
};

double& wsmove(Instance& plunger) { return plunger.fields<PlungerFields>().wsmove; }

// The handlers keep a reference to the row, not a copy, so pass an entry that outlives them, such
// as those in the constant tables here.
KindBuilder define_plunger(CatalogueBuilder& builder, const Plunger& plunger) {
  KindBuilder kind =
      builder.define(plunger.name)
          .sprite(plunger.sprite)
          .depth(kBehindTerrain)
          .on_create([&plunger](World&, Instance& self) { wsmove(self) = plunger.starts_at; })
          .on_step([](World&, Instance& self) { self.vspeed = wsmove(self); })
          .on_touch("topmark_o",
                    [&plunger](World&, Instance& self, Instance&) { wsmove(self) = plunger.from_top; })
          .on_touch("bottommark_o",
                    [&plunger](World&, Instance& self, Instance&) { wsmove(self) = plunger.from_bottom; });
  hurts_on_touch(kind, Spark::kWith);
  return kind;
}

void define_plungers(CatalogueBuilder& builder) {
  // Defined before the stone, because the stone's handler needs its id. It removes itself when its
  // animation ends.
  const KindId dust = builder.define("LWground_o")
                          .sprite("LWground1")
                          .depth(kHazardDepth)
                          .on_animation_end(destroy_self)
                          .id();
  // Adds a second handler for the bottom marker beside the one from define_plunger. Both are
  // needed: the first turns the stone upward, this one raises the dust.
  define_plunger(builder, kCrusherStone)
      .counts_as("crusher_o")
      .counts_as("wallbreaker_o")
      .on_touch("bottommark_o", [dust](World& world, Instance& self, Instance&) {
        constexpr Vec2 kUnderside = {0, 79};
        // One at a time in the whole world, so a stone that overlaps its marker for several frames
        // does not pile them up.
        if (!world.exists(dust)) world.create(dust, self.position() + kUnderside);
      });

  for (const Plunger& spike : kThrustingSpikes) {
    // How far the other has come, as a marker may already have turned its speed in this frame.
    define_plunger(builder, spike).on_touch("movingspike_o", [](World&, Instance& self, Instance& other) {
      // The other's last move becomes this one's speed: from y 200 to 208 gives 8, so the spike is
      // carried along downward at the same pace.
      wsmove(self) = other.y() - other.previous_position().y;
    });
  }
}

// Saws and spears: whatever turns one reverses it, whichever way it is going.
struct Shuttle {
  const char* name;
  const char* sprite;
  Vec2 speed;
  // Rows that name a single obstacle leave the second entry null.
  std::array<const char*, 2> turned_by;
  int depth = kBehindTerrain;
  // A family that it also counts as, or null for none. The spears use it to be felt by the
  // thrusting spikes.
  const char* role = nullptr;
};

constexpr std::array kTurnMarkers = {"turnleftmark_o", "turnrightmark_o"};

constexpr Shuttle kShuttles[] = {
    {.name = "sawO_up_down", .sprite = "saw_s", .speed = {0, 3}, .turned_by = {"topmark_o", "bottommark_o"}},
    {.name = "sawhalfOLR",
     .sprite = "sawhalfS",
     .speed = {6, 0},
     .turned_by = kTurnMarkers,
     .depth = kHazardDepth},
    {.name = "sawhalfODRL",
     .sprite = "sawhalfS",
     .speed = {-6, 0},
     .turned_by = kTurnMarkers,
     .depth = kHazardDepth},
    {.name = "speartrapO",
     .sprite = "sprdownS",
     .speed = {0, 8},
     .turned_by = {"ground1_o", "ground5_o"},
     .role = "movingspike_o"},
    {.name = "speartrapupO",
     .sprite = "speartrapupS",
     .speed = {0, 12},
     .turned_by = {"topmark_o"},
     .role = "movingspike_o"},
};

// Two pieces that it meets at once, as on a seam in the floor, turn it only once.
void reverse(World& /*world*/, Instance& self, Instance& /*obstacle*/) {
  // The way back is taken from the move just made: from y 100 to 103 gives a speed of -3. A second
  // touch in the same frame reads the same two positions and gives -3 again, whereas negating the
  // speed twice would send it on into the obstacle.
  self.set_velocity(self.previous_position() - self.position());
}

void define_shuttle(CatalogueBuilder& builder, const Shuttle& shuttle) {
  KindBuilder kind = builder.define(shuttle.name).sprite(shuttle.sprite).depth(shuttle.depth);
  // Refers to the row itself, so the shuttle must come from a table that outlives the handler.
  kind.on_create([&shuttle](World&, Instance& self) { self.set_velocity(shuttle.speed); });
  for (const char* obstacle : shuttle.turned_by) {
    // Skips the entry left null by a row with one obstacle.
    if (obstacle != nullptr) kind.on_touch(obstacle, reverse);
  }
  if (shuttle.role != nullptr) kind.counts_as(shuttle.role);
  hurts_on_touch(kind, Spark::kWith);
}

// It flies head first, and takes the markers the other way round: the top marker belongs below it.
void define_fire_jet(CatalogueBuilder& builder) {
  constexpr double kFirstLeap = -8;
  constexpr double kLeap = 7;
  constexpr double kEasing = 0.01;
  constexpr double kAnimationSpeed = 0.3;
  // Builds the handler for a marker. It sets the speed outright, so whatever was lost on the way
  // is restored at each marker.
  const auto leap = [](double speed) {
    return [speed](World&, Instance& self, Instance&) {
      self.vspeed = speed;
      // Upright while rising and upside down while falling; the horizontal scale is kept.
      self.set_scale({self.xscale(), speed < 0 ? 1.0 : -1.0});
    };
  };
  KindBuilder jet = builder.define("fireobj")
                        .sprite("fire_jet_s")
                        .depth(kBehindTerrain)
                        .on_create([](World&, Instance& self) {
                          self.vspeed = kFirstLeap;
                          self.animation_speed = kAnimationSpeed;
                        })
                        .on_step([](World&, Instance& self) {
                          // Takes 0.01 off the speed in either direction, so a leap of 7 has
                          // slowed to 6.5 after 50 frames. It would come to rest after about 700
                          // frames and 2450 pixels, so the markers must be closer together than
                          // that.
                          self.vspeed += approx::at_least(self.vspeed, 0) ? -kEasing : kEasing;
                        })
                        .on_touch("topmark_o", leap(-kLeap))
                        .on_touch("bottommark_o", leap(kLeap));
  hurts_on_touch(jet, Spark::kWith);
}

constexpr double kSwing = 1.5;

struct PendulumFields {
  // Degrees turned per frame. The first swing goes the positive way until a marker changes it; an
  // arc of 120 degrees takes 80 frames.
  double rotate = kSwing;
};

void define_pendulum(CatalogueBuilder& builder, const Name& name, const Name& sprite) {
  // Each marker sets a fixed direction and does not flip the present one, so overlapping it for
  // several frames cannot make the pendulum shake back and forth.
  const auto swing = [](double degrees) {
    return [degrees](World&, Instance& self, Instance&) { self.fields<PendulumFields>().rotate = degrees; };
  };
  KindBuilder kind =
      builder.define(name)
          .sprite(sprite)
          .depth(kHazardDepth)
          .on_step([](World&, Instance& self) { self.turn_by(self.fields<PendulumFields>().rotate); })
          .on_touch("turnleftmark_o", swing(-kSwing))
          .on_touch("turnrightmark_o", swing(kSwing));
  hurts_on_touch(kind, Spark::kWith);
}

struct Emitter {
  const char* name;
  const char* sprite;
  const char* bolt;
  const char* bolt_sprite;
  Vec2 bolt_speed;
  // The marker that removes the bolt. It has to stand in the bolt's path, as nothing else here
  // ends its flight.
  const char* bolt_ends_on;
};

constexpr Emitter kEmitters[] = {
    {.name = "PYenergyspawnLR_o",
     .sprite = "cobra_emitter_s",
     .bolt = "elecTrapRO",
     .bolt_sprite = "electrapS",
     .bolt_speed = {5, 0},
     .bolt_ends_on = "turnleftmark_o"},
    {.name = "PYenergyUPspawn_o",
     .sprite = "scarab_emitter_s",
     .bolt = "PYenergyUP_o",
     .bolt_sprite = "PYuplight_s",
     .bolt_speed = {0, -5},
     .bolt_ends_on = "turnrightmark_o"},
};

void define_emitter(CatalogueBuilder& builder, const Emitter& emitter) {
  constexpr int kNextBolt = 0;
  constexpr int kFramesBetweenBolts = 90;
  // The bolt is defined first, since the emitter's alarm handler captures its id.
  KindBuilder bolt = builder.define(emitter.bolt).sprite(emitter.bolt_sprite).depth(kHazardDepth);
  bolt.on_create([&emitter](World&, Instance& self) { self.set_velocity(emitter.bolt_speed); });
  vanishes_on(bolt, emitter.bolt_ends_on);
  hurts_on_touch(bolt, Spark::kWith);

  builder.define(emitter.name)
      .sprite(emitter.sprite)
      .on_create([](World&, Instance& self) { self.set_alarm(kNextBolt, kFramesBetweenBolts); })
      .on_alarm(kNextBolt, [bolt = bolt.id()](World& world, Instance& self) {
        // An alarm goes off once, so it is set again for each bolt. The first comes 90 frames
        // after the emitter is created, and at 5 pixels a frame the bolts follow each other 450
        // pixels apart.
        self.set_alarm(kNextBolt, kFramesBetweenBolts);
        world.create(bolt, self.position());
      });
}

}  // namespace

void define_moving_hazards(CatalogueBuilder& builder) {
  define_plungers(builder);
  // Taken by reference, as the handlers go on referring to the table row; a copy made in this loop
  // would be gone when they run.
  for (const Shuttle& shuttle : kShuttles) define_shuttle(builder, shuttle);
  define_fire_jet(builder);
  define_pendulum(builder, "woodtrap_o", "wood_pendulum_s");
  define_pendulum(builder, "gy_trap1_o", "gallows_axe_s");
  for (const Emitter& emitter : kEmitters) define_emitter(builder, emitter);
}

}  // namespace thistlewick
