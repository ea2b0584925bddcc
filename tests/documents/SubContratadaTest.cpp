// The partner page's row and blocks: each role the client names shows its
// block with the partner's data, and only those.

#include "documents/SubContratada.h"
#include "platform/data/Sql.h"
#include "registry/clients/ParceirasRegras.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

namespace Sql = zk::data::Sql;

// Stores three partners that differ in id, name and document and share address, city, activity and
// risk. The test then gives clients different combinations of these ids and checks what
// SubContratada::alimenta returns for each role.
class SubContratadaDb : public zktest::DbTest {
protected:
    // Saves through the registry's own rules and not by a plain insert. The street has a space at
    // both ends, and the address expected later has none. It reads cidade and cnae, so both must
    // be set before it is called.
    void parceira(int id, const char* razao, const char* cpf)
    {
        ParceirasRegras::Parceira p;
        p.campos = { { QStringLiteral("ID_SUBCONTRATADA"), id },
            { QStringLiteral("RAZAO_SOCIAL"), QLatin1String(razao) },
            { QStringLiteral("CNPJ_CPF"), QLatin1String(cpf) },
            { QStringLiteral("ENDERECO"), QStringLiteral(" RUA A, 10 ") },
            { QStringLiteral("BAIRRO"), QStringLiteral("CENTRO") }, { QStringLiteral("ESTADO"), cidade.value(1) },
            { QStringLiteral("CIDADE"), cidade.value(0) }, { QStringLiteral("CEP"), QStringLiteral("01001000") } };
        p.cnae = cnae;
        p.risco = 3;
        ParceirasRegras::salvaParceira(db(), p, true);
    }
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // Takes a real city from the reference data; at(0) needs at least one city of the state SP
        // to be there. Later code reads the columns by position: 0 is the id, 1 the state, 2 the
        // name.
        cidade = Sql::rows(db(),
            QStringLiteral("SELECT FIRST 1 ID_CIDADE, ESTADO, NOME FROM CIDADES WHERE ESTADO = 'SP' "
                           "ORDER BY ID_CIDADE"))
                     .at(0);
        // Any activity of the reference list.
        cnae = Sql::value(db(), QStringLiteral("SELECT FIRST 1 CODIGO FROM CNAE ORDER BY CODIGO")).toString();
        parceira(990001, "ALFA LTDA", "52998224725");
        parceira(990002, "BETA SA", "11144477735");
        parceira(990003, "GAMA ME", "39053344705");
    }
    QSqlRecord cidade;
    QString cnae;
};

