/*
 * Shows the rows of eSocial Table 24 one group at a time and links the agent set by defineAgente
 * to the code the user picks. A change of tab or search text runs carrega, which reads the rows
 * into m_linhas; mostra copies them to the grid in the same order, so a grid row number is also an
 * index into m_linhas. The button and the double click both reach confirma, which hands a code or
 * an empty string to ProcessaAssociacaoRiscoNocivo. The linking rules live in AssociacaoNocivos,
 * which talks to the user through the local Interlocutor.
 */
#include "catalogues/screens/AgentesCadAssocNocivos.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Alerta.h"
#include "platform/common/Error.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The dialog's messages and questions through the dialog service.
class Interlocutor : public AssociacaoNocivos::Interlocutor {
public:
    void erro(const QString& m) override { Dialogos::erro(m); }
    void alertaESocial(const QString& titulo, const QString& m) override { Geral::AlertaeSocial(titulo, m); }
    // The interface gives the message first and the title second, while Dialogos::pergunta takes
    // them the other way round. Any answer but Sim counts as a refusal.
    bool pergunta(const QString& m, const QString& titulo) override
    {
        using Dialogos::Botao;
        return Dialogos::pergunta(titulo, m, Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Sim)
            == Botao::Sim;
    }
};

// White on the group's colour for the three agent groups; none otherwise.
std::optional<QColor> corDoGrupo(const QString& grupo)
{
    // The match is exact, accents and capitals included: FÍSICOS gets its dark green, while
    // FISICOS would fall through to no colour and keep the table's own palette.
    if (grupo == QStringLiteral("QUÍMICOS"))
        return QColor(166, 0, 0);
    if (grupo == QStringLiteral("FÍSICOS"))
        return QColor(0, 66, 0);
    if (grupo == QStringLiteral("BIOLÓGICOS"))
        return QColor(81, 0, 0);
    return std::nullopt;
}

// Tabs whose captions have several lines: Qt sizes a tab for one line, so
// the other lines are cut at its sides.
class AbasDeVariasLinhas : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Adds the height of the extra caption lines to the tab's thickness. On a vertical bar the
    // text is turned, so its height counts along the tab's width. With a line height of 15 and no
    // leading, a four-line caption measures 60, so 45 pixels are added; a one-line caption adds 0,
    // and qMax keeps a negative difference from shrinking the tab.
    QSize tabSizeHint(int i) const override
    {
        QSize s = QTabBar::tabSizeHint(i);
        const int mais = fontMetrics().size(Qt::TextShowMnemonic, tabText(i)).height() - fontMetrics().height();
        const bool vertical = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest
            || shape() == TriangularEast;
        (vertical ? s.rwidth() : s.rheight()) += qMax(0, mais);
        return s;
    }
};

} // namespace

TfrmAgentesCadAssocNocivos::TfrmAgentesCadAssocNocivos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmAgentesCadAssocNocivos"));
    setWindowTitle(QStringLiteral("Associação de Agentes Nocivos - S-2240"));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* v = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    pcRiscosNocivo = new AbasDeVariasLinhas(this);
    pcRiscosNocivo->setObjectName(QStringLiteral("pcRiscosNocivo"));
    pcRiscosNocivo->setShape(QTabBar::RoundedWest);
    // The position of each caption is the index carrega looks up in gruposTabela24, and escolheAba
    // takes the same number, so the order here must match that array.
    for (const char* t :
        { "Físicos", "Químicos", "Biológicos", "Associação de\nAgentes Nocivos\nFísicos, Químicos\ne Biológicos.",
            "Outros", "Ausência de Riscos\nNocivos ou Atividades\nEspeciais" })
        pcRiscosNocivo->addTab(QString::fromUtf8(t));
    // The tabs at the top of their column, which may shrink below them (the
    // bar then scrolls) so the maximised dialog fits a small screen.
    pcRiscosNocivo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    pcRiscosNocivo->setUsesScrollButtons(true);
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(pcRiscosNocivo);
    coluna->addStretch();
    corpo->addLayout(coluna);
    dbgNocivos = new QTableWidget(0, 3, this);
    dbgNocivos->setObjectName(QStringLiteral("dbgNocivos"));
    dbgNocivos->setHorizontalHeaderLabels(
        { QStringLiteral("Código eSocial"), QStringLiteral("Descrição"), QStringLiteral("Subgrupo eSocial") });
    dbgNocivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgNocivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgNocivos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgNocivos->verticalHeader()->setVisible(false);
    dbgNocivos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgNocivos->setColumnWidth(0, 110);
    // The subgroup as wide as its texts: the description takes the rest.
    dbgNocivos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    dbgNocivos->setMinimumSize(900, 360);
    corpo->addWidget(dbgNocivos, 1);
    v->addLayout(corpo, 1);

    auto* busca = new QHBoxLayout;
    auto* procura = new QGroupBox(QStringLiteral("Procura por"), this);
    procura->setObjectName(QStringLiteral("gbOpcaoProcura"));
    auto* lp = new QHBoxLayout(procura);
    rgOpcaoProcura = new QButtonGroup(this);
    auto* desc = new QRadioButton(QStringLiteral("Descrição"), procura);
    desc->setObjectName(QStringLiteral("rbDescricao"));
    auto* cod = new QRadioButton(QStringLiteral("Cód.eSocial"), procura);
    cod->setObjectName(QStringLiteral("rbCodigo"));
    // The ids matter: carrega asks for a search by code when the checked id is 1, and by
    // description otherwise.
    rgOpcaoProcura->addButton(desc, 0);
    rgOpcaoProcura->addButton(cod, 1);
    desc->setChecked(true);
    lp->addWidget(desc);
    lp->addWidget(cod);
    busca->addWidget(procura);
    auto* lTexto = new QLabel(QStringLiteral("Texto a procurar:"), this);
    mePesquisa = new QLineEdit(this);
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    mePesquisa->setMinimumWidth(300);
    lTexto->setBuddy(mePesquisa);
    busca->addWidget(lTexto);
    busca->addWidget(mePesquisa);
    busca->addStretch();
    v->addLayout(busca);
    auto* dica = new QLabel(QStringLiteral("Dê duplo clique para fazer a associação do fator de risco"), this);
    dica->setObjectName(QStringLiteral("lDica"));
    v->addWidget(dica);
    auto* botoes = new QHBoxLayout;
    auto* bbAssocia = new QPushButton(QStringLiteral("Confirmar A&ssociação"), this);
    bbAssocia->setObjectName(QStringLiteral("bbAssocia"));
    // Push buttons in a QDialog are auto-default, so without this Enter in the search box could
    // press this one and start an association.
    bbAssocia->setAutoDefault(false);
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    fecha->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(bbAssocia);
    botoes->addStretch();
    botoes->addWidget(fecha);
    v->addLayout(botoes);

    // Connected after the tabs were added, because addTab on an empty bar emits currentChanged and
    // carrega needs the search box, the radio group and the grid to exist. The first load is
    // therefore the explicit call at the end.
    connect(pcRiscosNocivo, &QTabBar::currentChanged, this, [this] { carrega(); });
    connect(mePesquisa, &QLineEdit::textChanged, this, [this] { carrega(); });
    connect(bbAssocia, &QPushButton::clicked, this, &TfrmAgentesCadAssocNocivos::confirma);
    connect(dbgNocivos, &QTableWidget::cellDoubleClicked, this, &TfrmAgentesCadAssocNocivos::confirma);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    carrega();
}

