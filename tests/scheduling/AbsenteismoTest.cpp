// The absence records over a real database: the save checks in their order,
// times that round-trip or are refused without an exception, an alteration
// that keeps the columns it does not write, the return rules, the lookup
// tables' duplicate and delete refusals, and the standard types.
#include "AbsenteismoFixture.h"

#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = Absenteismo;
namespace Sql = zk::data::Sql;
using A::Tabela;

namespace {

// Adds two shortcuts to the database fixture: a count read from SQL and the text of a refusal.
class AbsenteismoTest : public zktest::DbTest {
protected:
    int conta(const QString& sql) { return Sql::value(db(), sql).toInt(); }
    // Runs f and returns the message of a validation refusal, or an empty string when f goes
    // through. Any other exception, a ConflictError for instance, is not caught here and fails the
    // test.
    QString mensagemDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        return QString();
    }
};

} // namespace

// The record is never restored between cases, so the faults pile up. In the third case the
// expected date is already empty and the exit time is blank: the time is reported, which proves
// that it is checked before the date.
TEST_F(AbsenteismoTest, ChecagensDaGravacaoNaOrdem)
{
    const zktest::absenteismo::Base b(db());
    // Each case empties one more field, from the last check to the first:
    // the message is always the first check that fails.
    struct Caso {
        std::function<void(A::Movimento&)> esvazia;
        QString mensagem;
    };
    // A time of just the mask, "  :  ", counts as not entered, while "07:6x" is invalid. The list
    // must stay in reverse order of the checks, or an earlier fault would hide the one a case is
    // after.
    const QList<Caso> casos = {
        { [](A::Movimento& m) { m.dataPrevista = {}; }, QStringLiteral("Data Prevista de retorno não lançada") },
        { [](A::Movimento& m) { m.horaSaida = QStringLiteral("07:6x"); }, QStringLiteral("Hora de Saída Inválida") },
        { [](A::Movimento& m) { m.horaSaida = QStringLiteral("  :  "); }, QStringLiteral("Hora da saida não lançada") },
        { [](A::Movimento& m) { m.dataSaida = {}; }, QStringLiteral("Data da Saída não lançada") },
        { [](A::Movimento& m) { m.idCid10 = 0; }, QStringLiteral("CID10 não lançado") },
        { [](A::Movimento& m) { m.idEmissor = 0; }, QStringLiteral("Emissor não lançado") },
        { [](A::Movimento& m) { m.idParecer = 0; }, QStringLiteral("Parecer não lançado") },
        { [](A::Movimento& m) { m.idMedico = 0; }, QStringLiteral("Médico não lançado") },
        { [](A::Movimento& m) { m.idCidade = 0; }, QStringLiteral("Cidade não lançada") },
        { [](A::Movimento& m) { m.estado.clear(); }, QStringLiteral("Estado não lançado") },
        { [](A::Movimento& m) { m.idBairro = 0; }, QStringLiteral("Bairro não lançado") },
        { [](A::Movimento& m) { m.idTipo = 0; }, QStringLiteral("Tipo não lançado") },
        { [](A::Movimento& m) { m.idEmpregado = 0; }, QStringLiteral("Empregado não lançado") },
    };
    A::Movimento m = b.movimento();
    for (const Caso& c : casos) {
        c.esvazia(m);
        EXPECT_EQ(mensagemDe([&] { A::grava(db(), b.cliente, m); }), c.mensagem);
    }
    // None of the refused saves may have left a row behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_MOVIMENT")), 0);
}

// A valid time is exactly five characters, two digits on each side of the colon, from 00:00 to
// 23:59. So "7:30", "07:30" with a trailing space and the bare mask are all refused.
TEST_F(AbsenteismoTest, HorasValidasSemExcecao)
{
    struct Caso {
        const char* texto;
        bool valida;
    };
    const QList<Caso> casos = { { "07:30", true }, { "00:00", true }, { "23:59", true }, { "24:00", false },
        { "1 :30", false }, { "12:60", false }, { "ab:cd", false }, { "7:30", false }, { "  :  ", false },
        { "", false }, { "07:30 ", false } };
    for (const Caso& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(A::horaValida(t), c.valida) << c.texto;
        // Text that cannot be read as a time must come back as an answer and not as an exception;
        // the same holds for the date below.
        EXPECT_NO_THROW(Geral::ValidaHora(t));
    }
    EXPECT_NO_THROW(Geral::DataValida(QStringLiteral("3x/1a/20zz")));
    EXPECT_FALSE(Geral::DataValida(QStringLiteral("3x/1a/20zz")));
}

