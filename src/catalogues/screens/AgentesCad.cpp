/*
 * Runs the agent catalogue: a list filtered by risk group, a maintenance page with the agent's
 * exams, and the actions that associate or convert the current row. Searches leave their condition
 * in m_condicao, from which listaAtual builds the list. The group and classification boxes are not
 * bound to columns: exibeGrupo fills them and antesDeGravar writes them to the row. Exams are
 * written while the agent is still being edited, so m_novoAgente keeps a new agent's number until
 * aposGravar or aoCancelar settles them. Nearly all rules on the data are left to AgentesRegras
 * and AssociacaoNocivos.
 */
#include "catalogues/screens/AgentesCad.h"

#include "catalogues/AssociacaoNocivos.h"
#include "catalogues/screens/AgentesCadAssocNocivos.h"
#include "catalogues/screens/CoresRiscos.h"
#include "catalogues/screens/Escolha.h"
#include "catalogues/screens/ExamesBusca.h"
#include "catalogues/screens/SelOutrosErgonomico.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/Rights.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace P = RegistryPesquisa;
namespace R = AgentesRegras;
using Dialogos::Botao;

namespace {

const QString kEmpresa = QStringLiteral("ID_EMPRESA");
const QString kAgente = QStringLiteral("ID_AGENTE");
const QString kRisco = QStringLiteral("ID_RISCO");
const QString kCodigo = QStringLiteral("CODIGO_ESOCIAL");
const QString kGrupo = QStringLiteral("GRUPO_ESOCIAL");
const QString kDescricao = QStringLiteral("DESCRICAO");
const QString kNocivo = QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO");

// The group tabs, in the order of the groups.
const char* const kAbas[] = { "Físico", "Químico", "Biológico", "Ergonômico", "Mecânico/Acidentes", "Perigosos",
    "Assoc.Fat.Risco", "Outros Fatores de Risco", "Ausência Fat.Risco" };

// Takes the first letter in upper case, so " f" and "F" name the same group. A blank or NULL
// column gives a null QChar, since at(0) needs a text that is not empty.
QChar letraDe(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QChar() : t.at(0).toUpper();
}

QString marca(bool v)
{
    return v ? QStringLiteral("✓") : QString();
}

} // namespace

