/*
 * Shows one day's medical records in a grid and lets the user mark a row as ready, open its record
 * or see its PCMSO data. The first show event runs inicia(), which settles the mode and the date
 * and calls atualiza(). A refresh then follows one path: ProcessaListaChamada rebuilds the day,
 * linhas() reads it into m_linhas under the chosen filter and order, and mostra() copies m_linhas
 * into the grid. Grid row r stands for m_linhas[r], and the click, search, panel and print code
 * rely on it, so code that changes m_linhas must call mostra() right after.
 */
#include "medical_record/screens/EmpregadoListaChamada.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/ListaChamada.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;
using namespace ListaAtendimento;

namespace {

// Builds a titled box of radio buttons. A button's id is its position in itens, and the callers
// cast checkedId() straight to Mostrar or Ordem, so the captions must keep the order of those
// enums. itens may not be empty, because button 0 is checked at the end; that also gives
// checkedId() a valid value from the start.
QButtonGroup* grupo(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& titulo, const QStringList& itens)
{
    auto* caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(caixa);
    auto* g = new QButtonGroup(caixa);
    g->setObjectName(QString::fromLatin1(nome));
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixa);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
        g->addButton(r, i);
        h->addWidget(r);
    }
    g->button(0)->setChecked(true);
    onde->addWidget(caixa);
    return g;
}

} // namespace

