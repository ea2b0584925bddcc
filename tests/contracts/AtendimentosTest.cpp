// The health-plan attendances' rules over a copy of the delivered database:
// the price by CH or by the agreement's memory, the save's eight checks, one
// audit row per save or delete inside its transaction, and the delete
// taking the attendance's exams with it.
#include "contracts/Atendimentos.h"
#include "contracts/Convenios.h"
#include "contracts/Pacientes.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace A = Atendimentos;
namespace Sql = zk::data::Sql;

namespace {

// Sets up one agreement priced by CH and one priced in Real, with a patient and two procedures,
// and runs the attendance rules over them. The helpers build an attendance that passes every
// check, and each test then spoils or varies one thing. Results are read back through the rules or
// straight from the tables, and the audit table is counted before and after to see what each
// transaction left behind.
class AtendimentosTest : public zktest::DbTest {
protected:
    // The base SetUp must run first, since the inserts need its database. Agreement 1 is by CH at
    // 12.5 and agreement 2 is in Real with no CH value; the tests refer to both by these ids.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH, VLR_CH) "
                           "VALUES (1, 1, 'UNIMED CH', 1, 12.5)"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH) "
                           "VALUES (1, 2, 'AMIL REAL', 2)"));
        // The patient and the procedures go through their own modules, which return the ids and
        // codes the attendances need.
        Pacientes::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), QStringLiteral("JOANA") } };
        paciente = Pacientes::salva(db(), e, true);
        consulta = Convenios::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        retorno = Convenios::incluiProcedimento(db(), QStringLiteral("RETORNO"));
    }
    // An empty valor means no price was given, which is different from a price of 0.0; a medico of
    // 0 means no physician. The values follow the field order of A::Exame.
    A::Exame exame(const Convenios::Procedimento& p, std::optional<double> valor, int medico = 901)
    {
        return { p.id, p.codigo, p.descricao, valor, medico };
    }
    // Takes qtdExames from the list itself, so the count on the guide and the exams agree until a
    // test changes one of them.
    A::Atendimento atendimento(int convenio, QList<A::Exame> exames)
    {
        A::Atendimento a;
        a.idPaciente = paciente;
        a.idConvenio = convenio;
        a.data = QDate(2026, 3, 10);
        a.hora = QStringLiteral("09:30");
        a.nrGuia = 4711;
        a.qtdExames = int(exames.size());
        a.faturar = 1;
        a.exames = exames;
        return a;
    }
    // A table name cannot be a bound parameter, so it is placed into the text; the callers pass
    // literals.
    int contagem(const char* tabela)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))).toInt();
    }
    int paciente = 0;
    Convenios::Procedimento consulta, retorno;
};

} // namespace

// CH: the CH value times the count. Real: the last price saved under the
// agreement, which every save updates, a CH agreement's too.
TEST_F(AtendimentosTest, PrecoPorCHOuPelaMemoriaDoConvenio)
{
    // By CH the price is 12.5 times 40, that is 500.0, and no earlier save is needed.
    A::Preco p = A::preco(db(), 1, consulta.id, 40);
    EXPECT_TRUE(p.porCH);
    ASSERT_TRUE(p.valor);
    EXPECT_DOUBLE_EQ(*p.valor, 500.0);
    // Nothing has been saved under agreement 2 yet, so the price is empty rather than zero.
    p = A::preco(db(), 2, consulta.id, 40);
    EXPECT_FALSE(p.porCH);
    EXPECT_FALSE(p.valor);

    // This save is what teaches agreement 2 its price. The 85.4 then comes back as it was saved,
    // not multiplied by the 40 passed to preco.
    A::salva(db(), atendimento(2, { exame(consulta, 85.4) }), true, {}, 7, QDate(2026, 3, 10), false);
    p = A::preco(db(), 2, consulta.id, 40);
    ASSERT_TRUE(p.valor);
    EXPECT_DOUBLE_EQ(*p.valor, 85.4);

    A::salva(db(), atendimento(1, { exame(retorno, 250.0) }), true, {}, 7, QDate(2026, 3, 10), false);
    // Read from the table because preco answers for agreement 1 with the CH calculation and would
    // not show the remembered 250.0.
    EXPECT_DOUBLE_EQ(Sql::value(db(),
                         QStringLiteral("SELECT VALOR FROM TABELAS_EXAMES_AMB92 WHERE ID_CONVENIO = 1 AND "
                                        "CODIGO_EXAME = :E"),
                         { { QStringLiteral("E"), retorno.id } })
                         .toDouble(),
        250.0);
}

