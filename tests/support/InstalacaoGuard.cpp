/*
 * Redirects the settings path to a private INI file and reloads the variants after each change, so
 * both follow the same file. A change is written first, then the file is selected, then the
 * variants are read again.
 */
#include "support/InstalacaoGuard.h"

#include "core/Instalacao.h"
#include "core/Variantes.h"

#include <QSettings>

namespace zktest {

namespace {
// The file in use when no test has pointed the settings elsewhere.
QString arquivoPadrao()
{
    // Selecting an empty path reveals the default file. The path in use is then put back, as empty
    // when it was the default itself.
    const QString atual = Instalacao::arquivo();
    Instalacao::usaArquivo({});
    const QString padrao = Instalacao::arquivo();
    Instalacao::usaArquivo(atual == padrao ? QString() : atual);
    return padrao;
}
} // namespace

InstalacaoGuard::InstalacaoGuard()
    : m_ini(m_dir.filePath(QStringLiteral("Instalacao.ini")))
{
    const QString atual = Instalacao::arquivo();
    if (atual != arquivoPadrao())
        m_anterior = atual;
    Instalacao::usaArquivo(m_ini);
    Variantes::carrega();
}

InstalacaoGuard::~InstalacaoGuard()
{
    Instalacao::usaArquivo(m_anterior);
    Variantes::carrega();
}

void InstalacaoGuard::define(const QString& chave, const QVariant& valor)
{
    {
        // The inner scope destroys s, which writes pending changes to the file before it is read
        // again.
        QSettings s(m_ini, QSettings::IniFormat);
        s.setValue(chave, valor);
    }
    Instalacao::usaArquivo(m_ini);
    Variantes::carrega();
}

void InstalacaoGuard::remove(const QString& chave)
{
    {
        QSettings s(m_ini, QSettings::IniFormat);
        s.remove(chave);
    }
    Instalacao::usaArquivo(m_ini);
    Variantes::carrega();
}

void InstalacaoGuard::usa(const QString& arquivo)
{
    Instalacao::usaArquivo(arquivo);
    Variantes::carrega();
}

QString InstalacaoGuard::arquivo() const
{
    return Instalacao::arquivo();
}

} // namespace zktest
