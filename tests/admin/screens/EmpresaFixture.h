#pragma once
// Shared set-up of the own-registry tests: the screen-test fixture, and
// small helpers to drive the registry screens and to add the company's own
// sectors and functions.
#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zktest {

class EmpresaTest : public TelaTest {
protected:
    template <class W> static W* w(QWidget& tela, const char* nome) { return acha<W>(tela, nome); }
    using TelaTest::digita;
    // The search text of a registry screen.
    static void digita(QWidget& tela, const QString& texto) { TelaTest::digita(tela, "mePesquisa", texto); }
    int conta(const QString& sql) { return zk::data::Sql::value(db(), sql).toInt(); }
    int insere(const QString& tabela, const QString& descricao, int empresa = 1)
    {
        const QString gerador = tabela == QStringLiteral("SETORES") ? QStringLiteral("CODIGO_SETORES_EMPRESA")
                                                                      : QStringLiteral("CODIGO_FUNCAO_EMPRESA");
        const int id = int(zk::data::Sql::nextId(db(), gerador));
        zk::data::Sql::exec(db(), QStringLiteral("INSERT INTO %1 (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (:E, :C, :D)").arg(tabela),
                            {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), id}, {QStringLiteral("D"), descricao}});
        return id;
    }

    DialogosGuard& d = dialogos;
};

} // namespace zktest
