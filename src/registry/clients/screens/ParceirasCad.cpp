/*
 * Sets up the partner registry: the search list, the entry form and the rules that save and
 * delete. Most boxes are bound to columns, but the activity code, risk grade and CIPA group are
 * not, so the screen refreshes them itself as records are loaded, added or cancelled, and
 * gravaParceira() reads them straight from the widgets. That save leaves the written row in
 * m_gravados, from which recarregaPelaChave() updates the list. The screen also works as a picker,
 * starting on a given partner and keeping the chosen id for saida().
 */
#include "registry/clients/screens/ParceirasCad.h"

#include "registry/clients/screens/ConsultaCNPJTela.h"
#include "registry/clients/screens/ListaEmpresas.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/ClienteCNPJ.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace P = RegistryPesquisa;

TfrmSubContratada::TfrmSubContratada(TDMBase& dm, QWidget* parent)
    : TfrmSubContratada(dm, 0, parent)
{
}

// The base settings must be complete before configura(), and the form's boxes exist only after it.
// The order inside the form matters as well, since several lambdas use boxes made further down.
TfrmSubContratada::TfrmSubContratada(TDMBase& dm, int inicial, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_inicial(inicial)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de SubContratadas");
    p.lista.tabela = QStringLiteral("SUBCONTRATADA");
    p.lista.chave = {QStringLiteral("ID_SUBCONTRATADA")};
    p.gerador = QStringLiteral("CODIGO_SUBCONTRATADA");
    ListaEmpresas::configura(p, { QStringLiteral("ID_SUBCONTRATADA"), 420, QStringLiteral("CNPJ/CPF"), 150 });
    p.imprime = false;
    // Keeps the chosen row's id for saida(); without a choice m_escolhido stays empty, which
    // differs from an id of 0.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_SUBCONTRATADA")).toInt(); };
    p.regras.grava
        = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) { return gravaParceira(c, v, novo); };
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        ParceirasRegras::eliminaParceira(c, v.value(QStringLiteral("ID_SUBCONTRATADA")).toInt());
    };
    p.regras.espera.clear(); // the partner's save is quick: no wait window
    configura(std::move(p));
    // Needs the combo and the grid's model, so it follows configura().
    ListaEmpresas::tituloPorItem(this, cbPesquisa(), grade()->model());

    using zk::grid::Case;
    QWidget* a = areaManutencao();
    Formulario f(binder(), a, conexao(), QStringLiteral("SUBCONTRATADA"));
    // The number and its look-up button share one cell.
    auto* cnpj = new QWidget(a);
    auto* h = new QHBoxLayout(cnpj);
    h->setContentsMargins(0, 0, 0, 0);
    dbeCNPJ = new QLineEdit(cnpj);
    dbeCNPJ->setObjectName(QStringLiteral("dbeCNPJ"));
    // Room for a punctuated CNPJ: 14 characters and 4 separators, as in 00.000.000/0000-00.
    dbeCNPJ->setMaxLength(18);
    zk::grid::upperCaseEntry(dbeCNPJ);
    binder().bind(dbeCNPJ, QStringLiteral("CNPJ_CPF"));
    bbCNPJ = new QPushButton(QStringLiteral("Consulta CNPJ"), cnpj);
    bbCNPJ->setObjectName(QStringLiteral("bbCNPJ"));
    dbeCNPJ->setFixedWidth(zk::grid::FormBuilder::widthFor(dbeCNPJ, 18, false));
    h->addWidget(dbeCNPJ);
    h->addWidget(bbCNPJ);
    // The kind of number beside it, so the form fits a small screen's height.
    lTipoInscricao = new QLabel(cnpj);
    lTipoInscricao->setObjectName(QStringLiteral("lTipoInscricao"));
    // 1 reads CNPJ and 2 CPF; null or another value leaves the label empty. aoRecusarGravacao()
    // writes the same two codes.
    binder().bind(lTipoInscricao, QStringLiteral("TPINSC"), [](const QVariant& v) {
        return v.toInt() == 1 ? QStringLiteral("CNPJ") : v.toInt() == 2 ? QStringLiteral("CPF") : QString();
    });
    auto* lTipo = new QLabel(QStringLiteral("Tipo de Inscrição:"), cnpj);
    lTipo->setBuddy(lTipoInscricao);
    h->addSpacing(12);
    h->addWidget(lTipo);
    h->addWidget(lTipoInscricao);
    h->addStretch(1);
    f.add(cnpj, QStringLiteral("CNPJ / CPF "), 1, dbeCNPJ);
    f.grid()->setVerticalSpacing(4);
    connect(bbCNPJ, &QPushButton::clicked, this, &TfrmSubContratada::bbCNPJClick);
    // Punctuation does not count: the normalised text must have 14 characters, so an 11-digit CPF
    // leaves the button off. The text also changes when a record is merely shown, hence the
    // editando() test.
    connect(dbeCNPJ, &QLineEdit::textChanged, this,
        [this](const QString& t) { bbCNPJ->setEnabled(Geral::NormalizaCNPJ(t).size() == 14 && editando()); });
    // Enter reaches the look-up without passing through the button, so bbCNPJClick() hands
    // editando() on instead of relying on the button being enabled.
    connect(dbeCNPJ, &QLineEdit::returnPressed, this, &TfrmSubContratada::bbCNPJClick);
    anexaCopiarColar(dbeCNPJ);
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social",
        .length = 80,
        .letters = Case::Upper });
    f.text({ .name = "dbeFANTASIA", .column = "FANTASIA", .label = "Fantasia", .length = 80, .letters = Case::Upper });
    f.text({ .name = "dbeENDERECO", .column = "ENDERECO", .label = "Endereço", .length = 100, .letters = Case::Upper });
    f.text({ .name = "dbeBAIRRO", .column = "BAIRRO", .label = "Bairro", .length = 50, .letters = Case::Upper });
    f.text({ .name = "dbeCEP", .column = "CEP", .label = "CEP", .length = 8 });
    QComboBox* estado = f.options({ .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        zk::grid::Option::texts(CadastrosClientes::estados()));
    // The city box gets the state combo as its companion, and the picker receives the state as
    // `uf` and returns the city's code as text.
    m_cidade = f.cidade(
        { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" }, QStringLiteral("bCidade"),
        QStringLiteral("lCidade"),
        [this](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(m_dm, uf, this)); }, estado);
    f.text({ .name = "dbeTELEFONE", .column = "TELEFONE", .label = "Telefone", .length = 40 });
    f.text({ .name = "dbeE_MAIL", .column = "E_MAIL", .label = "E-Mail", .length = 100 });
    f.text({ .name = "dbeHOME_PAGE", .column = "HOME_PAGE", .label = "Home Page", .length = 60 });
    f.text({ .name = "dbeCONTATO", .column = "CONTATO", .label = "Contato", .length = 60 });
    // The activity's code is no column of the partner: the save writes it
    // with the risk grade and CIPA group the activity shows.
    m_cnae = f.lookup({ .name = "meCodigo", .label = "CNAE", .length = 7 },
        { .button = "bCNAE",
            .description = "lCNAE",
            .describe = [this](const QString& codigo) -> std::optional<QString> {
                // Describing the code also fills the risk grade and CIPA group, so the three
                // always come from one activity. The code is looked up by its digits alone; an
                // unknown one sets 0 and an empty group before nullopt reports it.
                const auto at = ClienteVinculos::atividade(conexao(), Geral::soNumeros(codigo));
                edtRisco->setValue(at ? at->risco : 0);
                edtGrupo->setText(at ? at->grupo : QString());
                if (!at)
                    return std::nullopt;
                return at->descricao;
            },
            .pick =
                [this] {
                    TfrmCNAECad t(m_dm, this);
                    t.mostraSelecao(true);
                    t.exec();
                    // Closing the activity list without a choice gives an empty string.
                    return t.saida().value_or(QString());
                },
            .unknown = QStringLiteral("CNAE não cadastrado") });
    meCodigo = m_cnae->code();
    lCNAE = m_cnae->description();
    // An emptied code has no activity, so the grade and group of the previous one must not stay
    // behind and be saved.
    connect(meCodigo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) {
            edtRisco->setValue(0);
            edtGrupo->clear();
        }
    });
    // The lambdas above write to edtRisco and edtGrupo, which are null until created here and
    // below; the code box must not be filled or refreshed before that.
    edtRisco = new QSpinBox(a);
    edtRisco->setObjectName(QStringLiteral("edtRisco"));
    // QSpinBox clamps to its range: setValue(12) would show 9.
    edtRisco->setRange(0, 9);
    f.add(edtRisco, QStringLiteral("Grau de Risco"));
    // No column is given, so loading a record does not fill this box; MostraCNAE() does, through
    // the description.
    edtGrupo = f.text({ .name = "edtGrupo", .label = "Grupo CIPA", .letters = Case::Upper });
    f.memo({ .name = "dbeCNAE_OBS", .column = "CNAE_OBS", .label = "OBS do CNAE" }, 2)->setMaximumHeight(50);
    f.text({ .name = "dbeRESPONSAVEL",
        .column = "RESPONSAVEL",
        .label = "Responsável Legal",
        .length = 80,
        .letters = Case::Upper });
    f.text({ .name = "dbeNIT", .column = "NIT", .label = "NIT", .length = 20 });
    auto* cad = new QLabel(a);
    binder().bind(cad, QStringLiteral("DATA_CADASTRO"), [](const QVariant& v) {
        return v.toDateTime().isValid() ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
    });
    f.add(cad, QStringLiteral("Data do Cadastro"));
    // The rules name the code, risk and group boxes, which no column binds.
    associaCampo(QStringLiteral("CNAE"), meCodigo);
    associaCampo(QStringLiteral("RISCO"), edtRisco);
    associaCampo(QStringLiteral("GRUPO"), edtGrupo);
    associaCampo(QStringLiteral("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(QStringLiteral("CNPJ_CPF"), dbeCNPJ);
    // The kind of inscription has only a label, so its column is tied to the number's box.
    associaCampo(QStringLiteral("TPINSC"), dbeCNPJ);
    // Puts the form in its read-only state. It runs MostraCNAE() and MostraCidade(), which use
    // both look-up boxes, the risk and the group, so it stays at the end.
    aoMudarEstado(false);
}

// A negative id counts as none: -1 gives 0 when nothing is chosen, while 7 gives 7 back.
int TfrmSubContratada::escolhe(TDMBase&, int idAtual, QWidget* parent)
{
    const int atual = qMax(0, idAtual);
    return Telas::abre(Chaves::Parceiras, atual, parent, comoSeletor()).value_or(atual);
}

// The wait window covers the opening of the list.
void TfrmSubContratada::antesDeAbrir()
{
    Geral::Aguarde(QStringLiteral("Processando SUBCONTRATADAs..."));
}

void TfrmSubContratada::aposAbrir()
{
    Geral::Aguarde(QString());
    // Start on the partner the caller's box holds.
    if (m_inicial > 0) {
        // Matches by id, not by row number. A partner that is no longer in the list gives a
        // negative row and the grid stays where it is.
        const int r = lista().find(
            [this](int row) { return lista().value(row, QStringLiteral("ID_SUBCONTRATADA")).toInt() == m_inicial; });
        if (r >= 0)
            grade()->setCurrentRow(r);
    }
    // Nothing is being edited yet, and the operator starts by searching.
    bbCNPJ->setEnabled(false);
    mePesquisa()->setFocus();
}

void TfrmSubContratada::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("DATA_CADASTRO"), QDateTime::currentDateTime());
}

