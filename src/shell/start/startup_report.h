// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the start-up probe prints, shared with the bare-window baseline of
// bench/startup.sh so that both are measured the same way. Header only: the
// baseline links nothing of Kornblitz.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace kornblitz {

inline long long peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Processor time of all threads so far: on a busy machine it varies far less
// than the time on the clock.
inline long long processorMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micro = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
    };
    return micro(usage.ru_utime) + micro(usage.ru_stime);
}

inline void reportSplashShown() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("splash_shown_ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::printf("splash_shown_cpu_us %lld\n", processorMicroseconds());
    std::fflush(stdout);
}

inline void reportMainWindowPeak() {
    std::printf("main_window_peak_kb %lld\n", peakResidentKilobytes());
    std::fflush(stdout);
}

}  // namespace kornblitz
