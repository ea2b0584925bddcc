// "Validar Dados" over the ticked rows and the client's own checks, against
// the real database: the verdict columns of a valid and an invalid row, an
// authorised row left as it is, and the client checks with their messages
// and processing option.

#include "esocial/ValidacaoEventos.h"

#include "CenarioESocial.h"
#include "core/GeralDatas.h"
#include "esocial/PainelESocial.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TempoDeEspera.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;

namespace {

// A null typed as text, used for the CNPJ/CPF column; the number columns get a null typed as Int
// instead.
const QVariant kNulo = QVariant(QMetaType(QMetaType::QString));

// Prepares an employee whose S-2220 rows validate as they are. A test adds rows with s2220,
// collects the ticked ones with marcadas, runs the validation and reads the result back with
// colunas. The fixture has the same name as the function under test, so calls to the function need
// the eSocial:: prefix.
class ValidaDados : public zktest::DbTest {
protected:
    static constexpr int kAno = 2026;
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        const int grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, kAno);
        zktest::makeAgenteGrupo(db(), grupo, QStringLiteral("09.01.001"));
        // Without a generated S-2240 for the employee, the S-2220 rows of these tests would be
        // marked invalid for that reason.
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), s.empregado },
                { QStringLiteral("GERADO"), QStringLiteral("S") } });
    }
    // The ids, the client and the name overwrite whatever campos brings; SELECAO is only filled in
    // when absent, so rows are ticked unless a test passes 0.
    int s2220(int empregado, int ficha, QVariantMap campos = {})
    {
        const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2220")));
        campos.insert(QStringLiteral("ID_EVENTO"), id);
        campos.insert(QStringLiteral("ID_CLIENTE"), s.cliente);
        campos.insert(QStringLiteral("ID_EMPREGADO"), empregado);
        campos.insert(QStringLiteral("ID_FICHA_MEDICA"), ficha);
        // Padding to six digits makes the names sort in the order of creation: id 7 becomes
        // E000007 and id 12 becomes E000012.
        campos.insert(QStringLiteral("NOME_EMPREGADO"), QStringLiteral("E%1").arg(id, 6, 10, QLatin1Char('0')));
        if (!campos.contains(QStringLiteral("SELECAO")))
            campos.insert(QStringLiteral("SELECAO"), 1);
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2220"), campos);
        return id;
    }
    // The verdict columns of a row: VALIDADO, SITUACAO, MOTIVO_INVALIDACAO.
    QStringList colunas(int id)
    {
        const auto r = rows(db(),
            QStringLiteral(
                "SELECT VALIDADO, SITUACAO, MOTIVO_INVALIDACAO FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
            { { QStringLiteral("I"), id } });
        QStringList l;
        // NULL is turned into a visible word so that a cleared column can be told from an empty
        // one. The row has to exist, since front() is taken without a check.
        for (int i = 0; i < 3; ++i)
            l << (r.front().value(i).isNull() ? QStringLiteral("<null>") : r.front().value(i).toString().trimmed());
        return l;
    }
    // Lists the client's S-2220 events the way the panel does and keeps the rows to validate, so
    // the tests go through the same selection as the user's ticks.
    std::vector<eSocial::LinhaValidacao> marcadas()
    {
        eSocial::FiltroPainel f;
        f.idCliente = s.cliente;
        return eSocial::linhasAValidar(Evento::S2220, eSocial::listaEventos(db(), Evento::S2220, f));
    }
    zktest::CenarioESocial s;
};

