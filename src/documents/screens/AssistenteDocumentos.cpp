/*
 * Builds the assistant window in which the PCMSO and PGR documents are set up, checked and
 * previewed. The constructor creates the widgets page by page; the first show then fills them from
 * the database and the user's ini file, and each base-year choice reads again whatever depends on
 * the year. A print gathers the widgets' values into a request, lets the document modules check
 * it, stores the choices once the checks have passed, and hands the result on for display. The
 * widgets hold much of the state: periods, counts and ticks are read back from fields, labels and
 * boxes, so their texts and object names are part of the logic. Controls are created first and
 * moved to the inner page of their document part afterwards, by object name.
 */
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/ConteudosAssistente.h"
#include "documents/screens/DocumentoPCMSO.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/Variantes.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "documents/ChecagemPCMSO.h"
#include "documents/Conteudos.h"
#include "documents/DocumentoPGR.h"
#include "documents/EntregaDocumento.h"
#include "documents/ImpressaoPCMSO.h"
#include "documents/ImpressaoPGR.h"
#include "documents/PeriodoPCMSO.h"
#include "documents/PreAnexosPCMSO.h"
#include "documents/TabelaSESMT.h"
#include "documents/screens/GrupoOpcoes.h"
#include "documents/screens/RevisaoSetores.h"
#include "pcmso/AnosBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace A = Assistente;

namespace K = Contagens;
namespace Sql = zk::data::Sql;

namespace {

// The position is the key: entry i names the tick box cgOpcoesPCMSO[i], the inner page i and the
// flag pcmso[i] of the parts. "11 - Anexos" is thus index 10, the page that receives
// bbAnexosPCMSO. The list needs at least A::QtdPartesPCMSO entries, because listaPartes and
// paginasDasPartes read that many without looking at the array's size.
const char* const kPartesPCMSO[] = { " 1 - Capa", " 2 - Sumário", " 3 - Pré-introduçao",
    " 4 - Texto Padrão (Introdução)", " 5 - NR7", " 6 - Listagem de Empregados", " 7 - Calendário de Vacinacao",
    " 8 - Formatação", " 9 - Relatório Anual (Quadro III)", "10 - Cronograma. . . . . . . . . . . ", "11 - Anexos",
    "12 - Bibliografia" };
// Follows the same index rule as the PCMSO list, with A::QtdPartesPGR entries. The flags behind
// these items are reached through itemPGR and marcaItemPGR, not by plain index, because the action
// plan has separate PDCA and 5W2H flags.
const char* const kPartesPGR[] = { "1 - Capa", "2 - Sumário", "3 - Pré-Introdução", "4 - Texto Padrão (Introdução)",
    "5 - Inventário de Riscos", "6 - Plano de Ação", "7 - Mapa de Risco", "8 - Conclusão", "9 - Anexos" };

// Keys are taken as Latin-1, so they have to stay plain ASCII; captions with accents go through
// fromUtf8 elsewhere.
QStringList chaves(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* c : l)
        r << QLatin1String(c);
    return r;
}

// The field starts read-only, so the code alone fills it. Dates the operator may type (the report
// filter and the AET validity) get the lock lifted and an input mask after this call.
QLineEdit* campoData(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFixedWidth(90);
    e->setPlaceholderText(QStringLiteral("  /  /    "));
    return e;
}

// The counterpart of dataDoCampo: both use the same format, so a date survives being shown and
// read back. 5 March 2024 becomes "05/03/2024" and returns as the same date; an invalid date
// becomes an empty field and returns as invalid. Changing the format in one of them alone breaks
// the periods the prints read from the fields.
QString texto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The date a date field shows; invalid when it is empty or incomplete.
QDate dataDoCampo(const QLineEdit* e)
{
    // A masked field left blank gives "//" as its text, which does not parse, so it also counts as
    // no date.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

// Boxes are appended to caixas in part order, so the list must be empty at the call for its index
// to equal the part's index. Object names count from 0: cgOpcoesPCMSO_0 is the box of " 1 - Capa".
QGroupBox* listaPartes(const QString& titulo, const char* const* itens, int n, QList<QCheckBox*>& caixas,
    const QString& prefixo, QWidget* parent)
{
    auto* g = new QGroupBox(titulo, parent);
    auto* l = new QVBoxLayout(g);
    l->setSpacing(2);
    for (int i = 0; i < n; ++i) {
        auto* cb = new QCheckBox(QString::fromUtf8(itens[i]), g);
        cb->setObjectName(prefixo + QString::number(i));
        l->addWidget(cb);
        caixas << cb;
    }
    return g;
}

// One inner page per part of the document, captioned by its number and
// headed by the part's name; `conteudo` names, per page, the controls of
// `origem` moved onto it (the content buttons, the options that belong to
// one part).
QTabWidget* paginasDasPartes(const QString& nome, const char* const* partes, const char* const* paginas, int n,
    const std::vector<std::pair<int, QStringList>>& conteudo, QWidget* origem, QWidget* parent)
{
    // partes and paginas are read in step, one caption and one object name per page, and both need
    // n entries. Tabs are captioned from 1 while conteudo uses the index from 0.
    auto* pc = new QTabWidget(parent);
    pc->setObjectName(nome);
    QList<QVBoxLayout*> layouts;
    for (int i = 0; i < n; ++i) {
        auto* pg = new QWidget(pc);
        pg->setObjectName(QLatin1String(paginas[i]));
        auto* l = new QVBoxLayout(pg);
        auto* titulo = new QLabel(QString::fromUtf8(partes[i]).trimmed(), pg);
        QFont f = titulo->font();
        f.setBold(true);
        titulo->setFont(f);
        l->addWidget(titulo);
        layouts << l;
        pc->addTab(pg, QString::number(i + 1));
    }
    // Buttons and labels side by side; an option box (long captions) on a
    // line of its own, so a page stays as narrow as the column.
    for (const auto& [pagina, nomes] : conteudo) {
        // Each entry of conteudo makes its own row, so a page index may come more than once. The
        // PGR lists page 3 three times and gets three rows of buttons there.
        auto* linha = new QHBoxLayout;
        QList<QWidget*> caixas;
        // The controls must exist under origem by now. A name that is not found is passed over in
        // silence, so a control renamed elsewhere just stops appearing on its page.
        for (const QString& objeto : nomes)
            if (auto* w = origem->findChild<QWidget*>(objeto)) {
                if (qobject_cast<QCheckBox*>(w))
                    caixas << w;
                else
                    linha->addWidget(w);
            }
        linha->addStretch();
        // Joining the page's layout is what makes the page the parent of the row's controls; until
        // then the row has no widget of its own and they still belong to origem.
        layouts[pagina]->addLayout(linha);
        for (QWidget* w : caixas)
            layouts[pagina]->addWidget(w);
    }
    // The stretch goes in after all the rows, otherwise rows added later would be pushed to the
    // bottom of the page.
    for (QVBoxLayout* l : layouts)
        l->addStretch();
    return pc;
}

// The scroll area takes ownership of the page. It has no parent itself until addTab adopts it, so
// the result has to be put into the tab widget.
QWidget* rolavel(QWidget* conteudo)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(conteudo);
    return s;
}

} // namespace

// m_grupos is created in the initialiser list because the page builders below ask it for their
// option groups. The client's data is not read here but in abertura, on the first show.
TfrmRelRelatorioAnualAssistentePPRA::TfrmRelRelatorioAnualAssistentePPRA(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_grupos(new GrupoOpcoes(this))
{
    setObjectName(QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA"));
    setWindowTitle(QStringLiteral("Assistente (Visualização/Impressão) do PCMSO, PGR, AET, etc."));
    auto* raiz = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    pCliente = new QLabel(QStringLiteral("Cliente: "), this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    cab->addWidget(pCliente, 0, 0, 1, 8);
    // The member pointers come in by reference and are assigned here, so both rows must be built
    // before the object names are set below.
    auto linha = [&](int r, const QString& doc, QLabel*& cod, QLabel*& ano, QLineEdit*& ini, QLineEdit*& fim) {
        cod = new QLabel(this);
        ano = new QLabel(this);
        ini = campoData(this);
        fim = campoData(this);
        cab->addWidget(new QLabel(QStringLiteral("CÓDIGO"), this), r, 0);
        cab->addWidget(cod, r, 1);
        cab->addWidget(new QLabel(doc, this), r, 2);
        cab->addWidget(ano, r, 3);
        cab->addWidget(new QLabel(QStringLiteral("Período "), this), r, 4);
        cab->addWidget(ini, r, 5);
        cab->addWidget(new QLabel(QStringLiteral("a"), this), r, 6);
        cab->addWidget(fim, r, 7);
    };
    linha(1, QStringLiteral("PCMSO "), pCodPCMSO, pAnoBasePCMSO, edtDataIni, edtDataFim);
    linha(2, QStringLiteral("PGR "), pCodPGR, pAnoBasePGR, edtDataIniPGR, edtDataFimPGR);
    edtDataIni->setObjectName(QStringLiteral("edtDataIni"));
    edtDataFim->setObjectName(QStringLiteral("edtDataFim"));
    edtDataIniPGR->setObjectName(QStringLiteral("edtDataIniPGR"));
    edtDataFimPGR->setObjectName(QStringLiteral("edtDataFimPGR"));
    pCodPGR->setObjectName(QStringLiteral("pCodPGR"));
    pAnoBasePGR->setObjectName(QStringLiteral("pAnoBasePGR"));
    pAnoBasePCMSO->setObjectName(QStringLiteral("pAnoBasePCMSO"));
    pPeriodoPPRA_PCMSO = new QLabel(this);
    pPeriodoPPRA_PCMSO->setObjectName(QStringLiteral("pPeriodoPPRA_PCMSO"));
    cab->addWidget(pPeriodoPPRA_PCMSO, 1, 8);
    pPeriodoPGR = new QLabel(this);
    pPeriodoPGR->setObjectName(QStringLiteral("pPeriodoPGR"));
    cab->addWidget(pPeriodoPGR, 2, 8);
    // The year's status is shown by the label's background; without the auto fill the palette's
    // window colour would not be painted.
    pAnoBasePCMSO->setAutoFillBackground(true);
    cbAnoBase = new QComboBox(this);
    cbAnoBase->setObjectName(QStringLiteral("cbAnoBase"));
    cab->addWidget(new QLabel(QStringLiteral("Ano Base"), this), 1, 9);
    cab->addWidget(cbAnoBase, 1, 10);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("LMDButton1"));
    cab->addWidget(fechar, 0, 10);
    cab->setColumnStretch(8, 1);
    raiz->addLayout(cab);

    pcAssistente = new QTabWidget(this);
    pcAssistente->setObjectName(QStringLiteral("pcAssistente"));
    pcAssistente->setTabPosition(QTabWidget::West);
    pcAssistente->addTab(paginaBasicas(), QStringLiteral("Informações Básicas"));
    pcAssistente->addTab(paginaPCMSO(), QStringLiteral("PCMSO"));
    pcAssistente->addTab(paginaQtdEmpregados(), QStringLiteral("Qtd. de Empregados"));
    pcAssistente->addTab(paginaCadastros(), QStringLiteral("Cadastros"));
    pcAssistente->addTab(paginaPGR(), QStringLiteral("PGR"));
    raiz->addWidget(pcAssistente, 1);

    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // activated answers the operator only; a setCurrentIndex from code does not trigger it, which
    // is why abertura calls anoBaseEscolhido itself.
    connect(cbAnoBase, &QComboBox::activated, this, [this] { anoBaseEscolhido(); });
    // Pages are recognised by their caption, so a changed tab title needs the same change here and
    // in the tab jumps of imprimePCMSO. The other tabs leave TipoImpressao at its last value.
    connect(pcAssistente, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcAssistente->tabText(i) == QLatin1String("PCMSO"))
            TipoImpressao = QStringLiteral("PCMSO");
        else if (pcAssistente->tabText(i) == QLatin1String("PGR")) {
            TipoImpressao = QStringLiteral("PGRNR1");
            if (m_idUltimoPGR > 0)
                edtDataElaboracaoPGR->setText(texto(A::dataElaboracaoPGR(m_dm.dbTolvane(), m_idUltimoPGR)));
        }
    });
    // Enter and Esc walk the fields; only "Fechar" closes the assistant, so
    // a key never loses the set-up and the typed counts.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Push buttons in a dialog are auto-default from the start, and Enter would press one of
        // them. The loop has to come after the pages are built, because findChildren sees only
        // what exists.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    NavegacaoTeclas::instala(this);
    resize(1280, 700);
}

