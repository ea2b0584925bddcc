/*
 * Builds the tabbed dialog that edits one CAT record and carries its values between the database
 * layer and the controls. Each control is registered in m_campos under its column name, and that
 * map drives both directions: mostra writes a QVariantMap into the controls and valores reads them
 * back into one. The normal course is construction, then inicia to load or seed a record, then
 * grava, which validates, saves and accepts. Coded fields add a picker button and a description,
 * kept in step by escolhe and descreve. An event filter turns Enter and Esc into movement between
 * controls.
 */
#include "esocial/screens/CatCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/CatCad.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/employees/CATEmpregado.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace L = CATEmpregado;
using zk::grid::Case;
using zk::grid::DateEdit;
using zk::grid::Option;

namespace {

// Choices for a combo box, with the text shown first in the pair and the stored code second. The
// leading blank entry stands for "not chosen"; mostra counts on it being index 0 when a column is
// empty or holds a code the list lacks.
QList<Option> itens(L::Lista lista)
{
    QList<Option> o { { QString(), QString() } };
    for (const auto& [codigo, texto] : L::opcoes(lista))
        o.append({ texto, codigo });
    return o;
}

// The state serves as both label and data. The municipality picker reads the combo's text while
// valores reads its data, so the two must stay equal.
QList<Option> estados()
{
    QStringList ufs = CadastrosClientes::estados();
    ufs.sort();
    QList<Option> o { { QString(), QString() } };
    for (const QString& uf : ufs)
        o.append({ uf, uf });
    return o;
}

// A pattern of letters and digits, the letters raised as they are typed.
class MaiusculasValidator : public QRegularExpressionValidator {
public:
    // The pattern has to be written for upper-case letters only, because validate raises the text
    // before matching it. QRegularExpressionValidator matches against the whole input, so no
    // anchors are needed.
    MaiusculasValidator(const QString& padrao, QObject* pai)
        : QRegularExpressionValidator(QRegularExpression(padrao), pai)
    {
    }
    // The text comes in by reference and is changed in place, which is how the line edit receives
    // the raised letters: typing "av" under [A-Z]{0,4} is matched, and shown, as "AV".
    State validate(QString& texto, int& pos) const override
    {
        texto = texto.toUpper();
        return QRegularExpressionValidator::validate(texto, pos);
    }
};

// The text colour is fixed together with the background, so a dark palette cannot put light text
// on the light blue.
QLabel* nota(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral(
        "QLabel { background: #cfe8ff; color: black; font-weight: bold; font-size: 11pt; padding: 6px; }"));
    return l;
}

} // namespace

// Only the controls are made here. Their values arrive with inicia, called by the opener or,
// failing that, by showEvent.
TfrmCatCad::TfrmCatCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmCatCad"));
    setWindowTitle(QStringLiteral("Manutenção da CAT"));
    monta();
    Geral::CriaFundo(this);
}

TfrmCatCad::~TfrmCatCad() = default;

// Finds a picker button by its object name; a name that was not registered gives a null pointer.
QPushButton* TfrmCatCad::botaoSeletor(const QString& nome) const
{
    return m_botoes.value(nome);
}

// Lays out one coded field as a single cell: the code, a "..." button and the description, which
// is a read-only three-line box when memo is true and a label otherwise. The three widgets are
// registered in m_campos, m_botoes and m_descricoes, and the returned widget is the code's line
// edit. Leaving the field refreshes the description through descreve; text set from code does not
// emit editingFinished, so mostra and escolhe have to call descreve themselves.
QWidget* TfrmCatCad::caixaCodigo(Formulario& f, const QString& coluna, const QString& rotulo, const QString& botao,
    bool memo, const std::function<void()>& abre, int comprimento, bool soDigitos)
{
    f.beginCell(rotulo, 2);
    auto* e = f.text(
        { .name = QStringLiteral("dbe") + coluna, .label = QString(), .length = comprimento, .digits = soDigitos });
    auto* b = new QPushButton(QStringLiteral("..."), f.area());
    b->setObjectName(botao);
    // Push buttons inside a QDialog are auto-default unless told otherwise, which would make this
    // one a candidate for the dialog's Enter key.
    b->setAutoDefault(false);
    b->setFixedWidth(32);
    f.add(b, QString());
    QWidget* d;
    if (memo) {
        auto* m = new QPlainTextEdit(f.area());
        m->setReadOnly(true);
        // Without focus the description stays out of the walk made with Enter, Esc and Tab, and
        // the loop at the end of monta installs no key filter on it.
        m->setFocusPolicy(Qt::NoFocus);
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 10);
        m->setMinimumWidth(420);
        d = m;
    } else {
        auto* l = new QLabel(f.area());
        l->setMinimumWidth(260);
        d = l;
    }
    d->setObjectName(QStringLiteral("desc") + coluna);
    f.add(d, memo ? QStringLiteral("Descrição") : QString());
    f.endCell();
    m_campos.insert(coluna, e);
    m_descricoes.insert(coluna, d);
    m_botoes.insert(botao, b);
    connect(b, &QPushButton::clicked, this, abre);
    connect(e, &QLineEdit::editingFinished, this, [this, coluna] { descreve(coluna); });
    return e;
}

