/*
 * Reads the keys of one animated number into a list that is ordered by frame and never empty, and
 * blends between the two keys around a given frame.
 */
#include "bake/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/file_error.h"
#include "engine/text_lines.h"

namespace thistlewick::bake {
namespace {

// With a span of 40, "25%" is frame 10.
std::optional<double> parse_time(std::string_view text, double span) {
  if (!text.ends_with('%')) return parse_number(text);
  const std::optional<double> percent = parse_number(text.substr(0, text.size() - 1));
  if (!percent) return std::nullopt;
  return *percent / 100 * span;
}

}  // namespace

std::optional<Curve> Curve::parse(std::string_view text, double span, Ease ease) {
  const std::vector<std::string_view> words = split_words(text);
  if (words.empty()) return std::nullopt;
  // "0 20 0" over a span of 8 puts its keys at frames 0, 4 and 8. A single key divides by 1 and
  // lands on frame 0.
  const double even_step = span / static_cast<double>(std::max<size_t>(words.size() - 1, 1));

  Curve curve;
  curve.ease_ = ease;
  for (const std::string_view word : words) {
    const size_t colon = word.find(':');
    const bool timed = colon != std::string_view::npos;
    const std::optional<double> frame =
        timed ? parse_time(word.substr(0, colon), span) : even_step * static_cast<double>(curve.keys_.size());
    const std::optional<double> value = parse_number(timed ? word.substr(colon + 1) : word);
    if (!frame || !value || (!curve.keys_.empty() && *frame < curve.keys_.back().frame)) return std::nullopt;
    curve.keys_.push_back({*frame, *value});
  }
  return curve;
}

double Curve::at(double frame) const {
  // The tiny allowance lets a key that rounding put just after a frame count as reached. Of keys
  // on the same frame the last one wins, which makes a jump.
  const auto next = std::ranges::upper_bound(keys_, frame + 1e-9, {}, &Key::frame);
  if (next == keys_.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys_.end() || ease_ == Ease::kStep) return last.value;
  const double share = (frame - last.frame) / (next->frame - last.frame);
  // The cosine starts and ends gently: a share of 0.25 becomes about 0.15, and 0.5 stays 0.5.
  const double eased = ease_ == Ease::kLinear ? share : (1 - std::cos(share * std::numbers::pi)) / 2;
  return std::lerp(last.value, next->value, eased);
}

}  // namespace thistlewick::bake
