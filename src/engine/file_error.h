#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ranges.h"

namespace thistlewick {

// A mistake in a file that someone wrote by hand. what() is one line: "file:line: what is wrong".
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
  FileError(const std::string& file, int line, const std::string& problem)
      : FileError(file + ":" + std::to_string(line), problem) {}
};

inline std::string read_whole_file(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path, error)) throw FileError(path.string(), "cannot be read");
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

// The line, counted from 1, on which a byte of a text stands.
inline int line_at(std::string_view text, std::ptrdiff_t offset) {
  const std::string_view before = text.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  return 1 + static_cast<int>(ranges::count(before, '\n'));
}

// Nothing, unless the whole text is one finite number: in decimals, with no space and no plus sign in front.
// The game never changes the locale, so a point is the decimal point.
inline std::optional<double> parse_number(std::string_view text) {
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) != 0 ||
      text.find_first_of("xX") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string whole(text);
  char* stop = nullptr;
  errno = 0;
  const double value = std::strtod(whole.c_str(), &stop);
  if (errno == ERANGE || stop != whole.c_str() + whole.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace thistlewick
