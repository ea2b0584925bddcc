#pragma once
// The program-information record `grInfo`, filled once when the connection is
// set up and read by the update scripts, the message boxes and the about box.

#include <QString>

struct rInfo {
    QString Sistema;
    QString Descricao;
    QString Modulo;
    QString Versao;
    QString DataVersao;
    QString ScriptVersao; // the update script this build requires
    QString PathBanco;    // database name as the update connection uses it
    QString PathExe;      // program folder, no trailing separator
    QString PathScript;   // PathExe + "/Scripts/"
    int CodUsuario = 1;
    QString Login;
    QString Senha;
    int CodGrupo = 1;
    QString Grupo;
    int NivelUsuario = 100;
    int PedirLogin = 1;
    int EmpresNo = 1;
    QString EmpresNome;
    int Tecla_ENTER_TAB = 0;
    QString FormatoData;
};

extern rInfo grInfo;

namespace uGlobal {
// Fills grInfo; `pathBanco` and `pastaPrograma` come from the connection
// settings and the program's own folder.
void P_Inicializa_grInfo(const QString& modulo, const QString& pathBanco = {}, const QString& pastaPrograma = {});
} // namespace uGlobal