TEST_F(ValidaDados, OneValidAndOneInvalidRowGetTheirVerdictsAndTheWarning)
{
    // A second employee without CPF in the same sector and function.
    const int semCpf = zktest::makeEmployee(db(), s.cliente,
        { { "NOME", QStringLiteral("SEM CPF") }, { "CATEGORIA_TRABALHADOR", QStringLiteral("101") },
            { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
    const int fichaSemCpf = zktest::makeRecord(db(), semCpf,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    // The S-2240 rule is decided per employee, so this one needs a row too; otherwise its lines
    // would be added to the reason and the CPF would not be the only fault.
    zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), semCpf },
            { QStringLiteral("GERADO"), QStringLiteral("S") } });
    // Starts with an old reason and an invalid state, to show that passing replaces the state and
    // sets the reason back to NULL.
    const int valido = s2220(s.empregado, s.ficha,
        { { QStringLiteral("MOTIVO_INVALIDACAO"), QStringLiteral("motivo antigo") },
            { QStringLiteral("SITUACAO"), QStringLiteral("DADOS INVÁLIDOS") } });
    const int invalido = s2220(semCpf, fichaSemCpf);
    const int naoMarcado = s2220(s.empregado, s.ficha,
        { { QStringLiteral("SELECAO"), 0 }, { QStringLiteral("SITUACAO"), QStringLiteral("A VALIDAR") } });

    const auto l = marcadas();
    // Three rows exist and one is not ticked. An ASSERT, because the counts and percentages below
    // make sense only with two rows.
    ASSERT_EQ(l.size(), 2u);
    std::vector<int> progresso;
    // The callback receives the percentage after each row: one of two is 50, two of two is 100.
    const auto r = eSocial::ValidaDados(
        db(), Evento::S2220, l, kAno, QDate(2022, 1, 10), [&](int p) { progresso.push_back(p); });

    EXPECT_EQ(colunas(valido), (QStringList { QStringLiteral("S"), eSocial::kXmlAGerar, QStringLiteral("<null>") }));
    EXPECT_EQ(colunas(invalido),
        (QStringList { QStringLiteral("N"), eSocial::kDadosInvalidos,
            QStringLiteral("CPF: Inválido ou Inexistente. / CADASTRO DE EMPREGADOS") }));
    // The row that was not ticked keeps all three columns, although its data is the same as that
    // of the valid row.
    EXPECT_EQ(colunas(naoMarcado),
        (QStringList { QStringLiteral("<null>"), QStringLiteral("A VALIDAR"), QStringLiteral("<null>") }));
    EXPECT_EQ(r.validos, 1);
    EXPECT_EQ(r.invalidos, 1);
    EXPECT_FALSE(r.todosValidos());
    EXPECT_EQ(progresso, (std::vector<int> { 50, 100 }));
    EXPECT_EQ(eSocial::mensagemValidacao(Evento::S2220, r.todosValidos()),
        QStringLiteral("Um ou mais eventos S-2220 não puderam ser validados !!!"));
    EXPECT_EQ(
        eSocial::mensagemValidacao(Evento::S2240, true), QStringLiteral("Evento(s) s-2240 validados com sucesso !!!"));
}