TfrmAgentesCad::TfrmAgentesCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Agentes (Fatores de Risco)");
    p.lista.tabela = QStringLiteral("AGENTE");
    p.lista.chave = { kEmpresa, kAgente };
    // The search builds its own condition; the list is ordered by the sort key.
    p.itens = { { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_ORDENADA") },
        { QStringLiteral("Código"), kAgente, P::Comparacao::Simples, true },
        { QStringLiteral("Cód.eSocial"), kCodigo } };
    p.itemInicial = 0;
    p.colunas = { { kAgente, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 60 },
        { kCodigo, QStringLiteral("Cód.eSocial"), {}, Qt::AlignLeft | Qt::AlignVCenter, 80 },
        { QStringLiteral("VERSAO_ESOCIAL"), QStringLiteral("Vs. eSocial"), {}, Qt::AlignLeft | Qt::AlignVCenter, 80 },
        { kDescricao, QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 560 },
        { kGrupo, QStringLiteral("Grupo eSocial"), {}, Qt::AlignLeft | Qt::AlignVCenter, 220 } };
    // Given as a function, so the right is read from the session whenever it is asked for and not
    // fixed when the screen is built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifAgentes; };
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Agentes");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE AGENTES");
    p.pesquisaPropria = [this] { pesquisa(); };
    p.soLocaliza = true; // no "Filtro" options: every search filters
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(kAgente).toInt(); };
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        R::eliminaAgente(c, v.value(kEmpresa).toInt(), v.value(kAgente).toInt());
    };
    // Set before configura, so listaAtual already has a condition if the list is read during the
    // setup.
    m_condicao = R::condicaoBusca({ QLatin1Char('F') });
    configura(std::move(p));
    // The number is the second key column: taken when the row is inserted,
    // so exams added before the first save already belong to the new agent.
    registro().setGenerator(kAgente, QStringLiteral("CODIGO_AGENTE"));

    grade()->setItemDelegate(new CoresRiscos::Delegado(lista(), this));

    // The list page: the group tabs on the left of the list, the banner of
    // the risk to associate above it, the eSocial box and Convert below.
    QWidget* paginaLista = pcEmpresa()->widget(0);
    auto* vl = qobject_cast<QBoxLayout*>(paginaLista->layout());
    pBannerRiscoAssociar = new QLabel(paginaLista);
    pBannerRiscoAssociar->setObjectName(QStringLiteral("pBannerRiscoAssociar"));
    pBannerRiscoAssociar->setMargin(6);
    pBannerRiscoAssociar->setVisible(false);
    // The groups as a column of tabs: nine rotated captions would be taller
    // than the screen.
    pcRiscos = new QListWidget(paginaLista);
    pcRiscos->setObjectName(QStringLiteral("pcRiscos"));
    // The captions hold their accents as UTF-8 bytes, which fromLatin1 would turn into wrong
    // characters.
    for (const char* a : kAbas)
        pcRiscos->addItem(QString::fromUtf8(a));
    pcRiscos->setCurrentRow(0);
    // The widest caption, the frame on both sides and 8 pixels to spare: a caption of 150 with a
    // frame of 1 gives 160.
    pcRiscos->setFixedWidth(pcRiscos->sizeHintForColumn(0) + 2 * pcRiscos->frameWidth() + 8);
    pcRiscos->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (vl) {
        // The position is read before the grid leaves the layout, since afterwards it could not be
        // found. If the grid is not directly in this layout, indexOf gives -1 and qMax puts the
        // new row at the top.
        const int i = vl->indexOf(grade());
        vl->removeWidget(grade());
        auto* h = new QHBoxLayout;
        h->addWidget(pcRiscos);
        h->addWidget(grade(), 1);
        vl->insertLayout(qMax(0, i), h, 1);
        // Inserted after the row with the grid, so that it lands above it and does not shift the
        // position computed before.
        vl->insertWidget(0, pBannerRiscoAssociar);
    }
    auto* soEsocial = new QCheckBox(QStringLiteral("Mostrar somente agentes do eSocial"), this);
    soEsocial->setObjectName(QStringLiteral("cgAgentesSocial"));
    // pesquisa casts this member back to QCheckBox without a test, so no other kind of widget may
    // be stored in it.
    cgAgentesSocial = soEsocial;
    areaFiltro()->addWidget(soEsocial);
    auto* converter = new QPushButton(QStringLiteral("C&onverter para tipo \"Outros\""), this);
    converter->setObjectName(QStringLiteral("LMDButton2"));
    converter->setAutoDefault(false);
    LMDButton2 = converter;
    if (QPushButton* imprime = botao(QStringLiteral("bbImprime")))
        if (auto* hl = qobject_cast<QBoxLayout*>(imprime->parentWidget()->layout()))
            hl->insertWidget(hl->indexOf(imprime), converter);

    // The maintenance page: the agent, then its exams and its Table-24 link,
    // each page scrolling so the screen fits 1366x768.
    auto* abas = new QTabWidget(areaManutencao());
    abas->setObjectName(QStringLiteral("pcDados"));
    areaManutencao()->layout()->addWidget(abas);
    Formulario f(binder(),
        zk::grid::FormBuilder::scrollPage(abas, QStringLiteral("Agente"), QStringLiteral("tsAgente")), conexao(),
        QStringLiteral("AGENTE"), 2);
    // The group and its classification: filled by the screen, written by
    // antesDeGravar (a new agent only).
    cbRiscos = f.options({ .name = "cbRiscos", .label = "Risco:" }, {});
    cbClassificacao = f.options({ .name = "cbClassificacao", .label = "Classificação:" }, {});
    f.newRow();
    // The eSocial code with the mark of a group's "other" code.
    f.beginCell(QStringLiteral("Cód. eSocial:"), 2);
    CodRiscoeSocial = new QLabel(this);
    CodRiscoeSocial->setObjectName(QStringLiteral("CodRiscoeSocial"));
    CodRiscoeSocial->setMinimumWidth(90);
    f.add(CodRiscoeSocial, QString());
    lOutros = new QLabel(QStringLiteral("OUTROS"), this);
    lOutros->setObjectName(QStringLiteral("lOutros"));
    lOutros->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    f.add(lOutros, QString());
    f.endCell();
    // Read once both labels are in the cell: their common parent is what setFieldVisible later
    // shows or hides as one field.
    frEsocial = CodRiscoeSocial->parentWidget();
    frEsocial->setObjectName(QStringLiteral("frEsocial"));
    f.newRow();
    const QString dica = QStringLiteral("Ctrl+Enter (insere linha)");
    dbmDescricao = f.memo({ .name = "dbmDescricao", .column = "DESCRICAO", .label = "Descrição", .span = 2 }, 3);
    dbmMedidas = f.memo(
        { .name = "dbmMedidas", .column = "MEDIDAS_PROPOSTAS", .label = "Medida Proposta Padrão", .span = 2 }, 2);
    m_memos << dbmDescricao << dbmMedidas;
    auto& c = conexao();
    auto* perigo = f.lookup({ .name = "dbeIdPerigo", .column = "ID_PERIGO", .label = "Descrição do Perigo", .span = 2 },
        { .button = "bbPerigo",
            .description = "lPerigo",
            .describe = [&c](const QString& k) -> std::optional<QString> {
                // A key that is not a number, an empty one included, gets an empty description
                // instead of nullopt. That leaves the text for an unknown hazard to numbers that
                // R::descricaoPerigo does not find.
                bool ok = false;
                const int n = k.trimmed().toInt(&ok);
                return ok ? R::descricaoPerigo(c, n) : std::optional<QString>(QString());
            },
            .pick =
                [this] {
                    // An id of zero or below is treated like a pick that was given up, and both
                    // return an empty key.
                    const std::optional<int> p = RegistryScreen::escolhe(Chaves::PerigosPGR, this);
                    return p && *p > 0 ? QString::number(*p) : QString();
                },
            .unknown = QStringLiteral("Perigo não cadastrado"),
            .rightArrowPicks = true });
    bbPerigo = perigo->button();
    f.text(
        { .name = "dbeMeios", .column = "MEIOS_DE_PROPAGACAO", .label = "Meios de Contato ou Propagação", .span = 2 });
    m_memos << f.memo({ .name = "dbmEfeitos", .column = "EFEITOS_NO_ORGANISMO", .label = "Possíveis danos à saúde" }, 2)
            << f.memo({ .name = "dbmObs", .column = "OBS", .label = "Observação" }, 2);
    for (QPlainTextEdit* m : std::as_const(m_memos)) {
        m->setToolTip(dica);
        // Tab moves on to the next field instead of writing a tab into the text.
        m->setTabChangesFocus(true);
        // As tall as its lines: the page keeps every field in view.
        const int linhas = m == dbmDescricao ? 4 : 3;
        // For three lines with a spacing of 16 and a frame of 1, this gives 48 + 2 + 10 = 60
        // pixels.
        m->setFixedHeight(m->fontMetrics().lineSpacing() * linhas + 2 * m->frameWidth() + 10);
    }

    Formulario g(binder(),
        zk::grid::FormBuilder::scrollPage(abas, QStringLiteral("Exames e S-2240"), QStringLiteral("tsExames")),
        conexao(), QStringLiteral("AGENTE"), 1);
    // The exams the agent asks for, added and removed while editing.
    g.beginCell(QStringLiteral("Amarração de exames:"));
    auto* incluiEx = new QPushButton(QStringLiteral("&Inclui Exame"), this);
    incluiEx->setObjectName(QStringLiteral("bbIncluiExame"));
    incluiEx->setAutoDefault(false);
    g.add(incluiEx, QString());
    auto* eliminaEx = new QPushButton(QStringLiteral("&Elimina Exame"), this);
    eliminaEx->setObjectName(QStringLiteral("bbEliminaExame"));
    eliminaEx->setAutoDefault(false);
    g.add(eliminaEx, QString());
    g.endCell();
    bbIncluiExame = incluiEx;
    bbEliminaExame = eliminaEx;
    // The nine columns are filled by position in carregaExames, so the headings and that method
    // have to change together.
    dbgExames = new QTableWidget(0, 9, this);
    dbgExames->setObjectName(QStringLiteral("dbgExames"));
    dbgExames->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Adm"),
        QStringLiteral("Per"), QStringLiteral("Mud"), QStringLiteral("Ret"), QStringLiteral("Dem"),
        QStringLiteral("Após Adm"), QStringLiteral("Periodicidade") });
    dbgExames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgExames->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgExames->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgExames->verticalHeader()->setVisible(false);
    // The marks and months as narrow as their headings; the exam takes the rest.
    dbgExames->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes after the general mode, which applies to every column and would otherwise undo the
    // stretch of this one.
    dbgExames->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgExames->setMinimumHeight(180);
    g.add(dbgExames, QStringLiteral("Exame(s) a ser(em) feito(s):"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The Table-24 risk the agent is linked to for the S-2240.
    g.beginCell(QStringLiteral("Risco Nocivo Associado - S-2240:"));
    lCodNocivo = new QLabel(this);
    lCodNocivo->setObjectName(QStringLiteral("lCodNocivo"));
    g.add(lCodNocivo, QString());
    lDescNocivo = new QLabel(this);
    lDescNocivo->setObjectName(QStringLiteral("lDescNocivo"));
    lDescNocivo->setWordWrap(true);
    g.add(lDescNocivo, QString());
    g.endCell();

    auto* associar = new QPushButton(QStringLiteral("A&ssociar"), this);
    associar->setObjectName(QStringLiteral("bbAssociar"));
    associar->setAutoDefault(false);
    auto* desassociar = new QPushButton(QStringLiteral("Desassociar"), this);
    desassociar->setObjectName(QStringLiteral("bbDesassociar"));
    desassociar->setAutoDefault(false);
    bbAssociar = associar;
    bbDesassociar = desassociar;
    // The variable holds the bbCancela button. The second insertion looks up where the first one
    // landed, so the two buttons end up after it in this order.
    if (QPushButton* grava = botao(QStringLiteral("bbCancela")))
        if (auto* hl = qobject_cast<QBoxLayout*>(grava->parentWidget()->layout())) {
            hl->insertWidget(hl->indexOf(grava) + 1, associar);
            hl->insertWidget(hl->indexOf(associar) + 1, desassociar);
        }

    // Connected after the first row was selected, so building the screen does not start a search
    // from here.
    connect(pcRiscos, &QListWidget::currentRowChanged, this, [this] { pesquisa(); });
    connect(soEsocial, &QCheckBox::toggled, this, [this] {
        pesquisa();
        mePesquisa()->clear();
    });
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this, [this] { mePesquisa()->clear(); });
    // activated fires only when the user picks an entry, not when code changes the index. Filling
    // the boxes for a stored agent therefore does not replace the code on display.
    connect(cbRiscos, &QComboBox::activated, this, [this] { escolheGrupo(); });
    connect(cbClassificacao, &QComboBox::activated, this, [this] { escolheClassificacao(); });
    connect(incluiEx, &QPushButton::clicked, this, &TfrmAgentesCad::incluiExame);
    connect(eliminaEx, &QPushButton::clicked, this, &TfrmAgentesCad::eliminaExame);
    connect(associar, &QPushButton::clicked, this, &TfrmAgentesCad::associa);
    connect(desassociar, &QPushButton::clicked, this, &TfrmAgentesCad::desassocia);
    connect(converter, &QPushButton::clicked, this, &TfrmAgentesCad::converte);
    // The list's pop-up menu.
    grade()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* acAssocia = new QAction(QStringLiteral("Associar Risco Nocivo"), grade());
    auto* acDesassocia = new QAction(QStringLiteral("Desassocial Risco Nocivo"), grade());
    grade()->addAction(acAssocia);
    grade()->addAction(acDesassocia);
    // The menu entries use the same slots as the buttons, so the checks inside those slots serve
    // both ways in.
    connect(acAssocia, &QAction::triggered, this, &TfrmAgentesCad::associa);
    connect(acDesassocia, &QAction::triggered, this, &TfrmAgentesCad::desassocia);
}

