// The record editor offscreen over a real database: a new record from the
// new-record dialog, existing records of every type opened without a write,
// the pages per type, the body-mass index, the fitness choice and the
// conclusion date, the certificate options, the partner firms and the
// closing question.
#include "medical_record/ListaAtendimento.h"
#include "medical_record/screens/FichaMedicaCad.h"

#include "billing/screens/ExamesAlteraValor.h"
#include "core/RegistroServicos.h"
#include "core/ServicosImpressaoFicha.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/DicaCalculoRetorno.h"
#include "medical_record/screens/EmpregadoListaChamada.h"
#include "medical_record/screens/FichaMedicaInclui.h"
#include "medical_record/screens/FichaMedicaTipo.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/TelasFicha.h"

#include "../../pcmso/AnosBaseFixture.h"
#include "../Retrato.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "medical_record/screens/CamposFicha.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

// The fixture gives each test one client, one employee, two doctors and a fixed current date.
// ficha() stores a record straight in the database, abre() builds an editor on it, and
// fechaSemGravar() closes the editor by answering "Não". Tests about not writing take a retrato of
// the database before and after and expect no difference, so their rows have to be inserted before
// the first of the two.
class FichaMedicaCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // Doctor 921 is the coordinator named in PARAMETROS and 922 is the examiner the tests pick
        // by name. Both have TIPO 'M', which matters to the coordinator list checked in the last
        // test.
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (921, 'DR COORDENA', 'M')"));
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (922, 'DRA EXAMINA', 'M')"));
        // The parameters are stored for the session's own company and user.
        // REPETIR_VALORES_FICHA_MEDICA is 1 for the whole fixture, and the new-record test expects
        // the older record's memo and examiner in the new one.
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR, "
                "REPETIR_VALORES_FICHA_MEDICA, USAR_CID) VALUES (NEXT VALUE FOR CODIGO_PARAMETROS, :E, :U, 921, 1, 1)"),
            { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
        cliente = zktest::makeClient(c, { { "COORDENACAO_TIPO", 3 }, { "RAZAO_SOCIAL", "CONSTRUTORA ALFA" } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        // Born on 1 June 1990, the employee is 34 on the current date of 3 June 2024 but still 33
        // on the default exam date of 1 March 2024; both ages are asserted below. The CPF needs
        // its eleven digits to appear formatted. SEXO 'F' is what lets the pregnancy test apply.
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_NASCIMENTO", QDate(1990, 6, 1) }, { "CPF", "12345678901" }, { "SEXO", "F" } });
        dm->cliente().seleciona(cliente);
        // Today is fixed so that dates the editor fills in by itself, such as the conclusion date
        // after "Apto", can be compared with constants.
        dm->Data_Atual = QDateTime(QDate(2024, 6, 3), QTime(8, 0));
        // The screen registry is emptied before the record screens are registered, so no factory
        // from elsewhere remains. Two tests depend on the partner registry having no factory:
        // asking for it then only shows the message that the screen is not available.
        Telas::limpa();
        registraTelasFicha();
    }
    void TearDown() override
    {
        // Factories registered by a test may capture its variables by reference, so the registry
        // is emptied again after each test.
        Telas::limpa();
        zktest::TelaTest::TearDown();
    }
    // Stores a record of the given type and returns its id. By default the exam is on 1 March 2024
    // and the situation is "X", awaiting results; ficha("1", { { "SITUACAO", "A" } }) changes the
    // situation and keeps that date.
    int ficha(const char* tipo, const zktest::Campos& mais = {})
    {
        zktest::Campos c = { { "TIPO_EXAME", tipo }, { "DATA_EXAME", QDate(2024, 3, 1) }, { "SITUACAO", "X" } };
        // insert() replaces the value of a key already there, so the caller's fields win over the
        // defaults.
        for (auto it = mais.cbegin(); it != mais.cend(); ++it)
            c.insert(it.key(), it.value());
        return zktest::makeRecord(dm->dbTolvane(), empregado, c);
    }
    // An editor on an existing record, shown as the record list shows it.
    std::unique_ptr<TfrmFichaMedicaCad> abre(int f)
    {
        // The editor's constructor receives only dm, so the record is chosen through
        // dm->IdFichaMedica, which has to be set before the editor is built.
        dm->IdFichaMedica = f;
        auto e = std::make_unique<TfrmFichaMedicaCad>(*dm);
        e->show();
        return e;
    }
    void fechaSemGravar(TfrmFichaMedicaCad& e)
    {
        // close() asks its question before it returns, so the answer must already be queued when
        // it is called.
        dialogos->respostas.enqueue(Botao::Nao);
        e.close();
    }
    // Tells whether the tab with this exact text is visible. A text that matches no tab fails the
    // test instead of passing for a hidden page; otherwise a renamed tab would satisfy each check
    // that expects false.
    static bool aba(QTabWidget* t, const char* texto)
    {
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == QString::fromUtf8(texto))
                return t->isTabVisible(i);
        ADD_FAILURE() << "sem a aba " << texto;
        return false;
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
};

} // namespace

// A concluded record of 2023 supplies the answers, and the new-record dialog creates a periodic
// one. Its OK button opens the editor inside the click, so the checks run in the quandoAbrir
// handler, which must be registered first, and clica() returns after the editor has closed.
TEST_F(FichaMedicaCadTela, NovoPeriodicoPeloDialogoComAsRespostasDaUltimaFicha)
{
    auto& c = dm->dbTolvane();
    ficha("0",
        { { "DATA_EXAME", QDate(2023, 6, 1) }, { "SITUACAO", "A" }, { "FICHA_MEMO01", "DOR LOMBAR" },
            { "ANA_PESO", 70 }, { "ANA_ALTURA", 170 }, { "ID_MEDICO_EXAMINADOR", 922 } });
    // The employee's sector and function are put in a PCMSO group of base year 2024, the year of
    // the new exam.
    escopoteste::anoBase(c, cliente, 2024);
    escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao });
    // An empty text means that the coordinator was applied without a message.
    ASSERT_TRUE(CamposFicha::aplicaCoordenador(*dm, cliente).isEmpty());
    TfrmFichaMedicaInclui d(*dm, empregado);
    acha<QComboBox>(d, "cbTipo")->setCurrentIndex(1);
    acha<zk::grid::DateEdit>(d, "dtExame")->setDate(QDate(2024, 6, 3));
    d.calculaProximoPeriodico();
    bool abriu = false;
    retrato::Retrato criada;
    quandoAbrir<TfrmFichaMedicaCad>([&](TfrmFichaMedicaCad& e) {
        abriu = true;
        ASSERT_NE(e.ficha(), nullptr);
        EXPECT_TRUE(e.ficha()->INCLUSAO);
        EXPECT_EQ(acha<QLabel>(e, "pnlTipoExame")->text(), QStringLiteral("PERIÓDICO"));
        EXPECT_EQ(acha<QLabel>(e, "lIdade")->text(), QStringLiteral("34 anos."));
        EXPECT_EQ(acha<QLabel>(e, "lCPF")->text(), QStringLiteral("123.456.789-01"));
        EXPECT_EQ(acha<QLabel>(e, "lSexo")->text(), QStringLiteral("Feminino"));
        EXPECT_EQ(acha<QPlainTextEdit>(e, "dbmMemo01")->toPlainText(), QStringLiteral("DOR LOMBAR"));
        EXPECT_EQ(acha<QComboBox>(e, "cbMedicoAtual")->currentText(), QStringLiteral("DRA EXAMINA"));
        // The weight is copied, the height is not: no index.
        EXPECT_EQ(acha<QLineEdit>(e, "dbeAltura")->text(), QString());
        EXPECT_EQ(acha<QLabel>(e, "lIMC")->text(), QStringLiteral("IMC: "));
        EXPECT_TRUE(aba(e.pcPrincipal, "Anamnese"));
        EXPECT_TRUE(aba(e.pcConclusaoDetalhe, "Riscos"));
        EXPECT_FALSE(aba(e.pcPrincipal, "Homologação"));
        // The snapshot is taken after the record was created and before the editor closes. The
        // comparison at the end therefore covers just what closing without saving does, not the
        // creation.
        criada = retrato::tira(c);
        fechaSemGravar(e);
    });
    clica(d, "bbOk");
    // If the dialog refused to create the record, the handler never ran; the messages shown are
    // printed to tell why.
    ASSERT_TRUE(abriu) << qPrintable(dialogos->textos().join(" | "));
    ASSERT_GT(d.fichaCriada(), 0);
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Edíção pendente. Deseja gravar?"));
    // A new record stays as created, "X".
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT SITUACAO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), d.fichaCriada() } })
                  .toString(),
        QStringLiteral("X"));
    EXPECT_TRUE(retrato::diferencas(criada, retrato::tira(c)).isEmpty());
}

