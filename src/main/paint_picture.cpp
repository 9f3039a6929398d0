// Painting the picture above the main window's lists.
#include <windows.h>

#include "main/app.h"
#include "main/paint_picture.h"
#include "pet/activity_start.h"
#include "picture/present_win32.h"
#include "picture/scene.h"
#include "shell/picture_caption.h"

namespace tw {

void paint_main_window(App& app, HDC dc, PresentWhen when) {
    RECT client{};
    GetClientRect(window_of(app, WindowId::main), &client);
    RECT label{};
    GetWindowRect(control(app, things_label_id), &label);
    MapWindowPoints(nullptr, window_of(app, WindowId::main), reinterpret_cast<POINT*>(&label), 2);
    // The picture runs from the top down to 6 pixels above the labels; the
    // band below it is the dialog colour, the lists clipped out of it.
    const RECT picture{0, 0, client.right, label.top - 6};
    const RECT band{0, picture.bottom, client.right, client.bottom};
    if (when == PresentWhen::always) FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
    GameBorrow game{app};
    if (!game) return;
    if (!has_pets(*game.game)) {
        if (when == PresentWhen::always) FillRect(dc, &picture, GetSysColorBrush(COLOR_BTNFACE));
        app.presenter.shown = ShownPicture{};  // the next pet's picture is new to the window
        return;
    }
    const std::vector<Pet>& pets = game->household->pets;
    const size_t shown_index = std::min(game->shown_pet, pets.size() - 1);
    const Pet& shown = pets[shown_index];
    const std::vector<const Pet*> others = pets_sharing_place(pets, shown_index);
    set_scene_house(game->picture.scene, *game->household);
    paint_scene(game->picture.painted, shown, others, game->picture.scene);
    const std::string phrase = activity_phrase(shown);
    const std::string place = picture_place_text(shown);
    present_picture(app.presenter, dc, game->picture.painted.canvas, {phrase, place}, picture,
                    when);
}

}  // namespace tw
