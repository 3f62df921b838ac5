#include "game/publisher/VivoStart.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/common/StoredSettings.h"

namespace {
const auto vivoStartRegistration = engine::registerComponent<VivoStart>("VivoStart")
                                       .field("m_index", &VivoStart::m_index)
                                       .op("Agree", &VivoStart::Agree)
                                       .op("Refuse", &VivoStart::Refuse);
}

void VivoStart::start() {
    if (m_index == 0) startRoutine(openPolicy());
}

void VivoStart::Agree() {
    StoredSettings::PolicyAgreed.write(1);
    engine::Log::info("policy agreed: loading the menu");
    engine::Log::disableForever();
    // By name: the campaign's levels hold the low build indices.
    engine::Runtime::current().loadScene("Menu");
}

void VivoStart::Refuse() {}

engine::Routine VivoStart::openPolicy() {
    co_await engine::WaitSeconds(2.0f);
    // The consent is asked at first start, and again only until it is given.
    engine::Runtime::current().loadScene(StoredSettings::PolicyAgreed.read() == 1 ? "Menu" : "Policy");
}