TEST_F(FichaMedicaCadTela, FichaExistenteDeCadaTipoComSuasPaginasSemGravarNada)
{
    // The flags are the expected visibility of the four main pages, and pcmso that of the PCMSO
    // button. They do not move together: "5" has the anamnesis but no button, "8" shows the
    // homologation alone, and "A" shows none of the four pages.
    struct Caso {
        const char* tipo;
        bool dados, anamnese, finalizacao, homologacao, pcmso;
    } casos[] = {
        { "0", true, true, true, false, true },
        { "1", true, true, true, false, true },
        { "2", true, true, true, false, true },
        { "3", true, true, true, false, true },
        { "4", true, true, true, false, true },
        { "5", true, true, true, false, false },
        { "6", true, false, true, false, false },
        { "7", true, false, true, false, false },
        { "8", false, false, false, true, false },
        { "9", true, false, true, false, false },
        { "A", false, false, false, false, false },
        { "R", true, false, true, false, false },
        { "P", true, true, true, false, true },
    };
    QMap<QString, int> fichas;
    // The records for all types are stored first, so that the snapshot below already contains them
    // and any later difference comes from an editor.
    for (const Caso& k : casos)
        fichas.insert(
            QString::fromLatin1(k.tipo), ficha(k.tipo, { { "APTO_TRABALTU_ESPCONF_ROMBERG", "NN_SS_NN_SS" } }));
    const retrato::Retrato antes = retrato::tira(dm->dbTolvane());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        auto e = abre(fichas.value(QString::fromLatin1(k.tipo)));
        ASSERT_NE(e->ficha(), nullptr);
        EXPECT_EQ(aba(e->pcPrincipal, "Dados Gerais"), k.dados);
        EXPECT_EQ(aba(e->pcPrincipal, "Anamnese"), k.anamnese);
        EXPECT_EQ(aba(e->pcPrincipal, "Finalização"), k.finalizacao);
        EXPECT_EQ(aba(e->pcPrincipal, "Homologação"), k.homologacao);
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // whenever the page holding the button is not the one in front.
        EXPECT_EQ(!e->bPCMSO->isHidden(), k.pcmso);
        fechaSemGravar(*e);
        EXPECT_TRUE(e->isHidden());
    }
    // "6" from a dialog that shows "ESPORÁDICOS (SEM ASO)" gets the same pages.
    {
        // Here the editor opens through abreExistente() with a header of its own. The record is
        // stored as type "1", yet the pages follow the header's "6": no anamnesis and no risks.
        // The label shows the header's list text instead of a name derived from the type.
        TfrmFichaMedicaCad e(*dm);
        PedidoCabecalho cab;
        cab.tipo = QStringLiteral("6");
        cab.itemLista = QStringLiteral("ESPORÁDICOS (SEM ASO)");
        cab.dataExame = QDate(2024, 3, 1);
        e.abreExistente(fichas.value(QStringLiteral("1")), cab);
        e.show();
        EXPECT_EQ(e.pnlTipoExame->text(), QStringLiteral("ESPORÁDICOS (SEM ASO)"));
        EXPECT_FALSE(aba(e.pcPrincipal, "Anamnese"));
        EXPECT_TRUE(aba(e.pcConclusaoDetalhe, "Exames"));
        EXPECT_FALSE(aba(e.pcConclusaoDetalhe, "Riscos"));
        EXPECT_EQ(e.pcConclusaoDetalhe->currentIndex(), 2);
        fechaSemGravar(e);
    }
    // One comparison covers the thirteen openings of the loop and the one with a header.
    const QStringList mudou = retrato::diferencas(antes, retrato::tira(dm->dbTolvane()));
    EXPECT_TRUE(mudou.isEmpty()) << qPrintable(mudou.join(QStringLiteral(", ")));
}

// The editor opens maximised, and on the client area a maximised window has
// on a 1366×768 desktop with a title bar and a panel (1366×700) its bottom
// button row shows whole, whatever pages the record's type shows.
TEST_F(FichaMedicaCadTela, AbreMaximizadaComOsBotoesVisiveisEm1366x700)
{
    // These types differ in their pages: "1" and "4" have the anamnesis, "8" just the
    // homologation, and "A" none of the four main pages.
    for (const char* tipo : { "1", "4", "8", "A" }) {
        SCOPED_TRACE(tipo);
        auto e = abre(ficha(tipo));
        // Pending window and layout events are handled before the state and geometry are read.
        QApplication::processEvents();
        EXPECT_TRUE(e->windowState() & Qt::WindowMaximized);
        // The maximised state is dropped first, because the window has to take the size given by
        // resize() and not the one of the screen.
        e->setWindowState(Qt::WindowNoState);
        e->resize(1366, 700);
        QApplication::processEvents();
        // Qt does not shrink a window below the minimum its layout asks for. If the contents
        // needed 740 pixels of height, the size would stay at 740 instead of 700, and the message
        // would print the height wanted.
        EXPECT_EQ(e->size(), QSize(1366, 700)) << "o conteúdo pede " << e->minimumSizeHint().height() << " px";
        for (QPushButton* b : { e->bbGrava, e->bbFecha }) {
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
            // The button lies inside nested containers, so its corner is mapped to the editor's
            // coordinates before asking whether the whole rectangle fits in the window.
            const QRect r(b->mapTo(e.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(e->rect().contains(r)) << b->objectName().toStdString() << " em " << r.y() << "+" << r.height();
        }
        fechaSemGravar(*e);
    }
}

// The stored text is a row of two-letter items joined by underscores, and the editor turns it back
// into one message choice and several tick boxes. Both a full text and one that is cut short are
// opened.
TEST_F(FichaMedicaCadTela, AptidoesRestauradasDoTextoGravado)
{
    // Items 2 and 4 set: the fourth choice; a short text marks nothing and never throws.
    auto e = abre(ficha("1", { { "APTO_TRABALTU_ESPCONF_ROMBERG", "NN_SS_NN_SS_NN_SS" } }));
    EXPECT_TRUE(e->rbMensagem[3]->isChecked());
    EXPECT_EQ(e->rbMensagem[3]->text(), QStringLiteral("Apto para trabalhar em Espaço Confinado"));
    EXPECT_TRUE(e->cgEquilibrio->isChecked());
    fechaSemGravar(*e);
    // With ten digits instead of eleven the CPF label stays empty; a partly formatted number is
    // not shown.
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE EMPREGADO SET CPF = '1234567890' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado } });
    auto curto = abre(ficha("1", { { "APTO_TRABALTU_ESPCONF_ROMBERG", "SS_N" } }));
    EXPECT_EQ(curto->lCPF->text(), QString());
    // "SS_N" holds one whole item and a broken one. The first choice is selected and none of the
    // fitness boxes is ticked.
    EXPECT_TRUE(curto->rbMensagem[0]->isChecked());
    for (QCheckBox* c : curto->cgAptidao)
        EXPECT_FALSE(c->isChecked());
    fechaSemGravar(*curto);
}

// The index is the weight divided by the square of the height in metres: 70 kg and 170 cm give 70
// / 2.89 = 24.22, shown as 24. The label is rounded while the record keeps the decimals. 24,95
// reads 25 but is still in class 1, and 18,5 reads 19 and is in class 1 too.
TEST_F(FichaMedicaCadTela, PesoEAlturaDaoOIndiceESuaClasse)
{
    auto e = abre(ficha("1"));
    const struct {
        const char* peso;
        const char* altura;
        const char* rotulo;
        int classe;
    } casos[] = {
        { "70", "170", "IMC: 24", 1 },
        { "24,95", "100", "IMC: 25", 1 },
        { "18,5", "100", "IMC: 19", 1 },
        { "60", "100", "IMC: 60", 7 },
        { "70", "", "IMC: ", 0 },
    };
    // The order of the cases matters: the one without a height comes right after an index of 60,
    // so it also proves that the former label and class are cleared rather than left in place.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.peso);
        digita(*e, "dbePeso", QString::fromUtf8(k.peso));
        digita(*e, "dbeAltura", QString::fromUtf8(k.altura));
        e->CalculaIMC();
        EXPECT_EQ(e->lIMC->text(), QString::fromUtf8(k.rotulo));
        EXPECT_EQ(e->classeLigada(), k.classe);
    }
    // Weight and height are entered once more because the last case ended without an index.
    digita(*e, "dbePeso", QStringLiteral("70"));
    digita(*e, "dbeAltura", QStringLiteral("170"));
    e->CalculaIMC();
    // The record receives the unrounded index, 70 / 2.89 = 24.22145, although the label shows 24.
    EXPECT_NEAR(e->ficha()->valor(QStringLiteral("ANA_IMC")).toDouble(), 24.2214, 1e-4);
    fechaSemGravar(*e);
}

