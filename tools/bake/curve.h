#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace thistlewick::bake {

enum class Ease { kSmooth, kLinear, kStep };

// One animated number. Its keys are written as "VALUE" (spread evenly), "FRAME:VALUE" or "PERCENT%:VALUE".
class Curve {
 public:
  // `span` is the frame that 100 % stands for. Nothing if the text is malformed or runs backwards.
  static std::optional<Curve> parse(std::string_view text, double span, Ease ease);

  double at(double frame) const;

 private:
  struct Key {
    double frame;
    double value;
  };

  std::vector<Key> keys_;
  Ease ease_ = Ease::kSmooth;
};

}  // namespace thistlewick::bake