// Enter passes true to the field walk and Esc passes false. Accepting the event keeps Esc from
// reaching QDialog, which would close the window. With Ctrl or Alt held, the key takes the normal
// route.
void TfrmRelRelatorioAnualAssistentePPRA::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if ((enter || e->key() == Qt::Key_Escape) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        NavegacaoTeclas::move(this, enter);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaBasicas()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // totaisBasicos adds its group to the layout already set on the page and casts it to
    // QVBoxLayout, so the layout must come first and keep that type.
    totaisBasicos(w);
    l->addWidget(m_grupos->grupo(QStringLiteral("Protocolo de entrega"),
        chaves({ "cgImprimirProtocolo", "cg2em1", "cgGravar", "cgNaoTotalizarPaginas", "cgOcultarPaginas" }), w));
    l->addWidget(m_grupos->grupo(QStringLiteral("Cronograma"),
        chaves({ "cgMostrarDataCronograma", "cgMostrarXCronograma", "cgMostrarRevisoesPCMSO" }), w));
    l->addWidget(ConteudosAssistente::resumoCronograma(m_dm, w));
    l->addWidget(m_grupos->grupo(QStringLiteral("Logotipo"), chaves({ "cgTrocarLogotipo" }), w));
    m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))->setMinimumWidth(300);
    // A check box does not wrap its caption, so the long one is broken by hand before "PPRA"-side
    // text or whatever follows the phrase; if the caption lacks the phrase, it stays as it is.
    m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))
        ->setText(m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))
                      ->text()
                      .replace(QStringLiteral(" no PCMSO e "), QStringLiteral(" no PCMSO e\n")));
    l->addStretch();
    return rolavel(w);
}

