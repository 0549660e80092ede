/*
 * Counts time once click stars are unlocked and makes an attempt after EggTime. A failed attempt
 * restarts the count, while a successful one sets waiteCd, which stops further attempts until
 * ResetCd.
 */
#include "museum/halls/SceneClick.h"

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "framework/resources/ResourceManager.h"
#include "museum/scene/GameManager.h"

namespace {

// An EggProb of 1 gives a threshold of 50: a roll of 50 succeeds and 51 fails.
constexpr float kPercentPerEggProb = 50;

}  // namespace

void SceneClick::Describe(Bindings<SceneClick>& bind) {
    bind.Field("standIn", &SceneClick::standIn);
}

void SceneClick::OnStart() {
    Init();
    // The object's name is the key, so renaming it in the scene cuts it off from its row.
    ConfigData =
        Table<EggConfigDatabase>().Find([this](const EggConfigData& row) { return row.EggRes == Object().name; });
    if (!ConfigData) Fail("{} has no row for {}", EggConfigDatabase::DATA_PATH, Object().name);
}

void SceneClick::OnFrame() {
    // Time before the unlock does not count, so the first attempt comes a full EggTime after it.
    if (!ConfigData || !GameManager::Instance().HaveClickEffect) return;
    currentTime += FrameSeconds();
    if (!waiteCd && currentTime >= static_cast<float>(ConfigData->EggTime)) CreateEft();
}

void SceneClick::CreateEft() {
    if (ConfigData && ConfigData->EggProb * kPercentPerEggProb >= static_cast<float>(Chance().Range(1, 101))) {
        CreateClickStar();
    } else {
        ResetCd();
    }
}

void SceneClick::CreateClickStar() {
    waiteCd = true;
    if (standIn) {
        standIn->CreateClickStar();
        clickEtf = standIn->clickEtf;
    } else if (SceneObject* eftPos = Object().TryFind("effectPos")) {
        clickEtf = ResourceManager::Instance().GetResourceInstantiate("clickstar", eftPos, ResourceType::Effect);
    }
}

void SceneClick::ResetCd() {
    currentTime = 0;
    waiteCd = false;
}