// Keeps the row within the list of groups: with nothing selected the row is -1, which counts as
// the first group.
QChar TfrmAgentesCad::letraDoGrupo() const
{
    const int i = qBound(0, pcRiscos->currentRow(), int(R::grupos().size()) - 1);
    return R::grupos()[size_t(i)].letra;
}

// Goes through the list widget, whose change signal starts the search. Asking for the row that is
// already current therefore does nothing.
void TfrmAgentesCad::escolheAbaGrupo(int aba)
{
    pcRiscos->setCurrentRow(aba);
}

// Starts from the configured list on each call, so an earlier search leaves no trace. An ordering
// that comes with the condition is passed on as well, and without one the list keeps its own.
RegistryPesquisa::Lista TfrmAgentesCad::listaAtual() const
{
    P::Lista l = parametros().lista;
    if (m_condicao) {
        l.condicoesFixas = m_condicao->sql;
        l.parametros = m_condicao->parametros;
        if (!m_condicao->ordem.isEmpty())
            l.ordemAntes = { m_condicao->ordem };
    }
    return l;
}

void TfrmAgentesCad::pesquisa()
{
    // While a record is being edited the list is not reloaded under it. m_limpando ends the inner
    // call that the setText below can cause.
    if (editando() || m_limpando)
        return;
    const int item = cbPesquisa()->currentIndex();
    // The positions follow the order of p.itens in the constructor, so the two have to change
    // together.
    const auto modo = item == 1 ? R::ModoBusca::Codigo
        : item == 2             ? R::ModoBusca::CodigoEsocial
                                : R::ModoBusca::Descricao;
    QString texto = mePesquisa()->text();
    if (modo == R::ModoBusca::Codigo) {
        // Only digits stay in the box, the caret at the end.
        const QString limpo = R::textoBuscaCodigo(texto);
        if (limpo != texto) {
            m_limpando = true;
            mePesquisa()->setText(limpo);
            mePesquisa()->setCursorPosition(int(limpo.size()));
            m_limpando = false;
            texto = limpo;
        }
    }
    const auto cond
        = R::condicaoBusca({ letraDoGrupo(), static_cast<QCheckBox*>(cgAgentesSocial)->isChecked(), modo, texto });
    if (!cond)
        return; // the list stays as it was
    // Stored before the reload, because listaAtual reads the condition from this member.
    m_condicao = cond;
    recarrega();
}