// The left column and the option groups are built first, then paginasDasPartes takes some of those
// controls away to the inner pages. A control to be moved must therefore be created, and named,
// above that call.
QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaPCMSO()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* esq = new QVBoxLayout;
    esq->addWidget(listaPartes(QStringLiteral("Opção de Impressão"), kPartesPCMSO, A::QtdPartesPCMSO, cgOpcoesPCMSO,
        QStringLiteral("cgOpcoesPCMSO_"), w));
    auto* todos = new QPushButton(QStringLiteral("Sel. Todos"), w);
    auto* limpa = new QPushButton(QStringLiteral("Limpa Todos"), w);
    connect(todos, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : cgOpcoesPCMSO)
            c->setChecked(true);
    });
    connect(limpa, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : cgOpcoesPCMSO)
            c->setChecked(false);
    });
    auto* tl = new QHBoxLayout;
    tl->addWidget(todos);
    tl->addWidget(limpa);
    esq->addLayout(tl);
    cbSetor_PCMSO = new QComboBox(w);
    cbSetor_PCMSO->setObjectName(QStringLiteral("cbSetor_PCMSO"));
    auto* sl = new QHBoxLayout;
    sl->addWidget(new QLabel(QStringLiteral("Setor"), w));
    sl->addWidget(cbSetor_PCMSO);
    sl->addStretch();
    esq->addLayout(sl);
    auto* revisoes = new QPushButton(QStringLiteral("Controle de Revisões"), w);
    revisoes->setObjectName(QStringLiteral("bControleRevisoesPCMSO"));
    esq->addWidget(revisoes);
    // This button and bFormatacao enter no layout here; the inner pages 6 and 7 pick them up by
    // name.
    auto* vacinas = new QPushButton(QStringLiteral("Calendário Vacinação"), w);
    vacinas->setObjectName(QStringLiteral("LMDButton6"));
    connect(vacinas, &QPushButton::clicked, this, [this] {
        if (m_dm.cliente().id() <= 0) {
            Dialogos::erro(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."));
            return;
        }
        Telas::abre(Chaves::CalendarioVacinacao.texto(), this);
    });
    bFormatacao = new QPushButton(QStringLiteral("Formatação"), w);
    bFormatacao->setObjectName(QStringLiteral("bFormatacao"));
    auto* bImprime = new QPushButton(QStringLiteral("&Visualizar PCMSO"), w);
    bImprime->setObjectName(QStringLiteral("bbImprimePCMSO"));
    esq->addWidget(bImprime);
    // The print order goes in as a function, not as a value: the box cgOrdemPCMSO is created
    // further down, and its tick can change while the window is open.
    esq->addWidget(ConteudosAssistente::botoes(
        m_dm, QStringLiteral("PCMSO"), [this] { return opcoes().marcada(QStringLiteral("cgOrdemPCMSO")); }, w));
    // Finds the buttons by name, so it has to follow the call that creates them.
    documentoDosBotoes(w, { { "bbIntroducaoPCMSO", "PCMSO" }, { "bbAnexosPCMSO", "PCMSO" } });
    esq->addStretch();
    l->addLayout(esq);

    auto* dir = new QVBoxLayout;
    dir->addWidget(m_grupos->grupo(QStringLiteral("Opções do PCMSO"),
        chaves({ "cgCIPA", "cgOcultarEmpregados", "cgOcultarIntensidade", "cgOcultarCodeSocial",
            "cgOcultarResponsavelLegal", "cgOcultarJornada", "cgOcultarMedicos", "cgMostrarTermoMedicos",
            "cgOcultarGraudeRisco", "cgCBO", "cgImgAssinaturaCapaPCMSO", "cgGerarSumarioPCMSO",
            "cgMostrarDescricaoAtivPCMSO", "cgOcultarRegistroMTB", "cgSaltarSetorPCMSO", "cgSaltarFuncaoPCMSO",
            "cgOcultarQualificacao", "cgOcultar_Danos", "cgOcultarResumoDanos", "cgImprimirCadastradoPCMSO",
            "cgOrdemPCMSO" }),
        w));
    // The annual report's part of the PCMSO (its item 9).
    auto* anual = new QGroupBox(QStringLiteral("Relatório Anual (Quadro III)"), w);
    auto* al = new QGridLayout(anual);
    cgImprimirClinicos = new QCheckBox(QStringLiteral("Exames Clínicos"), anual);
    cgImprimirClinicos->setObjectName(QStringLiteral("cgImprimir_0"));
    cgImprimirComplementares = new QCheckBox(QStringLiteral("Exames Complementares"), anual);
    cgImprimirComplementares->setObjectName(QStringLiteral("cgImprimir_1"));
    // Both kinds of exam are on when the window is built; the operator narrows the report by
    // unticking one.
    cgImprimirClinicos->setChecked(true);
    cgImprimirComplementares->setChecked(true);
    al->addWidget(new QLabel(QStringLiteral("Tipo de Impressão"), anual), 0, 0);
    al->addWidget(cgImprimirClinicos, 0, 1);
    al->addWidget(cgImprimirComplementares, 0, 2);
    edtDataRelIni = campoData(anual);
    edtDataRelIni->setObjectName(QStringLiteral("edtDataRelIni"));
    edtDataRelFim = campoData(anual);
    edtDataRelFim->setObjectName(QStringLiteral("edtDataRelFim"));
    // Lifts the read-only state campoData sets. The mask admits digits only, but not every digit
    // need be filled: an incomplete date reads as invalid, and the print then falls back to the
    // programme's period for that end.
    for (QLineEdit* e : { edtDataRelIni, edtDataRelFim }) {
        e->setReadOnly(false);
        e->setInputMask(QStringLiteral("99/99/9999"));
    }
    al->addWidget(new QLabel(QStringLiteral("Datas de Filtragem"), anual), 1, 0);
    auto* dl = new QHBoxLayout;
    dl->addWidget(new QLabel(QStringLiteral("Data Inicial"), anual));
    dl->addWidget(edtDataRelIni);
    dl->addWidget(new QLabel(QStringLiteral("Data Final"), anual));
    dl->addWidget(edtDataRelFim);
    dl->addStretch();
    al->addLayout(dl, 1, 1, 1, 3);
    al->setColumnStretch(3, 1);
    anual->setObjectName(QStringLiteral("gbRelatorioAnual")); // on its part's page below
    // The inner page of each part holds what belongs to that part alone.
    static const char* const paginas[] = { "tsPCMSOCapa", "tsSumarioPCMSO", "tsPCMSOIndroducao", "tsPCMSOTextoPadrao",
        "tsNR7", "tsEmpregados", "tsCalendarioVacinacao", "tsFormatacao", "tsRelatorioAnual", "tsPCMSOCronograma",
        "tsPCMSOInformacoesAdicionais", "tsPCMSOBiografia" };
    // The page numbers count from 0, so { 8, gbRelatorioAnual } lands on the tab captioned 9. Page
    // 3 gets two rows, and its check box goes on a line below the first. Pages 0, 1, 4 and 5 have
    // no entry and show just their heading.
    QTabWidget* internas = paginasDasPartes(QStringLiteral("pcAssistPCMSO"), kPartesPCMSO, paginas, A::QtdPartesPCMSO,
        { { 2, { QStringLiteral("bbIntroducaoPCMSO") } },
            { 3,
                { QStringLiteral("cgImprimirCadastradoPCMSO"), QStringLiteral("bTextoPadraoPCMSO"),
                    QStringLiteral("bCadastraTextoPadraoPCMSO") } },
            { 3,
                { QStringLiteral("bTextoPadrao_PCMSO"), QStringLiteral("LabelCodigoTextoPadraoPCMSO"),
                    QStringLiteral("lCodTextoPadraoPCMSO"), QStringLiteral("lTextoPadraoPCMSO") } },
            { 6, { QStringLiteral("LMDButton6") } }, { 7, { QStringLiteral("bFormatacao") } },
            { 8, { QStringLiteral("gbRelatorioAnual") } },
            { 9,
                { QStringLiteral("bCronogramaPCMSO"), QStringLiteral("LabelCronogramaPCMSO"),
                    QStringLiteral("lCronogramaPCMSO"), QStringLiteral("LabelIniCronoPCMSO"),
                    QStringLiteral("lIniCronoPCMSO"), QStringLiteral("LabelFimCronoPCMSO"),
                    QStringLiteral("lFimCronoPCMSO") } },
            { 10,
                { QStringLiteral("bbAnexosPCMSO"), QStringLiteral("bbPreAnexosPCMSO"),
                    QStringLiteral("cgOrdemPCMSO") } },
            { 11, { QStringLiteral("bBibliografiaPcmso") } } },
        w, w);
    if (auto* g = w->findChild<QWidget*>(QStringLiteral("gbConteudoPCMSO")))
        g->hide(); // its buttons now live on the pages
    dir->addWidget(internas);
    dir->addStretch();
    l->addLayout(dir, 1);
    for (int i = 0; i < cgOpcoesPCMSO.size(); ++i)
        connect(cgOpcoesPCMSO[i], &QCheckBox::clicked, this, [internas, i] { internas->setCurrentIndex(i); });

    connect(revisoes, &QPushButton::clicked, this, [this] { abreControleRevisoes(); });
    connect(bImprime, &QPushButton::clicked, this, [this] { imprime(QStringLiteral("PCMSO")); });
    // The user's right is tested before the client, so someone without access is told that,
    // whether or not a client is set.
    connect(bFormatacao, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifEscopoPCMSO) {
            Dialogos::erro(QStringLiteral("Acesso negado."));
            return;
        }
        if (m_dm.cliente().id() <= 0) {
            Dialogos::erro(QStringLiteral("Cliente não configurado."));
            return;
        }
        Telas::Abertura escopo;
        // Marks the scope screen as opened from here. abertura makes the opposite test and hides
        // this button when a scope screen is already visible, so the two do not open each other in
        // turn.
        escopo.prepara = [](QWidget* t) { t->setProperty("abertoDoAssistente", true); };
        Telas::abre(QStringLiteral("TfrmEscopoPCMSO"), this, escopo);
    });
    // activated also comes when the current entry is picked again, so choosing "Seleção" a second
    // time reopens the sector dialog.
    connect(cbSetor_PCMSO, &QComboBox::activated, this, [this] { escolheSetores(cbSetor_PCMSO); });
    return rolavel(w);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaPGR()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* esq = new QVBoxLayout;
    esq->addWidget(listaPartes(QStringLiteral("Opção de Impressão"), kPartesPGR, A::QtdPartesPGR, cgOpcoesPGR,
        QStringLiteral("cgOpcoesPGR_"), w));
    esq->addWidget(m_grupos->grupo(QStringLiteral("Mostrar normas no PGR"),
        chaves({ "cgMostrarNormasPGR_NR1", "cgMostrarNormasPGR_NR18", "cgMostrarNormasPGR_NR22" }), w));
    cbSetor_PGR = new QComboBox(w);
    cbSetor_PGR->setObjectName(QStringLiteral("cbSetor_PGR"));
    auto* sl = new QHBoxLayout;
    sl->addWidget(new QLabel(QStringLiteral("Setor"), w));
    sl->addWidget(cbSetor_PGR);
    sl->addStretch();
    esq->addLayout(sl);
    auto* dl = new QGridLayout;
    // Both dates are for display: mostraPGR fills the visit date, and entering the PGR tab fills
    // the elaboration date.
    edtDataUltimaVisita = campoData(w);
    edtDataElaboracaoPGR = campoData(w);
    edtDataElaboracaoPGR->setObjectName(QStringLiteral("edtDataElaboracaoPGR"));
    dl->addWidget(new QLabel(QStringLiteral("Data da Visita"), w), 0, 0);
    dl->addWidget(edtDataUltimaVisita, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Elaborado Em:"), w), 1, 0);
    dl->addWidget(edtDataElaboracaoPGR, 1, 1);
    esq->addLayout(dl);
    // Neither this button nor the inventory one joins a layout here; paginasDasPartes places them
    // on pages 0 and 4.
    auto* revisoesPGR = new QPushButton(QStringLiteral("Controle de Revisões"), w);
    revisoesPGR->setObjectName(QStringLiteral("bbControleRevisoes"));
    auto* inventario = new QPushButton(QStringLiteral("Inventário de Riscos e\nPlano de Ação"), w);
    inventario->setObjectName(QStringLiteral("LMDButton10"));
    connect(revisoesPGR, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::ControleRevisoesPGR.texto(), this);
        // The list may have gained the revision the panels show.
        Dialogos::protege([this] { mostraPGRDoAno(cbAnoBase->currentText().toInt()); });
    });
    connect(inventario, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::InventarioPGR.texto(), this);
        Dialogos::protege([this] { mostraPGRDoAno(cbAnoBase->currentText().toInt()); });
    });
    auto* bImprime = new QPushButton(QStringLiteral("Visualizar P&GR"), w);
    bImprime->setObjectName(QStringLiteral("bbPGR"));
    esq->addWidget(bImprime);
    esq->addWidget(ConteudosAssistente::botoes(m_dm, QStringLiteral("PGR"), {}, w));
    // Pressing the annex button sets TipoImpressao to "PPRA", while the introduction button sets
    // "PGR". The two keys are not interchangeable; a print later sets its own type again.
    documentoDosBotoes(w, { { "bbIntroducaoPGR", "PGR" }, { "bbAnexosPGR", "PPRA" } });
    esq->addStretch();
    l->addLayout(esq);

    auto* dir = new QVBoxLayout;
    dir->addWidget(m_grupos->grupo(QStringLiteral("Opções do PGR"),
        chaves({ "cgGerarSumarioPGR", "cgSaltarPaginaPGR_Setor_GHE", "cgOcultarQtdFuncMapaRiscoPGR",
            "cgOcultarDimensionamentoCIPAPGR", "cgNaoRepetirCabecalhoPerigo", "cgPGRTR", "cgPGRAET", "cgAEP",
            "cgOcultarQtdEmpPGR", "cgMostrarDataVisita", "cgControleRevisoes", "cgImprimirCadastradoPGR",
            "cgOcultarDefinicoesMatriz", "cgOcultarAcompPDCA", "cgOcultarAcompCronograma" }),
        w));
    dir->addWidget(m_grupos->grupo(
        QStringLiteral("Dados 2"), chaves({ "cgImgAssinaturaCapaPPRA", "cgRespImple", "cgRespAcomp" }), w));
    // The signature's professionals: by kind when the signature replaces
    // the data, else the one of the parameters.
    cgEngTecSeg = m_grupos->grupo(QStringLiteral("Engenheiro/Técnico de Segurança"),
        chaves({ "labelEngenheiroSeguranca", "LabelTecSeguranca" }), w);
    cgEngTecSeg->setObjectName(QStringLiteral("cgEngTecSeg"));
    cbEngenheiroSeguranca = new QComboBox(cgEngTecSeg);
    cbEngenheiroSeguranca->setObjectName(QStringLiteral("cbEngenheiroSeguranca"));
    cbTecnicoSeguranca = new QComboBox(cgEngTecSeg);
    cbTecnicoSeguranca->setObjectName(QStringLiteral("cbTecnicoSeguranca"));
    auto* pl = new QGridLayout;
    pl->addWidget(new QLabel(QStringLiteral("Engenheiro"), cgEngTecSeg), 0, 0);
    pl->addWidget(cbEngenheiroSeguranca, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Técnico"), cgEngTecSeg), 1, 0);
    pl->addWidget(cbTecnicoSeguranca, 1, 1);
    pl->setColumnStretch(1, 1);
    // Relies on the option group having a QVBoxLayout, so that the two combos go below its labels.
    // Another layout type in GrupoOpcoes would make this cast invalid.
    static_cast<QVBoxLayout*>(cgEngTecSeg->layout())->addLayout(pl);
    dir->addWidget(cgEngTecSeg);
    // The alternative to cgEngTecSeg: one combo with all the professionals instead of one per
    // kind. mostraGruposAssinatura shows at most one of the two groups.
    cgEngenheiroTecnicoSeg = new QGroupBox(QStringLiteral("Engenheiro/Técnico de Segurança"), w);
    cgEngenheiroTecnicoSeg->setObjectName(QStringLiteral("cgEngenheiroTecnicoSeg"));
    auto* el = new QHBoxLayout(cgEngenheiroTecnicoSeg);
    cbEngenheiroTecnicoSeg = new QComboBox(cgEngenheiroTecnicoSeg);
    cbEngenheiroTecnicoSeg->setObjectName(QStringLiteral("cbEngenheiroTecnicoSeg"));
    auto* er = new QLabel(QStringLiteral("Responsável"), cgEngenheiroTecnicoSeg);
    er->setBuddy(cbEngenheiroTecnicoSeg);
    el->addWidget(er);
    el->addWidget(cbEngenheiroTecnicoSeg, 1);
    dir->addWidget(cgEngenheiroTecnicoSeg);
    auto* aet = new QHBoxLayout;
    edtAETIni = campoData(w);
    edtAETIni->setObjectName(QStringLiteral("edtAETIni"));
    edtAETIni->setReadOnly(false);
    edtAETIni->setInputMask(QStringLiteral("99/99/9999"));
    edtAETFim = campoData(w);
    edtAETFim->setObjectName(QStringLiteral("edtAETFim"));
    edtAETFim->setReadOnly(false);
    edtAETFim->setInputMask(QStringLiteral("99/99/9999"));
    aet->addWidget(new QLabel(QStringLiteral("Validade do AET"), w));
    aet->addWidget(edtAETIni);
    aet->addWidget(new QLabel(QStringLiteral("a"), w));
    aet->addWidget(edtAETFim);
    aet->addStretch();
    dir->addLayout(aet);
    // Switches the groups as soon as a signature box changes, so the operator sees the combos that
    // go with the new choice.
    connect(m_grupos, &GrupoOpcoes::mudou, this, [this](const QString& chave) {
        if (chave == QLatin1String("cgImgAssinaturaCapaPPRA") || chave == QLatin1String("cgImgAssinaturaCapaPCMSO"))
            mostraGruposAssinatura();
    });
    // The plan's page opens the inventory too.
    auto* inventarioPlano = new QPushButton(QStringLiteral("Inventário de Riscos e\nPlano de Ação"), w);
    // A second button for the same screen as LMDButton10, needed because a widget can sit on one
    // page only and both the inventory and the plan pages offer it.
    inventarioPlano->setObjectName(QStringLiteral("LMDButton8"));
    connect(inventarioPlano, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::InventarioPGR.texto(), this);
        Dialogos::protege([this] { mostraPGRDoAno(cbAnoBase->currentText().toInt()); });
    });
    static const char* const paginas[] = { "tsPGRCapa", "tsPGRSumario", "tsPGRIntroducao", "tsPGRTextoPadrao",
        "tsPGRInventRiscos", "tsPGRPlanoDeAcao", "tsPGRMapaDeRisco", "tsPGRConclusao", "tsPGRAnexos" };
    // The check boxes named here leave their option group and move to the page. They remain the
    // same objects, so only their place changes. Pages 1, 6 and 7 have no entry and show just
    // their heading.
    QTabWidget* internas = paginasDasPartes(QStringLiteral("pcAssistPGR"), kPartesPGR, paginas, A::QtdPartesPGR,
        { { 0, { QStringLiteral("bbControleRevisoes"), QStringLiteral("cgControleRevisoes") } },
            { 2, { QStringLiteral("bbIntroducaoPGR") } },
            { 3,
                { QStringLiteral("cgImprimirCadastradoPGR"), QStringLiteral("bTextoPadraoPGR"),
                    QStringLiteral("bCadastraTextoPadraoPGR") } },
            { 3, { QStringLiteral("bTextoPadraoPGR_TR"), QStringLiteral("bTextoPadraoPGR_AET") } },
            { 3,
                { QStringLiteral("bTextoPadrao_PGR"), QStringLiteral("LabelCodigoTextoPadraoPGR"),
                    QStringLiteral("lCodTextoPadraoPGR"), QStringLiteral("lTextoPadraoPGR") } },
            { 4, { QStringLiteral("LMDButton10"), QStringLiteral("cgOcultarDefinicoesMatriz") } },
            { 5,
                { QStringLiteral("LMDButton8"), QStringLiteral("cgOcultarAcompPDCA"),
                    QStringLiteral("cgOcultarAcompCronograma") } },
            { 8, { QStringLiteral("bbAnexosPGR"), QStringLiteral("bbPreAnexosPGR") } } },
        w, w);
    if (auto* g = w->findChild<QWidget*>(QStringLiteral("gbConteudoPGR")))
        g->hide(); // its buttons now live on the pages
    // The last item of the column is the stretch, so count() - 1 puts the pages just before it.
    // With the seven items added above, the pages go in at index 6 and the stretch moves to 7.
    esq->insertWidget(esq->count() - 1, internas);
    for (int i = 0; i < cgOpcoesPGR.size(); ++i)
        connect(cgOpcoesPGR[i], &QCheckBox::clicked, this, [internas, i] { internas->setCurrentIndex(i); });
    dir->addStretch();
    l->addLayout(dir, 1);
    connect(bImprime, &QPushButton::clicked, this, [this] { imprime(QStringLiteral("PGRNR1")); });
    connect(cbSetor_PGR, &QComboBox::activated, this, [this] { escolheSetores(cbSetor_PGR); });
    return rolavel(w);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaCadastros()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // One row per button. direito is a pointer to a member of Rights, so the row says which right
    // to test and the click reads its current value from the session.
    struct Botao {
        const char* nome;
        const char* legenda;
        bool Rights::*direito;
        const char* negado;
        const char* tela;
        const char* semCliente; // nullptr: no client needed
    };
    // Has to stay static: the click handlers keep a reference to their row and run long after this
    // function has returned.
    static const Botao botoes[] = {
        { "LMDButton4", "Cadastro de &Clientes", &Rights::VerifClientes, "Acesso negado", "TfrmClienteCad", nullptr },
        { "LMDButton5", "Cadastro de &Empregados", &Rights::VerifEmpregados, "Acesso negado", "TfrmEmpregadoCad",
            "Cliente não configurado. Vá para a tela principal do sistema e tecle F2 para configurá-lo." },
        { "LMDButton3", "Cadastro de &Profissionais", &Rights::VerifProfissionais, "Acesso negado", "TfrmMedicosCad",
            nullptr },
        { "bInformacao", "Setores", &Rights::VerifSetoresTotal, "Acesso Negado...", "TfrmSetoresClienteCad", nullptr },
        { "LMDButton7", "Funções", &Rights::VerifFuncoesTotal, "Acesso Negado...", "TfrmFuncoesClienteCad", nullptr },
    };
    for (const Botao& b : botoes) {
        auto* pb = new QPushButton(QString::fromUtf8(b.legenda), w);
        pb->setObjectName(QLatin1String(b.nome));
        pb->setMinimumWidth(220);
        l->addWidget(pb, 0, Qt::AlignLeft);
        connect(pb, &QPushButton::clicked, this, [this, &b] {
            // The right comes first, then the client, and only for rows that carry a message for a
            // missing client.
            if (!(m_dm.sessao().Direitos.*b.direito)) {
                Dialogos::erro(QString::fromUtf8(b.negado));
                return;
            }
            if (b.semCliente && m_dm.cliente().id() <= 0) {
                Dialogos::erro(QString::fromUtf8(b.semCliente));
                return;
            }
            Telas::abre(QLatin1String(b.tela), this);
        });
    }
    l->addStretch();
    return w;
}

