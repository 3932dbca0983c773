// SPDX-License-Identifier: MIT
// Start-up time: from starting the program to the launcher's first paint.
//
// Runs the program with VEXLOR_EXIT_AFTER_SHOW=1, which makes it print a line
// once the launcher has painted and end. The time counts from just before the
// process is made to that line arriving, so loading the libraries is included;
// the program's own figure (from the start of main) is printed beside it.
//
//   bench_startup [runs, default 10] [program, default ../src/vexlor beside this one]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string programBesideThisOne()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return "build/src/vexlor";
    std::string path(self, size_t(length));
    path.resize(path.rfind('/'));
    return path + "/../src/vexlor";
}

struct Sample {
    double outside = -1;  // ms, from before fork to the line
    double inside = -1;   // ms, as the program measured from the start of main
};

Sample RunOnce(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("VEXLOR_EXIT_AFTER_SHOW", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Sample sample;
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, size_t(got));
        const size_t at = text.find("shown ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            sample.outside = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            sample.inside = std::atof(text.c_str() + at + 6);
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return sample;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string program = argc > 2 ? argv[2] : programBesideThisOne();
    std::vector<double> outside;
    std::vector<double> inside;
    std::printf("start-up of %s, %d runs\n", program.c_str(), runs);
    RunOnce(program);  // warms the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        const Sample sample = RunOnce(program);
        if (sample.outside < 0) {
            std::printf("run %d: the program printed no start-up time\n", i + 1);
            continue;
        }
        outside.push_back(sample.outside);
        inside.push_back(sample.inside);
        std::printf("run %2d: %7.1f ms to the first paint (%.1f ms from the start of main)\n", i + 1,
                    sample.outside, sample.inside);
    }
    std::printf("median: %.1f ms from process start to the launcher's first paint "
                "(%.1f ms from the start of main)\n",
                median(outside), median(inside));
    return 0;
}
