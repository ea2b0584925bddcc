/*
 * Drives the editor of one medical record: it builds the pages, shows an OpenRecord in the
 * controls, and carries the edits back for saving and printing. The constructor builds the widgets
 * without a record; abreNova, abreExistente or the first showEvent then puts one in m_ficha, and
 * mostraFicha fills the controls from it. Risks, exams and ICD codes live in the record, so their
 * handlers change it there and call preencheGrades to draw the grids again, while plain fields
 * wait in the controls until colhe copies them over. Handlers that test m_carregando stay quiet
 * while code sets their controls. gravaEImprime chains grava, the print service and accept, and
 * done asks about pending edits unless m_fechando is already set.
 */
#include "medical_record/screens/FichaMedicaCad.h"

#include "medical_record/GravacaoFicha.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/RegistroServicos.h"
#include "core/ServicosImpressaoFicha.h"
#include "core/Variantes.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/ExamesFicha.h"
#include "medical_record/ExamesLote.h"
#include "medical_record/FichasEmpregado.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/ProximoPeriodico.h"
#include "medical_record/ResultadoExames.h"
#include "medical_record/TiposFicha.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/EmpregadoListaChamada.h"
#include "medical_record/screens/MensagensGravacao.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace Sql = zk::data::Sql;

namespace {

// The call list of the day is on the screen (it opened this editor).
bool listaChamadaAberta()
{
    // Searches the application's top-level windows rather than taking a flag from the caller. The
    // window must also be visible, so a call list that still exists but is hidden does not count.
    const QWidgetList janelas = QApplication::topLevelWidgets();
    return std::any_of(janelas.cbegin(), janelas.cend(),
        [](QWidget* w) { return w->isVisible() && qobject_cast<TfrmEmpregadoListaChamada*>(w) != nullptr; });
}

// The position is the link to the data: entry k titles dbmMemo[k], which mostraFicha and colhe tie
// to column FICHA_MEMO plus k + 1 in two digits. Entry 9, "10 - Aparelho Respiratório", therefore
// stands over FICHA_MEMO10, and moving an entry would put its title over another column's text.
const char* const kTitulosMemo[14]
    = { "01 - Queixa Ocupacional", "02 - Funções Anteriores", "03 - Doenças Pregressas", "04 - Antecedentes Familiares",
          "05 - Cabeça / Pescoço", "06 - Aparelho Circulatório/Respiratório", "07 - Aparelho Digestivo/Geniturinário",
          "08 - Aparelho Genitourinário", "09 - Aparelho Ósteo-Muscular", "10 - Aparelho Respiratório",
          "11 - Membros Inferiores", "12 - Fraturas / Luxações", "13 - Sistema Nervoso", "14 - Conclusão" };

// Object names of the twelve statements, in the packed order.
const char* const kNomesAptidao[12]
    = { "cgEquilibrio", "cgMaquinasMoveis", "cgAlimentos", "cgPNE", "cgEletricidade", "cgVeiculo", "cgTrabalhoQuente",
          "cgMaquinasPesadas", "cgVeiculoGrande", "cgInaptoEletricidade", "cgPlataformaAerea", "cgAlturaInterno" };

// The statements the disabled-person report excludes (packed order).
constexpr int kExcluidasPeloPNE[9] = { 0, 2, 4, 5, 6, 7, 8, 9, 10 };

// A null or invalid value gives an empty text, so a missing weight does not show as zero. Other
// values are written the Brazilian way with a fixed number of decimals: 72.5 with casas = 3
// becomes "72,500". leNumero reads the same notation back.
QString numero(const QVariant& v, int casas)
{
    if (v.isNull() || !v.isValid())
        return QString();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', casas);
}

// The inverse of numero: blank text gives a null QVariant, so a field the user clears is stored as
// null and not as 0. Text that is no number also gives null, without a message.
QVariant leNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    // The Brazilian reading comes first, so "72,5" gives 72.5. Text the locale refuses gets a
    // second reading with commas turned into dots, where the dot is the decimal mark.
    double d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

// A label for a value of the record. Its text can be selected with the mouse, so the user can copy
// a CPF or a name from it, which a plain QLabel does not allow.
QLabel* valor(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The common look of the grids: read-only cells, whole-row selection, one row at a time. The
// handlers rely on the single selection, because they act on currentRow(). NoEditTriggers stops
// typing in the cells but not the ticking of a check box, which the exam grid uses in its first
// column.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* g = new QTableWidget(0, colunas.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    zk::grid::widenToTitles(g);
    return g;
}

// Puts a new item in each cell, and the table deletes the item it replaces. Colours and check
// marks of the old row go with it, so callers set them after this call. The row must already
// exist, which is why setRowCount comes first.
void linha(QTableWidget* g, int r, const QStringList& textos)
{
    for (int c = 0; c < textos.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(textos[c]));
}

// The colours of an agent's row by its group letter; other letters keep the grid's.
void coreLetra(QTableWidget* g, int r, const QString& letra)
{
    // Each pair holds the text colour first and the background second; the loop below reads them
    // as first and second.
    static const QMap<QString, std::pair<QColor, QColor>> cores = {
        { QStringLiteral("F"), { Qt::white, QColor(0, 66, 0) } },
        { QStringLiteral("Q"), { Qt::white, QColor(166, 0, 0) } },
        { QStringLiteral("B"), { Qt::white, QColor(81, 0, 0) } },
        { QStringLiteral("E"), { Qt::yellow, Qt::black } },
        { QStringLiteral("X"), { Qt::white, QColor(0, 0, 79) } },
    };
    // A letter outside the map, such as "R", leaves the row alone. No colour of an earlier row can
    // remain, because linha has just replaced the items.
    const auto it = cores.constFind(letra);
    if (it == cores.constEnd())
        return;
    for (int c = 0; c < g->columnCount(); ++c)
        if (QTableWidgetItem* i = g->item(r, c)) {
            i->setForeground(it->first);
            i->setBackground(it->second);
        }
}

// The red of the risk and exam lines, dark enough for white text (4.5:1).
const QColor kVermelho(200, 0, 0);

// An invalid QDate, which is what a null column turns into, gives an empty text.
QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The error callback handed to the form builders here, so what they report appears in the same
// message box as the editor's own errors.
void erroFicha(const QString& m)
{
    Dialogos::erro(m);
}

// A push button laid out by the form.
QPushButton* botao(zk::grid::FormBuilder& fb, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, fb.area());
    b->setObjectName(QString::fromLatin1(nome));
    fb.add(b, QString());
    return b;
}

QRadioButton* radio(zk::grid::FormBuilder& fb, const QString& nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, fb.area());
    r->setObjectName(nome);
    fb.add(r, QString());
    return r;
}

// A titled group of radio buttons in one row; each button lands in its member.
struct Radio {
    // Address of the pointer member that receives the button. The member holds no usable button
    // until grupoDeRadios has run, so signals are connected after that call.
    QRadioButton** membro;
    const char* nome;
    const char* texto;
};
// The buttons of one group share a parent, and Qt makes radio buttons with the same parent exclude
// each other. Situation and attendance status therefore need a box each: in one common parent,
// choosing "Apto" would untick "Atendido". Titles and captions are decoded as UTF-8 because of
// their accents, object names as Latin-1.
QGroupBox* grupoDeRadios(QWidget* pai, const char* nome, const char* titulo, std::initializer_list<Radio> radios)
{
    auto* g = new QGroupBox(QString::fromUtf8(titulo), pai);
    g->setObjectName(QString::fromLatin1(nome));
    zk::grid::FormBuilder fb(g, 1, erroFicha);
    fb.beginCell(QString());
    for (const Radio& r : radios)
        *r.membro = radio(fb, QString::fromLatin1(r.nome), QString::fromUtf8(r.texto));
    return g;
}

// The room left in a row of boxes side by side, so they keep their widths.
QWidget* folga(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

// A fixed gap between boxes side by side.
QWidget* espaco(QWidget* pai, int largura)
{
    auto* w = new QWidget(pai);
    w->setFixedWidth(largura);
    return w;
}

// A line of text on a coloured band (the risks and exams of the conclusion).
QLabel* faixaColorida(QWidget* pai, const char* nome)
{
    // setAutoFillBackground is what makes the band visible: a label does not paint its palette's
    // Window colour otherwise. rotuloRiscos and preencheGrades choose red or green later by
    // changing that palette colour.
    QLabel* l = valor(pai, nome);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    l->setMargin(3);
    return l;
}

// The row of a form that holds `w` takes the height left (a list that
// fills its page); the form's other rows keep theirs.
void estica(QWidget* area, QWidget* w)
{
    // indexOf finds a widget only when it sits directly in this grid layout. For anything else, or
    // an area without a grid layout, the function returns with no change, so the widget must be
    // added first and a widget inside a cell has to be passed as the cell's own container.
    auto* g = qobject_cast<QGridLayout*>(area->layout());
    const int i = g && w ? g->indexOf(w) : -1;
    if (i < 0)
        return;
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, r == linha ? 1 : 0);
}

// The label the form gave to `w`.
QLabel* rotuloDe(QWidget* area, QWidget* w)
{
    // Finds the label through its buddy link, the link the form builder makes between a caption
    // and its control. The result is null when no label points to the control, so callers that use
    // it at once need a control added with a caption.
    for (QLabel* l : area->findChildren<QLabel*>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

// A page of `pai` that holds a tab widget of its own, filling it.
QTabWidget* abas(QTabWidget* pai, const QString& titulo, const char* nomePagina, const char* nomeAbas)
{
    // The page is created without a parent, and addTab gives it to the outer tab widget, which
    // then owns it. mostraFicha uses the inner tab widget's parentWidget() to look up the tab's
    // index, so no other container may come between the two.
    auto* pag = new QWidget;
    pag->setObjectName(QString::fromLatin1(nomePagina));
    auto* t = new QTabWidget(pag);
    t->setObjectName(QString::fromLatin1(nomeAbas));
    {
        zk::grid::FormBuilder fb(pag, 1, erroFicha);
        fb.grid()->setContentsMargins(0, 0, 0, 0);
        fb.add(t, QString());
    }
    estica(pag, t);
    pai->addTab(pag, titulo);
    return t;
}

} // namespace

// Only builds the window. m_ficha stays empty until one of the openers runs, which is why so many
// methods below begin by testing it.
TfrmFichaMedicaCad::TfrmFichaMedicaCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaCad"));
    setWindowTitle(QStringLiteral("Ficha Médica (A.S.O.)"));
    monta();
    // Enter moves on from every control, buttons too; Esc moves back.
    NavegacaoTeclas::instala(this, NavegacaoTeclas::Botoes::Movem);
}

// Defined here, where OpenRecord is a complete type, as the destruction of the std::unique_ptr in
// m_ficha requires.
TfrmFichaMedicaCad::~TfrmFichaMedicaCad() = default;

// The order of the page builders fixes the tab numbers. In pcPrincipal, 0 is Dados Gerais, 1
// Anamnese, 2 Finalização and 3 Homologação; in pcConclusaoDetalhe, 0 is Conclusão, 1 Riscos, 2
// Exames, 3 Observações and 4 Parceira. ProcessaPaginasVisiveis and others address the tabs by
// these numbers, so a new or moved page means changing them too.
void TfrmFichaMedicaCad::monta()
{
    // The identification on top, the pages filling the window, the buttons under them.
    zk::grid::FormBuilder fb(this, 1, erroFicha);
    fb.grid()->setContentsMargins(6, 6, 6, 6);
    fb.grid()->setVerticalSpacing(4);
    fb.add(montaIdentificacao(), QString());
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    fb.add(pcPrincipal, QString());
    montaDadosGerais();
    montaAnamnese();
    pcConclusaoDetalhe = abas(pcPrincipal, QStringLiteral("Finalização"), "tsFinalizacao", "pcConclusaoDetalhe");
    montaConclusao();
    montaRiscos();
    montaExames();
    montaObservacoes();
    montaParceira();
    montaHomologacao();
    // Each arrival at the anamnesis starts at its top: first inner page, scroll bar at zero,
    // cursor in the first memo when it is enabled. The page is recognised by its title, so a new
    // caption must be changed here as well. The connection comes after the pages are built,
    // because adding the first tab already emits currentChanged.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcPrincipal->tabText(i) != QLatin1String("Anamnese"))
            return;
        pcAnamnese->setCurrentIndex(0);
        if (sbAnamnese)
            sbAnamnese->verticalScrollBar()->setValue(0);
        if (dbmMemo[0]->isEnabled())
            dbmMemo[0]->setFocus();
    });
    fb.add(montaBarra(), QString());
    estica(this, pcPrincipal);

    // The whole main window: maximised, the window manager leaves its title
    // bar and the bottom button row on the screen.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The record's identification, four label+value pairs a row, and the band
// of the exam type, its date and the client under it.
QWidget* TfrmFichaMedicaCad::montaIdentificacao()
{
    auto* topo = new QWidget(this);
    zk::grid::FormBuilder ft(topo, 1, erroFicha);
    ft.grid()->setContentsMargins(0, 0, 0, 0);
    ft.grid()->setVerticalSpacing(4);
    auto* ident = new QGroupBox(QStringLiteral("Identificação"), this);
    ident->setObjectName(QStringLiteral("pnlIdentificacao"));
    {
        zk::grid::FormBuilder fb(ident, 4, erroFicha);
        fb.grid()->setContentsMargins(6, 2, 6, 2);
        fb.grid()->setVerticalSpacing(1);
        // Each row names a member by address, and the loop stores the new label in it. The order
        // is the reading order on the screen: twelve entries at four a row make three rows, the
        // second starting with "Nascimento:".
        const struct {
            const char* rotulo;
            QLabel** campo;
            const char* nome;
        } itens[] = { { "Cliente:", &lCliente, "lCliente" }, { "Ficha:", &lFicha, "lFicha" },
            { "Código especial:", &lCodigoEspecial, "lCodigoEspecial" }, { "Empregado:", &lEmpregado, "lEmpregado" },
            { "Nascimento:", &lNascimento, "lNascimento" }, { "CPF:", &lCPF, "lCPF" }, { "NIS/NIT:", &lNIS, "lNIS" },
            { "Data do exame:", &lDataExame, "lDataExame" }, { "Sexo:", &lSexo, "lSexo" },
            { "Idade:", &lIdade, "lIdade" }, { "Função:", &lFuncao, "lFuncao" }, { "Setor:", &lSetor, "lSetor" } };
        for (const auto& it : itens) {
            *it.campo = valor(ident, it.nome);
            fb.add(*it.campo, QString::fromUtf8(it.rotulo));
        }
    }
    ft.add(ident, QString());
    ft.beginCell(QString());
    pnlTipoExame = valor(topo, "pnlTipoExame");
    QFont f = pnlTipoExame->font();
    f.setBold(true);
    pnlTipoExame->setFont(f);
    pnlDataExame = valor(topo, "pnlDataExame");
    pnlCliente = valor(topo, "pnlCliente");
    for (QLabel* l : { pnlTipoExame, pnlDataExame, pnlCliente })
        ft.add(l, QString());
    ft.endCell();
    return topo;
}