void TfrmRelRelatorioAnualAssistentePPRA::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The flag is set before abertura because mostraDimensionamento does nothing while it is
    // false. It also keeps a later show event from loading everything again over the operator's
    // entries.
    if (!m_aberto) {
        m_aberto = true;
        abertura();
    }
}

// The order counts: the base year must be applied before the report filter and the latest revision
// are read, since both take the dates it puts in the fields, and the stored counts come before the
// recount.
void TfrmRelRelatorioAnualAssistentePPRA::abertura()
{
    auto& c = m_dm.dbTolvane();
    const int cli = m_dm.cliente().id();
    pCliente->setText(QStringLiteral("Cliente: ") + m_dm.cliente().razaoSocial());
    // Kept for partes(), which needs to know whether the client's plan is of the PDCA type.
    TipoPGR = A::tipoPGR(c, cli);
    // The sector choice lives as long as the assistant, filled once.
    m_setores = new TfrmSelSetoresPPRA_PCMSO(m_dm, this);
    // Brings the stored counts and the manual tick. QtdEmpregados, near the end, then replaces the
    // counts with a fresh one unless that tick is set.
    LeQtdEmp_Total();

    mostraPGR();

    for (QComboBox* s : { cbSetor_PCMSO, cbSetor_PGR }) {
        s->clear();
        s->addItems({ QStringLiteral("Todos"), QStringLiteral("Seleção") });
    }
    m_grupos->marca(QStringLiteral("cgTrocarLogotipo"), A::mostraLogoAssinatura(c));
    m_grupos->marca(QStringLiteral("cgOcultarPaginas"), m_dm.parametros().usuario.OCULTAR_PAGINA() >= 1);
    // Looks for the screen by class name among the visible top-level windows, so the text has to
    // match that class exactly.
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->inherits("TfrmEscopoPCMSO"))
            abertoDoEscopo = true;
    bFormatacao->setVisible(!abertoDoEscopo);

    // The PCMSO: "NULO" until the client has a base year.
    const Geral2::UltimoAnoBase pcmso = Geral2::ContextoPCMSO(c, cli);
    // The upper limit for mostraPCMSODoAno: a chosen year beyond it is treated as having no PCMSO.
    _UltimoAnoBasePCMSO = pcmso.anoBase;
    QPalette pal = pAnoBasePCMSO->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, pcmso.anoBase > 0 ? QColor(0x00, 0x80, 0x40) : QColor(0xD7, 0x00, 0x00));
    pAnoBasePCMSO->setPalette(pal);
    // The word is read back later: imprimePCMSO compares this label with "NULO" to tell the checks
    // that the year has no PCMSO. A change of wording has to be made in all these places.
    pAnoBasePCMSO->setText(pcmso.anoBase > 0 ? QString::number(pcmso.anoBase) : QStringLiteral("NULO"));
    pCodPCMSO->setText(QString::number(pcmso.idPCMSO));

    cbAnoBase->clear();
    // A later PPRA base year extends the list.
    cbAnoBase->addItems(A::anosBase(pcmso.anoBase, m_dm.cliente().ultimoAnoBasePPRA()));
    // Selects the last year of the list. With an empty list the index is -1 and the year reads as
    // 0, so anoBaseEscolhido clears the period and stops there.
    cbAnoBase->setCurrentIndex(cbAnoBase->count() - 1);
    anoBaseEscolhido();
    // The annual report filters the programme period unless the operator
    // types other dates; a later base-year choice leaves them.
    edtDataRelIni->setText(edtDataIni->text());
    edtDataRelFim->setText(edtDataFim->text());
    pcAssistente->setCurrentIndex(0);
    profissionais();

    // Also the baseline for gravaEscolhas, which takes from it the parts of the document that is
    // not being printed.
    m_partesGravadas = A::leDadosIni(Geral::ArquivoIniUsuario());
    const A::Partes& p = m_partesGravadas;
    for (int i = 0; i < A::QtdPartesPCMSO; ++i)
        cgOpcoesPCMSO[i]->setChecked(p.pcmso[size_t(i)]);
    for (int i = 0; i < A::QtdPartesPGR; ++i)
        cgOpcoesPGR[i]->setChecked(p.itemPGR(i));

    A::restaura(c, cli, m_grupos->opcoes());
    // Uses the start date anoBaseEscolhido has just shown, so it cannot move above that call.
    UltimaRevisaoPCMSO = A::ultimaRevisaoPCMSO(c, cli, dataDoCampo(edtDataIni));
    QtdEmpregados();
    // Called outright because textChanged fires only when the total changes, and QtdEmpregados may
    // have left it alone.
    mostraDimensionamento();
}

void TfrmRelRelatorioAnualAssistentePPRA::anoBaseEscolhido()
{
    // The old period goes first, so a failure or a missing year leaves empty fields instead of the
    // dates of the year chosen before.
    edtDataIni->clear();
    edtDataFim->clear();
    pPeriodoPPRA_PCMSO->clear();
    // Comes before the year is tested, so the sector list is filled even when the client has no
    // base year.
    AlimentaDadosQtdEmpPorSetor();
    const int ano = cbAnoBase->currentText().toInt();
    if (ano <= 0)
        return;
    // The period the print checks, the cover prints and the delivery row
    // is kept by: one rule for all three.
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const PeriodoPCMSO::Periodo per = PeriodoPCMSO::processaAnoPCMSO(c, m_dm.cliente().id(), ano);
        edtDataIni->setText(texto(per.dataInicial));
        edtDataFim->setText(texto(per.dataVencimento));
        pPeriodoPPRA_PCMSO->setText(per.texto);
        // The company's schedule follows the programme years at once (none
        // when the client has none for them), so the labels never show the
        // one another client left behind.
        if (per.calculado)
            CronogramaDoc::atribuiPCMSO(
                c, m_dm.sessao().IdEmpresaSel, m_dm.cliente().id(), per.anoIniCrono, per.texto, false, false);
    });
    // Stands outside the first guard, as does the second one below: if working out the period
    // fails, the schedule labels and the PCMSO and PGR lines are still brought up to date.
    ConteudosAssistente::mostraResumoCronograma(m_dm, this);
    Dialogos::protege([&] {
        mostraPCMSODoAno(ano);
        mostraPGRDoAno(ano);
    });
}

