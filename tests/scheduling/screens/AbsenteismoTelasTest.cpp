// The absenteeism screens offscreen over a real database: the record's save
// checks as the operator meets them, the employee locked in an alteration,
// the district registry's duplicate and delete refusals, the standard types
// over two openings, the return entry's close refusal and save, and the
// listing's and the index's reports.
#include "../AbsenteismoFixture.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/report/PreparedReport.h"
#include "scheduling/IndiceAbsenteismo.h"
#include "scheduling/RelatoriosAbsenteismo.h"
#include "scheduling/screens/AbsentCadastros.h"
#include "scheduling/screens/AbsentMovimentacao.h"
#include "scheduling/screens/AbsentRelatorios.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace A = Absenteismo;
namespace Sql = zk::data::Sql;

namespace {

// Drives the absenteeism screens by widget name against a real database, and checks both the
// messages the operator sees and the rows that end up stored. Each test starts with fresh base
// records in b and their client already selected. A screen is built on dm, worked through clica
// and digita or by direct calls, and its messages gather in dialogos. That list is cumulative, so
// a test clears it before comparing the whole of it. Direct SQL then confirms what a save or a
// refusal left behind.
class AbsenteismoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        b = std::make_unique<zktest::absenteismo::Base>(db());
        // Selected before any screen exists: the constructors take only dm, so this is how a
        // screen learns which client to work on.
        dm->cliente().seleciona(b->cliente);
    }
    // Takes the query's single value as an integer, which suits the COUNT queries below.
    int conta(const QString& sql) { return Sql::value(db(), sql).toInt(); }
    std::unique_ptr<zktest::absenteismo::Base> b;
};

// The accident index's client box is bound to the selected client: a client
// set in it without a click is the program's too, announced once.
TEST_F(AbsenteismoTela, TheIndexClientBoxSetsTheSelectedClientEverywhere)
{
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
    TfrmRelAbsentPorAcidente t(*dm);
    int avisos = 0;
    // Connected once the screen is built, so notices raised by its construction are not counted.
    // With t as the context, the connection ends with the screen.
    QObject::connect(&dm->cliente(), &ClienteSelecionado::mudou, &t, [&] { ++avisos; });
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a choice
    // made by the user. The binding must therefore work from the index change alone.
    t.cbCliente->setCurrentIndex(t.cbCliente->findData(outro));
    EXPECT_EQ(dm->cliente().id(), outro);
    EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("OUTRO CLIENTE"));
    // Zero would mean a silent change. Two would mean the box and the client echo each other.
    EXPECT_EQ(avisos, 1);
}

} // namespace

TEST_F(AbsenteismoTela, GravacaoSemDataPrevistaSoAvisaDela)
{
    TfrmAbsent_Movimentacao t(*dm);
    t.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    clica(t, "bbInclui");
    // Fills in the codes so that the expected return date is the one thing left to complain about.
    // City and CID-10 use the literal key 1, the others the keys of the base records.
    const QList<QPair<const char*, int>> codigos = { { "dbeEmpregado", b->empregado }, { "dbeTipo", b->acidente },
        { "dbeBairro", b->bairro }, { "dbeCidade", 1 }, { "dbeMedico", b->medico }, { "dbeParecer", b->parecer },
        { "dbeEmissor", b->emissor }, { "dbeCid10", 1 } };
    for (const auto& [campo, valor] : codigos)
        digita(t, campo, QString::number(valor));
    t.dbcEstado->setCurrentIndex(t.dbcEstado->findText(QStringLiteral("SP")));
    // Digits go in without separators: 20012026 is 20 January 2026, and 0730 is expected in the
    // table as 07:30.
    digita(t, "dbeDataSaida", QStringLiteral("20012026"));
    digita(t, "edtHoraSaida", QStringLiteral("0730"));
    // The typed number has been resolved to the employee's name, so the code was really looked up.
    EXPECT_EQ(t.dbeEmpregado->description()->text(), QStringLiteral("RITA"));
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    // Compares the whole list, so an additional message about another field fails too.
    EXPECT_EQ(dialogos->textos(), (QStringList { "Data Prevista de retorno não lançada" }));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_MOVIMENT")), 0);

    // Only the missing date is typed. The save can pass only if the refusal left the other fields
    // as they were.
    digita(t, "dbeDataPrevista", QStringLiteral("25012026"));
    clica(t, "bbGrava");
    // Stops here on failure, with the messages shown, because the next steps read and alter this
    // one record.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_MOVIMENT")), 1)
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT HORA_SAIDA FROM ABSENTEISMO_MOVIMENT")).toString(),
        QStringLiteral("07:30"));
    EXPECT_FALSE(t.editando());

    // In an alteration the employee cannot change.
    clica(t, "bbAltera");
    // The locked fields below mean something only while the record is being altered.
    ASSERT_TRUE(t.editando());
    // The employee can be changed by typing the code or through the button, so both must be
    // closed.
    EXPECT_TRUE(t.dbeEmpregado->code()->isReadOnly());
    EXPECT_FALSE(t.dbeEmpregado->button()->isEnabled());
    EXPECT_EQ(t.edtHoraSaida->text(), QStringLiteral("07:30"));
    clica(t, "bbCancela");
}