// Creates the pages in tab order, then the button bar, then installs the key filter. The filter
// loop finds just the widgets that exist when it runs, so new controls belong before it. Page
// order matters too: grava selects a tab by number.
void TfrmCatCad::monta()
{
    auto* v = new QVBoxLayout(this);
    lTitulo = new QLabel(QStringLiteral("Manutenção da CAT"), this);
    lTitulo->setObjectName(QStringLiteral("lTitulo"));
    v->addWidget(lTitulo);
    pEmpregado = new QLabel(QStringLiteral("Empregado"), this);
    pEmpregado->setObjectName(QStringLiteral("pEmpregado"));
    v->addWidget(pEmpregado);
    pcCAT = new QTabWidget(this);
    pcCAT->setObjectName(QStringLiteral("pcCAT"));
    // Tall enough for the longest tab without scrolling, within 1366x768.
    pcCAT->setMinimumHeight(520);
    v->addWidget(pcCAT, 1);
    zk::data::Connection& c = m_dm.dbTolvane();
    const auto pagina = [&](const char* titulo, const char* nome) {
        return zk::grid::FormBuilder::scrollPage(pcCAT, QString::fromUtf8(titulo), QString::fromLatin1(nome));
    };
    // Registration under the column name is what makes a control part of loading and saving. A
    // control left out of m_campos is neither filled by mostra nor read by valores.
    const auto poe = [this](const char* coluna, QWidget* w) { m_campos.insert(QString::fromLatin1(coluna), w); };
    const auto texto
        = [&](Formulario& f, const char* coluna, const char* rotulo, int comprimento, bool maiuscula, int span = 1) {
              auto* e = f.text({ .name = QStringLiteral("dbe") + QString::fromLatin1(coluna),
                  .label = QString::fromUtf8(rotulo),
                  .length = comprimento,
                  .letters = maiuscula ? Case::Upper : Case::Any,
                  .span = span });
              poe(coluna, e);
              return e;
          };
    const auto lista = [&](Formulario& f, const char* coluna, const char* rotulo, const QList<Option>& o) {
        auto* cb = f.options(
            { .name = QStringLiteral("dbcb") + QString::fromLatin1(coluna), .label = QString::fromUtf8(rotulo) }, o);
        poe(coluna, cb);
        return cb;
    };
    const auto dataCampo = [&](Formulario& f, const char* coluna, const char* rotulo) {
        auto* d = f.date(
            { .name = QStringLiteral("dbe") + QString::fromLatin1(coluna), .label = QString::fromUtf8(rotulo) });
        poe(coluna, d);
        return d;
    };
    // Times travel as "HH:mm" text in both mostra and valores, so seconds are neither shown nor
    // kept.
    const auto hora = [&](Formulario& f, const char* coluna, const char* rotulo) {
        auto* t = new QTimeEdit(f.area());
        t->setObjectName(QStringLiteral("dbe") + QString::fromLatin1(coluna));
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        f.add(t, QString::fromUtf8(rotulo));
        poe(coluna, t);
        return t;
    };
    const auto memo = [&](Formulario& f, const char* coluna, const char* rotulo) {
        auto* m = f.memo({ .name = QStringLiteral("dbm") + QString::fromLatin1(coluna),
                             .label = QString::fromUtf8(rotulo),
                             .span = 2 },
            3);
        poe(coluna, m);
        return m;
    };

    // Dados Básicos
    {
        Formulario f(pagina("Dados Básicos", "tsDadosBasicos"), c, 2);
        dataCampo(f, "DTACID", "Data do Acidente");
        lista(f, "TPACID", "Tipo de Acidente", itens(L::Lista::TipoAcidente));
        hora(f, "HRACID", "Hora do Acidente");
        f.beginCell(QStringLiteral("Horas Trabalhadas Antes do Acidente"));
        m_horas = new QSpinBox(f.area());
        m_horas->setObjectName(QStringLiteral("seHorasTrab"));
        // Two digits is the most that fits: valores packs hours and minutes into four characters,
        // two for each.
        m_horas->setRange(0, 99);
        m_minutos = new QSpinBox(f.area());
        m_minutos->setObjectName(QStringLiteral("seMinutosTrab"));
        m_minutos->setRange(0, 59);
        f.add(m_horas, QString());
        f.add(new QLabel(QStringLiteral("h"), f.area()), QString());
        f.add(m_minutos, QString());
        f.add(new QLabel(QStringLiteral("m"), f.area()), QString());
        f.endCell();
        // One column is edited by two spin boxes, and the hours box alone is registered for it.
        // mostra and valores therefore recognise this column by name before looking at widget
        // types; the general spin box branch would handle the hours and lose the minutes.
        poe("HRSTRABANTESACID", m_horas);
        lista(f, "TPCAT", "Tipo de CAT", itens(L::Lista::TipoCAT));
        lista(f, "INDCATOBITO", "Houve Óbito ?", itens(L::Lista::SimNao));
        dataCampo(f, "DTOBITO", "Data do Óbito ?");
        lista(f, "INDCOMUNPOLICIA", "Comun. a Polícia ?", itens(L::Lista::SimNao));
        f.newRow();
        caixaCodigo(f, QStringLiteral("CODSITGERADORA"), QStringLiteral("Situação Geradora (Tabela 15)"),
            QStringLiteral("bbSituacao"), true, [this] {
                escolhe(QStringLiteral("CODSITGERADORA"), RegistryScreen::escolhe(Chaves::Tabela15, this), true);
            });
        f.newRow();
        lista(f, "INICIATCAT", "Iniciativa da CAT", itens(L::Lista::Iniciativa));
        dataCampo(f, "ULTDIATRAB", "Último dia trabalhado:");
        lista(f, "HOUVEAFAST", "Houve Afastamento ?", itens(L::Lista::Afastamento));
        f.newRow();
        memo(f, "OBSERVACAO", "Observação da CAT\nCtrl+Enter (insere linha)");
    }
    // Local do Acidente
    {
        Formulario f(pagina("Local do Acidente", "tsLocal"), c, 2);
        lista(f, "TPLOCAL", "Tipo de local do acidente {tpLocal}", itens(L::Lista::TipoLocal));
        f.newRow();
        texto(f, "DSCLOCAL", "Descrição do Local do Acidente", 255, true, 2);
        f.newRow();
        // caixaCodigo returns a plain QWidget, so the line edit is recovered by a cast in order to
        // set a validator on it. The validator is a child of the field and is deleted with it.
        auto* logradouro = qobject_cast<QLineEdit*>(caixaCodigo(
            f, QStringLiteral("TPLOGRAD"), QStringLiteral("Tipos de Logradouro  (Tabela 20)"),
            QStringLiteral("bbTipoLogradouro"), false,
            [this] { escolhe(QStringLiteral("TPLOGRAD"), RegistryScreen::escolhe(Chaves::Tabela20, this), true); }, 4,
            false));
        // Letters only, stored upper case.
        logradouro->setValidator(new MaiusculasValidator(QStringLiteral("[A-Z]{0,4}"), logradouro));
        f.newRow();
        texto(f, "DSCLOGRAD", "Descrição do Logradouro", 100, true, 2);
        f.newRow();
        texto(f, "NRLOGRAD", "Número do Logradouro", 10, true);
        texto(f, "COMPLEMENTO", "Complmento do Logradouro", 30, true);
        texto(f, "BAIRRO", "Bairro", 90, true);
        auto* cep = f.text(
            { .name = QStringLiteral("dbeCEP"), .label = QStringLiteral("CEP"), .mask = QStringLiteral("99999-999") });
        poe("CEP", cep);
        lista(f, "UF", "Estado", estados());
        f.newRow();
        // The city list is opened for one state, so a state must be chosen first. With the blank
        // entry selected the user gets a message and no list opens. The state used is also left in
        // UFCat. Focus stays on the code after a choice, since the last argument of escolhe is
        // false.
        caixaCodigo(
            f, QStringLiteral("CODMUNIC"), QStringLiteral("Município (IBGE)"), QStringLiteral("bbMunicipio"), false,
            [this] {
                const QString uf = qobject_cast<QComboBox*>(campo(QStringLiteral("UF")))->currentText().trimmed();
                if (uf.isEmpty()) {
                    Dialogos::erro(CatCad::kSemEstado);
                    return;
                }
                UFCat = uf;
                escolhe(QStringLiteral("CODMUNIC"),
                    Telas::abre(Chaves::CidadesIBGE, uf, this, RegistryScreen::comoSeletor()), false);
            },
            7);
        f.newRow();
        caixaCodigo(
            f, QStringLiteral("PAIS"), QStringLiteral("Código do País (Tabela 6)"), QStringLiteral("bbPais"), false,
            [this] { escolhe(QStringLiteral("PAIS"), RegistryScreen::escolhe(Chaves::Paises, this), false); }, 3);
        f.newRow();
        texto(f, "CODPOSTAL", "Código Postal", 12, true);
        f.newRow();
        lista(f, "TPINSC", "Tipo de Inscrição do Local do acidente", itens(L::Lista::TipoInscricao));
        texto(f, "NRINSC", "Número de Inscrição", 14, true);
        f.newRow();
        f.add(nota(QStringLiteral("O número de inscrição deve ser compatível com o conteúdo do campo "
                                  "ideLocalAcid/tpInsc. Deve ser um identificador válido nas bases da Receita "
                                  "Federal; para o tipo de local 1, um estabelecimento da tabela S-1005; para o tipo "
                                  "3, diferente desses estabelecimentos e, sendo CNPJ, diferente do CNPJ base do "
                                  "S-1000."),
                  f.area()),
            QString(), 2);
    }
    // Dados do Acidente
    {
        Formulario f(pagina("Dados do Acidente", "tsDadosAcidente"), c, 2);
        caixaCodigo(f, QStringLiteral("CODPARTEATING"), QStringLiteral("Parte Atingida (Tabela 13)"),
            QStringLiteral("bbParteAtingida"), true, [this] {
                escolhe(QStringLiteral("CODPARTEATING"), RegistryScreen::escolhe(Chaves::Tabela13, this), true);
            });
        f.newRow();
        lista(f, "LATERALIDADE", "Lateralidade das partes agingidas", itens(L::Lista::Lateralidade));
        f.newRow();
        // One column, CODAGNTCAUSADOR, can be filled from either of two tables. The cell made here
        // brings the button for table 14; a second button for table 15 is added below, and both
        // write to this same field.
        auto* agente = caixaCodigo(f, QStringLiteral("CODAGNTCAUSADOR"), QStringLiteral("Agente Causador"),
            QStringLiteral("bbAgente14"), true, [this] {
                escolhe(QStringLiteral("CODAGNTCAUSADOR"), RegistryScreen::escolhe(Chaves::Tabela14, this), true);
            });
        agente->installEventFilter(this);
        // The "..." of the code cell is table 14's; each table has its panel.
        QPushButton* b14 = m_botoes.value(QStringLiteral("bbAgente14"));
        gbTabela14 = new QGroupBox(QStringLiteral("(Tabela 14)"), f.area());
        gbTabela14->setObjectName(QStringLiteral("gbTabela14"));
        auto* l14 = new QHBoxLayout(gbTabela14);
        // Moving the button to another parent keeps its clicked connection and its m_botoes entry,
        // so it goes on opening table 14 from inside the panel.
        b14->setParent(gbTabela14);
        b14->setFixedWidth(60);
        l14->addWidget(b14);
        gbTabela15 = new QGroupBox(QStringLiteral("(Tabela 15)"), f.area());
        gbTabela15->setObjectName(QStringLiteral("gbTabela15"));
        auto* l15 = new QHBoxLayout(gbTabela15);
        auto* b15 = new QPushButton(QStringLiteral("..."), gbTabela15);
        b15->setObjectName(QStringLiteral("bbAgente15"));
        b15->setAutoDefault(false);
        b15->setFixedWidth(60);
        l15->addWidget(b15);
        m_botoes.insert(QStringLiteral("bbAgente15"), b15);
        // This button is made by hand, not by caixaCodigo, so its connection and its m_botoes
        // entry are set here. Its panel is enabled or disabled by liberaPaineisAgente.
        connect(b15, &QPushButton::clicked, this, [this] {
            escolhe(QStringLiteral("CODAGNTCAUSADOR"), RegistryScreen::escolhe(Chaves::Tabela15, this), true);
        });
        f.newRow();
        f.beginCell(QString(), 2);
        f.add(gbTabela14, QString());
        f.add(gbTabela15, QString());
        f.endCell();
    }
    // Atendimento
    {
        Formulario f(pagina("Atendimento", "tsAtendimento"), c, 2);
        dataCampo(f, "ATEST_DTATENDIM", "Data do Atendimento");
        hora(f, "ATEST_HRATENDIM", "Hora");
        lista(f, "ATEST_INDINTERNA", "Indicativo de internação", itens(L::Lista::SimNao));
        // Being a plain spin box, this goes through the general branches: a missing value shows as
        // 0, and valores gives back an integer.
        auto* dur = new QSpinBox(f.area());
        dur->setObjectName(QStringLiteral("dbeATEST_DURTRAT"));
        dur->setRange(0, 9999);
        f.add(dur, QStringLiteral("Duração estimada do tratamento, em dias."));
        poe("ATEST_DURTRAT", dur);
        lista(f, "ATEST_INDAFAST", "Indicativo de Afast.", itens(L::Lista::SimNao));
        f.newRow();
        caixaCodigo(f, QStringLiteral("ATEST_DSCLESAO"), QStringLiteral("Natureza da Lesão (Tabela 17)"),
            QStringLiteral("bbNaturezaLesao"), true, [this] {
                escolhe(QStringLiteral("ATEST_DSCLESAO"), RegistryScreen::escolhe(Chaves::Tabela17, this), true);
            });
        f.newRow();
        texto(f, "ATEST_DSCCOMPLESAO", "Descrição Complementar da Lesão", 200, true, 2);
        f.newRow();
        texto(f, "ATEST_DIAGPROV", "Diagnóstico provável", 100, true, 2);
        f.newRow();
        // Five characters leave room for a code typed with its dot. "s62.1" is raised to "S62.1"
        // by the validator and leaves valores as "S621".
        auto* cid = qobject_cast<QLineEdit*>(caixaCodigo(
            f, QStringLiteral("ATEST_CODCID"), QStringLiteral("Código do CID"), QStringLiteral("bbCID"), false,
            [this] {
                // The picker returns a record, of which the code without its dot is used. A
                // cancelled choice becomes an empty optional, which escolhe ignores.
                const auto c = RegistryScreen::escolhe(Chaves::Cids, this);
                escolhe(QStringLiteral("ATEST_CODCID"), c ? std::optional<QString>(c->semPonto) : std::nullopt, true);
            },
            5, false));
        // An ICD-10 code is a letter and digits; a typed dot is not kept.
        cid->setValidator(new MaiusculasValidator(QStringLiteral("[A-Z]([0-9]{0,2}(\\.?[0-9]?)?)?"), cid));
        f.newRow();
        memo(f, "ATEST_OBS", "Observações\nCtrl+Enter (insere linha)");
    }
    // Emitente
    {
        Formulario f(pagina("Emitente", "tsEmitente"), c, 2);
        texto(f, "EMITENTE_NMEMIT", "Nome do médico/dentista que emitiu o atestado", 70, true, 2);
        f.newRow();
        lista(f, "EMITENTE_IDEOC", "Órgão de Classe:", itens(L::Lista::OrgaoClasse));
        f.newRow();
        texto(f, "EMITENTE_NROC", "Número de inscrição no Órgão de Classe:", 14, true);
        lista(f, "EMITENTE_UFOC", "UF", estados());
    }
    // Última CAT
    {
        Formulario f(pagina("Última CAT", "tsUltimaCAT"), c, 1);
        // The receipt number is the one field made by this helper that keeps its letters as typed.
        texto(f, "CATORIGEM_NRECCATORIG", "Número do recibo da última CAT ", 23, false);
        f.add(nota(QStringLiteral("Informar o número do recibo da última CAT referente ao mesmo acidente/doença. "
                                  "Preenchimento obrigatório se o tipo de CAT for reabertura, ou comunicação de "
                                  "óbito após uma CAT anterior; não informar nos demais casos."),
                  f.area()),
            QString());
    }

    auto* b = new QHBoxLayout;
    b->addStretch();
    bbGrava = botaoBarra(this, b, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botaoBarra(this, b, "bbCancela", QStringLiteral("&Cancela"));
    b->addStretch();
    bbFecha = botaoBarra(this, b, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(b);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmCatCad::grava);
    // Cancel and close both end in reject, so the opener sees the same result for either; grava is
    // the path that accepts.
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // The form sees every key first: Enter and Esc walk the controls.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

// Prepares the form for one record. An idCodigo above zero loads that record; any other value
// starts a new one with zeroed times. The header map is kept because grava needs it for the
// admission lookup and for the save. An empty employee line leaves the label as it was.
void TfrmCatCad::inicia(const QVariantMap& cabecalho, int idCodigo, const QString& linhaEmpregado)
{
    // Tells showEvent that the form has its data; otherwise showing it would start a blank record
    // over what is loaded here.
    m_iniciado = true;
    m_cabecalho = cabecalho;
    m_idCodigo = idCodigo;
    if (!linhaEmpregado.isEmpty())
        pEmpregado->setText(linhaEmpregado);
    QVariantMap cat;
    if (idCodigo > 0) {
        // Two readings of the same record: cat fills the controls, while m_carregada is held
        // unchanged until the save, when it is passed along with the edited values.
        const bool ok = Dialogos::protege([&] {
            cat = CatCad::carrega(m_dm.dbTolvane(), idCodigo);
            m_carregada = CatCad::carregadaParaConferencia(m_dm.dbTolvane(), idCodigo);
        });
        if (!ok)
            cat.clear();
    } else {
        // Without these, the empty text would parse to an invalid QTime. QTimeEdit ignores an
        // invalid time and would go on showing whatever it held before.
        for (const char* h : { "HRACID", "ATEST_HRATENDIM" })
            cat.insert(QString::fromLatin1(h), QStringLiteral("00:00"));
        cat.insert(QStringLiteral("HRSTRABANTESACID"), QStringLiteral("0000"));
    }
    mostra(cat);
    // DTACID sits on the first page, so that page is brought forward before the field is given
    // focus.
    pcCAT->setCurrentIndex(0);
    campo(QStringLiteral("DTACID"))->setFocus();
}

// The window title is copied at the moment of showing, so the opener has to set it beforehand. If
// inicia was not called, a new record with an empty header is started.
void TfrmCatCad::showEvent(QShowEvent* e)
{
    // The opener's title: inclusion or alteration.
    lTitulo->setText(windowTitle());
    if (!m_iniciado)
        inicia({}, 0, {});
    QDialog::showEvent(e);
}

// Fills every registered control from the map. A column missing from the map yields a null value,
// which clears the date, blanks the text and selects the blank entry of a list, so nothing from an
// earlier record lingers in those controls. A list code that is not among the options gives
// findData -1, raised to 0, the blank entry. Map keys without a control are ignored.
void TfrmCatCad::mostra(const QVariantMap& cat)
{
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QVariant v = cat.value(it.key());
        QWidget* w = it.value();
        if (it.key() == u"HRSTRABANTESACID") {
            // Padding on the left lets a short value split correctly: "830" becomes "0830", giving
            // 8 hours and 30 minutes, and an empty value becomes "0000".
            const QString h = Geral::soNumeros(v.toString()).rightJustified(4, u'0');
            m_horas->setValue(h.left(2).toInt());
            m_minutos->setValue(h.right(2).toInt());
        } else if (auto* d = qobject_cast<DateEdit*>(w))
            d->setDate(v.isNull() ? QDate() : v.toDate());
        else if (auto* t = qobject_cast<QTimeEdit*>(w))
            t->setTime(QTime::fromString(v.toString(), QStringLiteral("HH:mm")));
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentIndex(qMax(0, cb->findData(v.isNull() ? QString() : v.toString().trimmed())));
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(v.toInt());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(v.toString());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(v.toString().trimmed());
    }
    // setText does not emit editingFinished, so each description is refreshed here, after the
    // codes are in place. The list names the columns built with caixaCodigo; a new coded field
    // must be added to it, or its description stays stale after loading.
    for (const char* c : { "CODAGNTCAUSADOR", "ATEST_CODCID", "CODSITGERADORA", "ATEST_DSCLESAO", "TPLOGRAD",
             "CODMUNIC", "PAIS", "CODPARTEATING" })
        descreve(QString::fromLatin1(c));
}

// The reverse of mostra: one entry for every registered column, in the form the validation and the
// save receive. Memo text is returned as typed, while line edits are trimmed.
QVariantMap TfrmCatCad::valores() const
{
    QVariantMap cat;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        QWidget* w = it.value();
        // Hours and minutes are zero-padded to two digits each, so 8 hours and 5 minutes give
        // "0805", which mostra splits back into the same pair.
        if (it.key() == u"HRSTRABANTESACID")
            cat.insert(it.key(),
                QStringLiteral("%1%2")
                    .arg(m_horas->value(), 2, 10, QLatin1Char('0'))
                    .arg(m_minutos->value(), 2, 10, QLatin1Char('0')));
        else if (auto* d = qobject_cast<DateEdit*>(w))
            cat.insert(it.key(), d->date());
        else if (auto* t = qobject_cast<QTimeEdit*>(w))
            cat.insert(it.key(), t->time().toString(QStringLiteral("HH:mm")));
        else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // The stored code is taken, not the label. HOUVEAFAST alone is returned as an integer,
            // with a null for the blank entry so that "not answered" differs from 0; the other
            // lists return text, empty when nothing is chosen.
            const QString x = cb->currentData().toString();
            if (it.key() == u"HOUVEAFAST")
                cat.insert(it.key(), x.isEmpty() ? QVariant() : QVariant(x.toInt()));
            else
                cat.insert(it.key(), x);
        } else if (auto* s = qobject_cast<QSpinBox*>(w))
            cat.insert(it.key(), s->value());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            cat.insert(it.key(), m->toPlainText());
        else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Display punctuation is dropped before saving. The CEP mask puts a dash in the text,
            // so "12345-678" is returned as "12345678", and the CID code loses its dot.
            QString t = e->text();
            if (it.key() == u"CEP")
                t = Geral::soNumeros(t);
            else if (it.key() == u"ATEST_CODCID")
                t = t.remove(u'.').toUpper();
            cat.insert(it.key(), t.trimmed());
        }
    }
    return cat;
}