// "Apto" and "Inapto" need a conclusion date and waiting for results forbids one. The test follows
// the date box through each change of choice and then through a date typed by hand.
TEST_F(FichaMedicaCadTela, EscolhaDeAptidaoEDataDeConclusao)
{
    auto e = abre(ficha("1"));
    e->rbApto->click();
    // The empty date is filled with today, 3 June 2024, and not with the exam's date of 1 March.
    EXPECT_EQ(e->dbeDataConclusao->date(), QDate(2024, 6, 3));
    // A filled date stays when the choice moves to the other decided item.
    e->dbeDataConclusao->setDate(QDate(2024, 6, 1));
    e->rbInapto->click();
    EXPECT_EQ(e->dbeDataConclusao->date(), QDate(2024, 6, 1));
    // Going back to waiting removes the date, even though it had been set by hand.
    e->rbAguardando->click();
    EXPECT_FALSE(e->dbeDataConclusao->date().isValid());
    // A date typed while waiting: cleared with the message, except on a dismissal.
    e->dbeDataConclusao->setDate(QDate(2024, 6, 2));
    // The handler for leaving the date box is called directly, so the check does not depend on
    // moving the focus.
    e->dataConclusaoSaiu();
    EXPECT_FALSE(e->dbeDataConclusao->date().isValid());
    EXPECT_EQ(dialogos->textos().last(),
        QStringLiteral(
            "Data da Conclusão não pode ser preenchida\npois a Situação não foi definida como Apto ou Inapto"));
    fechaSemGravar(*e);
    auto dem = abre(ficha("4"));
    dem->dbeDataConclusao->setDate(QDate(2024, 6, 2));
    dem->dataConclusaoSaiu();
    EXPECT_EQ(dem->dbeDataConclusao->date(), QDate(2024, 6, 2));
    fechaSemGravar(*dem);
}

// The record has no fitness text and no next periodic date, so both come from the employee's PCMSO
// group.
TEST_F(FichaMedicaCadTela, ProximoPeriodicoEAptidoesDoGrupo)
{
    auto& c = dm->dbTolvane();
    escopoteste::anoBase(c, cliente, 2024);
    // The group has a six-month periodicity ("S"), message 5 and two statements. Its sector,
    // function and base year must fit the employee and the exam, or the editor would have no group
    // to take them from.
    escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao },
        { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("S") },
            { QStringLiteral("OBS_ASO_APTO_TRAB_ALT"), 5 }, { QStringLiteral("TESTE_EQUILIBRIO"), 1 },
            { QStringLiteral("APTO_TRABALHO_ALTURA_INTERNO"), 1 } });
    auto e = abre(ficha("1"));
    // The group's message (5: the third choice) and statements, the record having none of its own.
    EXPECT_TRUE(e->rbMensagem[2]->isChecked());
    EXPECT_TRUE(e->cgEquilibrio->isChecked());
    EXPECT_TRUE(e->cgAptidao[11]->isChecked());
    EXPECT_FALSE(e->cgAptidao[2]->isChecked());
    // "Apto" on the day: six months from the conclusion.
    e->rbApto->click();
    // The conclusion falls on 3 June, and six months from it give 3 December 2024. Counted from
    // the exam of 1 March the result would have been 1 September.
    EXPECT_EQ(e->dbeDataConclusao->date(), QDate(2024, 6, 3));
    EXPECT_EQ(e->dbeDataRetorno->date(), QDate(2024, 12, 3));
    EXPECT_EQ(e->lPeriodicidade->text(), QStringLiteral("SEMESTRAL"));
    fechaSemGravar(*e);
}

// A record opened again keeps its stored next periodic date and shows the
// periodicity it was made with.
TEST_F(FichaMedicaCadTela, FichaReabertaMostraAPeriodicidadeSemMudarAData)
{
    auto& c = dm->dbTolvane();
    escopoteste::anoBase(c, cliente, 2024);
    // "P" makes the periodicity depend on age. The employee is 33 at the exam on 1 March 2024 and
    // 34 by the current date; the label expected below uses 33, the age at the exam.
    escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao },
        { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("P") } });
    auto e = abre(ficha("1", { { "SITUACAO", "A" }, { "DATA_CONCLUSAO", QDate(2024, 3, 1) },
                                 { "DATA_RETORNO", QDate(2026, 2, 20) } }));
    // The stored date is deliberately not a round two years: counting from 1 March 2024 would give
    // 1 March 2026. Finding 20 February shows that opening the record did not recalculate it.
    EXPECT_EQ(e->dbeDataRetorno->date(), QDate(2026, 2, 20));
    EXPECT_EQ(e->lPeriodicidade->text(), QStringLiteral("POR FAIXA ETÁRIA: 33 anos = BIANUAL"));
    EXPECT_FALSE(e->lPeriodicidade->isHidden());
    fechaSemGravar(*e);
}

// Ticking cgPNE clears nine of the fitness options, and ticking cgEquilibrio clears cgPNE in turn.
// The option at index 1 is outside the exclusion and has to survive.
TEST_F(FichaMedicaCadTela, LaudoPCDDesmarcaAsOpcoesQueExclui)
{
    auto e = abre(ficha("1"));
    // Five of the nine excluded options and one that stays.
    for (int k : { 0, 2, 4, 9, 10 })
        e->cgAptidao[k]->setChecked(true);
    e->cgAptidao[1]->setChecked(true);
    e->cgPNE->setChecked(false); // Romberg's change unticked it anyway
    // click() behaves like the user's mouse: it toggles the box and emits clicked. The box must be
    // unticked beforehand, or the click would untick it.
    e->cgPNE->click();
    EXPECT_TRUE(e->cgPNE->isChecked());
    // The whole excluded set is checked, including 5 to 8, which were not ticked here.
    for (int k : { 0, 2, 4, 5, 6, 7, 8, 9, 10 })
        EXPECT_FALSE(e->cgAptidao[k]->isChecked()) << k;
    EXPECT_TRUE(e->cgAptidao[1]->isChecked());
    // The exclusion also works the other way round.
    e->cgEquilibrio->click();
    EXPECT_FALSE(e->cgPNE->isChecked());
    fechaSemGravar(*e);
}

// Both partner buttons open the register as a picker and take its choice.
TEST_F(FichaMedicaCadTela, ParceiraEscolhidaNoCadastroVaiParaAFicha)
{
    // Partner 5 is the one on the record and 7 the one the picker returns, so a 7 in the box can
    // come only from the picker.
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL) VALUES (5, 'PARCEIRA SAUDE')"));
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL) VALUES (7, 'PARCEIRA DOIS')"));
    int abertas = 0;
    Telas::registra(
        Chaves::ClienteParceiraCad,
        [&](QWidget* pai, const Telas::Nada&) -> QWidget* {
            ++abertas;
            auto* w = new QDialog(pai);
            // The zero timer fires once the event loop runs, so the dialog accepts itself after it
            // was opened. With w as its context, the timer does nothing if the dialog is already
            // gone.
            QTimer::singleShot(0, w, [w] { w->accept(); });
            return w;
        },
        [](QWidget*) -> std::optional<int> { return 7; });
    auto e = abre(ficha("1", { { "ID_CLIENTE_PARCERIA", 5 } }));
    e->buscaParceira();
    EXPECT_EQ(e->dbeParceira->text(), QStringLiteral("7"));
    EXPECT_EQ(e->lDescParceira->text(), QStringLiteral("PARCEIRA DOIS"));
    // The homologation partner has its own box, which goes with this tick, so it is ticked before
    // the search.
    e->cgHomologacaoParceria->click();
    e->buscaParceiraHomologacao();
    EXPECT_EQ(e->edtParceiraHomologacao->text(), QStringLiteral("7"));
    EXPECT_EQ(abertas, 2);
    fechaSemGravar(*e);
    // The factory holds a reference to abertas, so it is removed before that variable goes out of
    // scope.
    Telas::limpa();
}

