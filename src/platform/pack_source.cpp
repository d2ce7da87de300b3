/*
 * In the browser, passes each request about packs on to the page's JavaScript object
 * thistlewickPacks. In other builds browser_packs returns null, which callers must expect.
 */
#include "platform/pack_source.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's pack loader, web/packs.js, keeps the packs' state.
EM_JS(double, pack_bytes, (const char* pack, int total),
      { return thistlewickPacks.bytes(UTF8ToString(pack), total != 0); });
EM_JS(void, hurry_packs, (const char* packs), { thistlewickPacks.hurry(UTF8ToString(packs).split(" ")); });
EM_JS(void, note_room_shown, (int room), { thistlewickPacks.roomShown(room); });
#endif

namespace thistlewick {

#ifdef __EMSCRIPTEN__
namespace {

class BrowserPacks : public PackSource {
 public:
  PackProgress progress(const std::string& pack) override {
    // The flag picks the count: 0 asks for the bytes received, 1 for the total.
    return {pack_bytes(pack.c_str(), 0), pack_bytes(pack.c_str(), 1)};
  }
  void hurry(const std::vector<std::string>& packs) override {
    std::string names;
    // Packs "a" and "b" go over as "a b" and are split again at the space, so no name may contain
    // one.
    for (const std::string& pack : packs) names += (names.empty() ? "" : " ") + pack;
    hurry_packs(names.c_str());
  }
  void room_shown(int room) override { note_room_shown(room); }
};

}  // namespace

std::unique_ptr<PackSource> browser_packs() { return std::make_unique<BrowserPacks>(); }
#else
std::unique_ptr<PackSource> browser_packs() { return nullptr; }
#endif

}  // namespace thistlewick
