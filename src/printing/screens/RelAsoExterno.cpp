/*
 * Prints certificates, medical record headers and their side sheets for registered employees or
 * for a person typed in by hand. Holdings, clients and employees are filled in that order, since
 * the later lists take their key from the earlier ones. For registered people executa runs
 * confirma, a confirmation dialog, the grid of due exams and then the chosen printouts; for the
 * others it validates, saves and prints the typed record. The rows of lvEmpregados and the entries
 * of m_carregados are matched by position, so they have to be filled together. Database work runs
 * inside Dialogos::protege, whose false result tells the caller that the step failed.
 */
#include "printing/screens/RelAsoExterno.h"

#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AsoTexto.h"
#include "printing/ExamesDevidos.h"
#include "printing/ImpressaoAsoExterno.h"
#include "printing/screens/FormulariosTelas.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/PreviewMatricial.h"
#include "printing/screens/RelAsoPreenchidoSelecao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace A = AsoExterno;
namespace Sql = zk::data::Sql;

namespace {

// Stands for id 0 in both physician boxes. The print code receives the boxes' current text as the
// physician's name, so this wording travels beyond the screen when nobody is chosen.
const QString kNaoInformado = QStringLiteral(" Não Informado");

QString txt(const QVariant& v)
{
    // A NULL column and a blank one both end up as an empty string, and the padding of fixed-width
    // columns is cut off, so callers can compare and display the result directly.
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The wait window: the text of the step, its progress, and Esc to cancel.
class Espera : public QProgressDialog {
public:
    // The null string given as the button label leaves the window without a cancel button, which
    // is why keyPressEvent handles Esc itself.
    Espera(const QString& texto, QWidget* parent)
        : QProgressDialog(texto, QString(), 0, 100, parent)
    {
        setObjectName(QStringLiteral("frmEspera"));
        setWindowTitle(QStringLiteral("Aguarde"));
        setWindowModality(Qt::WindowModal);
        // Shows the window at once; by default a progress dialog waits a few seconds and stays
        // hidden when the work looks short.
        setMinimumDuration(0);
        // With the automatic close and reset left on, the window would vanish as soon as the value
        // reached 100, even if the work behind it still had something to do.
        setAutoClose(false);
        setAutoReset(false);
        setValue(0);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            // Sets the flag that wasCanceled() reports. The callback in imprimeTexto returns that
            // flag after each step, which is how the key press ends the run.
            cancel();
            return;
        }
        QProgressDialog::keyPressEvent(e);
    }
};

// One choice of a choice group: its text, object name and id in the group.
struct Escolha {
    const char* texto;
    const char* nome;
    // For the mode and printout groups this is the enumerator's own value, since modo() and
    // principal() cast the checked id straight back to the enum.
    int id;
};

// The radio buttons of a choice, side by side in the form's open cell; the
// first one starts chosen.
void escolhas(Formulario& f, QButtonGroup* grupo, std::initializer_list<Escolha> itens)
{
    for (const Escolha& e : itens) {
        // The visible text holds accented letters and is decoded as UTF-8, while the object name
        // is plain ASCII, so Latin-1 is enough for it.
        auto* r = new QRadioButton(QString::fromUtf8(e.texto), f.area());
        r->setObjectName(QString::fromLatin1(e.nome));
        grupo->addButton(r, e.id);
        f.add(r, QString());
    }
    // Done here, before the constructor connects the groups, so the initial choice triggers no
    // reload. It also means checkedId() never gives the -1 of a group without a choice.
    grupo->buttons().constFirst()->setChecked(true);
}

// A titled box of a choice, one below the other; `inicial` starts chosen.
QGroupBox* grupoEscolhas(QWidget* pai, QButtonGroup* grupo, const QString& titulo, const char* nome,
    std::initializer_list<Escolha> itens, int inicial)
{
    auto* box = new QGroupBox(titulo, pai);
    box->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(box);
    for (const Escolha& e : itens) {
        auto* r = new QRadioButton(QString::fromUtf8(e.texto), box);
        r->setObjectName(QString::fromLatin1(e.nome));
        grupo->addButton(r, e.id);
        l->addWidget(r);
    }
    // `inicial` is an id and not a position: it has to be one of the ids in `itens`, because
    // button() returns null for an unknown one.
    grupo->button(inicial)->setChecked(true);
    return box;
}

// The label the form set beside `box`.
QLabel* rotuloDe(QWidget* box)
{
    // The match goes by buddy and not by text or position, so a renamed or moved label is still
    // found. The constructor uses the results for cbHolding and cbCliente without a null test, so
    // those fields need a label whose buddy is the box.
    for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == box)
            return l;
    return nullptr;
}

// The row of `w` takes the height the page has left.
void esticaLinha(QGridLayout* g, QWidget* w)
{
    // Looks up the row in the grid itself, so `w` must have been added beforehand. The other rows
    // are set to 0, which leaves one stretching row per grid: with `w` in row 1 of three, the
    // stretches become 0, 1, 0.
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    g->getItemPosition(g->indexOf(w), &linha, &coluna, &linhas, &colunas);
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, r == linha ? 1 : 0);
}

// Returns the same pointer with its own type, so a widget can be created, named and passed on
// within one expression. The names matter: the constructor finds several buttons again by them.
template <class W> W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

TfrmRelAsoExternoMens::TfrmRelAsoExternoMens(const QString& titulo, const QStringList& linhas, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelAsoExternoMens"));
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    // The list is there to be read, with no ticks to change; the caller learns the answer from the
    // result of exec().
    raiz->addWidget(
        new QLabel(QStringLiteral("Será emitido o ASO preenchido para o(s) empregado(s) abaixo relacionado(s)"), this));
    auto* lista = nomeado(new QListWidget(this), "lvSelecionados");
    lista->addItems(linhas);
    lista->setMinimumSize(460, 240);
    raiz->addWidget(lista);
    FormulariosTelas::botoesConfirmaCancela(this, raiz);
}

std::function<void(int)>& TfrmRelAsoExterno::aoPaginaTexto()
{
    // One hook shared by all instances, created empty on first use. imprimeTexto calls it with the
    // running count before it reads the cancel flag, so a hook that cancels the wait window takes
    // effect in that same step.
    static std::function<void(int)> f;
    return f;
}

TfrmRelAsoExterno::~TfrmRelAsoExterno() = default;

