/*
 * Searches CID10 in the base screen's grid and adds a tree of the codes next to it. The
 * constructor describes the query to RegistryScreen through Parametros, then moves the grid into a
 * new row shared with the hidden tree panel. alternaArvore shows the panel and rebuilds the tree
 * through montaArvore; after that a change of the current node reaches arvoreMudou, which drives
 * the same search box the user types in. A chosen row is kept in m_escolhido, where the caller
 * reads it through saida.
 */
#include "catalogues/screens/CIDCad.h"

#include "catalogues/CidRegras.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/screens/Abas.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {
// Pixel widths of the description column: the first with the tree hidden, the second with the tree
// taking part of the row.
constexpr int kLarguraDescricao = 671;
constexpr int kLarguraComArvore = 421;

// Builds the subtree depth first. Giving the parent to the QTreeWidgetItem constructor appends the
// item and makes the parent its owner, so no pointer has to be kept.
void adiciona(QTreeWidgetItem* pai, const CidRegras::No& no)
{
    auto* item = new QTreeWidgetItem(pai, QStringList { no.texto });
    for (const auto& f : no.filhos)
        adiciona(item, f);
}
} // namespace

TfrmCIDCad::TfrmCIDCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro do Cid10");
    p.lista.tabela = QStringLiteral("CID10");
    p.lista.chave = { QStringLiteral("ID_CID") };
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Maiuscula },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.vazioListaTudo = true;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 80 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, kLarguraDescricao } };
    // Read only: no maintenance.
    p.direito = [] { return false; };
    p.imprime = false;
    // Until a row is selected m_escolhido has no value, so a caller can tell no choice apart from
    // a row with a blank code.
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = Chaves::Cid { l.value(QStringLiteral("CODIGO")).toString().trimmed(),
            l.value(QStringLiteral("CODIGO_CID_SEM_PONTO")).toString().trimmed(),
            l.value(QStringLiteral("ID_CID")).toInt() };
    };
    configura(std::move(p));
    pcEmpresa()->setTabVisible(1, false);
    Geral::MostraAbas(pcEmpresa());
    mostraSelecao(true);

    // The tree beside the list, the employee band above it.
    auto* listagem = qobject_cast<QVBoxLayout*>(grade()->parentWidget()->layout());
    // The grid's place is noted before it is taken out, so that the row holding the grid and the
    // tree can go back to the same spot. This relies on the grid sitting in a vertical box layout.
    const int pos = listagem->indexOf(grade());
    listagem->removeWidget(grade());
    auto* lado = new QHBoxLayout;
    lado->addWidget(grade(), 1);
    pArvore = new QWidget(this);
    pArvore->setObjectName(QStringLiteral("pArvore"));
    auto* la = new QVBoxLayout(pArvore);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new QLabel(QStringLiteral("Códigos do CID10"), pArvore));
    TV = new QTreeWidget(pArvore);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    la->addWidget(TV, 1);
    auto* encolhe = new QPushButton(QStringLiteral("Encolher tudo"), pArvore);
    encolhe->setObjectName(QStringLiteral("bbEncolher"));
    encolhe->setAutoDefault(false);
    la->addWidget(encolhe);
    pArvore->setMinimumWidth(380);
    pArvore->hide();
    lado->addWidget(pArvore, 1);
    listagem->insertLayout(pos, lado, 1);
    pEmpregado = new QLabel(this);
    pEmpregado->setObjectName(QStringLiteral("pEmpregado"));
    pEmpregado->hide();
    // Inserted after the grid's row: a widget put at index 0 earlier would have moved that place
    // by one and made pos wrong.
    listagem->insertWidget(0, pEmpregado);

    bbMostrar = new QPushButton(QStringLiteral("Mostrar a árvore"), this);
    bbMostrar->setObjectName(QStringLiteral("bbMostrar"));
    bbMostrar->setAutoDefault(false);
    areaFiltro()->addWidget(bbMostrar);

    // "Maximiza" and "Restaura" take turns 5 pixels left of the close button.
    if (auto* fecha = findChild<QToolButton*>(QStringLiteral("LMDButton1"))) {
        // The index is read before the close button leaves the title layout, so the group of three
        // takes its old position. If no such button is found, bbMaximiza and bbRestaura stay null.
        auto* titulo = qobject_cast<QHBoxLayout*>(fecha->parentWidget()->layout());
        const int i = titulo->indexOf(fecha);
        bbMaximiza = new QPushButton(QStringLiteral("Maximiza"), this);
        bbMaximiza->setObjectName(QStringLiteral("bbMaximiza"));
        bbRestaura = new QPushButton(QStringLiteral("Restaura"), this);
        bbRestaura->setObjectName(QStringLiteral("bbRestaura"));
        bbRestaura->hide();
        // One of the two shows at a time: a hidden one takes no spacing.
        titulo->removeWidget(fecha);
        auto* par = new QHBoxLayout;
        par->setSpacing(5);
        par->setContentsMargins(0, 0, 0, 0);
        par->addWidget(bbMaximiza);
        par->addWidget(bbRestaura);
        par->addWidget(fecha);
        titulo->insertLayout(i, par);
        for (QPushButton* b : { bbMaximiza, bbRestaura })
            b->setAutoDefault(false);
        connect(bbMaximiza, &QPushButton::clicked, this, [this] {
            showMaximized();
            bbMaximiza->hide();
            bbRestaura->show();
        });
        connect(bbRestaura, &QPushButton::clicked, this, [this] {
            showNormal();
            bbRestaura->hide();
            bbMaximiza->show();
        });
    }

    connect(bbMostrar, &QPushButton::clicked, this, &TfrmCIDCad::alternaArvore);
    connect(TV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { arvoreMudou(item); });
    connect(encolhe, &QPushButton::clicked, this, [this] {
        Geral::Aguarde(QStringLiteral("Processando..."));
        TV->collapseAll();
        Geral::Aguarde(QString());
    });
}

