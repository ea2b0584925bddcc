// The record editor's exams held for the save, offscreen over a real
// database: an existing periodic record whose PCMSO group asks for an ECG
// the record lacks. The results screen, the request screen, the import from
// the PCMSO and the save's checks must all see that exam once, whether it is
// still held or already stored; and "Sim" to the closing question saves and
// prints as "&Grava / Imprime" does.
#include "medical_record/screens/FichaMedicaCad.h"

#include "billing/screens/ExamesAlteraValor.h"
#include "core/RegistroServicos.h"
#include "core/ServicosImpressaoFicha.h"
#include "medical_record/SolicitacaoExames.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "medical_record/screens/TelasFicha.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "pcmso/AnosBase.h"
#include "pcmso/ExamesGrupo.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

const QDate kExame(2024, 6, 3);
const QString kPendentes
    = QStringLiteral("Exames Complementares pendentes.\nO campo SITUAÇÃO deve ser \"aguardando resultado\"");

class FichaMedicaCadExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (922, 'DRA EXAMINA', 'M')"));
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPLEMENT', 'ECG', '.', 'ELETROCARDIOGRAMA', '0530')"));
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "CONSTRUTORA ALFA" } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_NASCIMENTO", QDate(1990, 6, 1) }, { "SEXO", "F" } });
        dm->cliente().seleciona(cliente);
        dm->Data_Atual = QDateTime(kExame, QTime(8, 0));

        // The client's PCMSO with the employee's group, as the scope screens write them.
        ContextoEscopo ctx;
        ctx.idCliente = cliente;
        ctx.idPCMSO = AnosBase::incluiPrimeiro(c, cliente, QStringLiteral("PCMSO"));
        ctx.anoBase = AnosBase::anosBase(c, cliente).value(0).anoBase;
        ctx.editavel = true;
        GruposPCMSO::Grupo g;
        g.idSetor = setor;
        g.descricao = QStringLiteral("PRODUCAO");
        g.funcoes = { funcao };
        grupo = GruposPCMSO::gravaGrupo(c, ctx, g, nullptr);

        // The periodic record as the editor creates it from the new-record dialog's request.
        NovaFicha::Contexto nc;
        nc.empregado = NovaFicha::empregado(c, empregado);
        nc.dataAtual = kExame;
        NovaFicha::Pedido p;
        p.tipo = QStringLiteral("1");
        p.dataExame = kExame;
        p.proximoPeriodico = kExame.addYears(1);
        ficha = OpenRecord::cria(
            dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, nc, p)
                    .idFicha();

        // Later the group asks for an ECG on the periodic exam: the record does not have it.
        ExamesGrupo::Linha ecg;
        ecg.exame = QStringLiteral("ECG");
        ecg.tipos = { false, true, false, false, false };
        ExamesGrupo::gravaLinha(c, grupo, ecg);

        Telas::limpa();
        registraTelasFicha();
        Servicos::registra<ServicosImpressaoFicha::ImprimeForms>(
            ServicosImpressaoFicha::kImprimeForms, [this](QWidget*, int idFicha, const QVariantMap&) {
                impressas << idFicha;
                return true;
            });
    }
    void TearDown() override
    {
        Servicos::remove(ServicosImpressaoFicha::kImprimeForms);
        Telas::limpa();
        zktest::TelaTest::TearDown();
    }
    // The editor on the record, as the record list's "&Altera" opens it.
    std::unique_ptr<TfrmFichaMedicaCad> abre()
    {
        dm->IdFichaMedica = ficha;
        auto e = std::make_unique<TfrmFichaMedicaCad>(*dm);
        e->show();
        return e;
    }
    // The exam codes of the editor's grid.
    static QStringList grade(TfrmFichaMedicaCad& e)
    {
        QStringList r;
        for (int i = 0; i < e.grdExames->rowCount(); ++i)
            r << e.grdExames->item(i, 1)->text();
        return r;
    }
    // "&Resultado" opened and closed without entering anything; the exams it listed.
    int abreEFechaResultado(TfrmFichaMedicaCad& e)
    {
        int listados = -1;
        quandoAbrir<TfrmResultadoExames>([&](TfrmResultadoExames& r) {
            listados = r.gExames->rowCount();
            r.reject();
        });
        clica(e, "bbResultado");
        return listados;
    }
    void concluiApto(TfrmFichaMedicaCad& e)
    {
        e.rbApto->click();
        e.dbeDataConclusao->setDate(kExame);
        e.dbeDataRetorno->setDate(kExame.addYears(1));
        e.cbMedicoAtual->setCurrentIndex(e.cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    }
    void aguardando(TfrmFichaMedicaCad& e)
    {
        e.rbAguardando->click();
        e.dbeDataRetorno->setDate(kExame.addYears(1));
        e.cbMedicoAtual->setCurrentIndex(e.cbMedicoAtual->findText(QStringLiteral("DRA EXAMINA")));
    }
    QString situacao()
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT SITUACAO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), ficha } })
            .toString()
            .trimmed();
    }
    // The record's stored ECG rows as "request date/result".
    QStringList ecgs()
    {
        QStringList r;
        for (const QSqlRecord& x : Sql::rows(dm->dbTolvane(),
                 QStringLiteral("SELECT DATA_MARCACAO, RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                                "ID_EXAME = 'ECG' ORDER BY DATA_MARCACAO"),
                 { { QStringLiteral("F"), ficha } }))
            r << x.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('/')
                    + x.value(1).toString().trimmed();
        return r;
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0, grupo = 0, ficha = 0;
    QList<int> impressas;
};

} // namespace