void TfrmSubContratada::aoMudarEstado(bool ed)
{
    // No column binds the activity's code: it follows the editing here, its
    // button with it.
    meCodigo->setReadOnly(!ed);
    edtRisco->setReadOnly(!ed);
    edtGrupo->setReadOnly(!ed);
    // Back in viewing, the code and city are shown again from the record, replacing what was typed
    // but not saved.
    if (!ed) {
        bbCNPJ->setEnabled(false);
        MostraCNAE();
        MostraCidade();
    }
}

void TfrmSubContratada::aoCarregarRegistro()
{
    MostraCNAE();
    MostraCidade();
}

// The binder does not empty the unbound boxes: without these lines a new partner would start with
// the activity, grade and group of the one shown before.
void TfrmSubContratada::aoIncluir()
{
    Incluindo = true;
    meCodigo->clear();
    lCNAE->clear();
    edtRisco->setValue(0);
    edtGrupo->clear();
    dbeCNPJ->setFocus();
}

void TfrmSubContratada::aoAlterar()
{
    Incluindo = false;
    dbeRazaoSocial->setEnabled(true);
    // Judged from the stored number, because the text box does not signal a change when its
    // content stays the same on entering alteration.
    bbCNPJ->setEnabled(Geral::NormalizaCNPJ(registro().value(QStringLiteral("CNPJ_CPF")).toString()).size() == 14);
    dbeCNPJ->setFocus();
}