TEST_F(SubContratadaDb, EachNamedRoleShowsItsBlockWithThePartnersData)
{
    // The expected activity text is cut to 256 characters, the most the partner block is expected
    // to carry.
    const QString ramo = Sql::value(
        db(), QStringLiteral("SELECT DESCRICAO FROM CNAE WHERE CODIGO = :C"), { { QStringLiteral("C"), cnae } })
                             .toString()
                             .left(256);
    // The address is put together as street, district, then city and state, for example "RUA A,
    // 10, CENTRO - " followed by the city's name and "-SP".
    const QString endereco = QStringLiteral("RUA A, 10, CENTRO - ") + cidade.value(2).toString().trimmed()
        + QLatin1Char('-') + cidade.value(1).toString();
    // With an empty description the later comparison would also pass for a block that was not
    // filled.
    ASSERT_FALSE(ramo.isEmpty());
    const int outroCliente = zktest::makeClient(db());
    // Another client gets a contract with the same number 8 as the one used below. Contract ids
    // repeat between clients, so a lookup by ID_CONTRATO alone could bring "ALHEIO" into the wrong
    // page.
    ParceirasRegras::salvaContrato(db(),
        { { QStringLiteral("ID_CLIENTE"), outroCliente }, { QStringLiteral("ID_CONTRATO"), 8 },
            { QStringLiteral("NR_CONTRATO"), QStringLiteral("ALHEIO") } },
        true);
    // Proprio gives the client its own contract 8. Alheio makes the client point to 8 while the
    // row with that id belongs to the other client.
    enum Contrato { Nenhum, Proprio, Alheio };
    const struct {
        const char* caso;
        int sub, contratada, contratante;
        Contrato contrato;
    } casos[] = {
        { "no partner", 0, 0, 0, Nenhum },
        { "one partner", 0, 990002, 0, Nenhum },
        { "two partners", 990001, 0, 990003, Nenhum },
        { "three partners and the contract", 990001, 990002, 990003, Proprio },
        { "a partner id with no row and another client's contract", 0, 0, 123456, Alheio },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int cli = zktest::makeClient(db(),
            { { QStringLiteral("ID_SUBCONTRATADA"), c.sub }, { QStringLiteral("ID_CONTRATADA"), c.contratada },
                { QStringLiteral("ID_CONTRATANTE"), c.contratante } });
        if (c.contrato == Proprio)
            ParceirasRegras::salvaContrato(db(),
                { { QStringLiteral("ID_CLIENTE"), cli }, { QStringLiteral("ID_CONTRATO"), 8 },
                    { QStringLiteral("NR_CONTRATO"), QStringLiteral("CT-01") },
                    { QStringLiteral("VIGENCIA_CONTRATO"), QStringLiteral("2026 A 2027") },
                    { QStringLiteral("GESTOR_CONTRATO"), QStringLiteral("MARIA") },
                    { QStringLiteral("DADOS_CONTRATO"), QStringLiteral("OBRA NORTE") } },
                true);
        // Runs for Proprio and Alheio alike: the client's reference is the same in both, and what
        // differs is whether a matching contract row exists.
        if (c.contrato != Nenhum)
            Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ID_SUBCONTRATADA_CONTRATO = 8 WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), cli } });

        const SubContratada::Dados d = SubContratada::alimenta(db(), cli);
        // The show flags follow the ids stored in the client, not the rows found. In the last case
        // id 123456 has no partner, yet mostraContratante is true and its block is blank;
        // mostraContrato is likewise true for a contract that is not the client's.
        EXPECT_EQ(d.mostraSubcontratada, c.sub > 0);
        EXPECT_EQ(d.mostraContratada, c.contratada > 0);
        EXPECT_EQ(d.mostraContratante, c.contratante > 0);
        EXPECT_EQ(d.mostraContrato, c.contrato != Nenhum);
        EXPECT_EQ(d.algumBloco(), c.sub || c.contratada || c.contratante || c.contrato != Nenhum);

        // Looks the id up in the expected partners. Both 0 and 123456 are absent from that list,
        // so for them the block must have blank name, document, address and risk.
        const auto confere = [&](const SubContratada::Empresa& e, int id) {
            const struct {
                int id;
                const char *razao, *cnpj;
            } esperadas[] = { { 990001, "ALFA LTDA", "529.982.247-25" }, { 990002, "BETA SA", "111.444.777-35" },
                { 990003, "GAMA ME", "390.533.447-05" } };
            const auto* x
                = std::find_if(std::begin(esperadas), std::end(esperadas), [&](auto& p) { return p.id == id; });
            if (x == std::end(esperadas)) {
                EXPECT_TRUE(
                    e.razaoSocial.isEmpty() && e.cnpj.isEmpty() && e.endereco.isEmpty() && e.grauRisco.isEmpty())
                    << id;
                return;
            }
            EXPECT_EQ(e.razaoSocial, QLatin1String(x->razao));
            // The document comes back with its mask, 52998224725 as 529.982.247-25, while the
            // postcode below keeps the bare digits as stored.
            EXPECT_EQ(e.cnpj, QLatin1String(x->cnpj));
            EXPECT_EQ(e.cep, QStringLiteral("01001000"));
            EXPECT_EQ(e.endereco, endereco);
            EXPECT_EQ(e.cnae, cnae);
            EXPECT_EQ(e.grauRisco, QStringLiteral("3"));
            EXPECT_EQ(e.ramoAtividade, ramo);
        };
        confere(d.subcontratada, c.sub);
        confere(d.contratada, c.contratada);
        confere(d.contratante, c.contratante);
        // The contract's fields are filled for the client's own contract alone. For Alheio they
        // stay empty, which shows that the lookup also matches the client.
        EXPECT_EQ(d.contrato.numero, c.contrato == Proprio ? QStringLiteral("CT-01") : QString());
        EXPECT_EQ(d.contrato.vigencia, c.contrato == Proprio ? QStringLiteral("2026 A 2027") : QString());
        EXPECT_EQ(d.contrato.gestor, c.contrato == Proprio ? QStringLiteral("MARIA") : QString());
        EXPECT_EQ(d.contrato.dados, c.contrato == Proprio ? QStringLiteral("OBRA NORTE") : QString());
    }
}

} // namespace
