/*
 * Translates a single SDL event into the game's input event, and gives nothing for events the game
 * has no use for. Positions go from window coordinates through the fit to screen units with y
 * pointing up.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

using Kind = InputEvent::Kind;

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const ScreenFit& fit) {
    const auto at = [&fit](int x, int y) {
        // SDL counts y downwards. On a screen 1000 units high, a point 200 from the top becomes y
        // = 800.
        const Vec2 fromTop = fit.ToScreen(Vec2(x, y));
        return Vec2(fromTop.x, fit.screenSize.y - fromTop.y);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{Kind::Move, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::Scroll, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_KEYDOWN:
            // A held key repeats its event; only backspace may, so that holding it goes on
            // deleting.
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
            return InputEvent{.kind = Kind::Key, .text = SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    }
    return std::nullopt;
}