// The results screen lists the held ECG and the editor keeps it after the
// screen closes: an Apto conclusion is refused as pending, nothing of the
// record's conclusion is stored.
TEST_F(FichaMedicaCadExamesTela, ResultadoFechadoMantemOExameDoPCMSOEAptoERecusado)
{
    auto e = abre();
    ASSERT_EQ(grade(*e), QStringList { "ECG" });
    EXPECT_EQ(abreEFechaResultado(*e), 1);
    EXPECT_EQ(grade(*e), QStringList { "ECG" });
    concluiApto(*e);
    e->bbGrava->click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(dialogos->textos(), QStringList({ kPendentes, QStringLiteral("Gravação da Ficha Gerou erro.") }));
    EXPECT_EQ(situacao(), QStringLiteral("X"));
    EXPECT_TRUE(impressas.isEmpty());
    // Awaiting results it is saved, with the ECG once and pending.
    dialogos->mostrados.clear();
    aguardando(*e);
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << qPrintable(dialogos->textos().join(u'|'));
    EXPECT_EQ(situacao(), QStringLiteral("X"));
    EXPECT_EQ(ecgs(), QStringList { "03/06/2024/" });
    EXPECT_EQ(impressas, QList<int> { ficha });
}

// Requesting the held ECG, on the exam's date or another, is refused as
// already requested; the save (here through "Sim" to the closing question)
// then stores it once.
TEST_F(FichaMedicaCadExamesTela, SolicitarOExameRetidoEJaSolicitadoEAGravacaoPassa)
{
    for (const QDate& pedida : { kExame, kExame.addDays(-2) }) {
        SCOPED_TRACE(qPrintable(pedida.toString(Qt::ISODate)));
        SolicitacaoExames::eliminaTodos(dm->dbTolvane(), ficha);
        dialogos->mostrados.clear();
        impressas.clear();
        auto e = abre();
        ASSERT_EQ(grade(*e), QStringList { "ECG" });
        QStringList avisos;
        int solicitados = -1;
        quandoAbrir<TfrmSolicitacaoExames>([&](TfrmSolicitacaoExames& s) {
            solicitados = s.gSolicitados->rowCount();
            s.edSolicitacao->setDate(pedida);
            for (int i = 0; i < s.gCadastrados->rowCount(); ++i)
                if (s.gCadastrados->item(i, 0)->text() == QLatin1String("ECG"))
                    s.gCadastrados->selectRow(i);
            s.inclui();
            avisos = dialogos->textos();
            s.reject();
        });
        clica(*e, "bbSolicitacao");
        EXPECT_EQ(solicitados, 1);
        EXPECT_EQ(avisos, QStringList { "Exame já solicitado!!!" });
        EXPECT_EQ(grade(*e), QStringList { "ECG" });
        aguardando(*e);
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(Botao::Sim);
        e->close();
        EXPECT_FALSE(e->isVisible()) << qPrintable(dialogos->textos().join(u'|'));
        EXPECT_EQ(dialogos->textos(), QStringList { "Edíção pendente. Deseja gravar?" });
        EXPECT_EQ(ecgs(), QStringList { "03/06/2024/" });
        EXPECT_EQ(impressas, QList<int> { ficha });
    }
}

