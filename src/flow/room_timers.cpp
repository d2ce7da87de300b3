// The timers that move the game on from the splash and the loading rooms.

#include "core/menu_rooms.h"

#include "engine/ranges.h"
#include "flow/flow.h"
#include "flow/level_table.h"
#include "flow/navigation.h"

namespace thistlewick {
namespace {

constexpr int kAlarm = 1;
constexpr int kShortWaitFrames = 120;
// At 60 frames a second this comes to 200 frames. The long wait follows the frame rate, while the
// short one is 120 frames at any rate.
constexpr double kLongWaitSeconds = 1 / 0.3;

enum class Wait { kShort, kLong };

// Every other loading room has the short wait.
constexpr std::string_view kLongLoads[] = {"timerRL6", "timeRLboss", "timerLW1", "timerLW2", "timerLW3",
                                           "timerLW4", "timerLW5",   "timerLW6", "timerLW7"};

// Sets only the alarm. The caller has to add the handler for kAlarm to the returned builder, or
// the countdown ends without effect.
KindBuilder define_countdown(CatalogueBuilder& builder, const Name& name, Wait wait) {
  return builder.define(name).on_create([wait](World& world, Instance& self) {
    self.set_alarm(kAlarm,
                   wait == Wait::kLong ? nearest_int(world.frame_rate * kLongWaitSeconds) : kShortWaitFrames);
  });
}

void define_loading_timer(CatalogueBuilder& builder, const Name& name, Wait wait, int room) {
  define_countdown(builder, name, wait).on_alarm(kAlarm, go_and_vanish(room));
}

}  // namespace

void define_room_timers(CatalogueBuilder& builder) {
  define_countdown(builder, "credittimerO", Wait::kLong).on_alarm(kAlarm, go_to(rooms::loadintro));
  // The timer's number is not that of the part it leads to: timers 1, 2 and 3 go to parts 2, 4 and
  // 5.
  define_loading_timer(builder, "timerTUT1", Wait::kLong, rooms::tutorial(2));
  define_loading_timer(builder, "timerTUT2", Wait::kLong, rooms::tutorial(4));
  define_loading_timer(builder, "timerTUT3", Wait::kLong, rooms::tutorial(5));
  for (const Land& land : all_lands()) {
    for (const Level& level : land.levels) {
      // The names are compared by their text, so a timer whose spelling differs from the entry in
      // kLongLoads gets the short wait without any error.
      const bool is_long = ranges::count(kLongLoads, level.timer) > 0;
      define_loading_timer(builder, level.timer, is_long ? Wait::kLong : Wait::kShort, level.room);
    }
  }
}

}  // namespace thistlewick
