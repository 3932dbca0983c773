// SPDX-License-Identifier: MIT
// Start-up time: from starting the program to the launcher's first paint.
//
// Runs the program with VEXLOR_EXIT_AFTER_SHOW=1, which makes it print a line
// once the launcher has painted and end. The time counts from just before the
// process is made to that line arriving, so loading the libraries is included.
// The line also gives the monotonic clock at the start of main and the steps
// after it, so the time splits into: before main (making the process, loading
// and relocating the libraries, static set-up), QApplication (the platform
// plugin, the display), the launcher (its controls, pictures, fonts, sound bank
// and the games' entries) and the rest to the first paint (showing, laying out,
// the first text drawn).
//
//   bench_startup [runs, default 10] [program, default ../src/vexlor beside this one]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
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
    double outside = -1;      // ms, from before fork to the line
    double inside = -1;       // ms, as the program measured from the start of main
    double beforeMain = -1;   // ms, from before fork to the start of main
    double application = -1;  // ms from the start of main, QApplication made
    double launcher = -1;     // ms from the start of main, the launcher built
    double processor = -1;    // ms of processor time the process used to the first paint
    double wholeRun = -1;     // ms of processor time the process used from fork to its end
};

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The number after `label` in text, or -1.
double after(const std::string& text, const char* label)
{
    const size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + std::strlen(label));
}

Sample RunOnce(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto start = Clock::now();
    const int64_t startNs = nowNs();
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
            const double mainAt = after(text, "main at ");
            if (mainAt > 0)
                sample.beforeMain = (mainAt - double(startNs)) / 1e6;
            sample.application = after(text, "application ");
            sample.launcher = after(text, "launcher ");
            sample.processor = after(text, "processor ");
            break;
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) == child)
        sample.wholeRun = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                          double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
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
    std::vector<double> beforeMain;
    std::vector<double> application;
    std::vector<double> launcher;
    std::vector<double> toPaint;
    std::vector<double> processor;
    std::vector<double> wholeRun;
    if (FILE* loadavg = std::fopen("/proc/loadavg", "r")) {
        char load[128] = {};
        if (std::fgets(load, sizeof load, loadavg))
            std::printf("load average: %s", load);
        std::fclose(loadavg);
    }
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
        beforeMain.push_back(sample.beforeMain);
        application.push_back(sample.application);
        launcher.push_back(sample.launcher - sample.application);
        toPaint.push_back(sample.inside - sample.launcher);
        processor.push_back(sample.processor);
        wholeRun.push_back(sample.wholeRun);
        std::printf("run %2d: %7.1f ms to the first paint (%.1f ms from the start of main)\n", i + 1,
                    sample.outside, sample.inside);
    }
    std::printf("median: %.1f ms from process start to the launcher's first paint "
                "(%.1f ms from the start of main)\n",
                median(outside), median(inside));
    if (median(beforeMain) >= 0 && median(application) >= 0)
        std::printf("split (medians): before main %.1f ms (process, libraries, static set-up); after it: "
                    "QApplication %.1f ms, the launcher built %.1f ms, shown to its first paint %.1f ms\n",
                    median(beforeMain), median(application), median(launcher), median(toPaint));
    // Processor time hardly changes with the machine's load, where the wall time does.
    if (median(processor) >= 0)
        std::printf("processor time to the first paint (median): %.1f ms\n", median(processor));
    std::printf("processor time of the whole run, to the program's end (median): %.1f ms\n", median(wholeRun));
    std::printf("target: at most 60 ms median on an idle machine: %s\n", median(outside) <= 60 ? "PASS" : "FAIL");
    return 0;
}
