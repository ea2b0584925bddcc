// The clinical rows that hang on an employee and his records (audiogram,
// anamnesis, CAT, absence, values altered on a walk-in record) follow him
// in a client split and in the one-life clean-up: each is reached from the
// moved record or employee afterwards, and none stays under the source.

#include "MovimentosFixture.h"

#include "billing/ValoresAlterados.h"
#include "medical_record/Audiometria.h"
#include "registry/clients/LimpezaClientes.h"
#include "registry/clients/MoveEmpregados.h"
#include "scheduling/Absenteismo.h"
#include "scheduling/AbsenteismoFixture.h"

namespace M = MoveEmpregados;

namespace {

const QString kAvulso = QStringLiteral("PARTICULAR");

class MoveDadosClinicosTest : public MovimentosBase {
protected:
    struct Dados {
        int empregado = 0, ficha = 0, ausencia = 0;
    };
    // An employee of `cli` with a record and the rows the record editor,
    // the employee screen, the absence screen and the price screen keep.
    Dados dadosClinicos(int cli)
    {
        Dados d;
        d.empregado = empregado(cli, QStringLiteral("ANA"), 0, 0);
        d.ficha = ficha(d.empregado, 0, 0, { { "DATA_EXAME", QDateTime(QDate(2025, 4, 3), QTime(9, 0)) } });
        Audiometria::garanteLinha(c(), Audiometria::chaveDaFicha(c(), d.ficha));
        sql(QStringLiteral("INSERT INTO FICHA_MEDICA_ANAMNESE (ID_FICHA_MEDICA, ID_QUESTAO, ID_CLIENTE, "
                           "ID_EMPREGADO) VALUES (:F, 1, :C, :E)"),
            { { "F", d.ficha }, { "C", cli }, { "E", d.empregado } });
        sql(QStringLiteral("INSERT INTO CAT (ID_CAT, ID_CLIENTE, ID_EMPREGADO, DATA_CAT) VALUES (:F, :C, :E, "
                           "'2025-04-01')"),
            { { "F", d.ficha }, { "C", cli }, { "E", d.empregado } });
        const zktest::absenteismo::Base cadastros(c());
        Absenteismo::Movimento m = cadastros.movimento();
        m.idEmpregado = d.empregado;
        d.ausencia = Absenteismo::grava(c(), cli, m);
        Faturamento::FichaPreco p { 1, kAvulso, cli, d.empregado, d.ficha };
        Faturamento::gravaValoresAlterados(c(), p, { { QStringLiteral("001"), QString(), Moeda::fromCentavos(1250) } },
            Moeda(), Faturamento::carregaFicha(c(), p));
        return d;
    }
    // Rows of the clinical tables under client `cli`.
    int restantes(int cli)
    {
        static const char* const tabelas[]
            = { "AUDIOMETRIA", "FICHA_MEDICA_ANAMNESE", "CAT", "ABSENTEISMO_MOVIMENT", "AVULSO_VALORES" };
        int n = 0;
        for (const char* t : tabelas)
            n += conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C").arg(QLatin1String(t)),
                { { "C", cli } });
        return n;
    }
    void alcancaveis(const Dados& d, int destino, const char* caso)
    {
        EXPECT_EQ(clienteDe(d.empregado), destino) << caso;
        EXPECT_TRUE(Audiometria::localiza(c(), Audiometria::chaveDaFicha(c(), d.ficha)).has_value()) << caso;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_ANAMNESE WHERE ID_FICHA_MEDICA = :F AND "
                                       "ID_CLIENTE = :C AND ID_EMPREGADO = :E"),
                      { { "F", d.ficha }, { "C", destino }, { "E", d.empregado } }),
            1)
            << caso;
        EXPECT_EQ(linhas("CAT", "ID_EMPREGADO", destino, d.empregado), 1) << caso;
        EXPECT_FALSE(Absenteismo::carrega(c(), destino, d.ausencia).isEmpty()) << caso;
        EXPECT_EQ(linhas("AVULSO_VALORES", "ID_EMPREGADO", destino, d.empregado), 1) << caso;
    }
};

} // namespace

TEST_F(MoveDadosClinicosTest, DesmembramentoELimpezaLevamOsDadosClinicos)
{
    const int avulso = cliente(kAvulso);

    // Split: the walk-in client's patient goes to the company he belongs to.
    const int b = cliente(QStringLiteral("EMPRESA B"));
    const Dados noAvulso = dadosClinicos(avulso);
    M::desmembra(c(), { avulso, b, kAvulso, 1 }, { M::incluiEmpregado(c(), avulso, noAvulso.empregado, kAvulso) });
    alcancaveis(noAvulso, b, "split");
    EXPECT_EQ(restantes(avulso), 0) << "split";

    // Clean-up: the only employee of a company goes to the walk-in client and
    // the company is deleted.
    const int umaVida = cliente(QStringLiteral("UMA VIDA"));
    const Dados daEmpresa = dadosClinicos(umaVida);
    LimpezaClientes::executa(c(), { kAvulso, 0 });
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", umaVida } }), 0);
    alcancaveis(daEmpresa, avulso, "clean-up");
    EXPECT_EQ(restantes(umaVida), 0) << "clean-up";
}
