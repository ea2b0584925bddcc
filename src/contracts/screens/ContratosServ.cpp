/*
 * Maintains the services of one contract, together with each service's payment plan and priced
 * items, on top of RegistryScreen. The record fields live in the bound data set, while the items
 * live in m_itens and are drawn by mostraItens(); both reach the database only in the save rule,
 * through S::grava. m_k holds the contract as last read: it feeds the header and goes along with
 * validation, saving and deletion. carregaContrato() therefore runs again whenever an inclusion,
 * alteration or cancellation takes place. validaGravacao() must come before the save, because it
 * records what the operator confirmed.
 */
#include "contracts/screens/ContratosServ.h"

#include "catalogues/screens/Escolha.h"
#include "contracts/screens/SelExamesEscopo.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace S = ServicosContrato;

namespace {

// Keeps "no value" apart from zero: a null gives an empty cell, while a stored 0 is shown as
// money.
QString moeda(const QVariant& v)
{
    return v.isNull() ? QString() : Moeda::fromDouble(v.toDouble()).toTexto();
}

// A service's value per medical record: none typed is nothing charged, 0,00.
QString valorFixo(const QVariant& v)
{
    return Moeda::fromDouble(v.isNull() ? 0.0 : v.toDouble()).toTexto();
}

// An invalid date gives an empty text, so the header shows nothing for a contract without that
// date.
QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Sets up the registry parameters first, then adds the header, the items box on the listing page
// and the maintenance page, and connects the signals. The contract is loaded last, because showing
// it writes to header labels that must already exist.
TfrmContratosServ::TfrmContratosServ(TDMBase& dm, int idContrato, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_idContrato(idContrato)
{
    setObjectName(QStringLiteral("frmContratosServ"));
    Parametros p;
    p.titulo = QStringLiteral("Lançamento dos Serviços Prestados");
    p.lista = S::listagem(empresa(), m_idContrato);
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO_SERVICO"), RegistryPesquisa::Comparacao::Simples },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), RegistryPesquisa::Comparacao::Simples } };
    p.itemInicial = 0;
    p.soLocaliza = true;
    p.colunas = { { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter,
                      100 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
        { QStringLiteral("VALOR_FIXO"), QStringLiteral("Valor"), valorFixo, Qt::AlignRight | Qt::AlignVCenter, 110 } };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = false;
    // "Im&prime": the descriptive report of the contracts.
    p.impressaoPropria = [this] { Telas::abre(Chaves::RelDescritivoContratos, this); };
    // Runs the save with everything it may need to detect a conflict: the contract as read, the
    // values being saved, the items now on screen, the items first loaded, and the number of
    // cash-book rows the operator agreed to. The total it returns goes into m_k, from where
    // aposGravar() shows it. The result is the three-column key of the saved service, with its
    // code trimmed.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        QVariantMap carregados;
        // On an alteration this collects the values the record had when it was loaded, under
        // upper-case column names. On an inclusion there is nothing earlier to compare, so the map
        // stays empty.
        if (!incluindo)
            for (const QString& f : registro().dataFieldNames())
                carregados.insert(f.toUpper(), registro().oldValue(f));
        m_k.total
            = S::grava(c, m_k, v, m_itens, incluindo, carregados, hoje(), m_movimentosConfirmados, m_itensCarregados);
        return QVariantMap { { QStringLiteral("ID_EMPRESA"), empresa() },
            { QStringLiteral("CODIGO_CONTRATO"), m_idContrato },
            { QStringLiteral("CODIGO_SERVICO"), v.value(QStringLiteral("CODIGO_SERVICO")).toString().trimmed() } };
    };
    p.regras.espera = QStringLiteral("Processando dados...");
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        m_k.total = S::elimina(c, m_k, v.value(QStringLiteral("CODIGO_SERVICO")).toString());
    };
    configura(std::move(p));

    // The header over both pages: the contract the services belong to.
    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("pCabecalho"));
    {
        zk::grid::FormBuilder f(cabecalho, 5);
        const QList<std::pair<const char*, const char*>> campos { { "lCliente", "Cliente:" },
            { "lContrato", "Contrato:" }, { "lVlrTotal", "Vlr. Total:" }, { "lInicio", "Início:" },
            { "lTermino", "Término:" }, { "lTipo", "Tipo:" }, { "lQtdEmp", "Qtd. Empregados:" },
            { "lCreditos", "Créditos:" }, { "lDiaPgto", "Dia Pgto.:" } };
        for (const auto& [nome, rotulo] : campos) {
            auto* l = new QLabel(cabecalho);
            l->setObjectName(QString::fromLatin1(nome));
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_cabecalho.insert(QString::fromLatin1(nome), l);
            // The label is already in the map at this point, so size 1 marks the first field, the
            // client. It gets a width of 3 and a row to itself, as a client name needs more room
            // than the dates and numbers after it.
            f.add(l, QString::fromUtf8(rotulo), m_cabecalho.size() == 1 ? 3 : 1);
            if (m_cabecalho.size() == 1)
                f.newRow();
        }
    }
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, cabecalho);

    // The listing page: the stored items and the details of the listed service.
    pcEmpresa()->setTabText(0, QStringLiteral("Serviços Prestados"));
    pcEmpresa()->setTabText(1, QStringLiteral("Manutenção"));
    if (auto* v = qobject_cast<QVBoxLayout*>(pcEmpresa()->widget(0)->layout())) {
        auto* g = new QGroupBox(QStringLiteral("Itens do Serviço Prestado"));
        auto* gl = new QHBoxLayout(g);
        m_itensLista = new zk::grid::PagedQueryModel(conexao(), this);
        m_itensLista->setColumns({ { QStringLiteral("CODIGO"), QStringLiteral("Código"), {},
                                       Qt::AlignLeft | Qt::AlignVCenter, 70 },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
            { QStringLiteral("VALOR"), QStringLiteral("Valor"), moeda, Qt::AlignRight | Qt::AlignVCenter, 110 } });
        auto* grade = new zk::grid::DataGrid(g);
        grade->setObjectName(QStringLiteral("dbgItensLista"));
        grade->setPagedModel(m_itensLista);
        gl->addWidget(grade, 3);
        auto* dv = new QVBoxLayout;
        dv->addWidget(new QLabel(QStringLiteral("Detalhamento")));
        m_detalhamentoLista = new QPlainTextEdit(g);
        m_detalhamentoLista->setObjectName(QStringLiteral("dbmDetalhamentoLista"));
        m_detalhamentoLista->setReadOnly(true);
        dv->addWidget(m_detalhamentoLista);
        gl->addLayout(dv, 2);
        v->insertWidget(1, g, 1);
    }
    // Moving through the list refreshes the details below it, so the items shown belong to the
    // current row.
    connect(grade(), &zk::grid::DataGrid::currentRowChanged, this, [this] { carregaItensDaLista(); });

    // The maintenance page.
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("CONTRATO_SERVICOS"), 2);
    m_servico = f.lookup({ .name = "dbeServico",
                             .column = "CODIGO_SERVICO",
                             .label = "Serviço",
                             .length = 10,
                             .letters = zk::grid::Case::Upper,
                             .span = 2 },
        { .button = "bbServico",
            .description = "lServico",
            .describe = [this](const QString& c) { return S::descricaoServico(conexao(), empresa(), c); },
            .pick = [this] { return RegistryScreen::escolhe(Chaves::Servicos, this).value_or(QString()); },
            .unknown = QStringLiteral("Serviço não cadastrado"),
            .rightArrowPicks = true });
    m_servico->description()->setMinimumWidth(m_servico->fontMetrics().horizontalAdvance(QString(50, u'A')));
    // A finished code does more than look up a description: on an inclusion, codigoInformado()
    // also checks it and brings in the service's standard items.
    connect(m_servico->code(), &QLineEdit::editingFinished, this, &TfrmContratosServ::codigoInformado);
    f.newRow();
    auto* detalhamento
        = f.memo({ .name = "dbmDetalhamento", .column = "DETALHAMENTO", .label = "Detalhamento:", .span = 2 }, 2);
    detalhamento->setMaximumHeight(detalhamento->fontMetrics().lineSpacing() * 4);
    f.newRow();
    f.check({ .name = "cbNaoMostrar", .column = "NAO_MOSTRAR_NO_CONT", .label = "Não mostrar no contrato" }, 1, 0);
    f.newRow();

    auto* abas = new QTabWidget(areaManutencao());
    abas->setObjectName(QStringLiteral("pcServico"));
    auto* ficha = new QWidget;
    {
        Formulario g(binder(), ficha, conexao(), QStringLiteral("CONTRATO_SERVICOS"), 1);
        g.moeda({ .name = "dbeValorFixo", .column = "VALOR_FIXO", .label = "Valor" });
    }
    abas->addTab(ficha, QStringLiteral("Serviços Lançados na Ficha Médica"));
    auto* contrato = new QWidget;
    {
        auto* cv = new QVBoxLayout(contrato);
        auto* forma = new QGroupBox(QStringLiteral("Forma de Pagamento"));
        cv->addWidget(forma);
        Formulario g(binder(), forma, conexao(), QStringLiteral("CONTRATO_SERVICOS"), 2);
        g.moeda({ .name = "dbeVlrTotal", .column = "VLR_TOTAL", .label = "Valor Total" });
        auto* parcela = new QLabel(forma);
        parcela->setObjectName(QStringLiteral("lVlrParcela"));
        parcela->setMinimumWidth(110);
        // The instalment is bound to a label and cannot be typed. It changes when
        // recalculaParcela() or aplicaPlano() writes VLR_PARCELA to the record.
        binder().bind(parcela, QStringLiteral("VLR_PARCELA"), moeda);
        g.add(parcela, QStringLiteral("Valor Parcela"));
        cbAvista = g.check(
            { .name = "cbAvista", .column = "AVISTA", .label = "À vista" }, QStringLiteral("S"), QStringLiteral("N"));
        cbAvista->setToolTip(QStringLiteral("Marque se não for parcelado"));
        g.date({ .name = "dbeDataAvista", .column = "DATA_PGTO_AVISTA", .label = "Data Pgto. À Vista:" });
        cbEntrada = g.check(
            { .name = "cbEntrada", .column = "ENTRADA", .label = "Entrada" }, QStringLiteral("S"), QStringLiteral("N"));
        cbEntrada->setToolTip(QStringLiteral("Marque caso haja entrada na negociação"));
        g.newRow();
        g.moeda({ .name = "dbeVlrEntrada", .column = "VLR_ENTRADA", .label = "Valor Entrada" });
        g.date({ .name = "dbeDataEntrada", .column = "DATA_DA_ENTRADA", .label = "Data da Entrada" });
        g.number({ .name = "dbeQtdParc", .column = "QTD_PARC", .label = "Qtd. Parcelas", .length = 3 });
        g.date({ .name = "dbeDataPrimeira", .column = "DATA_PRIMEIRA_PARCELA", .label = "Data 1ª Parcela" });
        cv->addStretch();
    }
    abas->addTab(contrato, QStringLiteral("Serviços do Contrato"));
    f.add(abas, QString());

    gbItens = new QGroupBox(QStringLiteral("Itens do Serviço"), areaManutencao());
    gbItens->setObjectName(QStringLiteral("gbItens"));
    {
        auto* gv = new QVBoxLayout(gbItens);
        m_gradeItens = new QTableWidget(0, 3, gbItens);
        m_gradeItens->setObjectName(QStringLiteral("dbgItens"));
        m_gradeItens->setHorizontalHeaderLabels(
            { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor") });
        m_gradeItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        m_gradeItens->setColumnWidth(0, 70);
        m_gradeItens->setColumnWidth(2, 120);
        m_gradeItens->verticalHeader()->hide();
        m_gradeItens->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_gradeItens->setMinimumHeight(120);
        gv->addWidget(m_gradeItens);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("Procurar:")));
        edtProcurar = new QLineEdit(gbItens);
        edtProcurar->setObjectName(QStringLiteral("edtProcurar"));
        h->addWidget(edtProcurar, 1);
        bbIncluiItem = new QPushButton(QStringLiteral("&Inclui"), gbItens);
        bbIncluiItem->setObjectName(QStringLiteral("bbIncluiItem"));
        bbEliminaItem = new QPushButton(QStringLiteral("&Elimina"), gbItens);
        bbEliminaItem->setObjectName(QStringLiteral("bbEliminaItem"));
        bbIncluiEscopo = new QPushButton(QStringLiteral("&Inclui Exames do PCMSO"), gbItens);
        bbIncluiEscopo->setObjectName(QStringLiteral("bbIncluiEscopo"));
        for (QPushButton* b : { bbIncluiItem, bbEliminaItem, bbIncluiEscopo }) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        gv->addLayout(h);
    }
    f.add(gbItens, QString());

    // Leaving a value of the plan shows the instalment it gives at once.
    for (const char* nome : { "dbeVlrTotal", "dbeVlrEntrada", "dbeQtdParc" })
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            connect(e, &QLineEdit::editingFinished, this, &TfrmContratosServ::recalculaParcela);
    // Tab from the plan's last field goes on to the items and then to
    // "&Grava", not out of the form to the window's buttons.
    if (auto* ultimo = findChild<QWidget*>(QStringLiteral("dbeDataPrimeira"))) {
        // Each widget is chained to the one before it, so the order follows the list. A null
        // entry, such as a button that botao() does not find, is skipped without breaking the
        // chain.
        QWidget* anterior = ultimo;
        for (QWidget* w : std::initializer_list<QWidget*> { m_gradeItens, edtProcurar, bbIncluiItem, bbEliminaItem,
                 bbIncluiEscopo, botao(QStringLiteral("bbGrava")) })
            if (w) {
                QWidget::setTabOrder(anterior, w);
                anterior = w;
            }
    }
    connect(cbAvista, &QCheckBox::toggled, this, [this] { aplicaPlano(cbAvista); });
    connect(cbEntrada, &QCheckBox::toggled, this, [this] { aplicaPlano(cbEntrada); });
    connect(bbIncluiItem, &QPushButton::clicked, this, &TfrmContratosServ::incluiItem);
    connect(bbEliminaItem, &QPushButton::clicked, this, &TfrmContratosServ::eliminaItem);
    connect(bbIncluiEscopo, &QPushButton::clicked, this, &TfrmContratosServ::incluiExamesDoEscopo);
    // Takes a price typed in the grid into m_itens, which is what gets saved. Column 2 is the only
    // one handled, and the row test guards the index. Zero is accepted; a negative or unreadable
    // text is undone from m_itens, so typing "-5" over 12,00 brings 12,00 back.
    connect(m_gradeItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() != 2 || it->row() >= m_itens.size())
            return;
        const std::optional<Moeda> v = Moeda::fromTexto(it->text());
        // The handler writes to the same cell it listens to. Without the blocker, putting the
        // formatted text back would call it again.
        const QSignalBlocker b(m_gradeItens);
        if (!v || *v < Moeda()) {
            it->setText(m_itens[it->row()].valor.toTexto());
            Dialogos::erro(QStringLiteral("Valor inválido."));
            return;
        }
        m_itens[it->row()].valor = *v;
        it->setText(v->toTexto());
    });
    // Jumps to the first item whose description begins with the typed text. The comparison is
    // case-sensitive and uses the upper-case text, so it matches descriptions held in capitals. An
    // empty text leaves the current row where it is.
    connect(edtProcurar, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString texto = t.toUpper();
        if (texto != t)
            edtProcurar->setText(texto);
        if (texto.isEmpty())
            return;
        for (int r = 0; r < m_itens.size(); ++r)
            if (m_itens[r].descricao.startsWith(texto)) {
                m_gradeItens->setCurrentCell(r, 1);
                return;
            }
    });
    carregaContrato();
}