void TfrmCIDCad::mostraEmpregado(const QString& texto)
{
    pEmpregado->setText(texto);
    pEmpregado->show();
}

// QDialog's accept and reject both end in done, so the band goes away either way and does not
// carry one employee over to the next use.
void TfrmCIDCad::done(int r)
{
    pEmpregado->hide();
    RegistryScreen::done(r);
}

// There is no record to edit here, so a double click takes the row as the choice.
void TfrmCIDCad::duploClique()
{
    seleciona();
}

// The flag is flipped first and the rest follows from it. Each showing rebuilds the tree from the
// database and puts the list in tree order; hiding leaves the list's rows as they are.
void TfrmCIDCad::alternaArvore()
{
    m_arvoreVisivel = !m_arvoreVisivel;
    pArvore->setVisible(m_arvoreVisivel);
    grade()->setColumnWidth(1, m_arvoreVisivel ? kLarguraComArvore : kLarguraDescricao);
    bbMostrar->setText(m_arvoreVisivel ? QStringLiteral("Ocultar a árvore") : QStringLiteral("Mostrar a árvore"));
    if (m_arvoreVisivel)
        protege([this] { montaArvore(); });
}

void TfrmCIDCad::montaArvore()
{
    // Clearing and refilling the tree can change its current item, and arvoreMudou would answer by
    // reloading the list or changing the search. The blocker holds until the method returns.
    const QSignalBlocker b(TV);
    TV->clear();
    Geral::Aguarde(QStringLiteral("Montando Árvore de Códigos do CID10..."));
    QVector<CidRegras::No> nos;
    try {
        int ultimo = -1;
        nos = CidRegras::arvore(conexao(), [&](int feitos, int total) {
            // Progress goes out when the whole percentage changes, not on each call: 250 of 12000
            // gives 25000 / 12000 = 2, and further calls are skipped until the result is 3.
            // Starting ultimo at -1 lets 0 through, and a total of 0 counts as 100 without
            // dividing.
            const int pct = total > 0 ? feitos * 100 / total : 100;
            if (pct != ultimo) {
                ultimo = pct;
                Geral::AguardeProgresso(pct);
                // Lets the window repaint during the long read while clicks and keys are held
                // back, so the user cannot start a second run in the middle of this one.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
    } catch (...) {
        // The wait message has to go before the error travels on to protege in alternaArvore, or
        // it would stay on the screen.
        Geral::Aguarde(QString());
        throw;
    }
    QList<QTreeWidgetItem*> topo;
    topo.reserve(nos.size());
    for (const auto& n : nos) {
        // Top items are made without a parent and handed over in one call, after which the tree
        // owns them.
        auto* item = new QTreeWidgetItem(QStringList { n.texto });
        for (const auto& f : n.filhos)
            adiciona(item, f);
        topo << item;
    }
    TV->addTopLevelItems(topo);
    // The list follows the tree until the next search.
    carregaLista({ QStringLiteral("SELECT * FROM CID10 ORDER BY ") + CidRegras::ordemDaArvore(), {} });
    Geral::Aguarde(QString());
}

// A node with children resets the search; a leaf, which may also be a category without
// subcategories, searches for its own code. The item is null when the tree has no current node.
void TfrmCIDCad::arvoreMudou(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (item->childCount() > 0) {
        // A chapter, block or category with subcategories: the whole list.
        const QSignalBlocker b(mePesquisa());
        // With the box's signals blocked, clearing it starts no search of its own, and recarrega
        // does the loading.
        mePesquisa()->clear();
        recarrega();
        return;
    }
    // Index 0 is Código in p.itens. The column is chosen before the text is set, so whatever
    // reacts to the text already searches by code.
    cbPesquisa()->setCurrentIndex(0);
    mePesquisa()->setText(CidRegras::codigoDoNo(item->text(0)));
}
