// The record save with the certificate's preparation lent through the
// service registry: the not-authorised note reaches OBSERVACAO_ASO once,
// however many times the record is saved.

#include "printing/LayoutAso.h"

#include "../medical_record/CenarioGravacao.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "medical_record/GravacaoFicha.h"
#include "medical_record/OpenRecord.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Gives each test a client, an employee and the ASO preparation registered as a service. The save
// is handed no reference to that function; the registry entry made in SetUp is what links them.
class NotaFichaTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        auto& c = dm->dbTolvane();
        // The registry is reached statically and not through the fixture, so entries could carry
        // over between tests. It is cleared here before registering and again in TearDown.
        Servicos::remove();
        const zktest::gravacao::Cenario k = zktest::gravacao::cria(c);
        zktest::gravacao::preparaDm(*dm, k.cliente);
        empregado = zktest::makeEmployee(c, k.cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", k.setor }, { "CODIGO_FUNCAO", k.funcao },
                { "MATRICULA_NO_EMPREGADOR", "77" } });
        Servicos::registra<GravacaoFicha::PreparaAso>(GravacaoFicha::kPreparaAso, ImpressaoFicha::preparaFicha);
    }
    void TearDown() override
    {
        Servicos::remove();
        zktest::DmTest::TearDown();
    }
    // Creates a record with a remark already filled in and a single exam, whose result letter is
    // the one thing that varies between the test's records.
    int ficha(const char* resultado)
    {
        const int id = zktest::makeRecord(dm->dbTolvane(), empregado,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2025, 3, 10) }, { "DATA_CONCLUSAO", QDate(2025, 3, 10) },
                { "DATA_RETORNO", QDate(2026, 3, 10) }, { "SITUACAO", "A" }, { "OBSERVACAO_ASO", "SEM RESTRIÇÕES." } });
        // :D is bound once and used for both the scheduled and the result date.
        Sql::exec(dm->dbTolvane(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                           "RESULTADO) VALUES (:F, 'AUD', :D, :D, :R)"),
            { { QStringLiteral("F"), id }, { QStringLiteral("D"), QDate(2025, 3, 10) },
                { QStringLiteral("R"), QString::fromLatin1(resultado) } });
        return id;
    }
    // Opens the record anew on each call, so a second save starts from the remark as the first one
    // stored it, note included. Reusing one OpenRecord would not test that.
    bool grava(int id)
    {
        GravacaoFicha::Tela t;
        t.medicoAtual = QStringLiteral("DRA EXAMINA");
        t.indiceApto = 0;
        t.indiceFaturar = 0;
        t.nomeCliente = QStringLiteral("CONSTRUTORA ALFA");
        t.idMedicoCoordenador = 921;
        OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
        // Must exist before the save runs, since the texts it collects explain a refused save in
        // the failure message.
        zktest::DialogosGuard dialogos;
        const auto r = GravacaoFicha::grava(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f, t);
        zktest::gravacao::mostra(r);
        EXPECT_TRUE(r.gravada) << dialogos->textos().join(u'|').toStdString();
        return r.gravada;
    }
    // Reads the column from the database, so the check is on what was stored and not on the record
    // in memory.
    QString observacao(int id)
    {
        return Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT OBSERVACAO_ASO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), id } })
            .toString();
    }
    int empregado = 0;
};

// Result "T" brings the note, joined straight to the remark with nothing added between them;
// result "N" leaves the remark alone. The second comparison would fail if the note were appended
// again.
TEST_F(NotaFichaTest, TheNoteOfAnExamNotAuthorisedIsStoredOnceOverTwoSaves)
{
    const int id = ficha("T");
    ASSERT_TRUE(grava(id));
    EXPECT_EQ(observacao(id), QStringLiteral("SEM RESTRIÇÕES.") + ImpressaoFicha::kNotaNaoAutorizado);
    ASSERT_TRUE(grava(id));
    EXPECT_EQ(observacao(id), QStringLiteral("SEM RESTRIÇÕES.") + ImpressaoFicha::kNotaNaoAutorizado);

    // A record whose exams were all authorised keeps its remark as it is.
    const int outra = ficha("N");
    ASSERT_TRUE(grava(outra));
    EXPECT_EQ(observacao(outra), QStringLiteral("SEM RESTRIÇÕES."));
}

} // namespace