// "Importar do PCMSO" after the results screen refreshed the grid adds
// nothing the editor holds; the save stores the ECG once.
TEST_F(FichaMedicaCadExamesTela, ImportarDoPCMSODepoisDoResultadoNaoDuplica)
{
    auto e = abre();
    abreEFechaResultado(*e);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(*e, "bImportaPCMSO");
    EXPECT_EQ(grade(*e), QStringList { "ECG" });
    int ecgsNaFicha = 0;
    for (const OpenRecord::Exame& x : e->ficha()->exames)
        ecgsNaFicha += x.codigo == QLatin1String("ECG");
    for (const OpenRecord::Exame& x : e->ficha()->examesNovos)
        ecgsNaFicha += x.codigo == QLatin1String("ECG");
    EXPECT_EQ(ecgsNaFicha, 1);
    aguardando(*e);
    dialogos->mostrados.clear();
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << qPrintable(dialogos->textos().join(u'|'));
    EXPECT_EQ(ecgs(), QStringList { "03/06/2024/" });
}

// The price override lists the held ECG with the record's exams.
TEST_F(FichaMedicaCadExamesTela, AlterarValoresVeOExameRetido)
{
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET LIBERAR_ALT_VLR_COMPL_CONTRATO = 1"));
    Telas::registra(QStringLiteral("TfrmExamesAlteraValor"), Telas::fabricaComDM<TfrmExamesAlteraValor>());
    auto e = abre();
    int listados = -1;
    quandoAbrir<TfrmExamesAlteraValor>([&](TfrmExamesAlteraValor& t) {
        listados = t.findChild<QTableWidget*>()->rowCount();
        t.reject();
    });
    e->bbAlterarValores->click();
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(grade(*e), QStringList { "ECG" });
    EXPECT_EQ(ecgs(), QStringList { "03/06/2024/" });
}

// "Sim" to the closing question runs "&Grava / Imprime": saved, printed and
// closed; a refused save keeps the editor open and prints nothing.
TEST_F(FichaMedicaCadExamesTela, SimAoFecharGravaEImprime)
{
    auto e = abre();
    e->rbApto->click(); // the pending ECG refuses it
    e->dbeDataConclusao->setDate(kExame);
    dialogos->respostas.enqueue(Botao::Sim);
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(impressas.isEmpty());
    aguardando(*e);
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Botao::Sim);
    e->close();
    EXPECT_FALSE(e->isVisible()) << qPrintable(dialogos->textos().join(u'|'));
    EXPECT_EQ(impressas, QList<int> { ficha });
    EXPECT_EQ(ecgs(), QStringList { "03/06/2024/" });
}

// A clinical value stored by the price screen is the editor's own write: the
// record's save after it is not refused as another desk's change, and keeps
// the value.
TEST_F(FichaMedicaCadExamesTela, ValorClinicoAlteradoNaoBloqueiaAGravacao)
{
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET LIBERAR_ALT_VLR_COMPL_CONTRATO = 1"));
    Telas::registra(QStringLiteral("TfrmExamesAlteraValor"), Telas::fabricaComDM<TfrmExamesAlteraValor>());
    auto e = abre();
    quandoAbrir<TfrmExamesAlteraValor>([&](TfrmExamesAlteraValor& t) {
        t.findChild<QLineEdit*>(QStringLiteral("edtVlrExameClinico"))->setText(QStringLiteral("123,45"));
        t.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    });
    e->bbAlterarValores->click();
    aguardando(*e);
    dialogos->mostrados.clear();
    e->bbGrava->click();
    EXPECT_FALSE(e->isVisible()) << qPrintable(dialogos->textos().join(u'|'));
    EXPECT_EQ(situacao(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(Sql::value(dm->dbTolvane(),
                         QStringLiteral("SELECT VALOR_EXAME_CLINICO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                         { { QStringLiteral("F"), ficha } })
                         .toDouble(),
        123.45);
}