// Follows one record through insert, reload, alteration, conflict and delete. The row as last read
// goes back to grava, which compares it with the database to notice a change made in between.
TEST_F(AbsenteismoTest, GravaReabreEAlteracaoMantemOQueNaoEscreve)
{
    const zktest::absenteismo::Base b(db());
    const int id = A::grava(db(), b.cliente, b.movimento());
    // These two columns are not among the fields of the absence being saved, so they are set by
    // SQL and must still read "123/4" after the alteration. No WHERE is needed with a single row.
    Sql::exec(db(), QStringLiteral("UPDATE ABSENTEISMO_MOVIMENT SET ATESTADO_NUMERO = '123', TOTAL_DIAS = 4"));
    QVariantMap lido = A::carrega(db(), b.cliente, id);
    A::Movimento m = A::movimento(lido);
    EXPECT_EQ(m.horaSaida, QStringLiteral("07:30"));
    EXPECT_EQ(m.idEmpregado, b.empregado);
    EXPECT_EQ(lido.value(QStringLiteral("DOENCA_CID10")).toString(), QStringLiteral("A00"));
    // A second save follows the current ICD-10 choice.
    m.idCid10 = 2;
    m.horaSaida = QStringLiteral("08:15");
    // Getting the same id back shows that the row was altered and no second one inserted.
    EXPECT_EQ(A::grava(db(), b.cliente, m, lido), id);
    // Read again after the save, so that the conflict further down comes from the 09:00 written by
    // SQL and not from this test's own alteration.
    lido = A::carrega(db(), b.cliente, id);
    EXPECT_EQ(lido.value(QStringLiteral("DOENCA_CID10")).toString(), QStringLiteral("A00.0"));
    EXPECT_EQ(lido.value(QStringLiteral("HORA_SAIDA")).toString(), QStringLiteral("08:15"));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ATESTADO_NUMERO || '/' || TOTAL_DIAS FROM ABSENTEISMO_MOVIMENT"))
                  .toString(),
        QStringLiteral("123/4"));
    // Another desk's change in between refuses the save.
    Sql::exec(db(), QStringLiteral("UPDATE ABSENTEISMO_MOVIMENT SET HORA_SAIDA = '09:00'"));
    m.horaSaida = QStringLiteral("10:00");
    EXPECT_THROW(A::grava(db(), b.cliente, m, lido), zk::ConflictError);
    A::elimina(db(), b.cliente, id);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_MOVIMENT")), 0);
}

// Covers registering, contesting and clearing a return on one absence that left on 2026-01-20. The
// return may fall on the exit day but not before it, and the time must be present and valid.
TEST_F(AbsenteismoTest, RegrasDoRetorno)
{
    const zktest::absenteismo::Base b(db());
    const QDate saida(2026, 1, 20);
    const int id = A::grava(db(), b.cliente, b.movimento(saida));
    struct Caso {
        QDate data;
        const char* hora;
        QString mensagem;
    };
    // The first case has a valid time and the others a valid date, so each one has a single fault
    // to report.
    const QList<Caso> casos = {
        { saida.addDays(-1), "17:00", QStringLiteral("Data de Retorno inferior a Data de Saida") },
        { saida, "  :  ", QStringLiteral("Hora de Retorno não lançada") },
        { saida, "1 :30", QStringLiteral("Hora de Retorno Inválida") },
        { saida, "24:00", QStringLiteral("Hora de Retorno Inválida") },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mensagemDe([&] {
            A::gravaRetorno(db(), b.cliente, id, { c.data, QString::fromLatin1(c.hora) });
        }),
            c.mensagem);
    // After four refusals the absence must still be open.
    EXPECT_TRUE(A::carrega(db(), b.cliente, id).value(QStringLiteral("DATA_RETORNO")).isNull());
    // The exit day itself at 17:00 returns it.
    A::gravaRetorno(db(), b.cliente, id, { saida, QStringLiteral("17:00") });
    QVariantMap l = A::carrega(db(), b.cliente, id);
    EXPECT_EQ(l.value(QStringLiteral("DATA_RETORNO")).toDate(), saida);
    EXPECT_EQ(l.value(QStringLiteral("HORA_RETORNO")).toString(), QStringLiteral("17:00"));
    // Another desk's return in between refuses this one.
    const QVariantMap lido = A::carrega(db(), b.cliente, id);
    Sql::exec(db(), QStringLiteral("UPDATE ABSENTEISMO_MOVIMENT SET HORA_RETORNO = '18:00'"));
    EXPECT_THROW(A::gravaRetorno(db(), b.cliente, id, { saida, QStringLiteral("16:00") }, lido), zk::ConflictError);
    // Cleared: open again.
    A::gravaRetorno(db(), b.cliente, id, { QDate(), QStringLiteral("  :  ") }, A::carrega(db(), b.cliente, id));
    l = A::carrega(db(), b.cliente, id);
    EXPECT_TRUE(l.value(QStringLiteral("DATA_RETORNO")).isNull());
    // Trimmed, since a cleared time may be stored either as NULL or as blanks.
    EXPECT_TRUE(l.value(QStringLiteral("HORA_RETORNO")).toString().trimmed().isEmpty());
}