// Covers the partner boxes when no choice comes back, when the number typed is unknown, and when
// the partner belongs to the homologation and is not stored with the record.
TEST_F(FichaMedicaCadTela, ParceiraSemEscolhaMantemADaFicha)
{
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL) VALUES (5, 'PARCEIRA SAUDE')"));
    auto e = abre(ficha("1", { { "ID_CLIENTE_PARCERIA", 5 } }));
    EXPECT_EQ(e->lDescParceira->text(), QStringLiteral("PARCEIRA SAUDE"));
    // The partner registry closes without a choice (here: it is not registered).
    e->buscaParceira();
    EXPECT_EQ(e->dbeParceira->text(), QStringLiteral("5"));
    // colhe() brings the boxes into the record. Checking the record after it shows that the failed
    // search did not blank the partner there either.
    e->colhe();
    EXPECT_EQ(e->ficha()->valor(QStringLiteral("ID_CLIENTE_PARCERIA")).toInt(), 5);
    // An id that is not a partner.
    digita(*e, "dbeParceira", QStringLiteral("6"));
    // Only partner 5 was inserted, so 6 is refused: the method returns false, shows a message and
    // clears the name, so the old name is not left beside the new number.
    EXPECT_FALSE(e->MostraParceira());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Cliente não cadastrado"));
    EXPECT_EQ(e->lDescParceira->text(), QString());
    fechaSemGravar(*e);
    // The homologation partner lives only with one editor.
    auto h = abre(ficha("8"));
    EXPECT_TRUE(h->gbParceiraHomologacao->isHidden());
    h->cgHomologacaoParceria->click();
    EXPECT_FALSE(h->gbParceiraHomologacao->isHidden());
    digita(*h, "edtParceiraHomologacao", QStringLiteral("5"));
    EXPECT_TRUE(h->MostraParceiraHomologacao());
    EXPECT_EQ(h->lDescClienteHomologacao->text(), QStringLiteral("PARCEIRA SAUDE"));
    // The second click unticks the box again; the number typed stays in the editor all the same.
    h->cgHomologacaoParceria->click();
    EXPECT_EQ(h->edtParceiraHomologacao->text(), QStringLiteral("5"));
    const int id = h->ficha()->idFicha();
    fechaSemGravar(*h);
    // A second editor on the same record starts unticked and with "0", since the homologation
    // partner belongs to the editor instance.
    auto de_novo = abre(id);
    EXPECT_FALSE(de_novo->cgHomologacaoParceria->isChecked());
    EXPECT_EQ(de_novo->edtParceiraHomologacao->text(), QStringLiteral("0"));
    fechaSemGravar(*de_novo);
}

// The three answers to the closing question are tried on one editor: cancel, a "Sim" whose save is
// refused, and at the end "Não", the only one that closes it. In between, the keys are tried in a
// memo.
TEST_F(FichaMedicaCadTela, PerguntaAoFecharETeclas)
{
    auto e = abre(ficha("1"));
    // Cancel keeps the editor open; Yes runs the save, which keeps it open when it cannot save.
    dialogos->respostas.enqueue(Botao::Cancelar);
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(dialogos->mostrados.last().titulo, QStringLiteral("Atenção"));
    // Apto without a return date: the save refuses.
    e->rbApto->click();
    e->dbeDataRetorno->setDate(QDate());
    dialogos->respostas.enqueue(Botao::Sim);
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("A data do retorno deve ser maior que a data da conclusão."));
    // Enter moves on without reaching the memo; Ctrl+Enter gives it a line.
    e->pcPrincipal->setCurrentIndex(1);
    // The array counts from zero and the object names from one, so dbmMemo[1] is the widget called
    // "dbmMemo02".
    auto* memo = e->dbmMemo[1];
    memo->setFocus();
    memo->setPlainText(QStringLiteral("A"));
    // setPlainText() leaves the cursor at the start. Without this move, Ctrl+Enter would give
    // "\nA" instead of "A\n".
    memo->moveCursor(QTextCursor::End);
    tecla(*e, "dbmMemo02", Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("A"));
    tecla(*e, "dbmMemo02", Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("A\n"));
    fechaSemGravar(*e);
    EXPECT_FALSE(e->isVisible());
}

// Enter walks the form forward and Esc back, from every kind of control
// (a button included: Enter there moves on instead of pressing it); the
// arrow right in a partner box still opens the partner registry.
TEST_F(FichaMedicaCadTela, EnterEEscMovemOFocoESetaAbreAParceira)
{
    auto e = abre(ficha("1"));
    // Keyboard focus exists only in an active window; until then QApplication::focusWidget() can
    // be null and the cases below could not be read.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.get()));
    e->pcPrincipal->setCurrentIndex(1);
    const struct {
        const char* de;
        Qt::Key tecla;
        const char* para;
    } casos[] = {
        { "dbePeso", Qt::Key_Return, "dbeAltura" },
        { "dbeAltura", Qt::Key_Enter, "dbePressaoX" },
        { "dbePressaoX", Qt::Key_Escape, "dbeAltura" },
        { "dbeFrequencia", Qt::Key_Escape, "dbePressaoY" },
    };
    // Return and the keypad's Enter must both go forward, and Esc must go back. Each case sets the
    // focus itself, so none depends on where the one before it ended.
    for (const auto& c : casos) {
        acha<QWidget>(*e, c.de)->setFocus();
        tecla(*e, c.de, c.tecla);
        ASSERT_TRUE(QApplication::focusWidget()) << c.de;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.para)) << c.de;
    }
    // A button: Enter leaves it without pressing it (no screen, no message).
    e->pcPrincipal->setCurrentIndex(2);
    e->bbCadastroExames->setFocus();
    // Pressing the button would have opened a screen or shown a message. The unchanged count
    // proves that Enter just moved the focus away.
    const int antes = dialogos->mostrados.size();
    tecla(*e, "bbCadastroExames", Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), e->bbCadastroExames);
    EXPECT_EQ(dialogos->mostrados.size(), antes);
    // The partner registry is not registered in this test, so the message that the screen is not
    // available is the proof that the arrow asked for it.
    tecla(*e, "dbeParceira", Qt::Key_Right);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Esta tela ainda não está disponível nesta versão.")));
    fechaSemGravar(*e);
}

// "&Dica para cálculo" opens the hint through its key.
TEST_F(FichaMedicaCadTela, DicaParaCalculoAbreADica)
{
    auto e = abre(ficha("1"));
    bool abriu = false;
    quandoAbrir<TfrmFichaMedicaDicaCalculoRetorno>([&](TfrmFichaMedicaDicaCalculoRetorno& d) {
        abriu = true;
        d.bbFecha->click();
    });
    e->bbDica->click();
    EXPECT_TRUE(abriu);
    // This message would appear if the button asked for a key that has no registered screen.
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Esta tela ainda não está disponível nesta versão.")));
    fechaSemGravar(*e);
}

