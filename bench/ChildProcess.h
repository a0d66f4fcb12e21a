#pragma once
// A program run in a process of its own, for what only a fresh process shows:
// its processor time, its peak memory and what it printed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool passed = false;      // exited with status 0
    double cpuSeconds = 0.0;  // user and system, its own and its children's
    double peakBytes = 0.0;   // the most it held in memory at once
    std::string output;       // its standard output, when asked for
};

// Runs `argv` and waits for it; its standard error and, unless kept, its
// standard output go to /dev/null.
inline ChildRun runChild(const std::vector<std::string>& argv, bool keepOutput = false) {
    ChildRun run;
    int pipeFds[2] = {-1, -1};
    if (keepOutput && pipe(pipeFds) != 0) return run;
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        if (keepOutput) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
        } else if (!std::freopen("/dev/null", "w", stdout)) {
            _exit(126);
        }
        if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    if (keepOutput) {
        close(pipeFds[1]);
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(n));
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // Linux counts it in KiB.
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return run;
}

}  // namespace bench
