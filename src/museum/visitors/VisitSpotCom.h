#pragma once

#include <string>

#include "engine/scene/Bindings.h"

/// A place where one visitor can stand and look. Its flags start as those of its saved record, which claiming and
/// freeing it leave alone.
class VisitSpotCom final : public Component {
public:
    static void Describe(Bindings<VisitSpotCom>& bind) { bind.Field("FaceObjName", &VisitSpotCom::FaceObjName); }

    int ID = 0;
    bool IsFree = true;
    bool IsUnLock = true;
    /// The face point that the visitor turns to.
    std::string FaceObjName;
};
