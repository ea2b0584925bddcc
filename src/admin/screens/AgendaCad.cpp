/*
 * Address book screen of the selected company, built on RegistryScreen with a bar of letters added
 * to the search. The letter lives in three places, the search text, the current tab and m_letra;
 * textoMudou and escolheLetra keep them in step, and listaAtual turns them into the SQL condition.
 * Ticking cgQualquer switches the letter off. Signals are blocked wherever one control is set on
 * behalf of another, since each change would otherwise set off the next handler.
 */
#include "admin/screens/AgendaCad.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {
// These must equal the names that botao() looks up; a name it does not find is skipped in
// showEvent.
const char* const kManutencao[] = { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" };
}

// configura has to run first: the check boxes, the search box, the grid and the maintenance area
// used below come from the base screen. The address book's own controls and the bound fields are
// then added to them.
TfrmAgendaCad::TfrmAgendaCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Agenda");
    p.lista.tabela = QStringLiteral("AGENDA");
    p.lista.chave = { QStringLiteral("ID_AGENDA") };
    p.gerador = QStringLiteral("CODIGO_AGENDA");
    p.itens = { { QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Profissão"), QStringLiteral("PROFISSAO_CARGO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 0;
    p.colunas = { { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 320 },
        { QStringLiteral("TELEFONES_IMP_CLI"), QStringLiteral("Telefone(s) do Cad. Cliente"), {}, Qt::AlignLeft, 260 },
        { QStringLiteral("CONTATO"), QStringLiteral("Contato Direto"), {}, Qt::AlignLeft, 200 } };
    // Reading is open to all; the maintenance buttons follow the right.
    p.navegador = true;
    p.tituloVisualizador = QStringLiteral("Listagem da Agenda");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DA AGENDA");
    configura(std::move(p));

    // The text is always found anywhere; the letter restricts unless
    // "Filtrar em qualquer posição" is ticked.
    if (auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        sim->setVisible(false);
    // Not to be confused with the base screen's cbQualquer, which is ticked and hidden just below:
    // that one governs how the text is matched, this one whether the letter restricts the list.
    cgQualquer = new QCheckBox(QStringLiteral("Filtrar em qualquer posição"), this);
    cgQualquer->setObjectName(QStringLiteral("cgQualquer"));
    areaFiltro()->addWidget(cgQualquer);
    if (auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"))) {
        const QSignalBlocker b(qualquer); // the list loads at show
        qualquer->setChecked(true);
        qualquer->setVisible(false);
    }
    tbLetras = new QTabBar(this);
    tbLetras->setObjectName(QStringLiteral("tbLetras"));
    // One row of compact letters under the list: 26 tabs of the form's size
    // standing on end made the window taller than the screen.
    tbLetras->setShape(QTabBar::RoundedNorth);
    tbLetras->setExpanding(false);
    tbLetras->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 0px; min-height: 0px; min-width: 26px; }"));
    // One tab per letter in the order of kLetrasAgenda, so a tab's index is the letter's position
    // there. escolheLetra and textoMudou convert between the two on that basis.
    for (QChar l : EmpresaRegras::kLetrasAgenda)
        tbLetras->addTab(QString(l));
    if (QLayout* lg = grade()->parentWidget()->layout())
        lg->addWidget(tbLetras);
    // Connected after the tabs exist, because QTabBar already reports a current tab when the first
    // one is added, and escolheLetra would then run during construction.
    connect(tbLetras, &QTabBar::currentChanged, this, &TfrmAgendaCad::escolheLetra);
    connect(cgQualquer, &QCheckBox::toggled, this, &TfrmAgendaCad::qualquerMudou);
    connect(mePesquisa(), &QLineEdit::textChanged, this, &TfrmAgendaCad::textoMudou);

    QWidget* a = areaManutencao();
    pcDados = new QTabWidget(a);
    pcDados->setObjectName(QStringLiteral("pcDados"));
    a->layout()->addWidget(pcDados);
    // A long page: it scrolls inside its tab on a small screen.
    QWidget* principal
        = Formulario::scrollPage(pcDados, QStringLiteral("Dados Principais"), QStringLiteral("tsPrincipal"));
    using zk::grid::Case;
    Formulario f(binder(), principal, dm.dbTolvane(), QStringLiteral("AGENDA"), 2);
    dbeNome = f.text(
        { .name = "dbeNOME", .column = "NOME", .label = "Nome", .length = 80, .letters = Case::Upper, .span = 2 });
    // The city picker returns an id, which is handed to the address block as text; the state
    // passed in is given on to the picker.
    f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeENDERECO",
            .column = "ENDERECO",
            .label = "Endereço",
            .length = 60,
            .letters = Case::Upper,
            .span = 2 },
        .bairro = { .name = "dbeBAIRRO", .column = "BAIRRO", .label = "Bairro", .length = 50, .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .span = 2 },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade
        = [this](const QString& uf) { return QString::number(TelasEmpresa::escolheCidade(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true });
    f.text(
        { .name = "dbeCONTATO", .column = "CONTATO", .label = "Contato Direto", .length = 60, .letters = Case::Upper });
    f.text({ .name = "dbePROFISSAO_CARGO",
        .column = "PROFISSAO_CARGO",
        .label = "Profissão/Cargo",
        .length = 30,
        .letters = Case::Upper });
    f.text({ .name = "dbeE_MAIL", .column = "E_MAIL", .label = "E-Mail", .length = 100, .letters = Case::Lower });
    f.text(
        { .name = "dbeHOME_PAGE", .column = "HOME_PAGE", .label = "Home Page", .length = 60, .letters = Case::Lower });

    auto* fones = new QGroupBox(QStringLiteral("Telefone(s)/Faxe(s) formatados"), principal);
    auto* gf = new QGridLayout(fones);
    const QStringList titulos = { QStringLiteral("Oper."), QStringLiteral("DDD"), QStringLiteral("Número"),
        QStringLiteral("Ramal"), QStringLiteral("Departamento/Contato") };
    // Column 0 is left to the row labels and row 0 to these headings, hence the c + 1 here and
    // below.
    for (int c = 0; c < titulos.size(); ++c)
        gf->addWidget(new QLabel(titulos[c], fones), 0, c + 1);
    // Column name prefixes and maximum lengths, side by side in the order of the headings. The
    // first entry describes telephones, the second faxes.
    const struct {
        const char* prefixo[5];
        int tamanho[5];
    } tipos[] = { { { "OPER", "DDD", "TEL", "RAMAL", "CONTATO" }, { 3, 3, 12, 6, 40 } },
        { { "OPERFAX", "DDDFAX", "FAX", "RAMALFAX", "CONTATOFAX" }, { 3, 3, 12, 6, 40 } } };
    // Runs on across both kinds, so telephones 1 to 3 take grid rows 1 to 3 and faxes 1 to 3 take
    // rows 4 to 6.
    int linhaFone = 1;
    for (int t = 0; t < 2; ++t)
        for (int n = 1; n <= 3; ++n, ++linhaFone) {
            gf->addWidget(
                new QLabel(t == 0 ? QStringLiteral("Telefone %1").arg(n) : QStringLiteral("Fax %1").arg(n), fones),
                linhaFone, 0);
            for (int c = 0; c < 5; ++c) {
                // Prefix plus number is the database column: "TEL" and 2 give TEL2, edited in
                // dbeTEL2. Renaming a prefix therefore changes the binding as well as the object
                // name.
                const QString campo = QString::fromLatin1(tipos[t].prefixo[c]) + QString::number(n);
                auto* e = new QLineEdit(fones);
                e->setObjectName(QStringLiteral("dbe") + campo);
                e->setMaxLength(tipos[t].tamanho[c]);
                // The short parts are as wide as their digits; the contact takes the rest.
                if (c == 4)
                    zk::grid::upperCaseEntry(e);
                else
                    e->setFixedWidth(zk::grid::FormBuilder::widthFor(e, tipos[t].tamanho[c], true));
                gf->addWidget(e, linhaFone, c + 1);
                binder().bind(e, campo);
            }
        }
    f.add(fones, QString(), 2);
    f.text({ .name = "dbeTELEFONES_IMP_CLI",
        .column = "TELEFONES_IMP_CLI",
        .label = "Telefone(s) importado(s) do Cadastro de Clientes",
        .length = 100,
        .letters = Case::Upper,
        .span = 2 });

    // This page holds no bound field, just the button that opens the notes in the text editor.
    auto* obs = new QWidget(pcDados);
    pcDados->addTab(obs, QStringLiteral("Observações"));
    auto* vo = new QVBoxLayout(obs);
    bbEditor = new QPushButton(QStringLiteral("Editor"), obs);
    bbEditor->setObjectName(QStringLiteral("bbEditor"));
    vo->addWidget(bbEditor);
    vo->addStretch();

    connect(bbEditor, &QPushButton::clicked, this, &TfrmAgendaCad::editaObservacoes);
    // Maximised; restored, room for the whole page where the screen has it
    // (the first show fits the window to the screen).
    resize(size().expandedTo(sizeHint()));
    setWindowState(windowState() | Qt::WindowMaximized);
    Geral::CriaFundo(this);
}

// The operator's full right over the address book. It decides whether the maintenance buttons show
// and whether aoMudarEstado manages the editor button.
bool TfrmAgendaCad::total() const
{
    return m_dm.sessao().Direitos.VerifAgendaTotal;
}

// The rights are applied at the first display only; later ones go no further than the base class.
// aoMudarEstado is called by hand so that the editor button starts out matching the current state.
void TfrmAgendaCad::showEvent(QShowEvent* e)
{
    RegistryScreen::showEvent(e);
    if (!m_primeiraExibicao)
        return;
    m_primeiraExibicao = false;
    for (const char* b : kManutencao)
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(total());
    aoMudarEstado(editando());
    Geral::Retira3D(this);
}

// Starts from a copy of the configured list, so the conditions of one query do not pile up on the
// next. The company condition is present in both modes; the letter is added only while cgQualquer
// is off.
RegistryPesquisa::Lista TfrmAgendaCad::listaAtual() const
{
    P::Lista l = parametros().lista;
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    l.parametros = { { QStringLiteral("EMPRESA"), m_dm.sessao().IdEmpresaSel } };
    if (!cgQualquer->isChecked()) {
        // The letter of the text being typed, before the tab has followed it.
        QString letra = EmpresaRegras::letraDoTexto(mePesquisa()->text());
        // The typed text has priority. If it yields "B" while m_letra is still "A", the query
        // already uses "B"; with no letter in the text the chosen tab decides.
        if (letra.isEmpty())
            letra = m_letra;
        // The letter applies to the column being searched, so a search by profession is restricted
        // by the profession's initial; NOME stands in when no field is chosen.
        const QString coluna = NomeCampo().isEmpty() ? QStringLiteral("NOME") : NomeCampo();
        const EmpresaRegras::Condicao c = EmpresaRegras::condicaoLetra(coluna, letra);
        l.condicoesFixas += QStringLiteral(" AND ") + c.sql;
        // The condition brings its own placeholders, and their values must join EMPRESA in the
        // same map for the statement to be complete.
        for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it)
            l.parametros.insert(it.key(), it.value());
    }
    return l;
}

