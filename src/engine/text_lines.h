#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thistlewick {

// The words of a list that is separated by white space or commas.
std::vector<std::string_view> split_words(std::string_view text);

// A line of a plain text file. Asking for a word that is missing or malformed throws a FileError.
struct TextLine {
  const std::string& file;
  int line;
  std::vector<std::string_view> words;

  std::string_view word(size_t index) const;
  double number(size_t index) const;
  int whole(size_t index, int lowest, int highest) const;
  [[noreturn]] void fail(const std::string& problem) const;
};

// Visits every line that has words before its "#", if it has one.
void for_each_line(std::string_view text, const std::string& file,
                   const std::function<void(const TextLine&)>& visit);

}  // namespace thistlewick
