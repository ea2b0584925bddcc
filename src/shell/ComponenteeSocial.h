#pragma once
// The start-up check of our eSocial engine: its schema files (the layout's
// event schemas and the communication schemas) must be in the folder
// "esocial" beside the program and be of the layout the engine requires. Nothing is downloaded or run; a missing or
// other layout ends the start-up with a message.

#include <QString>
#include <QStringList>

namespace ComponenteeSocial {

// The layout this build requires ("S-1.3").
QString versaoRequerida();
// The engine's own version (the program's).
QString versaoMotor();

struct Verificacao {
    bool ok = false;
    QString pasta;
    QStringList faltando; // missing files
    QStringList outraVersao; // files of another layout
    QString versaoMotor; // the engine's version
    QString versaoManual; // the layout's manual version ("S.01.03.00")
};
Verificacao verifica(const QString& pastaPrograma);

// The engine and schema set found, for the about box and the event panel's
// caption ("Motor eSocial 10.0.0.1, leiaute S-1.3 (S.01.03.00)").
QString resumo(const Verificacao& v);

// The message shown when the check fails.
QString mensagemFalha(const Verificacao& v);

} // namespace ComponenteeSocial