// Looks up the text for the code now in the field and shows it beside it. The result starts empty,
// so a lookup that does not complete clears the old description instead of leaving it next to a
// different code. A column without a description widget, or whose control is not a line edit, is
// passed over.
void TfrmCatCad::descreve(const QString& coluna)
{
    QWidget* d = m_descricoes.value(coluna);
    auto* e = qobject_cast<QLineEdit*>(campo(coluna));
    if (!d || !e)
        return;
    QString texto;
    QString codigo = e->text().trimmed();
    // The lookup has to use the same dotless form that valores returns; the field itself keeps the
    // dot the user typed.
    if (coluna == u"ATEST_CODCID")
        codigo.remove(u'.');
    // A code no row holds leaves the description empty.
    Dialogos::protege([&] { texto = CatCad::descricao(m_dm.dbTolvane(), coluna, codigo); });
    if (auto* m = qobject_cast<QPlainTextEdit*>(d))
        m->setPlainText(texto);
    else if (auto* l = qobject_cast<QLabel*>(d))
        l->setText(texto);
}

// Takes the result of a picker into a coded field. No choice, or a blank one, leaves the field and
// its description untouched. The column must belong to a line edit, since the cast is used without
// a check.
void TfrmCatCad::escolhe(const QString& coluna, const std::optional<QString>& codigo, bool avanca)
{
    if (!codigo || codigo->trimmed().isEmpty())
        return;
    auto* e = qobject_cast<QLineEdit*>(campo(coluna));
    e->setText(codigo->trimmed());
    descreve(coluna);
    // Focus returns to the code first because focusNextChild moves on from the widget that has it.
    // For CODAGNTCAUSADOR, gaining focus also makes the event filter re-evaluate the table panels.
    e->setFocus();
    if (avanca)
        focusNextChild();
}