TfrmEmpregadoListaChamada::TfrmEmpregadoListaChamada(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmEmpregadoListaChamada"));
    setWindowTitle(QStringLiteral("VELMORAWORK - Lista de Atendimento"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    v->addLayout(topo);
    auto* lData = new QLabel(QStringLiteral("Data:"), this);
    dtData = new zk::grid::DateEdit(this);
    dtData->setObjectName(QStringLiteral("dtData"));
    dtData->setToolTip(QStringLiteral("Entre com a data e tecle enter"));
    dtData->setMaximumWidth(160);
    lData->setBuddy(dtData);
    lData->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    topo->addWidget(lData);
    topo->addWidget(dtData);
    rgOrdem = grupo(this, topo, "rgOrdem", QStringLiteral("Mostrar por ordem de:"),
        { QStringLiteral("Lançamento"), QStringLiteral("Alfabética"), QStringLiteral("Nome do Médico") });
    rgMostrar = grupo(this, topo, "rgMostrar", QStringLiteral("Mostrar Empregados"),
        { QStringLiteral("Por atender"), QStringLiteral("A liberar Aso"), QStringLiteral("Atendidos"),
            QStringLiteral("Todos") });
    auto* busca = new QHBoxLayout;
    v->addLayout(busca);
    auto* lProcura = new QLabel(QStringLiteral("Procura Nome:"), this);
    edProcura = new QLineEdit(this);
    edProcura->setObjectName(QStringLiteral("edProcura"));
    lProcura->setBuddy(edProcura);
    // The two rows' labels share one width, so their boxes start on one edge.
    for (QLabel* l : { lData, lProcura }) {
        l->setFixedWidth(qMax(lData->sizeHint().width(), lProcura->sizeHint().width()));
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    busca->addWidget(lProcura);
    busca->addWidget(edProcura, 1);
    bbAtualiza = new QPushButton(QStringLiteral("Atualiza Lista"), this);
    bbAtualiza->setObjectName(QStringLiteral("bbAtualiza"));
    busca->addWidget(bbAtualiza);
    auto* dica = new QLabel(QStringLiteral("Dê duplo clique para acessar o último exame do empregado"), this);
    dica->setObjectName(QStringLiteral("lDica"));
    v->addWidget(dica);
    // The captions below follow the order of the Coluna enum, as do the texts in mostra(). A new
    // column needs its place in all three, or captions and values drift apart.
    grdLista = new QTableWidget(0, cColunas, this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setHorizontalHeaderLabels({ QStringLiteral("Item"), QStringLiteral("Pronto"),
        QStringLiteral("Status Atendimento"), QStringLiteral("Código"), QStringLiteral("Nome"),
        QStringLiteral("Cliente"), QStringLiteral("Setor"), QStringLiteral("Função"), QStringLiteral("Exame"),
        QStringLiteral("Médico"), QStringLiteral("Ficha"), QStringLiteral("Atendente"), QStringLiteral("Hora"),
        QStringLiteral("Cliente Avulso"), QStringLiteral("Hora Cadastro"), QStringLiteral("Hora a Liberar Aso"),
        QStringLiteral("Hora Atendimento") });
    grdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLista->verticalHeader()->hide();
    zk::grid::growColumn(grdLista, 4);
    auto* meio = new QHBoxLayout;
    meio->addWidget(grdLista, 1);
    pnlPCMSO = new QGroupBox(QStringLiteral("PCMSO"), this);
    pnlPCMSO->setObjectName(QStringLiteral("pnlPCMSO"));
    {
        auto* pv = new QVBoxLayout(pnlPCMSO);
        const auto rotulo = [this, pv](const char* nome, const QString& titulo) {
            auto* l = new QLabel(pnlPCMSO);
            l->setObjectName(QString::fromLatin1(nome));
            l->setWordWrap(true);
            pv->addWidget(new QLabel(titulo, pnlPCMSO));
            pv->addWidget(l);
            return l;
        };
        lFormatacao = rotulo("lFormatacao", QStringLiteral("Formatação:"));
        lClientePCMSO = rotulo("lClientePCMSO", QStringLiteral("Cliente:"));
        lEmpregadoPCMSO = rotulo("lEmpregadoPCMSO", QStringLiteral("Empregado:"));
        lSetorPCMSO = rotulo("lSetorPCMSO", QStringLiteral("Setor:"));
        lFuncaoPCMSO = rotulo("lFuncaoPCMSO", QStringLiteral("Função:"));
        pv->addWidget(new QLabel(QStringLiteral("Riscos"), pnlPCMSO));
        lbRiscos = new QListWidget(pnlPCMSO);
        lbRiscos->setObjectName(QStringLiteral("lbRiscos"));
        pv->addWidget(lbRiscos);
        pv->addWidget(new QLabel(QStringLiteral("Exames Complementares"), pnlPCMSO));
        lbExames = new QListWidget(pnlPCMSO);
        lbExames->setObjectName(QStringLiteral("lbExames"));
        pv->addWidget(lbExames);
    }
    pnlPCMSO->setFixedWidth(320);
    pnlPCMSO->hide();
    meio->addWidget(pnlPCMSO);
    v->addLayout(meio, 1);
    auto* baixo = new QHBoxLayout;
    bbPCMSO = new QPushButton(QStringLiteral("clique aqui para visualizar o PCMSO"), this);
    bbPCMSO->setObjectName(QStringLiteral("bbPCMSO"));
    baixo->addWidget(bbPCMSO);
    bbImprime = new QPushButton(QStringLiteral("Im&prime a Lista de Atendimento"), this);
    bbImprime->setObjectName(QStringLiteral("bbImprime"));
    bbImprime->setToolTip(QStringLiteral("Imprime Listagem de Empregados"));
    baixo->addWidget(bbImprime);
    baixo->addStretch();
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    baixo->addWidget(bbFecha);
    v->addLayout(baixo);

    edProcura->setMaxLength(82);
    // Typing is turned to capitals because procura() compares case-sensitively. setText() moves
    // the cursor to the end, so its position is put back; without that, a letter typed in the
    // middle of a name would throw the cursor to the end. setText() does not emit textEdited, so
    // the handler does not call itself.
    connect(edProcura, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edProcura->cursorPosition();
        edProcura->setText(t.toUpper());
        edProcura->setCursorPosition(pos);
        procura(edProcura->text());
    });
    connect(rgOrdem, &QButtonGroup::idClicked, this, [this] { atualiza(); });
    connect(rgMostrar, &QButtonGroup::idClicked, this, [this] { atualiza(); });
    connect(dtData, &zk::grid::DateEdit::editingFinished, this, [this] { atualiza(); });
    // The button goes back to the working date before it refreshes, dropping a date the user
    // typed. To refresh the typed date, the user presses Enter in the date field.
    connect(bbAtualiza, &QPushButton::clicked, this, [this] {
        dtData->setDate(m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate());
        atualiza();
    });
    connect(grdLista, &QTableWidget::cellClicked, this, [this](int r, int col) {
        if (col == cPronto)
            clicaPronto(r);
    });
    connect(grdLista, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { abreFicha(r); });
    connect(bbPCMSO, &QPushButton::clicked, this, [this] { alternaPCMSO(); });
    connect(bbImprime, &QPushButton::clicked, this, [this] {
        Dialogos::protege([this] { zk::report::showPreview(relatorio(), QStringLiteral("Lista de Atendimento")); });
    });
    connect(grdLista, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (r >= 0 && r < m_linhas.size())
            lEmpregadoPCMSO->setText(m_linhas[r].nome);
    });
    // abreFicha() changes the selected client in the shared m_dm, so the button puts back the one
    // kept by inicia() before the window closes.
    connect(bbFecha, &QPushButton::clicked, this, [this] {
        Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAntigo); });
        accept();
    });
    Geral::CriaFundo(this);
    // The close button stays 10 pixels from the right edge at every width
    // (measured on the button itself, not on the style's layout frame).
    bbFecha->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    const QMargins m = v->contentsMargins();
    v->setContentsMargins(m.left(), m.top(), 10, m.bottom());
    resize(1200, 600);
}