void TfrmFichaMedicaCad::montaDadosGerais()
{
    // scrollPage makes the page and its tab together, so this call is also what gives Dados Gerais
    // the first position.
    QWidget* pag = zk::grid::FormBuilder::scrollPage(
        pcPrincipal, QStringLiteral("Dados Gerais"), QStringLiteral("tsDadosGerais"));
    zk::grid::FormBuilder fb(pag, 2, erroFicha);
    dbeLocal = fb.text({ .name = "dbeLocal", .label = "Local", .length = 50 });
    fb.newRow();
    dbeDataRetorno = fb.date({ .name = "dbeDataRetorno", .label = "Próximo Periódico:" });
    lPeriodicidade = new QLabel(pag);
    lPeriodicidade->setObjectName(QStringLiteral("lPeriodicidade"));
    fb.add(lPeriodicidade, QStringLiteral("Periodicidade"));
    fb.newRow();
    bbDica = new QPushButton(QStringLiteral("&Dica para cálculo"), pag);
    bbDica->setObjectName(QStringLiteral("bbDica"));
    fb.add(bbDica, QString());
    // Two hints on what the next periodic date is based on. Both start hidden, and
    // ProcessaImgDicas shows at most one of them for the record that is open.
    imgDicaSeisMeses = new QLabel(QStringLiteral("Base: audiometria a cada seis meses"), pag);
    imgDicaSeisMeses->setObjectName(QStringLiteral("imgDicaSeisMeses"));
    imgDicaPCMSO = new QLabel(QStringLiteral("Base: periodicidade do PCMSO"), pag);
    imgDicaPCMSO->setObjectName(QStringLiteral("imgDicaPCMSO"));
    fb.add(imgDicaSeisMeses, QString());
    fb.add(imgDicaPCMSO, QString());
    imgDicaSeisMeses->hide();
    imgDicaPCMSO->hide();
    connect(bbDica, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::DicaCalculoRetorno, this); });
    fb.newRow();
    // The agreement billing: the guide's values and whether to bill.
    gbConvenio = new QGroupBox(QStringLiteral("Faturamento por convênio"), pag);
    gbConvenio->setObjectName(QStringLiteral("gbConvenio"));
    {
        zk::grid::FormBuilder g(gbConvenio, 1, erroFicha);
        const struct {
            const char* rotulo;
            QLabel** campo;
            const char* nome;
        } conv[]
            = { { "Convênio:", &lConvenio, "lConvenio" }, { "Qtd. exames da guia:", &lQtdExamesGuia, "lQtdExamesGuia" },
                  { "Número da guia:", &lNumeroGuia, "lNumeroGuia" } };
        for (const auto& cv : conv) {
            *cv.campo = valor(gbConvenio, cv.nome);
            g.add(*cv.campo, QString::fromUtf8(cv.rotulo));
        }
        // Index and stored value differ: index 0 is "Faturar" with value 1, index 1 is "Não
        // Faturar" with value 2. mostraFicha, faturamentoMudou and grava all work with the index,
        // and -1 means no choice yet.
        cbFaturar = g.options({ .name = "cbFaturar", .label = "Faturamento:" },
            { { QStringLiteral("Faturar"), 1 }, { QStringLiteral("Não Faturar"), 2 } });
    }
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so showing a
    // record cannot set off the change of exam results in faturamentoMudou.
    connect(cbFaturar, &QComboBox::activated, this, &TfrmFichaMedicaCad::faturamentoMudou);
    fb.add(gbConvenio, QString(), 2);
    gbConvenio->hide();
}

void TfrmFichaMedicaCad::montaAnamnese()
{
    pcAnamnese = abas(pcPrincipal, QStringLiteral("Anamnese"), "tsAnamnese", "pcAnamnese");
    QWidget* pront
        = zk::grid::FormBuilder::scrollPage(pcAnamnese, QStringLiteral("Prontuário"), QStringLiteral("tsProntuario"));
    // scrollPage returns the inner page. A scroll area keeps its content inside a viewport, so the
    // area is two parents up. If the cast finds no QScrollArea the member is null, and the handler
    // in monta tests it before scrolling.
    sbAnamnese = qobject_cast<QScrollArea*>(pront->parentWidget() ? pront->parentWidget()->parentWidget() : nullptr);
    zk::grid::FormBuilder fb(pront, 5, erroFicha);
    dbePeso = fb.number({ .name = "dbePeso", .label = "Peso (kg)", .length = 9, .decimals = 3 });
    dbeAltura = fb.number({ .name = "dbeAltura", .label = "Altura (cm)", .length = 5 });
    dbePressaoX = fb.number({ .name = "dbePressaoX", .label = "Pressão (mm/Hg)", .length = 4 });
    dbePressaoY = fb.number({ .name = "dbePressaoY", .label = "por", .length = 4 });
    dbeFrequencia = fb.number({ .name = "dbeFrequencia", .label = "Freq. cardíaca (bpm)", .length = 4 });
    // editingFinished comes when the field is left or Enter is pressed, so the index is not
    // computed from a half-typed weight.
    for (QLineEdit* e : { dbePeso, dbeAltura })
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!m_carregando)
                CalculaIMC();
        });
    // The index with the scale of its bands, lit by Liga.
    fb.beginCell(QString(), 5);
    lIMC = valor(pront, "lIMC");
    lIMC->setText(QStringLiteral("IMC: "));
    // Reserves the width of a four-digit index, so the scale beside it does not move sideways as
    // the value grows from "IMC: " to a full number.
    lIMC->setMinimumWidth(lIMC->fontMetrics().horizontalAdvance(QStringLiteral("IMC: 8888")));
    fb.add(lIMC, QString());
    // The position of a label in the scale is the class number that EditorFicha::CalculaIMC
    // returns, because Liga lights the label whose index equals it.
    for (int k = 0; k < 8; ++k) {
        auto* led = new QLabel(EditorFicha::legendasIMC()[k], pront);
        led->setObjectName(QStringLiteral("ledIMC%1").arg(k));
        led->setAlignment(Qt::AlignCenter);
        led->setFrameShape(QFrame::Box);
        led->setMargin(2);
        ledIMC[k] = led;
        fb.add(led, QString());
    }
    fb.add(folga(pront), QString());
    fb.endCell();
    // No label has index -1, so this switches the whole scale off. It has to follow the loop,
    // since Liga touches all eight labels.
    Liga(-1);
    grdExamesAnamnese = grade(pront, "grdExamesAnamnese",
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Resultado") });
    zk::grid::growColumn(grdExamesAnamnese, 1);
    // Room for five lines of text plus 12 pixels for header space and frame; longer lists scroll
    // inside the grid, and the memos below keep their place.
    grdExamesAnamnese->setFixedHeight(grdExamesAnamnese->fontMetrics().lineSpacing() * 5 + 12);
    fb.add(grdExamesAnamnese, QStringLiteral("Exames complementares da ficha"), 5);
    // Names carry the number in two digits, from dbmMemo01 for k = 0 to dbmMemo14 for k = 13, in
    // step with the FICHA_MEMO columns.
    for (int k = 0; k < 14; ++k) {
        QPlainTextEdit* m = fb.memo({ .name = QStringLiteral("dbmMemo%1").arg(k + 1, 2, 10, QLatin1Char('0')),
                                        .label = QString::fromUtf8(kTitulosMemo[k]),
                                        .span = 5 },
            3);
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 12);
        dbmMemo[k] = m;
    }
}

void TfrmFichaMedicaCad::montaConclusao()
{
    QWidget* conc = zk::grid::FormBuilder::scrollPage(
        pcConclusaoDetalhe, QStringLiteral("Conclusão"), QStringLiteral("tsConclusao"));
    zk::grid::FormBuilder fb(conc, 1, erroFicha);
    rgApto = grupoDeRadios(conc, "rgApto", "Situação",
        { { &rbApto, "rbApto", "Apto" }, { &rbInapto, "rbInapto", "Inapto" },
            { &rbAguardando, "rbAguardando", "Aguardando Resultado" } });
    // Moving from one button to another emits toggled twice, once for the button that goes off and
    // once for the one that comes on. Testing on makes escolhaAptoMudou run once per choice, after
    // the new button is set.
    for (QRadioButton* rb : { rbApto, rbInapto, rbAguardando })
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_carregando)
                escolhaAptoMudou();
        });
    fb.add(rgApto, QString());
    rgStatusAtendimento = grupoDeRadios(conc, "rgStatusAtendimento", "Status do Atendimento",
        { { &rbPorAtender, "rbPorAtender", "Por atender" }, { &rbALiberarAso, "rbALiberarAso", "A liberar Aso" },
            { &rbAtendido, "rbAtendido", "Atendido" } });
    fb.add(rgStatusAtendimento, QString());
    fb.beginCell(QString());
    dbeDataConclusao = fb.date({ .name = "dbeDataConclusao", .label = "Data da Conclusão" });
    fb.add(espaco(conc, 20), QString());
    // Starts without items: AlimentaComboBoxMedico fills it from the examiners of the open record.
    cbMedicoAtual = fb.options({ .name = "cbMedicoAtual", .label = "Médico Examinador" }, {});
    fb.endCell();
    cbMedicoAtual->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbMedicoAtual->setMinimumContentsLength(40);
    // The next periodic date depends on the conclusion date, so a new conclusion date empties it
    // at once. It is filled again when the field is left, through dataConclusaoSaiu. While a
    // record is loading, the stored next date must survive, hence the test.
    connect(dbeDataConclusao, &zk::grid::DateEdit::dateChanged, this, [this] {
        if (!m_carregando)
            dbeDataRetorno->setDate(QDate());
    });
    connect(dbeDataConclusao, &QLineEdit::editingFinished, this, [this] {
        if (!m_carregando)
            dataConclusaoSaiu();
    });
    cgAsoModeloCliente = fb.check({ .name = "cgAsoModeloCliente", .label = "Emitir ASO no modelo do cliente" });
    cgAsoModeloCliente->hide();
    cgImprimirAptoASO = fb.check({ .name = "cgImprimirAptoASO", .label = "Imprimir APTO no ASO." });
    cgImprimirAptoASO->hide();
    fb.beginCell(QString());
    cgMedCoordenadorAsoAvulso
        = fb.check({ .name = "cgMedCoordenadorAsoAvulso", .label = "Médico Coordenador no ASO do cliente avulso" });
    cbMedCoordAvulso = fb.options({ .name = "cbMedCoordAvulso", .label = QString() }, {});
    fb.endCell();
    cbMedCoordAvulso->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Both start hidden; mostraFicha shows them for a client without contract when variant V::H is
    // active.
    for (QWidget* w : { static_cast<QWidget*>(cgMedCoordenadorAsoAvulso), static_cast<QWidget*>(cbMedCoordAvulso) })
        zk::grid::FormBuilder::setFieldVisible(w, false);
    connect(
        cgAsoModeloCliente, &QCheckBox::toggled, this, [this](bool on) { pcConclusaoDetalhe->setTabVisible(1, on); });
    fb.beginCell(QString());
    lRiscos = faixaColorida(conc, "lRiscos");
    // add returns the caption it made for the band. It is kept so ProcessaPaginasVisiveis can hide
    // the caption together with the risks.
    lTituloRiscos = fb.add(lRiscos, QStringLiteral("Riscos: "));
    lTituloRiscos->setObjectName(QStringLiteral("lTituloRiscos"));
    fb.beginCell(QString());
    lExames = faixaColorida(conc, "lExames");
    fb.add(lExames, QStringLiteral("Exames: "));
    fb.endCell();
}

// Riscos: the catalogue by group letter beside the record's agents.
void TfrmFichaMedicaCad::montaRiscos()
{
    auto* pr = new QWidget;
    pr->setObjectName(QStringLiteral("tsRiscos"));
    zk::grid::FormBuilder fb(pr, 1, erroFicha);
    pcRiscos = new QTabBar(pr);
    pcRiscos->setObjectName(QStringLiteral("pcRiscos"));
    // The tab order must match the array letras in atualizaCatalogo, which turns the tab number
    // into a group letter: tab 0 is "F", tab 4 is "X", tab 9 is "Z".
    for (const char* t : { "Físico", "Químico", "Biológico", "Ergonômico", "Mecânico/Acidentes", "Periculosos",
             "Penosos", "Assoc.Fat.Risco", "Outros Fatores de Risco", "Ausência Fat.Risco" })
        pcRiscos->addTab(QString::fromUtf8(t));
    pcRiscos->setExpanding(false);
    fb.add(pcRiscos, QString());
    fb.beginCell(QString());
    edtAgente = fb.text({ .name = "edtAgente", .label = "Procura", .length = 100 });
    cgAgentesSocial = fb.check({ .name = "cgAgentesSocial", .label = "Mostrar somente agentes do eSocial" });
    bIncluiAgente = botao(fb, "bIncluiAgente", QStringLiteral("&Inclui"));
    bCadastroAgentes = botao(fb, "bCadastroAgentes", QStringLiteral("Cadastro"));
    bEliminaAgente = botao(fb, "bEliminaAgente", QStringLiteral("Elimina"));
    fb.endCell();
    const QStringList cols
        = { QStringLiteral("Código"), QStringLiteral("Cód.eSocial"), QStringLiteral("Agente (Fator de Risco)") };
    auto* cad = new QGroupBox(QStringLiteral("CADASTRADOS"), pr);
    dbgRiscosCadastrados = grade(cad, "dbgRiscosCadastrados", cols);
    zk::grid::FormBuilder(cad, 1, erroFicha).add(dbgRiscosCadastrados, QString());
    gbLancados = new QGroupBox(QStringLiteral("LANÇADOS"), pr);
    grdRiscos = grade(gbLancados, "dbgLancados", QStringList { QStringLiteral("Grupo") } + cols);
    zk::grid::FormBuilder(gbLancados, 1, erroFicha).add(grdRiscos, QString());
    fb.beginCell(QString());
    // Both boxes may grow in both directions and share the row evenly. estica then gives the grid
    // inside each box the full height of that box.
    for (QGroupBox* g : { cad, gbLancados }) {
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        estica(g, g->findChild<QTableWidget*>());
        fb.add(g, QString());
    }
    fb.endCell();
    // The two boxes were added inside one cell, so the form's grid holds the cell's container and
    // not cad itself. Passing the parent is what lets estica find the row.
    estica(pr, cad->parentWidget());
    pcConclusaoDetalhe->addTab(pr, QStringLiteral("Riscos"));
    // A right click on the catalogue switches the "LANÇADOS" box off and on. The test uses
    // isHidden, which tells whether the box itself was hidden, so it does not depend on whether
    // the page is on the screen.
    dbgRiscosCadastrados->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgRiscosCadastrados, &QWidget::customContextMenuRequested, this,
        [this] { MostraeSocial(!gbLancados->isHidden()); });
    connect(pcRiscos, &QTabBar::currentChanged, this, [this] { atualizaCatalogo(); });
    // The catalogue is queried again at each change of the text, without a search button.
    connect(edtAgente, &QLineEdit::textChanged, this, [this] { atualizaCatalogo(); });
    connect(cgAgentesSocial, &QCheckBox::toggled, this, [this] { atualizaCatalogo(); });
    connect(bIncluiAgente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::incluiAgente);
    connect(dbgRiscosCadastrados, &QTableWidget::cellDoubleClicked, this, &TfrmFichaMedicaCad::incluiAgente);
    connect(bEliminaAgente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::eliminaAgente);
    connect(grdRiscos, &QTableWidget::cellDoubleClicked, this, &TfrmFichaMedicaCad::eliminaAgente);
    // The user's right is tested before the registry opens. Afterwards the catalogue is read
    // again, because agents may have been added or changed there.
    connect(bCadastroAgentes, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifAgentes) {
            Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
            return;
        }
        Telas::abre(Chaves::Agentes, this);
        atualizaCatalogo();
    });
}

