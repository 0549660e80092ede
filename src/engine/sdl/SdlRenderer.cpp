/*
 * Draws lists of triangle batches through SDL's renderer and fits them into the window, with bars
 * around them. Showing, capturing and timing a frame share one path: clear, draw the batches
 * either directly or into a larger texture that is then scaled down, and cover the margins.
 * Textures are uploaded when first loaded or drawn, and later only their changed rows are sent.
 * Whether a graphics card does the drawing is found out once, in the constructor, and decides
 * about oversampling, the cutting of hidden areas and the gathering of coverage.
 */
#include "engine/sdl/SdlRenderer.h"

#include <cmath>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/loading/PageReader.h"
#include "engine/render/loading/WarmMemory.h"
#include "engine/render/overdraw/Coverage.h"
#include "engine/sdl/Png.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// SDL's connection to the desktop's message bus is never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif

namespace {

constexpr Rgba kBarColour{0x2A, 0x14, 0x20, 0xFF};

/// The art has two pixels to the unit and no mipmaps, so its outlines would crawl in a small window. Below this
/// density a frame is drawn at twice the size and then halved, unless the processor has to do the drawing.
constexpr float kOversampleBelow = 0.9F;
constexpr int kOversampling = 2;

// As a whole multiple of the block side, this makes every strip of a page start on a block
// boundary.
constexpr int kRowsAtOnce = 4 * Coverage::kBlockSide;

struct UploadedTexture final : Texture::Uploaded {
    SdlPtr<SDL_Texture> handle;
};

// Gives source + destination * (1 - source alpha), for colours already multiplied by their alpha.
// Half-transparent white is stored as 0.5 in all four channels; over a grey of 0.2 it gives 0.5 +
// 0.2 * 0.5 = 0.6.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and derives the size from them, so neighbours that share an edge leave neither
// gap nor overlap. A span from 0.4 to 10.6 becomes x = 0, width 11, and the next one, from 10.6 to
// 20.4, becomes x = 11, width 9.
SDL_Rect ToPixels(Vec2 min, Vec2 max) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(min.x), round(min.y), round(max.x) - round(min.x), round(max.y) - round(min.y)};
}

// Asks the driver for its name, which needs a current OpenGL context, so the renderer must exist
// first. llvmpipe is Mesa's software rasteriser. If the name cannot be had, a graphics card is
// assumed.
bool IsSoftwareOpenGl() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name && SDL_strstr(reinterpret_cast<const char*>(name), "llvmpipe");
}

// A null texture or a failed query counts as a wrong size, which makes the callers create a new
// texture.
bool HasSize(SDL_Texture* texture, int width, int height) {
    int w = 0;
    int h = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, const Assets& assets) : assets(assets) {
    // SDL reads this hint when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = Own(SDL_CreateRenderer(&window, -1, 0), "start drawing");
    // Without OpenGL, SDL quietly picks its software renderer, which cannot blend this way.
    if (SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        Fail("drawing needs OpenGL or OpenGL ES 2, and neither is available");
    }
    hasGraphicsCard = !IsSoftwareOpenGl();
    if (!hasGraphicsCard) WarmMemory::KeepWhatIsFreed();
}

SdlRenderer::~SdlRenderer() {
#ifdef __SANITIZE_ADDRESS__
    // Look now instead of at exit: once the graphics driver is unloaded, all that it kept seems to have leaked.
    __lsan_do_leak_check();
#endif
}

float SdlRenderer::PixelDensity() const {
    return Fit().scale * (Oversamples() ? kOversampling : 1);
}

void SdlRenderer::Load(const Texture& texture) {
    Upload(texture);
}

void SdlRenderer::Present(const DrawList& frame) {
    DrawInWindow(frame);
    SDL_RenderPresent(renderer.get());
}

