#pragma once

#include <array>

namespace thistlewick {

inline constexpr int kSpellCount = 6;

// Of spells 2 to 6. The first spell is always open.
inline constexpr std::array kSpellLocks = {"spellGVlock", "spellCMlock", "spellKClock", "spellEDlock",
                                           "spellGYlock"};

// The fields of guishootchoose.
struct SpellEnergy {
  int power0 = 3;  // casts of the paid spells in hand, less one: a cast is allowed at 0
};

}  // namespace thistlewick
