#include <gmock/gmock.h>

#include "engine/file_error.h"

namespace thistlewick {
namespace {

// Numbers in rooms and in the save file: one finite decimal number and nothing else.
TEST(ParseNumber, TakesOnlyAWholeFiniteDecimal) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},
      {"-2.5", -2.5},
      {".5", 0.5},
      {"3.", 3},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"0.1", 0.1},
      {"", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1x", std::nullopt},
      {"0x10", std::nullopt},
      {"1e999", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parse_number(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace thistlewick
