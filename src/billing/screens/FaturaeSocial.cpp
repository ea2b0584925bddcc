/*
 * Shows the eSocial events to be billed, one tab per event type, lets the user mark them and shows
 * the generation and sending totals. instala adds the options to the billing screen; its button
 * checks the period, passes on the conditions, loads the lists through AtualizaRegistros and opens
 * this dialog. m_listas is the shared state: grids are redrawn from it, and a grid row number is
 * an index into its list. Widget arrays per type are indexed by indice, while tabs and totals
 * follow their own display order, so the two must not be mixed.
 */
#include "billing/screens/FaturaeSocial.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "platform/data/Sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ES = FaturamentoESocial;
using ES::Tipo;

namespace {

// Position of the type in kTipos, used as index into the per-type widget and total arrays. The
// type must be in kTipos: one not found would give the index past its end.
int indice(Tipo t)
{
    return int(std::find(ES::kTipos.begin(), ES::kTipos.end(), t) - ES::kTipos.begin());
}

// An invalid date gives an empty cell.
QString textoData(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString dinheiro(Moeda m)
{
    return m.toTexto();
}

} // namespace

TfrmFaturaeSocial::TfrmFaturaeSocial(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFaturaeSocial"));
    setWindowTitle(QStringLiteral("Faturamento do eSocial"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Faturar eventos:")));
    m_filtro = new QComboBox;
    m_filtro->setObjectName(QStringLiteral("cbFaturarEventos"));
    m_filtro->addItems(
        { QStringLiteral("Todos"), QStringLiteral("S-2220 (Aso)"), QStringLiteral("S-2240 (Riscos Nocivos)"),
            QStringLiteral("S-2210 (CAT)"), QStringLiteral("S-2221 (Toxicológico)") });
    topo->addWidget(m_filtro);
    topo->addStretch();
    v->addLayout(topo);

    m_abas = new QTabWidget;
    m_abas->setObjectName(QStringLiteral("pcEventos"));
    // What differs between the tabs: the event type, its own date column, the label of the date
    // choice and that choice's first entry.
    struct Aba {
        Tipo tipo;
        QStringList colunas;
        QString escolha, propria;
    };
    const QStringList comuns { QStringLiteral("Sel"), QStringLiteral("Cód. Evento"), QStringLiteral("Código"),
        QStringLiteral("Nome") };
    // The order of the tabs. tipoDaAba and mostraTotais repeat it, and the labels of the totals
    // follow it, so a change here has to be made in all of them.
    const Aba abas[] = {
        { Tipo::S2220, { QStringLiteral("Data Aso") }, QStringLiteral("Faturar o S-2220 pela:"),
            QStringLiteral("Data do Aso") },
        { Tipo::S2240, { QStringLiteral("Dt. Ini. Cond.") }, QStringLiteral("Faturar o S-2240 pela:"),
            QStringLiteral("Data Ini. Condições") },
        { Tipo::S2210, { QStringLiteral("Data Acidente") }, QStringLiteral("Faturar o S-2210 pela:"),
            QStringLiteral("Data do Acidente") },
        { Tipo::S2221, { QStringLiteral("Data Exame") }, QStringLiteral("Faturar o S-2221 pela:"),
            QStringLiteral("Data do Exame Toxicolõgico") },
    };
    // If reading the stored choices fails, the defaults of EscolhasData stay in force and the
    // dialog is still built.
    ES::EscolhasData escolhas;
    Dialogos::protege([&] { escolhas = ES::leEscolhas(dm.dbTolvane()); });
    m_cond.escolhas = escolhas;
    m_cond.idEmpresa = dm.sessao().IdEmpresaSel;
    for (const Aba& a : abas) {
        const int k = indice(a.tipo);
        auto* pagina = new QWidget;
        auto* l = new QVBoxLayout(pagina);
        auto* linha = new QHBoxLayout;
        m_todos[k] = new QCheckBox(QStringLiteral("Todos"));
        m_todos[k]->setObjectName(QStringLiteral("cbTodos") + ES::nomeTipo(a.tipo).remove(u'-'));
        // S-2210 only hides the box: it still has to exist, because the tab-change handler below
        // sets it for whichever tab is in front.
        m_todos[k]->setVisible(a.tipo != Tipo::S2210);
        linha->addWidget(m_todos[k]);
        linha->addStretch();
        linha->addWidget(new QLabel(a.escolha));
        m_escolhas[k] = new QComboBox;
        m_escolhas[k]->setObjectName(QStringLiteral("rgFat") + ES::nomeTipo(a.tipo).remove(u'-'));
        // Entry 0 is the event's own date and entry 1 the receipt's; the initial index below and
        // the i == 1 test in the connection both depend on this order.
        m_escolhas[k]->addItems({ a.propria, QStringLiteral("Data do Recibo") });
        m_escolhas[k]->setCurrentIndex(escolhas.porRecibo(a.tipo) ? 1 : 0);
        linha->addWidget(m_escolhas[k]);
        l->addLayout(linha);
        QStringList colunas
            = comuns + a.colunas + QStringList { QStringLiteral("Data do Recibo"), QStringLiteral("Razão Social") };
        // preencheGrade leaves out the same cell for S-2221. That type has 9 columns and the
        // others 10; if the two conditions differed, the later cells would fall under the wrong
        // headers.
        if (a.tipo != Tipo::S2221)
            colunas << QStringLiteral("Vlr. Gerado");
        colunas << QStringLiteral("Vlr. Enviado") << QStringLiteral("Configuração");
        m_grades[k] = new QTableWidget(0, int(colunas.size()));
        m_grades[k]->setObjectName(QStringLiteral("dbg") + ES::nomeTipo(a.tipo).remove(u'-'));
        m_grades[k]->setHorizontalHeaderLabels(colunas);
        m_grades[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grades[k]->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grades[k]->horizontalHeader()->setStretchLastSection(true);
        l->addWidget(m_grades[k]);
        m_abas->addTab(pagina, ES::nomeTipo(a.tipo));
        const Tipo t = a.tipo;
        connect(m_grades[k], &QTableWidget::cellClicked, this, [this, t](int row, int) { alternaMarca(t, row); });
        // clicked and activated fire for the user's action only, so setting the boxes from code
        // neither writes marks nor stores a date choice.
        connect(m_todos[k], &QCheckBox::clicked, this, [this, t](bool marcar) { marcaTodos(t, marcar); });
        connect(m_escolhas[k], &QComboBox::activated, this, [this, t](int i) { GravaTipoFateSocial(t, i == 1); });
    }
    v->addWidget(m_abas);

    auto* totais = new QGridLayout;
    const QStringList rotulos { QStringLiteral("S-2220"), QStringLiteral("S-2240"), QStringLiteral("S-2210"),
        QStringLiteral("S-2221"), QStringLiteral("TOTAL") };
    totais->addWidget(new QLabel(QStringLiteral("Vlr. Geração:")), 1, 0);
    totais->addWidget(new QLabel(QStringLiteral("Vlr. Envio:")), 2, 0);
    for (int i = 0; i < 5; ++i) {
        totais->addWidget(new QLabel(rotulos[i]), 0, i + 1);
        m_geracao[i] = new QLineEdit;
        m_envio[i] = new QLineEdit;
        m_geracao[i]->setObjectName(QStringLiteral("edtGeracao") + QString::number(i));
        m_envio[i]->setObjectName(QStringLiteral("edtEnvio") + QString::number(i));
        for (QLineEdit* e : { m_geracao[i], m_envio[i] })
            e->setReadOnly(true);
        // The S-2221 generation box is not laid out, matching the missing column in its grid, but
        // it is created because mostraTotais writes to all five.
        if (i != 3)
            totais->addWidget(m_geracao[i], 1, i + 1);
        totais->addWidget(m_envio[i], 2, i + 1);
    }
    v->addLayout(totais);
    auto* fecha = new QPushButton(QStringLiteral("&Fechar"));
    fecha->setObjectName(QStringLiteral("bbFechar"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    v->addWidget(fecha, 0, Qt::AlignRight);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_filtro, &QComboBox::currentIndexChanged, this, [this] { AtualizaRegistros(IdClienteBuscar); });
    connect(m_abas, &QTabWidget::currentChanged, this, [this] {
        const Tipo t = tipoDaAba();
        const auto& l = m_listas.de(t);
        const QSignalBlocker b(m_todos[indice(t)]);
        m_todos[indice(t)]->setChecked(
            !l.empty() && std::none_of(l.begin(), l.end(), [](const ES::Evento& e) { return e.selFatura == 0; }));
    });
    // The starting client is the data module's current one; the button set up in instala replaces
    // it before each opening.
    IdClienteBuscar = dm.cliente().id();
}

// The combo index is cast straight to the enum, so the entries added in the constructor must keep
// the order of FiltroEventos.
ES::FiltroEventos TfrmFaturaeSocial::filtro() const
{
    return ES::FiltroEventos(m_filtro->currentIndex());
}

Tipo TfrmFaturaeSocial::tipoDaAba() const
{
    // Same order as the tabs were added. The bound covers the index -1 that a tab widget without a
    // current page returns.
    static const Tipo ordem[] = { Tipo::S2220, Tipo::S2240, Tipo::S2210, Tipo::S2221 };
    return ordem[qBound(0, m_abas->currentIndex(), 3)];
}

QTableWidget* TfrmFaturaeSocial::grade(Tipo t) const
{
    return m_grades[indice(t)];
}

// Redraws the whole grid from m_listas. Row r always shows element r, which alternaMarca relies on
// to find the clicked event, so sorting the grid by itself would break the link.
void TfrmFaturaeSocial::preencheGrade(Tipo t)
{
    QTableWidget* g = grade(t);
    const auto& l = m_listas.de(t);
    g->setRowCount(int(l.size()));
    for (int r = 0; r < int(l.size()); ++r) {
        const ES::Evento& e = l[size_t(r)];
        // The cells follow the header order of the constructor: the four common columns, the
        // event's own date, receipt date and company name, then the prices.
        QStringList c { e.selFatura > 0 ? QStringLiteral("X") : QString(), QString::number(e.id),
            QString::number(e.idEmpregado), e.nomeEmpregado, textoData(e.dataPropria), textoData(e.recibo),
            e.razaoSocial };
        if (t != Tipo::S2221)
            c << dinheiro(e.precos.gerar);
        c << dinheiro(e.precos.enviar) << e.configuracao;
        for (int i = 0; i < c.size(); ++i)
            g->setItem(r, i, new QTableWidgetItem(c[i]));
    }
}

// Box i stands in display order, but the values are stored by indice, hence the translation
// through ordem. Box 4 takes the grand totals as already computed in v.
void TfrmFaturaeSocial::mostraTotais(const ES::TValoresESocial& v)
{
    const Tipo ordem[] = { Tipo::S2220, Tipo::S2240, Tipo::S2210, Tipo::S2221 };
    for (int i = 0; i < 4; ++i) {
        m_geracao[i]->setText(dinheiro(v.geracao[indice(ordem[i])]));
        m_envio[i]->setText(dinheiro(v.envio[indice(ordem[i])]));
    }
    m_geracao[4]->setText(dinheiro(v.VlrTotGeracaoXML));
    m_envio[4]->setText(dinheiro(v.VlrTotEnvioXML));
}

// Reloads all the lists for the client, redraws the grids and returns the totals. The combo's
// filter reaches only the totals: the grids show the same events whichever entry is chosen. If
// loading throws, m_listas keeps its former content and the returned totals are still the initial
// ones.
ES::TValoresESocial TfrmFaturaeSocial::AtualizaRegistros(int idCliente)
{
    ES::TValoresESocial v;
    Dialogos::protege([&] {
        m_listas = ES::carregaListas(m_dm.dbTolvane(), idCliente, m_cond);
        for (Tipo t : ES::kTipos)
            preencheGrade(t);
        v = ES::totais(m_listas, filtro());
        mostraTotais(v);
    });
    return v;
}

void TfrmFaturaeSocial::alternaMarca(Tipo t, int linha)
{
    auto& l = m_listas.de(t);
    if (linha < 0 || size_t(linha) >= l.size())
        return;
    // The grid and the totals are redrawn only when the new mark was written.
    if (Dialogos::protege([&] { ES::alternaMarca(m_dm.dbTolvane(), l[size_t(linha)]); })) {
        preencheGrade(t);
        mostraTotais(ES::totais(m_listas, filtro()));
    }
}

void TfrmFaturaeSocial::marcaTodos(Tipo t, bool marcar)
{
    auto& l = m_listas.de(t);
    const int alvo = marcar ? 1 : 0;
    // Nothing to do when no event would change sides: ticking with no mark 0 left, or unticking
    // with no mark 1. An empty list also ends here. Ticking over marks 1, 0, 1 goes on, because of
    // the 0.
    if (std::all_of(
            l.begin(), l.end(), [&](const ES::Evento& e) { return marcar ? e.selFatura != 0 : e.selFatura != 1; }))
        return;
    // The marks are set on a copy; m_listas changes only through the reload below, so the screen
    // shows what was stored even if some events failed.
    std::vector<ES::Evento> novos = l;
    for (ES::Evento& e : novos)
        e.selFatura = alvo;
    const int falhas = ES::gravaMarcas(m_dm.dbTolvane(), novos);
    Dialogos::protege([&] { AtualizaRegistros(IdClienteBuscar); });
    // Reported after the reload, so the grid behind the message is already up to date.
    if (falhas > 0)
        Dialogos::erro(QStringLiteral("Não foi possível gravar a marca de %1 evento(s).").arg(falhas));
}

void TfrmFaturaeSocial::GravaTipoFateSocial(Tipo t, bool porRecibo)
{
    // The choice is stored first and m_cond follows only on success; the list is then read again
    // with the new choice, and only for this event type.
    if (!Dialogos::protege([&] { ES::gravaEscolha(m_dm.dbTolvane(), t, porRecibo); }))
        return;
    m_cond.escolhas.define(t, porRecibo);
    Dialogos::protege([&] {
        m_listas.de(t) = ES::lista(m_dm.dbTolvane(), t, m_dm.cliente().id(), m_cond);
        preencheGrade(t);
    });
}

void TfrmFaturaeSocial::Grava_Eventos_Selecionados()
{
    const int falhas = ES::gravaMarcas(m_dm.dbTolvane(), m_listas.de(tipoDaAba()));
    if (falhas > 0)
        Dialogos::erro(QStringLiteral("Não foi possível gravar a marca de %1 evento(s).").arg(falhas));
}

// accept and reject both end in done, so the marks are written however the dialog is closed. The
// base call comes first, so an error message appears with the dialog already hidden.
void TfrmFaturaeSocial::done(int r)
{
    QDialog::done(r);
    Grava_Eventos_Selecionados();
}

TfrmFaturaeSocial* TfrmFaturaeSocial::instala(TDMBase& dm, QDialog& tela)
{
    // A child of the billing screen, which therefore deletes it; it stays hidden until
    // "Visualizar" runs it.
    auto* f = new TfrmFaturaeSocial(dm, &tela);
    f->hide();
    auto* caixa = new QGroupBox(QStringLiteral("eSocial"));
    auto* l = new QVBoxLayout(caixa);
    // The billing screen's own option when it declares one; one tick, read
    // by the run and by the invoice alike.
    QCheckBox* incluir = tela.findChild<QCheckBox*>(QStringLiteral("cgFaturareSocial"));
    const bool proprio = incluir == nullptr;
    // A tick created here lives inside the group box, so the box must stay visible for the user to
    // reach it; with the screen's own tick the whole box can hide.
    if (proprio) {
        incluir = new QCheckBox(QStringLiteral("Incluir Faturamento do eSocial"));
        incluir->setObjectName(QStringLiteral("cgFaturareSocial"));
        l->addWidget(incluir);
    }
    auto* somente = new QCheckBox(QStringLiteral("Mostrar somente o Faturamento do eSocial"));
    somente->setObjectName(QStringLiteral("cgSomenteeSocial"));
    auto* rejeitados = new QCheckBox(QStringLiteral("Mostrar tb os enviados e rejeitados"));
    rejeitados->setObjectName(QStringLiteral("cgMostrarRejeitados"));
    auto* visualizar = new QPushButton(QStringLiteral("&Visualizar"));
    visualizar->setObjectName(QStringLiteral("bbSeleSocial"));
    for (QWidget* w : std::initializer_list<QWidget*> { somente, rejeitados, visualizar })
        l->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*> { somente, rejeitados, visualizar })
        w->setVisible(incluir->isChecked());
    // Holding only the options that follow the tick, the box shows with them.
    if (!proprio)
        caixa->setVisible(incluir->isChecked());
    QObject::connect(incluir, &QCheckBox::toggled, caixa, [=](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*> { somente, rejeitados, visualizar })
            w->setVisible(on);
        if (!proprio)
            caixa->setVisible(on);
        // Unticking also clears the two dependent options, so that none stays in force while
        // hidden.
        if (!on) {
            somente->setChecked(false);
            rejeitados->setChecked(false);
        }
    });
    QObject::connect(visualizar, &QPushButton::clicked, f, [f, &tela, rejeitados] {
        // A field missing from the screen reads as empty text, which then fails as an invalid date
        // below.
        const auto texto = [&](const char* n) {
            auto* e = tela.findChild<QLineEdit*>(QString::fromLatin1(n));
            return e ? e->text() : QString();
        };
        // Only real dates in this exact format pass: 31/02/2024 is invalid. Equal start and end
        // dates are accepted further down.
        const QDate ini = QDate::fromString(texto("edtDataInicial"), QStringLiteral("dd/MM/yyyy"));
        const QDate fim = QDate::fromString(texto("edtDataFinal"), QStringLiteral("dd/MM/yyyy"));
        auto* paginas = tela.findChild<QTabWidget*>(QStringLiteral("pcFaturamento"));
        if (!ini.isValid() || !fim.isValid()) {
            Dialogos::erro(QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas."));
            if (paginas)
                paginas->setCurrentIndex(0);
            return;
        }
        if (ini > fim) {
            Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
            if (paginas)
                paginas->setCurrentIndex(0);
            if (auto* e = tela.findChild<QLineEdit*>(QStringLiteral("edtDataInicial")))
                e->setFocus();
            return;
        }
        // Starts from a copy of the current conditions so that the company and the date choices
        // are kept; only the period and the rejected option are replaced.
        ES::CondicoesLista c = f->m_cond;
        c.inicio = ini;
        c.fim = fim;
        c.incluirRejeitados = rejeitados->isChecked();
        f->defineCondicoes(c);
        auto* clientes = tela.findChild<QComboBox*>(QStringLiteral("dblcbClientes"));
        f->IdClienteBuscar = !clientes || clientes->currentText() == u"Todos" ? 0 : clientes->currentData().toInt();
        // Loaded before exec, which blocks until the dialog closes, so it opens already filled.
        f->AtualizaRegistros(f->IdClienteBuscar);
        f->m_abas->setCurrentIndex(0);
        f->exec();
    });
    if (auto* pagina = tela.findChild<QWidget*>(QStringLiteral("tsOpcoesSecundarias")))
        if (auto* g = qobject_cast<QGridLayout*>(pagina->layout())) {
            // rowCount is the first free row: with 5 rows the box goes into row 5 across two
            // columns, and row 6 takes the stretch.
            const int linha = g->rowCount();
            g->addWidget(caixa, linha, 0, 1, 2);
            g->setRowStretch(linha + 1, 1); // the page's room below its last row
        }
    return f;
}
