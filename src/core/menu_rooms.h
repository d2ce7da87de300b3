#pragma once

// The numbers of the rooms before the tutorial.
namespace thistlewick::rooms {

inline constexpr int creditintroBKG = 0;  // the splash
inline constexpr int loadintro = 1;       // consent
inline constexpr int intro = 2;           // the title
inline constexpr int epsiodesel = 3;
inline constexpr int level_select = 4;   // the world map of episode 1
inline constexpr int level_select1 = 5;  // and of episode 2
inline constexpr int level_select_GL = 6;
inline constexpr int SelLW1 = 7;
inline constexpr int level_select_uth = 8;
inline constexpr int level_sel_cas = 9;
inline constexpr int level_select_desert = 10;
inline constexpr int level_select_GY = 11;
inline constexpr int level_select_OP = 12;
inline constexpr int level_select_desert2 = 13;
inline constexpr int level_select_Fire = 14;

constexpr bool is_menu(int room) { return room >= intro && room <= level_select_Fire; }

}  // namespace thistlewick::rooms