// The PCMSO line shows the chosen year's PCMSO: on green for the latest
// year, on red for an older one, "NULO" on red for a year without one (the
// print then refuses it).
void TfrmRelRelatorioAnualAssistentePPRA::mostraPCMSODoAno(int ano)
{
    // Stays 0 when the year has no row; the loop runs to the end, so with several rows for one
    // year the last one counts.
    int id = 0;
    for (const AnosBase::AnoBase& a : AnosBase::anosBase(m_dm.dbTolvane(), m_dm.cliente().id()))
        if (a.anoBase == ano)
            id = a.idPCMSO;
    // Say 2023 is the latest PCMSO year. Choosing 2023 shows it on green, 2022 with a row shows it
    // on red, and 2024, present because of a later PPRA year, shows "NULO" with code 0.
    const bool existe = id > 0 && ano <= _UltimoAnoBasePCMSO;
    QPalette pal = pAnoBasePCMSO->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(
        QPalette::Window, existe && ano == _UltimoAnoBasePCMSO ? QColor(0x00, 0x80, 0x40) : QColor(0xD7, 0x00, 0x00));
    pAnoBasePCMSO->setPalette(pal);
    pAnoBasePCMSO->setText(existe ? QString::number(ano) : QStringLiteral("NULO"));
    pCodPCMSO->setText(existe ? QString::number(id) : QStringLiteral("0"));
}

// The PGR line follows the chosen base year when that year has a revision:
// its code, period and dates, the year on green for the latest revision's
// year and on red for an older one; the print then prints that revision
// (asking first for an older one). A year without a revision keeps the
// latest revision the assistant opened on.
void TfrmRelRelatorioAnualAssistentePPRA::mostraPGRDoAno(int ano)
{
    // First puts the latest revision back, so a year without one, where the method returns early,
    // does not keep the codes and dates of the year chosen before.
    mostraPGR();
    // 0 means that the chosen year has no revision of its own; bbPGRClick then prints
    // m_idUltimoPGR.
    m_idPGRAno = 0;
    const ImpressaoPGR::RevisaoAnoBase r = ImpressaoPGR::revisaoDoAnoBase(m_dm.dbTolvane(), m_dm.cliente().id(), ano);
    if (r.estado == ImpressaoPGR::RevisaoAnoBase::Estado::Nulo)
        return;
    m_idPGRAno = r.idPGR;
    pCodPGR->setText(QString::number(r.idPGR));
    pAnoBasePGR->setText(QString::number(ano));
    QPalette pal = pAnoBasePGR->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window,
        r.estado == ImpressaoPGR::RevisaoAnoBase::Estado::Atual ? QColor(0x00, 0x80, 0x40) : QColor(0xD7, 0x00, 0x00));
    pAnoBasePGR->setPalette(pal);
    pAnoBasePGR->setAutoFillBackground(true);
    pPeriodoPGR->setText(r.periodo);
    edtDataIniPGR->setText(texto(r.inicio));
    edtDataFimPGR->setText(texto(r.fim));
}

// The document the content buttons work on, set as they are pressed (before
// their screen opens).
void TfrmRelRelatorioAnualAssistentePPRA::documentoDosBotoes(
    QWidget* pagina, std::initializer_list<std::pair<const char*, const char*>> botoes)
{
    // A name that is not found is skipped. The handler keeps its own view of the document name,
    // because the list of pairs is gone after the call; this holds as long as the names are string
    // literals.
    for (const auto& [nome, documento] : botoes)
        if (auto* b = pagina->findChild<QPushButton*>(QLatin1String(nome)))
            connect(
                b, &QPushButton::pressed, this, [this, d = QLatin1String(documento)] { TipoImpressao = QString(d); });
}

// The client's latest PGR revision in the PGR line.
void TfrmRelRelatorioAnualAssistentePPRA::mostraPGR()
{
    // Besides the labels, this sets m_idUltimoPGR, which the PGR tab and the print use. Ids and
    // years of 0 are shown as blanks, not as "0".
    const A::ContextoPGR pgr = A::contextoPGR(m_dm.dbTolvane(), m_dm.cliente().id());
    _UltimoAnoBasePGR = pgr.ultimoAnoBase;
    m_idUltimoPGR = pgr.idUltimo;
    edtDataUltimaVisita->setText(texto(pgr.ultimaVisita));
    pCodPGR->setText(pgr.idUltimo > 0 ? QString::number(pgr.idUltimo) : QString());
    pAnoBasePGR->setText(pgr.ultimoAnoBase > 0 ? QString::number(pgr.ultimoAnoBase) : QString());
    pPeriodoPGR->setText(pgr.periodo);
    edtDataIniPGR->setText(texto(pgr.inicio));
    edtDataFimPGR->setText(texto(pgr.fim));
}

void TfrmRelRelatorioAnualAssistentePPRA::abreControleRevisoes()
{
    Telas::abre(QStringLiteral("TfrmRevisaoPCMSO"), this);
    // The screen just opened may have added a revision, and the PCMSO prints the one held here, so
    // it is read again for the start date shown.
    UltimaRevisaoPCMSO = A::ultimaRevisaoPCMSO(m_dm.dbTolvane(), m_dm.cliente().id(), dataDoCampo(edtDataIni));
}

// Returns the live options, not a copy. The print requests keep this address, so they see the
// ticks as they stand and must not outlive the window.
const A::Opcoes& TfrmRelRelatorioAnualAssistentePPRA::opcoes() const
{
    return m_grupos->opcoes();
}

// Starts from the stored parts and lays the boxes over them, so any value that has no box keeps
// what was stored. The last argument of marcaItemPGR says whether the client's plan is PDCA.
A::Partes TfrmRelRelatorioAnualAssistentePPRA::partes() const
{
    A::Partes p = m_partesGravadas;
    for (int i = 0; i < A::QtdPartesPCMSO; ++i)
        p.pcmso[size_t(i)] = cgOpcoesPCMSO[i]->isChecked();
    for (int i = 0; i < A::QtdPartesPGR; ++i)
        p.marcaItemPGR(i, cgOpcoesPGR[i]->isChecked(), TipoPGR == QLatin1String("PDCA"));
    return p;
}

// Stores the parts of the printed document only. If a PGR item was unticked and the PCMSO is
// printed, the ini keeps the PGR flags of the last store. An empty documento stores both sets, and
// a name other than "PCMSO" counts as the PGR. The options, unlike the parts, are stored whole
// each time.
void TfrmRelRelatorioAnualAssistentePPRA::gravaEscolhas(const QString& documento)
{
    auto& c = m_dm.dbTolvane();
    const A::Partes vistas = partes();
    A::Partes p = vistas;
    if (documento == QLatin1String("PCMSO")) {
        p.pgr = m_partesGravadas.pgr;
        p.planoPDCA = m_partesGravadas.planoPDCA;
        p.plano5W2H = m_partesGravadas.plano5W2H;
    } else if (!documento.isEmpty()) {
        p.pcmso = m_partesGravadas.pcmso;
    }
    A::gravaDadosIni(Geral::ArquivoIniUsuario(), p);
    // Moves the baseline on after the write, so the next store starts from what the ini now holds.
    m_partesGravadas = p;
    A::grava(c, opcoes());
    A::gravaMostraLogoAssinatura(c, opcoes().marcada(QStringLiteral("cgTrocarLogotipo")));
}

// The PCMSO stores the head counts first, and a failure there, already reported, stops the print.
// For the PGR, a callable set in imprimePGR takes the place of bbPGRClick; mostraPCMSO is the
// matching hook at the end of the PCMSO print.
void TfrmRelRelatorioAnualAssistentePPRA::imprime(const QString& tipo)
{
    TipoImpressao = tipo;
    if (tipo == QLatin1String("PCMSO")) {
        // The PCMSO print stores the choices itself, once its checks passed.
        if (GravaQtdEmp_Total())
            imprimePCMSO();
        return;
    }
    // The PGR print stores the choices itself, once its checks passed.
    if (imprimePGR)
        imprimePGR(*this);
    else
        bbPGRClick();
}

// The assistant's values the PGR variables print: options, captions, dates
// and counts as shown.
VariaveisPGR::Contexto TfrmRelRelatorioAnualAssistentePPRA::valoresPGR() const
{
    const int cli = m_dm.cliente().id();
    VariaveisPGR::Contexto b;
    b.opcoes = &opcoes();
    b.razaoSocialLicenciada = m_dm.sessao().RazaoSocialEmpresa;
    // The program's own date has priority and the computer's is the fallback; the recount and the
    // PCMSO print follow the same rule.
    b.dataAtual = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    // The whole caption, "Cliente: " included, whereas the PCMSO print passes the bare name.
    b.legendaCliente = pCliente->text();
    b.legendaPeriodo = pPeriodoPGR->text();
    b.qtdFunc = edtQtdFunc->text();
    b.qtdFem = edtFem->text();
    b.qtdMasc = edtMasc->text();
    b.qtdMen = edtMen->text();
    // Dates come back from the fields as text, so an empty one gives an invalid date here.
    b.dataIni = dataDoCampo(edtDataIni);
    b.dataFim = dataDoCampo(edtDataFim);
    b.dataIniPGR = dataDoCampo(edtDataIniPGR);
    b.dataFimPGR = dataDoCampo(edtDataFimPGR);
    b.dataAETIni = dataDoCampo(edtAETIni);
    b.dataAETFim = dataDoCampo(edtAETFim);
    b.dataElaboracaoPGR = dataDoCampo(edtDataElaboracaoPGR);
    b.dataVisita = dataDoCampo(edtDataUltimaVisita);
    b.varianteAzul = m_dm.sessao().variantes().ativa(V::Azul, cli);
    b.varianteLilas = m_dm.sessao().variantes().ativa(V::Lilas, cli);
    return b;
}

