// Renders the pets and their props into a folder of PNG sheets for looking
// over by eye:
//   render_figures OUTPUT_FOLDER
// One sheet per breed (dog_NN_name.png, cat_NN_name.png): the grown pet in
// one of its coat colours in every pose 0 to 14, five to a row, facing right;
// a red dot marks the body anchor and a blue dot the head anchor, and the
// grey line is the ground. Then sheets of every coat colour, of puppies and
// kittens facing left, and of the props.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "pet/pet.h"
#include "pet/store.h"
#include "picture/cat_figure.h"
#include "picture/dog_figure.h"
#include "picture/png.h"
#include "picture/props.h"

#include "output_folder.h"

namespace {

constexpr uint32_t background = tw::rgb(205, 215, 200);
constexpr uint32_t ground_line = tw::rgb(150, 150, 150);
constexpr int32_t cell_w = 200;
constexpr int32_t cell_h = 150;
constexpr int32_t columns = 5;
constexpr float ground_y = 130.0f;

struct Sheet {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
};

Sheet new_sheet(int32_t cells) {
    const int32_t rows = (cells + columns - 1) / columns;
    Sheet sheet{cell_w * columns, cell_h * rows, {}};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height),
                        tw::rgb(255, 255, 255));
    return sheet;
}

void mark(tw::Canvas& canvas, float x, float y, uint32_t colour) {
    const int32_t px = tw::saturate_to_i32(x);
    const int32_t py = tw::saturate_to_i32(y);
    tw::fill_rect(canvas, px - 1, px + 1, py - 1, py + 1, colour);
}

// Copies the top-left cell of the canvas into cell `index` of the sheet,
// leaving a one-pixel white border between cells.
void paste(Sheet& sheet, const tw::Canvas& canvas, int32_t index) {
    const int32_t left = (index % columns) * cell_w;
    const int32_t top = (index / columns) * cell_h;
    for (int32_t y = 0; y < cell_h - 1; ++y) {
        for (int32_t x = 0; x < cell_w - 1; ++x) {
            sheet.pixels[static_cast<size_t>(top + y) * static_cast<size_t>(sheet.width) +
                         static_cast<size_t>(left + x)] =
                canvas.pixels[static_cast<size_t>(y) * tw::canvas_width + static_cast<size_t>(x)];
        }
    }
}

// The pet set to show a pose; the playing pose plays with a rope toy.
tw::Pet posed(tw::Pet pet, uint8_t pose) {
    if (pose == static_cast<uint8_t>(tw::PetPose::playing)) {
        pet.supplies.toys = {tw::Toy{tw::ToyKind::rope_toy, 100}};
        pet.activity = tw::Playing{1, 0, 10, 10};
    } else {
        pet.activity = tw::Busy{10, static_cast<tw::PetPose>(pose)};
    }
    return pet;
}

void draw_cell(Sheet& sheet, int32_t index, const tw::Pet& pet, bool facing_right) {
    tw::Canvas canvas = tw::new_canvas();
    tw::fill_rect(canvas, 0, cell_w, 0, cell_h, background);
    tw::fill_rect(canvas, 0, cell_w, static_cast<int32_t>(ground_y), static_cast<int32_t>(ground_y),
                  ground_line);
    const float x = 95.0f;
    const tw::FigureAnchors a = pet.species == tw::Species::dog
                                    ? tw::draw_dog(canvas, pet, 0.3, facing_right, x, ground_y)
                                    : tw::draw_cat(canvas, pet, 0.3, facing_right, x, ground_y);
    mark(canvas, a.body_x, a.body_y, tw::rgb(230, 0, 0));
    mark(canvas, a.head_x, a.head_y, tw::rgb(0, 0, 230));
    paste(sheet, canvas, index);
}

bool write_sheet(const std::string& folder, const std::string& file, const Sheet& sheet) {
    return tools::write_png(folder, file,
                            tw::encode_png(sheet.pixels, static_cast<uint32_t>(sheet.width),
                                           static_cast<uint32_t>(sheet.height)));
}

std::string file_word(std::string_view name) {
    std::string word;
    for (const char c : name) word += (c == ' ' || c == '(' || c == ')') ? '_' : c;
    return word;
}

tw::Pet pet_of(tw::Species species, uint64_t breed, std::string_view colour, double age) {
    tw::Pet pet;
    pet.species = species;
    pet.breed = breed;
    pet.color = std::string(colour);
    pet.age_days = age;
    pet.needs.fill(80);
    return pet;
}

