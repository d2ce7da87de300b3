// The search keeps every foothold that she has got to unhurt. It takes the most promising, tries a few
// manoeuvres from it in copies of the world, and keeps where they end. Each visit makes a place less
// promising, so that it backs out of dead ends, tries other moments, and in the end goes everywhere.

#include "playtest/solver.h"

#include <ctime>
#include <deque>
#include <queue>
#include <unordered_map>
#include <utility>

#include "core/find_witch.h"
#include "core/game_state.h"
#include "core/witch.h"
#include "playtest/route.h"
#include "playtest/solver_manoeuvres.h"

namespace thistlewick::playtest {
namespace {

constexpr int kTriesPerVisit = 8;
constexpr size_t kWorldsKept = 300;
constexpr Vec2 kPlaceSize = {96, 64};
constexpr double kSpotSize = 24;  // of two that are in one spot in one frame, the better is kept
constexpr int kFramesPerOccasion = 60;

// All in frames of the way to the goal.
constexpr double kFrameCost = 0.15;
constexpr double kLifeCost = 900;
constexpr double kPlaceVisitCost = 5;
constexpr double kOccasionVisitCost = 15;
constexpr double kMomentVisitCost = 4;
constexpr double kGoalWorth = 150;
constexpr double kFightStage = 240;  // in a fight, the same place is a new one after this much progress

uint64_t hash_of(std::initializer_list<int> numbers) {
  uint64_t hash = 0;
  for (const int number : numbers) hash = Random(hash + static_cast<uint64_t>(number)).next();
  return hash;
}

// Where coins lie thick each must be worth less, or the search would rather go back for them than on.
double coin_worth_in(const World& world) {
  constexpr double kOneAtMost = 12;
  constexpr double kAllAtMost = 1200;
  return std::min(kOneAtMost, kAllAtMost / (1 + world.count(world.catalogue().find_kind("coin_o"))));
}

// A game under way.
struct Run {
  World world;
  Keys held;
  size_t goal = 0;
};

class Search {
 public:
  Search(const World& start, const SolverOptions& options, std::ostream& log)
      : fate_(start.catalogue()),
        goals_(options.heeds_waypoints ? goals_of(start) : std::vector{goals_of(start).back()}),
        coin_worth_(coin_worth_in(start)),
        options_(options),
        log_(log),
        random_(options.luck),
        start_{start},
        trial_{start} {
    start_.world.services = {};
    start_.world.set_makes_picture(false);
    may_lose_lives_ = std::ranges::count(goals_, Goal::Task::kBeat, &Goal::task) > 0;
  }

  std::optional<InputScript> run() {
    constexpr double kSecondsBetweenNews = 5;
    if (find_witch(start_.world) == nullptr) throw std::runtime_error("the room has no witch");
    witch_ = find_witch(start_.world)->handle();
    keep(start_, kNoParent, {});
    double next_news = kSecondsBetweenNews;
    while (!has_won_ && seconds() < options_.seconds) {
      visit(take_most_promising());
      if (seconds() < next_news) continue;
      log_ << nearest_int(next_news) << " s: at " << in_words(moments_[furthest_].position) << ", making for "
           << goals_[moments_[furthest_].goal].in_words << '\n';
      next_news += kSecondsBetweenNews;
    }
    if (has_won_) return script_to(moments_.size() - 1);
    tell_where_stuck();
    return std::nullopt;
  }

 private:
  static constexpr size_t kNoParent = ~size_t{0};

  // She is at a foothold, after these steps from an earlier moment.
  struct Moment {
    size_t parent = kNoParent;
    std::vector<Keys> steps;
    size_t goal = 0;
    Vec2 position;
    double effort_left = 0;
    double cost = 0;
    uint64_t place = 0;
    uint64_t occasion = 0;  // that place at about that time
    int visits = 0;
    std::unique_ptr<Run> run;  // only while it is among those last used
  };
  struct Leg {
    Guide guide;
    double base;  // keeps the cost falling from one goal to the next
  };
  struct Harm {
    Vec2 place;
    std::string by;
  };
  using Ranked = std::pair<double, size_t>;

  double seconds() const { return static_cast<double>(std::clock() - began_) / CLOCKS_PER_SEC; }

