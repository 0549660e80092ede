/*
 * Runs a program with its input, output and errors tied to files in a temporary folder, so no pipe
 * can fill up and block it. The constructor starts it, `Wait` collects its end once and remembers
 * the status, and `Terminate` signals first and then waits. Output can be read at any time, even
 * while the program runs.
 */
#include "tools/Process.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/services/AtomicFile.h"

Process::Process(std::vector<std::string> command, const std::string& input) {
    std::ofstream(folder.Path() / "in") << input;
    // This must come before the pointers are gathered, since inserting moves the strings they
    // point into. It also makes `command[1]` the caller's first word.
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder.Path() / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder.Path() / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder.Path() / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&id, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) Fail("cannot start {}", command[1]);
}

Process::~Process() {
    Terminate();
}

int Process::Wait() {
    // An ended process can be collected only once, so later calls need the stored status.
    if (status) return *status;
    int result = 0;
    if (!Eventually([&] { return waitpid(id, &result, WNOHANG) == id; })) {
        // After two minutes the process is killed, which gives 128 + 9 = 137.
        kill(id, SIGKILL);
        waitpid(id, &result, 0);
    }
    return *(status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result));
}

int Process::Terminate(int signal) {
    // Once collected, the id may belong to another process and must not be signalled.
    if (!status) kill(id, signal);
    return Wait();
}

std::string Process::Output() const {
    return ReadWholeFile(folder.Path() / "out").value_or("");
}

std::string Process::Errors() const {
    return ReadWholeFile(folder.Path() / "err").value_or("");
}

std::string Program(const std::string& name) {
    return FolderAssets::BesideExecutable().replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
