#pragma once

#include "engine/catalogue.h"
#include "engine/input.h"
#include "engine/services.h"

namespace thistlewick {

// An advertising service that never uses the network. It lays a small card of the game's own over the
// picture. A unit without an identifier shows nothing.
class LocalAdverts : public Adverts {
 public:
  // As long as a network's rewarded video runs, and as long as a fresh one takes to arrive after it.
  static constexpr int kVideoSeconds = 30;
  static constexpr int kVideoLoadSeconds = 10;

  explicit LocalAdverts(const Catalogue& catalogue);

  void set_up_interstitial(const std::string& unit) override { interstitial_.set_up(unit); }
  void load_interstitial(Consent /*consent*/) override { interstitial_.load(); }
  void show_interstitial() override { interstitial_.show(); }
  void set_up_rewarded_video(const std::string& unit) override { video_.set_up(unit); }
  void load_rewarded_video(Consent /*consent*/) override { video_.load(); }
  bool is_rewarded_video_loaded() override { return video_.is_loaded(); }
  void show_rewarded_video() override { video_.show(); }
  bool is_rewarded_video_showing() override { return video_.is_showing(); }
  bool take_reward() override { return video_.take_reward(); }
  void show_banner(const std::string& unit, Consent /*consent*/) override { shows_banner_ = !unit.empty(); }
  void pass_frame(const Input& input) override { video_.pass_frame(input); }
  void draw(Canvas& canvas) override;

 private:
  // Each load is good for one showing, and the game goes on beneath it.
  struct Unit {
    SpriteId card;
    Vec2 at;
    bool has_identifier = false;
    bool is_loaded = false;
    int frames_left = 0;

    void set_up(const std::string& identifier) { has_identifier = !identifier.empty(); }
    void load() { is_loaded = has_identifier; }
    void show();
    void draw(Canvas& canvas);
  };

  // Covers the room while it counts down, pays when it is over, and can be closed early for nothing. A load
  // takes a while.
  class Video {
   public:
    explicit Video(const Catalogue& catalogue);

    void set_up(const std::string& identifier) { has_identifier_ = !identifier.empty(); }
    void load();
    bool is_loaded() const { return is_loaded_; }
    void show();
    bool is_showing() const { return frames_left_ > 0; }
    bool take_reward() { return std::exchange(has_paid_, false); }
    void pass_frame(const Input& input);
    void draw(Canvas& canvas) const;

   private:
    bool is_closed_by(const Input& input) const;

    SpriteId card_;
    SpriteId close_button_;
    SpriteId timer_;
    SpriteId font_;
    bool has_identifier_ = false;
    bool is_loaded_ = false;
    int frames_to_load_ = 0;
    int frames_left_ = 0;
    bool has_paid_ = false;
  };

  Unit interstitial_;
  Video video_;
  SpriteId banner_;
  bool shows_banner_ = false;
};

}  // namespace thistlewick