  // Says whether she is still fit to go on.
  bool play_step(Run& run, Keys keys, InputScript& script) const {
    World& world = run.world;
    write_step(world, std::exchange(run.held, keys), keys, script);
    for (int frame = 0; frame < kFramesPerStep && !fate_.has_won(world); ++frame) {
      const int fewest_lives = may_lose_lives_ ? 1 : counters(world).lives;
      world.frame(script.events_at(world.frame_count() + 1));
      if (counters(world).lives < fewest_lives || fate_.has_died(world)) return false;
      // The castle guard's door restarts the room if it lands on her, and a new witch appears.
      if (const Instance* witch = find_witch(world); witch != nullptr && witch->handle() != witch_) {
        return false;
      }
      while (goals_[run.goal].is_met(world)) ++run.goal;
    }
    return true;
  }

  const Leg& leg_of(Run& run, Vec2 position) {
    while (legs_.size() <= run.goal) {
      const Goal& goal = goals_[legs_.size()];
      const double reached =
          legs_.empty() ? 0 : legs_.back().base + coin_worth_ * legs_.back().guide.coins_passed(-1);
      // A goal that was met in passing needs no guide of its own.
      Guide guide(run.world, goals_[run.goal]);
      if (!guide.knows_a_way()) {
        log_ << "no jump seems to lead from " << in_words(position) << " to " << goal.in_words << '\n';
      }
      const double base = reached - guide.effort_left(run.world, position) - kGoalWorth;
      legs_.resize(run.goal + 1, {std::move(guide), base});
    }
    return legs_[run.goal];
  }

  void keep(Run& run, size_t parent, const std::vector<Keys>& steps) {
    World& world = run.world;
    const Vec2 position = find_witch(world)->position();
    const Leg& leg = leg_of(run, position);
    const double left = leg.guide.effort_left(world, position);
    const int lives_lost = kFullLives - counters(world).lives;
    const double cost = leg.base + left +
                        coin_worth_ * (leg.guide.coins_passed(left) - game_state(world).gold) +
                        kFrameCost * world.frame_count() + kLifeCost * lives_lost;
    const bool is_fight = goals_[run.goal].task == Goal::Task::kBeat;
    const uint64_t place =
        hash_of({floor_int(position.x / kPlaceSize.x), floor_int(position.y / kPlaceSize.y),
                 static_cast<int>(run.goal), lives_lost, is_fight ? floor_int(left / kFightStage) : 0});

    const uint64_t spot =
        hash_of({floor_int(position.x / kSpotSize), floor_int(position.y / kSpotSize), world.frame_count()});
    const auto [cheapest, is_new] = cheapest_.try_emplace(place ^ spot, cost);
    if (!is_new && cheapest->second <= cost) return;
    cheapest->second = cost;

    moments_.push_back({parent, steps, run.goal, position, left, cost, place,
                        place + 1 + static_cast<uint64_t>(world.frame_count() / kFramesPerOccasion)});
    const Moment& furthest = moments_[furthest_];
    if (run.goal > furthest.goal || (run.goal == furthest.goal && left < furthest.effort_left)) {
      furthest_ = moments_.size() - 1;
    }
    queue_.emplace(rank_of(moments_.back()), moments_.size() - 1);
  }

  double rank_of(const Moment& moment) {
    return moment.cost + kPlaceVisitCost * visits_[moment.place] +
           kOccasionVisitCost * visits_[moment.occasion] + kMomentVisitCost * moment.visits;
  }

  // A rank only ever rises, so one that is out of date is put right when it comes to the top.
  size_t take_most_promising() {
    for (;;) {
      const auto [rank, index] = queue_.top();
      const double now = rank_of(moments_[index]);
      if (now <= rank) return index;
      queue_.pop();
      queue_.emplace(now, index);
    }
  }

  // Plays up to the moment from the latest one before it whose world is still at hand.
  const Run& run_at(size_t index) {
    Moment& moment = moments_[index];
    if (moment.parent == kNoParent) return start_;
    if (moment.run) return *moment.run;
    moment.run = std::make_unique<Run>(run_at(moment.parent));
    InputScript script;
    for (const Keys keys : moment.steps) play_step(*moment.run, keys, script);
    with_worlds_.push_back(index);
    if (with_worlds_.size() > kWorldsKept) {
      moments_[with_worlds_.front()].run.reset();
      with_worlds_.pop_front();
    }
    return *moment.run;
  }

