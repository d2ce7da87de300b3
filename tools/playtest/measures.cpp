/*
 * Plays a route through a level once and turns the recording into findings and verdicts. `survey`
 * makes the one recording, and `measure_level` and `table_row` hand it to each gauge in turn, so
 * the gauges share a read-only Survey and not each other's results. Frames count from 1 but the
 * recording's vectors from 0, hence the `frame - 1` in the lookups. A Measure begins as holding
 * and the checks below only take that away. The chase measure also plays on from copies of the
 * world, to learn what happens if she stops.
 */
#include "playtest/measures.h"

#include <iomanip>
#include <set>
#include <sstream>

#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"
#include "engine/tiled_map.h"
#include "flow/level_table.h"

namespace thistlewick::playtest {
namespace {

// Frames in a second, not a time: 45 * kSecond is a count of frames.
constexpr double kSecond = World::kDefaultFrameRate;

// Rounds to a whole pixel and puts commas in from the right: 1234567 has seven digits, so they go
// in at 4 and then at 1, for 1,234,567. Going leftward keeps the places still to come where they
// were.
std::string px(double length) {
  std::string digits = std::to_string(nearest_int(std::abs(length)));
  // The size is made signed first, since for a number of one or two digits an unsigned size less 3
  // would wrap round to a huge place.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<size_t>(at), ",");
  }
  // The sign hangs on the rounded value: -0.3 prints as 0 and not as -0.
  return (length < -0.5 ? "-" : "") + digits;
}

std::string percent(double share) { return std::to_string(nearest_int(share * 100)) + " %"; }

// Where a box lies from a view: "in view", or how far off which side.
std::string from_view(const Box& box, const Box& view) {
  // Left and right are tried before above and below, so a box off a corner is told by its sideways
  // distance alone.
  if (box.overlaps(view)) return "in view";
  if (box.right <= view.left) return px(view.left - box.right) + " px left of the view";
  if (box.left >= view.right) return px(box.left - view.right) + " px right of the view";
  return box.bottom <= view.top ? px(view.top - box.bottom) + " px above the view"
                                : px(box.top - view.bottom) + " px below the view";
}

// The middle of the lower edge. As y grows downward, `bottom` is the greatest y of the box.
Vec2 feet(const Box& body) { return {body.centre().x, body.bottom}; }

// The chases --------------------------------------------------------------------------------------------

constexpr int kStopsPerChase = 3;
// How long she stands still before the chaser counts as having missed her: four seconds.
constexpr int kFramesStopped = 4 * World::kDefaultFrameRate;
constexpr int kFramesToComeIntoView = World::kDefaultFrameRate / 2;
constexpr double kLeastShareInView = 0.5;
constexpr double kReachToCatch = 64;  // of its box: what hurts her so near is taken for it

// How far behind her it is: from its front to her back, as she runs to the right.
double gap(const Box& chaser, const Box& witch) { return witch.left - chaser.right; }

// Whether a witch who lets go of every key there is caught by it.
std::optional<int> frames_to_catch(World world, Handle chaser) {
  // The world comes by value, so this trial leaves the caller's copy as it was. The watch on her
  // fate and the count of lives are both set up before the first frame, to have something to
  // compare with.
  const Fate fate(world.catalogue());
  const int lives = counters(world).lives;
  // This plays the first of the frames and lets the keys go. The loop looks before it plays the
  // next one, so `frame` is the number of frames played since she stopped.
  world.frame(letting_go());
  for (int frame = 1; frame <= kFramesStopped; ++frame, world.frame()) {
    // Both are looked up anew in each frame, as either may be gone after the last one.
    const Instance* witch = find_witch(world);
    const Instance* it = world.find(chaser);
    const bool is_near =
        witch != nullptr && it != nullptr && it->bbox().grown(kReachToCatch).overlaps(witch->bbox());
    // A lost life counts only with the chaser near, so that another danger is not put down to it.
    // Once she is gone there is no box left to compare, and her absence stands in for nearness.
    if ((counters(world).lives < lives || fate.has_died(world)) && (is_near || witch == nullptr))
      return frame;
  }
  return std::nullopt;
}

// Judges one chase on three things: that it is seen as it wakes, that it stays on screen for long
// enough, and that it catches her wherever she stops. If she has no body in any of its sightings,
// there are no gaps and no stops, and the first two decide.
void measure_chase(const Survey& survey, const Track& chase, Measure& measure) {
  const Recording& recording = survey.recording;
  const auto body_at = [&](int frame) { return recording.bodies[static_cast<size_t>(frame - 1)]; };
  std::vector<std::pair<int, double>> gaps;
  for (const Sighting& sighting : chase.seen) {
    if (const std::optional<Box> witch = body_at(sighting.frame)) {
      // Positive while it is behind her, negative once its front has passed her back. Frames
      // without her body are left out, so `gaps` can be shorter than `seen`.
      gaps.emplace_back(sighting.frame, gap(sighting.box, *witch));
    }
  }
  const Box& wake_view = recording.view_at(chase.first_frame());
  const double share = chase.share_in_view(recording.views);
  std::string line = chase.kind + " wakes at " + in_words(chase.seen.front().box.centre()) + ", " +
                     from_view(chase.seen.front().box, wake_view) + "; on screen for " + percent(share) +
                     " of its " + std::to_string(chase.seen.size()) + " frames";
  if (!gaps.empty()) {
    const auto closest = std::ranges::min(gaps, {}, &std::pair<int, double>::second);
    line +=
        "; behind her by " + px(closest.second) + " px at the closest, and second by second from its waking:";
    // Steps through the entries one second's worth at a time, beginning with the first.
    for (size_t i = 0; i < gaps.size(); i += static_cast<size_t>(kSecond)) line += " " + px(gaps[i].second);
  }
  measure.findings.push_back(line);
  // One that comes in from just off the screen, as a ball that drops in does, is seen as it wakes.
  const std::optional<int> seen = chase.first_in_view(recording.views);
  // A chase that never comes into view has no `seen` and fails here.
  const bool is_seen_waking = seen && *seen <= chase.first_frame() + kFramesToComeIntoView;
  bool holds = is_seen_waking && share >= kLeastShareInView;

  std::vector<int> stops;
  for (int stop = 1; stop <= kStopsPerChase && !gaps.empty(); ++stop) {
    // Stops fall at a quarter, a half and three quarters of the gaps: of 200 entries, numbers 50,
    // 100 and 150. Multiplying before dividing matters, as `stop / 4` in whole numbers would be 0.
    // With a single entry all three stops are the same frame.
    stops.push_back(gaps[gaps.size() * static_cast<size_t>(stop) / (kStopsPerChase + 1)].first);
  }
  // One world for each stop, in the same order, so that `stopped[i]` belongs to `stops[i]`.
  const std::vector<World> stopped = worlds_along(survey.start, survey.route, stops);
  for (size_t i = 0; i < stops.size(); ++i) {
    const std::optional<int> caught = frames_to_catch(stopped[i], chase.handle);
    // Her body can be read here without a test because the stops were taken from `gaps`, which
    // holds only frames in which she has one.
    measure.findings.push_back(
        "  if she stops at " + in_words(feet(*body_at(stops[i]))) + " in frame " + std::to_string(stops[i]) +
        (caught ? ", it catches her " + std::to_string(*caught) + " frames later"
                : ", it does not catch her within " + std::to_string(kFramesStopped) + " frames"));
    holds = holds && caught.has_value();
  }
  // Several chases write to one measure, so a later good one must not undo an earlier failure.
  measure.holds = measure.holds && holds;
}

// The drops ---------------------------------------------------------------------------------------------

// A shallower one lands within the ground that a level keeps below the action, which the view soon shows.
constexpr double kLeastDepth = 256;
constexpr double kMostStepInAFrame = 200;  // more is a start at a checkpoint

// `take_off` is the first frame off the ground, so she left from where she stood in the frame
// before. Every frame from there to `landing` must have a body; `measure_drops` sees to that by
// forgetting the take-off when one is missing.
void measure_drop(const Recording& recording, int take_off, int landing, Measure& measure) {
  const auto body_at = [&](int frame) { return *recording.bodies[static_cast<size_t>(frame - 1)]; };
  const Vec2 from = feet(body_at(take_off - 1));
  const Vec2 to = feet(body_at(landing));
  // Downward is positive, so a jump up to a higher ledge gives a negative depth and leaves here
  // too.
  if (to.y - from.y < kLeastDepth) return;
  // She commits to it in the last frame in which she could still land back where she left.
  int commits = take_off;
  for (int frame = take_off; frame < landing; ++frame) {
    // With the ground she left at 500 and her feet at 480, 450, 490 and 520 in frames 10 to 13,
    // she commits in frame 12.
    if (feet(body_at(frame)).y <= from.y) commits = frame;
  }
  // One of the two views is enough: she may see the landing before she leaves or from the air.
  const bool is_seen = open_view(recording.view_at(take_off)).contains(to) ||
                       open_view(recording.view_at(commits)).contains(to);
  if (is_seen) return;
  measure.holds = false;
  measure.findings.push_back("a drop of " + px(to.y - from.y) + " px from " + in_words(from) + " (frame " +
                             std::to_string(take_off) + ") to " + in_words(to) +
                             " that lies out of view above the thumbs when she leaves and when she commits");
}

// The checkpoints ---------------------------------------------------------------------------------------

constexpr double kCheckpointSpacing = 4000;
// A quarter more than that, for the nearest safe ground.
constexpr double kWidestCheckpointGap = kCheckpointSpacing * 5 / 4;
constexpr double kScreenOfTravel = kScreen.width();

// The travel at which each enemy, trap and chaser first comes into view, in the order of the tracks.
std::vector<double> threats_met_at(const Survey& survey) {
  std::vector<double> met;
  const Recording& recording = survey.recording;
  const std::vector<KindId> chasers = chaser_kinds(survey.start.catalogue());
  for (const Track& track : recording.tracks) {
    // Two tests, because `threats` holds handles taken at the start and a chaser that comes later
    // is not among them. It is known by its kind instead.
    const bool is_threat = std::ranges::count(survey.threats, track.handle) > 0 ||
                           std::ranges::count(chasers, survey.start.catalogue().find_kind(track.kind)) > 0;
    const std::optional<int> seen = track.first_in_view(recording.views);
    // One entry for each track, at its first coming into view, however often it leaves and
    // returns.
    if (is_threat && seen) met.push_back(recording.travel[static_cast<size_t>(*seen - 1)]);
  }
  return met;
}

// Left at its defaults when no threat comes into view at all.
struct Stretch {
  double from = 0;  // in travel
  int threats = 0;
};

// Along the route's travel, the screen-wide stretch in which most threats come into view: the first, if
// several tie.
Stretch hardest_stretch(const Survey& survey) {
  std::vector<double> met = threats_met_at(survey);
  // The tracks are not in order of travel, and the sweep below needs them to be.
  std::ranges::sort(met);
  Stretch hardest;
  // `last` only moves forward while `first` does, and the threats between them fit in one screen.
  // Were a screen 800 wide, threats at 0, 500, 700 and 1400 would give counts of 3, 2, 2 and 1, so
  // the stretch from 0 wins. One exactly a screen further on is outside.
  for (size_t first = 0, last = 0; first < met.size(); ++first) {
    while (last < met.size() && met[last] < met[first] + kScreenOfTravel) ++last;
    // Strictly more, which is what keeps the first of several that tie.
    if (static_cast<int>(last - first) > hardest.threats) {
      hardest = {.from = met[first], .threats = static_cast<int>(last - first)};
    }
  }
  return hardest;
}

// Adds its line to the measure of the checkpoints and can only turn that verdict down. The first
// heart box must come into view no later than the start of the hardest stretch.
void measure_heart_box(const Survey& survey, Measure& measure) {
  const Recording& recording = survey.recording;
  const KindId heart_box = survey.start.catalogue().find_kind("livebox_o");
  std::optional<double> first_heart;
  for (const Track* track : recording.tracks_of(survey.start, heart_box)) {
    if (const std::optional<int> seen = track->first_in_view(recording.views)) {
      const double at = recording.travel[static_cast<size_t>(*seen - 1)];
      // The smallest travel over all the boxes, whatever the order of their tracks. `value_or(at)`
      // lets the first one found stand for itself.
      first_heart = std::min(first_heart.value_or(at), at);
    }
  }
  const Stretch hardest = hardest_stretch(survey);
  std::string line = "the hardest stretch, with the most threats coming into view in a screen of travel: " +
                     std::to_string(hardest.threats) + " from " + px(hardest.from) + " px";
  if (!first_heart) {
    measure.holds = false;
    measure.findings.push_back(line + "; the route meets no heart box");
    return;
  }
  line += "; the first heart box comes into view at " + px(*first_heart) + " px";
  if (*first_heart > hardest.from) {
    measure.holds = false;
    line += ", after it";
  }
  measure.findings.push_back(line);
}

// The bosses --------------------------------------------------------------------------------------------

// The boss's health bar and the counters.
constexpr double kHud = 96;
constexpr double kLeastLastFight = 45 * kSecond;
constexpr double kLeastShareFramed = 0.95;

}  // namespace

