/*
 * Lays out the options of the listing, shows the ones the chosen grouping uses and builds the
 * preview from them. The constructor fills the lists and ends in agrupamentoMudou(), which runs
 * again when another grouping is checked. confirma() works in two stages: it gathers rows, exams
 * and totals into one Conteudo under a waiting message and, once that message is gone, reports an
 * empty result or shows the preview. The button ids of the grouping are cast to L::Agrupamento, so
 * the captions must stay in the order of that enumeration.
 */
#include "pcmso/screens/RelListagemFormatacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/screens/NavegacaoTeclas.h"
#include "pcmso/ExamesGrupo.h"
#include "pcmso/ListagemFormatacao.h"
#include "pcmso/ListagensFormatacao.h"
#include "pcmso/screens/ElementosTela.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/ListagemSetores.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace L = ListagemFormatacao;

namespace {

using Dialogos::protege;

// A radio group: the caption, one button per item (its id the item's index,
// the first one checked), stacked or side by side.
QGroupBox* grupoRadio(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens,
    QButtonGroup*& botoes, QList<QWidget*>& controles, bool lado = false)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    // One branch is cast to the common base because a conditional expression can't join two
    // unrelated layout pointer types by itself.
    QBoxLayout* l = lado ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    // Handed back through the reference so that the caller can read checkedId(). The box is its
    // parent and deletes it.
    botoes = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), g);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
        botoes->addButton(r, i);
        l->addWidget(r);
        // Appended in order of creation, so the list given to NavegacaoTeclas::instala() runs from
        // the sector and exam boxes through the groupings to the "Não"/"Sim" pair.
        controles << r;
    }
    if (lado)
        l->addStretch();
    // Needs at least one item, since button(0) is null for an empty list. With a button checked
    // from the start, checkedId() does not return -1.
    botoes->button(0)->setChecked(true);
    return g;
}

} // namespace

TfrmRelListagemFormatacao::TfrmRelListagemFormatacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelListagemFormatacao"));
    setWindowTitle(QStringLiteral("Listagem da Formatação"));
    auto* raiz = new QVBoxLayout(this);
    m_opcoes = new QFormLayout;
    // Each list as wide as its longest name.
    m_opcoes->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    lCliente = new QLabel(this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    cbSetor = new QComboBox(this);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbExame = new QComboBox(this);
    cbExame->setObjectName(QStringLiteral("cbExame"));
    cbExame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_opcoes->addRow(QStringLiteral("Cliente"), lCliente);
    m_opcoes->addRow(QStringLiteral("Setor"), cbSetor);
    m_opcoes->addRow(QStringLiteral("Exame"), cbExame);
    raiz->addLayout(m_opcoes);

    QList<QWidget*> controles { cbSetor, cbExame };
    rgAgrupar = grupoRadio(this, "rgAgrupar", QStringLiteral("Agrupar por"),
        { QStringLiteral("Setor + Formatação"), QStringLiteral("Formatação + Setor"), QStringLiteral("Função + Setor"),
            QStringLiteral("Exames Configurados por Cliente"), QStringLiteral("Exames Configurados por Exame") },
        m_agrupar, controles);
    rgMostrarExames = grupoRadio(this, "rgMostrarExames", QStringLiteral("Mostrar Quantitativo e Exames"),
        { QStringLiteral("Não"), QStringLiteral("Sim") }, m_mostrarExames, controles, true);
    raiz->addWidget(rgAgrupar);
    raiz->addWidget(rgMostrarExames);
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;
    raiz->addLayout(
        ElementosTela::linhaAcaoEFecha(this, "bbConfirma", QStringLiteral("&Confirma"), true, bbConfirma, bbFecha));
    NavegacaoTeclas::instala(this, controles);

    cbSetor->addItem(QStringLiteral("Todos"), 0);
    cbExame->addItem(QStringLiteral("Todos"), QString());
    protege([&] {
        auto& c = m_dm.dbTolvane();
        const int id = m_dm.cliente().id();
        lCliente->setText(QStringLiteral("%1 - %2").arg(id).arg(Geral::RetornaRazaoCliente(c, id).texto().trimmed()));
        for (const ListagemSetores::Setor& s : ListagemSetores::setores(c, id, {}, true))
            cbSetor->addItem(s.descricao.trimmed(), s.codigo);
        for (const ExamesGrupo::Disponivel& e : ExamesGrupo::examesDisponiveis(c, m_dm.sessao().IdEmpresaSel))
            cbExame->addItem(e.descricao, e.codigo);
    });
    // A change of choice fires this signal twice, once for the button going off and once for the
    // one going on. Only the second is followed, so the rows are rearranged once for each change.
    connect(m_agrupar, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            agrupamentoMudou();
    });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelListagemFormatacao::confirma);
    // The first grouping was checked in grupoRadio(), before the signal was connected, so the
    // matching rows are set here by hand.
    agrupamentoMudou();
}

