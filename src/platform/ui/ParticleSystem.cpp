/*
 * Keeps the clocks of particle effects and answers from them whether an effect still emits or
 * plays. Play enters a system in a list of weak handles, which the main loop advances once a frame
 * with scaled time. playing_ says whether the clock runs, listed_ whether the list still holds the
 * system; after Stop they differ until the next pass drops the entry.
 */
#include "platform/ui/ParticleSystem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(ParticleSystem, "ParticleSystem");
constexpr int kParticleSystemOrder = 3;
}  // namespace

// The world's playing particle systems, each once, advanced once a frame from when the list is
// made; a system leaves it when it is found stopped, so a frame walks only what plays.
struct ParticleSystem::Playing {
    Playing() {
        MainLoop::AddSystem({kParticleSystemOrder, [](float scaled, float) { Advance(scaled); }});
    }
    // A system that outlives the list joins the next one when it plays again.
    ~Playing() {
        // Play returns early for a system marked as listed, so a survivor whose flag stayed set
        // would not be advanced by a later list.
        for (const auto& handle : systems)
            if (ParticleSystem* system = handle.Get()) system->listed_ = false;
    }
    // One pass, without a copy: advancing a system adds or drops none.
    static void Advance(float scaled) {
        std::erase_if(List(), [scaled](const auto& handle) {
            ParticleSystem* system = handle.Get();
            if (!system) return true;
            system->Advance(scaled);
            // Copying playing_ covers both ways to end: the clock ran out in this very call, or
            // Stop was called since the last pass.
            system->listed_ = system->playing_;
            return !system->listed_;
        });
    }
    static std::vector<Weak<ParticleSystem>>& List() { return WorldState<Playing>().systems; }
    std::vector<Weak<ParticleSystem>> systems;
};

namespace {
// Curve modes carry no values here and count as 0, so a start delay given as a curve means no
// delay.
float Largest(const MinMaxCurve& curve) {
    switch (curve.mode) {
        case MinMaxCurve::Mode::Constant: return curve.constant;
        case MinMaxCurve::Mode::TwoConstants: return curve.constantMax;
        default: return 0;
    }
}

// A missing key keeps the fallback. An object with both "min" and "max" is a range even if it also
// names a mode; one with only one of them and no curve mode throws.
MinMaxCurve ReadCurve(const nlohmann::json& settings, const char* key, MinMaxCurve fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) return fallback;
    if (found->is_number()) return MinMaxCurve::Constant(found->get<float>());
    if (found->is_object() && found->contains("min") && found->contains("max"))
        return MinMaxCurve::TwoConstants(found->at("min").get<float>(), found->at("max").get<float>());
    const std::string mode = found->is_object() ? found->value("mode", "") : "";
    if (mode == "Curve") return {MinMaxCurve::Mode::Curve};
    if (mode == "TwoCurves") return {MinMaxCurve::Mode::TwoCurves};
    throw std::invalid_argument(std::string("\"") + key +
                                "\" needs a number, {\"min\", \"max\"} or a curve mode");
}
}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    // A system stopped and played again before the next pass is still listed, and a second entry
    // would advance it twice a frame. Without a shared owner no weak handle can be made, so such a
    // system plays but moves only when Advance is called on it directly.
    if (listed_ || weak_from_this().expired()) return;
    listed_ = true;
    Playing::List().push_back(Weak<ParticleSystem>(this));
}

void ParticleSystem::Stop() {
    playing_ = false;
    time_ = 0;
}

// With a delay of 1 and a duration of 5, a system that does not loop emits from time 1 up to, but
// not including, 6.
bool ParticleSystem::isEmitting() const {
    const float delay = Largest(main.startDelay);
    return playing_ && emission.enabled && time_ >= delay && (main.loop || time_ < delay + main.duration);
}

float ParticleSystem::MaxStartLifetime() const { return Largest(main.startLifetime); }

void ParticleSystem::Advance(float seconds) {
    // An inactive system keeps playing_ set, so its clock pauses and its list entry stays.
    if (!playing_ || !IsActiveAndEnabled()) return;
    time_ += seconds;
    // Delay 1, duration 5 and lifetime 5 end the effect at 11, five seconds after the last
    // emission.
    if (!main.loop && time_ >= Largest(main.startDelay) + main.duration + MaxStartLifetime()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    // Play sets the clock to 0, so enabling again restarts the effect instead of resuming it.
    if (main.playOnAwake) Play();
}

void ParticleSystem::Configure(const nlohmann::json& settings) {
    main.duration = settings.value("duration", main.duration);
    main.loop = settings.value("loop", main.loop);
    main.playOnAwake = settings.value("playOnAwake", main.playOnAwake);
    main.startColor = UiSettings::ReadColor(settings, "startColor", main.startColor);
    main.startDelay = ReadCurve(settings, "startDelay", main.startDelay);
    main.startLifetime = ReadCurve(settings, "startLifetime", main.startLifetime);
    if (auto found = settings.find("emission"); found != settings.end()) {
        emission.enabled = found->value("enabled", emission.enabled);
        emission.rateOverTime = found->value("rateOverTime", emission.rateOverTime);
    }
}

}  // namespace platform
