// A backdrop and 1,000 moving sprites of one sheet: through our scene graph, and through SDL's own renderer.

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {
using namespace engine;

constexpr int kSprites = 1000;
constexpr const char* kBackdrop = "scene/bg_z_001.png";
constexpr const char* kSheet = "hero2/wukong.png";
constexpr int kSide = 32;

// Starts at a constant zero, so `operator new` can count even before `main` runs.
thread_local int64_t allocations = 0;

// Both benchmarks take their positions from here, so they draw the same motion. Sprite 30 at frame
// 0 is at (1110 % 928, 2730 % 508) = (182, 190), and each frame moves it 1 across and 2 up until
// it wraps.
Vec2 placeOf(int sprite, int frame) {
    return {(sprite * 37 + frame) % 928, (sprite * 91 + 2 * frame) % 508};
}

// Cuts 16 regions from the sheet, four by four, repeating every 16 sprites. Sprite 5 has column 1
// and row 1, so its corner is (52, 62).
SDL_Rect frameOf(int sprite) {
    return {sprite % 4 * kSide + 20, sprite / 4 % 4 * kSide + 30, kSide, kSide};
}

void spritesThroughEngine(benchmark::State& state) {
    std::string whyNot;
    const auto window = Window::open({.offscreen = true, .vsync = false}, whyNot);
    if (!window) return state.SkipWithError(whyNot.c_str());
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    scene->add(Sprite::create(kBackdrop), kScreenCenter);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        const Rect region{{frameOf(i).x, frameOf(i).y}, {kSide, kSide}};
        sprites.push_back(scene->add(Sprite::create(Picture{Picture::named(kSheet).texture, region})));
        // The position then names the sprite's lower left corner, which the SDL version matches by
        // flipping y.
        sprites.back()->setAnchor(anchors::kBottomLeft);
    }
    director.replaceScene(scene);

    int frame = 0;
    int64_t allocated = 0;
    const auto runFrame = [&] {
        const int64_t before = allocations;
        for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(placeOf(i, frame));
        director.tick(1.f / 60);
        director.draw(kScreenSize);
        // Keeps the worst frame, not the sum. It is taken before `glFinish`, so it covers only the
        // moves, the tick and the draw.
        allocated = std::max(allocated, allocations - before);
        // Waits until the GPU is done, so that its work falls within the measured frame.
        glFinish();
        ++frame;
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) runFrame();
    // Forgets what the warm-up frames allocated, leaving only the timed frames in the counter.
    allocated = 0;
    for ([[maybe_unused]] auto iteration : state) runFrame();
    state.counters["draw_calls"] = Renderer::instance().getDrawCalls();
    state.counters["allocations"] = static_cast<double>(allocated);
    // Done while the window is still open, as `window` closes only on return.
    director.reset();
}

void spritesThroughSdl(benchmark::State& state) {
    // The driver must be chosen before the video subsystem starts, and the hints must be set
    // before the renderer is created.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kScreenSize.width, kScreenSize.height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return state.SkipWithError(SDL_GetError());
    SDL_Texture* backdrop = IMG_LoadTexture(renderer, files::resolve(kBackdrop).value().c_str());
    SDL_Texture* sheet = IMG_LoadTexture(renderer, files::resolve(kSheet).value().c_str());
    // The backdrop is copied without blending, as nothing beneath it needs to show.
    SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);

    int frame = 0;
    const auto runFrame = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect from = frameOf(i);
            // SDL counts y downwards from the top, so the height is flipped: y 0 gives a top edge
            // of height - 32, and the sprite rests on the lower edge of the screen.
            const SDL_FRect to{placeOf(i, frame).x, kScreenSize.height - kSide - placeOf(i, frame).y, kSide,
                               kSide};
            SDL_RenderCopyF(renderer, sheet, &from, &to);
        }
        // With batching on, the copies are only queued; they must be flushed to GL before
        // `glFinish` can wait for them.
        SDL_RenderFlush(renderer);
        glFinish();
        ++frame;
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) runFrame();
    for ([[maybe_unused]] auto iteration : state) runFrame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Wall-clock time sets the number of iterations, since waiting for the GPU may use little
// processor time.
BENCHMARK(spritesThroughEngine)->Name("Sprites/engine")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(spritesThroughSdl)->Name("Sprites/sdl_renderer")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Counts what C++ code allocates on this thread; the GL driver's C code is not counted.
[[gnu::noinline]] void* operator new(size_t size) {
    // The standard `new[]` calls this operator too, so arrays are counted as well.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this sized form instead; it must also use `free`, to match the `malloc`
// above.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
