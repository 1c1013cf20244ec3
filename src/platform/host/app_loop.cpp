#include "platform/host/app_loop.h"

#include <csignal>
#include <stdexcept>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/log.h"
#include "platform/host/answers.h"
#include "platform/input/input.h"
#include "platform/particles/particle_step.h"
#include "platform/physics/physics.h"
#include "platform/scene/content.h"
#include "platform/scene/world.h"

namespace {

volatile std::sig_atomic_t caughtSignal = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

void OnSignal(int number) { caughtSignal = number; }

void InstallSignals() {
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // A second signal takes the default way out, for a program that no longer reaches the end of a frame.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

void RestoreSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

}  // namespace

AppLoop::AppLoop(AppConfig config, std::unique_ptr<FrameClock> clock)
    : config_(std::move(config)), clock_(std::move(clock)) {
    if (!clock_) throw std::invalid_argument("the app loop needs a frame clock");
    // From here on, before a window opens, so that no signal can find the default action (or, for a program started
    // in the background, SIGINT ignored).
    InstallSignals();
}

AppLoop::~AppLoop() {
    Quit();
    world_.reset();
    RestoreSignals();
}

void AppLoop::Start() {
    if (world_) throw std::logic_error("the app loop has already started");
    std::string first = config_.firstScene;
    if (first.empty()) {
        if (config_.buildList.empty()) throw std::invalid_argument("there is no scene to start with");
        first = config_.buildList.front();
    }
    StartupHook::RunAll();
    world_ = std::make_unique<World>();
    Content::Install(*world_);
    PhysicsScene::Install(*world_);
    AnimationSystem::Install(*world_);
    ParticleStep::Install(*world_);
    world_->SetBuildList(config_.buildList);
    world_->onQuitRequested.Add(nullptr, [this] { OnQuitRequested(); });

    world_->LoadScene(first);
    world_->Frame(0);
    clock_->Restart();
}

void AppLoop::Step() {
    if (!world_) throw std::logic_error("the app loop has not started");
    float seconds = clock_->NextFrame(world_->targetFrameRate);
    if (inputSource_) inputSource_();
    Answers::Deliver();
    Input::BeginFrame();
    world_->Frame(seconds);
    // Without a sound device the mix, and the music's position with it, moves on by the frame's time.
    AudioEngine::Current().Update(seconds);
}

void AppLoop::Run() {
    while (!quitAsked()) Step();
    if (int number = signal())
        Log::Info("Quitting on signal {}", number);
    else if (!endReason_.empty())
        Log::Info("Quitting: {}", endReason_);
    Quit();
}

void AppLoop::End(std::string reason) {
    if (endReason_.empty()) endReason_ = reason.empty() ? "the host ended the run" : std::move(reason);
}

void AppLoop::Quit() {
    if (!world_ || world_->quitting()) return;
    world_->Quit();
    Log::Info("Quit: the quit hooks have run");
}

bool AppLoop::quitAsked() const {
    return caughtSignal != 0 || !endReason_.empty() || (config_.quitOnRequest && quitRequests_ > 0);
}

int AppLoop::signal() const { return caughtSignal; }

void AppLoop::OnQuitRequested() {
    ++quitRequests_;
    if (config_.quitOnRequest)
        Log::Info("Quit requested");
    else
        Log::Info("Quit requested; play goes on");
}
