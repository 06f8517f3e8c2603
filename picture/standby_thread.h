// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Threads started while the loader waits for its picture, so that the picture waits for no
// thread to start: one that runs the one job it is then given, and Qt's pool, which scales.

#include <QImage>

#include <future>
#include <thread>

namespace kestrova {

class StandbyThread {
public:
    StandbyThread();
    ~StandbyThread();
    StandbyThread(const StandbyThread&) = delete;
    StandbyThread& operator=(const StandbyThread&) = delete;

    // At most once.
    std::future<QImage> Run(std::packaged_task<QImage()> job);

private:
    std::promise<std::packaged_task<QImage()>> job_;
    bool given_ = false;
    std::thread thread_;
};

// Every thread of Qt's pool is started now and kept however long the loader waits.
void StartPoolThreads();

}  // namespace kestrova
