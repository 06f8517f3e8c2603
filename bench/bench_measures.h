// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks measure with: the clock in milliseconds and the resident memory.

#include <QByteArray>
#include <QFile>

#include <chrono>

namespace kestrova::bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// This process's resident memory in MB, from the kernel; -1 when it cannot be read.
inline double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

}  // namespace kestrova::bench
