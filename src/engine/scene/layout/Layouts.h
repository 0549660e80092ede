#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Singleton.h"
#include "engine/scene/layout/Template.h"

class LayoutReader;

/// The templates under "layouts/", each read on first use and then kept.
class Layouts final : public Singleton<Layouts> {
public:
    Layouts();
    ~Layouts();

    /// The template at a path such as "UI/UI_Main"; null when there is none. A malformed one is an error.
    const Template* TryLoad(const std::string& path);
    const Template& Load(const std::string& path);

private:
    std::unique_ptr<LayoutReader> reader;
    std::map<std::string, Template> templates;
};
