/*
 * Lets the user pick, from a table of risks split into three groups, the one that is to replace
 * the risk held in the data module's RiscoCompostoATrocar_ fields. The tab, the search text and
 * the search mode all lead to carrega, which rebuilds the query and hands it to the paged model
 * behind the grid. seleciona asks for confirmation and keeps the new eSocial code for the caller.
 * The replacement itself is not carried out here.
 */
#include "pcmso/screens/AgentesNocivosTrocar.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "pcmso/NocivosGrupo.h"
#include "pcmso/screens/CoresNocivos.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Indexed by tab position, so the order must match that of the tabs added in the constructor.
// These texts go into the query as they are, unlike the tab captions, which are just for display.
const QStringList& grupos()
{
    static const QStringList g
        = { QStringLiteral("FÍSICOS"), QStringLiteral("QUÍMICOS"), QStringLiteral("BIOLÓGICOS") };
    return g;
}
} // namespace

TfrmAgentesNocivosTrocar::TfrmAgentesNocivosTrocar(TDMBase& dm, QWidget* parent)
    : DialogoRisco(QStringLiteral("frmAgentesNocivosTrocar"), QStringLiteral("Substituição de Agentes Nocivos"), parent)
    , m_dm(dm)
{
    pBanner = new QLabel(this);
    pBanner->setObjectName(QStringLiteral("pBanner"));
    pBanner->setWordWrap(true);
    pBanner->setMargin(6);
    // The banner is written once, here, so the RiscoCompostoATrocar_ fields must be filled before
    // the dialog is constructed.
    pBanner->setText(QStringLiteral("Substituir o Risco => ") + QString::number(dm.RiscoCompostoATrocar_codigo)
        + QStringLiteral(" - ") + dm.RiscoCompostoATrocar_codigo_esocial + QStringLiteral(" - ")
        + dm.RiscoCompostoATrocar_descricao);
    // A risk whose group has no colour gets black on white.
    CoresRiscos::pinta(pBanner,
        CoresRiscos::doGrupo(dm.RiscoCompostoATrocar_grupo, dm.RiscoCompostoATrocar_codigo_esocial)
            .value_or(CoresRiscos::Cor { QColor(255, 255, 255), QColor(0, 0, 0) }));
    area()->addWidget(pBanner);

    auto* corpo = new QHBoxLayout;
    // A bare tab bar without pages: one grid serves all three groups, and changing the tab just
    // changes its query.
    pcGrupos = new QTabBar(this);
    pcGrupos->setObjectName(QStringLiteral("pcGrupos"));
    pcGrupos->setShape(QTabBar::RoundedWest);
    for (const QString& t : { QStringLiteral("Físicos"), QStringLiteral("Químicos"), QStringLiteral("Biológicos") })
        pcGrupos->addTab(t);
    corpo->addWidget(pcGrupos, 0, Qt::AlignTop);
    auto* lista = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Pelo risco selecionado abaixo"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    titulo->setProperty("tag", 2);
    lista->addWidget(titulo);
    auto* busca = new QWidget(this);
    zk::grid::FormBuilder f(busca, 2);
    meProcura
        = f.text({ .name = "meProcura", .label = "Texto a procurar:", .length = 40, .letters = zk::grid::Case::Upper });
    auto* procura = new QGroupBox(QStringLiteral("Procura por"), this);
    procura->setObjectName(QStringLiteral("gbProcura"));
    auto* lp = new QHBoxLayout(procura);
    rgProcura = new QButtonGroup(procura);
    const QStringList modos = { QStringLiteral("Descrição"), QStringLiteral("Cód.eSocial") };
    for (int i = 0; i < modos.size(); ++i) {
        auto* r = new QRadioButton(modos[i], procura);
        r->setObjectName(QStringLiteral("rgProcura%1").arg(i));
        // The button's id is its position in modos: 0 searches by description, 1 by eSocial code.
        // carrega relies on the 1.
        rgProcura->addButton(r, i);
        lp->addWidget(r);
    }
    rgProcura->button(0)->setChecked(true);
    f.add(procura, QString());
    lista->addWidget(busca);
    dbgTabela24 = new zk::grid::DataGrid(this);
    dbgTabela24->setObjectName(QStringLiteral("dbgTabela24"));
    dbgTabela24->setMinimumSize(760, 320);
    m_tabela = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    // These are the columns on show. The code also reads DESCRICAO_GRUPO and DESCRICAO_ORDENADA by
    // name, so the query has to return those as well.
    m_tabela->setColumns(
        { { QStringLiteral("ID_CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter },
            { QStringLiteral("COD_ESOCIAL"), QStringLiteral("Código eSocial") },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } });
    dbgTabela24->setPagedModel(m_tabela);
    // The row's colour is worked out from its group whenever the delegate asks for it, so it
    // follows the model after each new query. The delegate belongs to the grid, which in turn
    // belongs to this dialog, so the captured pointer does not outlive it.
    dbgTabela24->setItemDelegate(new CoresRiscos::Delegado(
        [this](
            int l) { return CoresRiscos::doGrupo(m_tabela->value(l, QStringLiteral("DESCRICAO_GRUPO")).toString()); },
        dbgTabela24));
    lista->addWidget(dbgTabela24, 1);
    corpo->addLayout(lista, 1);
    area()->addLayout(corpo, 1);
    bbSeleciona = botao(QStringLiteral("bbSeleciona"), QStringLiteral("&Seleciona"));
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmAgentesNocivosTrocar::seleciona);
    connect(dbgTabela24, &QAbstractItemView::doubleClicked, this, &TfrmAgentesNocivosTrocar::seleciona);
    // The signals are connected after everything is built. Adding the first tab already emits
    // currentChanged, and an earlier connection would run carrega before the model exists.
    connect(pcGrupos, &QTabBar::currentChanged, this, [this] { carrega(); });
    // The query is renewed at each change of the text, with no search button.
    connect(meProcura, &QLineEdit::textChanged, this, [this] { carrega(); });
    connect(rgProcura, &QButtonGroup::idClicked, this, [this] { carrega(); });
    // Nothing has fired the connected signals yet, so the first list must be loaded by hand.
    carrega();
    estiliza();
}

