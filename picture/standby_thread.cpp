// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/standby_thread.h"

#include <QThreadPool>

#include <pthread.h>
#include <sched.h>

#include <latch>
#include <memory>

namespace kestrova {
namespace {

// Woken from here, the thread would first be put on this core, where the caller goes on working,
// and share it until the kernel moved one of them: so it is sent to the others. Where there are
// none, or the kernel says no, it stays where the kernel puts it.
void SendToOtherCores(std::thread& thread)
{
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    const int here = ::sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE) return;
    CPU_CLR(here, &cores);
    if (CPU_COUNT(&cores) > 0) ::pthread_setaffinity_np(thread.native_handle(), sizeof cores, &cores);
}

}  // namespace

StandbyThread::StandbyThread()
    : thread_([job = job_.get_future()]() mutable {
          std::packaged_task<QImage()> task = job.get();
          if (task.valid()) task();
      })
{
}

// A thread given nothing is given an empty job, so that it ends.
StandbyThread::~StandbyThread()
{
    if (!given_) job_.set_value({});
    thread_.join();
}

std::future<QImage> StandbyThread::Run(std::packaged_task<QImage()> job)
{
    SendToOtherCores(thread_);
    std::future<QImage> result = job.get_future();
    job_.set_value(std::move(job));
    given_ = true;
    return result;
}

// Each task waits for the others, so that no thread takes two and each starts a thread. The
// tasks share the latch: a thread may still be leaving it when this returns.
void StartPoolThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int threads = pool.maxThreadCount();
    const auto started = std::make_shared<std::latch>(threads);
    for (int i = 0; i < threads; ++i) pool.start([started] { started->arrive_and_wait(); });
    started->wait();
}

}  // namespace kestrova