// Risks, diagnosis codes and the exams an agent brings are held in the editor's record until it is
// saved. The test adds and removes each kind, closes with "Não" and expects the database and a
// newly opened editor to be as they were.
TEST_F(FichaMedicaCadTela, RiscosECidsAMaoSoComAGravacao)
{
    auto& c = dm->dbTolvane();
    // AUD is put in the exam catalogue and ZZZ is not. The agent below asks for both, so just one
    // exam can reach the record.
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) "
                       "VALUES (1, 'COMPLEMENT', 'AUD', 'AUDIOMETRIA', '')"));
    // Of the four agents, only 9001 and 9002 are of company 1 and letter F. 9003 belongs to
    // another company and 9004 to another letter, so the first tab must list two rows.
    for (const auto& [emp, id, letra, desc] :
        { std::tuple { 1, 9001, "F", "RUÍDO CONTÍNUO" }, std::tuple { 1, 9002, "F", "CALOR" },
            std::tuple { 2, 9003, "F", "RUÍDO DE OUTRA EMPRESA" }, std::tuple { 1, 9004, "Q", "POEIRA" } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                           "VALUES (:E, :A, :L, :D, :D)"),
            { { QStringLiteral("E"), emp }, { QStringLiteral("A"), id },
                { QStringLiteral("L"), QString::fromLatin1(letra) },
                { QStringLiteral("D"), QString::fromUtf8(desc) } });
    // The agent brings its exam; an exam the catalogue does not know is skipped.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES "
                       "(1, 'F', 9001, 'AUD')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES "
                       "(1, 'F', 9001, 'ZZZ')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO CID10 (ID_CID, CODIGO, DESCRICAO, CODIGO_CID) VALUES (-5, 'J45', 'ASMA', 'J45')"));
    const int f = ficha("1");
    // The record's row refers to the diagnosis by its code, 'J45', and not by the numeric ID_CID
    // of the CID10 table.
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, :F, 'J45')"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("F"), f } });
    // Taken after the last insert of the test, so that any difference at the end would come from
    // the editor.
    const retrato::Retrato antes = retrato::tira(c);
    auto e = abre(f);
    // The catalogue: the selected company's agents of the tab's letter, the search applied after a tab change too.
    EXPECT_EQ(e->dbgRiscosCadastrados->rowCount(), 2);
    digita(*e, "edtAgente", QStringLiteral("RUÍDO"));
    // The search leaves 9001 alone. 9003 also contains the word but is still kept out by its
    // company.
    EXPECT_EQ(e->dbgRiscosCadastrados->rowCount(), 1);
    e->pcRiscos->setCurrentIndex(1);
    EXPECT_EQ(e->dbgRiscosCadastrados->rowCount(), 0);
    e->pcRiscos->setCurrentIndex(0);
    // An assertion that stops the test, because item(0, 0) is null in an empty grid and the next
    // line reads through it.
    ASSERT_EQ(e->dbgRiscosCadastrados->rowCount(), 1);
    EXPECT_EQ(e->dbgRiscosCadastrados->item(0, 0)->text(), QStringLiteral("9001"));
    // Adding twice keeps one risk and one exam.
    e->dbgRiscosCadastrados->selectRow(0);
    // The agent is added twice in a row with the same row selected; the second click must change
    // nothing.
    clica(*e, "bIncluiAgente");
    clica(*e, "bIncluiAgente");
    ASSERT_EQ(e->ficha()->riscos.size(), 1);
    EXPECT_EQ(e->ficha()->riscosNovos.size(), 1);
    EXPECT_EQ(e->grdRiscos->rowCount(), 1);
    EXPECT_EQ(e->ficha()->exames.size(), 1);
    EXPECT_EQ(e->grdExames->rowCount(), 1);
    EXPECT_EQ(e->lExames->text(), QStringLiteral("AUDIOMETRIA"));
    // A code the record has: the message, nothing added; a new one is held.
    e->incluiCid(QStringLiteral("J45"));
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O CID que foi selecionado já está incluído"));
    e->incluiCid(QStringLiteral("A00"));
    EXPECT_EQ(e->grdCid->rowCount(), 2);
    // cidsNovos holds just the code added now. J45 came from the database and is in the grid
    // without counting as new.
    EXPECT_EQ(e->ficha()->cidsNovos, QStringList { QStringLiteral("A00") });
    // Removing the stored code is held too.
    e->grdCid->selectRow(0);
    clica(*e, "bbLimpar");
    // A stored code has to be remembered as removed, so that a later save can delete its row;
    // taking it out of the grid alone would lose that.
    EXPECT_EQ(e->ficha()->cidsRemovidos, QStringList { QStringLiteral("J45") });
    EXPECT_EQ(e->grdCid->rowCount(), 1);
    // Removing an agent keeps the exam it brought.
    e->grdRiscos->selectRow(0);
    clica(*e, "bEliminaAgente");
    EXPECT_TRUE(e->ficha()->riscos.isEmpty());
    // An agent added and removed before any save leaves no trace in either list.
    EXPECT_TRUE(e->ficha()->riscosNovos.isEmpty());
    EXPECT_EQ(e->ficha()->exames.size(), 1);
    // The agent is added once more, so that the editor closes with a risk pending and the
    // comparison below has something to catch.
    e->grdRiscos->clearSelection();
    e->dbgRiscosCadastrados->selectRow(0);
    clica(*e, "bIncluiAgente");
    // Closing without saving: nothing of it reached the database.
    fechaSemGravar(*e);
    const QStringList mudou = retrato::diferencas(antes, retrato::tira(c));
    EXPECT_TRUE(mudou.isEmpty()) << qPrintable(mudou.join(QStringLiteral(", ")));
    auto de_novo = abre(f);
    EXPECT_TRUE(de_novo->ficha()->riscos.isEmpty());
    EXPECT_EQ(de_novo->ficha()->cids, QStringList { QStringLiteral("J45") });
    EXPECT_EQ(de_novo->lExames->text(), QStringLiteral("AUSÊNCIA DE EXAMES COMPLEMENTARES"));
    fechaSemGravar(*de_novo);
}

// The record list gets two records and "Altera" is clicked without selecting a row; the newer one,
// type "7" of 2024, must be the one that opens.
TEST_F(FichaMedicaCadTela, AlteraDaListaAbreOEditorNaFichaEscolhida)
{
    ASSERT_TRUE(CamposFicha::aplicaCoordenador(*dm, cliente).isEmpty());
    ficha("0", { { "DATA_EXAME", QDate(2023, 1, 5) }, { "SITUACAO", "A" } });
    const int ultima = ficha("7", { { "DATA_EXAME", QDate(2024, 1, 5) } });
    const retrato::Retrato antes = retrato::tira(dm->dbTolvane());
    TfrmFichaMedicaTipo lista(*dm, empregado);
    // Both variables start with values the checks reject. If the editor never opened, aberta would
    // remain 0 and anamnese true, and the test would fail.
    int aberta = 0;
    bool anamnese = true;
    quandoAbrir<TfrmFichaMedicaCad>([&](TfrmFichaMedicaCad& e) {
        aberta = e.ficha() ? e.ficha()->idFicha() : -1;
        anamnese = aba(e.pcPrincipal, "Anamnese");
        fechaSemGravar(e);
    });
    clica(lista, "bbAltera");
    EXPECT_EQ(aberta, ultima);
    EXPECT_FALSE(anamnese); // a fitness certificate has no anamnesis page
    const QStringList mudou = retrato::diferencas(antes, retrato::tira(dm->dbTolvane()));
    EXPECT_TRUE(mudou.isEmpty()) << qPrintable(mudou.join(QStringLiteral(", ")));
}

// Installation variants add exams to the open record. VARIANTE_X does it when a height message is
// chosen, and VARIANTE_H when a record of a listed client is opened. In both cases the exams stay
// in the editor until a save.
TEST_F(FichaMedicaCadTela, VariantesAcrescentamExamesSoAFicha)
{
    zktest::InstalacaoGuard inst;
    auto& c = dm->dbTolvane();
    // VARIANTE_X: a height message brings its five exams, held with the record.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_X"));
    const int f = ficha("1");
    // Taken between the two records the test stores, which is why the final comparison shows the
    // second one and the generator of its id.
    const retrato::Retrato comFicha = retrato::tira(c);
    {
        auto e = abre(f);
        e->rbMensagem[1]->click();
        QStringList codigos;
        for (const auto& x : e->ficha()->examesNovos)
            codigos << x.codigo;
        EXPECT_EQ(codigos, QStringList({ "A05", "A01", "300", "ECG", "EEG" }));
        // Another height message asks for exams that are already held, so the count must stay at
        // five, in the record and in the grid.
        e->rbMensagem[3]->click(); // nothing twice
        EXPECT_EQ(e->ficha()->examesNovos.size(), 5);
        EXPECT_EQ(e->grdExames->rowCount(), 5);
        fechaSemGravar(*e);
    }
    // VARIANTE_H: a listed client's dismissal of a woman takes the pregnancy test; others do not.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_H"));
    // The setting is a list of client ids separated by commas; this client's id is placed in it
    // together with one that is not the test's.
    inst.define(QStringLiteral("ClientesExameBetaHCG"), QStringLiteral("%1, 9999").arg(cliente));
    const int dem = ficha("4");
    {
        auto e = abre(dem);
        EXPECT_TRUE(e->ficha()->temExame(QStringLiteral("BHC")));
        fechaSemGravar(*e);
    }
    // Only the list changes: the variant, the record and the employee stay the same. The missing
    // exam is therefore due to the client not being listed.
    inst.define(QStringLiteral("ClientesExameBetaHCG"), QStringLiteral("9999"));
    {
        auto e = abre(dem);
        EXPECT_FALSE(e->ficha()->temExame(QStringLiteral("BHC")));
        fechaSemGravar(*e);
    }
    const QStringList mudou = retrato::diferencas(comFicha, retrato::tira(c));
    // Only the second record was written (by the test); the editors wrote nothing.
    EXPECT_EQ(mudou, QStringList({ "FICHA_MEDICA", "gen:CODIGO_FICHA_MEDICA" }))
        << qPrintable(mudou.join(QStringLiteral(", ")));
}