void TfrmSubContratada::aoCancelar()
{
    bbCNPJ->setEnabled(false);
    MostraCNAE();
    MostraCidade();
}

QWidget* TfrmSubContratada::primeiroCampo() const
{
    return dbeCNPJ;
}

// While viewing, the code comes from the record, or is emptied when the record is not open; while
// editing, the typed code is kept. Grade and group are cleared first so an unknown code leaves no
// old values, then refresh() describes the code anew. Its result is passed on.
bool TfrmSubContratada::MostraCNAE()
{
    if (!editando())
        meCodigo->setText(registro().isOpen() ? registro().value(QStringLiteral("CNAE")).toString() : QString());
    lCNAE->clear();
    edtRisco->setValue(0);
    edtGrupo->clear();
    return m_cnae->refresh(editando());
}

void TfrmSubContratada::MostraCidade()
{
    m_cidade->refresh(editando());
}

void TfrmSubContratada::bbCNPJClick()
{
    const auto d = ConsultaCNPJTela::consulta(conexao(), registro(), editando(), dbeCNPJ,
        QStringLiteral("Tabela de subcontratadas não está no modo de inclusão/alteração."));
    // No data: the form keeps what it had.
    if (!d)
        return;
    // Set before MostraCNAE(), which during editing keeps the box's text and derives the
    // description, grade and group from it.
    meCodigo->setText(d->cnae);
    MostraCidade();
    MostraCNAE();
    focusNextChild();
}