int TfrmContratosServ::empresa() const
{
    return m_dm.sessao().IdEmpresaSel;
}

// The working date of the session, used by validation and saving. An invalid date, or one not
// later than 1899-12-30, counts as not set, and the computer's date is used in its place.
QDate TfrmContratosServ::hoje() const
{
    const QDate d = m_dm.Data_Atual.date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate::currentDate();
}

RegistryPesquisa::Lista TfrmContratosServ::listaAtual() const
{
    return S::listagem(empresa(), m_idContrato);
}

// Reads the contract again and redraws the header. If the read fails, m_k is not assigned and
// keeps its former contents, so the header goes on showing the last contract that was read.
void TfrmContratosServ::carregaContrato()
{
    if (m_idContrato <= 0)
        return; // no contract: an empty screen
    protege([this] { m_k = S::contrato(conexao(), empresa(), m_idContrato); });
    mostraCabecalho();
}

// Draws the header from m_k without touching the database, so m_k has to be up to date before the
// call. The names must match those registered in the constructor: an unknown one would give a null
// label.
void TfrmContratosServ::mostraCabecalho()
{
    const auto poe = [this](const char* nome, const QString& texto) {
        m_cabecalho.value(QString::fromLatin1(nome))->setText(texto);
    };
    // The client's name is put in last, so a "%1" or "%2" inside it is left as text.
    poe("lCliente", QStringLiteral("%1 - %2").arg(m_k.receber.idCliente).arg(m_k.receber.nomeCliente));
    poe("lContrato", Geral::StrZero(m_idContrato, 4));
    poe("lVlrTotal", m_k.total.toTexto());
    poe("lInicio", dataTexto(m_k.receber.inicio));
    poe("lTermino", dataTexto(m_k.fim));
    poe("lTipo", m_k.ilimitado ? QStringLiteral("ILIMITADO") : QStringLiteral("LIMITADO"));
    poe("lQtdEmp", QString::number(m_k.empregados));
    poe("lCreditos", QString::number(m_k.creditos));
    poe("lDiaPgto", QString::number(m_k.receber.diaVencimento));
}

