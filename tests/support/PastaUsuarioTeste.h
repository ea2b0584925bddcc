#pragma once
// Keeps a test process away from the real user's folder: before the
// application starts, the desktop's documents folder (where the program keeps
// its per-user folder, INI file and configuration) is pointed at a private
// temporary folder of this process, removed when the process ends. Processes
// a test starts (other desks) inherit it.

namespace zktest {

void isolaPastaDoUsuario();

} // namespace zktest