// Exames: the grid with prices, the totals and the bulk actions.
void TfrmFichaMedicaCad::montaExames()
{
    auto* pe = new QWidget;
    pe->setObjectName(QStringLiteral("tsExames"));
    zk::grid::FormBuilder fb(pe, 1, erroFicha);
    // The column numbers are used elsewhere: 0 holds the check box, 1 the code read for the
    // selected exams, 3 grows with the window and 6 is the price that mostraFicha may hide. The
    // list of texts in preencheGrades has to follow the same order.
    grdExames = grade(pe, "grdExames",
        { QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Cód. eSocial"), QStringLiteral("Descrição"),
            QStringLiteral("Resultado"), QStringLiteral("Result.Externo"), QStringLiteral("Valor (R$)"),
            QStringLiteral("Dados Encontrados"), QStringLiteral("PCMSO"), QStringLiteral("Dt.Solicitação"),
            QStringLiteral("Dt.Resultado"), QStringLiteral("Convênio") });
    zk::grid::growColumn(grdExames, 3);
    fb.add(grdExames, QString());
    lEmDia = new QLabel(QStringLiteral("UM OU MAIS EXAMES DO PCMSO NÃO FORAM INCLUSOS POR ESTAREM EM DIA, OU "
                                       "SEJA, DENTRO DA PERIODICIDADE\nDEFINIDA NO PCMSO. OBS.: FORAM "
                                       "CONSIDERADOS TAMBÉM OS EXAMES PENDENTES."),
        pe);
    lEmDia->setObjectName(QStringLiteral("lEmDia"));
    lEmDia->hide();
    fb.add(lEmDia, QString());

    // The bulk actions: each one transaction, the grid read again after it.
    const auto lote = [this](const std::function<void()>& f) {
        // Whether the action succeeds or fails, the exams are read again and the grids redrawn, so
        // the screen shows what is stored and not what was asked for. A database error ends in a
        // message and does not leave this function.
        try {
            f();
        } catch (const zk::Error&) {
            Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
        }
        Dialogos::protege([this] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), *m_ficha); });
        preencheGrades();
    };
    auto* pnlAcoes = new QWidget(pe);
    pnlAcoes->setObjectName(QStringLiteral("pnlAcoesExames"));
    zk::grid::FormBuilder fa(pnlAcoes, 3, erroFicha);
    fa.grid()->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* rotulo;
        const char* nome;
        ExamesLote::Acao acao;
    } acoes[] = {
        { "Marcar PENDENTES como NÃO REALIZADOS", "bbPendentesNaoRealizados",
            ExamesLote::Acao::PendentesNaoRealizados },
        { "Marcar NÃO REALIZADOS como PENDENTES", "bbNaoRealizadosPendentes",
            ExamesLote::Acao::NaoRealizadosPendentes },
        { "Marcar EXTERNOS como PENDENTES", "bbExternosPendentes", ExamesLote::Acao::ExternosPendentes },
        { "Marcar PENDENTES como NORMAIS", "bbPendentesNormais", ExamesLote::Acao::PendentesNormais },
    };
    for (const auto& a : acoes) {
        QPushButton* b = botao(fa, a.nome, QString::fromUtf8(a.rotulo));
        // acao is copied into the handler because the table acoes and the loop variable are gone
        // by the time the button is pressed. "Não" is the preselected answer, since one click
        // changes the whole set of matching exams.
        connect(b, &QPushButton::clicked, this, [this, lote, acao = a.acao] {
            if (!m_ficha
                || Dialogos::pergunta(QStringLiteral("Cuidado"), ExamesLote::pergunta(acao), Dialogos::Icone::Aviso,
                       { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
                    != Dialogos::Botao::Sim)
                return;
            lote([this, acao] {
                ExamesLote::aplica(
                    m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(), acao, m_ficha->examesNovos);
            });
        });
    }
    QPushButton* bbPendentesExternos
        = botao(fa, "bbPendentesExternos", QStringLiteral("Marcar PENDENTES como EXTERNOS"));
    connect(bbPendentesExternos, &QPushButton::clicked, this, [this, lote] {
        if (!m_ficha)
            return;
        // This call asks for the dates and does its own storing and error message. The empty
        // action passed to lote afterwards serves just to read the exams and draw the grids again,
        // also when the dialog was cancelled.
        marcaPendentesExternos();
        lote([] {});
    });
    QPushButton* bbSelecionadosExternos
        = botao(fa, "bbSelecionadosExternos", QStringLiteral("Marcar exames\nSELECIONADOS\ncomo EXTERNOS"));
    connect(bbSelecionadosExternos, &QPushButton::clicked, this, [this, lote] {
        if (!m_ficha)
            return;
        QStringList codigos;
        // The selection is the check box of column 0, not the highlighted row, and the code comes
        // from column 1. The list is collected before the question, so an empty selection is
        // refused without asking for confirmation.
        for (int i = 0; i < grdExames->rowCount(); ++i)
            if (grdExames->item(i, 0) && grdExames->item(i, 0)->checkState() == Qt::Checked)
                codigos << grdExames->item(i, 1)->text();
        if (codigos.isEmpty()) {
            Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um exame para a operação."));
            return;
        }
        if (Dialogos::pergunta(QStringLiteral("Atenção"),
                QStringLiteral("Confirma colocar os SELECIONADOS como EXTERNO ?"), Dialogos::Icone::Pergunta,
                { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim)
            return;
        lote([this, codigos] {
            ExamesLote::marcaSelecionadosExternos(
                m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(), codigos, m_ficha->examesNovos);
        });
    });
    // The six actions as one table of equal buttons.
    const QList<QPushButton*> botoesAcoes = pnlAcoes->findChildren<QPushButton*>();
    // Takes the widest natural width among the buttons and sets it as the minimum of them all. It
    // must run after the last button is created, since findChildren sees only those that exist.
    int largura = 0;
    for (QPushButton* b : botoesAcoes)
        largura = qMax(largura, b->sizeHint().width());
    for (QPushButton* b : botoesAcoes)
        b->setMinimumWidth(largura);
    fb.add(pnlAcoes, QString());
    // The screens over the record's exams and the totals.
    pnlTotais = new QWidget(pe);
    pnlTotais->setObjectName(QStringLiteral("pnlTotais"));
    {
        zk::grid::FormBuilder t(pnlTotais, 1, erroFicha);
        t.grid()->setContentsMargins(0, 0, 0, 0);
        t.beginCell(QString());
        bImportaPCMSO = botao(t, "bImportaPCMSO", QStringLiteral("Importar do PCMSO"));
        QPushButton* bbSolicitacao = botao(t, "bbSolicitacao", QStringLiteral("&Solicitação"));
        QPushButton* bbResultado = botao(t, "bbResultado", QStringLiteral("&Resultado"));
        bbAlterarValores = botao(t, "bbAlterarValores", QStringLiteral("Alterar Valores"));
        connect(bImportaPCMSO, &QPushButton::clicked, this, &TfrmFichaMedicaCad::importaDoPCMSO);
        // The request or the results over the record's exams, the grid read again after it.
        const auto sobreExames = [this]<class Tela>(std::type_identity<Tela>) {
            // The screens opened here get the record's id and not the OpenRecord, so exams held
            // only in memory would be unknown to them. Those are stored first, and if that fails
            // the screen is not opened.
            if (!m_ficha || !guardaExamesRetidos())
                return;
            Tela tela(m_dm, m_ficha->idFicha(), this);
            tela.exec();
            Dialogos::protege([this] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), *m_ficha); });
            preencheGrades();
        };
        // std::type_identity carries just a type: its empty object tells the generic lambda which
        // screen class to construct. The request and the results share one sequence this way:
        // store, open, read again, redraw.
        connect(bbSolicitacao, &QPushButton::clicked, this,
            [sobreExames] { sobreExames(std::type_identity<TfrmSolicitacaoExames> {}); });
        connect(bbResultado, &QPushButton::clicked, this,
            [sobreExames] { sobreExames(std::type_identity<TfrmResultadoExames> {}); });
        connect(bbAlterarValores, &QPushButton::clicked, this, &TfrmFichaMedicaCad::alteraValores);
        t.add(folga(pnlTotais), QString());
        lTotalTitulo = valor(pnlTotais, "lTotalTitulo");
        t.add(lTotalTitulo, QString());
        auto* valores = new QWidget(pnlTotais);
        valores->setObjectName(QStringLiteral("pnlValores"));
        valores->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        {
            zk::grid::FormBuilder fv(valores, 1, erroFicha);
            fv.grid()->setContentsMargins(0, 0, 0, 0);
            fv.beginCell(QString());
            const struct {
                const char* rotulo;
                QLabel** campo;
                const char* nome;
            } vals[] = { { "Clínico:", &lValorClinico, "lValorClinico" },
                { "Complementares:", &lValorComplementar, "lValorComplementar" },
                { "Total:", &lValorTotal, "lValorTotal" } };
            for (const auto& v2 : vals) {
                *v2.campo = valor(valores, v2.nome);
                fv.add(*v2.campo, QString::fromUtf8(v2.rotulo));
            }
        }
        t.add(valores, QString());
    }
    fb.add(pnlTotais, QString());

    estica(pe, grdExames);
    pcConclusaoDetalhe->addTab(pe, QStringLiteral("Exames"));
}

// "Marcar PENDENTES como EXTERNOS": the request and presentation dates of
// the pending exams, asked in a small dialog.
void TfrmFichaMedicaCad::marcaPendentesExternos()
{
    // Needs an open record; the button's handler tests m_ficha before calling. The dialog lives on
    // the stack, and its handler may capture by reference because exec does not return before the
    // dialog is closed.
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("frmMensagemExamesExternos"));
    dlg.setWindowTitle(QStringLiteral("Marcar pendentes como externos"));
    zk::grid::FormBuilder fb(&dlg, 1, erroFicha);
    zk::grid::DateEdit* edSol = fb.date({ .name = "edSolicitacao", .label = "Data da Solicitação:" });
    zk::grid::DateEdit* edApr = fb.date({ .name = "edApresentacao", .label = "Data da Apresentação:" });
    // Both dates start as the record's exam date, so accepting the dialog unchanged uses that day
    // for request and presentation.
    edSol->setDate(m_ficha->dataExame());
    edApr->setDate(m_ficha->dataExame());
    QPushButton* ok = botao(fb, "bbOk", QStringLiteral("&Ok"));
    // A refused date shows its message and puts the cursor in the field validaExternos names, the
    // request date being the default. The dialog closes only after the exams are stored: a refusal
    // or a database error leaves it open with the dates typed.
    connect(ok, &QPushButton::clicked, &dlg, [&] {
        if (const auto r = ExamesLote::validaExternos(edSol->date(), edApr->date(), m_ficha->dataExame())) {
            Dialogos::erro(r->texto);
            (r->campo == QLatin1String("apresentacao") ? edApr : edSol)->setFocus();
            return;
        }
        try {
            ExamesLote::marcaPendentesExternos(m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(),
                edSol->date(), edApr->date(), m_ficha->examesNovos);
            dlg.accept();
        } catch (const zk::Error&) {
            Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
        }
    });
    dlg.exec();
}

void TfrmFichaMedicaCad::montaObservacoes()
{
    QWidget* obs = zk::grid::FormBuilder::scrollPage(
        pcConclusaoDetalhe, QStringLiteral("Observações"), QStringLiteral("tsObservacoes"));
    zk::grid::FormBuilder fb(obs, 1, erroFicha);
    // Builds a memo, its caption and the Ctrl+Enter hint as one cell, and gives the caption back
    // through lRotulo so it can be hidden with the memo. The hints are named lCtrlEnter1 and
    // lCtrlEnter2; ProcessaPaginasVisiveis finds them by that common beginning.
    const auto memo = [&](const char* nome, const QString& rotulo, int ordem, QLabel** lRotulo) {
        fb.beginCell(rotulo);
        QPlainTextEdit* m = fb.memo({ .name = QString::fromLatin1(nome) }, 4);
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 4 + 12);
        auto* dica = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), obs);
        dica->setObjectName(QStringLiteral("lCtrlEnter%1").arg(ordem));
        fb.add(dica, QString());
        fb.endCell();
        *lRotulo = rotuloDe(obs, m);
        return m;
    };
    dbmObservacaoAso = memo("dbmObservacaoAso", QStringLiteral("Observação ASO:"), 1, &lObservacaoAso);
    lObservacaoAso->setObjectName(QStringLiteral("lObservacaoAso"));
    dbmObservacoes = memo("dbmObservacoes", QStringLiteral("Observações Finais:"), 2, &lObservacoes);
    lObservacoes->setObjectName(QStringLiteral("lObservacoes"));
    // The clinical opinion: the record's ICD codes.
    fb.beginCell(QStringLiteral("Parecer Clínico:"));
    grdCid = grade(obs, "grdCid", { QStringLiteral("CID"), QStringLiteral("Descrição") });
    grdCid->setMinimumHeight(90);
    grdCid->setMaximumHeight(120);
    fb.add(grdCid, QString());
    bbIncluiCid = botao(fb, "bbIncluiCid", QStringLiteral("Inclui &CID"));
    bbLimpar = botao(fb, "bbLimpar", QStringLiteral("&Elimina"));
    fb.endCell();
    lParecer = rotuloDe(obs, grdCid);
    lParecer->setObjectName(QStringLiteral("lParecer"));
    connect(bbLimpar, &QPushButton::clicked, this, &TfrmFichaMedicaCad::eliminaCid);
    connect(bbIncluiCid, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaCid);
    rgMensagem = new QGroupBox(QStringLiteral("Mensagem de trabalho em altura e espaço confinado"), obs);
    rgMensagem->setObjectName(QStringLiteral("rgMensagem"));
    {
        zk::grid::FormBuilder g(rgMensagem, 1, erroFicha);
        // rotulosAptidoes is one list in packed order: entries 0 to 4 caption these choices, and
        // entries 5 to 16 the twelve boxes further down. colhe and grava pack the controls with
        // the same offset of 5.
        for (int k = 0; k < 5; ++k)
            rbMensagem[k] = radio(g, QStringLiteral("rbMensagem%1").arg(k), TiposFicha::rotulosAptidoes()[k]);
    }
    rbMensagem[0]->setChecked(true);
    // Choices 0 and 4 have no handler; only 1 to 3 lead to mensagemAlturaMudou.
    for (int k = 1; k <= 3; ++k)
        connect(rbMensagem[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !m_carregando)
                mensagemAlturaMudou(k);
        });
    fb.add(rgMensagem, QString());
    gbAptidoes = new QGroupBox(QStringLiteral("Aptidões do ASO"), obs);
    gbAptidoes->setObjectName(QStringLiteral("gbAptidoes"));
    {
        zk::grid::FormBuilder g(gbAptidoes, 2, erroFicha);
        for (int k = 0; k < 12; ++k)
            cgAptidao[k] = g.check(
                { .name = QString::fromLatin1(kNomesAptidao[k]), .label = TiposFicha::rotulosAptidoes()[5 + k] });
        // This box stands outside cgAptidao and so is not among the seventeen values that colhe
        // packs.
        cgAptoTrabalhoAlturaFIXO = g.check({ .name = "cgAptoTrabalhoAlturaFIXO", .label = "Apto p/ trab. em altura" });
    }
    // Second names for two boxes of the array, for the rules that treat them apart. Index 3 is
    // cgPNE, the box that the loops with k != 3 step over.
    cgEquilibrio = cgAptidao[0];
    cgPNE = cgAptidao[3];
    // Handles just the tick: unticking cgPNE does not bring back the statements it removed.
    connect(cgPNE, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !m_carregando)
            pnePedido();
    });
    for (QCheckBox* c : { cgEquilibrio, cgAptoTrabalhoAlturaFIXO })
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!m_carregando)
                equilibrioMudou();
        });
    fb.add(gbAptidoes, QString());
}

