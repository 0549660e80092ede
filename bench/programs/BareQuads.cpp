// The yardstick: the least that an SDL program must do to draw a frame like the game's. It opens the same window on the
// same driver, fills one texture as large as an atlas page, and then draws the recorded quads in a single call, frame
// after frame, with the game's blending and filtering. It has no game, sound, font or picture file.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <malloc.h>

#include "Figures.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kKeptHeapBytes = 256 << 20;

std::vector<SDL_Vertex> ReadTriangles(const char* path) {
    std::vector<SDL_Vertex> corners(std::filesystem::file_size(path) / sizeof(SDL_Vertex));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(corners.data()),
              static_cast<std::streamsize>(corners.size() * sizeof corners[0]));
    return corners;
}

/// Row by row, so that the program never holds a second copy of the pixels.
SDL_Texture* MakePage(SDL_Renderer* renderer) {
    SDL_Texture* page =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    const std::vector<SDL_Color> row(kPageSide, {120, 90, 60, 200});
    for (SDL_Rect area{0, 0, kPageSide, 1}; area.y < kPageSide; ++area.y) {
        SDL_UpdateTexture(page, &area, row.data(), kPageSide * sizeof(SDL_Color));
    }
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return SDL_SetTextureBlendMode(page, premultiplied) == 0 ? page : nullptr;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* page, const std::vector<SDL_Vertex>& corners) {
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, page, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    // Reading a pixel waits for the driver, as the game does when it has no display.
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return std::fputs("usage: bare_quads TRIANGLES_FILE\n", stderr), EXIT_FAILURE;
    // So small a heap would shrink after every frame, and growing it again would make the yardstick needlessly slow.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    const std::vector<SDL_Vertex> corners = ReadTriangles(argv[1]);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 750, 1334, SDL_WINDOW_OPENGL), -1, 0);
    SDL_Texture* page = MakePage(renderer);
    if (!page) return std::fprintf(stderr, "bare_quads: %s\n", SDL_GetError()), EXIT_FAILURE;

    DrawFrame(renderer, page, corners);
    Figures::ReportFirstFrame();
    Figures::ReportFrames([&] { DrawFrame(renderer, page, corners); });
    Figures::ReportMemory();
    SDL_Quit();
}
