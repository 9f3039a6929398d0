#pragma once
// The fixed backdrops of the house and the back yard. Each paints the whole
// canvas back to front, so nothing needs clearing first; what belongs to the
// house's current state (shut doors, the gate, crates, the litter box) and
// the pets are drawn over it by the scene.
//
// `night` is the scene's one-byte night flag; only its lowest bit is read.
#include <cstdint>

#include "picture/canvas.h"
#include "picture/weather.h"

namespace tw {

// Shared by every indoor room. (x, y) is the top-left pixel of the glass and
// w x h its size; the 4-pixel frame lies outside it. Callers keep the frame
// on the canvas except past the right edge, where it is cut. In a storm the
// glass shows the storm's sky and rain instead of the sun or moon.
void draw_window(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t night,
                 const Weather& weather = {});

// An open doorway 40 wide whose left column is x, standing on the floor line.
void draw_door(Canvas& canvas, int32_t x);

void draw_back_yard(Canvas& canvas, uint8_t night);
void draw_bedroom(Canvas& canvas, uint8_t night);
void draw_living_room(Canvas& canvas, uint8_t night);
void draw_kitchen(Canvas& canvas, uint8_t night);
void draw_laundry_room(Canvas& canvas, uint8_t night);
void draw_bathroom(Canvas& canvas, uint8_t night);

// The same rooms with the weather seen through their windows.
void draw_bedroom(Canvas& canvas, uint8_t night, const Weather& weather);
void draw_living_room(Canvas& canvas, uint8_t night, const Weather& weather);
void draw_kitchen(Canvas& canvas, uint8_t night, const Weather& weather);
void draw_laundry_room(Canvas& canvas, uint8_t night, const Weather& weather);
void draw_bathroom(Canvas& canvas, uint8_t night, const Weather& weather);

}  // namespace tw
