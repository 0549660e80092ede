#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Testing.h"

/// A running program, with what it prints kept in files. It is ended with this object if it has not ended by then.
class Process {
public:
    /// The command goes through `env`, so it may begin with `-u NAME` and `NAME=value`.
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    ~Process();

    /// Waits for the end and gives the exit status, or 128 plus the signal that killed it.
    int Wait();
    int Terminate(int signal = SIGTERM);

    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder folder;
    int id = 0;
    std::optional<int> status;
};

/// One of this build's executables.
std::string Program(const std::string& name);

/// Asks again and again until the answer is yes. It gives up only after far longer than a busy machine needs.
bool Eventually(const std::function<bool()>& condition);