// Moves the tab after the typed text. A text without a letter leaves the last tab in place, and so
// does one whose letter is already current.
void TfrmAgendaCad::textoMudou(const QString& texto)
{
    if (cgQualquer->isChecked())
        return;
    const QString letra = EmpresaRegras::letraDoTexto(texto);
    if (letra.isEmpty() || letra == m_letra)
        return;
    m_letra = letra;
    // Without the blocker the tab change would call escolheLetra, which would replace the text
    // being typed with its single letter.
    const QSignalBlocker b(tbLetras);
    tbLetras->setCurrentIndex(EmpresaRegras::kLetrasAgenda.indexOf(letra));
}

void TfrmAgendaCad::escolheLetra(int tab)
{
    // QTabBar reports -1 when it has no current tab.
    if (tab < 0)
        return;
    m_letra = EmpresaRegras::kLetrasAgenda.mid(tab, 1);
    // setText with an unchanged text emits no textChanged, so in that case the reload has to be
    // asked for directly.
    if (mePesquisa()->text() == m_letra)
        recarrega();
    else
        mePesquisa()->setText(m_letra);
}

void TfrmAgendaCad::qualquerMudou(bool qualquer)
{
    {
        // Cleared silently, so the change of mode leads to the one reload below, made after the
        // letter has been settled.
        const QSignalBlocker b(mePesquisa());
        mePesquisa()->clear();
    }
    tbLetras->setVisible(!qualquer);
    if (!qualquer) {
        // Going back to letters starts again at the first tab, with m_letra set by hand because
        // the blocked signal does not reach escolheLetra.
        m_letra = QStringLiteral("A");
        const QSignalBlocker b(tbLetras);
        tbLetras->setCurrentIndex(0);
    }
    recarrega();
    mePesquisa()->setFocus();
}