TfrmRelAsoExterno::TfrmRelAsoExterno(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelAsoExterno"));
    setWindowTitle(QStringLiteral("Aso Preenchido"));
    // setWindowFlags replaces the whole set, so the present flags are combined with the new one to
    // keep the dialog's other window properties.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    auto& c = m_dm.dbTolvane();
    auto* raiz = new QVBoxLayout(this);
    m_abas = nomeado(new QTabWidget(this), "pcAso");
    raiz->addWidget(m_abas);
    // The groups hold the choices themselves: modo(), cadastrados() and principal() ask them for
    // the checked id, and no separate copy is kept that could fall out of step. They must exist
    // before the radio buttons are added.
    m_empregados = new QButtonGroup(this);
    m_modo = new QButtonGroup(this);
    m_tipo = new QButtonGroup(this);
    m_acuidade = new QButtonGroup(this);
    m_audiometria = new QButtonGroup(this);

    // ---- Dados Principais: the mode and the client, then the employees
    // beside the physicians, the place and the exam.
    auto* abaPrincipal = new QWidget(m_abas);
    auto* colunaPrincipal = new QVBoxLayout(abaPrincipal);
    Formulario p(abaPrincipal, c);
    p.beginCell(QString());
    escolhas(p, m_empregados, { { "Cadastrados", "rbCadastrados", 0 }, { "Não cadastrados", "rbNaoCadastrados", 1 } });
    // The mode buttons sit in a panel of their own so that aplicaModo can hide them together with
    // their caption when the person is not registered.
    m_painelModo = new QWidget(abaPrincipal);
    {
        Formulario m(m_painelModo, c);
        m.grid()->setContentsMargins(0, 0, 0, 0);
        m.beginCell(QStringLiteral("Imprimir por:"));
        escolhas(m, m_modo,
            { { "Cliente", "rbCliente", static_cast<int>(A::Modo::Cliente) },
                { "Holding", "rbHolding", static_cast<int>(A::Modo::Holding) } });
    }
    p.add(m_painelModo, QString());
    p.endCell();
    // Created empty; preencheHoldings fills it later, and only while the holding mode is chosen.
    cbHolding = p.options({ .name = "cbHolding", .label = "Holding" }, {});
    lHolding = rotuloDe(cbHolding);
    cbCliente = p.options({ .name = "cbCliente", .label = "Cliente" }, {});
    cbCliente->setMinimumWidth(380);
    lClienteRotulo = rotuloDe(cbCliente);
    lClienteRotulo->setObjectName(QStringLiteral("lClienteRotulo"));
    edAvulso = p.text({ .name = "edAvulso", .label = "Avulso" });
    // These two lists drive aplicaModo: a field placed here shows for unregistered people, one in
    // m_soCadastrados for registered ones, and a field in neither is left as it is by those loops.
    // A new field that belongs to one kind of person has to be entered in the matching list.
    m_soNaoCadastrados = { edAvulso };

    // The employees (their own column, no labels beside) and the exam's data.
    Formulario q(abaPrincipal, c, 2);
    colunaPrincipal->setStretch(1, 1);
    auto* painelEmp = new QWidget(abaPrincipal);
    {
        Formulario e(painelEmp, c);
        e.grid()->setContentsMargins(0, 0, 0, 0);
        e.beginCell(QString());
        edProcura = e.text({ .name = "edProcura", .label = "Procura:" });
        e.endCell();
        lvEmpregados = nomeado(new QListWidget(painelEmp), "lvEmpregados");
        lvEmpregados->setMinimumSize(360, 200);
        e.add(lvEmpregados, QString());
        e.beginCell(QString());
        lEncontrados = nomeado(new QLabel(A::textoEncontrados(0), painelEmp), "lEncontrados");
        e.add(lEncontrados, QString());
        e.add(nomeado(new QPushButton(QStringLiteral("&Selecionar Todos"), painelEmp), "bbTodos"), QString());
        e.add(nomeado(new QPushButton(QStringLiteral("&Limpar Seleção"), painelEmp), "bbLimpaSelecao"), QString());
    }
    // The form object is already gone here, so its grid is fetched back from the panel. The
    // employee list takes the spare height, and the search box and buttons keep theirs.
    esticaLinha(qobject_cast<QGridLayout*>(painelEmp->layout()), lvEmpregados);
    q.add(painelEmp, QString());
    auto* painelDados = new QWidget(abaPrincipal);
    zk::grid::LookupBox* cidade = nullptr;
    {
        Formulario d(painelDados, c);
        d.grid()->setContentsMargins(0, 0, 0, 0);
        cbMedicoCoordenador = d.options({ .name = "cbMedicoCoordenador", .label = "Médico Coordenador" }, {});
        cbMedicoExaminador = d.options({ .name = "cbMedicoExaminador", .label = "Médico Examinador" }, {});
        cbEstado = d.options({ .name = "cbEstado", .label = "Estado" },
            zk::grid::Option::texts({ QString(), QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"),
                QStringLiteral("AP"), QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"),
                QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"),
                QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
                QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
                QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"),
                QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO") }));
        // The place of issue: an unknown code only leaves the name blank.
        cidade = d.lookup({ .name = "edCidade", .label = "Cidade" },
            { .button = "bCidade",
                .description = "lCidade",
                .describe = [&c](const QString& k) -> std::optional<QString> {
                    // Text that is not a number turns into 0 and is handled like an empty code:
                    // "abc" gives a blank name without a query, while "12" is looked up as city
                    // 12.
                    const int id = k.trimmed().toInt();
                    return id > 0 ? Enderecos::nomeCidade(c, id).value_or(QString()) : QString();
                },
                .pick =
                    [this] {
                        // The search starts from the state now shown, and the state box is then
                        // brought into line with the city picked. An id of 0 or less gives back an
                        // empty code.
                        const int id = TelasEmpresa::escolheCidade(m_dm, cbEstado->currentText(), this);
                        Formulario::estadoDaCidade(m_dm.dbTolvane(), cbEstado, id);
                        return id > 0 ? QString::number(id) : QString();
                    },
                .rightArrowPicks = true });
        edCidade = cidade->code();
        lCidade = cidade->description();
        lCidade->setMinimumWidth(160);
        cidade->button()->setToolTip(QStringLiteral("Escolher a cidade"));
        // The text and the code of the choice are both used: the code selects the exams due, and
        // the text is what the printouts receive as the exam type.
        cbTipoExame = d.options({ .name = "cbTipoExame", .label = "Tipo de Exame" },
            { { QStringLiteral("ADMISSIONAL"), ExamesDevidos::Admissional },
                { QStringLiteral("PERIÓDICO"), ExamesDevidos::Periodico },
                { QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), ExamesDevidos::Mudanca },
                { QStringLiteral("RETORNO AO TRABALHO"), ExamesDevidos::Retorno },
                { QStringLiteral("DEMISSIONAL"), ExamesDevidos::Demissional } });
        // Index 1 is PERIÓDICO in the list above; reordering that list would silently change the
        // default.
        cbTipoExame->setCurrentIndex(1);
        deDataExame = d.date({ .name = "deDataExame", .label = "Data do Ex. Clínico" });
        deDataExame->setDate(QDate::currentDate());
        deDataComplementar = d.date({ .name = "deDataComplementar", .label = "Data do Ex. Compl." });
    }
    q.add(painelDados, QString());
    q.grid()->setAlignment(painelDados, Qt::AlignTop);
    esticaLinha(q.grid(), painelEmp);
    m_abas->addTab(abaPrincipal, QStringLiteral("Dados Principais"));
    // The city appears twice, as the lookup box and as its code field, next to the panels and
    // combos that have no use for an unregistered person.
    m_soCadastrados = { m_painelModo, painelEmp, cbMedicoCoordenador, cbMedicoExaminador, cbEstado, cidade, edCidade };

    // ---- Configuração da Impressão
    auto* config = new QWidget(m_abas);
    Formulario g(config, c, 2);
    QGroupBox* gTipo = grupoEscolhas(config, m_tipo, QStringLiteral("Imprimir:"), "rgTipo",
        { { "Aso", "rbAso", static_cast<int>(A::Principal::Aso) },
            { "Aso A4 Padrao", "rbAsoA4", static_cast<int>(A::Principal::AsoA4Padrao) },
            { "Cabeçalho da Ficha Médica", "rbCabecalho", static_cast<int>(A::Principal::Cabecalho) },
            { "Só listagens", "rbListagens", static_cast<int>(A::Principal::SoListagens) } },
        static_cast<int>(A::Principal::AsoA4Padrao));
    g.add(gTipo, QString());
    g.grid()->setAlignment(gTipo, Qt::AlignTop);
    auto* painelOpcoes = new QWidget(config);
    {
        Formulario o(painelOpcoes, c);
        o.grid()->setContentsMargins(0, 0, 0, 0);
        const auto opcao = [&o](const char* nome, const char* texto) {
            return o.check({ .name = QString::fromLatin1(nome), .label = QString::fromUtf8(texto) });
        };
        ckNaoMostrarNascimento = opcao("ckNaoMostrarNascimento", "Não mostrar a data de Nascimento");
        ckProxPeriodico
            = opcao("ckProxPeriodico", "Calcular 1 ano para o próx. periódico sobre a Data do Exame e imprimí-lo.");
        ckListagemEmp = opcao("ckListagemEmp", "Imprimir listagem de empregados selecionados.");
        ckListagemExames
            = opcao("ckListagemExames", "Imprimir listagem de empregados selecionados + exames complementares.");
        ckIgnorarPeriodicidade = opcao("ckIgnorarPeriodicidade", "Ignorar periodicidade do exame complementar");
        ckIgnorarTipo = opcao("ckIgnorarTipo", "Ignorar tipo de exame clínico no escopo");
        ckAutorizacao = opcao("ckAutorizacao", "Imprimir autorização (encaminhamento) de exames");
    }
    g.add(painelOpcoes, QString());
    g.grid()->setAlignment(painelOpcoes, Qt::AlignTop);
    g.add(grupoEscolhas(config, m_acuidade, QStringLiteral("Acuidade Visual"), "rgAcuidade",
              { { "Não Imprimir", "rbAcuidadeNao", 0 }, { "Imprimir Timbrada", "rbAcuidadeTimbrada", 1 },
                  { "Imprimir  Não timbrada", "rbAcuidadeNaoTimbrada", 2 } },
              0),
        QString());
    g.newRow();
    g.add(grupoEscolhas(config, m_audiometria, QStringLiteral("Ficha de Audiometria"), "rgFichaAudiometria",
              { { "Não Imprimir", "rbAudiometriaNao", 0 }, { "Imprimir", "rbAudiometria", 1 } }, 0),
        QString());
    pAudiometro = nomeado(new QGroupBox(QStringLiteral("Audiômetro"), config), "pAudiometro");
    QLabel* lAudiometro = nullptr;
    QLabel* lCalibracao = nullptr;
    {
        Formulario a(pAudiometro, c);
        lAudiometro = nomeado(new QLabel(pAudiometro), "lAudiometro");
        lCalibracao = nomeado(new QLabel(pAudiometro), "lCalibracao");
        a.add(lAudiometro, QStringLiteral("Audiômetro Utilizado"));
        a.add(lCalibracao, QStringLiteral("Data Calibração"));
        a.add(new QLabel(QStringLiteral("* Dados do audiômetro só poderão\nser alterados na emissão através da\nficha "
                                        "médica"),
                  pAudiometro),
            QString());
    }
    // The audiometry choice starts at "Não Imprimir" and its signal is not connected yet, so the
    // matching hidden state has to be set by hand.
    pAudiometro->setVisible(false);
    g.add(pAudiometro, QString());
    m_abas->addTab(config, QStringLiteral("Configuração da Impressão"));

    // ---- Dados dos Não Cadastrados
    m_abaNaoCadastrados = new QWidget(m_abas);
    {
        Formulario n(m_abaNaoCadastrados, c);
        edEmpregado
            = n.text({ .name = "edEmpregado", .label = "Empregado:", .length = 80, .letters = zk::grid::Case::Upper });
        edFuncao = n.text({ .name = "edFuncao", .label = "Função:", .length = 47 });
        edSetor = n.text({ .name = "edSetor", .label = "Setor:", .length = 60 });
        mRiscos = n.memo({ .name = "mRiscos", .label = "Riscos Ocupacionais:" }, 2);
        mExames = n.memo({ .name = "mExames", .label = "Exames Complementares:" }, 2);
        cbCredenciado = n.options({ .name = "cbCredenciado", .label = "Credenciado:" }, {});
        deNascimento = n.date({ .name = "deNascimento", .label = "Data de Nascimento:" });
        cbEstadoCivil = n.options({ .name = "cbEstadoCivil", .label = "Estado Civil" },
            zk::grid::Option::texts(
                { QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"), QStringLiteral("Viúvo(a)"),
                    QStringLiteral("Separado(a)"), QStringLiteral("Divorciado(a)"), QStringLiteral("Amasiado(a)") }));
        edDocumento = n.text({ .name = "edDocumento", .label = "Doc.Identificação:", .length = 40 });
        edFone = n.text({ .name = "edFone", .label = "Telefone para Contato:", .length = 100 });
        edMensagem = n.text({ .name = "edMensagem", .label = "Mensagem Aso:", .length = 100 });
        mObs = n.memo({ .name = "mObs", .label = "Observações:" }, 2);
        // Keeps the three memos low, so that the long column of fields still fits on the page.
        for (QPlainTextEdit* m : { mRiscos, mExames, mObs })
            m->setMaximumHeight(60);
        n.beginCell(QString());
        n.add(nomeado(new QPushButton(QStringLiteral("&Inclui"), m_abaNaoCadastrados), "bbInclui"), QString());
        auto* bbSeleciona = nomeado(new QPushButton(QStringLiteral("&Seleção"), m_abaNaoCadastrados), "bbSeleciona");
        bbSeleciona->setToolTip(QStringLiteral("Seleciona o registro atual"));
        n.add(bbSeleciona, QString());
    }
    m_abas->addTab(m_abaNaoCadastrados, QStringLiteral("Dados dos Não Cadastrados"));

    FormulariosTelas::botoesConfirmaFecha(this, raiz, [this] { executa(); });

    // The buttons were created inline and have no member, so they are found by object name. The
    // name here has to match the one given above: with a mismatch findChild returns null and the
    // click is never connected.
    connect(findChild<QPushButton*>(QStringLiteral("bbLimpaSelecao")), &QPushButton::clicked, this,
        [this] { marcaTodos(false); });
    connect(
        findChild<QPushButton*>(QStringLiteral("bbTodos")), &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(
        findChild<QPushButton*>(QStringLiteral("bbInclui")), &QPushButton::clicked, this, &TfrmRelAsoExterno::inclui);
    connect(findChild<QPushButton*>(QStringLiteral("bbSeleciona")), &QPushButton::clicked, this,
        &TfrmRelAsoExterno::seleciona);
    connect(edProcura, &QLineEdit::textChanged, this, &TfrmRelAsoExterno::procura);
    // A change of choice toggles two buttons, one off and one on. Reacting to the one switched on
    // keeps the employee list from being loaded twice.
    connect(m_empregados, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            aplicaModo();
    });
    connect(m_modo, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (!marcado)
            return;
        // The order counts: the client box is filled from the current holding, and carrega reads
        // its id from one of those two boxes.
        preencheHoldings();
        preencheClientes();
        carrega();
    });
    // `activated` comes from the user's own choice and not from clear() or addItem(), so
    // preencheHoldings can refill the box without setting off a reload for each step.
    connect(cbHolding, &QComboBox::activated, this, [this] {
        preencheClientes();
        carrega();
    });
    // Both toggles of a change may run this, because the choice is read afresh from the group; the
    // last run leaves the tick box in the right state. The authorisation is offered for the two
    // certificate printouts and hidden for the header and the listings.
    connect(m_tipo, &QButtonGroup::idToggled, this, [this](int, bool) {
        const auto p = principal();
        ckAutorizacao->setVisible(p == A::Principal::Aso || p == A::Principal::AsoA4Padrao);
    });
    // Watching the id 1 button alone is enough: its toggle says on when "Imprimir" is chosen and
    // off when the other choice replaces it.
    connect(m_audiometria, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (id == 1)
            pAudiometro->setVisible(marcado);
    });
    // The defaults for the unregistered person's tab and the audiometer box are read once, when
    // the screen is built; showEvent does not repeat this.
    Dialogos::protege([&] {
        if (const ParametrosGerais pg = ParametrosGerais::le(c); pg.existe()) {
            edMensagem->setText(pg.ASO_MENSAGEM().trimmed());
            lAudiometro->setText(pg.AUDIOMETRO_UTILIZADO().trimmed());
            if (const QDateTime cal = pg.DATA_CALIBRACAO(); !cal.isNull())
                lCalibracao->setText(cal.date().toString(QStringLiteral("dd/MM/yyyy")));
        }
        // The telephone of the company selected in the session becomes the default contact number.
        // With no such row the field stays empty.
        const auto clinica = Sql::rows(c, QStringLiteral("SELECT FIRST 1 TELEFONE FROM CLINICA WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel } });
        if (!clinica.empty())
            edFone->setText(txt(clinica.front().value(0)));
        // The blank first entry has id 0 and means no accredited client. inclui and seleciona
        // return to it by index, so it has to stay in first place.
        cbCredenciado->addItem(QString(), 0);
        for (const QSqlRecord& r :
            Sql::rows(c,
                QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
            cbCredenciado->addItem(txt(r.value(1)), r.value(0).toInt());
    });
    preencheMedicos();
    preencheHoldings();
    preencheClientes();
    // Comes last because it needs the filled boxes: it sets what is visible for the starting
    // choices and loads the first employee list.
    aplicaModo();
}

// Spontaneous events come from the window system, for example when a minimised window is restored.
// Those must not reload, since carrega ticks everyone again and would discard the user's
// selection. The first showing is skipped too, because the constructor has just filled the lists.
void TfrmRelAsoExterno::showEvent(QShowEvent* e)
{
    // Each showing of the kept screen reads its lists again (a client may
    // have been selected meanwhile); the exam date becomes today.
    if (!e->spontaneous() && m_mostrada) {
        deDataExame->setDate(QDate::currentDate());
        preencheMedicos();
        preencheHoldings();
        preencheClientes();
        aplicaModo();
    }
    m_mostrada = true;
    QDialog::showEvent(e);
}

A::Modo TfrmRelAsoExterno::modo() const
{
    return static_cast<A::Modo>(m_modo->checkedId());
}

bool TfrmRelAsoExterno::cadastrados() const
{
    // The ids 0 and 1 are the ones given to "Cadastrados" and "Não cadastrados" in the
    // constructor.
    return m_empregados->checkedId() == 0;
}

A::Principal TfrmRelAsoExterno::principal() const
{
    return static_cast<A::Principal>(m_tipo->checkedId());
}

void TfrmRelAsoExterno::aplicaModo()
{
    const bool cad = cadastrados();
    for (QWidget* w : std::as_const(m_soCadastrados))
        Formulario::setFieldVisible(w, cad);
    for (QWidget* w : std::as_const(m_soNaoCadastrados))
        Formulario::setFieldVisible(w, !cad);
    // The parent of a radio button is its group box, so this hides the whole "Imprimir:" box. It
    // needs a printout with id 0 in the group. The hidden box keeps its choice, and
    // executaNaoCadastrados still reads it.
    m_tipo->button(0)->parentWidget()->setVisible(cad);
    ckNaoMostrarNascimento->setVisible(cad);
    m_abas->setTabVisible(m_abas->indexOf(m_abaNaoCadastrados), !cad);
    // The tab in view may be the one just hidden, so the user is taken back to the main page.
    m_abas->setCurrentIndex(0);
    // The holding row needs both conditions, because the mode group keeps its choice while its
    // panel is hidden for unregistered people.
    const bool holding = cad && modo() == A::Modo::Holding;
    lHolding->setVisible(holding);
    cbHolding->setVisible(holding);
    lClienteRotulo->setText(holding ? QStringLiteral("Matriz") : QStringLiteral("Cliente"));
    // The employee list is hidden for an unregistered person, so its query is spared in that case.
    if (cad)
        carrega();
}

void TfrmRelAsoExterno::preencheHoldings()
{
    // Cleared before the mode test, so that in client mode no holding left from earlier can be
    // read from the box.
    cbHolding->clear();
    if (modo() != A::Modo::Holding)
        return;
    Dialogos::protege([&] {
        for (const QSqlRecord& r : Sql::rows(m_dm.dbTolvane(),
                 QStringLiteral("SELECT ID_HOLDING, DESCRICAO FROM HOLDINGS ORDER BY DESCRICAO, ID_HOLDING")))
            cbHolding->addItem(txt(r.value(1)), r.value(0).toInt());
    });
    const bool holding = modo() == A::Modo::Holding;
    lHolding->setVisible(holding);
    cbHolding->setVisible(holding);
    lClienteRotulo->setText(holding ? QStringLiteral("Matriz") : QStringLiteral("Cliente"));
}

void TfrmRelAsoExterno::preencheClientes()
{
    cbCliente->clear();
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        if (modo() == A::Modo::Holding) {
            // No holding to choose from, so the client box stays empty, and carrega then takes
            // that as nothing to load. The return leaves the lambda, not the method.
            if (cbHolding->currentIndex() < 0)
                return;
            for (const QSqlRecord& r :
                Sql::rows(c,
                    QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND ID_HOLDING = :H "
                                   "ORDER BY RAZAO_SOCIAL"),
                    { { QStringLiteral("H"), cbHolding->currentData().toInt() } }))
                cbCliente->addItem(txt(r.value(1)), r.value(0).toInt());
            return;
        }
        // In client mode the box offers just the client selected in the program, and stays empty
        // if there is none.
        if (m_dm.cliente().id() <= 0)
            return;
        const QString razao = Geral::RetornaRazaoCliente(c, m_dm.cliente().id()).texto().trimmed();
        if (!razao.isEmpty())
            cbCliente->addItem(razao, m_dm.cliente().id());
    });
}

// Refills both boxes from scratch, so a physician picked earlier is lost: the coordinator goes
// back to the default worked out here and the examiner to the blank entry.
void TfrmRelAsoExterno::preencheMedicos()
{
    cbMedicoCoordenador->clear();
    cbMedicoExaminador->clear();
    cbMedicoCoordenador->addItem(kNaoInformado, 0);
    cbMedicoExaminador->addItem(kNaoInformado, 0);
    m_idMedicoCoordenador = 0;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        // The default coordinator: the operator's, or the client's own.
        if (m_dm.cliente().id() > 0) {
            const auto cli = Sql::rows(c,
                QStringLiteral("SELECT TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR FROM CLIENTE WHERE ID_CLIENTE = "
                               ":C"),
                { { QStringLiteral("C"), m_dm.cliente().id() } });
            // "P" takes the coordinator from the user's parameters and "E" the one on the client's
            // own row. Any other value, or no row, leaves 0, which means no default.
            const QString tipo = cli.empty() ? QString() : txt(cli.front().value(0));
            if (tipo == QLatin1String("P"))
                m_idMedicoCoordenador = m_dm.parametros().usuario.MEDICO_COORDENADOR();
            else if (tipo == QLatin1String("E"))
                m_idMedicoCoordenador = cli.front().value(1).toInt();
        }
        // The NULL test is needed because NULL <> 1 is not true in SQL, so physicians whose flag
        // was never set would be missing. The parentheses keep the OR apart from the AND that is
        // appended to it.
        const QString ativos = QStringLiteral("(INATIVO IS NULL OR INATIVO <> 1)");
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE ") + ativos
                     + QStringLiteral(" AND TIPO = 'M' ORDER BY NOME, ID_MEDICO"))) {
            cbMedicoCoordenador->addItem(txt(r.value(1)), r.value(0).toInt());
            // The entry just added is the last one, hence count() - 1. If the default physician is
            // inactive or of another type, the query does not return him and the box stays on the
            // blank entry.
            if (r.value(0).toInt() == m_idMedicoCoordenador && m_idMedicoCoordenador > 0)
                cbMedicoCoordenador->setCurrentIndex(cbMedicoCoordenador->count() - 1);
        }
        // The examiner may be of type 'M' or 'P', whereas the coordinator above has to be 'M'. No
        // examiner is chosen in advance.
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE ") + ativos
                     + QStringLiteral(" AND TIPO IN ('M', 'P') ORDER BY NOME, ID_MEDICO")))
            cbMedicoExaminador->addItem(txt(r.value(1)), r.value(0).toInt());
    });
}

