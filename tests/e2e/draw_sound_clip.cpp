// Writes the sound the caller plays for each draw, sample for sample as it plays it (signed 16-bit
// little-endian, mono, at the caller's rate), for a test to take away from a recording of the room.
// usage: draw_sound_clip rings_out|makes_way_for_voice >CLIP
#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/sound/roulette_clip.h"

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "rings_out") != 0 &&
                      std::strcmp(argv[1], "makes_way_for_voice") != 0)) {
        std::fputs("usage: draw_sound_clip rings_out|makes_way_for_voice >CLIP\n", stderr);
        return 2;
    }
    const std::vector<std::int16_t> clip = zantie::render_roulette_clip(
        std::strcmp(argv[1], "rings_out") == 0 ? zantie::ChimeTail::rings_out
                                               : zantie::ChimeTail::makes_way_for_voice);
    return std::fwrite(clip.data(), sizeof clip[0], clip.size(), stdout) == clip.size() ? 0 : 1;
}
