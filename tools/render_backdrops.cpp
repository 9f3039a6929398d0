// Renders every backdrop of the house and the back yard, by day and by night,
// into a folder of PNG files for looking over by eye:
//   render_backdrops OUTPUT_FOLDER
#include <cstdio>
#include <string>

#include "picture/backdrops.h"

#include "output_folder.h"

namespace {

struct Backdrop {
    const char* name;
    void (*draw)(tw::Canvas&, uint8_t);
};

constexpr Backdrop backdrops[] = {
    {"bedroom", tw::draw_bedroom},           {"living_room", tw::draw_living_room},
    {"kitchen", tw::draw_kitchen},           {"back_yard", tw::draw_back_yard},
    {"laundry_room", tw::draw_laundry_room}, {"bathroom", tw::draw_bathroom},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_backdrops OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    tw::Canvas canvas = tw::new_canvas();
    int failures = 0;
    for (const Backdrop& b : backdrops) {
        for (uint8_t night = 0; night <= 1; ++night) {
            b.draw(canvas, night);
            const std::string file = std::string(b.name) + (night ? "_night.png" : "_day.png");
            if (!tools::write_png_file(folder, file, canvas)) ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