zk::report::PreparedReport TfrmRelRelatorioAnualAssistentePPRA::protocoloPCMSOePGR(
    const QDate& pcmsoIni, const QDate& pcmsoFim) const
{
    // Builds a fresh context from the window instead of reusing the one the PGR was printed with.
    // The PCMSO dates come in as arguments, and the true passed at the end asks for the joint
    // protocol.
    VariaveisPGR::Contexto ctx = valoresPGR();
    VariaveisPGR::carrega(m_dm.dbTolvane(), ctx, m_dm.cliente().id(), m_dm.sessao().IdEmpresaSel,
        m_dm.sessao().IdUsuarioSel, cbEngenheiroTecnicoSeg->currentText(), cbEngenheiroSeguranca->currentText(),
        cbTecnicoSeguranca->currentText());
    ctx.caminhoPCMSO = true;
    ctx.pcmsoIni = pcmsoIni;
    ctx.pcmsoFim = pcmsoFim;
    return DocumentoPGR::protocolo(ctx, true);
}

void TfrmRelRelatorioAnualAssistentePPRA::bbPGRClick()
{
    auto& c = m_dm.dbTolvane();
    const int cli = m_dm.cliente().id();
    ImpressaoPGR::Pedido p;
    p.idCliente = cli;
    // The revision of the chosen base year comes first; without one, the client's latest is
    // printed.
    p.idPGR = m_idPGRAno > 0 ? m_idPGRAno : m_idUltimoPGR;
    p.opcoes = &opcoes();
    p.partes = partes();
    p.dataVisita = edtDataUltimaVisita->text();
    p.selecaoSetores = cbSetor_PGR->currentIndex() == 1;
    p.setores = mdSetoresSel();
    // One selected introduction is enough to make the flag true; with an empty list it stays
    // false.
    for (const Introducoes::Item& i : Introducoes::processa(c, cli, QStringLiteral("PGR")))
        p.preIntroducaoSelecionada = p.preIntroducaoSelecionada || i.sel;
    p.qtdLancada = lancamentoManual();
    const ImpressaoPGR::Verificacao v = ImpressaoPGR::verifica(c, p);
    if (!v.ok()) {
        Dialogos::erro(v.recusa);
        // campo is the object name of the control to correct. The empty case is excluded because a
        // search with an empty name could return an unrelated widget.
        if (QWidget* w = findChild<QWidget*>(v.campo); w && !v.campo.isEmpty())
            w->setFocus();
        return;
    }
    if (v.perguntaRevisao && !Dialogos::confirma(ImpressaoPGR::kPerguntaRevisao))
        return;
    // Read once, since the tick is cleared near the end while the later steps still need to know
    // whether this print generated the contents.
    const bool gerarSumario = opcoes().marcada(QStringLiteral("cgGerarSumarioPGR"));
    if (gerarSumario && !Dialogos::confirma(ImpressaoPGR::kPerguntaSumario, QStringLiteral("Cuidado"), false))
        return;

    const VariaveisPGR::Contexto base = valoresPGR();

    // Both live outside the guard because the warnings, the refusal, the preview and the delivery
    // protocol use them after it. If an exception ends the preparation, feito is false and the
    // method returns before touching doc, which may still be null.
    std::unique_ptr<DocumentoPGR::Documento> doc;
    zk::report::PreparedReport rel;
    const bool feito = Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando o PGR..."));
        doc = DocumentoPGR::prepara(c, p, v, base, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel,
            cbEngenheiroTecnicoSeg->currentText(), cbEngenheiroSeguranca->currentText(),
            cbTecnicoSeguranca->currentText(), Geral::progressoDaEspera());
        if (doc->recusa.isEmpty()) {
            // A generating print records the lines; its own contents page
            // comes before them and shows none. Any other shows the stored ones.
            if (gerarSumario) {
                // The lines are recorded in the member sumarioPGR, so they are still at hand for
                // Grava_sumario after the preview.
                doc->entrada.gravacao = &sumarioPGR;
            } else {
                Sumario::Tabelas t;
                Sumario::Le_Sumario(c, cli, Sumario::kTipoPGR, t);
                sumarioPGR = t.pgr;
                doc->entrada.sumario = sumarioPGR;
            }
            rel = DocumentoPGR::monta(*doc);
        }
        Geral::Aguarde(QString());
    });
    if (!feito)
        return;
    // Warnings are shown even when a refusal follows, as they may help to explain it.
    for (const QString& a : doc->avisos)
        Dialogos::erro(a);
    if (!doc->recusa.isEmpty()) {
        Dialogos::erro(doc->recusa);
        return;
    }
    // Only a print that passed every check stores the choices.
    Dialogos::protege([this] { gravaEscolhas(QStringLiteral("PGRNR1")); });
    zk::report::showPreview(rel, DocumentoPGR::kTituloImpressao);
    if (gerarSumario) {
        Dialogos::protege([&] {
            Sumario::Tabelas t;
            t.pgr = sumarioPGR;
            Sumario::Grava_sumario(c, cli, Sumario::kTipoPGR, t, Geral::progressoDaEspera());
        });
        // Clears the tick so that the next print shows the stored contents instead of generating
        // them again.
        m_grupos->marca(QStringLiteral("cgGerarSumarioPGR"), false);
    }
    if (!opcoes().marcada(QStringLiteral("cgImprimirProtocolo")))
        return;
    // Ticked, the protocol covers PCMSO and PGR together, with the PCMSO period on screen;
    // otherwise it is the PGR's alone, from the context just printed.
    const bool doisEmUm = opcoes().marcada(QStringLiteral("cg2em1"));
    Dialogos::protege([&] {
        zk::report::showPreview(doisEmUm ? protocoloPCMSOePGR(dataDoCampo(edtDataIni), dataDoCampo(edtDataFim))
                                         : DocumentoPGR::protocolo(doc->ctx, false),
            DocumentoPGR::tituloProtocolo(doisEmUm));
    });
}

// ---- The PCMSO print ----

