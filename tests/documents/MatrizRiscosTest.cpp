// The risk-factor matrix: sector columns ten to a page group, shared by a
// repeated description, none for a blank or deactivated sector, and every
// (sector, agent) occurrence reaching its mark.

#include "documents/MatrizRiscos.h"

#include <gtest/gtest.h>

namespace {

using MatrizRiscos::Ocorrencia;

Ocorrencia oc(int setor, const QString& descSetor, int agente, bool desativado = false)
{
    const QString a = QStringLiteral("agente %1").arg(agente, 2, 10, QLatin1Char('0'));
    return Ocorrencia { setor, descSetor, desativado, agente, a, a.toUpper(), QStringLiteral("FÍSICO"),
        QStringLiteral("perda auditiva") };
}

// The line of the agent on the page group, or null.
const MatrizRiscos::Linha* linha(const MatrizRiscos::Matriz& m, int pagina, int agente)
{
    const QString chave = QStringLiteral("AGENTE %1").arg(agente, 2, 10, QLatin1Char('0'));
    for (const auto& l : m.linhas)
        if (l.paginaGrupo == pagina && l.descAgenteOrdenada == chave)
            return &l;
    return nullptr;
}

// The descriptions of the marked columns of the line.
QStringList marcas(const MatrizRiscos::Linha* l)
{
    QStringList r;
    if (l)
        for (int j = 0; j < l->nColunas; ++j)
            if (l->colunas[j].marcada)
                r << l->colunas[j].desc;
    return r;
}

TEST(MatrizRiscos, AnEleventhSectorOpensPageGroupTwo)
{
    QVector<Ocorrencia> o;
    for (int s = 1; s <= 11; ++s)
        o << oc(s, QStringLiteral("SETOR %1").arg(s), s);
    const auto m = MatrizRiscos::monta(o);
    EXPECT_EQ(m.paginas, 2);
    ASSERT_EQ(m.colunas.size(), 11);
    EXPECT_EQ(m.colunas[9].pagina, 1);
    EXPECT_EQ(m.colunas[9].coluna, 10);
    EXPECT_EQ(m.colunas[10].pagina, 2);
    EXPECT_EQ(m.colunas[10].coluna, 1);
    EXPECT_EQ(m.colunas[10].item, 11);
    // Every agent has a line on both page groups, marked only where its sector is.
    EXPECT_EQ(m.linhas.size(), 22);
    EXPECT_EQ(linha(m, 1, 3)->nColunas, 10);
    EXPECT_EQ(linha(m, 2, 3)->nColunas, 1);
    EXPECT_EQ(marcas(linha(m, 1, 3)), QStringList { QStringLiteral("SETOR 3") });
    EXPECT_TRUE(marcas(linha(m, 2, 3)).isEmpty());
    EXPECT_TRUE(marcas(linha(m, 1, 11)).isEmpty());
    EXPECT_EQ(marcas(linha(m, 2, 11)), QStringList { QStringLiteral("SETOR 11") });
    EXPECT_EQ(linha(m, 2, 11)->colunas[0].item, 11);
    EXPECT_EQ(linha(m, 1, 1)->descAgente, QStringLiteral("Agente 01"));
    EXPECT_EQ(linha(m, 1, 1)->danos, QStringLiteral("Perda Auditiva"));
}

TEST(MatrizRiscos, SharedBlankAndDeactivatedSectorsAndRepeatedAgents)
{
    const QVector<Ocorrencia> o {
        oc(1, QStringLiteral("PRODUÇÃO"), 1),
        oc(2, QStringLiteral(" PRODUÇÃO "), 2), // the same description: the same column
        oc(3, QStringLiteral("   "), 3), // blank: no column, no mark
        oc(4, QStringLiteral("ANTIGO"), 4, true), // deactivated: nothing
        oc(5, QStringLiteral("EXPEDIÇÃO"), 1), // agent 1 again, in another sector
        oc(5, QStringLiteral("EXPEDIÇÃO"), 1), // and again in the same sector (another group)
    };
    const auto m = MatrizRiscos::monta(o);
    ASSERT_EQ(m.colunas.size(), 2);
    EXPECT_EQ(m.colunas[0].desc, QStringLiteral("PRODUÇÃO"));
    EXPECT_EQ(m.colunas[1].desc, QStringLiteral("EXPEDIÇÃO"));
    EXPECT_EQ(m.paginas, 1);
    EXPECT_EQ(m.linhas.size(), 3); // agents 1, 2, 3; nothing of agent 4
    EXPECT_EQ(marcas(linha(m, 1, 1)), (QStringList { QStringLiteral("PRODUÇÃO"), QStringLiteral("EXPEDIÇÃO") }));
    EXPECT_EQ(marcas(linha(m, 1, 2)), QStringList { QStringLiteral("PRODUÇÃO") });
    EXPECT_TRUE(marcas(linha(m, 1, 3)).isEmpty());
    EXPECT_EQ(linha(m, 1, 4), nullptr);
}

} // namespace
