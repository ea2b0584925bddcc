#pragma once
// Installation settings of one test. The guard points the settings
// (core/Instalacao.h) at an INI file of its own, so every key starts at its
// documented default whatever file the machine has, and points them back at
// the file in use before when it dies, also when an assertion ended the test
// early.
//
//     zktest::InstalacaoGuard inst;
//     inst.define("VarianteSenhaBanco", 2);
//
// define() writes the key and makes the next read see it (the installation
// variants of core/Variantes.h are parsed again from the file); a test may change
// keys as often as it likes. usa() points the settings at a file the test
// wrote itself (the guard still restores the previous one).

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace zktest {

class InstalacaoGuard {
public:
    InstalacaoGuard();
    ~InstalacaoGuard();
    InstalacaoGuard(const InstalacaoGuard&) = delete;
    InstalacaoGuard& operator=(const InstalacaoGuard&) = delete;

    void define(const QString& chave, const QVariant& valor);
    void remove(const QString& chave);
    void usa(const QString& arquivo);
    // The file the settings read now.
    QString arquivo() const;

private:
    QTemporaryDir m_dir;
    QString m_ini;
    QString m_anterior; // empty: the default file
};

} // namespace zktest
