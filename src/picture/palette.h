#pragma once
// Colours shared by more than one backdrop: the sky seen from the yard and
// through every window, and the back door seen from both of its sides.
#include <cstdint>

#include "picture/canvas.h"

namespace tw {

inline constexpr uint32_t day_sky = rgb(140, 200, 245);
inline constexpr uint32_t night_sky = rgb(20, 25, 60);
inline constexpr uint32_t sun_colour = rgb(255, 225, 90);
inline constexpr uint32_t storm_sky = rgb(105, 115, 130);
inline constexpr uint32_t storm_night_sky = rgb(30, 33, 48);
inline constexpr uint32_t moon_colour = rgb(240, 240, 200);
inline constexpr uint32_t frame_white = rgb(250, 250, 250);
inline constexpr uint32_t back_door_colour = rgb(150, 100, 60);

}  // namespace tw