TEST_F(AtendimentosTest, OitoChecagensDaGravacao)
{
    const QDate hoje(2026, 3, 10);
    // Each case changes one thing in a valid attendance; an empty mensagem and campo mean it must
    // pass. Around the date of 10/03, the 9th is refused unless podeRetroagir is set, while the
    // 11th passes without it. The refusal quotes the current date, not the one typed.
    const struct {
        const char* caso;
        std::function<void(A::Atendimento&)> muda;
        bool podeRetroagir;
        QString mensagem;
        QString campo;
    } casos[] = {
        { "no agreement", [](A::Atendimento& a) { a.idConvenio = 0; }, false, QStringLiteral("Convenio inexistente."),
            QStringLiteral("ID_CONVENIO") },
        { "no date", [](A::Atendimento& a) { a.data = {}; }, false,
            QStringLiteral("Data da realizaçào inexistente ou inválida"), QStringLiteral("DATA_MOVIMENTO") },
        { "backdated", [](A::Atendimento& a) { a.data = QDate(2026, 3, 9); }, false,
            QStringLiteral("Você não tem autorização para cadastrar um atendimento\ncom data inferior a do "
                           "lançamento:10/03/2026"),
            QStringLiteral("DATA_MOVIMENTO") },
        { "backdated with the right", [](A::Atendimento& a) { a.data = QDate(2026, 3, 9); }, true, {}, {} },
        { "moved forward", [](A::Atendimento& a) { a.data = QDate(2026, 3, 11); }, false, {}, {} },
        { "no count", [](A::Atendimento& a) { a.qtdExames = QVariant(); }, false,
            QStringLiteral("Qtd. de Exames na guia de convênios não iformado."), QStringLiteral("QTD_EXAMES") },
        { "count mismatch", [](A::Atendimento& a) { a.qtdExames = 3; }, false,
            QStringLiteral("Qtd. de Exames na guia diferente da qtd. de exames lançados.\nQtd. de Exames na guia: "
                           "3\nQtd. de Exames Lançados: 2"),
            QStringLiteral("QTD_EXAMES") },
        { "no billing type", [](A::Atendimento& a) { a.faturar = 0; }, false,
            QStringLiteral("Favor informar o Tipo de Faturamento"), QStringLiteral("FATURAR") },
        { "Real price missing", [](A::Atendimento& a) { a.exames[1].valor.reset(); }, false,
            QStringLiteral("O convênio em referência está configurado para moeda em Real.\nDessa forma, foram "
                           "detectados exames com valores zerados ou inválidos.\nCorrija o problema lançando valor "
                           "corretos nos exames ou reconfigurando\no convênio em referência."),
            QStringLiteral("VALOR_REAL") },
        { "CH at zero passes",
            [](A::Atendimento& a) {
                // Moving to the CH agreement is the point of the case: there a price of 0.0 on an
                // exam does not stop the save.
                a.idConvenio = 1;
                a.exames[1].valor = 0.0;
            },
            false, {}, {} },
        { "no physician", [](A::Atendimento& a) { a.exames[0].idMedico = 0; }, false,
            QStringLiteral("Existem lançamentos sem a identificação do médico.\nFavor informar o médico solicitante."),
            QStringLiteral("ID_MEDICO") },
    };
    for (const auto& c : casos) {
        // Built anew for each case, so no change leaks into the next. It starts under agreement 2
        // with two exams, which is why the mismatch message reads 3 against 2.
        A::Atendimento a = atendimento(2, { exame(consulta, 80.0), exame(retorno, 40.0) });
        c.muda(a);
        // Both stay empty when valida does not throw, so the same two comparisons cover acceptance
        // and refusal. An exception of another type is not caught and fails the test.
        QString msg, campo;
        try {
            A::valida(db(), a, hoje, c.podeRetroagir);
        } catch (const zk::ValidationError& e) {
            msg = e.message();
            campo = e.field();
        }
        EXPECT_EQ(msg, c.mensagem) << c.caso;
        EXPECT_EQ(campo, c.campo) << c.caso;
    }
}

