// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader's own world: new user, PID, network, IPC, UTS and mount namespaces, a root that
// holds only the system's libraries and fonts, read only, and no capabilities.

namespace kestrova {

enum class NamespacesOutcome {
    Entered,    // the process now lives in its own namespaces, as PID 1
    Unoffered,  // the kernel refuses new namespaces to this user; nothing changed
    Failed,     // they were offered but could not all be set up
};

// Must be called while the process has one thread, before anything else is loaded. The
// process forks: the first process stays outside, waits for the second and ends as it ends
// (by the same signal, or with the same status), so whoever started it sees one program;
// this function returns only in the second. Either dies with its parent.
NamespacesOutcome EnterOwnNamespaces();

}  // namespace kestrova