void TfrmAgentesNocivosTrocar::carrega()
{
    // A tab bar without a current tab returns -1; the bound turns that into 0 and keeps the index
    // inside the three groups.
    const int g = qBound(0, pcGrupos->currentIndex(), 2);
    const auto q = NocivosGrupo::tabela24(grupos()[g],
        rgProcura->checkedId() == 1 ? NocivosGrupo::Procura::CodigoESocial : NocivosGrupo::Procura::Descricao,
        meProcura->text());
    // carrega runs from signal handlers, and Qt does not support exceptions passing through its
    // event loop, so a failure is shown here and the dialog stays open.
    try {
        m_tabela->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmAgentesNocivosTrocar::seleciona()
{
    const int l = dbgTabela24->currentRow();
    if (l < 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Seleção impossível."));
        return;
    }
    // The same trimmed code is shown in the question and kept as the result, so what the user
    // confirms is what the caller receives.
    const QString novo = m_tabela->value(l, QStringLiteral("COD_ESOCIAL")).toString().trimmed();
    // The question sets old and new risk side by side as number, code and description, and warns
    // that every entry of the current client is affected.
    const QString texto
        = QStringLiteral("Tem certeza que deseja efetuar a substituição abaixo?\n\nSubstituir o Risco: \n")
        + QString::number(m_dm.RiscoCompostoATrocar_codigo) + QLatin1Char('\n')
        + m_dm.RiscoCompostoATrocar_codigo_esocial + QLatin1Char('\n') + m_dm.RiscoCompostoATrocar_descricao
        + QStringLiteral("\n\n\nPor esse Risco: \n") + m_tabela->value(l, QStringLiteral("ID_CODIGO")).toString()
        + QLatin1Char('\n') + novo + QLatin1Char('\n')
        + m_tabela->value(l, QStringLiteral("DESCRICAO_ORDENADA")).toString()
        + QStringLiteral("\n\nEm todos os lançamentos do cliente atual ?\n\n");
    // "Não" is the default button, so pressing Enter by habit does not confirm. Any answer but
    // "Sim" returns to the list with m_codigo and m_tag untouched.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), texto, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    // Both are set before accept closes the dialog. m_tag becomes 1 on this path alone, after a
    // confirmed choice.
    m_codigo = novo;
    m_tag = 1;
    accept();
}