TEST_F(AbsenteismoTela, CadaTelaAbreSemMensagem)
{
    A::grava(db(), b->cliente, b->movimento());
    // Functions rather than ready dialogs: each screen is built inside the loop after the previous
    // one is destroyed, so a message raised by a constructor is put down to the right screen.
    const QList<std::function<QDialog*()>> telas = {
        [this] { return new TfrmAbsent_Tipos(*dm); },
        [this] { return new TfrmAbsent_Bairros(*dm); },
        [this] { return new TfrmAbsent_Parecer(*dm); },
        [this] { return new TfrmAbsent_Medicos(*dm); },
        [this] { return new TfrmAbsent_Emissor(*dm); },
        [this] { return new TfrmAbsent_Movimentacao(*dm); },
        [this] { return new TfrmAbsent_MovimentacaoBaixa(*dm); },
        [this] { return new TfrmAbsent_Impressao(*dm); },
        [this] { return new TfrmRelAbsentPorAcidente(*dm); },
    };
    for (const auto& cria : telas) {
        std::unique_ptr<QDialog> t(cria());
        t->show();
        QApplication::processEvents();
        // Both pages of a registry.
        if (auto* abas = t->findChild<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i) {
                // Shows each page in turn and lets its events run, so a message raised only when a
                // page appears is caught as well.
                abas->setCurrentIndex(i);
                QApplication::processEvents();
            }
        EXPECT_TRUE(dialogos->textos().isEmpty())
            << t->objectName().toStdString() << ": " << dialogos->textos().join(u'|').toStdString();
        // A failed EXPECT does not end the loop. Without this, one screen's message would be
        // reported against the screens after it.
        dialogos->mostrados.clear();
    }
}

TEST_F(AbsenteismoTela, ListaDoClientePeloNomeDoEmpregado)
{
    A::grava(db(), b->cliente, b->movimento());
    A::Movimento m = b->movimento(QDate(2026, 2, 2));
    m.idEmpregado = zktest::makeEmployee(db(), b->cliente, { { "NOME", "JOSÉ PRADO" } });
    A::grava(db(), b->cliente, m);
    const int outro = zktest::makeClient(db());
    // This name would also match the search for "jose", so it shows up if the list is not limited
    // to the selected client.
    m.idEmpregado = zktest::makeEmployee(db(), outro, { { "NOME", "JOSE DE OUTRO CLIENTE" } });
    A::grava(db(), outro, m);
    TfrmAbsent_Movimentacao t(*dm);
    t.show();
    QApplication::processEvents();
    // Reads the list anew at each call, so the same helper serves before and after the search.
    auto nomes = [&] {
        QStringList r;
        for (int i = 0; i < t.lista().rowCount(); ++i)
            r << t.lista().value(i, QStringLiteral("NOME")).toString().trimmed();
        return r;
    };
    // JOSÉ PRADO was stored after RITA but comes first: the order is by name, not by insertion.
    EXPECT_EQ(nomes(), (QStringList { "JOSÉ PRADO", "RITA" }));
    // Lower case and no accent must still find JOSÉ.
    digita(t, "mePesquisa", QStringLiteral("jose"));
    EXPECT_EQ(nomes(), (QStringList { "JOSÉ PRADO" }));
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

TEST_F(AbsenteismoTela, BairroRepetidoEBairroEmUso)
{
    // This record refers to the base district, which is what makes the deletion further down a
    // refusal.
    A::grava(db(), b->cliente, b->movimento());
    TfrmAbsent_Bairros t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("centro"));
    // Emitted by hand to stand for leaving the field, the moment at which the duplicate is
    // reported.
    t.dbeTexto->editingFinished();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Bairro já cadastrado.")));
    clica(t, "bbCancela");
    // The only district is in use: refused before the question.
    dialogos->mostrados.clear();
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos(), (QStringList { A::cadastro(A::Tabela::Bairros).naoElimina }));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_BAIRRO")), 1);
}