// Gives the new record the same company that listaAtual filters by; with another value it would
// not appear in the list after saving.
void TfrmAgendaCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

void TfrmAgendaCad::aoMudarEstado(bool ed)
{
    // Without the full right the button is left untouched; editaObservacoes checks the editing
    // state for itself.
    if (!total())
        return;
    bbEditor->setEnabled(ed);
}

// Tab 1 holds the record and the other the list. On the way in the grid row is noted and the first
// page and field are brought forward; on the way back the list is reloaded and that row selected
// again.
void TfrmAgendaCad::aoMudarAba(int aba)
{
    if (aba == 1) {
        Registro = linhaAtual();
        pcDados->setCurrentIndex(0);
        dbeNome->setFocus();
        return;
    }
    recarrega();
    // The reloaded list may be shorter, for example after a deletion, so the noted row is used
    // only if it still exists.
    if (Registro >= 0 && Registro < lista().rowCount())
        grade()->setCurrentRow(Registro);
    // The text is cleared after the reload and without a signal, so the list just loaded keeps its
    // rows and its selection.
    const QSignalBlocker b(mePesquisa());
    mePesquisa()->clear();
    mePesquisa()->setFocus();
}

QWidget* TfrmAgendaCad::primeiroCampo() const
{
    return dbeNome;
}

