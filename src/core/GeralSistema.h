#pragma once
// The routine library's system services, over platform/os: temporary and
// per-user folders, file size, the program and system versions, the user
// and the machine address, opening files and web addresses, and the ending
// of the program. Start-up, the error log, the audit, exports and the
// version check call them. Failures are results, never exceptions.

#include <QString>

namespace Geral {

QString ExtractTempDir(); // private per-user temporary folder, ending in "/"
bool CriaSubDir(const QString& pasta); // exists, or created one level deep
qint64 TamArquivo(const QString& arquivo); // -1 when the file cannot be read
QString VersaoExe(); // this program's version, "a.b.c.d"
// Negative, zero or positive as versão a is older, equal or newer than b,
// part by part as numbers.
int ComparaVersao(const QString& a, const QString& b);
bool OpenPDF(const QString& arquivo); // opens with the associated program
QString ObterVersaoWindows(); // the operating system's name and version
QString usuarioLogado();
QString GetLocalIP(); // empty when the machine has no address
void OpcoesRegionais(); // Brazilian locale for the process
bool FBEstaRodando(); // always true
// http, https and mailto only, passed whole; false when refused.
bool ChamaSite(const QString& endereco);

// With finaliza set and a name that is this program's, ends this process
// (other copies are asked to close through the single-instance socket, never
// killed); otherwise ends nothing and answers false.
bool KillTask(const QString& nomeArquivo, bool finaliza);
// Nothing to trim on Linux; kept for the main window's timer.
void TrimAppMemorySize();

} // namespace Geral
