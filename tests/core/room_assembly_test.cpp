/*
 * Writes small maps as text, assembles each into a Room with the game catalogue, and checks the
 * placements and scenery that come out, or the error that a wrong map raises. The terrain tests
 * compare where edge sprites lie, so they depend on touching pieces being joined and on the order
 * of the objects deciding which piece lies on top. One test starts a Rig from ready-made things
 * instead, to see what appears beside them.
 */
#include "core/room_assembly.h"

#include <gmock/gmock.h>

#include "engine/file_error.h"
#include "rig.h"

namespace thistlewick {
namespace {

Room room_of(const std::string& objects) {
  const std::string text = "<map width='40' height='12' tilewidth='64' tileheight='64'>\n<objectgroup>\n" +
                           objects + "</objectgroup></map>";
  return assemble_room(*game_catalogue(), TiledMap::parse(text, "room.tmx"), 0, "room");
}

TEST(Rooms, ABrokenRoomIsRefusedWithItsFileAndLine) {
  for (const char* mistake : {"<object type='dragon' x='1' y='1'><point/></object>",
                              "<object type='ground' x='1' y='1' width='0' height='5'/>",
                              "<object type='ground' x='one' y='1' width='5' height='5'/>",
                              "<object type='ground' x='nan' y='1' width='5' height='5'/>",
                              "<object type='ground' x='1e99' y='1' width='5' height='5'/>",
                              "<object type='patrol' name='oTrys' x='1' y='1' width='5' height='5'/>",
                              "<object type='coins' x='1' y='1'><polyline points='0,0 5'/></object>",
                              "<object type='decor' name='nothing' x='1' y='1'><point/></object>",
                              "<object type='ground'></thing>"}) {
    EXPECT_THAT([&] { room_of(std::string("<object class='coin_o'><point/></object>\n") + mistake); },
                testing::ThrowsMessage<FileError>(testing::StartsWith("room.tmx:4: ")))
        << mistake;
  }
}

TEST(Rooms, ShorthandsAreSpelledOut) {
  Rig rig = {floor_piece(),
             {"wall", 1000, 440, 100, 200},
             {"killzone_o", 10, 20, 300, 40},
             patrol("boar_walk_o", 200, 600)};
  EXPECT_EQ(rig.first("killzone_o").bbox(), Box::sized(10, 20, 300, 40));
  EXPECT_EQ(rig.first("boar_walk_o").bbox().bottom, kFloorY);
  EXPECT_EQ(rig.first("turnleftmark_o").bbox().right, 800);
  EXPECT_EQ(rig.count("ground6_o"), 2) << "one in each open face of the wall, none in the floor";
  EXPECT_FALSE(rig.has("oTrys"));

  const Room room = room_of("<object type='coins' x='100' y='50'><polyline points='0,0 256,0'/></object>");
  // Coins stand 64 apart with both ends included: 256 / 64 + 1 = 5, the second at 100 + 64.
  ASSERT_EQ(room.placements.size(), 5U);
  EXPECT_EQ(room.placements[1].pose.position, (Vec2{164, 50}));
}

TEST(Rooms, TerrainHasNoEdgeWherePiecesMeet) {
  const auto sides_of = [](const std::string& objects) {
    return std::ranges::count(room_of(objects).scenery, game_catalogue()->find_sprite("meadow_side"),
                              &Scenery::sprite);
  };
  const std::string left = "<object type='ground' x='100' y='500' width='200' height='268'/>";
  // The joint at x 300 is closed over its whole height, which leaves the outer faces at 100 and
  // 500. In the second case the right piece starts 100 higher, so its left face stays open from y
  // 400 to 500 and adds a third edge.
  EXPECT_EQ(sides_of(left + "<object type='ground' x='300' y='500' width='200' height='268'/>"), 2);
  EXPECT_EQ(sides_of(left + "<object type='ground' x='300' y='400' width='200' height='368'/>"), 3);
}

TEST(Rooms, WhereTwoThemesMeetOneEndsOverTheOther) {
  const auto piece = [](const char* sort, int x, int y, int width, int height, const char* theme = nullptr) {
    std::string text = "<object type='" + std::string(sort) + "' x='" + std::to_string(x) + "' y='" +
                       std::to_string(y) + "' width='" + std::to_string(width) + "' height='" +
                       std::to_string(height) + "'";
    if (theme == nullptr) return text + "/>";
    return text + "><properties><property name='theme' value='" + theme + "'/></properties></object>";
  };
  // Where each of these sprites lies, by its left edge or its top.
  const auto edges = [](const std::string& objects, const char* sprite, bool upright) {
    std::vector<double> found;
    for (const Scenery& scenery : room_of(objects).scenery) {
      if (game_catalogue()->sprite(scenery.sprite).name == sprite) {
        found.push_back(upright ? scenery.at.x : scenery.at.y);
      }
    }
    std::ranges::sort(found);
    return found;
  };
  using testing::ElementsAre;
  const std::string meadow = piece("ground", 100, 500, 200, 268);
  const std::string castle = piece("ground", 300, 500, 200, 268, "castle");
  // The seam at 300 gets one edge, from the piece on the left, and not one from each.
  EXPECT_THAT(edges(meadow + castle, "meadow_side", true), ElementsAre(100, 300)) << "the left one's face";
  EXPECT_THAT(edges(meadow + castle, "castle_side", true), ElementsAre(500));
  const std::string wall = piece("wall", 100, 500, 200, 268);
  EXPECT_THAT(edges(wall + castle, "castle_side", true), ElementsAre(300, 500)) << "a wall keeps its faces";
  EXPECT_THAT(edges(wall + castle, "meadow_wall_side", true), ElementsAre(100));

  const std::string above = piece("ground", 100, 300, 200, 200, "castle");
  EXPECT_THAT(edges(meadow + above, "castle_bottom", false), ElementsAre(500)) << "the upper one's underside";

  const std::string field = piece("ground", 0, 500, 1000, 268);
  const std::string vault = piece("ground", 200, 600, 200, 100, "castle");
  EXPECT_THAT(edges(field + vault, "meadow_bottom", false), ElementsAre(600));
  EXPECT_THAT(edges(field + vault, "castle_bottom", false), ElementsAre(700));
  // The field stops at the vault's left side, 200, and at its own right end, 1000; its left end
  // lies on the room's border and gets no edge.
  EXPECT_THAT(edges(field + vault, "meadow_side", true), ElementsAre(200, 1000));
  EXPECT_THAT(edges(field + vault, "castle_side", true), ElementsAre(400));
  EXPECT_THAT(edges(vault + field, "castle_side", true), ElementsAre())
      << "drawn first, it lies under the field";
}

TEST(Rooms, ATunnelHasABareFloorAndAnEdgeOnlyAtItsMouths) {
  const Room room = room_of(
      "<object type='ground' x='0' y='500' width='1000' height='268'/>"
      "<object type='backdrop' x='200' y='300' width='200' height='200'/>"
      "<object type='backdrop' x='400' y='300' width='200' height='200'/>");
  int floors = 0;
  int mouths = 0;
  for (const Scenery& scenery : room.scenery) {
    const std::string& name = game_catalogue()->sprite(scenery.sprite).name;
    if (name == "meadow_top") {
      // The two backdrops join into one opening from 200 to 600, so the ordinary top may not reach
      // into that span.
      EXPECT_TRUE(scenery.bounds.right <= 200 || scenery.bounds.left >= 600);
    }
    floors += name == "meadow_top_bare" ? 1 : 0;
    // The depth tells a mouth from the side face of the ground itself. Mouths are due at 200 and
    // 600 but not at 400, where the backdrops meet.
    mouths += name == "meadow_side" && scenery.depth == kBackdropDepth ? 1 : 0;
  }
  EXPECT_EQ(floors, 1);
  EXPECT_EQ(mouths, 2);
}

}  // namespace
}  // namespace thistlewick
