#pragma once
// The program's own process. Ending copies of the program by name has no
// place here: one copy per user is kept by a lock file and a local socket,
// and closing ends only this process; no other process is ever listed or
// ended. The main window's close and the second-copy answer use it.

#include <QString>

namespace zk::os {

// True when the name, with or without a folder and a ".exe" ending, names
// this program's executable (case ignored; a folder must match too).
bool isOwnProgram(const QString& name);

// Flushes the standard streams and ends the process at once.
[[noreturn]] void endOwnProcess(int exitCode);

} // namespace zk::os