void TfrmAgentesCad::antesDeAbrir()
{
    // Raised only, never lowered: see AgentesRegras.
    if (Instalacao::AJUSTA_GERADOR_AGENTE()) {
        try {
            R::ajustaGeradorAgente(conexao());
        } catch (const zk::Error&) {
            // The catalogue still opens; the next opening tries again.
        }
    }
    const QString codigo = m_dm.RiscoCompostoAAssociar_codigo.trimmed();
    // The risk waiting to be associated is kept in the shared data module. The same code decides
    // in associa whether the dialog opens or goes straight to its confirmation.
    pBannerRiscoAssociar->setVisible(!codigo.isEmpty());
    if (!codigo.isEmpty()) {
        pBannerRiscoAssociar->setText(
            QStringLiteral("Risco a Associar: %1 - %2").arg(codigo, m_dm.RiscoCompostoAAssociar_descricao.trimmed()));
        // The names are compared exactly, capitals and accents included. A group that is not one
        // of the three gets black text on white.
        const QString g = m_dm.RiscoCompostoAAssociar_grupo.trimmed();
        const QString fundo = g == QStringLiteral("QUÍMICOS") ? QStringLiteral("rgb(166,0,0)")
            : g == QStringLiteral("FÍSICOS")                  ? QStringLiteral("rgb(0,66,0)")
            : g == QStringLiteral("BIOLÓGICOS")               ? QStringLiteral("rgb(81,0,0)")
                                                              : QString();
        pBannerRiscoAssociar->setStyleSheet(fundo.isEmpty()
                ? QStringLiteral("QLabel { color: black; background: white; font-weight: bold; }")
                : QStringLiteral("QLabel { color: white; background: %1; font-weight: bold; }").arg(fundo));
    }
}

void TfrmAgentesCad::aposAbrir()
{
    {
        // Going back to the first row would start a search only if another row was current. With
        // the signal blocked, the call below makes it one search in either case.
        const QSignalBlocker b(pcRiscos);
        pcRiscos->setCurrentRow(0);
    }
    pesquisa();
    mePesquisa()->setFocus();
}