TEST_F(AbsenteismoTela, TiposPadraoUmaVezEmDuasAberturasENuncaEliminados)
{
    // Starts from an empty table: the first opening has to create the two types and the second has
    // to find them there.
    Sql::exec(db(), QStringLiteral("DELETE FROM ABSENTEISMO_TIPO"));
    for (int i = 0; i < 2; ++i) {
        TfrmAbsent_Tipos t(*dm);
        t.show();
        QApplication::processEvents();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_TIPO")), 2);
    TfrmAbsent_Tipos t(*dm);
    t.show();
    clica(t, "bbElimina");
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Tipo de Absenteísmo não pode ser eliminado por ser cadastro padrão")));
    // Still two after a third opening and a refused delete.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABSENTEISMO_TIPO")), 2);
}

TEST_F(AbsenteismoTela, BaixaSoFechaPorGravaOuCancela)
{
    const int id = A::grava(db(), b->cliente, b->movimento(QDate(2026, 1, 20)));
    TfrmAbsent_MovimentacaoBaixa t(*dm);
    t.carrega(b->cliente, id);
    t.show();
    EXPECT_TRUE(t.lResumo->text().contains(QStringLiteral("Bairro: CENTRO"))) << t.lResumo->text().toStdString();
    EXPECT_TRUE(t.lResumo->text().contains(QStringLiteral("Hora Saída: 07:30")));
    // QWidget::close returns false when the window turns the close event down.
    EXPECT_FALSE(t.close());
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
    // One day before the departure of 20 January, hence refused. The same day, set further down,
    // is accepted, so the limit itself is allowed.
    t.dbeDataRetorno->setDate(QDate(2026, 1, 19));
    t.edtHoraRetorno->setText(QStringLiteral("17:00"));
    EXPECT_FALSE(t.grava());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Data de Retorno inferior a Data de Saida"));
    t.dbeDataRetorno->setDate(QDate(2026, 1, 20));
    EXPECT_TRUE(t.grava());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT HORA_RETORNO FROM ABSENTEISMO_MOVIMENT")).toString(),
        QStringLiteral("17:00"));
}

TEST_F(AbsenteismoTela, RelatoriosDaListagemEDoIndice)
{
    A::grava(db(), b->cliente, b->movimento(QDate(2026, 1, 20)));
    const auto linhas = ListagemAbsenteismo::listagem(db(), b->cliente, {});
    const QString dump = RelatoriosAbsenteismo::listagem(linhas, RelatoriosAbsenteismo::cabecalho(db(), 1),
        ListagemAbsenteismo::filtro1(db(), b->cliente, {}), ListagemAbsenteismo::filtro2(db(), {}))
                             .dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"RELATÓRIO DO ABSENTEÍSMO\""))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("Empregado: TODOS"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"RITA\""))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Total de Registros: 1\""))) << dump.toStdString();

    // Filled in by hand, so the index report is tested without the query that normally feeds it.
    IndiceAbsenteismo::Linha l;
    l.idEmpregado = 7;
    l.nome = QStringLiteral("RITA");
    l.ano = 2026;
    l.mes = 1;
    l.horasPerdidas = 24;
    l.horasEfetivas = 176;
    const QString indice = RelatoriosAbsenteismo::indice({ l }).dump();
    // 24 lost hours over 176 effective ones, times 100, is 13.6363..., printed unrounded and with
    // a decimal comma.
    EXPECT_TRUE(indice.contains(QStringLiteral("\"13,6363636363636\""))) << indice.toStdString();
    EXPECT_TRUE(indice.contains(QStringLiteral("\"Total Registros: 1\""))) << indice.toStdString();
}

TEST_F(AbsenteismoTela, IndiceRecusaDatasEDevolveOCliente)
{
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
    {
        TfrmRelAbsentPorAcidente t(*dm);
        t.show();
        // No date has been entered yet, so the initial date is the first thing refused.
        EXPECT_FALSE(t.confirma());
        EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Data Inicial inválida ou inexistente"));
        t.edtDataInicial->setDate(QDate(2026, 3, 1));
        t.edtDataFinal->setDate(QDate(2026, 2, 1));
        EXPECT_FALSE(t.confirma());
        EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Data Inicial maior que Data Final"));
        const int i = t.cbCliente->findData(outro);
        ASSERT_GE(i, 0);
        t.cbCliente->setCurrentIndex(i);
        // Emitted by hand because setCurrentIndex does not raise activated. The two lines together
        // act as the operator's choice.
        t.cbCliente->activated(i);
        EXPECT_EQ(dm->cliente().id(), outro);
        t.reject();
    }
    // Checked after the screen is gone: the client chosen inside it must not outlast the cancelled
    // dialog.
    EXPECT_EQ(dm->cliente().id(), b->cliente);
}