TfrmEmpregadoListaChamada::~TfrmEmpregadoListaChamada()
{
    // QDialog's destructor hides a shown window after this one has run: the
    // focus leaving the date would then refresh the list into members
    // already gone. Nothing a child signals reaches the screen from here on.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

// The setup waits for the first show because the opener can set the property "listaGerenciada"
// only on a finished object, too late for the constructor to read it. m_iniciada keeps a later
// show from resetting the date and the filter.
void TfrmEmpregadoListaChamada::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_iniciada)
        inicia();
}

void TfrmEmpregadoListaChamada::inicia()
{
    m_iniciada = true;
    int gerenciar = 0;
    try {
        gerenciar = ParametrosGerais::le(m_dm.dbTolvane()).GERENCIAR_LISTA_ATENDIMENTO();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Managed mode needs both the system parameter and the opener's property. With the parameter
    // at 1 and no property set, property() gives an invalid QVariant, toBool() is false, and a
    // double click opens records. A failed read of the parameters leaves gerenciar at 0, with the
    // same result.
    m_gerenciada = gerenciar > 0 && property("listaGerenciada").toBool();
    grdLista->setColumnHidden(cPronto, !m_gerenciada);
    m_clienteAntigo = m_dm.cliente().id();
    dtData->setDate(m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate());
    rgMostrar->button(static_cast<int>(Mostrar::Todos))->setChecked(true);
    atualiza();
}

void TfrmEmpregadoListaChamada::atualiza()
{
    auto& c = m_dm.dbTolvane();
    const QDate dia = dtData->date();
    if (!dia.isValid())
        return;
    // On a failed rebuild the grid keeps what it showed.
    try {
        // The rebuild comes first, since linhas() would otherwise show the day as the previous
        // rebuild left it. The radio ids are read at this moment, so a refresh follows the current
        // filter and order. m_linhas is assigned only when the read succeeds, so grid and vector
        // still agree after either error.
        Geral::ProcessaListaChamada(c, dia, property("listaGerenciada").toBool());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    try {
        m_linhas = ListaAtendimento::linhas(c, dia, static_cast<Mostrar>(rgMostrar->checkedId()),
            static_cast<Ordem>(rgOrdem->checkedId()), m_dm.Cliente_Avulso_Particular);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    mostra();
}

void TfrmEmpregadoListaChamada::mostra()
{
    grdLista->setRowCount(static_cast<int>(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const Linha& l = m_linhas[r];
        // "Pronto" has an empty text since it shows a check box, and a record id of 0 becomes an
        // empty cell instead of "0".
        const QString textos[cColunas] = { QString::number(l.registro), QString(), l.status,
            QString::number(l.idEmpregado), l.nome, l.nomeCliente, l.nomeSetor, l.nomeFuncao, l.tipoExame, l.nomeMedico,
            l.idFicha ? QString::number(l.idFicha) : QString(), l.nomeAtendente, l.hora, l.nomeClienteAvulso,
            l.horaCadastro, l.horaLiberarAso, l.horaAtendimento };
        // Attended rows red, to release green; the others banded.
        QColor fundo = r % 2 == 0 ? QColor(216, 216, 216) : QColor(Qt::white);
        QColor letra = Qt::black;
        if (l.atendido == QLatin1String("S")) {
            fundo = Qt::white;
            letra = Qt::red;
        } else if (l.atendido == QLatin1String("L")) {
            fundo = Qt::white;
            letra = QColor(0, 128, 0);
        }
        for (int col = 0; col < cColunas; ++col) {
            auto* it = new QTableWidgetItem(textos[col]);
            if (col == cPronto) {
                // ItemIsUserCheckable is left out, so a click does not flip the box by itself: it
                // reaches clicaPronto(), and the box changes when the reloaded list says so.
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                it->setCheckState(l.pronto ? Qt::Checked : Qt::Unchecked);
            }
            it->setBackground(fundo);
            it->setForeground(letra);
            grdLista->setItem(r, col, it);
        }
    }
    grdLista->resizeColumnsToContents();
}

// Selects the first row, in the shown order, whose name begins with the text. An empty text
// matches the first row, and a text without a match leaves the selection as it was. With names
// starting ABC and ABD in rows 0 and 1, "AB" selects row 0 and "ABD" row 1.
void TfrmEmpregadoListaChamada::procura(const QString& texto)
{
    for (int r = 0; r < m_linhas.size(); ++r)
        if (m_linhas[r].nome.startsWith(texto)) {
            grdLista->selectRow(r);
            return;
        }
}

// Works in managed mode only; elsewhere the check column is hidden. The refresh runs after an
// error too, so the box follows the list as read back and not the click itself.
void TfrmEmpregadoListaChamada::clicaPronto(int linha)
{
    if (!m_gerenciada || linha < 0 || linha >= m_linhas.size())
        return;
    try {
        alternaPronto(m_dm.dbTolvane(), m_linhas[linha]);
    } catch (const zk::Error&) {
        // The flag stays as it was; the board shows it at the refresh.
    }
    atualiza();
    if (linha < grdLista->rowCount())
        grdLista->selectRow(linha);
}

// The counterpart of clicaPronto(): it does nothing in managed mode. recusaAbertura() gives a
// reason to refuse or an empty text, and an exception is turned into the same text, so one test
// below covers both. The client is selected before the editor opens, and only if the opening is
// not refused.
void TfrmEmpregadoListaChamada::abreFicha(int linha)
{
    if (m_gerenciada || linha < 0 || linha >= m_linhas.size())
        return;
    const Linha l = m_linhas[linha];
    auto& c = m_dm.dbTolvane();
    Geral::Aguarde(QStringLiteral("Processando ficha médica... "));
    QString recusa;
    int coordenador = 0;
    try {
        recusa = recusaAbertura(c, l);
        if (recusa.isEmpty()) {
            m_dm.cliente().seleciona(l.idCliente);
            coordenador = Sql::value(c,
                QStringLiteral("SELECT ID_MEDICO_COORDENADOR_PCMSO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                { { QStringLiteral("F"), l.idFicha } })
                              .toInt();
        }
    } catch (const zk::Error& e) {
        recusa = e.message();
    }
    Geral::Aguarde(QString());
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    Chaves::AberturaFicha a;
    a.ficha = l.idFicha;
    a.coordenador = coordenador;
    Telas::abre(Chaves::EditaFicha, a, this);
    try {
        // Once the editor returns, the list is read again but not rebuilt, unlike in atualiza(). A
        // failed read skips mostra(), so the old rows stay on screen.
        m_linhas = ListaAtendimento::linhas(c, dtData->date(), static_cast<Mostrar>(rgMostrar->checkedId()),
            static_cast<Ordem>(rgOrdem->checkedId()), m_dm.Cliente_Avulso_Particular);
        mostra();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Enter in the date field refreshes the list and stops here; QDialog's own handling would go on to
// click the default button.
void TfrmEmpregadoListaChamada::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == dtData) {
        atualiza();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Fills the panel for the current row and then flips it. Without a current row currentRow() is -1
// and nothing happens. A failed lookup, or a sector and function without a format, returns before
// a label is touched, so the panel keeps its earlier contents.
void TfrmEmpregadoListaChamada::alternaPCMSO()
{
    const int r = grdLista->currentRow();
    if (r < 0 || r >= m_linhas.size())
        return;
    const Linha& l = m_linhas[r];
    Geral::Aguarde(QStringLiteral("Processando o PCMSO..."));
    std::optional<Geral::FormatacaoPCMSO> f;
    try {
        f = Geral::FormatacaoPCMSOInformativo(m_dm.dbTolvane(), l.idCliente, l.setor, l.funcao);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    Geral::Aguarde(QString());
    if (!f) {
        Dialogos::erro(QStringLiteral("Não existe formatação para este setor e esta função"));
        return;
    }
    lFormatacao->setText(f->descricao);
    lClientePCMSO->setText(l.nomeCliente);
    lEmpregadoPCMSO->setText(l.nome);
    lSetorPCMSO->setText(l.nomeSetor);
    lFuncaoPCMSO->setText(l.nomeFuncao);
    lbRiscos->clear();
    lbRiscos->addItems(f->riscos);
    lbExames->clear();
    lbExames->addItems(f->exames);
    pnlPCMSO->setVisible(pnlPCMSO->isHidden());
    bbPCMSO->setText(pnlPCMSO->isVisible() ? QStringLiteral("clique aqui para ocultar o PCMSO")
                                           : QStringLiteral("clique aqui para visualizar o PCMSO"));
}

// Prints m_linhas as last read, with no new query, so the paper matches the grid. Grouping is
// asked for only under the physician order, since a group needs one physician's rows next to each
// other.
zk::report::PreparedReport TfrmEmpregadoListaChamada::relatorio() const
{
    return ListaAtendimento::relatorio(m_linhas, static_cast<Ordem>(rgOrdem->checkedId()) == Ordem::Medico);
}