int render_breeds(const std::string& folder, tw::Species species) {
    int failures = 0;
    const auto table = tw::breed_table(species);
    const char* prefix = species == tw::Species::dog ? "dog" : "cat";
    Sheet colours = new_sheet(64);
    Sheet young = new_sheet(static_cast<int32_t>(table.size()));
    int32_t colour_cell = 0;
    for (size_t b = 0; b < table.size(); ++b) {
        // Breeds that share one colour list each show a different colour.
        const std::string_view coat = table[b].colors[b % table[b].colors.size()];
        const tw::Pet adult = pet_of(species, b, coat, 2000);
        Sheet sheet = new_sheet(15);
        for (uint8_t pose = 0; pose < 15; ++pose)
            draw_cell(sheet, pose, posed(adult, pose), true);
        char number[24];
        std::snprintf(number, sizeof number, "%02zu", b);
        failures += write_sheet(folder,
                                std::string(prefix) + "_" + number + "_" +
                                    file_word(table[b].name) + ".png",
                                sheet)
                        ? 0
                        : 1;
        for (const std::string_view colour : table[b].colors) {
            // Shared colour lists are shown once, with the first breed.
            if (colour_cell >= 64 || (b > 0 && table[b].colors == table[0].colors)) break;
            draw_cell(colours, colour_cell++, posed(pet_of(species, b, colour, 2000), 0), true);
        }
        draw_cell(young, static_cast<int32_t>(b), posed(pet_of(species, b, coat, 30), 1), false);
    }
    colours.height = ((colour_cell + columns - 1) / columns) * cell_h;
    colours.pixels.resize(static_cast<size_t>(colours.width) * static_cast<size_t>(colours.height));
    failures += write_sheet(folder, std::string(prefix) + "_colours.png", colours) ? 0 : 1;
    failures += write_sheet(folder, std::string(prefix) + "_young_facing_left.png", young) ? 0 : 1;
    return failures;
}

// Crates with pets in them, empty crates, the gates and the toys.
tw::Canvas props_canvas() {
    tw::Canvas canvas = tw::new_canvas();
    tw::fill_rect(canvas, 0, 639, 0, 299, background);
    for (uint8_t kind = 0; kind < tw::crate_kind_count; ++kind) {
        // A Beagle, whose crate fits beside the next; every other one asleep,
        // its sleep mark at the top of its climb.
        tw::Pet dog = pet_of(tw::Species::dog, 4, "tricolor", 2000);
        dog.crate_kind = kind;
        dog.activity = tw::InCrate{};
        dog.hour = kind % 2 == 0 ? 2 : 12;
        const float x = 70.0f + 130.0f * kind;
        tw::draw_dog(canvas, dog, 2.45, true, x, 120.0f);
        tw::draw_pet_crate(canvas, dog, x, 120.0f, kind == 1);
        tw::Pet cat = pet_of(tw::Species::cat, 0, "orange tabby", 2000);
        cat.crate_kind = kind;
        cat.activity = tw::InCrate{};
        cat.hour = dog.hour;
        tw::draw_cat(canvas, cat, 2.45, kind % 2 == 0, x, 210.0f);
        tw::draw_pet_crate(canvas, cat, x, 210.0f, false);
    }
    for (uint64_t kind = 0; kind < tw::toy_kind_count; ++kind)
        tw::draw_toy(canvas, static_cast<tw::ToyKind>(kind),
                     30.0f + 40.0f * static_cast<float>(kind), 250.0f);
    tw::draw_pet_gate(canvas, 560.0f, tw::GateKind::pet_gate);
    tw::draw_pet_gate(canvas, 610.0f, tw::GateKind::tall_gate);
    return canvas;
}

tw::Canvas empty_crates_canvas() {
    tw::Canvas canvas = tw::new_canvas();
    tw::fill_rect(canvas, 0, 639, 0, 299, background);
    tw::draw_empty_crate(canvas, tw::Room::bedroom, false, true);
    tw::draw_empty_crate(canvas, tw::Room::kitchen, true, false);
    tw::draw_empty_crate(canvas, tw::Room::bathroom, false, false);
    tw::draw_empty_crate(canvas, tw::Room::back_yard, true, false);
    tw::draw_empty_crate(canvas, tw::Room::laundry_room, false, false);
    tw::draw_empty_crate(canvas, tw::Room::living_room, true, false);
    return canvas;
}

tw::Canvas bath_canvas() {
    tw::Canvas canvas = tw::new_canvas();
    tw::draw_bath_backdrop(canvas);
    tw::Pet dog = pet_of(tw::Species::dog, 1, "golden", 2000);
    dog.activity = tw::Grooming{10, tw::GroomKind::bath};
    tw::draw_dog(canvas, dog, 0.3, false, 396.8f, 240.0f);
    tw::draw_bathtub(canvas, 396.8f, 240.0f, 0.3);
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_figures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    int failures = render_breeds(folder, tw::Species::dog) + render_breeds(folder, tw::Species::cat);
    const struct {
        const char* file;
        tw::Canvas canvas;
    } props[] = {{"props.png", props_canvas()},
                 {"props_empty_crates.png", empty_crates_canvas()},
                 {"props_bath.png", bath_canvas()}};
    for (const auto& p : props)
        failures += tools::write_png_file(folder, p.file, p.canvas) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