// The checks, the pre-annex pages, the delivery record and the document's
// data, in the print's order; the program-wide PCMSO context is left as it
// was: the print works on the year chosen here.
void TfrmRelRelatorioAnualAssistentePPRA::imprimePCMSO()
{
    auto& c = m_dm.dbTolvane();
    const int cli = m_dm.cliente().id();
    // Finds the tab by its caption; if none matches, the current tab stays.
    const auto vaiPara = [this](const QString& aba) {
        for (int i = 0; i < pcAssistente->count(); ++i)
            if (pcAssistente->tabText(i) == aba)
                pcAssistente->setCurrentIndex(i);
    };
    const A::Partes p = partes();
    QVector<int> setores;
    for (const SetoresSel::Setor& s : mdSetoresSel())
        if (s.sel)
            setores << s.codigo;

    ChecagemPCMSO::Escolhas e;
    e.idCliente = cli;
    e.legendaCliente = m_dm.cliente().razaoSocial();
    e.partes = p;
    e.opcoes = &opcoes();
    e.setoresSelecao = cbSetor_PCMSO->currentText() != QLatin1String("Todos");
    e.setoresMarcados = int(setores.size());
    e.anoBase = cbAnoBase->currentText().toInt();
    e.anoBaseNulo = pAnoBasePCMSO->text() == QLatin1String("NULO");
    e.ultimoAnoBase = _UltimoAnoBasePCMSO;
    e.dataInicial = dataDoCampo(edtDataIni);
    e.dataFinal = dataDoCampo(edtDataFim);
    try {
        // The checks report one stop at a time. A refusal ends the print; a question answered
        // "Sim" sets its flag in e and the checks run again from the start. With a closed year and
        // a contents question, the first pass asks one, the second asks the other, and the third
        // returns nothing and lets the print go on.
        while (const auto parada = ChecagemPCMSO::verifica(c, e)) {
            using P = ChecagemPCMSO::Parada::Pergunta;
            if (parada->pergunta != P::Nenhuma) {
                // "Não" is the preset answer, so a hurried Enter stops the print instead of
                // confirming.
                if (Dialogos::pergunta(parada->titulo, parada->mensagem, Dialogos::Icone::Aviso,
                        { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
                    != Dialogos::Botao::Sim)
                    return;
                (parada->pergunta == P::AnoEncerrado ? e.confirmouAnoEncerrado : e.confirmouSumario) = true;
                // A new kind of question needs a flag of its own above. Without one it would be
                // recorded as the contents confirmation, and the checks could ask the same thing
                // again without end.
                continue;
            }
            Dialogos::erro(parada->mensagem, parada->titulo);
            if (parada->onde != ChecagemPCMSO::Onde::Nada)
                vaiPara(QStringLiteral("Informações Básicas"));
            if (parada->onde == ChecagemPCMSO::Onde::DataInicial)
                edtDataIni->setFocus();
            else if (parada->onde == ChecagemPCMSO::Onde::DataFinal)
                edtDataFim->setFocus();
            return;
        }

        const PeriodoPCMSO::Periodo periodo = PeriodoPCMSO::processaAnoPCMSO(c, cli, e.anoBase);
        // A separate copy, because the report's filter may move it while periodo.dataVencimento
        // must stay as it is for the delivery record.
        QDate vencimento = periodo.dataVencimento;
        // Every ticked part that cannot print, named in one refusal.
        const ImpressaoPCMSO::Partes partesOk
            = ImpressaoPCMSO::verificaPartes(c, m_dm.sessao().IdEmpresaSel, cli, p, periodo.anoIniCrono, periodo.texto);
        if (!partesOk.recusadas.isEmpty()) {
            Dialogos::erro(A::RecusaDasPartes(partesOk.recusadas));
            return;
        }
        const int idCronograma = partesOk.idCronograma;
        const RelatorioAnual::Pedido relatorio = pedidoRelatorioAnual();
        // The filter dates matter only when the report is among the ticked parts; otherwise they
        // are neither questioned nor used for the document's dates.
        if (p.pcmso[A::PcmsoRelatorioAnual]) {
            if (const auto pergunta
                = ImpressaoPCMSO::perguntaDatasRelatorio(e.dataInicial, e.dataFinal, relatorio.inicio, relatorio.fim)) {
                vaiPara(QStringLiteral("PCMSO"));
                if (Dialogos::pergunta(QStringLiteral("Atenção"), *pergunta, Dialogos::Icone::Informacao,
                        { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
                    != Dialogos::Botao::Sim)
                    return;
            }
            // With a period ending 31/12/2024 and a filter ending 30/06/2024, the document takes
            // 30/06/2024, while the delivery row below keeps 31/12/2024. A blank filter end
            // changes nothing.
            if (relatorio.fim.isValid())
                vencimento = relatorio.fim;
        }

        DadosPCMSO::Pedido pedido;
        Geral::Aguarde(QStringLiteral("Processando os pre-anexos..."));
        pedido.preAnexos = PreAnexosPCMSO::prepara(c, cli, Geral::progressoDaEspera());
        Geral::Aguarde(QString());
        if (!pedido.preAnexos.recusa.isEmpty()) {
            Dialogos::erro(pedido.preAnexos.recusa);
            return;
        }
        for (const QString& aviso : pedido.preAnexos.avisos)
            Dialogos::erro(aviso);
        // A refused print leaves the stored choices as they were.
        gravaEscolhas(QStringLiteral("PCMSO"));

        const int empresa = m_dm.sessao().IdEmpresaSel;
        const int usuario = m_dm.sessao().IdUsuarioSel;
        // Kept by company and user, apart from the options gravaEscolhas stores; abertura sets the
        // box from the user's parameter.
        ImpressaoPCMSO::gravaOcultarPagina(c, empresa, usuario, opcoes().marcada(QStringLiteral("cgOcultarPaginas")));
        const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
        EntregaDocumento::registra(c,
            // One row per programme period: the annual report's filter end
            // moves the document's dates, never the period it delivers.
            EntregaDocumento::Entrega {
                empresa, cli, usuario, QStringLiteral("PCMSO"), periodo.dataVencimento, e.anoBase, hoje });
        // The annex list is read only for a ticked part and stays empty otherwise; the option
        // chooses whether the personal order applies.
        if (p.pcmso[A::PcmsoAnexos])
            pedido.anexos = ImpressaoPCMSO::anexos(c, cli, opcoes().marcada(QStringLiteral("cgOrdemPCMSO")));

        pedido.idCliente = cli;
        pedido.idEmpresa = empresa;
        pedido.idUsuario = usuario;
        pedido.anoBase = e.anoBase;
        pedido.partes = p;
        pedido.opcoes = &opcoes();
        pedido.todosSetores = !e.setoresSelecao;
        pedido.setores = setores;
        pedido.relatorioAnual = relatorio;
        // The schedule verifyPartes settled on is passed along, so the document uses the one that
        // was checked.
        pedido.idCronograma = idCronograma;
        pedido.protocoloResumido = DocumentoPCMSO::protocoloResumido();
        Geral::Aguarde(QStringLiteral("Processando PCMSO..."));
        DadosPCMSO::Dados dados = DadosPCMSO::prepara(c, pedido, Geral::progressoDaEspera());
        Geral::Aguarde(QString());

        // What the document's variables read from this window.
        ModeloPCMSO::Pedido doc;
        doc.idCliente = cli;
        doc.idEmpresa = empresa;
        doc.idUsuario = usuario;
        doc.anoBase = e.anoBase;
        doc.opcoes = &opcoes();
        doc.periodoPainel = periodo.texto;
        doc.dataIni = e.dataInicial;
        doc.dataFim = e.dataFinal;
        doc.dataElaboracao = e.dataInicial; // the elaboration date follows the period's start
        doc.dataRelIni = edtDataRelIni->text();
        doc.dataRelFim = edtDataRelFim->text();
        doc.clientePainel = m_dm.cliente().razaoSocial(); // the client panel's name, without its label
        // The counts come from the fields, and imprime stored these same values just before this
        // method ran.
        const K::Totais qtd = totais();
        doc.qtdFunc = qtd.total;
        doc.qtdMasc = qtd.masculino;
        doc.qtdFem = qtd.feminino;
        doc.qtdMen = qtd.menores;
        doc.lancamentoManual = lancamentoManual();
        // Taken from the grid as it stands, so quantities typed but not yet stored go into the
        // document too.
        for (const K::QtdSetor& q : qtdPorSetor())
            doc.qtdPorSetor.insert(q.idSetor, q.qtd);
        doc.ultimaRevisao = UltimaRevisaoPCMSO;
        doc.dataInicial = periodo.dataInicial;
        doc.dataVencimento = vencimento;
        // The start follows the filter on its own, as the end did above: with only one of the two
        // filter dates filled in, the other end keeps the programme's date.
        if (p.pcmso[A::PcmsoRelatorioAnual] && relatorio.inicio.isValid())
            doc.dataInicial = relatorio.inicio;
        doc.nomeClienteNoTimbre = DocumentoPCMSO::nomeClienteNoTimbre();
        doc.hoje = hoje;
        // The client's registered text is looked up only when the part is printed and the option
        // asks for it; otherwise the field stays at its default.
        if (p.pcmso[A::PcmsoTextoPadrao] && opcoes().marcada(QStringLiteral("cgImprimirCadastradoPCMSO")))
            doc.textoPadraoCadastrado = TextosPadrao::textoEscolhido(c, cli, QStringLiteral("PCMSO"));
        if (mostraPCMSO)
            mostraPCMSO(*this, dados, doc);
        else
            Dialogos::informacao(QStringLiteral("A impressão do PCMSO ainda não está disponível nesta versão."));
    } catch (const zk::AbortoSilencioso&) {
        // An exception between the two Aguarde calls would leave the waiting notice on screen, so
        // both handlers close it. A silent abort ends there; an error also shows its message.
        Geral::Aguarde(QString());
    } catch (const zk::Error& x) {
        Geral::Aguarde(QString());
        Dialogos::erro(x.message());
    }
}

// ---- Head counts ----

void TfrmRelRelatorioAnualAssistentePPRA::totaisBasicos(QWidget* pagina)
{
    auto* g = new QGroupBox(QStringLiteral("Qtd. de Empregados"), pagina);
    auto* l = new QGridLayout(g);
    // Creates the field into the member and returns its label, so that the caller can hide the two
    // together. The validator admits 0 to 9999999, but a field may still be left empty, which
    // totais() reads as 0.
    const auto campo = [&](QLineEdit*& e, const char* nome, const char* rotulo, int coluna) {
        e = new QLineEdit(g);
        e->setObjectName(QLatin1String(nome));
        e->setValidator(new QIntValidator(0, 9999999, e));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(80);
        auto* r = new QLabel(QString::fromUtf8(rotulo), g);
        r->setBuddy(e);
        l->addWidget(r, 0, coluna);
        l->addWidget(e, 1, coluna);
        return r;
    };
    campo(edtQtdFunc, "edtQtdFunc", "Qtd. Empregados", 0);
    campo(edtMasc, "edtMasc", "Qtd.Masc.", 1);
    campo(edtFem, "edtFem", "Qtd.Fem.", 2);
    QLabel* rMen = campo(edtMen, "edtMen", "Qtd.Men.Apr.", 3);
    // The apprentice count is shown while the parameter is below 1. When hidden, the field goes on
    // being filled and stored with the other counts.
    const bool menor = m_dm.parametros().gerais.MENOR_APRENDIZ() < 1;
    rMen->setVisible(menor);
    edtMen->setVisible(menor);
    cgCalculoManualEmp = new QCheckBox(QStringLiteral("Cálculo manual"), g);
    cgCalculoManualEmp->setObjectName(QStringLiteral("cgCalculoManualEmp"));
    l->addWidget(cgCalculoManualEmp, 1, 4);
    auto* recalcula = new QPushButton(QStringLiteral("&Recalcula Qtd.\nEmpregados"), g);
    recalcula->setObjectName(QStringLiteral("bbRecalculaempregados"));
    l->addWidget(recalcula, 0, 5, 2, 1);
    l->setColumnStretch(6, 1);
    // What the documents size from the head count and the client's risk grade.
    lDimensionamento = new QLabel(g);
    lDimensionamento->setObjectName(QStringLiteral("lDimensionamento"));
    lDimensionamento->setWordWrap(true);
    l->addWidget(lDimensionamento, 2, 0, 1, 7);
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(g);
    // Has no effect while the manual box is ticked, since QtdEmpregados returns at once.
    connect(recalcula, &QPushButton::clicked, this, [this] { QtdEmpregados(); });
    // setText fires this as well, so a recount refreshes the sizing line just as typing does.
    connect(edtQtdFunc, &QLineEdit::textChanged, this, [this] { mostraDimensionamento(); });
    // Changing the box stores the counts at once. The result is not needed, because
    // GravaQtdEmp_Total has already shown any error.
    connect(cgCalculoManualEmp, &QCheckBox::toggled, this, [this] { GravaQtdEmp_Total(); });
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaQtdEmpregados()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* titulo = new QLabel(QStringLiteral("LANÇAMENTO MANUAL (Qtd. Empregados)"), w);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l->addWidget(titulo);
    // The column order (code, description, quantity) is fixed: mostraLista writes and qtdPorSetor
    // reads by column number.
    dbgQtdEmptregados = new QTableWidget(0, 3, w);
    dbgQtdEmptregados->setObjectName(QStringLiteral("dbgQtdEmptregados"));
    dbgQtdEmptregados->setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Quantidade") });
    dbgQtdEmptregados->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The triggers cover the whole grid, but only the quantity opens for editing, as mostraLista
    // removes the editable flag from the other two columns.
    dbgQtdEmptregados->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(dbgQtdEmptregados, 1);
    auto* t = new QHBoxLayout;
    t->addWidget(new QLabel(QStringLiteral("Total Empregados:"), w));
    lTotalEmp = new QLabel(QStringLiteral("0"), w);
    lTotalEmp->setObjectName(QStringLiteral("lTotalEmp"));
    t->addWidget(lTotalEmp);
    t->addStretch();
    l->addLayout(t);
    auto* b = new QHBoxLayout;
    auto* processa = new QPushButton(
        QStringLiteral("&Recalcular empregados por setores\nZERA LANÇAMENTO SE NÃO HOUVER EMPREGADOS"), w);
    processa->setObjectName(QStringLiteral("bbProcessaQtdSetores"));
    auto* totaliza = new QPushButton(QStringLiteral("&Totalizar coluna  \"Quantidade\""), w);
    totaliza->setObjectName(QStringLiteral("LMDButton2"));
    auto* grava = new QPushButton(QStringLiteral("&Grava Lançamentos"), w);
    grava->setObjectName(QStringLiteral("bbGravaQtd"));
    b->addWidget(processa);
    b->addWidget(totaliza);
    b->addWidget(grava);
    b->addStretch();
    l->addLayout(b);
    cgLancManual
        = new QCheckBox(QStringLiteral("Manter a qtd. de empregados lançada (Não recalcular automaticamente)"), w);
    cgLancManual->setObjectName(QStringLiteral("cgLancManual"));
    l->addWidget(cgLancManual);
    connect(processa, &QPushButton::clicked, this, [this] { bbProcessaQtdSetoresClick(); });
    connect(totaliza, &QPushButton::clicked, this, [this] { RecalculaColunas(); });
    connect(grava, &QPushButton::clicked, this, [this] { bbGravaQtdClick(); });
    return w;
}

// Writing the total also refreshes the sizing line through its signal. The manual tick is left to
// LeQtdEmp_Total.
void TfrmRelRelatorioAnualAssistentePPRA::mostraTotais(const K::Totais& t)
{
    edtQtdFunc->setText(QString::number(t.total));
    edtMasc->setText(QString::number(t.masculino));
    edtFem->setText(QString::number(t.feminino));
    edtMen->setText(QString::number(t.menores));
}

void TfrmRelRelatorioAnualAssistentePPRA::LeQtdEmp_Total()
{
    Dialogos::protege([this] {
        const K::TotaisGravados g = K::leTotais(m_dm.dbTolvane(), m_dm.cliente().id());
        m_totaisCarregados = g.carregado;
        // The fields are filled before the box is set: setting it can trigger a store, which takes
        // whatever the fields show at that moment.
        mostraTotais(g.totais);
        // As a click: a ticked box stores the values just read.
        cgCalculoManualEmp->setChecked(g.totais.manual);
    });
}

K::Totais TfrmRelRelatorioAnualAssistentePPRA::totais() const
{
    // The values are matched by position (total, men, women, minors, manual), so the order has to
    // follow the fields of Totais. An empty field counts as 0.
    return K::Totais { edtQtdFunc->text().toInt(), edtMasc->text().toInt(), edtFem->text().toInt(),
        edtMen->text().toInt(), cgCalculoManualEmp->isChecked() };
}

void TfrmRelRelatorioAnualAssistentePPRA::QtdEmpregados()
{
    // In manual mode the typed counts stand, and no recount may overwrite them.
    if (cgCalculoManualEmp->isChecked())
        return;
    Dialogos::protege([this] {
        const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
        // The fresh count is only shown; it reaches the database with the next PCMSO print or
        // change of the manual box.
        mostraTotais(K::contaEmpregados(m_dm.dbTolvane(), m_dm.cliente().id(), hoje));
    });
}

bool TfrmRelRelatorioAnualAssistentePPRA::GravaQtdEmp_Total()
{
    try {
        K::gravaTotais(m_dm.dbTolvane(), m_dm.cliente().id(), totais(), m_totaisCarregados);
        // Reads the loaded state again, so that the next store starts from what is now in the
        // database and not from what was there on opening.
        m_totaisCarregados = K::leTotais(m_dm.dbTolvane(), m_dm.cliente().id()).carregado;
        return true;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
}

void TfrmRelRelatorioAnualAssistentePPRA::mostraLista(const K::ListaSetores& l)
{
    // Keeps the stored rows apart from the lines on screen; bbGravaQtdClick sends both when the
    // quantities are stored.
    m_qtdGravadas = l.gravadas;
    // Dropping the rows also deletes their items, so nothing of the former list remains.
    dbgQtdEmptregados->setRowCount(0);
    for (const K::QtdSetor& q : l.linhas) {
        const int i = dbgQtdEmptregados->rowCount();
        dbgQtdEmptregados->insertRow(i);
        auto* codigo = new QTableWidgetItem(QString::number(q.idSetor));
        codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
        auto* descricao = new QTableWidgetItem(q.descricao);
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        dbgQtdEmptregados->setItem(i, 0, codigo);
        dbgQtdEmptregados->setItem(i, 1, descricao);
        dbgQtdEmptregados->setItem(i, 2, new QTableWidgetItem(QString::number(q.qtd)));
    }
    if (dbgQtdEmptregados->rowCount() > 0)
        dbgQtdEmptregados->setCurrentCell(0, 2);
    // This is the total that came with the list. Quantities typed afterwards enter it only when
    // the operator asks for the column to be totalled.
    lTotalEmp->setText(QString::number(l.total));
}

void TfrmRelRelatorioAnualAssistentePPRA::AlimentaDadosQtdEmpPorSetor()
{
    Dialogos::protege([this] { mostraLista(K::listaPorSetor(m_dm.dbTolvane(), m_dm.cliente().id())); });
}

QVector<K::QtdSetor> TfrmRelRelatorioAnualAssistentePPRA::qtdPorSetor() const
{
    QVector<K::QtdSetor> r;
    // Each row needs an item in all three columns, which mostraLista provides; a row added without
    // them would be read through a null pointer. A quantity that is not a whole number, such as
    // "12a" or an empty cell, reads as 0.
    for (int i = 0; i < dbgQtdEmptregados->rowCount(); ++i)
        r.append(K::QtdSetor { dbgQtdEmptregados->item(i, 0)->text().toInt(), dbgQtdEmptregados->item(i, 1)->text(),
            dbgQtdEmptregados->item(i, 2)->text().toInt() });
    return r;
}

bool TfrmRelRelatorioAnualAssistentePPRA::lancamentoManual() const
{
    return cgLancManual->isChecked();
}

void TfrmRelRelatorioAnualAssistentePPRA::bbProcessaQtdSetoresClick()
{
    // The recount replaces what was typed, so the preset answer is "Não".
    if (Dialogos::pergunta(QStringLiteral("Atenção"), K::kPerguntaReconta, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        // The grid changes only if the recount succeeds; after an error it still shows the former
        // quantities.
        mostraLista(K::recontaPorSetor(m_dm.dbTolvane(), m_dm.cliente().id(), Geral::progressoDaEspera()));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

bool TfrmRelRelatorioAnualAssistentePPRA::bbGravaQtdClick()
{
    try {
        K::gravaPorSetor(
            m_dm.dbTolvane(), m_dm.cliente().id(), qtdPorSetor(), m_qtdGravadas, Geral::progressoDaEspera());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        // m_qtdGravadas has not been touched at this point, so another attempt works from the same
        // stored rows as this one.
        return false;
    }
    // The stored rows again, so the next store compares with this one; the
    // list on screen keeps what it shows.
    Dialogos::protege([this] { m_qtdGravadas = K::listaPorSetor(m_dm.dbTolvane(), m_dm.cliente().id()).gravadas; });
    return true;
}

void TfrmRelRelatorioAnualAssistentePPRA::RecalculaColunas()
{
    // Adds up the grid as it stands, with unsaved edits, and stores nothing.
    lTotalEmp->setText(QString::number(K::soma(qtdPorSetor())));
    if (dbgQtdEmptregados->rowCount() > 0)
        dbgQtdEmptregados->setCurrentCell(0, 2);
}

// ---- Sector choice ----

void TfrmRelRelatorioAnualAssistentePPRA::escolheSetores(QComboBox* caixa)
{
    // The PCMSO and PGR combos open the same dialog object, so sectors ticked for one document are
    // ticked for the other too. The outcome of exec is not needed: mdSetoresSel reads the choice
    // from the dialog when a print asks for it.
    if (caixa->currentText() != QLatin1String("Todos") && m_setores)
        m_setores->exec();
}

QVector<SetoresSel::Setor> TfrmRelRelatorioAnualAssistentePPRA::mdSetoresSel() const
{
    // Before the first show there is no dialog yet, and the list is empty.
    return m_setores ? m_setores->mdSetoresSel() : QVector<SetoresSel::Setor> {};
}

// ---- The annual report's request and the signature's professionals ----

RelatorioAnual::Pedido TfrmRelRelatorioAnualAssistentePPRA::pedidoRelatorioAnual() const
{
    // An incomplete filter date stays invalid here, and imprimePCMSO tests each one before using
    // it.
    RelatorioAnual::Pedido p;
    p.idCliente = m_dm.cliente().id();
    p.idEmpresa = m_dm.sessao().IdEmpresaSel;
    p.inicio = dataDoCampo(edtDataRelIni);
    p.fim = dataDoCampo(edtDataRelFim);
    p.clinico = cgImprimirClinicos->isChecked();
    p.complementar = cgImprimirComplementares->isChecked();
    return p;
}

void TfrmRelRelatorioAnualAssistentePPRA::profissionais()
{
    cbEngenheiroSeguranca->clear();
    cbTecnicoSeguranca->clear();
    cbEngenheiroTecnicoSeg->clear();
    // This professional is preselected in the joint combo. If the id is not in the list, the combo
    // stays on its first entry.
    const int doParametro = m_dm.parametros().usuario.ENGENHEIRO_DE_SEGURANCA();
    Dialogos::protege([&] {
        for (const A::Profissional& p : A::profissionaisSeguranca(m_dm.dbTolvane())) {
            // Everyone goes into the joint combo and then into one of the other two: type "E" to
            // the engineers, any other type to the technicians.
            cbEngenheiroTecnicoSeg->addItem(p.nome, p.id);
            if (p.id == doParametro)
                cbEngenheiroTecnicoSeg->setCurrentIndex(cbEngenheiroTecnicoSeg->count() - 1);
            (p.tipo == QLatin1String("E") ? cbEngenheiroSeguranca : cbTecnicoSeguranca)->addItem(p.nome, p.id);
        }
    });
    // Both conditions must hold: the user's right, and a parameter below 1. Otherwise the
    // signature box and both groups of professionals are hidden.
    m_assinaturaPermitida
        = m_dm.sessao().Direitos.Verif_Assinatura_PPRA && m_dm.parametros().gerais.PPRA_MAIS_DE_UM_RESPONSAVEL() < 1;
    mostraGruposAssinatura();
}

void TfrmRelRelatorioAnualAssistentePPRA::mostraGruposAssinatura()
{
    // Allowed and ticked shows the combos by kind; allowed and unticked shows the joint one; not
    // allowed shows neither. This is display only: the PGR print passes the text of all three
    // combos in each case.
    const bool porTipo = opcoes().marcada(QStringLiteral("cgImgAssinaturaCapaPPRA"));
    m_grupos->caixa(QStringLiteral("cgImgAssinaturaCapaPPRA"))->setVisible(m_assinaturaPermitida);
    cgEngTecSeg->setVisible(m_assinaturaPermitida && porTipo);
    cgEngenheiroTecnicoSeg->setVisible(m_assinaturaPermitida && !porTipo);
}

void TfrmRelRelatorioAnualAssistentePPRA::mostraDimensionamento()
{
    // The count fields can change before the window has opened, when there is nothing to size yet;
    // abertura calls this again at its end.
    if (!m_aberto)
        return;
    Dialogos::protege([this] {
        auto& c = m_dm.dbTolvane();
        const int cli = m_dm.cliente().id();
        // Uses the total on screen, typed or counted, and takes an empty field as 0.
        const int total = edtQtdFunc->text().toInt();
        const int grau = SESMT::grauRiscoCliente(c, cli);
        const SESMT::Dimensionamento d = SESMT::dimensiona(c, cli, total, grau);
        // The committee is sized from 20 employees on.
        const auto cipa
            = [&](const char* tipo) { return total > 19 ? K::totalCipeiros(c, grau, QLatin1String(tipo), total) : 0; };
        // With 19 employees both CIPA figures are 0 and totalCipeiros is not called; with 20 it is
        // asked for "E", the efetivos, and for "S", the suplentes. The arg calls fill the lowest
        // markers left, so they must keep the order of the text. A grade of 0 is shown as "não
        // informado".
        lDimensionamento->setText(
            QStringLiteral("Grau de risco: %1   SESMT: Téc.Seg. %2, Eng.Seg. %3, Aux.Enf. %4, Enf. %5, Médico %6   "
                           "CIPA: %7 efetivo(s), %8 suplente(s)")
                .arg(grau > 0 ? QString::number(grau) : QStringLiteral("não informado"), d.tecnicos, d.engenheiros,
                    d.auxiliaresEnfermagem, d.enfermeiros, d.medicos)
                .arg(cipa("E"))
                .arg(cipa("S")));
    });
}