// Table 14 is always open to the user; table 15 depends on the accident date and type currently on
// the first page, saved or not. It runs when the agent field gains focus, so a change to either
// value takes effect the next time the user enters that field.
void TfrmCatCad::liberaPaineisAgente()
{
    gbTabela14->setEnabled(true);
    const auto* d = qobject_cast<DateEdit*>(campo(QStringLiteral("DTACID")));
    const auto* t = qobject_cast<QComboBox*>(campo(QStringLiteral("TPACID")));
    gbTabela15->setEnabled(CatCad::tabela15Permitida(d->date(), t->currentData().toString()));
}

// Works in two stages, validation and then writing, and a failure in either returns with the
// dialog still open and the edits on screen. Validation may clear values in cat, so the map is
// shown again whether it passes or refuses. C++ takes the first handler that matches, hence the
// specific exception types ahead of zk::Error.
void TfrmCatCad::grava()
{
    QVariantMap cat = valores();
    CatCad::Contexto ctx;
    ctx.agora = QDateTime::currentDateTime();
    ctx.inicioESocial = m_dm.cliente().inicioeSocial();
    zk::data::Connection& c = m_dm.dbTolvane();
    try {
        ctx.admissao = CatCad::admissao(c, m_cabecalho);
        CatCad::valida(c, cat, ctx);
    } catch (const zk::ValidationError& x) {
        mostra(cat); // the clearings made before the refusal
        Dialogos::erro(x.message());
        // The tab comes first because a control on a hidden page cannot take the focus. The value
        // from CatCad::aba is used directly as a tab index, so it must follow the order of pages
        // in monta, from 0 for "Dados Básicos" to 5 for "Última CAT".
        pcCAT->setCurrentIndex(int(CatCad::aba(x.field())));
        if (QWidget* w = campo(x.field()); w && w->isEnabled())
            w->setFocus();
        return;
    } catch (const zk::Error& x) {
        Dialogos::erro(x.message());
        return;
    }
    // What is on screen now equals what is about to be written, including anything validation
    // cleared.
    mostra(cat);
    try {
        // If the save throws, the assignment does not happen: a new record keeps its non-positive
        // id and a second attempt is still treated as an inclusion.
        m_idCodigo = CatCad::grava(c, cat, m_cabecalho, m_idCodigo, m_carregada);
    } catch (const zk::ValidationError& x) {
        // Another desk moved the event on meanwhile.
        Dialogos::erro(x.message());
        return;
    } catch (const zk::ConflictError& x) {
        Dialogos::erro(x.message());
        return;
    } catch (const zk::Error&) {
        // Other failures show a fixed message instead of the exception's own text, and the user is
        // taken back to the first field.
        Dialogos::erro(CatCad::kErroGravacao);
        pcCAT->setCurrentIndex(0);
        campo(QStringLiteral("DTACID"))->setFocus();
        return;
    }
    // Reached only after a completed save, so an accepted result tells the opener that the record
    // was written.
    accept();
}

// Sees events before the controls do. The focus check only refreshes the agent panels and lets the
// event continue; key presses are then either consumed by returning true or passed on.
bool TfrmCatCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && alvo == campo(QStringLiteral("CODAGNTCAUSADOR")))
        liberaPaineisAgente();
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(alvo, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Plain Enter leaves a memo, so Ctrl+Enter is the way to type a line break there. On any other
    // control the combination falls through and acts as plain Enter.
    if (enter && (k->modifiers() & Qt::ControlModifier)) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(alvo); m && !m->isReadOnly()) {
            m->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    // Enter presses a focused button and otherwise moves forward. Consuming the key also keeps it
    // from QDialog, which would use it to press the default button.
    if (enter) {
        if (auto* b = qobject_cast<QPushButton*>(alvo))
            b->click();
        else
            focusNextPrevChild(true);
        return true;
    }
    // Esc steps back one control. Left to QDialog it would reject the form and lose the edits.
    if (k->key() == Qt::Key_Escape) {
        focusNextPrevChild(false);
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}
