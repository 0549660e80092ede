#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The analytics back end's application ids, from the optional asset "AdManagerSettings.xml".
struct BrennixMobileContent {
    std::string UmengAppid;
    std::string FacebookAppid;

    static BrennixMobileContent Load();
};

/// Passes pause and resume on to the back end.
class BrennixMobileManger final : public Component {
public:
    void OnPause(bool paused) override;
};

struct BrennixMobileBase {
    /// Creates the lasting object "BrennixMobile" with its pause listener, once.
    static void InitManager();
};

/// Calls the back end's Java class. Without a Java bridge, as on a desktop, nothing is called.
struct BrennixMobileAndroid : BrennixMobileBase {
    static constexpr const char* StatisticsClass = "com.quorvel.statistics.StatisticsManager";

    static void InitializeSdk(const std::string& facebookid, const std::string& app_flyers_id,
                              const std::string& umengId);
};

using BrennixMobile = BrennixMobileAndroid;
