// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walls around a picture loader, raised by the loader itself once its decoders are loaded
// and before it reads a byte of a picture. From then on the kernel holds it to them: the
// decoders cannot take more memory or processor time than a picture is worth, open a file by
// name, reach the network or start a program.

#include <QStringList>

namespace kestrova {

// Closes every descriptor but the standard three and `keep`.
void CloseInheritedFiles(int keep);

// Address space and processor time limits, then, where the kernel offers them, a Landlock
// ruleset that opens no file by name but those under `readable` (read only), and a seccomp
// filter against exec and the network. A kernel without Landlock or seccomp leaves the loader
// with its limits alone.
void RaiseSandbox(const QStringList& readable);

}  // namespace kestrova