void TfrmRelListagemFormatacao::agrupamentoMudou()
{
    const int a = m_agrupar->checkedId();
    // setRowVisible() hides the caption together with its field. ExamesPorCliente leaves just the
    // client row, ExamesPorExame just the exam row, and the other three groupings show client and
    // sector.
    m_opcoes->setRowVisible(lCliente, a != L::ExamesPorExame);
    m_opcoes->setRowVisible(cbSetor, a != L::ExamesPorCliente && a != L::ExamesPorExame);
    m_opcoes->setRowVisible(cbExame, a == L::ExamesPorExame);
    rgMostrarExames->setVisible(a == L::SetorFormatacao);
}

bool TfrmRelListagemFormatacao::confirma()
{
    const auto agrupamento = static_cast<L::Agrupamento>(m_agrupar->checkedId());
    ListagensFormatacao::Conteudo conteudo;
    conteudo.agrupamento = agrupamento;
    // The "Sim" button stays checked while its group is hidden, so the grouping is tested as well.
    // Choosing "Sim" under SetorFormatacao and then moving to another grouping gives false here.
    conteudo.quantitativo = agrupamento == L::SetorFormatacao && m_mostrarExames->checkedId() == 1;
    bool vazia = false;
    const bool ok = protege([&] {
        // Ties the waiting message to the life of the lambda. The destructor ends it on the normal
        // path, on the early return for an empty list and when a query throws, so no path has to
        // remember to do it.
        struct Espera {
            Espera()
            {
                Geral::Aguarde(QStringLiteral("Processando Relatório"));
                Geral::AguardeProgresso(0);
            }
            ~Espera() { Geral::Aguarde(QString()); }
        } espera;
        auto& c = m_dm.dbTolvane();
        // Read before the rows, because the row query takes this year as one of its parameters.
        conteudo.anoBase = Geral2::UltimoAnoBase_PCMSO(c, m_dm.cliente().id()).anoBase;
        // The rules leave the sector out where its box is hidden.
        conteudo.linhas
            = L::linhas(c, { agrupamento, m_dm.cliente().id(), conteudo.anoBase, cbSetor->currentData().toInt() });
        if (conteudo.linhas.isEmpty()) {
            // Only a flag is set here: the waiting message is still up, and the dialog about the
            // empty listing comes after the lambda has ended.
            vazia = true;
            return;
        }
        // Exams and totals are both worked out from the rows just read, so this order can't be
        // swapped.
        conteudo.exames
            = L::exames(c, conteudo.linhas, agrupamento, cbExame->currentData().toString(), Geral::progressoDaEspera());
        if (conteudo.quantitativo)
            conteudo.totais = L::quantitativo(c, conteudo.linhas, Geral::progressoDaEspera());
        // The two exam groupings have nothing to show without exams, so rows that bring no exam
        // count as an empty listing too. For the other groupings the rows alone are enough.
        if ((agrupamento == L::ExamesPorCliente || agrupamento == L::ExamesPorExame) && conteudo.exames.isEmpty())
            vazia = true;
    });
    // Tested before vazia, which says nothing useful when the lambda was cut short by an error.
    if (!ok)
        return false;
    if (vazia) {
        Dialogos::erro(QStringLiteral("Não há registros nestes parâmetros"));
        return false;
    }
    // The preview has its own protege() because it opens after the first one has ended and the
    // waiting message has been taken down.
    return protege([&] {
        zk::report::showPreview(
            ListagensFormatacao::relatorio(conteudo), ListagensFormatacao::titulo(agrupamento, conteudo.quantitativo));
    });
}
