// Renders every backdrop of the house and the back yard, by day and by night,
// into a folder of PNG files for looking over by eye:
//   render_backdrops OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "picture/backdrops.h"
#include "picture/png.h"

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

bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_backdrops OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make the folder %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    tw::Canvas canvas = tw::new_canvas();
    int failures = 0;
    for (const Backdrop& b : backdrops) {
        for (uint8_t night = 0; night <= 1; ++night) {
            b.draw(canvas, night);
            const std::string file = std::string(b.name) + (night ? "_night.png" : "_day.png");
            if (!write_file(folder / file, tw::encode_png(canvas))) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