// Checks the text of a lookup field against the rows already there. When including, any match is
// refused; when altering, the row's own initial text is allowed and the text of another row is
// refused.
TEST_F(AbsenteismoTest, DuplicadosNaSaidaDoCampo)
{
    zktest::absenteismo::linha(db(), Tabela::Bairros, QStringLiteral("CENTRO"));
    zktest::absenteismo::linha(db(), Tabela::Bairros, QStringLiteral("VILA NOVA"));
    struct Caso {
        Tabela tabela;
        QString texto;
        bool incluindo;
        QString inicial;
        QString mensagem;
    };
    // Altering CENTRO to CENTRO passes, but altering CENTRO to VILA NOVA names both texts, parted
    // by carriage returns. The DOENÇA case relies on the standard types already being in the
    // database.
    const QList<Caso> casos = {
        { Tabela::Bairros, QStringLiteral("CENTRO"), true, {}, QStringLiteral("Bairro já cadastrado.") },
        { Tabela::Bairros, QStringLiteral("JARDIM"), true, {}, QString() },
        { Tabela::Bairros, QStringLiteral("CENTRO"), false, QStringLiteral("CENTRO"), QString() },
        { Tabela::Bairros, QStringLiteral("VILA NOVA"), false, QStringLiteral("CENTRO"),
            QStringLiteral("Você está tentando alterar este bairro para um já existente.\rNome Origem: CENTRO\rNome "
                           "Destino: VILA NOVA") },
        { Tabela::Tipos, QStringLiteral("DOENÇA"), true, {}, QStringLiteral("Tipo de Absenteísmo já cadastrado.") },
        { Tabela::Medicos, QStringLiteral("X"), true, {}, QString() },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mensagemDe([&] { A::validaDuplicado(db(), c.tabela, c.texto, c.incluindo, c.inicial); }), c.mensagem)
            << c.texto.toStdString();
}

// A lookup row may be refused deletion for two reasons: an absence uses it, or it is a standard
// type. With neither, the result is empty, as for JARDIM.
TEST_F(AbsenteismoTest, EliminacaoRecusadaPorUsoEPorSerPadrao)
{
    const zktest::absenteismo::Base b(db());
    const int livre = zktest::absenteismo::linha(db(), Tabela::Bairros, QStringLiteral("JARDIM"));
    const int id = A::grava(db(), b.cliente, b.movimento());
    // The absence is closed first, to show that a finished one still protects the rows it refers
    // to.
    A::gravaRetorno(db(), b.cliente, id, { QDate(2026, 1, 22), QStringLiteral("08:00") });
    EXPECT_EQ(A::impedimentoEliminacao(db(), Tabela::Bairros, b.bairro, QStringLiteral("CENTRO")),
        A::cadastro(Tabela::Bairros).naoElimina); // a returned absence refers to it
    EXPECT_FALSE(A::impedimentoEliminacao(db(), Tabela::Bairros, livre, QStringLiteral("JARDIM")));
    const QString padrao = QStringLiteral("Tipo de Absenteísmo não pode ser eliminado por ser cadastro padrão");
    // The absence uses the accident type and not this one, so the refusal here comes purely from
    // its being a standard type.
    EXPECT_EQ(A::impedimentoEliminacao(db(), Tabela::Tipos, b.doenca, QStringLiteral("DOENÇA")), padrao);
    EXPECT_EQ(A::impedimentoEliminacao(db(), Tabela::Tipos, b.acidente, QStringLiteral("")), padrao);
    EXPECT_EQ(
        A::impedimentoEliminacao(db(), Tabela::Emissor, b.emissor, QString()), A::cadastro(Tabela::Emissor).naoElimina);
}

// Starts from an empty table, so the first call has to create both types and the second must find
// them and add nothing.
TEST_F(AbsenteismoTest, TiposPadraoUmaVezSo)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM ABSENTEISMO_TIPO"));
    A::garanteTiposPadrao(db());
    A::garanteTiposPadrao(db());
    // Sorted by description, so the two positions checked below are fixed whatever the order of
    // insertion.
    const auto r = Sql::rows(db(), QStringLiteral("SELECT DESCRICAO FROM ABSENTEISMO_TIPO ORDER BY DESCRICAO"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("ACIDENTE DE TRABALHO"));
    EXPECT_EQ(r[1].value(0).toString(), QStringLiteral("DOENÇA"));
}