// Two general parameters change the form: one hides the price column of the exams, the other shows
// the health-plan box. Editors are opened before and after the update, because an editor reflects
// the parameters in force when it opens.
TEST_F(FichaMedicaCadTela, ValoresEConvenioPelosParametros)
{
    auto& c = dm->dbTolvane();
    {
        auto e = abre(ficha("1"));
        EXPECT_FALSE(e->grdExames->isColumnHidden(6));
        EXPECT_TRUE(e->gbConvenio->isHidden());
        fechaSemGravar(*e);
    }
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET OCULTAR_BOTAO_VALORES_COMPL = 1, "
                       "FATURAMENTO_POR_CONVENIOS = 1"));
    auto e = abre(ficha("1", { { "NUMERO_GUIA", 4711 }, { "QTD_EXAMES_GUIA", 3 } }));
    EXPECT_TRUE(e->grdExames->isColumnHidden(6));
    EXPECT_FALSE(e->gbConvenio->isHidden());
    EXPECT_EQ(e->lNumeroGuia->text(), QStringLiteral("4711"));
    EXPECT_EQ(e->lQtdExamesGuia->text(), QStringLiteral("3"));
    // The right button on the catalogue stretches it over the page and back.
    e->MostraeSocial(true);
    EXPECT_TRUE(e->gbLancados->isHidden());
    // Passing false undoes the stretching, and the box with the record's own agents comes back.
    e->MostraeSocial(false);
    EXPECT_FALSE(e->gbLancados->isHidden());
    fechaSemGravar(*e);
}

// The same editor is saved twice: first with a date that is refused, then corrected. The refusal
// has to leave the database untouched and the editor usable, so that the second attempt goes
// through without reopening.
TEST_F(FichaMedicaCadTela, GravaAteOBanco)
{
    auto& c = dm->dbTolvane();
    const int id = ficha("1");
    auto e = abre(id);
    // Apto with the return before the conclusion: refused on the closing page, nothing written.
    e->pcPrincipal->setCurrentIndex(0);
    e->rbApto->click();
    e->dbeDataConclusao->setDate(QDate(2024, 3, 1));
    // The return equals the conclusion. The rule asks for a later day, so equal dates are refused
    // as well.
    e->dbeDataRetorno->setDate(QDate(2024, 3, 1));
    const retrato::Retrato antes = retrato::tira(c);
    e->bbGrava->click();
    EXPECT_TRUE(e->isVisible());
    // The editor must be enabled again after the refusal, or the user could not correct the date.
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("A data do retorno deve ser maior que a data da conclusão."));
    // The test moved to the first page before saving, so this shows that the refusal brings the
    // page with the wrong date to the front.
    EXPECT_EQ(e->pcPrincipal->currentWidget()->objectName(), QStringLiteral("tsFinalizacao"));
    EXPECT_EQ(retrato::diferencas(antes, retrato::tira(c)), QStringList());
    // Corrected, the save stores the record and its rows and closes the editor.
    e->dbeDataRetorno->setDate(QDate(2025, 3, 1));
    e->cbMedicoAtual->setCurrentIndex(e->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    // The message of the refused attempt is dropped, so that the empty list checked below speaks
    // for the second save alone.
    dialogos->mostrados.clear();
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    const auto f = Sql::rows(c,
        QStringLiteral("SELECT SITUACAO, DATA_RETORNO, ID_MEDICO_EXAMINADOR FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f.front().value(0).toString().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(f.front().value(1).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(f.front().value(2).toInt(), 922);
    // Two attempts were made but one access row is expected, because the refused save logs
    // nothing.
    EXPECT_EQ(Sql::value(c,
                  QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND TIPO_ACESSO = "
                                 "'ALT_FICHA_MEDICA'"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        1);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        1);
}

// The attendance state is the editor's own choice, loaded and saved with the
// record; deciding the conclusion of a record still waiting marks it attended,
// so the call list of the day stops showing a concluded exam as waiting.
TEST_F(FichaMedicaCadTela, ConclusaoMarcaAtendidoNaListaDoDia)
{
    auto& c = dm->dbTolvane();
    struct Caso {
        const char* inicial; // STATUS_ATENDIDO as stored
        const char* escolha; // the conclusion clicked
        const char* naLista;
    };
    // Deciding turns "N" into attended, whether the result is Apto or Inapto. "L", waiting for the
    // certificate's release, is kept even with Apto, and "N" stays as it is while the conclusion
    // is still awaited.
    for (const Caso& k : { Caso { "N", "rbApto", "Atendido" }, Caso { "N", "rbInapto", "Atendido" },
             Caso { "L", "rbApto", "A liberar Aso" }, Caso { "N", "rbAguardando", "Por atender" } }) {
        SCOPED_TRACE(std::string(k.inicial) + " " + k.escolha);
        const int id = ficha("1", { { "STATUS_ATENDIDO", k.inicial } });
        auto e = abre(id);
        auto* porAtender = e->findChild<QRadioButton*>(QStringLiteral("rbPorAtender"));
        auto* aLiberar = e->findChild<QRadioButton*>(QStringLiteral("rbALiberarAso"));
        auto* atendido = e->findChild<QRadioButton*>(QStringLiteral("rbAtendido"));
        ASSERT_TRUE(porAtender && aLiberar && atendido);
        EXPECT_EQ(porAtender->isChecked(), QByteArray(k.inicial) == "N");
        EXPECT_EQ(aLiberar->isChecked(), QByteArray(k.inicial) == "L");
        e->findChild<QRadioButton*>(QString::fromLatin1(k.escolha))->click();
        // The decided cases need a return date later than the conclusion, which the click sets to
        // today, 3 June 2024.
        if (QByteArray(k.escolha) != "rbAguardando")
            e->dbeDataRetorno->setDate(QDate(2025, 6, 3));
        e->cbMedicoAtual->setCurrentIndex(e->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
        dialogos->mostrados.clear();
        e->bbGrava->click();
        ASSERT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
        QString naLista;
        // The call list is read for 1 March, the exam's date, and not for today. Each turn of the
        // loop leaves a record on that day, so the line is picked by the record's id.
        for (const ListaAtendimento::Linha& l : ListaAtendimento::linhas(
                 c, QDate(2024, 3, 1), ListaAtendimento::Mostrar::Todos, ListaAtendimento::Ordem::Lancamento, {}))
            if (l.idFicha == id)
                naLista = l.status;
        EXPECT_EQ(naLista, QString::fromUtf8(k.naLista));
        // Reopened, the editor shows the stored state.
        auto de_novo = abre(id);
        // The button for attended must agree with the list in both directions: ticked when the
        // list says "Atendido", not ticked for the other two states.
        EXPECT_TRUE(de_novo->findChild<QRadioButton*>(QStringLiteral("rbAtendido"))->isChecked()
            == (naLista == QStringLiteral("Atendido")));
        fechaSemGravar(*de_novo);
    }
}

// After the save the print run gets the saved record and the editor's
// values; a cancelled print selection keeps the editor open on the record as
// stored, and saving it again is no conflict with its own first save.
// A saved record whose change-of-risks sequence the database refuses: the
// operator sees the short text, the editor closes, the cause is in the
// error log.
TEST_F(FichaMedicaCadTela, EventoQueFalhouVaiAoLogDeErros)
{
    auto& c = dm->dbTolvane();
    // The client must generate eSocial events and the employee must already have an initial S2240
    // event, so that saving this record gets as far as writing a sequence.
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, SEQUENCIA_DESCRICAO) "
                       "VALUES (-1, :C, :E, 'INICIAL')"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado } });
    Sql::exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'sequencia recusada'"));
    // The trigger makes each insert into SEQUENCIA_2240 fail with a known text. The failure is
    // thus confined to the event, and its text can be looked for in the log.
    Sql::exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA_SEQ FOR SEQUENCIA_2240 BEFORE INSERT AS BEGIN EXCEPTION "
                       "ZK_TESTE_FALHA; END"));
    const int id = ficha("2");
    auto e = abre(id);
    e->rbApto->click();
    e->dbeDataConclusao->setDate(QDate(2024, 3, 1));
    e->dbeDataRetorno->setDate(QDate(2025, 3, 1));
    e->cbMedicoAtual->setCurrentIndex(e->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    // The log is deleted just before the save, so whatever is found in it afterwards was written
    // by this save.
    QFile::remove(Geral::ArquivoErros());
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
    // The whole list is compared: the user gets this one message, without the database's text.
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("Ocorreram erros ao gerar o evento S2240. Tente Novamente.") });
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << Geral::ArquivoErros().toStdString();
    const QByteArray texto = log.readAll();
    // The log must hold the three parts needed to trace the failure: the message shown, the
    // database's reason and the screen where it happened.
    EXPECT_TRUE(texto.contains("Ocorreram erros ao gerar o evento S2240")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("sequencia recusada")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("TfrmFichaMedicaCad")) << texto.toStdString();
}

