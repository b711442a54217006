#include "render/Window.h"

#include "platform/engine/Debug.h"
#include "platform/services/ImagePicker.h"

#include <algorithm>
#include <cstdlib>

#include "platform/automation/Script.h"
#include "platform/engine/World.h"
#include "platform/text/Numbers.h"
#include "platform/ui/UiTree.h"
#include "render/SdlLibraries.h"

namespace tw::render {
namespace {

// The longest frame the world is ticked by: a stall (a dragged window, a debugger) does not
// turn into one giant step.
constexpr double kMaxFrame = 1.0 / 3;

double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // Touches are read as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("no video");
    std::unique_ptr<Window> w(new Window());
    w->options_ = options;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_)
        return fail("no window");
    SDL_SetWindowMinimumSize(w->window_, 135, 240);
    w->target_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->target_)
        return fail("no renderer");
    StartSdlLibraries();
    w->renderer_ = std::make_unique<Renderer>(w->target_);
    return w;
}

Window::~Window() {
    renderer_.reset();
    if (picture_)
        SDL_DestroyTexture(picture_);
    if (target_)
        SDL_DestroyRenderer(target_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out shuts SDL down for good (its desktop-bus connection included).
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

float Window::pixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(target_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
}

void Window::Pump(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed_ = true;
            world.quitRequested = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            exposed_ = true;
        if (e.type == SDL_DROPFILE) {
            // A file dropped onto the window answers the image picker when it is open.
            if (e.drop.file && !ImagePicker::Answer(e.drop.file))
                Debug::Log(std::string("Dropped file ignored: no picture was asked for"));
            SDL_free(e.drop.file);
            continue;
        }
        input_.Feed(e);
    }
}

void Window::Frame(World& world) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(target_, &pw, &ph);
    view_ = Viewport::Fit(world.designRect, pw, ph);
    input_.SetView(view_, pixelsPerPoint());
    Pump(world);
    if (closed_)
        return;

    const int rate = world.targetFrameRate > 0 ? world.targetFrameRate : options_.frameRate;
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = last_ ? std::min(Seconds(now - last_), kMaxFrame) : 1.0 / rate;
    last_ = now;
    world.Tick(dt);

    // The tick may have changed the design rectangle (a canvas scaler).
    view_ = Viewport::Fit(world.designRect, pw, ph);
    Show();
    Pace(rate);
}

void Window::Show() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(target_, &pw, &ph);
    if (!picture_ || pictureWidth_ != pw || pictureHeight_ != ph) {
        if (picture_)
            SDL_DestroyTexture(picture_);
        picture_ =
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
        pictureWidth_ = pw;
        pictureHeight_ = ph;
        renderer_->Invalidate();
        exposed_ = true;
    }
    // Without a kept picture, every frame is drawn whole.
    if (!picture_ || SDL_SetRenderTarget(target_, picture_) != 0) {
        renderer_->Draw(UiTree::Collect(), view_);
        SDL_RenderPresent(target_);
        return;
    }
    renderer_->Prepare(UiTree::Collect(), view_);
    renderer_->SubmitChanges();
    SDL_SetRenderTarget(target_, nullptr);
    if (renderer_->lastDamage().regions == 0 && !exposed_)
        return;
    exposed_ = false;
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(target_, picture_, nullptr, nullptr);
    SDL_RenderPresent(target_);
}

void Window::Pace(int frameRate) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / static_cast<uint64_t>(std::max(1, frameRate));
    uint64_t now = SDL_GetPerformanceCounter();
    // Falling behind by more than a frame starts the schedule afresh instead of rushing.
    if (next_ == 0 || now > next_ + period)
        next_ = now;
    next_ += period;
    if (next_ > now) {
        uint32_t ms = static_cast<uint32_t>((next_ - now) * 1000 / freq);
        if (ms > 0)
            SDL_Delay(ms);
    }
}

void Window::Run(World& world) {
    while (!closed_ && !world.quitRequested)
        Frame(world);
}

void Window::RegisterScriptCommands() {
    const Uint32 id = SDL_GetWindowID(window_);
    ScriptRunner::RegisterCommand(
        "click", [id](ScriptRunner& r, const std::vector<std::string>& a) {
            int x = 0, y = 0;
            if (a.size() != 2 || !ParseInt(a[0], x) || !ParseInt(a[1], y))
                return ScriptResult::Error("usage: click X Y (window coordinates)");
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.windowID = id;
                e.button.which = 0;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = static_cast<Sint32>(x);
                e.button.y = static_cast<Sint32>(y);
                SDL_PushEvent(&e);
            }
            r.Step();
            return ScriptResult::Ok();
        });
    ScriptRunner::RegisterCommand("close-window",
                                  [id](ScriptRunner& r, const std::vector<std::string>& a) {
                                      if (!a.empty())
                                          return ScriptResult::Error("usage: close-window");
                                      SDL_Event e{};
                                      e.type = SDL_WINDOWEVENT;
                                      e.window.windowID = id;
                                      e.window.event = SDL_WINDOWEVENT_CLOSE;
                                      SDL_PushEvent(&e);
                                      r.Step();
                                      return ScriptResult::Ok();
                                  });
}

}  // namespace tw::render