void TfrmAgentesCad::novoRegistro(zk::data::DataSet& ds)
{
    // Only the first key column is set here. The second comes from the generator registered in the
    // constructor.
    ds.setValue(kEmpresa, m_dm.sessao().IdEmpresaSel);
    ds.setValue(QStringLiteral("UNIDADE_DE_MEDIDA"), QStringLiteral("P"));
}

// A new row that is not stored yet counts as a record too, because editando() is enough. The
// methods that fill the page ask this before they read columns from registro().
bool TfrmAgentesCad::temRegistro()
{
    return registro().isOpen() && (editando() || !registro().isEmpty());
}

// Prefers the group selected in the box to the stored column, so the letter follows a choice that
// is not saved yet.
QChar TfrmAgentesCad::letraGravada() const
{
    const int i = cbRiscos->currentIndex();
    if (i >= 0 && i < int(R::grupos().size()))
        return R::grupos()[size_t(i)].letra;
    // No item (S, a legacy letter): the stored one stays.
    return letraDe(const_cast<TfrmAgentesCad*>(this)->registro().value(kRisco));
}

// Reads the group from cbRiscos, so that box has to be set first. Group E offers its subgroups,
// while every other group has its own title as the single entry.
void TfrmAgentesCad::preencheClassificacao(const QString& grupoEsocial)
{
    const QSignalBlocker b(cbClassificacao);
    cbClassificacao->clear();
    const int i = cbRiscos->currentIndex();
    if (i < 0 || i >= int(R::grupos().size()))
        return;
    const R::Grupo& g = R::grupos()[size_t(i)];
    if (g.letra == QLatin1Char('E')) {
        for (const auto& s : R::subgruposErgonomicos())
            cbClassificacao->addItem(s.titulo);
    } else {
        cbClassificacao->addItem(g.titulo);
    }
    const int sel = cbClassificacao->findText(R::classificacaoExibida(g.letra, grupoEsocial));
    // findText gives -1 for a text that is not among the entries, and qMax then selects the first
    // one instead of none.
    cbClassificacao->setCurrentIndex(qMax(0, sel));
}

// Shows the group side of the record. A new agent starts on the first group with that group's
// "other" code, while a stored one shows what its columns hold.
void TfrmAgentesCad::exibeGrupo()
{
    const bool ok = temRegistro();
    {
        const QSignalBlocker b(cbRiscos);
        cbRiscos->clear();
        // The shorter list still begins at the first group, so a position in the box remains an
        // index into R::grupos(), which letraGravada relies on.
        const int n = incluindo() ? 5 : int(R::grupos().size());
        for (int i = 0; i < n; ++i)
            cbRiscos->addItem(R::grupos()[size_t(i)].titulo);
        if (incluindo()) {
            CodRiscoeSocial->setText(R::grupos()[0].codigoOutros);
            cbRiscos->setCurrentIndex(0);
        } else {
            CodRiscoeSocial->setText(ok ? registro().value(kCodigo).toString().trimmed() : QString());
            // Stays -1 when the stored letter belongs to no group. The box then has no selection,
            // and letraGravada falls back on the stored letter.
            int sel = -1;
            const QChar letra = ok ? letraDe(registro().value(kRisco)) : QChar();
            for (int i = 0; i < n; ++i)
                if (R::grupos()[size_t(i)].letra == letra)
                    sel = i;
            cbRiscos->setCurrentIndex(sel);
        }
    }
    // Has to follow the block above, because the entries depend on the group just selected.
    preencheClassificacao(ok && !incluindo() ? registro().value(kGrupo).toString() : QString());
    // An agent without an eSocial code shows neither the classification nor the code cell.
    const bool comCodigo = !CodRiscoeSocial->text().isEmpty();
    zk::grid::FormBuilder::setFieldVisible(cbClassificacao, comCodigo);
    zk::grid::FormBuilder::setFieldVisible(frEsocial, comCodigo);
    lOutros->setVisible(R::codigoOutros(CodRiscoeSocial->text()));
}

// Follows the user's choice for a new agent only: it refills the classifications and takes the
// code of the first one. A stored agent keeps its group.
void TfrmAgentesCad::escolheGrupo()
{
    if (!incluindo())
        return;
    preencheClassificacao(QString());
    // When no classification is found the label becomes empty, and antesDeGravar stores whatever
    // the label shows.
    const auto cl = R::classificacaoNova(letraGravada(), 0);
    CodRiscoeSocial->setText(cl ? cl->codigoEsocial : QString());
    lOutros->setVisible(true);
}

void TfrmAgentesCad::escolheClassificacao()
{
    if (!incluindo())
        return;
    // An empty box has index -1, which qMax turns into the first subgroup.
    const auto cl = R::classificacaoNova(letraGravada(), qMax(0, cbClassificacao->currentIndex()));
    CodRiscoeSocial->setText(cl ? cl->codigoEsocial : QString());
}

// Takes the visibility from the stored code but the mark from the label, since a new agent has its
// code only in the label until it is saved. The label therefore has to be up to date before this
// runs.
void TfrmAgentesCad::mostraEsocial()
{
    const QString codigo = temRegistro() ? registro().value(kCodigo).toString().trimmed() : QString();
    zk::grid::FormBuilder::setFieldVisible(frEsocial, incluindo() || !codigo.isEmpty());
    lOutros->setVisible(R::codigoOutros(CodRiscoeSocial->text()));
}

