#pragma once

namespace thistlewick {

// While it lasts, standard error goes nowhere. The libraries under SDL write their own complaints there,
// many lines of them, where the game says one thing or nothing.
class HushedLibraries {
 public:
  HushedLibraries();
  ~HushedLibraries();
  HushedLibraries(const HushedLibraries&) = delete;
  HushedLibraries& operator=(const HushedLibraries&) = delete;

 private:
  int standard_error_;
};

}  // namespace thistlewick
