// Those who do her no harm: the king and Tavlo, who stop for a talk, the cheering crowd and the butterflies.

#include "core/core_names.h"
#include "core/markers.h"
#include "core/message_pages.h"
#include "enemies/enemy_rules.h"
#include "flow/flow.h"
#include "flow/hints.h"

namespace thistlewick {
namespace {

constexpr double kStrollSpeed = 3;
constexpr double kGravity = 0.4;
constexpr int kOnlookerDepth = 100;

// One man is two kinds, one that walks and one that talks, and he changes from one to the other
// and back. The list of pages must not be empty, since define_talker uses its front.
struct Talker {
  const char* walks;
  const char* walk_sprite;
  const char* talks;
  const char* talk_sprite;
  std::optional<double> talk_animation_speed;  // without one his animation runs on
  bool pages_stand_at_witch = false;           // or else at him
  std::vector<MessagePage> pages;
};

// The first page is the one that his touch creates. From the second page on, Tavlo's kinds and
// sprites differ in number: speechbubble21_o shows speechbubble22.
std::vector<Talker> talkers() {
  return {
      {.walks = "king_stand_o",
       .walk_sprite = "king_walk_s",
       .talks = "king_talk_o",
       .talk_sprite = "king_talk_s",
       .talk_animation_speed = 0.6,
       .pages = {{"bubbleking_o", "bubbleking_s"},
                 {"bubbleking_o2", "bubbleking_s2"},
                 {"bubbleking_o3", "bubbleking_s3"},
                 {"bubbleking_o4", "bubbleking_s4"}}},
      {.walks = "tavlo_w_o",
       .walk_sprite = "tavlo_walk_s",
       .talks = "tavlo_t_o",
       .talk_sprite = "tavlo_talk_s",
       .pages_stand_at_witch = true,
       .pages = {{"speechbubble2_o", "speechbubble2"},
                 {"speechbubble21_o", "speechbubble22"},
                 {"speechbubble22_o", "speechbubble23"}}},
  };
}

// Runs whenever the walking kind is created. The sign of xscale gives the way he faces, so a
// mirrored man sets off at -3.
void stroll(World& world, Instance& self) {
  self.gravity = kGravity;
  // If he is touching her, his horizontal speed is left alone, but gravity is set in either case.
  if (world.touching(self, core_names(world).witch) == nullptr) {
    self.hspeed = kStrollSpeed * sign(self.xscale());
  }
}

void define_talker(CatalogueBuilder& builder, const Talker& talker) {
  define_message(builder, talker.pages);
  KindBuilder walking = builder.define(talker.walks).sprite(talker.walk_sprite);
  KindBuilder talking = builder.define(talker.talks).sprite(talker.talk_sprite);
  // Both kinds need the ground, because talking stops only the sideways motion.
  for (const KindBuilder state : {walking, talking}) lands_on(builder, state, {1});

  turns_at_markers(walking, {.speed = kStrollSpeed});
  walking.shows_later(talker.pages.front().sprite);
  // The handler carries ids and a flag by value, since the Talker it came from is a temporary that
  // is gone when the game runs.
  walking.on_create(stroll).on_touch(
      "oPlayer", [page = builder.kind(talker.pages.front().kind), at_witch = talker.pages_stand_at_witch,
                  talks = talking.id()](World& world, Instance& self, Instance& witch) {
        world.create(page, at_witch ? witch.position() : self.position());
        world.change_kind(self, talks);
      });

  talking
      .on_create([animation_speed = talker.talk_animation_speed](World&, Instance& self) {
        // He stands still while he talks. The walking kind's create handler gives him his speed
        // again.
        self.hspeed = 0;
        // Leaves before the frame is reset, so a talker without a speed of his own also keeps his
        // current frame.
        if (!animation_speed) return;
        self.frame = 0;
        self.animation_speed = *animation_speed;
      })
      .on_step([walks = walking.id()](World& world, Instance& self) {
        // The talk ends by her distance and not by the pages: has_walked_away is asked on each
        // step.
        if (has_walked_away(world, self)) world.change_kind(self, walks);
      });
}

void define_crowd(CatalogueBuilder& builder) {
  constexpr int kPuffFrames = 30;
  constexpr int kFramesBetweenCheers = 60;
  // Defined before the crowd, whose alarm handler needs its id. A puff lasts 30 frames and the
  // cheers come 60 apart, so one that appears at frame 60 is gone at 90, well before the next at
  // 120.
  const KindId puff = builder.define("speechbubble1_o")
                          .sprite("cheer_s")
                          .depth(kOnlookerDepth - 1)
                          .on_create([](World&, Instance& self) { self.set_alarm(0, kPuffFrames); })
                          .on_alarm(0, destroy_self)
                          .id();
  builder.define("tutor_ppl_yell_o")
      .sprite("crowd_s")
      .depth(kOnlookerDepth)
      .on_create([](World&, Instance& self) { self.set_alarm(0, kFramesBetweenCheers); })
      .on_alarm(0, [puff](World& world, Instance& self) {
        const Box crowd = self.bbox();
        // The puff appears on the crowd's right edge, at a random height between its top and
        // bottom.
        world.create(puff, {crowd.right, world.looks_random.real(crowd.top, crowd.bottom)});
        // An alarm goes off once, so without this the crowd would cheer a single time.
        self.set_alarm(0, kFramesBetweenCheers);
      });
}

void define_butterflies(CatalogueBuilder& builder) {
  struct Butterfly {
    const char* kind;
    const char* sprite;
    int path;
  };
  constexpr Butterfly kButterflies[] = {{"butterfly1_o", "butterfly1_s", 32},
                                        {"butterfly2_o", "butterfly2_s", 33},
                                        {"butterfly3_o", "butterfly3_s", 34},
                                        {"butterfly4_o", "butterfly4_s", 35}};
  constexpr double kSpeed = 4;
  // Subtracted from the direction of flight, so that the head points along the path: at direction
  // 100 the picture is not turned, and at 190 it is turned by 90.
  constexpr double kHeadDirection = 100;  // in its picture
  for (const Butterfly& butterfly : kButterflies) {
    builder.define(butterfly.kind)
        .sprite(butterfly.sprite)
        .depth(kOnlookerDepth)
        .on_create([path = builder.path(butterfly.path)](World& world, Instance& self) {
          world.start_path(self, path, kSpeed, PathEnd::kContinue);
        })
        .on_step([](World&, Instance& self) { self.set_angle(self.direction() - kHeadDirection); });
  }
}

}  // namespace

void define_village_life(CatalogueBuilder& builder) {
  for (const Talker& talker : talkers()) define_talker(builder, talker);
  define_crowd(builder);
  define_butterflies(builder);
}

}  // namespace thistlewick
