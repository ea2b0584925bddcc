// The attendances of a health-plan patient driven offscreen: an attendance
// recorded with an exam priced by CH (read only) and one by the remembered
// price, the protocol offered after the save, the exam list kept in memory
// until "Grava" ("Cancela" undoes a removal), and the delete asking first and
// taking the exams with it.
#include "contracts/screens/ConveniosMovimento.h"
#include "contracts/Convenios.h"
#include "contracts/Pacientes.h"
#include "contracts/screens/AMB92Sel.h"
#include "contracts/screens/TelasContratos.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

class ConveniosMovimentoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        registraTelasContratos();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport&, const QString& t) { previas << t; });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH, VLR_CH) "
                           "VALUES (1, 1, 'UNIMED CH', 1, 12.5)"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH) "
                           "VALUES (1, 2, 'AMIL REAL', 2)"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR CARLOS', 'M', 0)"));
        consulta = Convenios::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        retorno = Convenios::incluiProcedimento(db(), QStringLiteral("RETORNO"));
        // The standard table's CH counts come with an installation's import.
        Sql::exec(db(), QStringLiteral("UPDATE AMB92 SET VALOR = 40 WHERE ID_AMB92 = :A"),
            { { QStringLiteral("A"), consulta.id } });
        Convenios::gravaMedicoProcedimento(db(), consulta.id, 901, 0);
        Convenios::gravaMedicoProcedimento(db(), retorno.id, 901, 0);
        Pacientes::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), QStringLiteral("JOANA PRADO") } };
        paciente = Pacientes::salva(db(), e, true);
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifConveniosMov = true; });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        Telas::limpa();
        TelaTest::TearDown();
    }
    int valor(const QString& sql) { return Sql::value(db(), sql).toInt(); }
    // Picks the procedure `descricao` in the real picker.
    void escolheProcedimento(const QString& descricao)
    {
        quandoAbrir<TfrmAMB92Sel>([descricao](TfrmAMB92Sel& s) {
            s.findChild<QLineEdit*>(QStringLiteral("edtPesquisa"))->setText(descricao);
            s.pesquisa();
            s.seleciona();
        });
    }
    // Answers the print question with only the protocol ticked.
    void imprimeSoProtocolo()
    {
        quandoAbrir<TfrmConveniosImpressao>([](TfrmConveniosImpressao& d) {
            d.cbAudiometria->setChecked(false);
            d.cbEletro->setChecked(false);
            d.accept();
        });
    }
    void novoAtendimento(TfrmConveniosMovimento& t, const char* convenio, QList<QString> exames)
    {
        clica(t, "bbInclui");
        auto* cb = acha<QComboBox>(t, "cbConvenio");
        cb->setCurrentIndex(cb->findText(QString::fromLatin1(convenio)));
        digita(t, "edtGuia", QStringLiteral("4711"));
        digita(t, "edtQtdExames", QString::number(exames.size()));
        acha<QComboBox>(t, "cbFaturar")->setCurrentIndex(0);
        for (const QString& e : exames) {
            escolheProcedimento(e);
            clica(t, "bbIncluiExame");
        }
    }
    QStringList previas;
    Convenios::Procedimento consulta, retorno;
    int paciente = 0;
};

} // namespace

TEST_F(ConveniosMovimentoTela, AtendimentoPorCHEPorPrecoLembrado)
{
    TfrmConveniosMovimento t(*dm, paciente);
    t.show();
    EXPECT_EQ(acha<QLabel>(t, "lCabecalho")->text(),
        QStringLiteral("Nr.Pasta: %1  Paciente: JOANA PRADO").arg(paciente, 5, 10, QLatin1Char('0')));

    // The exams wait for the guide's count; the list waits for the edit.
    clica(t, "bbInclui");
    auto* sub = acha<QTabWidget>(t, "pcManutencao");
    EXPECT_FALSE(sub->isTabEnabled(1));
    sub->setCurrentIndex(1);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Qtd. de Exames na guia de convênios não iformado.")));
    EXPECT_EQ(sub->currentIndex(), 0);
    digita(t, "edtQtdExames", QStringLiteral("1"));
    EXPECT_TRUE(sub->isTabEnabled(1));
    EXPECT_FALSE(acha<QTabWidget>(t, "pcPaginas")->isTabEnabled(0));
    clica(t, "bbCancela");

    // CH: 12.5 x 40 CH, the price cannot be typed over.
    novoAtendimento(t, "UNIMED CH", { QStringLiteral("CONSULTA") });
    ASSERT_EQ(t.exames().size(), 1);
    EXPECT_DOUBLE_EQ(t.exames()[0].valor.value_or(0), 500.0);
    EXPECT_EQ(t.exames()[0].idMedico, 901);
    auto* grade = acha<QTableWidget>(t, "dbgExames");
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("CH"));
    EXPECT_FALSE(grade->item(0, 3)->flags() & Qt::ItemIsEditable);
    // Closing with the edit open is refused.
    t.reject();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição pendende. Grave ou Cancele a edição")));
    imprimeSoProtocolo();
    clica(t, "bbGrava");
    ASSERT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Navegando) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(previas, QStringList { QStringLiteral("Protocolo do Atendimento") });
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO WHERE ID_MODULO = 200 AND ID_TIPO_ACESSO = 1")),
        1);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgAtendimentos")->rowCount(), 1);

    // Real with no price remembered: the warning, the price typed by hand,
    // then proposed by the next attendance.
    novoAtendimento(t, "AMIL REAL", { QStringLiteral("RETORNO") });
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Exame não lançado na tabela do convênio em referência.\nFavor "
                                                 "alimentar o valor")));
    ASSERT_TRUE(grade->item(0, 3)->flags() & Qt::ItemIsEditable);
    grade->item(0, 3)->setText(QStringLiteral("85,40"));
    imprimeSoProtocolo();
    clica(t, "bbGrava");
    ASSERT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Navegando) << dialogos->textos().join(u'|').toStdString();
    novoAtendimento(t, "AMIL REAL", { QStringLiteral("RETORNO") });
    EXPECT_DOUBLE_EQ(t.exames().value(0).valor.value_or(0), 85.4);
    clica(t, "bbCancela");
    EXPECT_EQ(acha<QTableWidget>(t, "dbgAtendimentos")->rowCount(), 2);
}