// A print service registered by the test records what it is asked to print and answers with
// imprime. The first save gets false, as when the print selection is cancelled, and the second
// gets true from the same editor.
TEST_F(FichaMedicaCadTela, GravadaVaiParaAImpressaoECanceladaFicaAberta)
{
    auto& c = dm->dbTolvane();
    const int id = ficha(
        "1", { { "SITUACAO", "A" }, { "DATA_CONCLUSAO", QDate(2024, 3, 1) }, { "DATA_RETORNO", QDate(2025, 3, 1) } });
    QList<int> pedidas;
    QVariantMap valores;
    bool imprime = false;
    // The lambda captures by reference, so changing imprime later changes the answer without
    // registering the service again.
    Servicos::registra<ServicosImpressaoFicha::ImprimeForms>(
        ServicosImpressaoFicha::kImprimeForms, [&](QWidget*, int idFicha, const QVariantMap& v) {
            pedidas << idFicha;
            valores = v;
            return imprime;
        });
    auto e = abre(id);
    e->cbMedicoAtual->setCurrentIndex(e->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    e->bbGrava->click();
    EXPECT_EQ(pedidas, QList<int> { id });
    // The values are keyed by the names of the editor's controls and hold what is on the screen:
    // "A" for the choice and the doctor's name instead of the id.
    EXPECT_EQ(valores.value(QStringLiteral("rgApto")).toString(), QStringLiteral("A"));
    EXPECT_EQ(valores.value(QStringLiteral("cbMedicoAtual")).toString(), QStringLiteral("DRA EXAMINA"));
    EXPECT_TRUE(e->isVisible());
    // Cancelling the print does not undo the save: the examiner is already stored while the editor
    // is still open.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ID_MEDICO_EXAMINADOR FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        922);
    imprime = true;
    dialogos->mostrados.clear();
    e->bbGrava->click();
    EXPECT_EQ(pedidas.size(), 2);
    EXPECT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    // The service refers to variables of this test and the fixture's TearDown empties just the
    // screens, so it is removed here.
    Servicos::remove(ServicosImpressaoFicha::kImprimeForms);
}

// With billing by health plan on, the record must say whether the clinical exam is billed. The
// choice starts empty at -1 and the save is refused until one is made.
TEST_F(FichaMedicaCadTela, FaturamentoPorConvenioPedeAEscolha)
{
    auto& c = dm->dbTolvane();
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET FATURAMENTO_POR_CONVENIOS = 1"));
    const int id = ficha(
        "1", { { "SITUACAO", "A" }, { "DATA_CONCLUSAO", QDate(2024, 3, 1) }, { "DATA_RETORNO", QDate(2025, 3, 1) } });
    auto e = abre(id);
    // An undecided record shows no choice and the save asks for it.
    EXPECT_EQ(e->cbFaturar->currentIndex(), -1);
    e->bbGrava->click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(dialogos->textos().last(),
        QStringLiteral("Favor informar o financeiro se é paraFATURAR ou NÃO FATURAR o exame clínico atual"));
    e->cbFaturar->setCurrentIndex(1);
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
    // The stored value is not the index of the list: index 1 is saved as 2.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT FATURAR FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        2);
}

TEST_F(FichaMedicaCadTela, ResultadoLancadoApareceNaGradeDeExames)
{
    auto& c = dm->dbTolvane();
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) "
                       "VALUES (1, 'COMPLEMENT', 'AUD', 'AUDIOMETRIA', '')"));
    const int f = ficha("1");
    // The exam is stored without a result, which the grid shows as "Pendente".
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) VALUES "
                       "(:F, 'AUD', DATE '2024-03-01', 'N')"),
        { { QStringLiteral("F"), f } });
    auto e = abre(f);
    ASSERT_EQ(e->grdExames->rowCount(), 1);
    EXPECT_EQ(e->grdExames->item(0, 4)->text(), QStringLiteral("Pendente"));
    // Two screens open one inside the other. The handler of the inner one is registered before
    // lanca(), which opens it, and accept() runs after it has closed.
    quandoAbrir<TfrmResultadoExames>([&](TfrmResultadoExames& r) {
        quandoAbrir<TfrmResultadoExamesLanc>([](TfrmResultadoExamesLanc& l) {
            l.cbResultado->setCurrentIndex(0);
            l.bbGrava->click();
        });
        r.lanca();
        r.accept();
    });
    clica(*e, "bbResultado");
    EXPECT_EQ(e->grdExames->item(0, 4)->text(), QStringLiteral("Normal"));
    // The result must also reach the exam held in the editor's record, as "N", and not just the
    // text of the grid.
    EXPECT_EQ(e->ficha()->exames.front().resultado, QStringLiteral("N"));
    fechaSemGravar(*e);
}

