// The harvest of both standard catalogues over 2,000 clients with 20,000
// sectors and 40,000 functions (500 names each) gathers every name. Run
// alone (RUN_SERIAL): the times are printed, not asserted, as a loaded
// machine would fail a bound that a quiet one meets.

#include "SetoresFixture.h"

#include "registry/clients/CatalogosPadrao.h"

#include <QElapsedTimer>

#include <cstdio>

namespace P = CatalogosPadrao;

namespace {
class Padroes : public SetoresBase { };
} // namespace

TEST_F(Padroes, ColheitaDeMilharesDeClientesEmPoucosSegundos)
{
    // 2,000 clients, 20,000 sectors and 40,000 functions, 500 names each.
    sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN "
        "WHILE (I < 2000) DO BEGIN "
        "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (100000 + :I, 'BENCH ' || :I, 'S'); "
        "J = 0; WHILE (J < 20) DO BEGIN "
        "IF (J < 10) THEN INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) "
        "VALUES (100000 + :I, 1000000 + :I * 10 + :J, 'SETOR BENCH ' || MOD(:I * 10 + :J, 500)); "
        "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) "
        "VALUES (100000 + :I, 1000000 + :I * 20 + :J, 'FUNCAO BENCH ' || MOD(:I * 20 + :J, 500), 'A'); "
        "J = J + 1; END I = I + 1; END END"));
    for (P::Tipo t : { P::Tipo::Setor, P::Tipo::Funcao }) {
        QElapsedTimer relogio;
        relogio.start();
        const P::Colheita r = P::colhe(c(), t, [](int, int) { return true; });
        const qint64 ms = relogio.elapsed();
        EXPECT_GE(r.incluidos, 500);
        std::printf("harvest of %s: %lld ms, %d added\n", t == P::Tipo::Setor ? "sectors" : "functions",
            static_cast<long long>(ms), r.incluidos);
    }
}
