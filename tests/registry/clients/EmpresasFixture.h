#pragma once
// Shared fixture of the client-company tests: a copy of the delivered
// database with TDMBase connected, an activity of the test's own with its
// economic sector, a city, physicians, and builders for valid CNPJs and
// saved clients.
#include "core/DMBase.h"
#include "core/GeralDocumentos.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "registry/clients/ClienteRegras.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace zktest {

// A valid CNPJ: the 12 base characters and the check digits that fit.
inline QString cnpj(const QString& base12)
{
    for (int dv = 0; dv < 100; ++dv) {
        const QString c = base12 + QStringLiteral("%1").arg(dv, 2, 10, QLatin1Char('0'));
        if (Geral::Cgc(c))
            return c;
    }
    return {};
}

class EmpresasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes{tempDir() + QStringLiteral("/u"), tempDir(), {}});
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        ex(QStringLiteral("DELETE FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO IN ('97', '98')"));
        ex(QStringLiteral("DELETE FROM CNAE WHERE CODIGO IN ('9799901', '9899901')"));
        ex(QStringLiteral("INSERT INTO SETOR_ECONOMICO (ID_SETOR_ECONOMICO, CODIGO_SETOR_ECONOMICO, DESCRICAO_SETOR) "
                          "VALUES (99997, '97', 'SETOR DE TESTE')"));
        ex(QStringLiteral("INSERT INTO CNAE (CODIGO, DESCRICAO, RISCO, GRUPO) VALUES ('9799901', 'ATIVIDADE DE TESTE', "
                          "2, 'C-1')"));
        // An activity whose sector does not exist.
        ex(QStringLiteral("INSERT INTO CNAE (CODIGO, DESCRICAO, RISCO) VALUES ('9899901', 'SEM SETOR', 1)"));
        ex(QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'SP', 'SÃO JOSÉ DO TESTE')"));
        ex(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (990001, 'DR ALFA TESTE', 'M')"));
        ex(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (990002, 'DR BETA TESTE', 'M')"));
    }
    void TearDown() override
    {
        dm.reset();
        DbTest::TearDown();
    }
    void ex(const QString& sql, const QVariantMap& p = {}) { zk::data::Sql::exec(dm->dbTolvane(), sql, p); }
    QVariant val(const QString& sql, const QVariantMap& p = {}) { return zk::data::Sql::value(dm->dbTolvane(), sql, p); }

    // A valid new client; tests change what they exercise.
    ClienteRegras::Entrada entrada(const QString& razao, const QString& numero)
    {
        ClienteRegras::Entrada e;
        e.campos = {{QStringLiteral("ID_CLIENTE"), zk::data::Sql::nextId(dm->dbTolvane(), QStringLiteral("CODIGO_CLIENTE"))},
                    {QStringLiteral("CNPJ_CPF"), numero},
                    {QStringLiteral("RAZAO_SOCIAL"), razao},
                    {QStringLiteral("ATIVO"), QStringLiteral("S")},
                    {QStringLiteral("COORDENACAO_TIPO"), 1},
                    {QStringLiteral("TPINSC"), 1},
                    {QStringLiteral("ES_PRODUCAO"), 2},
                    {QStringLiteral("DATA_CADASTRO"), QDateTime::currentDateTime()}};
        e.cnae = QStringLiteral("97.99-9-01");
        e.risco = 3;
        return e;
    }
    int salvaNovo(const QString& razao, const QString& numero, const QVariantMap& mais = {})
    {
        ClienteRegras::Entrada e = entrada(razao, numero);
        for (auto it = mais.cbegin(); it != mais.cend(); ++it)
            e.campos.insert(it.key(), it.value());
        ClienteRegras::Contexto ctx;
        ctx.incluindo = true;
        return ClienteRegras::salva(dm->dbTolvane(), e, ctx).idCliente;
    }

    // Another desk: a connection of its own on the same database.
    struct OutraMesa {
        explicit OutraMesa(const QString& banco)
            : conn(QStringLiteral("outra-mesa"))
        {
            zk::data::ConnectionParams p;
            p.database = banco;
            conn.open(p);
        }
        zk::data::Connection conn;
    };
    // The client row as a desk loads it.
    QVariantMap linhaCliente(zk::data::Connection& c, int id)
    {
        return zk::data::loadRow(c, QStringLiteral("CLIENTE"), { { QStringLiteral("ID_CLIENTE"), id } });
    }

    std::unique_ptr<TDMBase> dm;
};

} // namespace zktest