// Both ids stay 0 until this is called, and processaAssociacao receives them as they are, so the
// caller sets them before confirma.
void TfrmAgentesCadAssocNocivos::defineAgente(int idEmpresa, int idAgente)
{
    m_idEmpresa = idEmpresa;
    m_idAgente = idAgente;
}

// Selecting a different tab emits currentChanged and so reloads the list. Choosing the tab already
// shown reloads nothing, and QTabBar ignores an index it does not have.
void TfrmAgentesCadAssocNocivos::escolheAba(int aba)
{
    pcRiscosNocivo->setCurrentIndex(aba);
}

void TfrmAgentesCadAssocNocivos::carrega()
{
    // currentIndex is -1 on a bar without tabs, so the index is held between 0 and 5, the range of
    // the six tabs.
    const int aba = qMax(0, pcRiscosNocivo->currentIndex());
    const QString grupo = AssociacaoNocivos::gruposTabela24()[size_t(qMin(aba, 5))];
    try {
        m_linhas = AssociacaoNocivos::tabela24(
            m_dm.dbTolvane(), grupo, mePesquisa->text().toUpper(), rgOpcaoProcura->checkedId() == 1);
    } catch (const zk::Error& e) {
        // Rows of the previous tab must not stay under the new one after a failed read: the list
        // is emptied, and mostra then empties the grid too.
        m_linhas.clear();
        Dialogos::erro(e.message());
    }
    mostra();
}

void TfrmAgentesCadAssocNocivos::mostra()
{
    // setRowCount drops surplus rows or adds empty ones, and setItem takes ownership of the new
    // item and deletes the one it replaces, so no old item has to be removed by hand.
    dbgNocivos->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const auto& l = m_linhas[r];
        const QStringList valores { l.codigo, l.descricao, l.subgrupo };
        const auto cor = corDoGrupo(l.grupo);
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            if (cor) {
                item->setBackground(*cor);
                item->setForeground(Qt::white);
            }
            dbgNocivos->setItem(r, c, item);
        }
    }
    // The first row becomes current, so a confirmation right after a load has a row to work on.
    if (!m_linhas.isEmpty())
        dbgNocivos->setCurrentCell(0, 0);
}

// A code handed over in m_dm takes the place of the grid's row, and the dialog is accepted once
// the association succeeds. Without one (blanks count as none) the dialog stays open whatever the
// result, and another row can be linked.
void TfrmAgentesCadAssocNocivos::confirma()
{
    const QString aAssociar = m_dm.RiscoCompostoAAssociar_codigo.trimmed();
    if (aAssociar.isEmpty()) {
        ProcessaAssociacaoRiscoNocivo(QString());
        return;
    }
    if (ProcessaAssociacaoRiscoNocivo(aAssociar))
        accept();
}

// Returns true when AssociacaoNocivos reports the link as done. An empty list and a caught error
// are shown to the user here and give false.
bool TfrmAgentesCadAssocNocivos::ProcessaAssociacaoRiscoNocivo(const QString& codigo)
{
    QString c = codigo.trimmed();
    if (c.isEmpty()) {
        const int r = dbgNocivos->currentRow();
        if (r < 0 || r >= m_linhas.size()) {
            Dialogos::erro(QStringLiteral("Arquivo vazio. Impossível fazer associação."));
            return false;
        }
        c = m_linhas[r].codigo;
    }
    Interlocutor i;
    bool feito = false;
    try {
        feito = AssociacaoNocivos::processaAssociacao(m_dm.dbTolvane(), m_idEmpresa, m_idAgente, c, i);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    return feito;
}