// A removed exam stays stored until "Grava", which audits the change;
// "Cancela" brings it back. The delete asks first and takes the exams.
TEST_F(ConveniosMovimentoTela, ExamesEmMemoriaAteGravarEEliminacaoPergunta)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifConveniosMov = true; });
    TfrmConveniosMovimento t(*dm, paciente);
    t.show();
    novoAtendimento(t, "UNIMED CH", { QStringLiteral("CONSULTA"), QStringLiteral("RETORNO") });
    imprimeSoProtocolo();
    clica(t, "bbGrava");
    ASSERT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Navegando) << dialogos->textos().join(u'|').toStdString();
    const QString exames = QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_MOV_EXAMES");
    ASSERT_EQ(valor(exames), 2);

    clica(t, "bbAltera");
    acha<QTableWidget>(t, "dbgExames")->setCurrentCell(0, 0);
    clica(t, "bbEliminaExame");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Acesso Negado. Rotina não autorizada.")));
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.Verif_Convenio_Elimina = true; });
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbEliminaExame");
    EXPECT_EQ(t.exames().size(), 1);
    EXPECT_EQ(valor(exames), 2);
    clica(t, "bbCancela");
    EXPECT_EQ(t.exames().size(), 2);

    clica(t, "bbAltera");
    acha<QTableWidget>(t, "dbgExames")->setCurrentCell(1, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbEliminaExame");
    digita(t, "edtQtdExames", QStringLiteral("1"));
    imprimeSoProtocolo();
    clica(t, "bbGrava");
    ASSERT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Navegando) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(valor(exames), 1);
    // The alteration's audit row carries what the attendance had at "Altera".
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO WHERE ID_TIPO_ACESSO = 2 AND "
                                   "DADOSANT_NOMEPACIENTE = 'JOANA PRADO' AND DADOSANT_QTD_EXAMES = 2")),
        1);

    // "Não" keeps the attendance; "Sim" deletes it with its exams.
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("A eliminação deste registro é permanente.\n\nTem certeza de que deseja eliminar o registro?")));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_MOVIMENTACAO")), 1);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONVENIOS_MOVIMENTACAO")), 0);
    EXPECT_EQ(valor(exames), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OPERADORES_ACESSO WHERE ID_TIPO_ACESSO = 3")), 1);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgAtendimentos")->rowCount(), 0);
}

// The exams the screen holds are the ones its save rewrites: the CONSULTA
// price corrected to 90,00 elsewhere while the attendance is open refuses
// its "Grava", and the correction and the agreement's price memory stay.
TEST_F(ConveniosMovimentoTela, ExamesDeOutraMesaNaoSaoDesfeitos)
{
    namespace A = Atendimentos;
    A::Atendimento a;
    a.idPaciente = paciente;
    a.idConvenio = 2;
    a.data = QDate(2026, 3, 10);
    a.hora = QStringLiteral("09:30");
    a.nrGuia = 4711;
    a.qtdExames = 1;
    a.faturar = 1;
    a.exames = { { consulta.id, consulta.codigo, consulta.descricao, 85.4, 901 } };
    const int mov = A::salva(db(), a, true, {}, dm->sessao().IdUsuarioSel, a.data, true);
    TfrmConveniosMovimento t(*dm, paciente);
    t.show();
    clica(t, "bbAltera");
    ASSERT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Editando) << dialogos->textos().join(u'|').toStdString();
    {
        // The other desk, as its "Altera" and "Grava" do.
        A::Anterior anterior;
        anterior.gravados = A::examesGravados(db(), paciente, 2, mov);
        const QVariantMap carregado = A::carregado(db(), paciente, 2, mov);
        A::Atendimento outra = A::carrega(db(), paciente, 2, mov);
        anterior.exames = outra.exames;
        outra.exames[0].valor = 90.0;
        A::salva(db(), outra, false, anterior, dm->sessao().IdUsuarioSel, outra.data, true, carregado);
    }
    // A save that went through would offer the prints.
    QPointer<QTimer> impressao = quandoAbrir<TfrmConveniosImpressao>([](TfrmConveniosImpressao& d) { d.reject(); });
    clica(t, "bbGrava");
    EXPECT_TRUE(impressao);
    delete impressao.data();
    EXPECT_EQ(t.estado(), TfrmConveniosMovimento::Estado::Editando);
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT VALOR_REAL FROM CONVENIOS_MOV_EXAMES")).toDouble(), 90.0);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT VALOR FROM TABELAS_EXAMES_AMB92 WHERE ID_CONVENIO = 2")).toDouble(),
        90.0);
}
