#pragma once

#include <map>
#include <memory>
#include <string>

// What the game asks of the machine that it runs on. Each base class does nothing at all, which is what a
// copy of the world that only explores should be given.
namespace thistlewick {

class Canvas;
class Input;

// Files in the working folder.
class Storage {
 public:
  struct Reading {
    enum class Result { kRead, kMissing, kUnreadable };
    Result result = Result::kMissing;
    std::string bytes;
  };

  virtual ~Storage() = default;
  virtual Reading read(const std::string& /*file*/) { return {}; }
  // Whatever happens, the file afterwards holds either its old bytes or the new ones.
  virtual void replace(const std::string& /*file*/, const std::string& /*bytes*/) {}
  virtual void remove(const std::string& /*file*/) {}
};

// Files that last as long as it does.
class MemoryStorage : public Storage {
 public:
  Reading read(const std::string& file) override {
    return files.contains(file) ? Reading{Reading::Result::kRead, files.at(file)} : Reading{};
  }
  void replace(const std::string& file, const std::string& bytes) override { files[file] = bytes; }
  void remove(const std::string& file) override { files.erase(file); }

  std::map<std::string, std::string> files;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual void show_message_and_wait(const std::string& /*text*/) {}
  virtual void show_message(const std::string& /*text*/) {}
  virtual void open_web_page(const std::string& /*address*/) {}
};

// Every call returns at once.
class Adverts {
 public:
  struct Consent {
    double GDPR;
    double COPPA;
  };

  virtual ~Adverts() = default;
  virtual void start_consent(const std::string& /*publisher*/) {}
  virtual void initialise(const std::string& /*application*/) {}
  virtual void set_up_interstitial(const std::string& /*unit*/) {}
  virtual void load_interstitial(Consent /*consent*/) {}
  virtual void show_interstitial() {}
  virtual void set_up_rewarded_video(const std::string& /*unit*/) {}
  virtual void load_rewarded_video(Consent /*consent*/) {}
  virtual bool is_rewarded_video_loaded() { return false; }
  virtual void show_rewarded_video() {}
  // While a shown video covers the screen. The game waits beneath it.
  virtual bool is_rewarded_video_showing() { return false; }
  // True once for each shown video that was watched to its end, which is when it pays.
  virtual bool take_reward() { return false; }
  // At the bottom centre of the screen.
  virtual void show_banner(const std::string& /*unit*/, Consent /*consent*/) {}
  // For a service that has no window of its own: once a frame, what the player did, before the room hears of
  // it, and then its drawing over the GUI layer.
  virtual void pass_frame(const Input& /*input*/) {}
  virtual void draw(Canvas& /*canvas*/) {}
};

struct Services {
  std::shared_ptr<Storage> storage = std::make_shared<Storage>();
  std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
  std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
};

}  // namespace thistlewick
