#pragma once
// The figures of a scene: visitors on an odd job, a rival at a show, the
// pets that share the shown pet's place, then the shown pet itself, each
// in a crate when it is in one. Visitors and rivals are made up for the one
// paint and thrown away.
#include <optional>
#include <span>

#include "picture/canvas.h"
#include "picture/figure.h"
#include "picture/scene.h"

namespace tw {

// What the place's branch tells the common stages.
struct PlaceFlags {
    bool on_street = false;      // the leash runs from the walker's hand
    bool outdoors = false;       // ground line 260 and the outdoor night
    bool with_visitors = false;  // an odd job: its visitors and the pet's place by job
};

struct ScenePoint {
    float x = 0;
    float y = 0;
};

enum class BowlKind : uint8_t { food, water };

struct Bowl {
    float x = 0;
    BowlKind kind = BowlKind::food;
};

// What the details over the figures need of the shown pet.
struct ShownFigure {
    float x = 0;
    float ground = 0;
    bool facing_right = true;
    FigureAnchors anchors;
    std::optional<Bowl> bowl;                     // while eating or drinking
    std::optional<ScenePoint> visitor_leash_end;  // the neighbor's dog on a walk
};

inline constexpr float food_bowl_x = 186.8f;
inline constexpr float water_bowl_x = 222.8f;

// Draws every figure of the scene over the backdrop, the shown pet last.
ShownFigure draw_scene_figures(Canvas& canvas, const Pet& shown, std::span<const Pet* const> others,
                               const Scene& scene, PlaceFlags place);

}  // namespace tw
