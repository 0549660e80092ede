/*
 * Reports start, pause and resume to a Java class through static calls. InitializeSdk first makes
 * sure that a lasting scene object with the pause listener exists, then passes on the application
 * ids. Without a Java bridge the same path runs, but the calls are dropped.
 */
#include "framework/adverts/BrennixMobile.h"

#include "engine/core/XmlFile.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"
#include "engine/services/JavaBridge.h"

namespace {

constexpr const char* kSettingsPath = "AdManagerSettings.xml";
constexpr const char* kObjectName = "BrennixMobile";

void CallBackEnd(std::string_view method, const std::vector<JavaBridge::Argument>& arguments = {}) {
    if (JavaBridge* java = World::Current().GetPlatform().java)
        java->CallStatic(BrennixMobile::StatisticsClass, method, arguments);
}

}  // namespace

BrennixMobileContent BrennixMobileContent::Load() {
    std::optional<std::string> text = World::Current().GetAssets().TryRead(kSettingsPath);
    // A missing settings asset gives two empty ids instead of a failure.
    if (!text) return {};
    const XmlFile file(kSettingsPath, std::move(*text));
    return {file.Root().attribute("UmengAppid").value(), file.Root().attribute("FacebookAppid").value()};
}

void BrennixMobileManger::OnPause(bool paused) {
    CallBackEnd(paused ? "onPause" : "onResume");
}

void BrennixMobileBase::InitManager() {
    // The lookup by name makes repeated calls harmless; a second listener would report each pause
    // twice.
    if (World::Current().TryFind(kObjectName)) return;
    SceneObject& object = SceneObject::Create(kObjectName);
    object.KeepAcrossScenes();
    object.Add<BrennixMobileManger>();
}

void BrennixMobileAndroid::InitializeSdk(const std::string& facebookid, const std::string& /*app_flyers_id*/,
                                         const std::string& umengId) {
    InitManager();
    CallBackEnd("initStatistics", {JavaBridge::CurrentActivity{}, facebookid, std::string(), umengId});
}
