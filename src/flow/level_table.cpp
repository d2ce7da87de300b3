/*
 * Holds the level data that the button and door definers loop over. Rows are in playing order, and
 * that order carries meaning: a row's index becomes its button's number, and its opens_lock guards
 * the button of the row after it. The strings are the names under which kinds and locks are looked
 * up, so a changed spelling has to be changed wherever else the name is used. Everything is
 * constant and static, so spans and pointers into it stay good for the whole run.
 */
#include "flow/level_table.h"

#include "core/menu_rooms.h"

namespace thistlewick {
namespace {

using Way = Level::WayOn;

// Loading room, room, button, timer, door, overlay, and the lock that finishing it opens.
constexpr Level kGreenland[] = {
    {20, 21, "lvl1_1_SO", "transtimerrainland1", "object75", "togreenlandcave1", "lockGL2"},
    {22, 23, "lvl1_2_SO", "timercave1", "togreenland1", "toGL2", "lockGL3"},
    {24, 25, "lvl1_3_SO", "timerGL1", "toRAINLAND2", "toGL3", "lockGL4"},
    {26, 27, "lvl_rainland2", "timerRL2", "toRainland3", "toGL4", "lockGL5"},
    {28, 29, "toRainland3M", "timerRL3", "toRainland4", "toGL5", "lockGL6"},
    {30, 31, "toRainland4vl", "timerRL4", "torainland5", "toGL6", "lockGL7"},
    {32, 33, "torainland5lvl", "timerRL5", "torainland6", "toGL7", "lockGL8"},
    {34, 35, "torainland6_lvl", "timerRL6", "torainland7", "toGL8", "lockGL9"},
    {36, 37, "totainland7_lvl", "timerRL7", "torainland8", "toGL9", "lockGL10"},
    {38, 39, "torainland8_lvl", "timeRL8", "tospiderboss1", "toGL10", "lockGLboss"},
    {40, 41, "tospiderboss1_lvl", "timeRLboss", "backfromGL"},
};

// Loading rooms and rooms form two separate blocks here, so a room is its loading room plus 11: 42
// leads to 53 and 52 to 63. The overlays carry the number of the next level, as the locks do, so
// the first row has "toCA2" with "lockCA2". In Greenland they run one behind, with "toGL2" beside
// "lockGL3". The first four buttons carry on Greenland's numbering, which makes "lvl1_4_SO" this
// land's first.
constexpr Level kCastle[] = {
    {42, 53, "lvl1_4_SO", "timerGC1", "fromcasle", "toCA2", "lockCA2"},
    {43, 54, "lvl1_5_SO", "timerGC2", "toroom1", "toCA3", "lockCA3"},
    {44, 55, "lvl1_6_SO", "timerGC3", "tocastle4", "toCA4", "lockCA4"},
    {45, 56, "lvl1_7_SO", "timerGC4", "tocastle5", "toCA5", "lockCA5"},
    {46, 57, "to_castle5", "timerGC5", "tocastle6", "toCA6", "lockCA6"},
    {47, 58, "tocastle6_O", "timerGC6", "tocastle7", "toCA7", "lockCA7"},
    {48, 59, "tocastle7_lvl", "timerGC7", "tocastle8", "toCA8", "lockCA8"},
    {49, 60, "tocastle8_lvl", "timerGC8", "tocastle9", "toCA9", "lockCA9"},
    {50, 61, "tocastle9_lvl", "timerGC9", "tocastle10", "toCA10", "lockCA10"},
    {51, 62, "tocastle10_lvl", "timerGC10", "to_boss_guard", "toCAboss", "lockCAboss"},
    {52, 63, "tocastleboss", "timerGCboss", "backfromGL"},
};

// Same layout as the castle, with a room at its loading room plus 11. Button and door names come
// close to each other: "toCMboss" is the tenth level's door, while "toCMboss_lvl" is the eleventh
// level's button.
constexpr Level kColdMountain[] = {
    {64, 75, "lvl1uth", "timerCM1", "tocave1", "toCM2", "lockCM2"},
    {65, 76, "lvl2uth", "timerCM2", "toroom3", "toCM3", "lockCM3"},
    {66, 77, "lvl3uth", "timerCM3", "toroom4", "toCM4", "lockCM4"},
    {67, 78, "lvl4uth", "timerCM4", "toroom5", "toCM5", "lockCM5"},
    {68, 79, "lvl5uth", "timerCM5", "toroom6", "toCM6", "lockCM6"},
    {69, 80, "lvl6uth", "timerCM6", "toupthehillr7", "toCM7", "lockCM7"},
    {70, 81, "upthehills7_o", "timerCM7", "tocold7", "toCM8", "lockCM8"},
    {71, 82, "tocoldmountain8_lvl", "timerCM8", "tocold8", "toCM9", "lockCM9"},
    {72, 83, "tocoldlvl9", "timerCM9", "tocold9", "toCM10", "lockCM10"},
    {73, 84, "tocoldlvl10", "timerCM10", "toCMboss", "toCMking", "lockCMboss"},
    {74, 85, "toCMboss_lvl", "timerCMboss", "backfromGL"},
};

// Again a room is its loading room plus 11. The numbers inside the button names don't give the
// place in the land: "desertlvl2O" belongs to the sixth level, and the second has "desert1_2_o".
// Go by the row.
constexpr Level kDesert[] = {
    {86, 97, "desertlvl1O", "timerED1", "doordesert2", "toED2", "lockED2"},
    {87, 98, "desert1_2_o", "timerED2", "todesert3door", "toED3", "lockED3"},
    {88, 99, "todesert3men", "timerED3", "todesert4", "toED4", "lockED4"},
    {89, 100, "todesert4_lvl", "timerED4", "todesert5", "toED5", "lockED5"},
    {90, 101, "todesert5_lvl", "timerED5", "toPYRamid1", "toED6", "lockED6"},
    {91, 102, "desertlvl2O", "timerED6", "toPY2", "toED7", "lockED7"},
    {92, 103, "toPY2O", "timerED7", "topy3", "toED8", "lockED8"},
    {93, 104, "toPY3_O", "timerED8", "toPY4", "toED9", "lockED9"},
    {94, 105, "toPY4_o", "timerED9", "toPY5", "toED10", "lockED10"},
    {95, 106, "toPY5_o", "timerED10", "toPYboss11", "toEDboss", "lockEDboss"},
    {96, 107, "toPYboss_o", "timerEDboss", "backfromGL"},
};

// Here the ending "_lvl" marks the doors and the bare name the buttons, the reverse of
// "tocastle8_lvl" and its like in the castle. "toGY2_lvl" is the door out of the first level, and
// "toGY2" is the button of the second.
constexpr Level kGraveyard[] = {
    {108, 119, "toGY1", "timerGY1", "toGY2_lvl", "winGY2", "lockGY2"},
    {109, 120, "toGY2", "timerGY2", "toGY3_lvl", "winGY3", "lockGY3"},
    {110, 121, "toGY3", "timerGY3", "toGY4_lvl", "winGY4", "lockGY4"},
    {111, 122, "toGY4", "timerGY4", "toGY5_lvl", "winGY5", "lockGY5"},
    {112, 123, "toGY5", "timerGY5", "toGY6_lvl", "winGY6", "lockGY6"},
    {113, 124, "toGY6", "timerGY6", "toGY7_lvl", "winGY7", "lockGY7"},
    {114, 125, "toGY7", "timerGY7", "toGY8_lvl", "winGY8", "lockGY8"},
    {115, 126, "toGY8", "timerGY8", "toGY9_lvl", "winGY9", "lockGY9"},
    {116, 127, "toGY9", "timerGY9", "toGY10_lvl", "winGY10", "lockGY10"},
    {117, 128, "toGY10", "timerGY10", "toGYboss_lvl", "winGYboss", "lockGYboss"},
    {118, 129, "toGYboss", "timerGYboss", "backfromGL"},
};

// Seven levels, so a room is its loading room plus 7: 130 leads to 137. The fifth and sixth rows
// are the only ones in the table whose overlays skip the next loading room. The last row has a
// door of its own, "backfromLW", where the five lands above share "backfromGL".
constexpr Level kLostWorld[] = {
    {130, 137, "toLW1", "timerLW1", "towLW2", "wLW2", "lockLW2"},
    {131, 138, "toLW2", "timerLW2", "towLW3", "wLW3", "lockLW3"},
    {132, 139, "toLW3", "timerLW3", "towLW4", "wLW4", "lockLW4"},
    {133, 140, "toLW4", "timerLW4", "towLW5", "wLW5", "lockLW5"},
    {134, 141, "toLW5", "timerLW5", "towLW6", "wLW6", "lockLW6", Way::kStraightIn},
    {135, 142, "toLW6", "timerLW6", "towLW7", "wLW7", "lockLW7", Way::kStraightInOrFirstMap},
    {136, 143, "toLW7", "timerLW7", "backfromLW"},
};

// Rooms count down while loading rooms count up, so the two add up to 297 in each row: 149 with
// 148, 153 with 144. The last row has an overlay like the others, so its door comes from the same
// loop as theirs and not from the shared "backfrom" doors.
constexpr Level kOutpost[] = {
    {149, 148, "toOutP1", "timerOP1", "dooroutpost2", "toOP2", "lockOP2"},
    {150, 147, "toOutP2", "timerOP2", "dooroutpost3", "toOP3", "lockOP3"},
    {151, 146, "toOutP3", "timerOP3", "dooroutpost4", "toOP4", "lockOP4"},
    {152, 145, "toOutP4", "timerOP4", "dooroutpost5", "toOP5", "lockOP5"},
    {153, 144, "toOutP5", "timerOP5", "dooroutpost6", "toOP6", "lockOP6"},
};

// Counts in opposite directions as the outpost does, here with a sum of 317: 159 with 158, 163
// with 154. Only the first row asks its overlay to stop every sound on the way to the next level.
constexpr Level kDesert2[] = {
    {159, 158, "toDesof1", "timerRD1", "doordes2_2", "toDes2_2", "lockDes2_2", Way::kInSilence},
    {160, 157, "toDesof2", "timerRD2", "doordes2_3", "toDes2_3", "lockDes2_3"},
    {161, 156, "toDesof3", "timerRD3", "doordes2_4", "toDes2_4", "lockDes2_4"},
    {162, 155, "toDesof4", "timerRD4", "doordes2_5", "toDes2_5", "lockDes2_5"},
    {163, 154, "toDesof5", "timerRD5", "doordes2_6", "toDes2_6", "lockDes2_6"},
};

// The rooms come before their loading rooms, each four lower: 168 leads to 164. The first three
// rooms also have names in level_table.h, which doors and buttons use to go there directly, so a
// renumbering has to reach both places.
constexpr Level kFirelands[] = {
    {168, 164, "toFireworld1", "timerFi1", "doorfire2", "toFire2", "lockFire2"},
    {169, 165, "toFireworld2", "timerFi2", "doorfire3", "toFire3", "lockFire3"},
    {170, 166, "toFireworld3", "timerFi3", "doorfire4", "toFire4", "lockFire4"},
    {171, 167, "toFireworld4", "timerFi4", "doorfire5", "toFire5", "lockFire5"},
};

// The first five lands return to the map level_select and the last four to level_select1. Each
// span takes its length from its array, so a row added to a land needs no count changed here.
constexpr Land kLands[] = {
    {"greenland", rooms::level_select_GL, rooms::level_select, kGreenland},
    {"castle", rooms::level_sel_cas, rooms::level_select, kCastle},
    {"coldmountain", rooms::level_select_uth, rooms::level_select, kColdMountain},
    {"desert", rooms::level_select_desert, rooms::level_select, kDesert},
    {"graveyard", rooms::level_select_GY, rooms::level_select, kGraveyard},
    {"lostworld", rooms::SelLW1, rooms::level_select1, kLostWorld},
    {"outpost", rooms::level_select_OP, rooms::level_select1, kOutpost},
    {"desert2", rooms::level_select_desert2, rooms::level_select1, kDesert2},
    {"firelands", rooms::level_select_Fire, rooms::level_select1, kFirelands},
};

}  // namespace

std::span<const Land> all_lands() { return kLands; }

}  // namespace thistlewick