void TfrmFichaMedicaCad::montaParceira()
{
    QWidget* parc = zk::grid::FormBuilder::scrollPage(
        pcConclusaoDetalhe, QStringLiteral("Parceira"), QStringLiteral("tsParceira"));
    zk::grid::FormBuilder fb(parc, 1, erroFicha);
    fb.beginCell(QStringLiteral("Cliente parceira"));
    dbeParceira = fb.text({ .name = "dbeParceira", .length = 9, .digits = true });
    bCliente = botao(fb, "bCliente", QStringLiteral("..."));
    lDescParceira = valor(parc, "lDescParceira");
    fb.add(lDescParceira, QString());
    fb.endCell();
    connect(bCliente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaParceira);
    // The name is looked up when the field is left. An empty box is accepted as it is, so leaving
    // it blank raises no message.
    connect(dbeParceira, &QLineEdit::editingFinished, this, [this] {
        if (!dbeParceira->text().trimmed().isEmpty())
            MostraParceira();
    });
    // Lets eventFilter see the keys of this box before the box itself handles them.
    dbeParceira->installEventFilter(this);
}

void TfrmFichaMedicaCad::montaHomologacao()
{
    QWidget* hom = zk::grid::FormBuilder::scrollPage(
        pcPrincipal, QStringLiteral("Homologação"), QStringLiteral("tsHomologacao"));
    zk::grid::FormBuilder fb(hom, 1, erroFicha);
    cgHomologacaoParceria
        = fb.check({ .name = "cgHomologacaoParceria", .label = "Homologação feita por uma parceria." });
    gbParceiraHomologacao = new QGroupBox(QStringLiteral("Empresa parceira"), hom);
    gbParceiraHomologacao->setObjectName(QStringLiteral("gbParceiraHomologacao"));
    {
        zk::grid::FormBuilder g(gbParceiraHomologacao, 1, erroFicha);
        g.beginCell(QString());
        edtParceiraHomologacao = g.text({ .name = "edtParceiraHomologacao", .length = 9, .digits = true });
        // Zero stands for no partner: mostraParceiraDe returns for an id of 0 or less without a
        // query or a message, so leaving the box untouched is accepted.
        edtParceiraHomologacao->setText(QStringLiteral("0"));
        bParceiraHomologacao = botao(g, "bParceiraHomologacao", QStringLiteral("..."));
        lDescClienteHomologacao = valor(gbParceiraHomologacao, "lDescClienteHomologacao");
        g.add(lDescClienteHomologacao, QString());
    }
    fb.add(gbParceiraHomologacao, QString());
    gbParceiraHomologacao->hide();
    // The tick box alone decides whether the partner fields show. They start hidden, in step with
    // the unticked box.
    connect(cgHomologacaoParceria, &QCheckBox::toggled, gbParceiraHomologacao, &QWidget::setVisible);
    connect(bParceiraHomologacao, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaParceiraHomologacao);
    connect(edtParceiraHomologacao, &QLineEdit::editingFinished, this, [this] {
        if (!edtParceiraHomologacao->text().trimmed().isEmpty())
            MostraParceiraHomologacao();
    });
    edtParceiraHomologacao->installEventFilter(this);
}

// Button bar: "Cadastro de Exames", "&Profissionais", "PCMSO" in the
// middle, "Baixa automática", "&Grava / Imprime", and "Fecha" at the right.
QWidget* TfrmFichaMedicaCad::montaBarra()
{
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pnlBotoes"));
    zk::grid::FormBuilder fb(barra, 1, erroFicha);
    fb.grid()->setContentsMargins(0, 0, 0, 0);
    fb.beginCell(QString());
    fb.add(folga(barra), QString());
    bbCadastroExames = botao(fb, "bbCadastroExames", QStringLiteral("Cadastro de Exames"));
    bbProfissionais = botao(fb, "bbProfissionais", QStringLiteral("&Profissionais"));
    bPCMSO = botao(fb, "bPCMSO", QStringLiteral("PCMSO"));
    bbBaixaAutomatica = botao(fb, "bbBaixaAutomatica", QStringLiteral("Baixa automática"));
    bbGrava = botao(fb, "bbGrava", QStringLiteral("&Grava / Imprime"));
    fb.add(espaco(barra, 12), QString()); // "Fecha" apart from the save
    bbFecha = botao(fb, "bbFecha", QStringLiteral("Fecha"));
    fb.endCell();
    // Buttons in a QDialog are autoDefault by nature, so Enter could press one of them. In this
    // window Enter moves to the next control, and switching the property off keeps a key press
    // from saving or closing by accident.
    for (QPushButton* b : barra->findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::close);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmFichaMedicaCad::gravaEImprime);
    connect(bbBaixaAutomatica, &QPushButton::clicked, this, &TfrmFichaMedicaCad::baixaAutomatica);
    connect(bbProfissionais, &QPushButton::clicked, this, [this] {
        m_dm.garanteEmpresa();
        Telas::abre(Chaves::Profissionais, this);
        if (m_ficha) {
            // colhe has to run before the list of examiners is replaced. AlimentaComboBoxMedico
            // rebuilds the combo and selects by the record's ID_MEDICO_EXAMINADOR, so a physician
            // chosen on the screen but not yet copied to the record would be lost.
            colhe();
            m_ficha->examinadores = medicosExaminadores(m_dm.dbTolvane());
        }
        AlimentaComboBoxMedico();
    });
    connect(bbCadastroExames, &QPushButton::clicked, this, [this] { Telas::abre(Chaves::TiposExames, this); });
    connect(bPCMSO, &QPushButton::clicked, this, [this] {
        if (!m_ficha)
            return;
        // Opens the PCMSO data of this employee's own client, sector and function, for the latest
        // base year found for that client.
        Telas::abre(Chaves::FormatacaoInformacao,
            Chaves::InformacaoPCMSO { m_ficha->empregado.codigo, m_ficha->empregado.setor, m_ficha->empregado.funcao,
                Geral2::UltimoAnoBase_PCMSO(m_dm.dbTolvane(), m_ficha->empregado.idCliente).anoBase },
            this);
    });
    return barra;
}

void TfrmFichaMedicaCad::gravaEImprime()
{
    // A refused save ends here with the editor open; grava has already shown the messages and
    // moved to the page concerned.
    if (!grava())
        return;
    // The print run of the saved record; a cancelled selection keeps the
    // record open, read again as it now stands.
    if (const auto imprime
        = Servicos::servico<ServicosImpressaoFicha::ImprimeForms>(ServicosImpressaoFicha::kImprimeForms)) {
        // The print service is optional: when none is registered, the editor just closes after the
        // save. When the service returns false, the record is loaded again and work goes on. The
        // id is taken out first, because abreExistente replaces the object behind m_ficha.
        const int id = m_ficha->idFicha();
        if (!imprime(this, id, valoresImpressao())) {
            abreExistente(id);
            return;
        }
    }
    // accept leads to done, which would ask whether to save the pending edits. The flag tells it
    // that the record is already stored.
    m_fechando = true;
    accept();
}

void TfrmFichaMedicaCad::baixaAutomatica()
{
    if (!m_ficha)
        return;
    // The questions and dates below are taken from the record, so what is typed on the screen is
    // copied there first.
    colhe();
    OpenRecord& f = *m_ficha;
    // A record already closed needs a confirmation, since the operation adjusts dates it already
    // has. An open one goes straight to the dialog.
    if (BaixaEditor::jaBaixada(f.valor(QStringLiteral("SITUACAO")).toString())
        && Dialogos::pergunta(QStringLiteral("Atenção"),
               QStringLiteral("Esta Ficha já está baixada. Deseja ajustar \nas Datas da Baixa dos Exames "
                              "Complementares e \ntambém a Data da Conclusão?"),
               Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            != Dialogos::Botao::Sim)
        return;
    // The working date of the data module has priority; the computer's date serves only when that
    // one is not valid.
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    const int idFicha = f.idFicha();
    // The dialog receives a function for its check of results later than the conclusion date, so
    // it needs no database of its own. The function captures the id by value and does not depend
    // on the record object.
    TfrmFichaMedicaDataBaixaExCompl dlg(
        BaixaEditor::datasIniciais(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate(), hoje), f.dataExame(),
        [this, idFicha](const QDate& conclusao) {
            return BaixaEditor::temResultadoAposConclusao(m_dm.dbTolvane(), idFicha, conclusao);
        },
        this);
    // Becomes true only after the operation was stored. Saving and printing wait until the grids
    // below are up to date, and a cancelled or failed operation skips them.
    bool gravar = false;
    if (dlg.exec() == QDialog::Accepted) {
        const bool pendencia = dlg.pendencia();
        Geral::Aguarde(pendencia ? QStringLiteral("Efetuando pendência automática...")
                                 : QStringLiteral("Efetuando baixa automática..."));
        try {
            // The dialog decides between two operations on the same record: leaving it pending, or
            // closing it with the dates given. Both report their progress in the wait message
            // shown above.
            if (pendencia)
                BaixaEditor::pendencia(m_dm.dbTolvane(), f, Geral::progressoDaEspera());
            else
                BaixaEditor::baixa(m_dm.dbTolvane(), f, dlg.datas(), Geral::progressoDaEspera());
            Geral::Aguarde(QString());
            // The controls show what was stored, without the choice's own reactions.
            m_carregando = true;
            defineSituacao(f.valor(QStringLiteral("SITUACAO")).toString().trimmed());
            dbeDataConclusao->setDate(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate());
            dbeDataRetorno->setDate(f.valor(QStringLiteral("DATA_RETORNO")).toDate());
            m_carregando = false;
            Dialogos::mensagem(QStringLiteral("Atenção"),
                pendencia ? QStringLiteral("Pendência automática efetuada com sucesso.")
                          : QStringLiteral("Baixa automática efetuada com sucesso."),
                Dialogos::Icone::Informacao);
            gravar = true;
        } catch (const zk::ConflictError& e) {
            Geral::Aguarde(QString());
            // A conflict shows its own message, because its text says what collided. Other
            // database errors get the general sentence of the next handler.
            Dialogos::erro(e.message());
        } catch (const zk::Error&) {
            Geral::Aguarde(QString());
            Dialogos::erro(QStringLiteral("Ocorreram erros na gravação do lançamento"));
        }
    }
    // Whatever the dialog ended in: the exam grid as stored, and the
    // employee's readmission marks.
    Geral::Aguarde(QStringLiteral("Selecionando Exames..."));
    // Runs after success, failure and cancelling alike. protege keeps an error in this refresh
    // from leaving the method, so the redraw and the removal of the wait message still take place.
    Dialogos::protege([this, &f] {
        ResultadoExames::atualizaExames(m_dm.dbTolvane(), f);
        FichasEmpregado::AjustaReadmitidos(m_dm.dbTolvane(), f.empregado.idCliente, f.empregado.codigo);
    });
    preencheGrades();
    Geral::Aguarde(QString());
    // Must stay the last step. gravaEImprime may load the record again and so replace the object
    // in m_ficha, after which the reference f above would point to a destroyed record.
    if (gravar)
        gravaEImprime();
}

// Turns a database error into a message and false, so callers can stop with one test. It uses
// m_ficha directly: the caller must have checked that a record is open.
bool TfrmFichaMedicaCad::guardaExamesRetidos()
{
    try {
        m_ficha->guardaExamesRetidos(m_dm.dbTolvane());
        return true;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
        return false;
    }
}

void TfrmFichaMedicaCad::alteraValores()
{
    if (!m_ficha || !guardaExamesRetidos())
        return;
    OpenRecord& f = *m_ficha;
    Telas::Abertura a;
    // The screen is reached by name, so the compiler cannot check this call: the screen needs an
    // invokable defineFicha taking three ints in the order client, employee, record.
    a.prepara = [&f](QWidget* w) {
        QMetaObject::invokeMethod(w, "defineFicha", Q_ARG(int, f.empregado.idCliente), Q_ARG(int, f.empregado.codigo),
            Q_ARG(int, f.idFicha()));
    };
    a.lido = [&f](QWidget* w) {
        // The price screen stored the clinical value itself: it is the
        // record's value as loaded from now on, so the record's save does not
        // take the editor's own write for another desk's change.
        const QVariant v = w->property("valorExameClinico");
        // property returns an invalid QVariant when the screen offers no such value; the column
        // then keeps the value it had.
        if (v.isValid()) {
            f.define(QStringLiteral("VALOR_EXAME_CLINICO"), v.toDouble());
            f.confirmaColunas({ QStringLiteral("VALOR_EXAME_CLINICO") });
        }
    };
    Telas::abre(QStringLiteral("TfrmExamesAlteraValor"), this, a);
    Dialogos::protege([this, &f] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), f); });
    preencheGrades();
}