// "Baixa automática": the dialog's checks keep it open on the date, the
// closing writes the exams and the record and runs the save, which closes
// the editor; a closed record asks first and "Não" changes nothing; the
// reopening puts the record back to awaiting results.
TEST_F(FichaMedicaCadTela, BaixaAutomaticaDoEditor)
{
    auto& c = dm->dbTolvane();
    // The return date is set well ahead, because the closing runs the normal save, which refuses a
    // return that is not later than the conclusion.
    const int id = ficha("1", { { "DATA_RETORNO", QDate(2025, 3, 1) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) VALUES "
                       "(:F, 'AUD', DATE '2024-03-01', 'N')"),
        { { QStringLiteral("F"), id } });
    auto e = abre(id);
    e->cbMedicoAtual->setCurrentIndex(e->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    bool vistaSemBaixa = false;
    quandoAbrir<TfrmFichaMedicaDataBaixaExCompl>([&](TfrmFichaMedicaDataBaixaExCompl& d) {
        // An unconcluded record starts both dates on today.
        EXPECT_EQ(d.edBaixa->date(), QDate(2024, 6, 3));
        EXPECT_TRUE(d.pnlDatas->isVisibleTo(&d));
        // An empty date must stop the dialog. The outcome is kept in a variable, since the dialog
        // is no longer there to be asked once the click on the editor returns.
        d.edBaixa->setDate(QDate());
        d.bbOk->click();
        vistaSemBaixa = d.isVisible() && d.focusWidget() == d.edBaixa;
        // The two dates differ on purpose: 5 March must end up in the exam's result and 6 March in
        // the record's conclusion, so an exchange of the two would be noticed.
        d.edBaixa->setDate(QDate(2024, 3, 5));
        d.edConclusao->setDate(QDate(2024, 3, 6));
        d.bbOk->click();
    });
    clica(*e, "bbBaixaAutomatica");
    EXPECT_TRUE(vistaSemBaixa);
    EXPECT_TRUE(
        dialogos->textos().contains(QStringLiteral("Data da baixa dos exames complementares inexistente ou inválida")));
    EXPECT_TRUE(dialogos->textos().contains(QStringLiteral("Baixa automática efetuada com sucesso.")));
    EXPECT_FALSE(e->isVisible()) << dialogos->textos().join(u'|').toStdString();
    const auto f = Sql::rows(c,
        QStringLiteral("SELECT SITUACAO, DATA_CONCLUSAO, DATA_RETORNO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    EXPECT_EQ(f.front().value(0).toString().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(f.front().value(1).toDate(), QDate(2024, 3, 6));
    EXPECT_EQ(f.front().value(2).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(Sql::value(c,
                  QStringLiteral("SELECT RESULTADO || ' ' || CAST(DATA_RESULTADO AS DATE) FROM FICHA_MEDICA_EXAMES "
                                 "WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), id } })
                  .toString(),
        QStringLiteral("N 2024-03-05"));

    // Closed now: "Não" to the first question opens no dialog and writes nothing.
    auto e2 = abre(id);
    // Taken with the record already closed; after "Não" the database has to be identical to this.
    const retrato::Retrato antes = retrato::tira(c);
    dialogos->respostas.enqueue(Botao::Nao);
    clica(*e2, "bbBaixaAutomatica");
    EXPECT_EQ(dialogos->textos().last(),
        QStringLiteral("Esta Ficha já está baixada. Deseja ajustar \nas Datas da Baixa dos Exames Complementares e "
                       "\ntambém a Data da Conclusão?"));
    EXPECT_EQ(retrato::diferencas(antes, retrato::tira(c)), QStringList());

    // "Sim", then the reopening.
    e2->cbMedicoAtual->setCurrentIndex(e2->cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    dialogos->respostas.enqueue(Botao::Sim);
    quandoAbrir<TfrmFichaMedicaDataBaixaExCompl>([](TfrmFichaMedicaDataBaixaExCompl& d) {
        // A concluded record offers its stored conclusion date, while the one not yet concluded
        // offered today.
        EXPECT_EQ(d.edConclusao->date(), QDate(2024, 3, 6));
        d.rbPendencia->setChecked(true);
        // Reopening needs no dates, so their panel disappears as soon as the option is chosen.
        EXPECT_FALSE(d.pnlDatas->isVisibleTo(&d));
        d.bbOk->click();
    });
    clica(*e2, "bbBaixaAutomatica");
    EXPECT_TRUE(dialogos->textos().contains(QStringLiteral("Pendência automática efetuada com sucesso.")));
    const auto g = Sql::rows(c,
        QStringLiteral("SELECT SITUACAO, DATA_CONCLUSAO, DATA_RETORNO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    // Reopening reverses the closing: the situation returns to "X" and the conclusion date and the
    // exam's result are null again.
    EXPECT_EQ(g.front().value(0).toString().trimmed(), QStringLiteral("X"));
    EXPECT_TRUE(g.front().value(1).isNull());
    EXPECT_TRUE(Sql::value(c, QStringLiteral("SELECT RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"),
            id } }).isNull());
    // The closing question is answered only if the editor is still open at this point.
    if (e2->isVisible())
        fechaSemGravar(*e2);
}

// "Alterar Valores" shows only where prices may change, opens the billing
// override on the record and brings the clinical value back into the
// record, stored with its save.
TEST_F(FichaMedicaCadTela, AlterarValoresDevolveOValorClinico)
{
    // Needs the price parameter at both values: the button is first looked for without it, then
    // used after the update in a new editor.
    auto& c = dm->dbTolvane();
    const int id = ficha("1");
    {
        auto e = abre(id);
        EXPECT_TRUE(e->bbAlterarValores->isHidden());
        fechaSemGravar(*e);
    }
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET LIBERAR_ALT_VLR_COMPL_CONTRATO = 1"));
    Telas::registra(QStringLiteral("TfrmExamesAlteraValor"), Telas::fabricaComDM<TfrmExamesAlteraValor>());
    auto e = abre(id);
    EXPECT_FALSE(e->bbAlterarValores->isHidden());
    quandoAbrir<TfrmExamesAlteraValor>([](TfrmExamesAlteraValor& t) {
        // The value is typed with a decimal comma, and "150,00" has to arrive in the record as the
        // number 150.
        t.findChild<QLineEdit*>(QStringLiteral("edtVlrExameClinico"))->setText(QStringLiteral("150,00"));
        t.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    });
    e->bbAlterarValores->click();
    EXPECT_DOUBLE_EQ(e->ficha()->valor(QStringLiteral("VALOR_EXAME_CLINICO")).toDouble(), 150.0)
        << dialogos->textos().join(u'|').toStdString();
    // The label is refreshed as well, without reopening the editor.
    EXPECT_EQ(e->lValorClinico->text(), QStringLiteral("150,00"));
    fechaSemGravar(*e);
}

TEST_F(FichaMedicaCadTela, DaListaDeChamadaAbreNaAnamnese)
{
    // The exam is on the current date, not yet attended and marked as ready, so that it appears in
    // the day's call list opened below.
    const int f = ficha(
        "1", { { "DATA_EXAME", QDate(2024, 6, 3) }, { "STATUS_ATENDIDO", "N" }, { "PRONTO_PARA_ATENDIMENTO", 1 } });
    auto ativa = [](TfrmFichaMedicaCad& e) { return e.pcPrincipal->tabText(e.pcPrincipal->currentIndex()); };
    // Opened by the record list, the page is left where the loading put it.
    {
        auto e = abre(f);
        // This is the counterpart of the last check: without the call list the same record does
        // not start on the anamnesis, so the page seen there is due to the way it was opened.
        EXPECT_NE(ativa(*e), QStringLiteral("Anamnese"));
        fechaSemGravar(*e);
    }
    TfrmEmpregadoListaChamada lista(*dm);
    lista.show();
    lista.inicia();
    // The test stops here if the record is not in the list, because abreFicha(0) opens the first
    // line.
    ASSERT_EQ(lista.linhas().size(), 1);
    QString pagina;
    quandoAbrir<TfrmFichaMedicaCad>([&](TfrmFichaMedicaCad& e) {
        pagina = ativa(e);
        fechaSemGravar(e);
    });
    lista.abreFicha(0);
    EXPECT_EQ(pagina, QStringLiteral("Anamnese"));
    lista.close();
    QApplication::processEvents();
}

// Opens the same record under several installation variants. The height of the risk tabs depends
// on the variant, while the list of coordinators needs both VARIANTE_H and a client whose name is
// the one configured as having no contract.
TEST_F(FichaMedicaCadTela, AbasDeRiscoECoordenadorAvulsoPelaVariante)
{
    zktest::InstalacaoGuard inst;
    auto& c = dm->dbTolvane();
    // Two more doctors test what the list admits: 923 has another TIPO and must be left out, while
    // 924 is inactive and must still be offered.
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (923, 'ANA FONO', 'F')"));
    Sql::exec(
        c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (924, 'DR ANTIGO', 'M', 1)"));
    const int f = ficha("1");
    auto semContrato = [&](const char* nome) {
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = :N"),
            { { QStringLiteral("N"), QString::fromUtf8(nome) } });
    };
    struct Caso {
        const char* variante;
        const char* clienteSemContrato;
        int alturaAbas; // 0: the style's own
        QStringList coordenadores; // empty: the list is hidden
    };
    // The second to fourth rows separate the conditions: G alone changes the tab height, H with
    // another name shows no list, and H with this client's name shows it, sorted by name. The
    // first row has the right name but the wrong variant.
    const Caso casos[] = {
        { "VARIANTE_A", "CONSTRUTORA ALFA", 0, {} },
        { "VARIANTE_G", "OUTRA", 20, {} },
        { "VARIANTE_H", "OUTRA", 0, {} },
        { "VARIANTE_H", "CONSTRUTORA ALFA", 0, { "DR ANTIGO", "DR COORDENA", "DRA EXAMINA" } },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.variante) + " " + k.clienteSemContrato);
        inst.define(QStringLiteral("VarianteInstalacao"), QString::fromLatin1(k.variante));
        semContrato(k.clienteSemContrato);
        auto e = abre(f);
        auto* abas = acha<QTabBar>(*e, "pcRiscos");
        if (k.alturaAbas)
            EXPECT_EQ(abas->maximumHeight(), k.alturaAbas);
        else
            EXPECT_EQ(abas->maximumHeight(), QWIDGETSIZE_MAX);
        auto* lista = acha<QComboBox>(*e, "cbMedCoordAvulso");
        EXPECT_EQ(lista->isHidden(), k.coordenadores.isEmpty());
        EXPECT_EQ(acha<QCheckBox>(*e, "cgMedCoordenadorAsoAvulso")->isHidden(), k.coordenadores.isEmpty());
        const QVariantMap v = e->valoresImpressao();
        if (!k.coordenadores.isEmpty()) {
            QStringList nomes;
            for (int i = 0; i < lista->count(); ++i)
                nomes << lista->itemText(i);
            EXPECT_EQ(nomes, k.coordenadores);
            // Nothing was chosen in the list, so the value handed to printing is its first name.
            EXPECT_EQ(v.value(QStringLiteral("cbMedCoordAvulso")).toString(), k.coordenadores.front());
        } else {
            // With the list hidden the key is missing altogether, rather than present with an
            // empty name.
            EXPECT_FALSE(v.contains(QStringLiteral("cbMedCoordAvulso")));
        }
        fechaSemGravar(*e);
    }
}