// Also called by eventFilter, so a double click and Enter in the search box take the same path.
void TfrmAgendaCad::duploClique()
{
    mostraAba(1);
}

// The rule itself is in EmpresaRegras::validaAgenda and looks at the name alone, so the second
// function answers dbeNome whatever field it is asked for.
bool TfrmAgendaCad::validaGravacao()
{
    return validaPelasRegras(
        [this] { EmpresaRegras::validaAgenda(dbeNome->text()); }, [this](const QString&) { return dbeNome; });
}

void TfrmAgendaCad::editaObservacoes()
{
    // The notes belong to the record being edited, so outside editing the click does nothing.
    if (!editando())
        return;
    DocumentosTexto::Contexto ctx;
    // The context carries the address of the screen's own record, which ties the editor to the row
    // in progress.
    ctx.dataSet = &registro();
    Geral::EditorDeTextos(m_dm.dbTolvane(), QStringLiteral("OBS_AGENDA"), QStringLiteral("0"), 0, 0, ctx);
}

bool TfrmAgendaCad::eventFilter(QObject* alvo, QEvent* e)
{
    // The event type is tested before the cast, which is valid for key events only.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Enter in the search box shows the record, as on the grid.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && alvo == mePesquisa()) {
            // Returning true ends the handling here, so the search box does not see the Enter.
            // Other keys and other controls go on to the base filter.
            duploClique();
            return true;
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}