  void visit(size_t index) {
    const Run& from = run_at(index);
    Moment& moment = moments_[index];
    const int failures = visits_[moment.place]++;
    ++visits_[moment.occasion];
    const bool is_first_visit = moment.visits++ == 0;
    const bool is_fight = goals_[from.goal].task == Goal::Task::kBeat;
    for (int i = 0; i < kTriesPerVisit && !has_won_; ++i) {
      trial_ = from;
      const Guide& guide = legs_[from.goal].guide;
      attempt(index, is_first_visit && i == 0
                         ? Manoeuvre::run(guide.better_side(trial_.world, moment.position))
                         : Manoeuvre::at_random(trial_.world, guide, is_fight, failures, random_));
    }
  }

  void attempt(size_t from, Manoeuvre manoeuvre) {
    World& world = trial_.world;
    std::vector<Keys> steps;
    InputScript script;
    Vec2 last_seen = moments_[from].position;
    while (const std::optional<Keys> keys = manoeuvre.next_keys(world, trial_.held)) {
      for (int repeat = 0; repeat < (options_.has_slow_hands ? 2 : 1); ++repeat) {
        steps.push_back(*keys);
        if (!play_step(trial_, *keys, script)) return note_harm(last_seen);
      }
      if (fate_.has_won(world)) {
        has_won_ = trial_.goal + 1 == goals_.size();
        if (has_won_) moments_.push_back({from, steps});
        return;
      }
      Instance* witch = find_witch(world);
      if (witch == nullptr) continue;
      last_seen = witch->position();
      if (has_footing(*witch)) keep(trial_, from, steps);
    }
  }

  // Only the end of a failing search is worth the time that it takes to look for the culprit.
  void note_harm(Vec2 last_seen) {
    constexpr double kLastShare = 0.9;
    if (seconds() < options_.seconds * kLastShare) return;
    const Instance* witch = find_witch(trial_.world);
    if (witch == nullptr) witch = trial_.world.first(trial_.world.catalogue().find_kind("oPlayer_dies_o"));
    const Vec2 place = witch != nullptr ? witch->position() : last_seen;
    harms_.push_back({place, suspects_near(trial_.world, place)});
  }

  void tell_where_stuck() {
    constexpr double kNearby = 900;
    const Moment& furthest = moments_[furthest_];
    log_ << "stuck at " << in_words(furthest.position) << " in frame "
         << run_at(furthest_).world.frame_count() << ", making for " << goals_[furthest.goal].in_words
         << '\n';
    std::map<std::string, std::vector<Vec2>> places;
    for (const Harm& harm : harms_) {
      if (distance(harm.place, furthest.position) < kNearby) places[harm.by].push_back(harm.place);
    }
    for (const auto& [culprit, where] : places) {
      log_ << "  hurt " << where.size() << " times by " << culprit << ", as at " << in_words(where.back())
           << '\n';
    }
    if (places.empty()) log_ << "  nothing hurt her there: the way on is too high, too far or shut\n";
  }

  InputScript script_to(size_t index) const {
    std::vector<Keys> steps;
    for (; index != kNoParent; index = moments_[index].parent) {
      steps.insert(steps.begin(), moments_[index].steps.begin(), moments_[index].steps.end());
    }
    Run run = start_;
    InputScript script;
    for (const Keys keys : steps) play_step(run, keys, script);
    // Letting go marks the end, so that whoever plays the route plays all of it and is left with no key down.
    const int end = static_cast<int>(steps.size()) * kFramesPerStep + 1;
    for (const int key : {key::kLeft, key::kRight, key::kUp, key::kDown, key::kSpace}) {
      if (run.world.input.held(key)) script.key_up(end, key);
    }
    if (script.last_frame() < end) script.key_up(end, key::kRight);
    return script;
  }

  const Fate fate_;
  const std::vector<Goal> goals_;
  const double coin_worth_;
  const SolverOptions options_;
  const std::clock_t began_ = std::clock();
  std::ostream& log_;
  Random random_;
  Run start_;
  Run trial_;
  Handle witch_;
  bool may_lose_lives_ = false;
  bool has_won_ = false;

  std::deque<Leg> legs_;
  std::deque<Moment> moments_;
  std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> queue_;
  std::unordered_map<uint64_t, int> visits_;
  std::unordered_map<uint64_t, double> cheapest_;
  std::deque<size_t> with_worlds_;
  size_t furthest_ = 0;
  std::vector<Harm> harms_;
};

}  // namespace

std::optional<InputScript> solve(const World& start, const SolverOptions& options, std::ostream& log) {
  return Search(start, options, log).run();
}

}  // namespace thistlewick::playtest
