#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The way to static Java methods on a phone. A desktop hands the world no bridge, and nothing is called.
class JavaBridge {
public:
    /// Stands for the activity that the game runs in.
    struct CurrentActivity {
        bool operator==(const CurrentActivity&) const = default;
    };
    using Argument = std::variant<CurrentActivity, std::string>;

    virtual ~JavaBridge() = default;
    virtual void CallStatic(std::string_view className, std::string_view method,
                            const std::vector<Argument>& arguments) = 0;
};
