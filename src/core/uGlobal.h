#pragma once
// The uGlobal unit's folder and INI helpers: one-level folder creation and
// writes to the program folder's CONFIG.INI (the script folder setting).
// The update scripts and start-up call them; both answer false on failure.

#include <QString>

namespace uGlobal {

bool CriaSubDir(const QString& pasta);
bool P_Grava_ArqIni(const QString& secao, const QString& chave, const QString& valor);
// The file P_Grava_ArqIni writes: CONFIG.INI in the program folder.
QString ArquivoConfigIni();

} // namespace uGlobal