// One audit row per save and per delete, gone with a transaction that does
// not commit; the delete takes the attendance's exams along.
TEST_F(AtendimentosTest, AuditoriaNaTransacaoEEliminacaoComOsExames)
{
    // The audit table is compared with its starting count, so rows already in the database do not
    // matter; the attendance tables are compared with absolute counts.
    const int antes = contagem("OPERADORES_ACESSO");
    A::Atendimento a = atendimento(2, { exame(consulta, 80.0), exame(retorno, 40.0) });
    // The returned id is kept in a because the alteration and the delete below locate the
    // attendance by it.
    a.idMovimentacao = A::salva(db(), a, true, {}, 7, a.data, false);
    EXPECT_EQ(contagem("OPERADORES_ACESSO"), antes + 1);
    EXPECT_EQ(contagem("CONVENIOS_MOV_EXAMES"), 2);
    {
        // The transaction is never committed, so leaving the block rolls it back. Inside it the
        // alteration's audit row is visible, antes + 2; after it the count is antes + 1 again.
        zk::data::Transaction t(db());
        // An alteration also receives what was stored before: the patient's name, the agreement,
        // the date, the guide, the count, the exams on screen and those in the table, and finally
        // the loaded row.
        A::salva(db(), a, false,
            { QStringLiteral("JOANA"), 2, a.data, 4711, 2, a.exames,
                A::examesGravados(db(), a.idPaciente, 2, a.idMovimentacao) },
            7, a.data, false,
            zk::data::loadRow(db(), QStringLiteral("CONVENIOS_MOVIMENTACAO"),
                { { QStringLiteral("ID_PACIENTE"), a.idPaciente }, { QStringLiteral("ID_CONVENIO"), 2 },
                    { QStringLiteral("ID_MOVIMENTACAO"), a.idMovimentacao } }));
        EXPECT_EQ(contagem("OPERADORES_ACESSO"), antes + 2);
    }
    EXPECT_EQ(contagem("OPERADORES_ACESSO"), antes + 1);
    // A time too long for its column fails after the audit line: both go.
    A::Atendimento longo = a;
    // Eleven characters where a normal time has five. The text is refused by the database and not
    // by a check, so the failure comes in the middle of the save.
    longo.hora = QStringLiteral("09:30:00:00");
    EXPECT_THROW(A::salva(db(), longo, true, {}, 7, a.data, false), zk::Error);
    EXPECT_EQ(contagem("OPERADORES_ACESSO"), antes + 1);
    EXPECT_EQ(contagem("CONVENIOS_MOVIMENTACAO"), 1);

    // Without the final flag the delete is refused and writes no audit row: the count below grows
    // by one for the two calls.
    EXPECT_THROW(A::elimina(db(), a, 7, false), zk::ValidationError);
    A::elimina(db(), a, 7, true);
    EXPECT_EQ(contagem("OPERADORES_ACESSO"), antes + 2);
    // The highest ID_ACESSO is the latest row, the one the delete has just written; its access
    // type is 3.
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT ID_TIPO_ACESSO FROM OPERADORES_ACESSO ORDER BY ID_ACESSO DESC "
                                 "ROWS 1"))
                  .toInt(),
        3);
    EXPECT_EQ(contagem("CONVENIOS_MOVIMENTACAO"), 0);
    EXPECT_EQ(contagem("CONVENIOS_MOV_EXAMES"), 0);
}
