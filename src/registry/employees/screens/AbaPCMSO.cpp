/*
 * Shows a client's PCMSO scope as a chain of grids: the current sector selects the groups, and the
 * current group selects its functions, periodicity line, risk agents and exams. Each step reads
 * its list, refills its grid with signals blocked where a selection would trigger the next step,
 * and then calls that step itself. Agents and exams sit on the second page and are read when the
 * page changes or when the group changes while that page is open. carrega must run first, as it
 * sets the client and base year that the later queries use.
 */
#include "registry/employees/screens/AbaPCMSO.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "registry/employees/VisaoPCMSO.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace V = VisaoPCMSO;

namespace {

QTableWidget* grade(QWidget* pai, const QString& nome, const QStringList& titulos, const QString& dica = {})
{
    // When the parent is a QSplitter, the new table becomes its next pane, so the order of the
    // calls is the order on screen.
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setAlternatingRowColors(true);
    g->setToolTip(dica);
    return g;
}

QTableWidgetItem* item(const QVariant& v, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Codes are written as plain digits, and grupoAtual and processaEscopoFuncoes read them back
    // with toInt(), so formatting them here, with a thousands separator for instance, would break
    // those lookups. A null value gives an empty cell, not 0.
    auto* i = new QTableWidgetItem(v.isNull() ? QString() : v.toString());
    i->setTextAlignment(a);
    return i;
}

QTableWidgetItem* marca(bool ligado)
{
    auto* i = new QTableWidgetItem;
    // Leaving out ItemIsUserCheckable is what stops a click from changing the tick; the grid's
    // NoEditTriggers does not prevent that.
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setCheckState(ligado ? Qt::Checked : Qt::Unchecked);
    return i;
}

// A Windows 0x00BBGGRR value as a colour.
QColor corBGR(unsigned v)
{
    // Red is the lowest byte here, the reverse of Qt's usual 0xRRGGBB: 65535 (0x00FFFF) gives red
    // 255, green 255, blue 0, which is yellow.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

constexpr auto kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

AbaPCMSO::AbaPCMSO(TDMBase& dm, zk::data::Connection& c, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_c(c)
{
    setObjectName(QStringLiteral("AbaPCMSO"));
    auto* v = new QVBoxLayout(this);
    pcEscopo = new QTabWidget(this);
    pcEscopo->setObjectName(QStringLiteral("pcEscopo"));
    v->addWidget(pcEscopo);

    const QString dica = QStringLiteral("Dê duplo clique para selecionar a formatação");
    auto* formatacao = new QWidget;
    formatacao->setObjectName(QStringLiteral("tsFormatacao"));
    auto* fl = new QVBoxLayout(formatacao);
    auto* listas = new QSplitter(Qt::Horizontal, formatacao);
    dbgSetoresFormatacoes = grade(
        listas, QStringLiteral("dbgSetoresFormatacoes"), { QStringLiteral("Código"), QStringLiteral("Setor") }, dica);
    dbgFormatacoes = grade(
        listas, QStringLiteral("dbgFormatacoes"), { QStringLiteral("Código"), QStringLiteral("Formatação") }, dica);
    dbgFuncoes = grade(
        listas, QStringLiteral("dbgFuncoes"), { QStringLiteral("Código"), QStringLiteral("Funções na Formatação") });
    for (QTableWidget* g : { dbgSetoresFormatacoes, dbgFormatacoes, dbgFuncoes })
        g->setColumnWidth(0, 60);
    fl->addWidget(listas, 1);
    lPeriodicidade = new QLabel(formatacao);
    lPeriodicidade->setObjectName(QStringLiteral("lPeriodicidade"));
    lPorFaixa = new QLabel(V::kNotaFaixaEtaria, formatacao);
    lPorFaixa->setObjectName(QStringLiteral("lPorFaixa"));
    // Hidden until mostraGrupo finds a group whose periodicity goes by age band.
    lPorFaixa->hide();
    fl->addWidget(lPeriodicidade);
    fl->addWidget(lPorFaixa);
    // This page must stay at index 0 and the risks page at index 1: aoEntrar returns to 0, and
    // mostraGrupo tests for 1 before reading agents and exams.
    pcEscopo->addTab(formatacao, QStringLiteral("Formatação"));

    auto* riscos = new QWidget;
    riscos->setObjectName(QStringLiteral("tsRiscos"));
    auto* rl = new QVBoxLayout(riscos);
    pSetor = new QLabel(QStringLiteral("Setor: "), riscos);
    pSetor->setObjectName(QStringLiteral("pSetor"));
    pFormatacao = new QLabel(QStringLiteral("Formatação: "), riscos);
    pFormatacao->setObjectName(QStringLiteral("pFormatacao"));
    rl->addWidget(pSetor);
    rl->addWidget(pFormatacao);
    auto* gr = new QSplitter(Qt::Horizontal, riscos);
    dbgAgentes = grade(gr, QStringLiteral("dbgAgentes"), { QStringLiteral("Risco"), QStringLiteral("Descrição") });
    dbgAgentes->setColumnWidth(0, 50);
    dbgExames = grade(gr, QStringLiteral("dbgExames"),
        { QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Adm"), QStringLiteral("Per"),
            QStringLiteral("Mud"), QStringLiteral("Ret"), QStringLiteral("Dem"), QStringLiteral("Após Adm"),
            QStringLiteral("Periodicidade") });
    dbgExames->setColumnWidth(1, 220);
    dbgExames->setColumnWidth(7, 70);
    for (int col = 2; col <= 6; ++col)
        dbgExames->setColumnWidth(col, 40);
    dbgExames->setColumnWidth(0, 55);
    gr->setStretchFactor(0, 1);
    gr->setStretchFactor(1, 2);
    rl->addWidget(gr, 1);
    pcEscopo->addTab(riscos, QStringLiteral("Riscos / Exames Complementares / Periodicidade"));

    // The connections come last because adding the first tab already emits currentChanged, and its
    // handler uses the agent and exam grids built above. Comparing the rows skips a move between
    // columns of the same row, which would only repeat the queries.
    connect(dbgSetoresFormatacoes, &QTableWidget::currentCellChanged, this, [this](int r, int, int antes, int) {
        if (r != antes)
            processaEscopoFuncoes();
    });
    connect(dbgFormatacoes, &QTableWidget::currentCellChanged, this, [this](int r, int, int antes, int) {
        if (r != antes)
            mostraGrupo();
    });
    connect(pcEscopo, &QTabWidget::currentChanged, this, [this] { mostraAgentesExames(); });
}

int AbaPCMSO::grupoAtual() const
{
    const int r = dbgFormatacoes->currentRow();
    // Returns 0 when no group is selected; callers test for a value above 0 before they use it as
    // an ID_ESCOPO.
    return r < 0 ? 0 : dbgFormatacoes->item(r, 0)->text().toInt();
}

QString AbaPCMSO::setorAtual() const
{
    const int r = dbgSetoresFormatacoes->currentRow();
    return r < 0 ? QString() : dbgSetoresFormatacoes->item(r, 1)->text();
}

void AbaPCMSO::carrega(int idCliente)
{
    m_idCliente = idCliente;
    QVector<V::Setor> setores;
    // If either read fails, setores stays empty, so the grid is cleared and the steps below find
    // no sector to query.
    Dialogos::protege([&] {
        m_anoBase = Empregados::ultimoAnoBase(m_c, idCliente);
        setores = V::setores(m_c, idCliente, m_anoBase);
    });
    {
        // Selecting the first row would otherwise run processaEscopoFuncoes through the signal and
        // then again by the call below. The direct call is needed anyway, since an empty list must
        // clear the groups as well.
        const QSignalBlocker b(dbgSetoresFormatacoes);
        dbgSetoresFormatacoes->setRowCount(0);
        for (const V::Setor& s : setores) {
            const int r = dbgSetoresFormatacoes->rowCount();
            dbgSetoresFormatacoes->insertRow(r);
            dbgSetoresFormatacoes->setItem(r, 0, item(s.codigo, kDireita));
            dbgSetoresFormatacoes->setItem(r, 1, item(s.setor));
        }
        dbgSetoresFormatacoes->setCurrentCell(setores.isEmpty() ? -1 : 0, 0);
    }
    processaEscopoFuncoes();
}

void AbaPCMSO::processaEscopoFuncoes()
{
    const int r = dbgSetoresFormatacoes->currentRow();
    QVector<V::Grupo> grupos;
    if (r >= 0)
        Dialogos::protege([&] {
            // The user's partial sector right goes along, so the query itself drops the groups of
            // a deactivated sector.
            grupos = V::grupos(m_c, m_idCliente, m_anoBase, dbgSetoresFormatacoes->item(r, 0)->text().toInt(),
                m_dm.sessao().Direitos.VerifSetoresParcial);
        });
    // m_periodicidades runs parallel to the grid: entry n belongs to row n. It is cleared and
    // refilled together with the rows, in the same order, because mostraGrupo looks the code up by
    // row number.
    m_periodicidades.clear();
    {
        // The same pattern as for the sectors: signals are held while the rows change, and
        // mostraGrupo then runs once, also for an empty list.
        const QSignalBlocker b(dbgFormatacoes);
        dbgFormatacoes->setRowCount(0);
        for (const V::Grupo& g : grupos) {
            const int l = dbgFormatacoes->rowCount();
            dbgFormatacoes->insertRow(l);
            dbgFormatacoes->setItem(l, 0, item(g.idEscopo, kDireita));
            dbgFormatacoes->setItem(l, 1, item(g.descricao));
            m_periodicidades << g.periodicidade;
        }
        dbgFormatacoes->setCurrentCell(grupos.isEmpty() ? -1 : 0, 0);
    }
    mostraGrupo();
}

void AbaPCMSO::mostraGrupo()
{
    // With no group the row is -1 and must not reach the lookup: value() would give an empty code,
    // which periodicidade() reads as "P", and the age-band line and note would appear without a
    // group.
    const int r = dbgFormatacoes->currentRow();
    // Each group shows its own line: nothing carries over from the last one.
    const V::Periodicidade p = r >= 0 ? V::periodicidade(m_periodicidades.value(r)) : V::Periodicidade {};
    lPeriodicidade->setText(p.linha);
    lPorFaixa->setVisible(p.nota);
    // These two labels are on the risks page but are set here, so they are right whichever page is
    // open.
    pSetor->setText(QStringLiteral("Setor: ") + setorAtual());
    pFormatacao->setText(QStringLiteral("Formatação: ") + (r >= 0 ? dbgFormatacoes->item(r, 1)->text() : QString()));
    QVector<Empregados::Opcao> funcoes;
    if (r >= 0)
        Dialogos::protege([&] { funcoes = V::funcoes(m_c, m_idCliente, grupoAtual()); });
    dbgFuncoes->setRowCount(0);
    for (const Empregados::Opcao& f : funcoes) {
        const int l = dbgFuncoes->rowCount();
        dbgFuncoes->insertRow(l);
        dbgFuncoes->setItem(l, 0, item(f.codigo, kDireita));
        dbgFuncoes->setItem(l, 1, item(f.descricao));
    }
    // On the first page the agents and exams are left unread; the page change loads them when the
    // user gets there.
    if (pcEscopo->currentIndex() == 1)
        mostraAgentesExames();
}

void AbaPCMSO::mostraAgentesExames()
{
    const int g = grupoAtual();
    QVector<V::Agente> agentes;
    QVector<V::Exame> exames;
    // With no group both lists stay empty and the grids below are simply cleared. Agents are read
    // first, so if the exam query fails the agents already read are still shown.
    if (g > 0)
        Dialogos::protege([&] {
            agentes = V::agentes(m_c, g);
            exames = V::exames(m_c, g);
        });
    dbgAgentes->setRowCount(0);
    for (const V::Agente& a : agentes) {
        const int l = dbgAgentes->rowCount();
        dbgAgentes->insertRow(l);
        auto* risco = item(a.risco, Qt::AlignCenter);
        auto* desc = item(a.descricao);
        // The colour lookup needs the stored letter: for an agent kept as "X" the shown "A" would
        // find no colours. A letter without an entry keeps the grid's own look.
        if (const auto cores = V::coresRisco(a.idRisco))
            for (QTableWidgetItem* i : { risco, desc }) {
                i->setForeground(corBGR(cores->texto));
                i->setBackground(corBGR(cores->fundo));
            }
        dbgAgentes->setItem(l, 0, risco);
        dbgAgentes->setItem(l, 1, desc);
    }
    dbgExames->setRowCount(0);
    for (const V::Exame& e : exames) {
        const int l = dbgExames->rowCount();
        dbgExames->insertRow(l);
        dbgExames->setItem(l, 0, item(e.idExame));
        dbgExames->setItem(l, 1, item(e.descricao));
        // The order must match the column titles from Adm to Dem. Index 0 goes to column 2 and
        // index 4, dem, to column 6.
        const bool marcas[] = { e.adm, e.per, e.mud, e.ret, e.dem };
        for (int k = 0; k < 5; ++k)
            dbgExames->setItem(l, 2 + k, marca(marcas[k]));
        // A NULL month count appears as an empty cell, while a stored 0 appears as 0.
        dbgExames->setItem(l, 7, item(e.mesesAposAdmissao, kDireita));
        dbgExames->setItem(l, 8, item(e.mesesPeriodicidade, kDireita));
    }
}

void AbaPCMSO::aoEntrar()
{
    {
        // Going back from the second page would emit currentChanged and query agents and exams for
        // a page being left. With the signal blocked, mostraGrupo refreshes just the group's own
        // details.
        const QSignalBlocker b(pcEscopo);
        pcEscopo->setCurrentIndex(0);
    }
    mostraGrupo();
    // The shared scope id is replaced only when a group is selected; otherwise it keeps its
    // earlier value.
    if (grupoAtual() > 0)
        m_dm.IdEscopo = grupoAtual();
}
