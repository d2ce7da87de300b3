#pragma once

#include "engine/catalogue.h"
#include "engine/services.h"

namespace thistlewick {

// An advertising service that never uses the network. It lays a small card of the game's own over the
// picture, while the game goes on underneath. A unit without an identifier shows nothing.
class LocalAdverts : public Adverts {
 public:
  explicit LocalAdverts(const Catalogue& catalogue);

  void set_up_interstitial(const std::string& unit) override { interstitial_.set_up(unit); }
  void load_interstitial(Consent /*consent*/) override { interstitial_.load(); }
  void show_interstitial() override { interstitial_.show(); }
  void set_up_rewarded_video(const std::string& unit) override { video_.set_up(unit); }
  void load_rewarded_video(Consent /*consent*/) override { video_.load(); }
  bool is_rewarded_video_loaded() override { return video_.is_loaded; }
  void show_rewarded_video() override { video_.show(); }
  void show_banner(const std::string& unit, Consent /*consent*/) override { shows_banner_ = !unit.empty(); }
  void draw(Canvas& canvas) override;

 private:
  // Each load is good for one showing.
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

  Unit interstitial_;
  Unit video_;
  SpriteId banner_;
  bool shows_banner_ = false;
};

}  // namespace thistlewick