TEST_F(ValidaDados, AnAuthorisedRowKeepsItsStateAndIsCountedAsSkipped)
{
    // The accepted status is what protects the row; the selection still includes it, and the
    // validation itself passes over it.
    const int autorizado = s2220(s.empregado, s.ficha,
        { { QStringLiteral("SITUACAO"), QStringLiteral("FINALIZADO") },
            { QStringLiteral("VALIDADO"), QStringLiteral("S") },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") } });
    // Invalid data would otherwise turn it into "DADOS INVÁLIDOS".
    exec(db(), QStringLiteral("UPDATE EMPREGADO SET CPF = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), s.empregado } });
    const auto r = eSocial::ValidaDados(db(), Evento::S2220, marcadas(), kAno, {});
    EXPECT_EQ(colunas(autorizado),
        (QStringList { QStringLiteral("S"), QStringLiteral("FINALIZADO"), QStringLiteral("<null>") }));
    EXPECT_EQ(r.pulados, 1);
    EXPECT_EQ(r.validos + r.invalidos, 0);
    // A skipped row is not a failure, so the run counts as all valid even though no row was
    // validated.
    EXPECT_TRUE(r.todosValidos());
}

TEST_F(ValidaDados, ARowAnotherDeskHoldsKeepsItsColumnsAndTheOthersGoOn)
{
    // One row is created before the held one and another after it, so that both show whether the
    // run carries on.
    const int a = s2220(s.empregado, s.ficha);
    const int preso = s2220(s.empregado, s.ficha, { { QStringLiteral("SITUACAO"), QStringLiteral("A VALIDAR") } });
    const int c = s2220(s.empregado, s.ficha);
    const zktest::TempoDeEspera espera(0); // a write on a held row gives up at once
    // The lock has to come from a second connection, with its transaction left open during the
    // validation.
    const auto outra = outraMesa();
    zk::data::Transaction t(*outra);
    // The column does not matter; the uncommitted update is what holds the row.
    exec(*outra, QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET EMAIL = 'x' WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), preso } });
    const auto r = eSocial::ValidaDados(db(), Evento::S2220, marcadas(), kAno, {});
    // Ends the hold once the run is over and undoes the EMAIL change, before the columns are read
    // back.
    t.rollback();
    // The verdict that could not be written is counted apart, and the row keeps the columns it had
    // before.
    EXPECT_EQ(r.naoGravados, 1);
    EXPECT_EQ(colunas(preso),
        (QStringList { QStringLiteral("<null>"), QStringLiteral("A VALIDAR"), QStringLiteral("<null>") }));
    for (int id : { a, c })
        EXPECT_EQ(colunas(id), (QStringList { QStringLiteral("S"), eSocial::kXmlAGerar, QStringLiteral("<null>") }));
}

TEST_F(ValidaDados, ABaseYearZeroIsReportedOnce)
{
    s2220(s.empregado, s.ficha);
    s2220(s.empregado, s.ficha);
    const auto r = eSocial::ValidaDados(db(), Evento::S2220, marcadas(), 0, {});
    // The flag belongs to the whole run and not to a row: two rows lack the formatting, there is
    // one flag, and both still get a verdict.
    EXPECT_TRUE(r.semFormatacaoPCMSO);
    EXPECT_EQ(r.validos + r.invalidos, 2);
}

// The client's checks.
struct CasoCliente {
    const char* nome;
    QVariant tpInsc;
    QVariant cnpjCpf;
    QVariant grupo;
    // Zero and NULL mean not sending; 1 and 2 both mean sending.
    QVariant envia;
    QString mensagem; // "" when validated
    bool envioEsperado;
};

// Uses the bare database without the scenario, since these checks read only the client that each
// case creates.
class ValidaCliente : public zktest::DbTest { };

TEST_F(ValidaCliente, TheFiveChecksAndTheProcessingOption)
{
    // A missing number gives two lines, since it also fails the CNPJ check. Without a registration
    // type the number is not checked at all, so the third case reports only the type and the
    // group. Each line ends in a carriage return, the last one included.
    const QList<CasoCliente> casos {
        { "tipo 1 sem CNPJ", 1, QStringLiteral(""), 1, 0,
            QStringLiteral("CNPJ/CPF do Cliente não cadastrado.\rO CNPJ cadastrado do Cliente é inválido.\r"), false },
        { "tipo 1 CNPJ nulo", 1, kNulo, 1, 1,
            QStringLiteral("CNPJ/CPF do Cliente não cadastrado.\rO CNPJ cadastrado do Cliente é inválido.\r"), true },
        { "sem tipo nem grupo", QVariant(QMetaType(QMetaType::Int)), zktest::kCnpjAlfanumerico, 0, 0,
            QStringLiteral("Tipo de Inscrição do Cliente não cadastrada\rGrupo do eSocial não informado.\r"), false },
        { "CPF inválido", 2, QStringLiteral("52998224700"), 2, 1,
            QStringLiteral("O CPF cadastrado do Cliente é inválido.\r"), true },
        { "CNPJ no tipo CPF", 2, zktest::kCnpjAlfanumerico, 2, 0,
            QStringLiteral("O CPF cadastrado do Cliente é inválido.\r"), false },
        { "CNPJ alfanumérico válido", 1, zktest::kCnpjAlfanumerico, 3, 2, QString(), true },
        { "CPF válido", 2, zktest::kCpfValido, 1, QVariant(QMetaType(QMetaType::Int)), QString(), false },
    };
    for (const CasoCliente& k : casos) {
        // A new client per case, so no case inherits columns from the one before.
        const int cli = zktest::makeClient(db(),
            { { "TPINSC", k.tpInsc }, { "CNPJ_CPF", k.cnpjCpf }, { "GRUPO_ESOCIAL", k.grupo },
                { "ESOCIAL_ENVIAR_AO_GOVERNO", k.envia } });
        const auto v = eSocial::ValidaDadosCliente(db(), cli);
        EXPECT_EQ(v.mensagem, k.mensagem) << k.nome;
        EXPECT_EQ(v.validado, k.mensagem.isEmpty()) << k.nome;
        // The option follows the client's setting even when the checks fail: the case with a null
        // CNPJ is invalid and still reports sending.
        EXPECT_EQ(v.enviaEventoeSocial, k.envioEsperado) << k.nome;
        // Compared with the shared date function and not with fixed dates, group 0 included, so
        // this shows that the client's group is what gets passed on.
        EXPECT_EQ(v.inicioESocial, Geral::DataInicioESocial(k.grupo.toInt())) << k.nome;
    }
    // The button's caption follows the same option: signing and sending are named only when the
    // client sends to the government.
    EXPECT_EQ(eSocial::legendaProcessarTudo(false), QStringLiteral("Processar Tudo (Valida e Gera)"));
    EXPECT_EQ(eSocial::legendaProcessarTudo(true), QStringLiteral("Processar Tudo (Valida, Gera, Assina e Envia)"));
}

} // namespace
