// What the benchmark programs share: the process's resident memory, and the divisor count
// tried one divisor at a time, the baseline of every prime computation.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

// Resident memory of this process in KiB (VmRSS), or -1 where /proc cannot tell.
inline long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Prints the anonymous, file-backed and shared parts of the resident memory.
inline void printResidentBreakdown() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("RssAnon", 0) == 0 || line.rfind("RssFile", 0) == 0 || line.rfind("RssShmem", 0) == 0)
            std::printf("%s\n", line.c_str());
}

// The offscreen platform has no stacking order and says so at every raise of a window: a
// program that opens windows by the thousand leaves that out of its output.
inline void dropStackingComplaints() {
    static QtMessageHandler shown = nullptr;
    shown = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtWarningMsg || message != QLatin1String("This plugin does not support raise()"))
            shown(type, context, message);
    });
}

// The number of k in 1..v that divide v, trying every k: v divisions.
inline int naiveCountDivisors(std::int32_t v) {
    int count = 0;
    for (std::int32_t k = 1; k <= v; ++k)
        count += (v % k == 0);
    return count;
}
