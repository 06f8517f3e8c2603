// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader, but with a system-call filter the kernel refuses (a rule on a seventh
// argument, which no call has), for the test that a loader without its walls decodes nothing.

#include "picture/loader_service.h"

#include <sys/syscall.h>
#include <vector>

int main(int argc, char** argv)
{
    using namespace kestrova;
    WallPlan plan = LoaderWallPlan();
    std::vector<CallRule> calls(plan.calls.begin(), plan.calls.end());
    calls.push_back({SYS_read, Held::Equal, 6, 0});
    plan.calls = calls;
    return RunPictureLoader(argc, argv, plan);
}