// Tutorials are settled first, then the last fight, and only then the table of lands. What none of
// them knows keeps the defaults of an ordinary level but is marked as not in the game.
Standard standard_of(int room) {
  constexpr size_t kBossLevel = 10;
  constexpr double kLeastFirstTravel = 6000;
  // Each boss gives up a spell: the spider the second, the guard the fourth, the mountain boss the third,
  // the pyramid boss the fifth and the graveyard's the sixth.
  static const std::vector<int> kSpellsAtBoss[] = {{0}, {0, 1}, {0, 1, 3}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
  const Standard kBossRoom = {.least_travel = 0, .is_boss_room = true};
  if (room >= rooms::tutorial(1) && room <= rooms::tutorial(rooms::kTutorialCount)) {
    return {.least_travel = 0, .needs_skill = false};
  }
  Standard standard = kBossRoom;
  if (room == rooms::room7) {
    standard.spells = {0, 1, 2, 3, 4, 5};
    standard.is_last_fight = true;
    return standard;
  }
  standard = {.is_in_the_game = false};
  for (size_t land = 0; land < all_lands().size(); ++land) {
    const std::span<const Level> levels = all_lands()[land].levels;
    const auto level = std::ranges::find(levels, room, &Level::room);
    if (level == levels.end()) continue;
    const auto index = static_cast<size_t>(level - levels.begin());
    // Counted from 0, so this is the eleventh level of a land.
    if (index == kBossLevel) {
      standard = kBossRoom;
      // Lands past the end of the list take its last entry: the fifth, the sixth and any after
      // them get spells 0 to 4.
      standard.spells = kSpellsAtBoss[std::min(land, std::size(kSpellsAtBoss) - 1)];
    }
    if (land == 0 && index < 2) standard = {.least_travel = kLeastFirstTravel, .needs_skill = false};
    // The door and the mark come last because the assignments above replace the whole standard and
    // would wipe them out.
    standard.door = level->door;
    standard.is_in_the_game = true;
  }
  return standard;
}

std::vector<KindId> chaser_kinds(const Catalogue& catalogue) {
  // The big mama once she has woken, and the spike balls. The wood balls and the snowballs come at her from
  // ahead, and the demon books from above.
  return {catalogue.find_kind("bigmama1a_o"), catalogue.find_kind("spikeballO")};
}

// The Survey refers to `start` and `route` and does not copy them, so both must outlive it.
Survey survey(const World& start, const InputScript& route) {
  Survey survey = {.start = start, .route = route, .standard = standard_of(start.room().number)};
  survey.threats = threats_in(start);
  // Threats known at the start are followed by handle. Families are followed by kind, which also
  // takes in what appears only later.
  Watch watch = {.families = chaser_kinds(start.catalogue()), .things = survey.threats};
  // `fight_of` and `measure_heart_box` read the tracks of these two kinds, which are not among the
  // chasers.
  watch.families.push_back(start.catalogue().find_kind("boss_o"));
  watch.families.push_back(start.catalogue().find_kind("livebox_o"));
  survey.recording = record_route(start, route, watch);
  return survey;
}

std::optional<Fight> fight_of(const Survey& survey) {
  const Recording& recording = survey.recording;
  // `first` starts one past the end and `last` at 0, so min and max can work on them directly. If
  // no boss comes into view, `last` stays below `first`, and that is the test for no fight.
  Fight fight = {.first = recording.frames() + 1};
  fight.bosses = recording.tracks_of(survey.start, survey.start.catalogue().find_kind("boss_o"));
  for (const Track* boss : fight.bosses) {
    const std::optional<int> in_view = boss->first_in_view(recording.views);
    // A boss that stays out of view does not stretch the fight, though it remains in the list of
    // bosses.
    if (!in_view) continue;
    fight.first = std::min(fight.first, *in_view);
    for (const Sighting& sighting : boss->seen) {
      // A sighting without hit points counts as standing. Once a boss has come into view, its
      // sightings off screen count toward the end as well.
      if (!sighting.hp || *sighting.hp > 0) fight.last = std::max(fight.last, sighting.frame);
    }
  }
  if (fight.last < fight.first) return std::nullopt;
  return fight;
}

int threats_met(const Survey& survey) { return static_cast<int>(threats_met_at(survey).size()); }

Measure measure_chases(const Survey& survey) {
  Measure measure;
  for (const KindId kind : chaser_kinds(survey.start.catalogue())) {
    for (const Track* chase : survey.recording.tracks_of(survey.start, kind)) {
      measure_chase(survey, *chase, measure);
    }
  }
  // Each chase leaves at least one finding, so none means that no chaser woke on this route.
  measure.is_asked = !measure.findings.empty();
  return measure;
}

Measure measure_drops(const Survey& survey) {
  Measure measure;
  const Recording& recording = survey.recording;
  int drops = 0;
  // Starts at 2, as each frame is compared with the one before. A `take_off` of 0 means that no
  // flight is being followed; a real one is 2 or more.
  for (int frame = 2, take_off = 0; frame <= recording.frames(); ++frame) {
    const auto at = [](const auto& by_frame, int when) { return by_frame[static_cast<size_t>(when - 1)]; };
    const bool is_there = at(recording.bodies, frame) && at(recording.bodies, frame - 1);
    // True of any ordinary step from one frame to the next, standing still included, and false
    // when she is moved too far at once or is not there.
    const bool is_a_jump =
        is_there && distance(at(recording.bodies, frame)->centre(),
                             at(recording.bodies, frame - 1)->centre()) < kMostStepInAFrame;
    // A jump in place or a change of lives breaks the flight off, or a restart at a checkpoint
    // would pass for a landing.
    if (!is_a_jump || at(recording.lives, frame) != at(recording.lives, frame - 1)) {
      take_off = 0;
    } else if (at(recording.stands, frame - 1) && !at(recording.stands, frame)) {
      // If she stands in frames 1 and 2, is in the air in 3 and 4 and stands in 5, the take-off is
      // 3 and the landing 5.
      take_off = frame;
    } else if (take_off != 0 && at(recording.stands, frame)) {
      // Counts every flight that ends on the ground; `measure_drop` adds a finding only for the
      // deep ones that she could not see.
      ++drops;
      measure_drop(recording, take_off, frame, measure);
      take_off = 0;
    }
  }
  // The summary goes in front but is made last, when the counts are known. Its own line is not yet
  // among the findings it counts.
  measure.findings.insert(measure.findings.begin(),
                          std::to_string(drops) + " take-offs, " + std::to_string(measure.findings.size()) +
                              " of them blind drops of " + px(kLeastDepth) + " px or more");
  return measure;
}

Measure measure_checkpoints(const Survey& survey) {
  Measure measure;
  const Recording& recording = survey.recording;
  // An empty recording must leave here, as the last entry of `travel` is read below.
  if (survey.standard.is_boss_room || recording.frames() == 0) {
    measure.is_asked = false;
    return measure;
  }
  World world = survey.start;
  const int placed = world.count(world.catalogue().find_kind("checkpoint_o"));
  std::vector<double> taken_at;
  // Holds the value for no checkpoint from the start, so the frames before the first one do not
  // count as taking it. The count of missed ones takes it off again.
  std::set<double> taken = {GameState::kNoCheckpoint};
  for (int frame = 1; frame <= recording.frames(); ++frame) {
    const double checkpoint = recording.checkpoints[static_cast<size_t>(frame - 1)];
    // Only the first time a checkpoint shows up counts, so coming back to one adds nothing.
    if (taken.insert(checkpoint).second) taken_at.push_back(recording.travel[static_cast<size_t>(frame - 1)]);
  }
  std::string line = "taken at";
  double last = 0;
  double widest = 0;
  // The end of the route closes the last gap. It is not a checkpoint, and the list in the finding
  // leaves it out.
  taken_at.push_back(recording.travel.back());
  for (size_t i = 0; i < taken_at.size(); ++i) {
    if (i + 1 < taken_at.size()) line += (i == 0 ? " " : ", ") + px(taken_at[i]);
    // Checkpoints at 3,000 and 7,500 px of a route of 13,000 px give gaps of 3,000, 4,500 and
    // 5,500 px; the last is over 5,000 px and fails.
    widest = std::max(widest, taken_at[i] - last);
    last = taken_at[i];
  }
  if (taken_at.size() == 1) line = "none taken";
  line += " px of " + px(recording.travel.back()) + "; the widest gap " + px(widest) + " px";
  if (widest > kWidestCheckpointGap) {
    measure.holds = false;
    line += ", over " + px(kWidestCheckpointGap);
  }
  measure.findings.push_back(line);
  const int missed = placed - static_cast<int>(taken.size() - 1);
  if (missed > 0) {
    measure.holds = false;
    measure.findings.push_back("the route misses " + std::to_string(missed) + " of the " +
                               std::to_string(placed) + " checkpoints");
  }
  measure_heart_box(survey, measure);
  return measure;
}

std::optional<Fight> fight_to_measure(const Survey& survey, Measure& measure) {
  if (!survey.standard.is_boss_room) {
    measure.is_asked = false;
    return std::nullopt;
  }
  std::optional<Fight> fight = fight_of(survey);
  if (!fight) {
    measure.holds = false;
    measure.findings.emplace_back("the route meets no boss");
  }
  return fight;
}

Measure measure_boss_framing(const Survey& survey) {
  Measure measure;
  const std::optional<Fight> fight = fight_to_measure(survey, measure);
  // The measure already says why: either it was not asked or it does not hold.
  if (!fight) return measure;
  const Recording& recording = survey.recording;
  const int first = fight->first;
  const int last = fight->last;
  int framed = 0;
  int seen = 0;
  std::optional<Sighting> worst;
  double worst_overhang = 0;
  for (const Track* boss : fight->bosses) {
    for (const Sighting& sighting : boss->seen) {
      if (sighting.frame < first || sighting.frame > last || (sighting.hp && *sighting.hp <= 0)) continue;
      const Box& view = recording.view_at(sighting.frame);
      // The strip under the health bar and the counters does not count as view.
      const Box below_hud = {view.left, view.top + kHud, view.right, view.bottom};
      const Box& box = sighting.box;
      // The furthest that the box sticks out on any one side: 20 px on the left and 6 px at the
      // top make 20. The 0.0 in the list gives exactly 0 for a box wholly inside, so comparing
      // with 0 below is exact.
      const double overhang = std::max({below_hud.left - box.left, box.right - below_hud.right,
                                        below_hud.top - box.top, box.bottom - below_hud.bottom, 0.0});
      // Counts sightings, so two bosses in the same frame count twice.
      ++seen;
      if (overhang == 0) ++framed;
      if (overhang > worst_overhang) {
        worst_overhang = overhang;
        worst = sighting;
      }
    }
  }
  // Without the cast this would divide whole numbers and give 0 for anything short of all.
  const double share = seen > 0 ? static_cast<double>(framed) / seen : 0;
  std::string line = "the fight lasts " + std::to_string(last - first + 1) +
                     " frames; the boss is wholly in view" + " below the HUD in " + percent(share) +
                     " of them";
  if (worst) {
    line += "; at worst " + px(worst_overhang) + " px outside it, at " + in_words(worst->box.centre()) +
            " in frame " + std::to_string(worst->frame);
  }
  measure.findings.push_back(line);
  measure.holds = share >= kLeastShareFramed;
  // Both the first and the last frame belong to the fight, hence the 1.
  if (survey.standard.is_last_fight && last - first + 1 < kLeastLastFight) {
    measure.holds = false;
    measure.findings.push_back("the last fight is shorter than " +
                               std::to_string(nearest_int(kLeastLastFight)) + " frames");
  }
  return measure;
}

// The one list behind `measure_level` and both halves of the table, so its order is the order of
// the columns. The span points into a static array and stays valid after the return. As long as
// all six are marked as not held, `measure_level` with `only_held` gives an empty list.
std::span<const Gauge> all_gauges() {
  static constexpr Gauge kGauges[] = {
      {"fixed rhythms", false, measure_rhythms},
      {"chases", false, measure_chases},
      {"blind drops", false, measure_drops},
      {"checkpoints", false, measure_checkpoints},
      {"boss in view", false, measure_boss_framing},
      {"standing still and casting", false, measure_boss_casting},
  };
  return kGauges;
}

std::vector<Measure> measure_level(const World& start, const InputScript& route, bool only_held) {
  World world = start;
  // The copy gives up its services and its picture making, while the caller's world keeps both.
  // The Survey below refers to this copy, which lives until the last gauge is done.
  world.services = {};
  world.set_makes_picture(false);
  const Survey surveyed = survey(world, route);
  std::vector<Measure> measures;
  for (const Gauge& gauge : all_gauges()) {
    if (!gauge.is_held && only_held) continue;
    measures.push_back(gauge.take(surveyed));
    measures.back().name = gauge.name;
  }
  return measures;
}

std::string idea_of(const Room& room) {
  // A room made in memory has no file.
  return std::filesystem::exists(room.file) ? TiledMap::load(room.file).text("idea") : "";
}

// `table_row` writes the same seven columns and then one for each gauge; a column added here must
// be added there in the same place.
std::string table_head() {
  std::string head = "| world | level | idea | travel, px | threats per 1,000 px | checkpoints | frames |";
  std::string rule = "|---|--:|---|--:|--:|--:|--:|";
  for (const Gauge& gauge : all_gauges()) {
    head += std::string(" ") + gauge.name + " |";
    rule += "---|";
  }
  return head + "\n" + rule;
}

std::string table_row(const World& start, const InputScript& route, const std::string& world,
                      const std::string& level) {
  constexpr double kPer = 1000;
  World quiet = start;
  quiet.services = {};
  quiet.set_makes_picture(false);
  const Survey surveyed = survey(quiet, route);
  const double travel = surveyed.recording.journey.travel();
  const std::string idea = idea_of(start.room());
  std::ostringstream row;
  row << "| " << world << " | " << level << " | " << idea << " | " << px(travel) << " | ";
  // Nine threats over 7,500 px give 9 * 1,000 / 7,500, printed as 1.20. A route without travel
  // gets 0.00 and no division.
  row << std::fixed << std::setprecision(2) << (travel > 0 ? threats_met(surveyed) * kPer / travel : 0);
  row << " | " << quiet.count(quiet.catalogue().find_kind("checkpoint_o")) << " | "
      << surveyed.recording.frames() << " |";
  for (const Gauge& gauge : all_gauges()) {
    const Measure measure = gauge.take(surveyed);
    // Whether it was asked comes first, since a measure that was not asked still says that it
    // holds.
    row << ' ' << (!measure.is_asked ? "-" : measure.holds ? "holds" : "fails") << " |";
  }
  return row.str();
}

}  // namespace thistlewick::playtest