void TfrmContratosServ::antesDeAbrir()
{
    protege([this] { S::garanteServicosPadrao(conexao(), empresa()); });
}

// Shows the items and the detail text of the listed service. With no current row the detail is
// cleared and the query still runs, with an empty code, so that the previous service's items do
// not stay on view.
void TfrmContratosServ::carregaItensDaLista()
{
    const int row = linhaAtual();
    const QString servico
        = row >= 0 ? lista().value(row, QStringLiteral("CODIGO_SERVICO")).toString().trimmed() : QString();
    m_detalhamentoLista->setPlainText(
        row >= 0 ? lista().value(row, QStringLiteral("DETALHAMENTO")).toString() : QString());
    protege([&] {
        m_itensLista->setQuery(
            QStringLiteral("SELECT I.CODIGO, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.ID_EMPRESA = "
                           "I.ID_EMPRESA AND T.CODIGO = I.CODIGO) AS DESCRICAO, I.VALOR FROM CONTRATOS_SERV_ITENS I "
                           "WHERE I.ID_EMPRESA = :E AND I.ID_CONTRATO = :K AND I.ID_SERVICO = :S ORDER BY 2"),
            { { QStringLiteral("E"), empresa() }, { QStringLiteral("K"), m_idContrato },
                { QStringLiteral("S"), servico } });
    });
}