void TfrmFichaMedicaCad::faturamentoMudou()
{
    // Without a choice (index -1) there is nothing to apply, and while a record loads the exams
    // must not be touched.
    if (!m_ficha || m_carregando || cbFaturar->currentIndex() < 0)
        return;
    OpenRecord& f = *m_ficha;
    // Only the client billed by the exams performed turns the choice into exam results.
    if (!Variantes::instalacao().ativa(V::D) || f.empregado.idCliente != InstalacaoFicha::ClienteVarianteFaturamento())
        return;
    Geral::Aguarde(QStringLiteral("Processando..."));
    // Index 0, "Faturar", goes in as true. This changes the results of the exams right away, while
    // the choice itself is handed over at the save, as indiceFaturar in grava.
    try {
        ExamesLote::aplicaFaturamento(
            m_dm.dbTolvane(), f.idFicha(), f.dataExame(), cbFaturar->currentIndex() == 0, f.examesNovos);
        Geral::AguardeProgresso(100);
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
    }
    Geral::Aguarde(QString());
    Dialogos::protege([this, &f] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), f); });
    preencheGrades();
}

// Openers ----------------------------------------------------------------------

void TfrmFichaMedicaCad::abreNova(
    const NovaFicha::Contexto& ctx, const NovaFicha::Pedido& pedido, const OpenRecord::Ganchos& ganchos)
{
    // The wait message has to be taken down on every way out. Hence the catch of everything, which
    // clears it and throws on, leaving the error for the caller to show.
    Geral::Aguarde(QStringLiteral("Incluindo/alterando Ficha Médica..."));
    try {
        // The assignment happens only after cria has returned. If it throws, m_ficha still holds
        // what it had before.
        m_ficha = std::make_unique<OpenRecord>(OpenRecord::cria(m_dm.sessao(), m_dm.parametros(),
            m_dm.cliente().contexto(), m_dm.Cliente_Avulso_Particular, ctx, pedido, ganchos));
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    // Publishes the new id in the shared data module, the place where showEvent looks for the
    // record to open. showEvent does not load it a second time, because m_ficha is already set by
    // then.
    m_dm.IdFichaMedica = m_ficha->idFicha();
    mostraFicha();
    Geral::Aguarde(QString());
}

void TfrmFichaMedicaCad::abreExistente(int idFicha, std::optional<PedidoCabecalho> cabecalho)
{
    Geral::Aguarde(QStringLiteral("Incluindo/alterando Ficha Médica..."));
    try {
        // Replacing m_ficha destroys the former record, so no reference to it may be used after
        // this call. If abre throws, the former record stays and the error goes on to the caller.
        m_ficha = std::make_unique<OpenRecord>(OpenRecord::abre(
            m_dm.sessao(), m_dm.parametros(), m_dm.cliente().contexto(), idFicha, std::move(cabecalho)));
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    mostraFicha();
    Geral::Aguarde(QString());
}

void TfrmFichaMedicaCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events also come later, for instance when the window is restored. With a record loaded
    // they do nothing, so the edits on the screen are not overwritten. Without a record and
    // without an id the window simply opens empty.
    if (m_ficha || m_dm.IdFichaMedica <= 0)
        return;
    // Opened by the record list or the call list on the record they name.
    const bool ok = Dialogos::protege([this] { abreExistente(m_dm.IdFichaMedica); });
    // The closing is put off until the event loop runs. exec shows the dialog before it starts
    // waiting, and a reject from inside the show event would come too early to end that wait.
    if (!ok) {
        m_fechando = true;
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

// The record into the controls ---------------------------------------------------

void TfrmFichaMedicaCad::mostraFicha()
{
    OpenRecord& f = *m_ficha;
    m_carregando = true;
    Geral::Aguarde(QStringLiteral("Processando Ficha Médica..."));
    // When the opener passed a changed header, its exam date is used for the date label and the
    // age; otherwise the stored date is.
    const QDate exame = f.cabecalho ? f.cabecalho->dataExame : f.dataExame();
    pnlTipoExame->setText(f.nomeExame);
    pnlDataExame->setText(QStringLiteral("Data Exame: ") + dataTexto(f.dataExame()));
    // Identification.
    if (f.clienteSemContrato)
        lCliente->setText(m_dm.Cliente_Avulso_Particular + QStringLiteral(": ") + f.empregado.nomeCliente);
    else
        lCliente->setText(
            m_dm.cliente().razaoSocial().trimmed().isEmpty() ? f.razaoCliente : m_dm.cliente().razaoSocial());
    lFicha->setText(QString::number(f.idFicha()));
    lCodigoEspecial->setText(f.empregado.codigoEspecial);
    lEmpregado->setText(f.empregado.nome);
    lNascimento->setText(dataTexto(f.empregado.nascimento));
    // A CPF without 11 digits leaves the label empty.
    lCPF->setText(EditorFicha::textoCPF(f.empregado.cpf).value_or(QString()));
    if (!f.empregado.nit.isEmpty())
        lNIS->setText(f.empregado.nit);
    lDataExame->setText(dataTexto(exame));
    lSexo->setText(f.empregado.sexo == QLatin1String("M") ? QStringLiteral("Masculino") : QStringLiteral("Feminino"));
    lIdade->setText(EditorFicha::textoIdade(f.empregado.nascimento, exame));
    lFuncao->setText(f.nomeFuncao);
    lSetor->setText(f.nomeSetor);
    QString cliente = f.razaoCliente;
    // For a client without contract, the band shows the name from the walk-in registry when the
    // record points to one and the parameter for registered walk-ins is on. In the other cases it
    // shows the client name kept with the employee.
    if (f.clienteSemContrato) {
        const int avulso = f.valor(QStringLiteral("ID_CLIENTE_AVULSO")).toInt();
        cliente = avulso > 0 && f.gerais.AVULSO_CADASTRADO() > 0
            ? Geral::RetornaNomeClienteAvulso(m_dm.dbTolvane(), avulso)
            : f.empregado.nomeCliente;
    }
    pnlCliente->setText(QStringLiteral("Cliente: ") + cliente);

    // The record's columns.
    dbeLocal->setText(f.valor(QStringLiteral("LOCAL")).toString());
    dbeDataRetorno->setDate(f.valor(QStringLiteral("DATA_RETORNO")).toDate());
    dbePeso->setText(numero(f.valor(QStringLiteral("ANA_PESO")), 3));
    dbeAltura->setText(numero(f.valor(QStringLiteral("ANA_ALTURA")), 0));
    dbePressaoX->setText(f.valor(QStringLiteral("ANA_PRESSAO_X")).toString());
    dbePressaoY->setText(f.valor(QStringLiteral("ANA_PRESSAO_Y")).toString());
    dbeFrequencia->setText(f.valor(QStringLiteral("ANA_FREQUENCIA_CARDIACA")).toString());
    for (int k = 0; k < 14; ++k)
        dbmMemo[k]->setPlainText(
            f.valor(QStringLiteral("FICHA_MEMO%1").arg(k + 1, 2, 10, QLatin1Char('0'))).toString());
    dbmObservacaoAso->setPlainText(f.valor(QStringLiteral("OBSERVACAO_ASO")).toString());
    dbmObservacoes->setPlainText(f.valor(QStringLiteral("OBSERVACOES")).toString());
    defineSituacao(f.valor(QStringLiteral("SITUACAO")).toString().trimmed());
    defineStatus(f.valor(QStringLiteral("STATUS_ATENDIDO")).toString().trimmed());
    // Setting this date emits dateChanged, whose handler empties the next periodic date loaded a
    // few lines above. m_carregando being set is what preserves it.
    dbeDataConclusao->setDate(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate());
    // An id of 0, as a null column reads, leaves the box blank, and the lookup is skipped. The old
    // description is cleared first, since the editor can show another record in the same controls.
    const int parceira = f.valor(QStringLiteral("ID_CLIENTE_PARCERIA")).toInt();
    dbeParceira->setText(parceira > 0 ? QString::number(parceira) : QString());
    lDescParceira->clear();
    if (parceira > 0)
        MostraParceira();

    // Agreement billing.
    const bool varianteD = Variantes::instalacao().ativa(V::D);
    gbConvenio->setVisible(f.gerais.FATURAMENTO_POR_CONVENIOS() > 0 || varianteD);
    // Outside variant V::D the group shows the agreement's name and the data of its guide. Under
    // V::D these three fields are hidden and not filled.
    if (!varianteD) {
        lConvenio->setText(Geral::RetornaRazaoConvenio(
            m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f.valor(QStringLiteral("ID_CONVENIO")).toInt())
                               .texto()
                               .trimmed());
        lQtdExamesGuia->setText(f.valor(QStringLiteral("QTD_EXAMES_GUIA")).toString());
        lNumeroGuia->setText(f.valor(QStringLiteral("NUMERO_GUIA")).toString());
    }
    for (QLabel* l : { lConvenio, lQtdExamesGuia, lNumeroGuia })
        zk::grid::FormBuilder::setFieldVisible(l, !varianteD);
    const bool faturaVariante = varianteD && f.empregado.idCliente == InstalacaoFicha::ClienteVarianteFaturamento();
    zk::grid::FormBuilder::setFieldVisible(cbFaturar, faturaVariante || f.gerais.FATURAMENTO_POR_CONVENIOS() != 0);
    // An undecided record of agreement billing shows no choice, so the save asks for one.
    const int faturar = f.valor(QStringLiteral("FATURAR")).toInt();
    const bool indeciso = !varianteD && f.gerais.FATURAMENTO_POR_CONVENIOS() > 0 && faturar != 1 && faturar != 2;
    // FATURAR = 1 selects index 0 and FATURAR = 2 selects index 1. A null column reads as 0: with
    // agreement billing on and V::D off that gives -1, an empty box, and in the other cases index
    // 1, "Não Faturar".
    cbFaturar->setCurrentIndex(faturar == 1 ? 0 : indeciso ? -1 : 1);
    // The prices: hidden by the parameter except for the walk-in client.
    const bool valores = f.clienteSemContrato || f.gerais.OCULTAR_BOTAO_VALORES_COMPL() < 1
        || f.gerais.LIBERAR_ALT_VLR_COMPL_CONTRATO() > 0;
    // Column 6 is "Valor (R$)". Prices show for a client without contract, or when the hiding
    // parameter is below 1, or when changing prices is allowed; the totals below the grid follow
    // the same condition.
    grdExames->setColumnHidden(6, !valores);
    bbAlterarValores->setVisible(f.clienteSemContrato || f.gerais.LIBERAR_ALT_VLR_COMPL_CONTRATO() > 0);
    pnlTotais->findChild<QWidget*>(QStringLiteral("pnlValores"))->setVisible(valores);
    AlimentaComboBoxMedico();
    const bool consultorio = f.gerais.MEDICO_CONSULTORIO_VELMORA() > 0;
    // Undoes the selection AlimentaComboBoxMedico has just made, so a new record starts with no
    // physician preselected under this parameter.
    if (consultorio && f.INCLUSAO)
        cbMedicoAtual->setCurrentIndex(-1);
    // VARIANTE_X: the walk-in record carries the variant's ergonomic agent (held for the save).
    if (Variantes::instalacao().ativa(V::X) && f.clienteSemContrato) {
        // The agent is identified by group letter and number together. The test keeps it from
        // being added twice when the record already has it.
        const int agente = InstalacaoFicha::AgenteErgonomicoVarianteX();
        const bool tem = std::any_of(f.riscos.cbegin(), f.riscos.cend(),
            [agente](const OpenRecord::Risco& r) { return r.idRisco == QLatin1String("E") && r.idAgente == agente; });
        if (!tem) {
            OpenRecord::Risco r { QStringLiteral("E"), agente, QString(), QString() };
            const auto a = Sql::rows(m_dm.dbTolvane(),
                QStringLiteral("SELECT CODIGO_ESOCIAL, DESCRICAO FROM AGENTE WHERE ID_AGENTE = :A"),
                { { QStringLiteral("A"), agente } });
            // Code and description come from the catalogue. When the agent is not there, it is
            // still added with both texts empty.
            if (!a.empty()) {
                r.codESocial = a.front().value(0).toString().trimmed();
                r.descAgente = a.front().value(1).toString().trimmed();
            }
            // riscos is the list the grid shows, riscosNovos the list of additions waiting for the
            // save. An agent in the first alone would be seen on the screen but not counted among
            // the new ones.
            f.riscos << r;
            f.riscosNovos << r;
        }
    }
    // VARIANTE_H, walk-in client: a coordinator of the physicians may be printed on the certificate.
    const bool coordAvulso = Variantes::instalacao().ativa(V::H) && f.clienteSemContrato;
    zk::grid::FormBuilder::setFieldVisible(cgMedCoordenadorAsoAvulso, coordAvulso);
    zk::grid::FormBuilder::setFieldVisible(cbMedCoordAvulso, coordAvulso);
    if (coordAvulso) {
        cbMedCoordAvulso->clear();
        for (const QSqlRecord& m :
            Sql::rows(m_dm.dbTolvane(), QStringLiteral("SELECT NOME FROM MEDICO WHERE TIPO = 'M' ORDER BY NOME")))
            cbMedCoordAvulso->addItem(m.value(0).toString().trimmed());
        cbMedCoordAvulso->setCurrentIndex(cbMedCoordAvulso->count() ? 0 : -1);
    }
    // VARIANTE_H: the pregnancy test of a listed client's dismissal (held).
    ExamesFicha::LancaExameEspecifico_Total(f);
    CalculaIMC();
    preencheGrades();
    // Reads the situation, the conclusion date and the next date from the controls, so it has to
    // come after they are filled. It also looks at the exams, which the step for V::H above may
    // have extended.
    recalculaProximoPeriodico();
    ProcessaImgDicas();
    pcRiscos->setCurrentIndex(0);
    // VARIANTE_G lays the risk groups out on low tabs; otherwise the style's height.
    if (Variantes::instalacao().ativa(V::G))
        pcRiscos->setFixedHeight(20);
    else {
        pcRiscos->setMinimumHeight(0);
        pcRiscos->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    atualizaCatalogo();

    // Fitness statements: the parameters' message choice (the group's when
    // it has one), the group's statements, then the record's own.
    if (const auto m = EditorFicha::escolhaMensagem(f.mensagemGrupo.value_or(f.gerais.OBS_ASO_APTO_TRAB_ALT().toInt())))
        rbMensagem[*m]->setChecked(true);
    // The group's statements come as twelve values in packed order. Index 3, cgPNE, is left out,
    // so a group cannot tick the disabled-person box; only the record's own statements can.
    if (f.aptidoesGrupo)
        for (int k = 0; k < 12; ++k)
            if (k != 3)
                cgAptidao[k]->setChecked((*f.aptidoesGrupo)[k]);
    const EditorFicha::Restauracao r
        = EditorFicha::restauraAptidoes(f.valor(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG")).toString());
    if (r.mensagem)
        rbMensagem[*r.mensagem]->setChecked(true);
    // Only ticks are applied here, on top of those the group gave; a statement missing from the
    // record does not untick a box.
    for (int k = 0; k < 12; ++k)
        if (r.marcadas[k])
            cgAptidao[k]->setChecked(true);

    // Client-layout certificate.
    const bool modelo = Variantes::instalacao().ativa(V::W) || Variantes::instalacao().ativa(V::B);
    cgAsoModeloCliente->setVisible(modelo);
    f.NaoMostrarExameClinicoAso = false;
    f.AptidaoFisicaTipoAso = false;
    m_carregando = false;
    // aplicaAptidoes can show the message group and the boxes, while ProcessaPaginasVisiveis
    // further down hides part of them for some exam types. In the reverse order the hidden ones
    // would come back.
    aplicaAptidoes();
    ChecaExamesTotal_AptoAltura();
    // From the call list the physician starts on the anamnesis.
    const bool daLista = listaChamadaAberta();
    // The index is looked up through the page that holds the inner tabs, as abas built it.
    const int anamnese = pcPrincipal->indexOf(pcAnamnese->parentWidget());
    if (daLista)
        pcPrincipal->setCurrentIndex(anamnese);
    ProcessaPaginasVisiveis();
    if (consultorio) {
        // Under this parameter the anamnesis is kept for physicians and the SUPERVISOR user.
        // Others do not see the tab and cannot change the examiner. A tab already hidden for the
        // exam type stays hidden for physicians too.
        const bool medico = m_dm.sessao().IdUsuarioNome == QLatin1String("SUPERVISOR")
            || IsMedico(m_dm.dbTolvane(), m_dm.sessao().IdUsuarioNome);
        pcPrincipal->setTabVisible(anamnese, medico && pcPrincipal->isTabVisible(anamnese));
        cbMedicoAtual->setEnabled(medico);
        // A physician coming from the call list lands on the anamnesis; everyone else lands on tab
        // 2, Finalização.
        pcPrincipal->setCurrentIndex(medico && daLista && pcPrincipal->isTabVisible(anamnese) ? anamnese : 2);
    }
    // Remembers the examiner as first shown, so grava can put the name back when the save refuses
    // the new one.
    f.MedicoExaminadorAnterior = cbMedicoAtual->currentText();
    f.Mostrar_eSocial = true;
    f.tamanho_espaco_grades = grdRiscos->width();
    // The wait message is removed before the question below, which needs the user's answer.
    Geral::Aguarde(QString());
    if (modelo && f.tipo() == QLatin1String("7"))
        f.AptidaoFisicaTipoAso
            = Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Emitir atestado como Aso?"),
                  Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            == Dialogos::Botao::Sim;
}

// Draws the grids, the totals and the coloured bands again from the record. Handlers call it after
// each change to the lists instead of editing cells, so the record stays the single source. New
// items are made each time, so check marks in the exam grid do not survive a redraw.
void TfrmFichaMedicaCad::preencheGrades()
{
    const OpenRecord& f = *m_ficha;
    static const QMap<QString, QString> grupos = { { QStringLiteral("F"), QStringLiteral("Físico") },
        { QStringLiteral("Q"), QStringLiteral("Químico") }, { QStringLiteral("B"), QStringLiteral("Biológico") },
        { QStringLiteral("E"), QStringLiteral("Ergonômico") },
        { QStringLiteral("X"), QStringLiteral("Mecânico/Acidentes") },
        { QStringLiteral("R"), QStringLiteral("Periculosos") }, { QStringLiteral("S"), QStringLiteral("Penosos") },
        { QStringLiteral("T"), QStringLiteral("Assoc.Fat.Risco") },
        { QStringLiteral("U"), QStringLiteral("Outros Fatores de Risco") },
        { QStringLiteral("Z"), QStringLiteral("Ausência Fat.Risco") } };
    grdRiscos->setRowCount(f.riscos.size());
    // Row i shows f.riscos[i], and eliminaAgente uses the row number as an index into that list.
    // Sorting this grid on the screen would break the match and remove another agent.
    for (int i = 0; i < f.riscos.size(); ++i) {
        const auto& r = f.riscos[i];
        // A group letter missing from the map is shown as the letter itself.
        linha(grdRiscos, i,
            { grupos.value(r.idRisco, r.idRisco), QString::number(r.idAgente), r.codESocial, r.descAgente });
        coreLetra(grdRiscos, i, r.idRisco);
    }
    const ExamesFicha::Grade g = ExamesFicha::SelecionaExamesCoplementaresEPadrao(
        m_dm.sessao(), m_dm.cliente().id(), m_dm.Cliente_Avulso_Particular, f);
    grdExames->setRowCount(g.linhas.size());
    for (int i = 0; i < g.linhas.size(); ++i) {
        const auto& l = g.linhas[i];
        linha(grdExames, i,
            { QString(), l.codigo, l.codigoTabela27, l.descricao, l.descResultado, l.resultadoExterno,
                l.valorReal.toTexto(), l.valoresEncontrados, l.padrao, dataTexto(l.dataSolicitacao),
                dataTexto(l.dataResultado), l.nomeConvenio });
        // The first cell becomes a check box, unticked at each drawing. It is ticked by the user
        // for the button that marks the selected exams as external.
        auto* sel = grdExames->item(i, 0);
        sel->setFlags(sel->flags() | Qt::ItemIsUserCheckable);
        sel->setCheckState(Qt::Unchecked);
    }
    lTotalTitulo->setText(QStringLiteral("Ex.Clínico: (") + f.nomeExame.toUpper() + QStringLiteral(")"));
    lValorClinico->setText(g.clinico.toTexto());
    lValorComplementar->setText(g.complementar.toTexto());
    lValorTotal->setText(g.total().toTexto());
    lExames->setText(g.resumo);
    {
        QPalette p = lExames->palette();
        // Green when the record has no exam to list in the band, red when it has; the text stays
        // white on both.
        p.setColor(QPalette::Window, g.vazia ? QColor(0, 128, 0) : kVermelho);
        p.setColor(QPalette::WindowText, Qt::white);
        lExames->setPalette(p);
    }
    lEmDia->setVisible(f.QtdExamesEmDia > 0);
    // The anamnesis page's list: navy for the PCMSO's exams, grey-blue for the others.
    grdExamesAnamnese->setRowCount(g.linhas.size());
    for (int i = 0; i < g.linhas.size(); ++i) {
        const auto& l = g.linhas[i];
        linha(grdExamesAnamnese, i, { l.codigo, l.descricao, l.descResultado });
        const QColor fundo = l.padrao == QLatin1String("S") ? QColor(0, 0, 128) : QColor(96, 96, 160);
        for (int c = 0; c < 3; ++c) {
            grdExamesAnamnese->item(i, c)->setForeground(Qt::white);
            grdExamesAnamnese->item(i, c)->setBackground(fundo);
        }
    }
    grdExamesAnamnese->resizeColumnsToContents();
    grdCid->setRowCount(f.cids.size());
    for (int i = 0; i < f.cids.size(); ++i) {
        // The code is compared with two columns, so either way of writing it finds the
        // description. One query runs per code, and a code that is not in the table is listed with
        // an empty description.
        const QString desc = Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CID10 WHERE CODIGO = :C OR CODIGO_CID = :C"),
            { { QStringLiteral("C"),
                f.cids[i] } }).toString();
        linha(grdCid, i, { f.cids[i], desc });
    }
    for (QTableWidget* g : { grdRiscos, grdExames, grdCid })
        g->resizeColumnsToContents();
    // The ICD controls appear together, and only for a record that uses ICD codes.
    for (QWidget* w : { static_cast<QWidget*>(bbIncluiCid), static_cast<QWidget*>(bbLimpar),
             static_cast<QWidget*>(grdCid), static_cast<QWidget*>(lParecer) })
        w->setVisible(f.usarCid);
    rotuloRiscos();
}

void TfrmFichaMedicaCad::rotuloRiscos()
{
    const OpenRecord& f = *m_ficha;
    QStringList partes;
    static const QMap<QString, QString> nomes = { { QStringLiteral("F"), QStringLiteral("FÍSICO") },
        { QStringLiteral("Q"), QStringLiteral("QUÍMICO") }, { QStringLiteral("B"), QStringLiteral("BIOLÓGICO") },
        { QStringLiteral("E"), QStringLiteral("ERGONÔMICO") }, { QStringLiteral("X"), QStringLiteral("ACIDENTES") } };
    // Builds entries such as "FÍSICO-" followed by the agent's description, joined by commas.
    // Letters without a long name here keep the letter, so an agent of group R begins with "R-".
    for (const auto& r : f.riscos)
        partes << nomes.value(r.idRisco, r.idRisco) + QLatin1Char('-') + r.descAgente;
    QPalette p = lRiscos->palette();
    // With at least one risk the band is red and lists them. Without any it is green and shows the
    // text that the parameters set for the absence of risk.
    if (!partes.isEmpty()) {
        lRiscos->setText(partes.join(QStringLiteral(", ")));
        p.setColor(QPalette::Window, kVermelho);
    } else {
        lRiscos->setText(f.gerais.MENSAGEM_INEXISTENCIA_RISCO().trimmed());
        p.setColor(QPalette::Window, QColor(0, 128, 0));
    }
    p.setColor(QPalette::WindowText, Qt::white);
    lRiscos->setPalette(p);
}

// The pages --------------------------------------------------------------------

void TfrmFichaMedicaCad::aplicaAptidoes()
{
    // Decides by exam type and by the dismissal parameter whether the message group and the
    // statements show at all. cgPNE, index 3, is left as it is.
    if (!m_ficha)
        return;
    const EditorFicha::VisibilidadeAptidoes v
        = EditorFicha::visibilidadeAptidoes(m_ficha->tipo(), m_ficha->gerais.DEMISSIONAL_APTO_TRAB_ALT());
    rgMensagem->setVisible(v.mensagemEAptidoes);
    for (int k = 0; k < 12; ++k)
        if (k != 3)
            cgAptidao[k]->setVisible(v.mensagemEAptidoes);
    cgAptoTrabalhoAlturaFIXO->setVisible(v.mensagemEAptidoes);
    // Without the statements the message group keeps its first choice.
    if (!v.mensagemEAptidoes)
        rbMensagem[0]->setChecked(true);
}

void TfrmFichaMedicaCad::ProcessaPaginasVisiveis()
{
    if (!m_ficha)
        return;
    const EditorFicha::Paginas p
        = EditorFicha::paginasVisiveis(m_ficha->tipo(), Variantes::instalacao().ativa(V::Y), m_ficha->coordenacaoTipo);
    // These numbers are the tab positions fixed by the order of the builders in monta.
    pcPrincipal->setTabVisible(0, p.dadosGerais);
    pcPrincipal->setTabVisible(1, p.anamnese);
    pcPrincipal->setTabVisible(2, p.finalizacao);
    pcPrincipal->setTabVisible(3, p.homologacao);
    // An empty optional means that the exam type has no say about that tab, which keeps the state
    // it had; true or false sets it. The order of the five must be that of the inner tabs.
    const std::optional<bool> subs[5] = { p.conclusao, p.riscos, p.exames, p.observacoes, p.parceira };
    for (int i = 0; i < 5; ++i)
        if (subs[i])
            pcConclusaoDetalhe->setTabVisible(i, *subs[i]);
    bPCMSO->setVisible(p.pcmso);
    bbBaixaAutomatica->setVisible(p.baixaAutomatica);
    lObservacaoAso->setVisible(p.observacaoAso);
    dbmObservacaoAso->setVisible(p.observacaoAso);
    if (!p.tudoDeObservacoesPNE) {
        for (QWidget* w : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lCtrlEnter"))))
            w->hide();
        for (QWidget* w : { static_cast<QWidget*>(lObservacoes), static_cast<QWidget*>(dbmObservacoes),
                 static_cast<QWidget*>(lParecer), static_cast<QWidget*>(grdCid), static_cast<QWidget*>(bbIncluiCid),
                 static_cast<QWidget*>(bbLimpar), static_cast<QWidget*>(rgMensagem) })
            w->hide();
        // Of the statements only moving machines and internal height work stay.
        for (int k = 0; k < 12; ++k)
            if (k != 1 && k != 11 && k != 3)
                cgAptidao[k]->hide();
        cgAptoTrabalhoAlturaFIXO->hide();
    }
    lTituloRiscos->setVisible(p.tituloRiscos);
    lRiscos->setVisible(p.tituloRiscos);
    using A = EditorFicha::Paginas::Ativa;
    using S = EditorFicha::Paginas::SubAtiva;
    // The page to start on is chosen after the tabs were shown or hidden, because Qt moves to
    // another tab when the current one is hidden and would undo an earlier choice. Nenhuma leaves
    // the page where it is.
    switch (p.ativa) {
    case A::Anamnese:
        pcPrincipal->setCurrentIndex(1);
        break;
    case A::Finalizacao:
        pcPrincipal->setCurrentIndex(2);
        break;
    case A::Homologacao:
        pcPrincipal->setCurrentIndex(3);
        break;
    case A::Nenhuma:
        break;
    }
    if (p.subAtiva == S::Observacoes)
        pcConclusaoDetalhe->setCurrentIndex(3);
    else if (p.subAtiva == S::Exames)
        pcConclusaoDetalhe->setCurrentIndex(2);
}

void TfrmFichaMedicaCad::recalculaProximoPeriodico()
{
    if (!m_ficha)
        return;
    OpenRecord& f = *m_ficha;
    const QString s = situacaoEscolhida();
    // Only "A" and "I" count as a decision. "X", waiting for a result, and no choice at all are
    // passed on as undecided when the base date is picked.
    const bool decidido = s == QLatin1String("A") || s == QLatin1String("I");
    ProximoPeriodico::EstadoEditor est;
    // The dates come from the controls and not from the record, because this also runs right after
    // an edit that colhe has not copied yet.
    est.dataRetorno = dbeDataRetorno->date();
    est.dataConclusao = dbeDataConclusao->date();
    est.inclusao = f.INCLUSAO;
    est.admissional = f.tipo() == TiposFicha::kAdmissional;
    est.varianteB = Variantes::instalacao().ativa(V::B);
    // A record shown again keeps its stored date, but its periodicity text
    // is the record's own and is shown all the same.
    const bool recalcula = ProximoPeriodico::editorRecalcula(est);
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    ProximoPeriodico::Entrada en;
    en.base = ProximoPeriodico::editorBase(decidido, dbeDataConclusao->date(), f.dataExame(), hoje);
    en.dataExame = f.dataExame();
    en.nascimento = f.empregado.nascimento;
    en.tipoExame = f.tipo();
    en.periodicidadeGrupo = f.periodicidadeGrupo;
    en.clienteSemContrato = f.clienteSemContrato;
    en.periodicidadePadrao = m_dm.parametros().usuario.PERIODICIDADE_EXAME_CLINICO().trimmed();
    en.manterPeriodicidadePCMSO = f.gerais.MANTER_PERIODICIDADE_PCMSO() >= 1;
    const QString audiometria
        = Geral::RetornaCodExameCompl(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, QStringLiteral("AUDIOMETRIA"));
    // The exam lookup is made for admission records only; for other types the test stops at the
    // first half.
    en.admissaoComAudiometria = est.admissional && ExamesFicha::ExisteAudiometria6Meses(f, audiometria);
    en.varianteH = Variantes::instalacao().ativa(V::H);
    en.temExame003 = f.temExame(QStringLiteral("003"));
    const ProximoPeriodico::Resultado r = ProximoPeriodico::calcula(ProximoPeriodico::Variante::Editor, en);
    // The calculation always runs because the periodicity text is needed, but the date field is
    // written only when the rules allow it.
    if (recalcula) {
        m_carregando = true;
        dbeDataRetorno->setDate(r.data);
        m_carregando = false;
    }
    lPeriodicidade->setText(r.texto.value_or(QString()));
    lPeriodicidade->setVisible(r.textoVisivel);
}

void TfrmFichaMedicaCad::ProcessaImgDicas()
{
    imgDicaSeisMeses->hide();
    imgDicaPCMSO->hide();
    if (!m_ficha)
        return;
    const QString audiometria
        = Geral::RetornaCodExameCompl(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, QStringLiteral("AUDIOMETRIA"));
    // A hint appears only for a new admission record with the six-month audiometry. The parameter
    // that keeps the PCMSO periodicity decides which one, the same parameter
    // recalculaProximoPeriodico passes to the calculation, so the hint names the basis that was
    // used.
    if (ExamesFicha::ExisteAudiometria6Meses(*m_ficha, audiometria) && m_ficha->tipo() == TiposFicha::kAdmissional
        && m_ficha->INCLUSAO) {
        if (m_ficha->gerais.MANTER_PERIODICIDADE_PCMSO() > 0)
            imgDicaPCMSO->show();
        else
            imgDicaSeisMeses->show();
    }
}

// The number of the choice is not used: the three choices connected to this handler have the same
// effect.
void TfrmFichaMedicaCad::mensagemAlturaMudou(int)
{
    if (!m_ficha)
        return;
    // Under V::X, choosing one of these messages also adds five exams to the record, dated with
    // the exam date. They go into the record object, and the redraw below makes them visible.
    if (Variantes::instalacao().ativa(V::X))
        for (const char* x : { "A05", "A01", "300", "ECG", "EEG" })
            m_ficha->incluiExame(QString::fromLatin1(x), m_ficha->dataExame(), QStringLiteral("N"));
    preencheGrades();
}

void TfrmFichaMedicaCad::MostraeSocial(bool esticar)
{
    // Hiding the box of the record's agents leaves the whole row to the catalogue; showing it
    // again splits the row in two.
    gbLancados->setVisible(!esticar);
    if (m_ficha)
        m_ficha->tamanho_espaco_grades = dbgRiscosCadastrados->width();
}

void TfrmFichaMedicaCad::ChecaExamesTotal_AptoAltura()
{
    if (!m_ficha || !Variantes::instalacao().ativa(V::H))
        return;
    const OpenRecord& f = *m_ficha;
    // The former value is kept and put back, not simply set to false, so a call made while a
    // record is loading does not end that state early.
    const bool antes = m_carregando;
    m_carregando = true;
    // With an exam for height work on the record, message 1 is chosen. The exception is a
    // dismissal with its parameter above 0, where the group is hidden and message 0 is set.
    // Without such an exam, the choice comes from the general parameter.
    if (ExamesFicha::examesDeAltura(f)) {
        const bool esconde = f.gerais.DEMISSIONAL_APTO_TRAB_ALT() > 0 && f.tipo() == TiposFicha::kDemissional;
        rgMensagem->setVisible(!esconde);
        rbMensagem[esconde ? 0 : 1]->setChecked(true);
    } else if (const auto m = EditorFicha::escolhaMensagem(f.gerais.OBS_ASO_APTO_TRAB_ALT().toInt()))
        rbMensagem[*m]->setChecked(true);
    m_carregando = antes;
}

// The clinical page ------------------------------------------------------------------

void TfrmFichaMedicaCad::CalculaIMC()
{
    // An empty or unreadable field counts as 0 here, since a null QVariant converts to 0.0.
    const double peso = leNumero(dbePeso->text()).toDouble();
    const double altura = leNumero(dbeAltura->text()).toDouble();
    const EditorFicha::IMC r = EditorFicha::CalculaIMC(peso, altura);
    // This is the place where ANA_IMC enters the record; colhe copies weight and height but not
    // the index. A change in either field must therefore pass through here.
    if (m_ficha)
        m_ficha->define(QStringLiteral("ANA_IMC"), r.indice);
    lIMC->setText(r.rotulo);
    if (r.classe >= 0)
        Liga(r.classe);
}

void TfrmFichaMedicaCad::Liga(int classe)
{
    for (int k = 0; k < 8; ++k) {
        const bool on = k == classe;
        // The state is stored as a property of the label itself, and classeLigada reads it from
        // there, so no separate member can fall out of step with what is lit.
        ledIMC[k]->setProperty("ligado", on);
        // Dark text on a light colour when on, the normal colours when off.
        ledIMC[k]->setStyleSheet(
            on ? QStringLiteral("background: #2e7d32; color: white; font-weight: bold;") : QString());
    }
}

// Returns the index of the lit label, or -1 when the scale is off.
int TfrmFichaMedicaCad::classeLigada() const
{
    for (int k = 0; k < 8; ++k)
        if (ledIMC[k]->property("ligado").toBool())
            return k;
    return -1;
}

// Each item carries the physician's id as its data, which colhe stores. With ids 4, 9 and 12 in
// the list and 9 in the record, index 1 is selected. When the record's id is not in the list, the
// first physician is selected, and with an empty list none is.
void TfrmFichaMedicaCad::AlimentaComboBoxMedico()
{
    cbMedicoAtual->clear();
    if (!m_ficha)
        return;
    int escolhido = 0;
    const int atual = m_ficha->valor(QStringLiteral("ID_MEDICO_EXAMINADOR")).toInt();
    for (int i = 0; i < m_ficha->examinadores.size(); ++i) {
        cbMedicoAtual->addItem(m_ficha->examinadores[i].nome, m_ficha->examinadores[i].id);
        if (m_ficha->examinadores[i].id == atual)
            escolhido = i;
    }
    cbMedicoAtual->setCurrentIndex(cbMedicoAtual->count() > 0 ? escolhido : -1);
}

namespace {

// A column's code shown as a group of radio buttons, one code per button.
using Opcoes = std::initializer_list<std::pair<QRadioButton*, const char*>>;

// An empty result means that no button is ticked. colhe then leaves the column alone, so a stored
// code that has no button is not overwritten just because the record was opened and saved.
QString codigoMarcado(Opcoes opcoes)
{
    for (const auto& [rb, codigo] : opcoes)
        if (rb->isChecked())
            return QString::fromLatin1(codigo);
    return QString();
}

// A code of no button leaves every button unticked.
void marcaCodigo(Opcoes opcoes, const QString& s)
{
    // In an exclusive group Qt does not let the ticked button be unticked by code, so exclusivity
    // is lifted while the states are set. It must be restored afterwards, or the user could tick
    // several buttons at once.
    for (const auto& o : opcoes)
        o.first->setAutoExclusive(false);
    for (const auto& [rb, codigo] : opcoes)
        rb->setChecked(s == QLatin1String(codigo));
    for (const auto& o : opcoes)
        o.first->setAutoExclusive(true);
}

} // namespace

QString TfrmFichaMedicaCad::situacaoEscolhida() const
{
    // The pairs must stay equal to those in defineSituacao; a letter changed in one place only
    // would no longer be recognised when the record is shown again.
    return codigoMarcado({ { rbApto, "A" }, { rbInapto, "I" }, { rbAguardando, "X" } });
}

void TfrmFichaMedicaCad::defineSituacao(const QString& s)
{
    // "V", "C" and the closed codes show no item chosen.
    marcaCodigo({ { rbApto, "A" }, { rbInapto, "I" }, { rbAguardando, "X" } }, s);
}

QString TfrmFichaMedicaCad::statusEscolhido() const
{
    return codigoMarcado({ { rbPorAtender, "N" }, { rbALiberarAso, "L" }, { rbAtendido, "S" } });
}

void TfrmFichaMedicaCad::defineStatus(const QString& s)
{
    marcaCodigo({ { rbPorAtender, "N" }, { rbALiberarAso, "L" }, { rbAtendido, "S" } }, s);
}

void TfrmFichaMedicaCad::escolhaAptoMudou()
{
    // The attendance status follows from the new situation and the status chosen before. It is set
    // first, and the record gets it later, through colhe.
    defineStatus(EditorFicha::statusAposEscolha(statusEscolhido(), situacaoEscolhida()));
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    const QDate d = EditorFicha::dataConclusaoAposEscolha(situacaoEscolhida(), dbeDataConclusao->date(), hoje);
    // A change of the date clears the next periodic date, computed again below.
    dbeDataConclusao->setDate(d);
    if (m_ficha) {
        // Situation and date are put in the record at once, without waiting for colhe. An invalid
        // date is stored as null.
        m_ficha->define(QStringLiteral("SITUACAO"), situacaoEscolhida());
        m_ficha->define(QStringLiteral("DATA_CONCLUSAO"), d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant());
    }
    recalculaProximoPeriodico();
}

void TfrmFichaMedicaCad::dataConclusaoSaiu()
{
    // A conclusion date goes with the situations "A" and "I". In those cases, and when the field
    // was emptied, there is nothing to refuse and only the next periodic date is worked out again.
    const QString s = situacaoEscolhida();
    if (s == QLatin1String("A") || s == QLatin1String("I") || !dbeDataConclusao->date().isValid()) {
        recalculaProximoPeriodico();
        return;
    }
    // A dismissal may have a conclusion date without the situation being decided.
    if (m_ficha && m_ficha->tipo() == TiposFicha::kDemissional) {
        recalculaProximoPeriodico();
        return;
    }
    // The flag keeps the dateChanged handler out while the refused date is removed. The field is
    // emptied before the message, because opening the box can make it emit editingFinished again,
    // and with an empty date that second pass ends quietly.
    m_carregando = true;
    dbeDataConclusao->setDate(QDate());
    m_carregando = false;
    Dialogos::erro(QStringLiteral("Data da Conclusão não pode ser preenchida\npois a Situação não foi definida como "
                                  "Apto ou Inapto"));
}

void TfrmFichaMedicaCad::pnePedido()
{
    // Unticks nine of the twelve statements. Besides cgPNE itself, index 3, the boxes
    // cgMaquinasMoveis, index 1, and cgAlturaInterno, index 11, keep their state.
    for (int k : kExcluidasPeloPNE)
        cgAptidao[k]->setChecked(false);
}

void TfrmFichaMedicaCad::equilibrioMudou()
{
    // The counterpart of pnePedido: ticking the balance statement removes the disabled-person one,
    // just as ticking the latter removes the former.
    if (cgEquilibrio->isChecked() && cgPNE->isChecked()) {
        m_carregando = true;
        cgPNE->setChecked(false);
        m_carregando = false;
    }
}

// Shared by the two partner boxes. True means that a partner was found and its name is shown;
// false covers both no number and a number that does not exist.
bool TfrmFichaMedicaCad::mostraParceiraDe(QLineEdit* edit, QLabel* rotulo, const QString& naoAchou)
{
    // Text that is empty or no number converts to 0 and ends here without a message.
    const int id = edit->text().trimmed().toInt();
    if (id <= 0)
        return false;
    // The shared id in the data module is set before the query, so it holds the typed number even
    // when no partner has it.
    m_dm.IdClienteBase = id;
    rotulo->clear();
    const auto r
        = Sql::rows(m_dm.dbTolvane(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), id } });
    if (r.empty()) {
        // The message and the return to the field happen only when a record is open.
        if (m_ficha) {
            Dialogos::erro(naoAchou);
            edit->setFocus();
        }
        return false;
    }
    rotulo->setText(r.front().value(0).toString().trimmed());
    return true;
}

bool TfrmFichaMedicaCad::MostraParceira()
{
    return mostraParceiraDe(dbeParceira, lDescParceira, QStringLiteral("Cliente não cadastrado"));
}

bool TfrmFichaMedicaCad::MostraParceiraHomologacao()
{
    return mostraParceiraDe(
        edtParceiraHomologacao, lDescClienteHomologacao, QStringLiteral("Parceira da Homologação não cadastrada"));
}

void TfrmFichaMedicaCad::buscaParceira()
{
    m_dm.IdClienteBase = 0;
    // Closing the registry without a choice gives 0, which the test below tells apart from a real
    // partner.
    m_dm.IdClienteBase = RegistryScreen::escolhe(Chaves::ClienteParceiraCad, this).value_or(0);
    // Closing the registry without a choice keeps the partner the record has.
    if (m_dm.IdClienteBase > 0)
        dbeParceira->setText(QString::number(m_dm.IdClienteBase));
    MostraParceira();
    // focusNextChild moves on from the control that has the focus, so the box takes it first. With
    // a partner filled in, the cursor goes to the next field; with an empty box it stays there.
    dbeParceira->setFocus();
    if (!dbeParceira->text().isEmpty())
        focusNextChild();
}

void TfrmFichaMedicaCad::buscaParceiraHomologacao()
{
    m_dm.IdClienteBase = 0;
    // Works as buscaParceira does, for the box of the homologation partner.
    m_dm.IdClienteBase = RegistryScreen::escolhe(Chaves::ClienteParceiraCad, this).value_or(0);
    if (m_dm.IdClienteBase > 0)
        edtParceiraHomologacao->setText(QString::number(m_dm.IdClienteBase));
    MostraParceiraHomologacao();
    edtParceiraHomologacao->setFocus();
    if (!edtParceiraHomologacao->text().isEmpty())
        focusNextChild();
}

void TfrmFichaMedicaCad::eliminaCid()
{
    // The row number is also the position in cids, as preencheGrades fills the grid in that order.
    // No row selected counts as nothing to remove.
    if (!m_ficha || m_ficha->cids.isEmpty() || grdCid->currentRow() < 0) {
        Dialogos::erro(QStringLiteral("Não há CID a ser eliminado"));
        return;
    }
    // Held with the record: the save removes it, closing without saving keeps it.
    m_ficha->removeCid(m_ficha->cids.value(grdCid->currentRow()));
    preencheGrades();
}

void TfrmFichaMedicaCad::buscaCid()
{
    // Closing the ICD screen without a choice gives an empty result, and nothing is added.
    const auto cid = Telas::abre(Chaves::Cids, this);
    if (cid && !cid->codigo.isEmpty())
        incluiCid(cid->codigo);
}

void TfrmFichaMedicaCad::incluiCid(const QString& codigo)
{
    if (!m_ficha || codigo.trimmed().isEmpty())
        return;
    // Held with the record: the save stores it, closing without saving drops it.
    if (!m_ficha->incluiCid(codigo)) {
        // The record refuses a code it already has, and the grid is left as it was.
        Dialogos::erro(QStringLiteral("O CID que foi selecionado já está incluído"));
        return;
    }
    preencheGrades();
}

void TfrmFichaMedicaCad::atualizaCatalogo()
{
    if (!m_ficha)
        return;
    // Position for position the letters of the tabs built in montaRiscos.
    static const char* const letras[10] = { "F", "Q", "B", "E", "X", "R", "S", "T", "U", "Z" };
    // A tab bar reports -1 when no tab is current; the bound turns that into the first group and
    // keeps the index inside the array.
    const int i = qBound(0, pcRiscos->currentIndex(), 9);
    // The selected company and the search text apply at every change, the tab's included.
    const auto agentes = catalogoAgentes(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, QString::fromLatin1(letras[i]),
        edtAgente->text(), cgAgentesSocial->isChecked());
    dbgRiscosCadastrados->setRowCount(agentes.size());
    for (int r = 0; r < agentes.size(); ++r) {
        linha(dbgRiscosCadastrados, r,
            { QString::number(agentes[r].idAgente), agentes[r].codESocial, agentes[r].descAgente });
        // The group letter is not shown in this grid, so it travels hidden in the first cell.
        // incluiAgente needs it, because an agent is identified by letter and number.
        dbgRiscosCadastrados->item(r, 0)->setData(Qt::UserRole, agentes[r].idRisco);
        coreLetra(dbgRiscosCadastrados, r, agentes[r].idRisco);
    }
    dbgRiscosCadastrados->resizeColumnsToContents();
    // Selecting the first row lets "Inclui" work directly after a search, without a click in the
    // grid.
    if (!agentes.isEmpty())
        dbgRiscosCadastrados->selectRow(0);
}

void TfrmFichaMedicaCad::incluiAgente()
{
    const int r = dbgRiscosCadastrados->currentRow();
    if (!m_ficha || r < 0)
        return;
    // The agent is put together again from the selected row, so the cell order here must follow
    // the one atualizaCatalogo writes: number, eSocial code, description.
    OpenRecord::Risco a;
    a.idAgente = dbgRiscosCadastrados->item(r, 0)->text().toInt();
    a.idRisco = dbgRiscosCadastrados->item(r, 0)->data(Qt::UserRole).toString();
    a.codESocial = dbgRiscosCadastrados->item(r, 1)->text();
    a.descAgente = dbgRiscosCadastrados->item(r, 2)->text();
    // An error is shown by protege and does not leave the handler; the grids are redrawn in either
    // case from what the record then holds.
    Dialogos::protege([&] { m_ficha->incluiAgente(m_dm.dbTolvane(), a); });
    preencheGrades();
}

void TfrmFichaMedicaCad::eliminaAgente()
{
    const int r = grdRiscos->currentRow();
    // The upper bound protects the index below if the grid still shows more rows than the record
    // has agents.
    if (!m_ficha || m_ficha->riscos.isEmpty() || r < 0 || r >= m_ficha->riscos.size())
        return;
    // A copy and not a reference: removeAgente changes the list the element belongs to, and a
    // reference into it could become invalid during the call.
    const OpenRecord::Risco a = m_ficha->riscos[r];
    m_ficha->removeAgente(a.idRisco, a.idAgente);
    preencheGrades();
}

void TfrmFichaMedicaCad::importaDoPCMSO()
{
    if (!m_ficha)
        return;
    // "Não" is the preselected answer, since the import can add many entries at once.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Serão importados os riscos configurados na formatação\ndo PCMSO, referente a esta função e "
                           "a este setor e\nqua ainda não tenham sido lançados nesta ficha médica.\n\nA PERIODICIDADE "
                           "dos exames complementares SERÁ IGNORADA.\n\nTem certeza do procedimento?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        m_ficha->importaDoPCMSO(m_dm.dbTolvane());
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. consulte o administrador do sistema."));
    }
    // Runs after a failure too, so the grids show what the record holds. The height check follows
    // because the import may have brought in exams that decide the message choice.
    preencheGrades();
    ChecaExamesTotal_AptoAltura();
}

// Values and saving -------------------------------------------------------------

void TfrmFichaMedicaCad::colhe()
{
    if (!m_ficha)
        return;
    OpenRecord& f = *m_ficha;
    // A date becomes a date-time at midnight, and an empty field becomes null.
    auto data = [](const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant(); };
    // Blank text gives null rather than 0, so a pressure that was not measured differs from a
    // typed zero.
    auto inteiro = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toInt()); };
    f.define(QStringLiteral("LOCAL"), dbeLocal->text().trimmed().isEmpty() ? QVariant() : QVariant(dbeLocal->text()));
    f.define(QStringLiteral("DATA_RETORNO"), data(dbeDataRetorno->date()));
    f.define(QStringLiteral("ANA_PESO"), leNumero(dbePeso->text()));
    f.define(QStringLiteral("ANA_ALTURA"), leNumero(dbeAltura->text()));
    f.define(QStringLiteral("ANA_PRESSAO_X"), inteiro(dbePressaoX->text()));
    f.define(QStringLiteral("ANA_PRESSAO_Y"), inteiro(dbePressaoY->text()));
    f.define(QStringLiteral("ANA_FREQUENCIA_CARDIACA"), inteiro(dbeFrequencia->text()));
    for (int k = 0; k < 14; ++k) {
        const QString col = QStringLiteral("FICHA_MEMO%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        // An untouched null memo stays null.
        if (!(f.valor(col).isNull() && dbmMemo[k]->toPlainText().isEmpty()))
            f.define(col, dbmMemo[k]->toPlainText());
    }
    for (const auto& [col, m] : { std::pair { QStringLiteral("OBSERVACAO_ASO"), dbmObservacaoAso },
             std::pair { QStringLiteral("OBSERVACOES"), dbmObservacoes } })
        if (!(f.valor(col).isNull() && m->toPlainText().isEmpty()))
            f.define(col, m->toPlainText());
    const QString s = situacaoEscolhida();
    // An empty choice is not written: the stored code may be one that has no button, and it must
    // survive a save that did not touch the situation. The status below follows the same rule.
    if (!s.isEmpty())
        f.define(QStringLiteral("SITUACAO"), s);
    if (const QString st = statusEscolhido(); !st.isEmpty())
        f.define(QStringLiteral("STATUS_ATENDIDO"), st);
    f.define(QStringLiteral("DATA_CONCLUSAO"), data(dbeDataConclusao->date()));
    f.define(QStringLiteral("ID_CLIENTE_PARCERIA"), inteiro(dbeParceira->text()));
    const int i = cbMedicoAtual->currentIndex();
    // The id comes from the item's data. With nothing selected, the physician stored in the record
    // is kept.
    if (i >= 0)
        f.define(QStringLiteral("ID_MEDICO_EXAMINADOR"), cbMedicoAtual->itemData(i));
    // The packed statements: the message choice and the twelve boxes.
    TiposFicha::Aptidoes a {};
    // The packed order is the five messages at 0 to 4 and then the twelve boxes from 5 on, so
    // cgPNE, box 3, goes to position 8 and the last box to 16. grava fills its own copy the same
    // way, and both must change together.
    for (int k = 0; k < 5; ++k)
        a[k] = rbMensagem[k]->isChecked();
    for (int k = 0; k < 12; ++k)
        a[5 + k] = cgAptidao[k]->isChecked();
    const QString antes = f.valor(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG")).toString();
    // Aptidoes { true } is the state of an untouched screen: first message chosen, no box ticked.
    // If the column was blank and the screen still gives that text, nothing is written, so opening
    // and saving a record does not mark it as changed.
    const QString agora = TiposFicha::gravaAptidoes(a);
    // A record that never had statements keeps none until one is chosen.
    if (!(antes.trimmed().isEmpty() && agora == TiposFicha::gravaAptidoes(TiposFicha::Aptidoes { true })))
        if (antes != agora)
            f.define(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG"), agora);
}

QVariantMap TfrmFichaMedicaCad::valoresImpressao() const
{
    // The keys are the agreement with the print service, which receives nothing but this map. A
    // renamed key would raise no compile error; the value would just be missing there.
    QVariantMap v;
    v.insert(QStringLiteral("pTipoExameFicha"), m_ficha->nomeExame);
    v.insert(QStringLiteral("rgApto"),
        rbApto->isChecked()         ? QStringLiteral("A")
            : rbInapto->isChecked() ? QStringLiteral("I")
                                    : QString());
    v.insert(QStringLiteral("cbMedicoAtual"), cbMedicoAtual->currentText());
    v.insert(QStringLiteral("lPeriodicidade"), lPeriodicidade->text());
    for (int k = 0; k < static_cast<int>(rbMensagem.size()); ++k)
        if (rbMensagem[k]->isChecked())
            v.insert(QStringLiteral("rgMostrar"), k);
    v.insert(QStringLiteral("ExamesEmDia"), m_ficha->ExamesEmDia);
    v.insert(QStringLiteral("cgPNE"), cgPNE->isChecked());
    v.insert(QStringLiteral("PCMSO_VENCIDO"), m_ficha->PCMSO_VENCIDO);
    // Present only when the record has a certificate number; otherwise the key is left out instead
    // of carrying 0.
    if (m_ficha->Numero_Aso > 0)
        v.insert(QStringLiteral("Numero_Aso"), m_ficha->Numero_Aso);
    v.insert(QStringLiteral("EmitirAso3Vias"), m_ficha->EmitirAso3Vias);
    v.insert(QStringLiteral("ClienteTemPCMSO"), m_ficha->ClienteTemPCMSO);
    v.insert(QStringLiteral("AptidaoFisicaTipoAso"), m_ficha->AptidaoFisicaTipoAso);
    // The selected client's eSocial events, not the risk panel's size toggle.
    v.insert(QStringLiteral("Gerar_Eventos_Esocial"), m_dm.cliente().gerarEventos());
    v.insert(QStringLiteral("cgAsoModeloCliente"), cgAsoModeloCliente->isChecked());
    v.insert(QStringLiteral("cgImprimirAptoASO"), cgImprimirAptoASO->isChecked());
    // isHidden tells whether the field itself was hidden. isVisible would also be false when the
    // user is on another page, and the choice would then be left out of the print.
    if (!cbMedCoordAvulso->isHidden()) {
        v.insert(QStringLiteral("cgMedCoordenadorAsoAvulso"), cgMedCoordenadorAsoAvulso->isChecked());
        v.insert(QStringLiteral("cbMedCoordAvulso"), cbMedCoordAvulso->currentText());
    }
    // An empty partner box is passed as 0.
    v.insert(QStringLiteral("dbeParceira"), dbeParceira->text().toInt());
    v.insert(QStringLiteral("cgHomologacaoParceria"), cgHomologacaoParceria->isChecked());
    v.insert(QStringLiteral("edtParceiraHomologacao"), edtParceiraHomologacao->text().toInt());
    return v;
}

bool TfrmFichaMedicaCad::grava()
{
    if (!m_ficha)
        return false;
    // The record must have the screen's values before GravacaoFicha sees it. tela adds what the
    // save needs to know about the controls themselves, such as the name shown in the physician's
    // box.
    colhe();
    GravacaoFicha::Tela tela;
    tela.medicoAtual = cbMedicoAtual->currentText();
    // The position in the group: 0 for "Apto", 1 for "Inapto", 2 for waiting, and -1 when none is
    // ticked.
    tela.indiceApto = rbApto->isChecked() ? 0 : rbInapto->isChecked() ? 1 : rbAguardando->isChecked() ? 2 : -1;
    tela.indiceFaturar = cbFaturar->currentIndex();
    tela.asoModeloCliente = cgAsoModeloCliente->isChecked();
    tela.nomeCliente = lCliente->text();
    tela.idMedicoCoordenador = m_coordenador;
    TiposFicha::Aptidoes a {};
    for (int k = 0; k < 5; ++k)
        a[k] = rbMensagem[k]->isChecked();
    for (int k = 0; k < 12; ++k)
        a[5 + k] = cgAptidao[k]->isChecked();
    tela.aptidoes = a;
    // No click reaches the editor while the save runs.
    setEnabled(false);
    const GravacaoFicha::Resultado r = GravacaoFicha::grava(
        m_dm.sessao(), m_dm.parametros(), m_dm.cliente().contexto(), *m_ficha, tela, {}, Geral::progressoDaEspera());
    // Switched on again before the messages and the handling of a refusal, because a disabled
    // window cannot give the focus to a field.
    setEnabled(true);
    GravacaoFicha::mostraMensagens(r);
    GravacaoFicha::registraCausas(r);
    if (r.gravada)
        return true;
    // Goes back to the name kept by mostraFicha, selecting the item with the same text.
    if (r.restauraExaminador)
        cbMedicoAtual->setCurrentText(m_ficha->MedicoExaminadorAnterior);
    // No loading flag is set here, so the dateChanged handler runs and the next periodic date is
    // emptied along with the conclusion date.
    if (r.limpaConclusao)
        dbeDataConclusao->setDate(QDate());
    using C = GravacaoFicha::CampoRecusa;
    // A refusal that concerns no field leaves the user on the page where the save was started.
    if (r.campo == C::Nenhum)
        return false;
    if (QWidget* p = findChild<QWidget*>(QStringLiteral("tsFinalizacao")))
        pcPrincipal->setCurrentWidget(p);
    // A refused partner opens its own page inside Finalização, and the focus is not moved.
    if (r.campo == C::ClienteParceira) {
        if (QWidget* p = findChild<QWidget*>(QStringLiteral("tsParceira")))
            pcConclusaoDetalhe->setCurrentWidget(p);
        return false;
    }
    QWidget* w = r.campo == C::DataRetorno ? static_cast<QWidget*>(dbeDataRetorno) : dbeDataConclusao;
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus();
    return false;
}

// Closing by button, Esc or the window's own control ends up here. Without a record, or with
// m_fechando set by a finished save, there is no question. Otherwise "Não" goes on to close and
// drops the edits held in the record and the controls.
void TfrmFichaMedicaCad::done(int r)
{
    if (m_ficha && !m_fechando) {
        const Dialogos::Botao b = Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Edíção pendente. Deseja gravar?"), Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao, Dialogos::Botao::Cancelar }, Dialogos::Botao::Sim);
        // Returning without calling QDialog::done is what keeps the window open.
        if (b == Dialogos::Botao::Cancelar)
            return;
        if (b == Dialogos::Botao::Sim) {
            // "&Grava / Imprime": it closes the editor once saved and printed.
            gravaEImprime();
            // The result r is dropped on purpose of the flow: after a good save, gravaEImprime
            // calls accept, which comes back here with m_fechando set. If the save is refused or
            // the print selection cancelled, the editor stays open.
            return;
        }
    }
    m_fechando = true;
    Geral::Aguarde(QString());
    QDialog::done(r);
}

// The arrow right in a partner box opens the partner registry.
bool TfrmFichaMedicaCad::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right
        && (o == dbeParceira || o == edtParceiraHomologacao)) {
        if (o == dbeParceira)
            buscaParceira();
        else
            buscaParceiraHomologacao();
        // Reports the key as handled, so the box does not also move its cursor. Other keys and
        // other controls go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