// Brings the whole page in line with the record. exibeGrupo runs before mostraEsocial because it
// sets the label that the latter reads.
void TfrmAgentesCad::mostraManutencao()
{
    exibeGrupo();
    carregaExames();
    mostraNocivo();
    mostraEsocial();
    if (auto* l = findChild<zk::grid::LookupBox*>())
        l->refresh(false);
}

// Rebuilds the table from the database. Without a record, or when the read fails, the local list
// stays empty and the table is cleared, so the exams of another agent do not remain on view.
void TfrmAgentesCad::carregaExames()
{
    QList<R::ExameAgente> exames;
    if (temRegistro())
        protege([&] {
            exames
                = R::examesDoAgente(conexao(), registro().value(kEmpresa).toInt(), registro().value(kAgente).toInt());
        });
    dbgExames->setRowCount(int(exames.size()));
    for (int r = 0; r < exames.size(); ++r) {
        const auto& e = exames[r];
        // The order has to match the headings, and column 0 has to stay the exam's code, because
        // eliminaExame reads it back from there.
        QStringList v { e.exame, e.descricao };
        for (bool t : e.tipos)
            v << marca(t);
        v << QString::number(e.mesesAposAdmissao) << QString::number(e.mesesPeriodicidade);
        for (int c = 0; c < v.size(); ++c)
            dbgExames->setItem(r, c, new QTableWidgetItem(v[c]));
    }
}

void TfrmAgentesCad::mostraNocivo()
{
    const QString codigo = temRegistro() ? registro().value(kNocivo).toString().trimmed() : QString();
    lCodNocivo->setText(codigo);
    QString desc;
    // The agent's row holds only the code, so the text is fetched for each display. If that fails,
    // the code is shown without a description.
    if (!codigo.isEmpty())
        protege([&] { desc = AssociacaoNocivos::descricaoTabela24(conexao(), codigo); });
    lDescNocivo->setText(desc);
}

// Group and classification can be chosen only for a new agent. The description is open for a new
// agent too, and for a stored one when R::descricaoEditavel accepts its code.
void TfrmAgentesCad::aoMudarEstado(bool ed)
{
    cbRiscos->setEnabled(ed && incluindo());
    cbClassificacao->setEnabled(ed && incluindo());
    const QString codigo = temRegistro() ? registro().value(kCodigo).toString() : QString();
    dbmDescricao->setReadOnly(!ed || (!incluindo() && !R::descricaoEditavel(codigo)));
    // The association works on the stored row, so it is closed while editing. associa tests the
    // state again, because its menu entry is not disabled here.
    bbAssociar->setEnabled(!ed);
    bbPerigo->setEnabled(ed);
    bbIncluiExame->setEnabled(ed);
    bbEliminaExame->setEnabled(ed);
}

void TfrmAgentesCad::aoCarregarRegistro()
{
    mostraManutencao();
}

void TfrmAgentesCad::aoMudarAba(int aba)
{
    if (aba == 1)
        mostraManutencao();
    else
        mePesquisa()->setFocus();
}

// Prepares the page for a new row. exibeGrupo refills the boxes, so the group shown before is
// noted first and put back afterwards, and escolheGrupo then derives classification and code from
// it.
void TfrmAgentesCad::aoIncluir()
{
    const int posicao = cbRiscos->currentIndex();
    // Exams can be added from now on, before the agent itself is stored. With this number
    // aposGravar corrects their letter and aoCancelar discards them.
    m_novoAgente = registro().value(kAgente).toInt();
    exibeGrupo();
    // A group outside the five a new agent may take starts on the first.
    if (posicao > 0 && posicao < 5) {
        const QSignalBlocker b(cbRiscos);
        cbRiscos->setCurrentIndex(posicao);
    }
    // With the third group shown before, the code becomes that of the third; with the eighth,
    // which a new agent may not take, it becomes that of the first.
    escolheGrupo();
    zk::grid::FormBuilder::setFieldVisible(frEsocial, true);
    carregaExames();
    mostraNocivo();
    aoMudarEstado(true);
}

void TfrmAgentesCad::aoAlterar()
{
    // The text before the edit goes to the duplicate check in validaGravacao, which can then tell
    // an unchanged description from a new one.
    AgenteAlteracao = registro().value(kDescricao).toString();
    exibeGrupo();
    aoMudarEstado(true);
    const QString codigo = registro().value(kCodigo).toString().trimmed();
    zk::grid::FormBuilder::setFieldVisible(frEsocial, !codigo.isEmpty());
}

// Where the description is read-only, the focus starts on the proposed measures. The null test
// covers a call made before the fields are built.
QWidget* TfrmAgentesCad::primeiroCampo() const
{
    if (!dbmDescricao)
        return RegistryScreen::primeiroCampo();
    return dbmDescricao->isReadOnly() ? static_cast<QWidget*>(dbmMedidas) : dbmDescricao;
}