// A new service starts as paid in full at once: AVISTA is "S" and ENTRADA is "N", the pair that
// aplicaPlano() keeps from both being "S". The company and contract columns tie the record to this
// screen's contract.
void TfrmContratosServ::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), empresa());
    ds.setValue(QStringLiteral("CODIGO_CONTRATO"), m_idContrato);
    ds.setValue(QStringLiteral("AVISTA"), QStringLiteral("S"));
    ds.setValue(QStringLiteral("ENTRADA"), QStringLiteral("N"));
    ds.setValue(QStringLiteral("NAO_MOSTRAR_NO_CONT"), 0);
    ds.setValue(QStringLiteral("VALOR_FIXO"), 0);
}

QString TfrmContratosServ::codigo() const
{
    return m_servico->code()->text().trimmed().toUpper();
}

// The service code is part of the record's key, so it can be typed only during an inclusion; on an
// alteration it is read only and skipped by Tab. Item prices become editable in both cases. The
// null argument makes aplicaPlano() adjust the fields without writing to the record.
void TfrmContratosServ::aoMudarEstado(bool editando)
{
    const bool codigoLivre = editando && incluindo();
    m_servico->code()->setReadOnly(!codigoLivre);
    m_servico->code()->setFocusPolicy(codigoLivre ? Qt::StrongFocus : Qt::NoFocus);
    m_servico->button()->setEnabled(codigoLivre);
    m_gradeItens->setEditTriggers(editando
            ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
            : QAbstractItemView::NoEditTriggers);
    edtProcurar->setEnabled(editando);
    // The stored total stays as it is when a service is altered.
    if (editando)
        aplicaPlano(nullptr);
    aplicaGrupoItens();
}

