// Loaders stand in the loading rooms and put a world's sprites to use, so that their textures are in memory
// before the level needs them.

#include "flow/flow.h"

#include "engine/ranges.h"

namespace thistlewick {
namespace {

// A sprite 200 pixels wide is drawn 20 wide.
constexpr double kHiddenScale = 0.1;
constexpr double kTorchAnimationSpeed = 0.3;
constexpr int kTorchDepth = kFrontDecorDepth - 1;

// One loader kind and the sprites it goes through. The list must not be empty, because
// define_loader takes its front as the sprite that the kind starts with.
struct Loader {
  const char* name;
  std::vector<const char*> sprites;
};

// clang-format off
std::vector<Loader> loaders() {
  // The order within a row counts: a loader starts with the first sprite, and holds the last one
  // once its first animation has ended. A sprite may stand in several rows, as sawchainS does,
  // since each loader keeps its own list. The names must match the sprites' names letter for
  // letter, whatever their endings: totem_flame_o is used as a sprite here.
  return {
    {"Kestra_Load", {"WRR_SPR", "WWH_SPR", "WJR_SPR", "WJR_SPR2", "WDie_s", "shoot5explo", "shoot5_s",
        "shoot5L_s", "shoot4L_s2", "shoot4L_s", "spell4_s2", "shoot4_s", "shoot3L_s", "shoot3_s", "shoot2L_s",
        "shoot2_s", "shoot1L_s", "shoot1_s", "shoottestL", "shootest"}},
    {"standard_load", {"scorebar", "trys_s", "guicoin_s", "checkpoin_s", "shootest", "shoottestL",
        "fallspikeS", "newsidemplat_S", "lives_sprite", "livecollect_sprite", "yellow_coin", "tenpointS"}},
    {"GLork1load", {"ork1_die_s", "ork1_atk_s", "ork1_axe_s"}},
    {"GLork2load", {"ork2_dead_s", "ork2_dash_s"}},
    {"GLbatload", {"bat3_die_s"}},
    {"GLturtleload", {"spiketurtle_dead_s"}},
    {"GLbeeload", {"bine_dead_s"}},
    {"GLboarload", {"boar_dead_s"}},
    {"GLmiceload", {"mice_dead_s"}},
    {"GLapeload", {"ape_dies_s"}},
    {"GLspiderload", {"spider_dies_S"}},
    {"GLspider2load", {"faden_s", "spider_shoot_s", "spider_hangbefore_shoot_s"}},
    {"GLbigload", {"bigstonedude_dead_s", "bigstonedude_atack_S"}},
    {"GLlilstoneoload", {"lildead", "lilstonesplatS", "lilstonesplatSR"}},
    {"GLfishload", {"fish_atack"}},
    {"GLspiritwaterload", {"log1_s", "log2_s", "log3_s", "waterfallmask_S"}},
    {"GLtrapsload", {"woodSpike_s", "Wood_wheel_s", "treefall1S", "treefall1S2", "spikeballS", "fallspikeS"}},
    {"CMapeload", {"snowape_dead_S", "yetiball_s", "snowape_atack_s"}},
    {"CMsnowmanload", {"snowman_throw_s", "snowysball_s", "snowmans_ball_s", "snowman_dead_s"}},
    {"CMicegiantload", {"icegiant_dead_s", "ice_giant_ata_s"}},
    {"CMturtleload", {"iceturtle_d_s"}},
    {"CMhopperload", {"hop_jump_start_s", "hop_inair_up_s", "hop_fall_start_s", "hop_inair_down_S",
        "hop_hit_S", "hop_lands_S", "hop_dies_S"}},
    {"CMbatload", {"batdies_S", "icebathangs_s", "icebatwake_s", "icebatfalls_s", "icebatturn_s",
        "icebatfly_s", "icebatdie_s"}},
    {"CMstonoload", {"lilicedude_die_s"}},
    {"CMtrapsload", {"iceblock2_s", "iceblock3_s", "icespiketrap_s", "icespiketrap2_s", "icespikefalltrap_s",
        "cavespike_spr", "sawchainS", "sawhalfS", "grey_ele_s"}},
    {"CMwolfload", {"wolf_ata_s", "wolf_dies_s"}},
    {"EDbeetload", {"beetkid_d_s", "beet_walk_S", "beet_ata_s", "beet_dies_S"}},
    {"EDmummyload", {"mummy_ata_s", "mummyshot_s", "mummy_idle_S", "mummy_dead_S"}},
    {"EDscorpload", {"scorpion1_sting_s", "scorpion1_dead_s"}},
    {"EDturtleload", {"EDturtle_d_s"}},
    {"EDorbbatload", {"orbbat_dies_s"}},
    {"EDtotemload", {"totem_ata_s", "totem_Bshot_s", "totem_flame_o", "totem_idle_s", "totem_dies_S"}},
    {"EDkaktusload", {"EDkaktus_d_s"}},
    {"EDstonoload", {"EDlilstono_d_s"}},
    {"EDgobload", {"gob_dies_s"}},
    {"EDwolfload", {"EDwolf_a_s", "EDwolf_d_s"}},
    {"EDtrapload", {"sawchainS", "electrapS", "PYuplight_s", "spikeballS", "py_trap_body2_s",
        "pyCrumblePlatS1", "pyCrumblePlatS2", "PYplatRfalls", "PYB_shoot_s", "fallspikeS"}},
    {"CAork1load", {"caork1ata_s", "caork1_dead_s", "caork1_axe_s"}},
    {"CAork2load", {"caork2_dash_s", "caork2_dead_s"}},
    {"CAbatstonoload", {"calilstono_w_S", "calilstono_d_s"}},
    {"CAknightload", {"caknight1_ata_o", "caknight1_dead_s"}},
    {"CAtrapsload", {"cannon_stand_s", "cannonball_s", "sawchainS", "fallspikeS", "spikeballS", "sprdownS",
        "speartrapupS", "light_trap_s", "lighttrap_s2"}},
    {"CAtraps2load", {"casplatbeforefall1", "bombnew_s", "bombpulse_S", "boexplo_s", "table_s", "book_s",
        "casfencedesleftS", "casfencedesmidS", "casfencedesrightS"}},
    {"CAskelload", {"skel_dies_S"}},
    {"CAghostload", {"ghost_die_s", "ghost_smok_s"}},
    {"GYturtleload", {"GYturtle_d_s"}},
    {"GYwolfload", {"nightwolf_a_s", "nightwolf_d_s"}},
    {"GYknightload", {"GYknight_ata_s", "GYknight_dead_s"}},
    {"GYtrapsload", {"spikeballS", "sawhalfS", "sawchainS", "GYcrumble1", "GYcrumfalls1"}},
    {"GYwereload", {"GYwerewolf_ata_s", "GYwerewolf_dies_s"}},
    {"GYghostload", {"ghostly_ata_s", "ghostlyshot_s", "ghostly_dead_s"}},
    {"LWstonetrap_Load", {"LWground1"}},
    {"VKdino1_Load", {"VKdino1A", "VKdino1D"}},
    {"VKsolo1_Load", {"VKsolo1A", "VKsolo1D", "VKsolo1weapon"}},
    {"bigmama_load", {"Bigmama1w"}},
    {"LWspitter_Load", {"LWspitter1a", "LWspitter1as", "LWspitter1d", "totem_Bshot_s", "totem_flame_o"}},
    {"LWraptor1_Load", {"LWraptor1a", "LWraptor1d"}},
    {"Wingnut_Load", {"wingnut1d"}},
    {"desitems_load", {"LWdeswall2_s", "LWdeswall3_s", "LWdesground1_s", "LWdesground2_s", "totem_flame_o",
        "totem_Bshot_s"}},
    {"loadmountboss", {"MB_ataUP_s", "MB_ataDOWN_s", "MB_dies_s", "MB_shoot_s"}},
    {"tutor_load", {"coins11_s", "coin12_s", "coins2_s", "tut_speed_s", "tut_check_s", "tut_dojump_s",
        "tut_spike_o", "tut_jushoot_s", "tutor_shoot_s", "tutor_walljump_s", "tut_obstacle_s",
        "tut_obstalce2_s", "tutfairyincome", "tutfairy2", "tutfairy3", "bubbleking_s", "bubbleking_s2",
        "bubbleking_s3", "bubbleking_s4", "speechbubble2", "speechbubble22", "speechbubble23"}},
  };
}
// clang-format on

struct Place {
  // Looked up with builder.kind, so it must be the name under which the kind is defined.
  const char* kind;
  double x;  // from the world loader
};

// Only what is particular to one world. The kinds common to all rows are kept in the two constants
// below, and define_world_loader puts them around this list.
struct WorldLoader {
  const char* name;
  std::vector<Place> row;
};

// These take the offsets 0 and 20, which is why the rows below begin at 30.
constexpr Place kFirstInEveryRow[] = {{"Kestra_Load", 0}, {"standard_load", 20}};
// Last in order of creation, not in place: at 99 it stands among the loaders of a row that reaches
// to 180, such as that of GLload1.
constexpr Place kLastInEveryRow = {"torchO", 99};

// clang-format off
std::vector<WorldLoader> world_loaders() {
  // A row may name a kind that loaders() does not list: GLratriderload is defined by itself in
  // define_sprite_loaders. A loader may also serve two worlds, as CAbatstonoload does for CAload1
  // and GYload1.
  return {
    {"GLload1", {{"GLork1load", 30}, {"GLork2load", 40}, {"GLbatload", 50}, {"GLturtleload", 60},
        {"GLbeeload", 70}, {"GLboarload", 80}, {"GLmiceload", 90}, {"GLapeload", 100},
        {"GLratriderload", 110}, {"GLspiderload", 120}, {"GLspider2load", 130}, {"GLbigload", 140},
        {"GLlilstoneoload", 150}, {"GLfishload", 160}, {"GLspiritwaterload", 170}, {"GLtrapsload", 180}}},
    {"CMload1", {{"CMapeload", 30}, {"CMsnowmanload", 40}, {"CMicegiantload", 50}, {"CMturtleload", 60},
        {"CMhopperload", 70}, {"CMbatload", 80}, {"CMstonoload", 90}, {"CMtrapsload", 100}}},
    {"EDload1", {{"EDbeetload", 30}, {"EDmummyload", 40}, {"EDscorpload", 50}, {"EDturtleload", 60},
        {"EDorbbatload", 70}, {"EDtotemload", 80}, {"EDkaktusload", 90}, {"EDstonoload", 100},
        {"EDgobload", 110}, {"EDwolfload", 120}, {"EDtrapload", 180}}},
    {"CAload1", {{"CAork1load", 30}, {"CAork2load", 40}, {"CAbatstonoload", 50}, {"CAknightload", 60},
        {"CAtrapsload", 70}, {"CAtraps2load", 80}}},
    {"GYload1", {{"GYturtleload", 30}, {"GYwolfload", 40}, {"CAbatstonoload", 50}, {"GYknightload", 60},
        {"GYtrapsload", 70}, {"GYwereload", 80}}},
  };
}
// clang-format on

// A texture loads only when it is drawn. So small, even a boss fits behind the room's signboard.
void draw_in_miniature(World& /*world*/, Instance& self, Canvas& canvas) {
  // Draws whatever sprite and frame the loader holds at the moment, so it needs no list of its own
  // and also serves GLratriderload, which has a single sprite.
  canvas.sprite(self.sprite(), self.whole_frame(), self.position(), {.scale = {kHiddenScale, kHiddenScale}});
}

// Leaves the drawing to the caller. The loaders of the list get draw_in_miniature added to the
// returned builder, while load_wrr goes without it and stays at full size.
KindBuilder define_loader(CatalogueBuilder& builder, const Loader& loader) {
  // The vector gets its full length first, because transform writes over existing elements and
  // does not append. The names are turned into ids here, once, and the handler needs no lookup by
  // name.
  std::vector<SpriteId> sprites(loader.sprites.size());
  ranges::transform(loader.sprites, sprites.begin(), [&](const char* name) { return builder.sprite(name); });
  return builder.define(loader.name)
      .sprite(loader.sprites.front())
      .on_animation_end([sprites](World&, Instance& self) {
        for (const SpriteId sprite : sprites) self.set_sprite(sprite);
        // Frame and speed are set after the loop, so they hold for the sprite that remains, the
        // last of the row, which plays from its beginning. In a row of one sprite that is the same
        // sprite again.
        self.frame = 0;
        self.animation_speed = 1;
      });
}

// Puts the whole row together while the kinds are being defined: the two common loaders, then the
// world's own, then the torch. What is left for the handler is to create them in that order.
void define_world_loader(CatalogueBuilder& builder, const WorldLoader& loader) {
  std::vector<std::pair<KindId, double>> row;
  // Takes one place at a time, so that the same lambda can serve the two lists and the single
  // torch.
  const auto add = [&](const Place& place) { row.emplace_back(builder.kind(place.kind), place.x); };
  ranges::for_each(kFirstInEveryRow, add);
  ranges::for_each(loader.row, add);
  add(kLastInEveryRow);
  // The row is captured by value, since the handler runs long after this function's own vector is
  // gone.
  builder.define(loader.name).on_create([row](World& world, Instance& self) {
    // The offsets count from the loader's own position and go sideways only. A world loader at
    // (100, 50) puts Kestra_Load at (100, 50), standard_load at (120, 50) and the torch at (199,
    // 50).
    for (const auto& [kind, x] : row) world.create(kind, self.position() + Vec2{x, 0});
  });
}

}  // namespace

void define_sprite_loaders(CatalogueBuilder& builder) {
  // The miniature drawing is added here for the entire list, so a new row in loaders() is hidden
  // without further work.
  for (const Loader& loader : loaders()) define_loader(builder, loader).on_draw(draw_in_miniature);
  for (const WorldLoader& loader : world_loaders()) define_world_loader(builder, loader);
  // Has one sprite and nothing to switch to, so it does without define_loader and its handler. The
  // row of GLload1 creates it at offset 110.
  builder.define("GLratriderload").sprite("rat_rider_s").on_draw(draw_in_miniature);

  // These two are there to be seen.
  define_loader(builder, {"load_wrr", {"WJR_SPR"}});
  // The world loaders above have already asked builder.kind for this name. A kind can thus be
  // referred to before its definition, and the order of the calls in this function is free in that
  // respect.
  builder.define("torchO").sprite("torch_s").depth(kTorchDepth).on_create([](World&, Instance& self) {
    self.animation_speed = kTorchAnimationSpeed;
  });
}

}  // namespace thistlewick