void TfrmRelAsoExterno::carrega()
{
    // The records and the visible rows are emptied together, so a load that stops early cannot
    // leave rows that point at the wrong employee.
    m_carregados.clear();
    lvEmpregados->clear();
    // Assumed until a key is found, which lets confirma tell a missing holding or client apart
    // from one that has no employees.
    m_codigoInexistente = true;
    // In holding mode the key is the holding's, so the client chosen there does not narrow the
    // employees; it supplies the name used on the printouts. An empty box gives 0.
    const int id = modo() == A::Modo::Holding ? cbHolding->currentData().toInt() : cbCliente->currentData().toInt();
    Dialogos::protege([&] {
        // The second test matters in holding mode: a holding without an active client loads
        // nothing, although its own id is valid.
        if (id <= 0 || cbCliente->count() == 0)
            return;
        // Cleared before the query, so an empty result is not mistaken for a missing client.
        m_codigoInexistente = false;
        m_carregados = A::empregados(m_dm.dbTolvane(), modo(), id);
    });
    // One row per record, in the same order and with none skipped, because confirma reads the tick
    // of row i into record i. Sorting or filtering the rows alone would print the wrong people.
    // Each one starts ticked.
    for (const A::Empregado& e : std::as_const(m_carregados)) {
        auto* item = new QListWidgetItem(e.nome.trimmed(), lvEmpregados);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    if (lvEmpregados->count() > 0)
        lvEmpregados->setCurrentRow(0);
    lEncontrados->setText(A::textoEncontrados(m_carregados.size()));
}

void TfrmRelAsoExterno::procura(const QString& inicio)
{
    // Moves to the first name that begins with the typed text, taking upper and lower case as
    // different. An empty text matches row 0, and a text without a match leaves the current row
    // alone. The ticks are not touched.
    for (int i = 0; i < lvEmpregados->count(); ++i)
        if (lvEmpregados->item(i)->text().startsWith(inicio)) {
            lvEmpregados->setCurrentRow(i);
            return;
        }
}

void TfrmRelAsoExterno::marcaTodos(bool marcado)
{
    for (int i = 0; i < lvEmpregados->count(); ++i)
        lvEmpregados->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

QVector<A::Empregado> TfrmRelAsoExterno::confirma()
{
    // Gathers the screen into a request, then lets A::valida check it and return the chosen
    // employees. The ticks go into a copy, so m_carregados stays as it was loaded.
    A::Pedido p;
    p.modo = modo();
    p.holdingOuClienteVazio = m_codigoInexistente;
    p.carregados = m_carregados;
    for (int i = 0; i < p.carregados.size() && i < lvEmpregados->count(); ++i)
        p.carregados[i].selecionado = lvEmpregados->item(i)->checkState() == Qt::Checked;
    p.calcularProxPeriodico = ckProxPeriodico->isChecked();
    p.dataExame = deDataExame->date();
    // An empty or non-numeric city code is passed on as 0.
    p.cidade = edCidade->text().trimmed().toInt();
    QVector<A::Empregado> selecionados;
    // If the check fails, the assignment does not happen and the list stays empty, which
    // executaCadastrados takes as the signal to stop.
    Dialogos::protege([&] { selecionados = A::valida(p); });
    return selecionados;
}

void TfrmRelAsoExterno::executa()
{
    if (cadastrados())
        executaCadastrados();
    else
        executaNaoCadastrados();
}

void TfrmRelAsoExterno::executaCadastrados()
{
    const QVector<A::Empregado> sel = confirma();
    if (sel.isEmpty())
        return;
    // The lines pair the id with the trimmed name, so employee 15 reads "15 - " followed by the
    // name; people with the same name can be told apart before printing.
    QStringList linhas;
    for (const A::Empregado& e : sel)
        linhas << QStringLiteral("%1 - %2").arg(e.idEmpregado).arg(e.nome.trimmed());
    {
        TfrmRelAsoExternoMens mens(principal() == A::Principal::Aso
                ? QStringLiteral("ASO - Confirmação")
                : QStringLiteral("Cabeçalho da Ficha Médica - Confirmação"),
            linhas, this);
        if (mens.exec() != QDialog::Accepted)
            return;
    }
    auto& c = m_dm.dbTolvane();
    ExamesDevidos::Opcoes o;
    o.tipo = cbTipoExame->currentData().toInt();
    o.dataAso = deDataExame->date();
    o.dataComplementar = deDataComplementar->date();
    o.ignorarPeriodicidade = ckIgnorarPeriodicidade->isChecked();
    o.ignorarTipo = ckIgnorarTipo->isChecked();
    // Declared outside the wait window's block, because the results are still needed after that
    // window has closed.
    A::Grade grade;
    QVector<QVariantMap> linhasSelecao;
    QString asoTipoImpressao;
    bool ok = false;
    {
        Espera espera(A::textoEspera(principal()), this);
        espera.show();
        ok = Dialogos::protege([&] {
            A::DadosSelecao d;
            d.dataExame = deDataExame->date();
            d.nomeCliente = cbCliente->currentText();
            // The first half of the test keeps two blank names from counting as equal: with no
            // name configured, a client whose name is empty must not pass for the casual one.
            d.clienteAvulso = !m_dm.Cliente_Avulso_Particular.trimmed().isEmpty()
                && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
            linhasSelecao = A::selecao(c, sel, d);
            asoTipoImpressao = ParametrosGerais::le(c).ASO_TIPO_IMPRESSAO().trimmed();
            // Called back with a step number and a percentage while the grid is built;
            // processEvents lets the window repaint in between.
            grade = A::grade(c, m_dm.sessao().IdEmpresaSel, sel, o, ExamesDevidos::parametros(c), modo(),
                [&](int passo, int porcento) {
                    espera.setLabelText(A::textoPasso(passo));
                    espera.setValue(porcento);
                    QCoreApplication::processEvents();
                });
        });
    }
    // The grid or the parameters could not be read, so nothing is printed from half-filled data.
    if (!ok)
        return;
    // The grid comes with the exam listing in any case; without the tick it is dropped here, so it
    // does not reach the print data.
    if (!ckListagemExames->isChecked())
        grade.listagem.clear();

    // Puts the choices that decide which sheets come out into one value. A::impressoes turns it
    // into the list of printouts, so the loop below does not test the tick boxes or the variants
    // itself.
    A::Escolha e;
    e.modo = modo();
    e.principal = principal();
    e.asoTipoImpressao = asoTipoImpressao;
    e.acuidade = static_cast<A::Acuidade>(m_acuidade->checkedId());
    e.audiometria = m_audiometria->checkedId() == 1;
    e.listagemEmpregados = ckListagemEmp->isChecked();
    e.listagemExames = ckListagemExames->isChecked();
    const int cliente = m_dm.cliente().id();
    // The variants are asked for the client selected in the program, which in holding mode need
    // not be the one shown in the client box.
    e.variante08 = Variantes::instalacao().ativa(V::V08, cliente);
    e.variante10 = Variantes::instalacao().ativa(V::V10, cliente);
    e.variante17 = Variantes::instalacao().ativa(V::V17, cliente);
    e.variante30 = Variantes::instalacao().ativa(V::V30, cliente);

    ImpressaoAsoExterno::Execucao ex;
    ex.selecao = linhasSelecao;
    ex.grade = grade;
    ex.tela = telaVariaveis();
    ex.variante30 = e.variante30;
    // Copied from the values just read for the report, so the authorisation and the certificate
    // agree on the exam type, company and client.
    ex.autorizacao.tipo = ex.tela.exames.tipo;
    ex.autorizacao.tipoExame = ex.tela.tipoExame;
    ex.autorizacao.idEmpresa = ex.tela.idEmpresa;
    ex.autorizacao.idClienteSel = ex.tela.idClienteSel;
    ex.autorizacao.clienteAvulso = ex.tela.clienteAvulso;
    ex.autorizacao.obs = mObs->toPlainText();
    // The images and the default place are extras: the result is not tested, and the printouts go
    // on with whatever was filled in.
    Dialogos::protege([&] {
        ImpressaoAsoExterno::DadosImagens di;
        di.logotipoEmpresa = m_dm.parametros().usuario.LOGOTIPO_EMPRESA();
        di.mostrarLogoFicha = m_dm.parametros().usuario.MOSTRAR_LOGOTIPO_FICHA_MEDICA() == 1;
        di.mostrarLogoAso = m_dm.parametros().usuario.MOSTRAR_LOGOTIPO_NO_ASO() == 1;
        di.idMedicoCoordenador = cbMedicoCoordenador->currentData().toInt();
        di.medicoCoordenadorParametro = m_dm.parametros().usuario.MEDICO_COORDENADOR();
        di.idClienteSel = m_dm.cliente().id();
        ex.imagens = ImpressaoAsoExterno::imagens(c, di);
        ex.autorizacao.cidadePadrao = m_dm.parametros().usuario.CIDADE_PADRAO();
        ex.autorizacao.estadoPadrao = m_dm.parametros().usuario.ESTADO_PADRAO().trimmed();
    });
    // The printouts follow in the order of the list, one at a time. `continue` skips a single
    // printout, while a false from imprimeTexto drops the remaining ones too.
    for (const A::Impressao& i : A::impressoes(e)) {
        if (i.tipo == A::Impressao::Tipo::Texto) {
            if (!imprimeTexto(sel))
                return;
            continue;
        }
        // Tested before the preview, so the user reads a message instead of getting an empty
        // listing.
        if (i.tipo == A::Impressao::Tipo::ListagemExames && grade.listagem.isEmpty()) {
            Dialogos::erro(A::kSemListagemExames);
            continue;
        }
        if (!ImpressaoAsoExterno::disponivel(i.modelo)) {
            Dialogos::aviso(ImpressaoFicha::naoDisponivel(i.modelo));
            continue;
        }
        // Each printout has its own guard, so one that fails to build does not keep the next from
        // being shown.
        Dialogos::protege([&] { zk::report::showPreview(ImpressaoAsoExterno::monta(c, i.modelo, ex), i.titulo); });
    }
}

// Returns true when the remaining printouts may go on. A layout that cannot be read, a failed
// build or a cancel gives false.
bool TfrmRelAsoExterno::imprimeTexto(const QVector<A::Empregado>& selecionados)
{
    auto& c = m_dm.dbTolvane();
    std::optional<AsoTexto::Layout> layout;
    if (!Dialogos::protege([&] { layout = AsoTexto::layout(c); }))
        return false;
    // The read succeeded but there is no layout. The text certificate cannot be printed without
    // one, so the whole screen is closed after the message.
    if (!layout) {
        Dialogos::erro(AsoTexto::kSemLayout);
        close();
        return false;
    }
    AsoTexto::Opcoes o;
    o.exames.tipo = cbTipoExame->currentData().toInt();
    o.exames.dataAso = deDataExame->date();
    o.exames.dataComplementar = deDataComplementar->date();
    o.exames.ignorarPeriodicidade = ckIgnorarPeriodicidade->isChecked();
    o.exames.ignorarTipo = ckIgnorarTipo->isChecked();
    o.tipoExame = cbTipoExame->currentText();
    o.naoMostrarNascimento = ckNaoMostrarNascimento->isChecked();
    o.medicoExaminador = cbMedicoExaminador->currentText();
    o.medicoCoordenador = cbMedicoCoordenador->currentText();
    o.idClienteSel = m_dm.cliente().id();
    o.clienteAvulso = !m_dm.Cliente_Avulso_Particular.trimmed().isEmpty()
        && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
    // The text printer takes bare ids, kept in the order of the selection.
    QVector<int> ids;
    for (const A::Empregado& e : selecionados)
        ids << e.idEmpregado;
    AsoTexto::Impressao r;
    bool ok = false;
    {
        Espera espera(AsoTexto::kEsperaTexto, this);
        espera.show();
        int feitas = 0;
        ok = Dialogos::protege([&] {
            r = AsoTexto::imprime(c, ids, o, *layout, AsoTexto::opcoesEscP(), [&] {
                ++feitas;
                // Example with three employees: the steps give 33, 66 and 100 by whole-number
                // division. The test for an empty list avoids dividing by zero.
                espera.setValue(ids.isEmpty() ? 100 : int(feitas * 100 / ids.size()));
                QCoreApplication::processEvents();
                if (aoPaginaTexto())
                    aoPaginaTexto()(feitas);
                // Returning true asks the printing to stop. The events processed just above give
                // an Esc press the chance to set this flag in time.
                return espera.wasCanceled();
            });
        });
    }
    if (!ok)
        return false;
    // The pages built so far are printed, also after a cancel.
    bool envia = true;
    // With this parameter at 1 the pages are shown first. Refusing the preview keeps them from the
    // printer but is not a cancel: the method still returns true, and the other printouts follow.
    if (m_dm.parametros().usuario.VISUALIZAR_O_ASO_MATRICIAL() == 1) {
        TfrmPreviewMatricial previa(r.paginas, AsoTexto::kTituloTrabalho, this);
        envia = previa.exec() == QDialog::Accepted;
    }
    // A cancel before the first page leaves nothing to send, so the printer gets no empty job.
    if (envia && r.trabalho.paginas > 0)
        Dialogos::protege(
            [&] { zk::dotmatrix::envia(AsoTexto::destino(), AsoTexto::kTituloTrabalho, r.trabalho.bytes); });
    // Checked after sending, because the finished pages are still wanted; the false then stops the
    // rest of the printouts.
    if (r.trabalho.cancelado) {
        Dialogos::informacao(AsoTexto::kProcessoCancelado, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

// Takes a snapshot of the screen for the report variables. Both kinds of person use it, so it also
// reads fields hidden in the current mode.
AsoExternoVariaveis::Tela TfrmRelAsoExterno::telaVariaveis() const
{
    AsoExternoVariaveis::Tela t;
    // A session without a selected company falls back to company 1, so the reports get a positive
    // id.
    t.idEmpresa = m_dm.sessao().IdEmpresaSel > 0 ? m_dm.sessao().IdEmpresaSel : 1;
    t.idClienteSel = m_dm.cliente().id();
    t.clienteAvulso = !m_dm.Cliente_Avulso_Particular.trimmed().isEmpty()
        && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
    t.cadastrados = cadastrados();
    t.exames.tipo = cbTipoExame->currentData().toInt();
    t.exames.dataAso = deDataExame->date();
    t.exames.dataComplementar = deDataComplementar->date();
    t.exames.ignorarPeriodicidade = ckIgnorarPeriodicidade->isChecked();
    t.exames.ignorarTipo = ckIgnorarTipo->isChecked();
    t.tipoExame = cbTipoExame->currentText();
    t.nomeCliente = cbCliente->currentText();
    t.holding = cbHolding->currentText();
    t.cidade = edCidade->text().trimmed().toInt();
    t.estado = cbEstado->currentText();
    t.cidadeLegenda = lCidade->text();
    t.medicoCoordenador = cbMedicoCoordenador->currentText();
    t.medicoExaminador = cbMedicoExaminador->currentText();
    t.naoMostrarNascimento = ckNaoMostrarNascimento->isChecked();
    t.proxPeriodico = ckProxPeriodico->isChecked();
    t.variante30 = Variantes::instalacao().ativa(V::V30, m_dm.cliente().id());
    return t;
}

// Reads the typed person into the record that is both saved and printed. Single-line fields are
// trimmed, while the memos keep their text and line breaks as typed.
AsoPreenchido::Registro TfrmRelAsoExterno::registroNaoCadastrado() const
{
    AsoPreenchido::Registro r;
    r.empregado = edEmpregado->text().trimmed();
    r.nascimento = deNascimento->date();
    r.documento = edDocumento->text().trimmed();
    r.funcao = edFuncao->text().trimmed();
    r.setor = edSetor->text().trimmed();
    r.idCredenciado = cbCredenciado->currentData().toInt();
    r.riscos = mRiscos->toPlainText();
    r.exames = mExames->toPlainText();
    r.telefone = edFone->text().trimmed();
    r.mensagem = edMensagem->text().trimmed();
    r.obs = mObs->toPlainText();
    r.dataExame = deDataExame->date();
    // The position in the list is what gets stored, so the six choices must keep their order or
    // saved records would change meaning.
    r.estadoCivil = cbEstadoCivil->currentIndex();
    return r;
}

void TfrmRelAsoExterno::executaNaoCadastrados()
{
    // Read once and used for the validation, the saving and the printing, so the sheets show
    // exactly what was stored.
    const AsoPreenchido::Registro r = registroNaoCadastrado();
    if (!Dialogos::protege([&] {
            // Runs before the write, so a record that is refused leaves the database untouched.
            AsoPreenchido::valida(r);
            AsoPreenchido::grava(m_dm.dbTolvane(), r);
        }))
        return;
    // The person is kept; the four-copy ASO and its authorisation print
    // only when the printout stands at "Aso".
    if (principal() != A::Principal::Aso)
        return;
    for (const auto& [modelo, titulo] :
        { std::pair { QStringLiteral("frAso4Vias"), QStringLiteral("Aso Gráfico específico 4 vias") },
            std::pair { QStringLiteral("frAutorizacaoNaoCadastrado"), QStringLiteral("Autorização para Exames") } }) {
        if (!ImpressaoAsoExterno::disponivel(modelo)) {
            Dialogos::aviso(ImpressaoFicha::naoDisponivel(modelo));
            continue;
        }
        // Guarded for each sheet separately: if the certificate fails, the authorisation is still
        // tried. The record has been saved by then in either case.
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            AsoPreenchido::Impressao i;
            i.credenciado = cbCredenciado->currentText();
            i.avulso = edAvulso->text();
            i.nomeCliente = cbCliente->currentText();
            i.tipoExame = cbTipoExame->currentText();
            i.proxPeriodico = ckProxPeriodico->isChecked();
            // Turns the record and the screen's texts into one row of named values, which the
            // report reads through the field list given beside it.
            const QVariantMap linha = AsoPreenchido::linhaImpressao(c, r, i);
            zk::report::showPreview(ImpressaoAsoExterno::montaNaoCadastrado(
                                        c, modelo, linha, AsoPreenchido::camposImpressao(), telaVariaveis()),
                titulo);
        });
    }
}

void TfrmRelAsoExterno::inclui()
{
    if (!Dialogos::confirma(
            QStringLiteral("Se houver dados lançados, estes serão limpados."), QStringLiteral("Cuidado")))
        return;
    // The telephone and the certificate message filled in by the constructor are emptied as well.
    // The exam date is left alone, since it belongs to the main page.
    for (QLineEdit* e : { edEmpregado, edDocumento, edFuncao, edSetor, edFone, edMensagem })
        e->clear();
    for (QPlainTextEdit* m : { mRiscos, mExames, mObs })
        m->clear();
    // A null date empties the field instead of putting some default birth date there.
    deNascimento->setDate(QDate());
    cbCredenciado->setCurrentIndex(0);
    cbEstadoCivil->setCurrentIndex(0);
}

void TfrmRelAsoExterno::seleciona()
{
    TfrmRelAsoPreenchidoSelecao picker(m_dm, this);
    picker.exec();
    // The choice is read from the dialog and not from the result of exec(). The reference points
    // into `picker`, which therefore has to live until the last field is copied.
    const auto& e = picker.escolhido();
    if (!e)
        return;
    // This is the date on the main page, so choosing a stored record also changes the exam date
    // used for printing.
    deDataExame->setDate(e->dataExame);
    edEmpregado->setText(e->empregado);
    deNascimento->setDate(e->nascimento);
    edDocumento->setText(e->documento);
    edFuncao->setText(e->funcao);
    edSetor->setText(e->setor);
    // The box lists active clients, so a stored client that is no longer active is not found;
    // findData then gives -1 and the blank entry is used.
    const int cred = cbCredenciado->findData(e->idCredenciado);
    cbCredenciado->setCurrentIndex(cred >= 0 ? cred : 0);
    mRiscos->setPlainText(e->riscos);
    mExames->setPlainText(e->exames);
    edFone->setText(e->telefone);
    edMensagem->setText(e->mensagem);
    mObs->setPlainText(e->obs);
    // Keeps the stored value within the six entries of the box: -1 becomes 0 and 7 becomes 5, so
    // there is always a valid choice.
    cbEstadoCivil->setCurrentIndex(std::clamp(e->estadoCivil, 0, 5));
}