// Decides which item controls fit the current code. With "COMPLEMENT" under edit all three buttons
// show; with "PCMSO" none does, though prices can still be typed. Outside an edit, bbIncluiEscopo
// may be visible for "COMPLEMENT" but is disabled.
void TfrmContratosServ::aplicaGrupoItens()
{
    const QString c = codigo();
    gbItens->setVisible(S::mostraItens(c));
    const bool edita = editando();
    // The test asks whether the code is contained in "PCMSO". An empty code counts as contained,
    // so the two buttons stay hidden until a code is there.
    const bool avulsos = edita && !QStringLiteral("PCMSO").contains(c);
    bbIncluiItem->setVisible(avulsos);
    bbEliminaItem->setVisible(avulsos);
    bbIncluiEscopo->setVisible(c == u"COMPLEMENT");
    bbIncluiEscopo->setEnabled(edita);
}

// Keeps the payment plan consistent after a check box changes. origem is the box that was toggled,
// or null when only the fields' state has to be set. Ticking one box clears the other in the
// record along with the data that no longer applies; both may be off, which means instalments
// without a down payment. Outside an edit nothing happens, so a record being browsed is not
// changed.
void TfrmContratosServ::aplicaPlano(QObject* origem)
{
    if (!editando())
        return;
    auto& r = registro();
    const auto limpa = [&](const char* coluna, const QVariant& v) { r.setValue(QString::fromLatin1(coluna), v); };
    // A null that still carries the date-time type, so the date columns are emptied rather than
    // given some date.
    const QVariant semData(QMetaType(QMetaType::QDateTime));
    if (origem == cbAvista && cbAvista->isChecked()) {
        limpa("ENTRADA", QStringLiteral("N"));
        limpa("VLR_PARCELA", 0);
        limpa("VLR_ENTRADA", 0);
        limpa("DATA_DA_ENTRADA", semData);
        limpa("QTD_PARC", 0);
        limpa("DATA_PRIMEIRA_PARCELA", semData);
    } else if (origem == cbAvista) {
        limpa("DATA_PGTO_AVISTA", semData);
    } else if (origem == cbEntrada && cbEntrada->isChecked()) {
        limpa("AVISTA", QStringLiteral("N"));
        limpa("DATA_PGTO_AVISTA", semData);
    }
    // The widgets are brought in line with the record before their state is read below. If this
    // unticks the other box, its toggled signal may enter this method again. That ends there: an
    // unticked "Entrada" writes nothing, and an unticked "À vista" only clears the cash date,
    // which is already cleared.
    if (origem)
        binder().refresh();
    const bool avista = cbAvista->isChecked();
    const bool entrada = cbEntrada->isChecked();
    // Read only rather than disabled: the value stays readable.
    const auto habilita = [this](const char* nome, bool sim) {
        // Text fields also lose their focus policy, so Tab and mouse clicks pass over a locked
        // one. A widget that is not a QLineEdit has no such read-only switch here and is disabled
        // instead.
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome))) {
            e->setReadOnly(!sim);
            e->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
        } else if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) {
            w->setEnabled(sim);
        }
    };
    habilita("dbeDataAvista", avista);
    habilita("dbeQtdParc", !avista);
    habilita("dbeDataPrimeira", !avista);
    // The down payment fields need both conditions. With "À vista" off and "Entrada" on, the
    // instalment and down payment fields are open and the cash date is locked; with both off, only
    // the number of instalments and the first date are open.
    habilita("dbeDataEntrada", !avista && entrada);
    habilita("dbeVlrEntrada", !avista && entrada);
}