// Joins the edited columns with the three unbound boxes and the values the record was loaded with.
// The row returned by the rules is kept in m_gravados for the reload, and its id is the key handed
// back, for a new partner as well.
QVariant TfrmSubContratada::gravaParceira(zk::data::Connection& c, const QVariantMap& valores, bool novo)
{
    ParceirasRegras::Parceira p;
    p.campos = valores;
    p.cnae = meCodigo->text();
    p.risco = edtRisco->value();
    p.grupoCipa = edtGrupo->text();
    p.carregados = ParceirasRegras::carregadosDoRegistro(registro());
    m_gravados = ParceirasRegras::salvaParceira(c, p, novo);
    return m_gravados.value(QStringLiteral("ID_SUBCONTRATADA"));
}

// This override is const, but registro() can only be called on a non-const screen, hence the cast.
QVariantMap TfrmSubContratada::valoresEditados() const
{
    return ParceirasRegras::camposDoRegistro(const_cast<TfrmSubContratada*>(this)->registro());
}

void TfrmSubContratada::aoRecusarGravacao(const zk::ValidationError& e)
{
    // A number of a known length settles the kind of inscription left empty.
    if (e.field() == QStringLiteral("CNPJ_CPF") && registro().value(QStringLiteral("TPINSC")).isNull()) {
        // 11 characters set 2 (CPF) and 14 set 1 (CNPJ); another length leaves the kind null. The
        // value goes into the record, where valoresEditados() reads it at the next save.
        const int n = Geral::NormalizaCNPJ(dbeCNPJ->text()).size();
        if (n == 11 || n == 14)
            registro().setValue(QStringLiteral("TPINSC"), n == 11 ? 2 : 1);
    }
}

// A new partner has no row yet, so the list is read again and the row found by its id. An altered
// one only gets the saved values written over its current row, which avoids reading the whole
// list; this relies on gravaParceira() having just filled m_gravados. Either way the unbound boxes
// are refreshed afterwards.
void TfrmSubContratada::recarregaPelaChave(const QVariant& chave, bool novo)
{
    if (novo) {
        recarrega();
        const int id = chave.toInt();
        const int r = lista().find([&](int x) { return lista().value(x, QStringLiteral("ID_SUBCONTRATADA")).toInt() == id; });
        if (r >= 0)
            grade()->setCurrentRow(r);
    } else {
        lista().setRowValues(linhaAtual(), m_gravados);
        carregaPorChave(chave);
    }
    Incluindo = false;
    aoCarregarRegistro();
    bbCNPJ->setEnabled(false);
}

// The deleted row is still in the loaded list, so it is read again before the first tab is shown.
void TfrmSubContratada::aposEliminar()
{
    Incluindo = false;
    recarrega();
    pcEmpresa()->setCurrentIndex(0);
}
