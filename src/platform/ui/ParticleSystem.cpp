#include "platform/ui/ParticleSystem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<ParticleSystem>("ParticleSystem");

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

void ParticleSystem::Configure(const nlohmann::json& settings) {
    main.duration = settings.value("duration", main.duration);
    main.loop = settings.value("loop", main.loop);
    main.startDelay = ReadCurve(settings, "startDelay", main.startDelay);
    main.startLifetime = ReadCurve(settings, "startLifetime", main.startLifetime);
    if (auto found = settings.find("emission"); found != settings.end()) {
        emission.enabled = found->value("enabled", emission.enabled);
        emission.rateOverTime = found->value("rateOverTime", emission.rateOverTime);
    }
}

}  // namespace platform