// Lets the service rule work on a copy of the values and then writes back only the columns that
// differ. Leaving a field without changing the plan therefore writes nothing to the record.
void TfrmContratosServ::recalculaParcela()
{
    if (!editando())
        return;
    QVariantMap v = valoresDoRegistro();
    S::recalculaParcela(v);
    auto& r = registro();
    for (const char* coluna : { "VLR_ENTRADA", "QTD_PARC", "VLR_PARCELA" }) {
        const QString c = QString::fromLatin1(coluna);
        if (v.value(c) != r.value(c))
            r.setValue(c, v.value(c));
    }
}

void TfrmContratosServ::aoCarregarRegistro()
{
    m_servico->refresh(false);
    mostraItens();
}

// Redraws the item grid from m_itens. While editing, m_itens is the working copy, so callers
// change it first and then call this. Outside an edit it is discarded and read again from the
// database, together with m_itensCarregados, which the save later receives as the state the
// operator started from.
void TfrmContratosServ::mostraItens()
{
    if (!editando()) {
        const QString c = registro().value(QStringLiteral("CODIGO_SERVICO")).toString().trimmed();
        m_itens.clear();
        m_itensCarregados = {};
        if (!c.isEmpty())
            protege([&] { m_itens = S::itensGravados(conexao(), empresa(), m_idContrato, c, &m_itensCarregados); });
    }
    // Filling the cells would otherwise set off the itemChanged handler, which would treat each
    // price as if it had been typed.
    const QSignalBlocker b(m_gradeItens);
    m_gradeItens->setRowCount(int(m_itens.size()));
    for (int r = 0; r < m_itens.size(); ++r) {
        const auto celula = [&](int col, const QString& t, bool editavel) {
            auto* it = new QTableWidgetItem(t);
            if (!editavel)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (col == 2)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_gradeItens->setItem(r, col, it);
        };
        celula(0, m_itens[r].codigo, false);
        celula(1, m_itens[r].descricao, false);
        celula(2, m_itens[r].valor.toTexto(), true);
    }
    // Puts the cursor on the first price, where typing can start at once while the record is being
    // edited.
    if (!m_itens.isEmpty())
        m_gradeItens->setCurrentCell(0, 2);
    aplicaGrupoItens();
}

