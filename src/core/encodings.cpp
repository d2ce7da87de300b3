/*
 * Turns bytes into base64 text and back, and into MD5 digests. Both base64 directions push bits in
 * at the low end of a word and take them off at the top of those still held, while MD5 pads a copy
 * of its input and mixes it into the digest block by block.
 */
#include "core/encodings.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace thistlewick {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kMd5Block = 64;

void md5_mix(std::array<uint32_t, 4>& digest, std::string_view block) {
  constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  std::array<uint32_t, 16> words{};
  for (size_t i = 0; i < kMd5Block; ++i) {
    // The first byte fills the lowest eight bits on any machine. Without the cast, a byte above
    // 0x7f could be sign-extended and spoil its neighbours.
    words[i / 4] |= uint32_t{static_cast<uint8_t>(block[i])} << (i % 4 * 8);
  }

  auto [a, b, c, d] = digest;
  for (uint32_t i = 0; i < kMd5Block; ++i) {
    const uint32_t round = i / 16;
    const std::array mixed = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    // All four candidates are worked out and the round picks one. At i = 16, round 1 gives 5 * 16
    // + 1 = 81, and 81 % 16 selects word 1.
    const std::array word = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const auto sine = static_cast<uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
    const uint32_t sum = a + mixed[round] + sine + words[word[round] % 16];
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[round][i % 4]);
  }
  digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d};
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  unsigned held = 0;
  for (const char byte : bytes) {
    bits = bits << 8U | static_cast<uint8_t>(byte);
    // Spent bits stay in the word above the held ones; the mask with 63 drops them.
    for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63U];
  }
  // Two or four bits may be left, and zeros fill them up to six. A single byte thus gives two
  // characters, which the resize extends to four with "==".
  if (held > 0) text += kAlphabet[bits << (6 - held) & 63U];
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  unsigned held = 0;
  // For text that is empty or all padding the search returns npos, and npos + 1 wraps to 0, which
  // leaves nothing to decode.
  for (const char character : text.substr(0, text.find_last_not_of('=') + 1)) {
    const size_t value = kAlphabet.find(character);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6U | static_cast<uint32_t>(value);
    for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8));
  }
  return bytes;
}

std::string md5_hex(std::string_view bytes) {
  std::string padded(bytes);
  padded += '\x80';
  // Leaves exactly eight bytes free at the end of a block for the length. An input of 55 bytes is
  // filled up to 56 and takes one block; 56 bytes no longer fit and are filled up to 120, for two.
  padded.resize((padded.size() + 8 + kMd5Block - 1) / kMd5Block * kMd5Block - 8);
  for (unsigned shift = 0; shift < 64; shift += 8) {
    padded += static_cast<char>(uint64_t{bytes.size()} * 8 >> shift);
  }

  std::array<uint32_t, 4> digest = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t at = 0; at < padded.size(); at += kMd5Block) {
    md5_mix(digest, std::string_view(padded).substr(at));
  }

  std::string hex;
  for (const uint32_t word : digest) {
    // Lowest byte first, but the high digit first within each byte: 0x67452301 comes out as
    // "01234567".
    for (const unsigned shift : {4U, 0U, 12U, 8U, 20U, 16U, 28U, 24U}) {
      hex += "0123456789abcdef"[word >> shift & 15U];
    }
  }
  return hex;
}

}  // namespace thistlewick
