// bench [--frames N]: builds a living room with two people who talk, then prints one JSON line with the time a frame
// takes to step alone and to step, draw and finish at 540x960. Frames are timed one by one on the real clock while
// the scene runs on the virtual one, so every run sees the same scene. `cpu_ms` is the processor time of the whole
// process, all of the renderer's threads included, over a frame. When others load the machine it moves far less than
// the clock, though not by nothing: docs/speed.md says how to compare two builds.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "base/Text.h"
#include "content/kit/Kit.h"
#include "engine/Frame.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "host/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double mean = 0, p50 = 0, p99 = 0, cpu = 0;
};

/// User and system time of every thread of the process so far.
double ProcessorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

template <class F>
Figures Time(int frames, F frame) {
    std::vector<double> ms;
    const double processorBefore = ProcessorMs();
    for (int i = 0; i < frames; ++i) {
        const auto began = Clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    Figures figures;
    figures.cpu = (ProcessorMs() - processorBefore) / frames;
    std::ranges::sort(ms);
    for (const double each : ms) figures.mean += each / double(frames);
    figures.p50 = ms[ms.size() / 2];
    figures.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    return figures;
}

std::string Json(const char* name, const Figures& figures) {
    return fmt::format(R"("{0}_ms_mean":{1:.3f},"{0}_ms_p50":{2:.3f},"{0}_ms_p99":{3:.3f},"{0}_cpu_ms":{4:.3f})", name,
                       figures.mean, figures.p50, figures.p99, figures.cpu);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        const auto count = i + 1 < argc ? Strings::Parse<int32_t>(argv[i + 1]) : std::nullopt;
        if (std::strcmp(argv[i], "--frames") != 0 || !count || *count < 1) {
            fmt::print(stderr, "bench: expected only --frames N, with N a whole number above 0\n");
            return 2;
        }
        frames = *count;
        ++i;
    }
    try {
        host::Window window({.width = 540, .height = 960, .offscreen = true});
        Random::Seed(1);
        GameObject& root = GameObject::Create("Bench");
        const kit::Stage stage(root);
        kit::LivingRoom(root);
        kit::Person(root, kit::cast::Mike, "Mike").At({-0.6f, 0, 0}).Doing(kit::clips::Talk());
        kit::Person(root, kit::cast::Tina, "Tina").At({0.6f, 0, 0}).Doing(kit::clips::Idle());
        Frame::RunFor(1);

        int triangles = 0, shadowTriangles = 0;
        for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
            const int count = renderer->Shape ? renderer->Shape->TriangleCount() : 0;
            triangles += count;
            shadowTriangles += renderer->CastsShadow ? count : 0;
        }
        const auto draw = [&] {
            window.Draw();
            window.Finish();
        };
        const Figures drawn = Time(frames, [&] { Frame::Run(1.0 / 60, draw); });
        const Figures stepped = Time(frames, [] { Frame::Run(); });
        fmt::print("{{\"frames\":{},\"objects\":{},\"triangles\":{},\"shadow_triangles\":{},{},{}}}\n", frames,
                   Scene::ObjectCount(), triangles, shadowTriangles, Json("draw", drawn), Json("step", stepped));
        Frame::Quit();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