// Starts an inclusion from a freshly read contract and an empty item list, so nothing of the
// service viewed before remains. The standard items arrive later, when a code is given.
void TfrmContratosServ::aoIncluir()
{
    carregaContrato();
    m_itens.clear();
    m_servico->description()->clear();
    mostraItens();
    aplicaPlano(nullptr);
}

// Reacts to a finished service code. On an alteration, or with an empty or unknown code, only the
// item controls are adjusted. On an inclusion the code must exist and not be refused; then
// itensPadrao() replaces m_itens as a whole, so items gathered under a previously typed code are
// not carried over.
void TfrmContratosServ::codigoInformado()
{
    if (!incluindo()) {
        aplicaGrupoItens();
        return;
    }
    const QString c = codigo();
    if (c.isEmpty()) {
        aplicaGrupoItens();
        return;
    }
    QString recusa;
    bool achou = false;
    if (!protege([&] {
            achou = S::descricaoServico(conexao(), empresa(), c).has_value();
            recusa = S::recusaServico(conexao(), empresa(), c);
        }))
        return;
    if (!achou) {
        aplicaGrupoItens();
        return; // the look-up said so
    }
    // The code exists but may not be used on this contract, so focus goes back to it and the items
    // are left as they were.
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        m_servico->code()->setFocus();
        return;
    }
    Geral::Aguarde(QStringLiteral("Processando dados..."));
    protege([&] { m_itens = S::itensPadrao(conexao(), empresa(), c); });
    Geral::Aguarde(QString());
    mostraItens();
}

void TfrmContratosServ::incluiItem()
{
    if (!editando())
        return;
    const QString exame = Catalogos::escolhe(Chaves::TiposExames, this);
    if (exame.isEmpty())
        return;
    // adiciona() returns false for an exam that is already in the list. Throwing inside protege()
    // sends that case down the same path as a database error.
    protege([&] {
        if (!S::adiciona(m_itens, S::itemDoExame(conexao(), empresa(), exame)))
            throw zk::Error(QStringLiteral("Exame já lançado"));
    });
    mostraItens();
}

// Removes the item from memory only; the database changes when the service is saved. The row
// number is used directly as an index, which holds because mostraItens() draws row r from
// m_itens[r]. The redraw moves the cursor back to the first item.
void TfrmContratosServ::eliminaItem()
{
    const int r = m_gradeItens->currentRow();
    if (!editando() || r < 0 || r >= m_itens.size())
        return;
    m_itens.removeAt(r);
    mostraItens();
}