void TfrmAgentesCad::aoCancelar()
{
    // The exams of a new agent were already written, but the agent will not be, so they would be
    // left without an owner.
    if (m_novoAgente > 0) {
        const int id = m_novoAgente;
        // Reset before the database call, so a failure there does not carry the number over to a
        // later save or cancel.
        m_novoAgente = 0;
        protege([&] { R::descartaExamesSemAgente(conexao(), m_dm.sessao().IdEmpresaSel, id); });
    }
    mostraManutencao();
}

bool TfrmAgentesCad::validaGravacao()
{
    return validaPelasRegras(
        [this] {
            const QString descricao = registro().value(kDescricao).toString();
            if (descricao.trimmed().isEmpty())
                throw zk::ValidationError(QStringLiteral("Favor informar a Descrição do Agente."), kDescricao);
            // The letter comes from the box, so a new agent is checked within the group just
            // chosen, although antesDeGravar has not written it to the row yet. A new agent passes
            // no earlier description.
            R::verificaDuplicado(conexao(), registro().value(kEmpresa).toInt(), letraGravada(), descricao,
                incluindo() ? QString() : AgenteAlteracao);
        },
        [this](const QString&) { return dbmDescricao; });
}

// Writes the columns that no field is bound to. For a new agent they come from the boxes and the
// code label; for a stored one R::ajustesDaAlteracao returns the columns to set, which are copied
// one by one.
void TfrmAgentesCad::antesDeGravar()
{
    auto& r = registro();
    const QChar letra = letraGravada();
    const QString descricao = r.value(kDescricao).toString();
    // The letter is null when neither the box nor the row names a group, and the column is then
    // left as it is.
    if (!letra.isNull())
        r.setValue(kRisco, QString(letra));
    if (incluindo()) {
        r.setValue(kCodigo, CodRiscoeSocial->text());
        r.setValue(kGrupo, cbClassificacao->currentText());
        r.setValue(QStringLiteral("DESCRICAO_ORDENADA"), R::descricaoOrdenada(descricao));
        return;
    }
    const QVariantMap a
        = R::ajustesDaAlteracao(letra, r.value(kCodigo).toString(), r.value(kGrupo).toString(), descricao);
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        r.setValue(it.key(), it.value());
}

void TfrmAgentesCad::aposGravar()
{
    if (m_novoAgente > 0) {
        const int id = m_novoAgente;
        m_novoAgente = 0;
        // Each exam was stored with the group selected at that moment. If one was added under the
        // first group and the agent was then saved under the third, the exam has to take the third
        // group's letter.
        protege([&] {
            R::ajustaLetraDosExames(
                conexao(), registro().value(kEmpresa).toInt(), id, letraDe(registro().value(kRisco)));
        });
    }
    mostraManutencao();
    aoMudarEstado(false);
}

QString TfrmAgentesCad::verificaEliminacao()
{
    // An empty text means that nothing stands in the way; any other text is the reason for
    // refusing the delete.
    return R::impedimentoEliminacao(conexao(), registro().value(kAgente).toInt()).value_or(QString());
}

// Lets the user choose an exam and writes it at once, without waiting for the agent's own save.
// That is why a cancelled new agent needs the clean-up in aoCancelar.
void TfrmAgentesCad::incluiExame()
{
    if (!editando())
        return;
    R::ExameAgente e;
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        if (auto* r = qobject_cast<RegistryScreen*>(w))
            r->mostraSelecao(true);
    };
    // Fills the local e by reference, so it may run only while Telas::abre below is at work. The
    // cast passes over a screen of another type.
    a.lido = [&e](QWidget* w) {
        if (auto* b = qobject_cast<TfrmExamesBusca*>(w)) {
            const QList<bool> t = b->tiposMarcados();
            // Copies at most five marks. If the screen returns fewer, the others keep the value
            // they had.
            for (int i = 0; i < 5 && i < t.size(); ++i)
                e.tipos[size_t(i)] = t[i];
            // The boxes give positions, not months; the search screen converts them itself, so the
            // order of its entries need not be known here.
            e.mesesAposAdmissao = TfrmExamesBusca::meses(b->itemAposAdmissao());
            e.mesesPeriodicidade = TfrmExamesBusca::meses(b->itemPeriodicidade());
        }
    };
    e.exame = Telas::abre(Chaves::ExamesBusca, this, a).value_or(QString()).trimmed();
    // A search closed without a choice gives an empty code, and nothing is written.
    if (e.exame.isEmpty())
        return;
    try {
        R::incluiExame(
            conexao(), registro().value(kEmpresa).toInt(), registro().value(kAgente).toInt(), letraGravada(), e);
    } catch (const zk::ValidationError& v) {
        // A refusal by the rules brings its own text for the user, so it is shown without the
        // advice to try again that the other errors get.
        Dialogos::erro(v.message());
        return;
    } catch (const zk::Error& x) {
        // The agent stays in editing; nothing of the exam was written.
        Dialogos::erro(QStringLiteral("O exame não pôde ser incluído. Tente novamente.\n") + x.message());
        return;
    }
    carregaExames();
}

void TfrmAgentesCad::eliminaExame()
{
    // Without a current row this is -1. Together with the test for a missing cell, it keeps the
    // code below from reading an item that is not there.
    const int r = dbgExames->currentRow();
    if (!editando() || r < 0 || !dbgExames->item(r, 0))
        return;
    const QString exame = dbgExames->item(r, 0)->text();
    // When the delete fails the table stays as it was; it is read again only after success.
    if (!protege([&] {
            R::eliminaExame(conexao(), registro().value(kEmpresa).toInt(), registro().value(kAgente).toInt(), exame);
        }))
        return;
    carregaExames();
}

