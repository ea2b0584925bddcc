/*
 * Window for the report of exam values by client. The first show fills the client box, and from
 * then on each choice updates the program's selected client and reloads the sector and function
 * lists. Confirming builds the report for the chosen client, with progress that can be cancelled,
 * and opens the preview.
 */
#include "finance/screens/RelCustosExamesCliente.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"
#include "finance/screens/RelFiltroPagar.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace V = ValorExamesCliente;

TfrmRelCustosExamesCliente::TfrmRelCustosExamesCliente(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelCustosExamesCliente"));
    setWindowTitle(QStringLiteral("Relatório de Valor dos Exames pela formatação do Cliente"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 1);
    f.beginCell(QStringLiteral("Cliente"));
    dblcbClientes = new QComboBox;
    dblcbClientes->setObjectName(QStringLiteral("dblcbClientes"));
    // Filled on show: the box grows to the longest name.
    dblcbClientes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.add(dblcbClientes, QString());
    lIdCliente = new QLabel;
    lIdCliente->setObjectName(QStringLiteral("lIdCliente"));
    lIdCliente->setMinimumWidth(60);
    f.add(lIdCliente, QString());
    f.endCell();
    cbSetor = f.options({ .name = "cbSetor", .label = "Setor" }, zk::grid::Option::texts({ QStringLiteral("Todos") }));
    cbFuncao
        = f.options({ .name = "cbFuncao", .label = "Função" }, zk::grid::Option::texts({ QStringLiteral("Todas") }));
    cbTipoExame = f.options({ .name = "cbTipoExame", .label = "Tipo de Exame" },
        zk::grid::Option::texts({ QStringLiteral("Todos"), QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIÓDICO"),
            QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), QStringLiteral("RETORNO AO TRABALHO"),
            QStringLiteral("DEMISSIONAL"), QStringLiteral("AVALIAÇÃO CLÍNICA"), QStringLiteral("ESPORÁDICOS") }));

    botoesConfirmaFecha(this, v, [this] { confirma(); });
    NavegacaoTeclas::instala(this);
}

// Does its work on the first show only; a later show event keeps the lists and the choice.
void TfrmRelCustosExamesCliente::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    Dialogos::protege([&] { Geral::ProcessaComboBoxClientes(dblcbClientes, true, m_dm); });
    // Connected after the fill, so that adding the clients does not run escolheu and its queries
    // along the way. The explicit call below then handles the initial choice once.
    connect(dblcbClientes, &QComboBox::currentIndexChanged, this, &TfrmRelCustosExamesCliente::escolheu);
    escolheu();
    // Grown to the longest name: centred again over the main window.
    const QRect antes = geometry();
    // The centre is taken before the resize and restored after it. Frame aside, a window at x 300
    // that grows from 400 to 600 wide has its centre at 499; less the new half-width of 299, it
    // moves to x 200 and gains 100 on each side.
    adjustSize();
    move(antes.center() - rect().center());
    dblcbClientes->setFocus();
}

void TfrmRelCustosExamesCliente::escolheu()
{
    const int id = dblcbClientes->currentData().toInt();
    lIdCliente->setText(QString::number(id));
    // Skips selecting a client that is already the selected one, as can happen on the first call
    // from showEvent.
    if (id != m_dm.cliente().id())
        Dialogos::protege([&] { m_dm.cliente().seleciona(id); });
    QStringList setores, funcoes;
    // A failure here leaves the lists read so far, so a box may offer only its first item. The
    // previous client's entries go in any case, as both boxes are cleared below.
    Dialogos::protege([&] {
        setores = V::setores(m_dm.dbTolvane(), id);
        funcoes = V::funcoes(m_dm.dbTolvane(), id);
    });
    cbSetor->clear();
    cbSetor->addItems(QStringList { QStringLiteral("Todos") } + setores);
    cbFuncao->clear();
    cbFuncao->addItems(QStringList { QStringLiteral("Todas") } + funcoes);
    cbSetor->setEnabled(id != 0);
    cbFuncao->setEnabled(id != 0);
}

// Builds the report and looks up the company name under one protection, so a failure in either
// shows no preview.
void TfrmRelCustosExamesCliente::confirma()
{
    const int id = dblcbClientes->currentData().toInt();
    V::Relatorio r;
    QString empresa;
    if (!Dialogos::protege([&] {
            const int e = m_dm.sessao().IdEmpresaSel;
            r = V::monta(m_dm.dbTolvane(), e, id, Geral::progressoDaEspera());
            empresa = V::nomeEmpresa(m_dm.dbTolvane(), e);
        }))
        return;
    // Cancelling is no failure: monta returns normally with the flag set, and the user gets a
    // message in place of a partial report.
    if (r.cancelado) {
        Dialogos::mensagem(QStringLiteral("Erro"), V::Texto::Cancelado, Dialogos::Icone::Erro);
        return;
    }
    zk::report::showPreview(ImpressaoRelatoriosFinanceiro::exames(r, empresa), V::Texto::Titulo);
}
