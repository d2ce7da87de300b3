/*
 * Cuts plain text into lines and words, and reads words as numbers within limits. Words are views
 * into the caller's text, so that text must outlive them. The readers build on each other, whole()
 * on number() on word(), and each reports trouble through fail(), which throws with the file and
 * line.
 */
#include "engine/text_lines.h"

#include "engine/file_error.h"
#include "engine/ranges.h"

namespace thistlewick {

std::vector<std::string_view> split_words(std::string_view text) {
  const auto is_separator = [](char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
  };
  std::vector<std::string_view> words;
  const auto* start = ranges::find_if_not(text, is_separator);
  while (start != text.end()) {
    const auto* end = std::find_if(start, text.end(), is_separator);
    words.emplace_back(start, static_cast<size_t>(end - start));
    // Skipping the whole run of separators means that "1, 2" gives two words and no empty one
    // between them.
    start = std::find_if_not(end, text.end(), is_separator);
  }
  return words;
}

void TextLine::fail(const std::string& problem) const { throw FileError(file, line, problem); }

std::string_view TextLine::word(size_t index) const {
  if (index >= words.size()) fail("the line ends too soon");
  return words[index];
}

double TextLine::number(size_t index) const {
  const std::optional<double> value = parse_number(word(index));
  if (!value) fail("\"" + std::string(word(index)) + "\" is not a number");
  return *value;
}

int TextLine::whole(size_t index, int lowest, int highest) const {
  const double value = number(index);
  // The range is checked while the value is still a double, so the cast below cannot overflow.
  if (value != std::floor(value) || value < lowest || value > highest) {
    fail(std::string(word(index)) + " is not a whole number from " + std::to_string(lowest) + " to " +
         std::to_string(highest));
  }
  return static_cast<int>(value);
}

void for_each_line(std::string_view text, const std::string& file,
                   const std::function<void(const TextLine&)>& visit) {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view content = text.substr(0, text.find('\n'));
    // The last line may lack a line break, and then size() + 1 would reach past the end.
    text.remove_prefix(std::min(content.size() + 1, text.size()));
    const TextLine line = {file, number, split_words(content.substr(0, content.find('#')))};
    if (!line.words.empty()) visit(line);
  }
}

}  // namespace thistlewick