// Offers the exams of the client's PCMSO scope and adds the ones ticked. The scope is read for the
// latest base year found for that client.
void TfrmContratosServ::incluiExamesDoEscopo()
{
    if (!editando())
        return;
    QList<S::ExameEscopo> exames;
    if (!protege([&] {
            // The base year of the contract's own client, not one another screen left current.
            const int ano = Geral2::UltimoAnoBase_PCMSO(conexao(), m_k.receber.idCliente).anoBase;
            exames = S::examesDoEscopo(conexao(), m_k.receber.idCliente, ano);
        }))
        return;
    TfrmSelExamesEscopo d(exames, this);
    if (d.exec() != QDialog::Accepted)
        return;
    // The result of adiciona() is ignored on purpose here: in a batch, an exam that is already
    // listed is simply passed over. If an error stops the loop, the exams added before it stay in
    // m_itens, and the redraw below shows them.
    protege([&] {
        for (const auto& e : d.marcados())
            S::adiciona(m_itens, S::itemDoExame(conexao(), empresa(), e.codigo, e.descricao));
    });
    mostraItens();
}

// Refreshes the page being entered. The items of the maintenance page are read again only outside
// an edit, so changing pages does not throw away work in progress. Focus then goes to "bbAltera"
// if it is enabled, and otherwise to "bbInclui".
void TfrmContratosServ::aoMudarAba(int aba)
{
    if (aba == 0) {
        carregaItensDaLista();
    } else if (!editando()) {
        mostraItens();
        if (auto* abas = findChild<QTabWidget*>(QStringLiteral("pcServico")))
            abas->setCurrentIndex(0);
    }
    if (QPushButton* b = botao(QStringLiteral("bbAltera")); b && b->isEnabled())
        b->setFocus();
    else if (QPushButton* i = botao(QStringLiteral("bbInclui")))
        i->setFocus();
}

// Returns true only when the rules pass and each question raised has been answered Yes. The rules
// and both lookups run together first, so a validation failure is reported before any question is
// asked.
bool TfrmContratosServ::validaGravacao()
{
    // Cleared on each attempt, so a Yes given for an earlier, unfinished save does not count for
    // this one.
    m_movimentosConfirmados = 0;
    std::optional<QString> pergunta;
    int movimentos = 0;
    if (!validaPelasRegras([&] {
            QVariantMap v = valoresDoRegistro();
            pergunta = S::validaGravacao(conexao(), m_k, v, incluindo(), hoje());
            // A service put back on the contract finds the cash-book rows
            // its deletion left: the same question as an alteration.
            movimentos = S::movimentos(conexao(), m_k, v.value(QStringLiteral("CODIGO_SERVICO")).toString());
        }))
        return false;
    // A receivable due today is a choice to confirm, not the default.
    if (pergunta
        && Dialogos::pergunta(QStringLiteral("Atenção"), *pergunta, Dialogos::Icone::Informacao,
               { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim) {
        // Takes the operator to the date in question: the inner page is switched first, since a
        // field on a hidden page cannot take the focus.
        if (auto* abas = findChild<QTabWidget*>(QStringLiteral("pcServico")))
            abas->setCurrentIndex(1); // "Serviços do Contrato"
        if (auto* w = findChild<QWidget*>(QStringLiteral("dbeDataAvista")))
            w->setFocus();
        return false;
    }
    // Money already received: removed only when the operator says so.
    if (movimentos > 0) {
        if (Dialogos::pergunta(QStringLiteral("Cuidado"), Receber::perguntaMovimentos(movimentos),
                Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim)
            return false;
        // The number itself is kept, not just the Yes. If the operator agreed to 2 rows, S::grava
        // receives 2 and can tell what was confirmed.
        m_movimentosConfirmados = movimentos;
    }
    return true;
}

void TfrmContratosServ::aoAlterar()
{
    // The contract as it is now: the save refuses a change made after this.
    carregaContrato();
}

void TfrmContratosServ::aoCancelar()
{
    // After a refused save: what another desk changed, read again.
    carregaContrato();
    mostraItens();
}

// The save rule has already put the new total in m_k, so the header is redrawn without reading the
// contract again. The screen then returns to the listing page.
void TfrmContratosServ::aposGravar()
{
    mostraCabecalho();
    mostraAba(0);
}

void TfrmContratosServ::aposEliminar()
{
    mostraCabecalho();
    mostraAba(0);
}

// During an inclusion the code comes first. On an alteration the code is locked and cannot take
// the focus, so the item grid is used.
QWidget* TfrmContratosServ::primeiroCampo() const
{
    return incluindo() ? static_cast<QWidget*>(m_servico->code()) : m_gradeItens;
}