Bitmap SdlRenderer::Capture(const DrawList& frame) {
    // The pixels are read before any present, since the back buffer's content is undefined
    // afterwards. Only the screen's area is read, without the bars.
    const SDL_Rect area = DrawInWindow(frame);
    Bitmap bitmap(area.w, area.h);
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             area.w * static_cast<int>(sizeof(Rgba))) != 0) {
        FailWithSdlError("read the screen");
    }
    // Blending also changes the frame's alpha, which means nothing in a finished picture, so it is
    // made opaque.
    for (Rgba& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

std::string SdlRenderer::EncodePng(const Bitmap& bitmap) const {
    return ToPng(bitmap);
}

void SdlRenderer::DrawAndFinish(const DrawList& frame) {
    DrawInWindow(frame);
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    // Reading back even one pixel forces the queued drawing to be carried out first. The pixel
    // itself is not used.
    SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

ScreenFit SdlRenderer::Fit() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return ScreenFit::In(Vec2(width, height));
}

bool SdlRenderer::Oversamples() const {
    return hasGraphicsCard && Fit().scale < kOversampleBelow;
}

SDL_Rect SdlRenderer::DrawInWindow(const DrawList& frame) {
    const ScreenFit fit = Fit();
    const SDL_Rect area = ToPixels(fit.corner, fit.corner + fit.screenSize * fit.scale);
    Clear(frame.background);
    if (Oversamples()) {
        DrawOversampled(frame, area);
    } else {
        // The viewport moves the origin to the area's corner and cuts off what sticks out. It must
        // be reset before the bars are drawn, because they are placed in window coordinates.
        SDL_RenderSetViewport(renderer.get(), &area);
        DrawBatches(frame, Vec2(area.w, area.h));
        SDL_RenderSetViewport(renderer.get(), nullptr);
    }
    DrawBars(area);
    return area;
}

void SdlRenderer::Clear(Rgba colour) {
    SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
}

void SdlRenderer::DrawBars(const SDL_Rect& area) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    SDL_SetRenderDrawColor(renderer.get(), kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    // Left, right, top and bottom. In a window 1000 wide, an area at x = 200 with width 600 gets a
    // left bar of 200 and a right bar from 800, also 200 wide. A bar of no size is skipped.
    for (const SDL_Rect& bar : {SDL_Rect{0, 0, area.x, height},
                                {right, 0, width - right, height},
                                {0, 0, width, area.y},
                                {0, bottom, width, height - bottom}}) {
        if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(renderer.get(), &bar);
    }
}

void SdlRenderer::DrawOversampled(const DrawList& frame, const SDL_Rect& area) {
    const int width = area.w * kOversampling;
    const int height = area.h * kOversampling;
    // The large texture is kept between frames and replaced only when the area's size changes.
    if (!HasSize(oversampled.get(), width, height)) {
        oversampled = CreateTexture(SDL_TEXTUREACCESS_TARGET, width, height);
        // The finished frame is to replace what is in the window, not blend with it.
        SDL_SetTextureBlendMode(oversampled.get(), SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer.get(), oversampled.get());
    Clear(frame.background);
    DrawBatches(frame, Vec2(width, height));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    // At exactly half size, linear filtering samples at the corner between four pixels and so
    // averages each 2 by 2 group. The render target must be the window again by now.
    SDL_RenderCopy(renderer.get(), oversampled.get(), nullptr, &area);
}

void SdlRenderer::DrawBatches(const DrawList& frame, Vec2 pixels) {
    for (const Batch& batch : frame.batches) {
        // Marked from the uncut frame, so a texture counts as drawn even if other batches hide it
        // completely.
        if (batch.texture) batch.texture->wasDrawn = true;
    }
    // A graphics card fills hidden pixels faster than the processor could find them.
    const DrawList shown = hasGraphicsCard ? frame : cutter.Cut(frame);
    for (const Batch& batch : shown.batches) {
        // The scale is target pixels per screen unit: a target 1200 wide for a screen of 600 units
        // gives 2, which covers both direct and oversampled drawing.
        Attempt([&] { DrawBatch(batch, pixels / frame.screenSize); });
    }
    // The last batch's clip would otherwise also cut what is drawn next into the same target, such
    // as the bars.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlRenderer::DrawBatch(const Batch& batch, Vec2 scale) {
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    // A batch without a texture is drawn in its vertex colours alone. One whose texture could not
    // be loaded is left out, not drawn as plain shapes.
    if (batch.indices.empty() || (batch.texture && !texture)) return;

    // The clip is set while the scale is 1, so that it falls on real pixels and not on whole screen units.
    SDL_Rect clip{};
    if (batch.clip) {
        clip = ToPixels(batch.clip->min * scale, batch.clip->max * scale);
        // A clip may round to nothing, as from 10.2 to 10.4, and then hides the whole batch.
        if (SDL_RectEmpty(&clip)) return;
    }
    SDL_RenderSetClipRect(renderer.get(), batch.clip ? &clip : nullptr);

    // Position, colour and texture coordinates lie interleaved in Vertex, so all three pointers
    // advance by its full size.
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = batch.vertices.front();
    SDL_RenderSetScale(renderer.get(), scale.x, scale.y);
    const int result = SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                                             reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                                             kStride, static_cast<int>(batch.vertices.size()), batch.indices.data(),
                                             static_cast<int>(batch.indices.size()), sizeof(int));
    // Reset before the result is checked, so that a failed draw does not leave its scale behind
    // for the next batch's clip.
    SDL_RenderSetScale(renderer.get(), 1, 1);
    if (result != 0) FailWithSdlError("draw triangles");
}

// Returns the texture's handle, still owned by the texture, or null for a page that failed to
// load. Pages from assets are loaded once; bitmaps in memory are compared by size and changed rows
// on each call.
SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    // A page that fails to load keeps its empty handle, and so is reported once rather than every frame.
    const bool isNew = !texture.uploaded;
    if (isNew) texture.uploaded = std::make_unique<UploadedTexture>();
    SdlPtr<SDL_Texture>& handle = static_cast<UploadedTexture&>(*texture.uploaded).handle;

    if (!texture.assetPath.empty()) {
        if (isNew) handle = LoadPage(texture);
        return handle.get();
    }

    const Bitmap& bitmap = texture.bitmap;
    // The end row is exclusive: changes in rows 10 to 13 are stored as 10 and 14, and 4 rows are
    // sent.
    SDL_Rect rows{0, texture.firstChangedRow, bitmap.width, texture.endChangedRow - texture.firstChangedRow};
    if (!HasSize(handle.get(), bitmap.width, bitmap.height)) {
        handle = CreateTexture(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        // A new texture has no content yet, so every row is sent, whatever was marked as changed.
        rows = {0, 0, bitmap.width, bitmap.height};
    }
    if (rows.h > 0) SDL_UpdateTexture(handle.get(), &rows, &bitmap.At(0, rows.y), bitmap.width * sizeof(Rgba));
    texture.firstChangedRow = texture.endChangedRow = 0;
    return handle.get();
}

SdlPtr<SDL_Texture> SdlRenderer::LoadPage(const Texture& texture) {
    PageReader reader(assets, texture.assetPath);
    const auto coverage = hasGraphicsCard ? nullptr : std::make_shared<Coverage>(reader.Width(), reader.Height());
    SdlPtr<SDL_Texture> page = CreateTexture(SDL_TEXTUREACCESS_STATIC, reader.Width(), reader.Height());
    // Reading in strips keeps only a few rows of the decoded page in memory at a time.
    for (int top = 0; top < reader.Height(); top += kRowsAtOnce) {
        reader.ReadRows(kRowsAtOnce, pageRows);
        const SDL_Rect area{0, top, pageRows.width, pageRows.height};
        SDL_UpdateTexture(page.get(), &area, pageRows.pixels.data(), pageRows.width * static_cast<int>(sizeof(Rgba)));
        if (coverage) coverage->AddRows(pageRows);
    }
    // Set only after the last strip, so a page that fails halfway gets no partial coverage.
    texture.coverage = coverage;
    return page;
}

SdlPtr<SDL_Texture> SdlRenderer::CreateTexture(int access, int width, int height) {
    auto texture =
        Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height), "make a texture");
    // Premultiplied blending is the default for every texture made here; the oversampling target
    // overrides it.
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
