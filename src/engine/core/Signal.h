#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A list of actions that run together. An action may change the list while it runs.
template <class... Values>
class Signal {
public:
    using Action = std::function<void(Values...)>;

    /// Adds an action after those already there.
    void Add(Action action) {
        if (action) actions.push_back(std::move(action));
    }

    /// Makes this the only action, so that wiring a button again never doubles what it does.
    void Set(Action action) {
        Clear();
        Add(std::move(action));
    }

    void Clear() { actions.clear(); }
    explicit operator bool() const { return !actions.empty(); }

    void operator()(Values... values) const {
        const std::vector<Action> current = actions;
        for (const Action& action : current) action(values...);
    }

private:
    std::vector<Action> actions;
};
