#pragma once
// What is drawn over the figures for the shown pet (its bowl, the leashes,
// dirt, an event's props, grooming tools, an award, the player's hand), and
// the night shading of the finished picture.
#include "picture/canvas.h"
#include "picture/scene.h"
#include "picture/scene_figures.h"

namespace tw {

void draw_scene_details(Canvas& canvas, const Pet& shown, const Scene& scene, PlaceFlags place,
                        const ShownFigure& figure);

// Whether the night outside darkens the picture more: the street, the park,
// and the back yard of a pet at home.
bool shaded_as_outdoors(const Pet& shown, PlaceFlags place);

// Darkens every pixel: outdoors to 0.45 with a blue cast, indoors to 0.75.
void shade_night(Canvas& canvas, bool outdoors);

// The same from a picture drawn into another that holds `last_drawn` shaded
// alike, redoing only the rows that differ from it; every row without one.
void shade_night_changes(const Canvas& drawn, const Canvas* last_drawn, Canvas& shaded,
                         bool outdoors);

}  // namespace tw
