/*
 * Turns the installation's variant names into a set of enum values and back. Two fixed tables
 * drive this: one pairs catalogue names with enumerators, the other maps letters onto the same
 * enumerators. Text goes through deNome(), which tries the catalogue before the letters, while
 * instalacao() walks the catalogue and asks VariantesInstalacao about each number.
 */
#include "printing/VariantesImpressao.h"

#include "core/Instalacao.h"
#include "printing/VariantesInstalacao.h"

#include <QRegularExpression>

namespace ImpressaoFicha {

namespace {

struct NomeVariante {
    const char* nome;
    Variante v;
};

// An enumerator needs a row here to be parsed by its catalogue name, named by nomeVariante() or
// seen by instalacao(). The number lives in the text alone: V23 has the underlying value 11, not
// 23.
const NomeVariante kNumeros[]
    = { { "Variante01", Variante::V01 }, { "Variante02", Variante::V02 }, { "Variante03", Variante::V03 },
          { "Variante05", Variante::V05 }, { "Variante09", Variante::V09 }, { "Variante07", Variante::V07 },
          { "Variante08", Variante::V08 }, { "Variante10", Variante::V10 }, { "Variante14", Variante::V14 },
          { "Variante16", Variante::V16 }, { "Variante22", Variante::V22 }, { "Variante23", Variante::V23 },
          { "Variante27", Variante::V27 }, { "Variante30", Variante::V30 }, { "Variante31", Variante::V31 },
          { "Variante32", Variante::V32 }, { "Variante33", Variante::V33 }, { "Variante34", Variante::V34 } };

} // namespace

const QList<QPair<QString, Variante>>& aliasesVariantes()
{
    static const QList<QPair<QString, Variante>> a = {
        { QStringLiteral("VARIANTE_A"), Variante::V32 },
        { QStringLiteral("VARIANTE_B"), Variante::V23 },
        { QStringLiteral("VARIANTE_C"), Variante::V33 },
        { QStringLiteral("VARIANTE_D"), Variante::V31 },
        { QStringLiteral("VARIANTE_E"), Variante::V08 },
        { QStringLiteral("VARIANTE_G"), Variante::V10 },
        { QStringLiteral("VARIANTE_H"), Variante::V30 },
        { QStringLiteral("VARIANTE_I"), Variante::V07 },
        { QStringLiteral("VARIANTE_N"), Variante::V27 },
        { QStringLiteral("VARIANTE_O"), Variante::V27 },
        { QStringLiteral("VARIANTE_W"), Variante::V34 },
    };
    return a;
}

Variantes::Variantes(std::initializer_list<Variante> l)
{
    for (Variante v : l)
        ativa(v, true);
}

void Variantes::ativa(Variante v, bool ligada)
{
    if (ligada)
        m_ativas.insert(static_cast<int>(v));
    else
        m_ativas.remove(static_cast<int>(v));
}

// Writes *v only on a match, so the caller must test the result before reading it. Case and outer
// spaces don't matter: " variante_b " gives V23.
bool Variantes::deNome(const QString& nome, Variante* v)
{
    const QString n = nome.trimmed();
    for (const NomeVariante& x : kNumeros)
        if (n.compare(QLatin1String(x.nome), Qt::CaseInsensitive) == 0) {
            *v = x.v;
            return true;
        }
    for (const auto& a : aliasesVariantes())
        if (n.compare(a.first, Qt::CaseInsensitive) == 0) {
            *v = a.second;
            return true;
        }
    return false;
}

Variantes Variantes::deTextos(const QString& varianteInstalacao, const QString& variantesInstalacao)
{
    Variantes r;
    Variante v;
    if (deNome(varianteInstalacao, &v))
        r.ativa(v, true);
    static const QRegularExpression separadores(QStringLiteral("[,;\\s]+"));
    // Names that repeat a variant merge in the set: VARIANTE_N and VARIANTE_O together leave just
    // V27.
    for (const QString& nome : variantesInstalacao.split(separadores, Qt::SkipEmptyParts))
        if (deNome(nome, &v))
            r.ativa(v, true);
    return r;
}

QString nomeVariante(Variante v)
{
    for (const NomeVariante& x : kNumeros)
        if (x.v == v)
            return QLatin1String(x.nome);
    return QString();
}

Variantes Variantes::instalacao()
{
    Variantes r;
    // "Variante" has 8 characters, so mid(8) of "Variante05" is "05" and toInt() gives 5; a table
    // name with another prefix length would break this. A variant bound to certain clients counts
    // as on here, since no client is passed.
    for (const NomeVariante& x : kNumeros)
        if (VariantesInstalacao::ativa(QLatin1String(x.nome).mid(8).toInt()))
            r.ativa(x.v, true);
    return r;
}

int IdClienteModeloParceira()
{
    return Instalacao::valorInt(QStringLiteral("IdClienteModeloParceira"), 0);
}

int IdParceiraModeloParceira()
{
    return Instalacao::valorInt(QStringLiteral("IdParceiraModeloParceira"), 0);
}

} // namespace ImpressaoFicha