// Returns a copy of the row, so the actions can still use its key after a dialog or a reload has
// changed the list. An empty list gives no row.
std::optional<QVariantMap> TfrmAgentesCad::agenteAtual()
{
    const int row = linhaAtual();
    if (row < 0 || lista().rowCount() == 0)
        return std::nullopt;
    return lista().rowValues(row);
}

void TfrmAgentesCad::recarregaAgente(const QVariantMap& linha)
{
    // The agent is found again by both key columns, since its place in the list may change with
    // the reload.
    const QVariantMap chave { { kEmpresa, linha.value(kEmpresa) }, { kAgente, linha.value(kAgente) } };
    protege([&] { recarregaPelaChave(chave, false); });
}

void TfrmAgentesCad::associa()
{
    if (editando())
        return;
    const auto agente = agenteAtual();
    if (!agente)
        return;
    {
        // The inner block destroys the dialog before the list is reloaded.
        TfrmAgentesCadAssocNocivos d(m_dm, this);
        d.defineAgente(agente->value(kEmpresa).toInt(), agente->value(kAgente).toInt());
        if (m_dm.RiscoCompostoAAssociar_codigo.trimmed().isEmpty())
            d.exec();
        else
            d.confirma(); // only its questions and messages show
    }
    // Reloaded in either case, because the outcome of the dialog is not looked at and the row may
    // have changed.
    recarregaAgente(*agente);
}

void TfrmAgentesCad::desassocia()
{
    if (editando())
        return;
    const auto agente = agenteAtual();
    if (!agente)
        return;
    const QString pergunta = QStringLiteral("Confirma a desassociação desse risco: ")
        + agente->value(kDescricao).toString().toUpper() + QStringLiteral(" ?");
    if (Dialogos::pergunta(
            QStringLiteral("Atenção"), pergunta, Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    // An error ends the method before the message of success and the reload, so the list keeps
    // showing the association.
    try {
        AssociacaoNocivos::desassocia(conexao(), agente->value(kEmpresa).toInt(), agente->value(kAgente).toInt());
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("O agente não pôde ser desassociado. Tente novamente."));
        return;
    }
    Dialogos::informacao(QStringLiteral("Agente desassociado com sucesso."));
    recarregaAgente(*agente);
}

// Moves an agent without an eSocial code to the "other" entry of its group. An agent that has a
// code is refused first, then a group that R::recusaConversao turns down, and nothing is written
// before both tests have passed.
void TfrmAgentesCad::converte()
{
    if (editando())
        return;
    const auto agente = agenteAtual();
    if (!agente)
        return;
    if (!agente->value(kCodigo).toString().trimmed().isEmpty()) {
        Dialogos::erro(R::kConversaoComCodigo);
        return;
    }
    const QChar letra = letraDe(agente->value(kRisco));
    if (const QString recusa = R::recusaConversao(letra); !recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    // Only group E has subgroups to choose from, and the other groups pass 0. Leaving the dialog
    // without accepting gives up the conversion.
    int subgrupo = 0;
    if (letra == QLatin1Char('E')) {
        TfrmSelOutrosErgonomico d(this);
        if (d.exec() != QDialog::Accepted)
            return;
        subgrupo = d.subgrupo();
    }
    try {
        R::converteParaOutros(conexao(), agente->value(kEmpresa).toInt(), agente->value(kAgente).toInt(), subgrupo);
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("O agente não pôde ser convertido. Tente novamente.\n") + e.message());
        return;
    }
    recarregaAgente(*agente);
}

RegistryScreen::ListaImpressao TfrmAgentesCad::montaImpressao()
{
    ListaImpressao l;
    l.tituloVisualizador = QStringLiteral("Listagem de Agentes");
    l.tituloRelatorio = QStringLiteral("LISTAGEM DE AGENTES");
    l.colunas = { QStringLiteral("Código"), QStringLiteral("Descrição") };
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    QList<R::LinhaListagem> linhas;
    try {
        // Reads by the company of the session alone: the group, the mark and the text of the
        // screen's search are not passed on.
        linhas = R::listagem(conexao(), m_dm.sessao().IdEmpresaSel);
    } catch (...) {
        // Ends the wait notice before the error travels on, and the bare throw hands the same
        // exception to the caller.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    int anterior = -1;
    for (const auto& x : linhas) {
        ListaImpressao::Linha linha;
        linha.grupo = R::tituloListagem(x.letra);
        // The number appears only on the first of several lines in a row for the same agent: 15,
        // 15, 16 prints as 15, blank, 16. The first line differs from the starting -1, so it shows
        // its number.
        linha.valores << (x.idAgente == anterior ? QString() : QString::number(x.idAgente)) << x.descricao;
        anterior = x.idAgente;
        l.linhas << linha;
    }
    // Counts printed lines, so an agent spread over two lines adds 2 to the total.
    l.resumo = QStringLiteral("Total de Registros: %1").arg(l.linhas.size());
    return l;
}
