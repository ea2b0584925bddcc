#include "printing/screens/RelAsoExterno.h"

#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/Variantes.h"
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
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

const QString kNaoInformado = QStringLiteral(" Não Informado");

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The wait window: the text of the step, its progress, and Esc to cancel.
class Espera : public QProgressDialog {
public:
    Espera(const QString& texto, QWidget* parent)
        : QProgressDialog(texto, QString(), 0, 100, parent)
    {
        setObjectName(QStringLiteral("frmEspera"));
        setWindowTitle(QStringLiteral("Aguarde"));
        setWindowModality(Qt::WindowModal);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
        setValue(0);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            cancel();
            return;
        }
        QProgressDialog::keyPressEvent(e);
    }
};

QRadioButton* radio(QWidget* pai, QButtonGroup* grupo, const QString& texto, const char* nome, int id)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    grupo->addButton(r, id);
    return r;
}

QCheckBox* caixa(QWidget* pai, const QString& texto, const char* nome)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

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
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    auto* raiz = new QVBoxLayout(this);
    m_abas = nomeado(new QTabWidget(this), "pcAso");
    raiz->addWidget(m_abas);

    // ---- Dados Principais
    auto* abaPrincipal = new QWidget(m_abas);
    auto* lp = new QVBoxLayout(abaPrincipal);
    auto* linhaEmp = new QHBoxLayout;
    m_empregados = new QButtonGroup(this);
    linhaEmp->addWidget(radio(abaPrincipal, m_empregados, QStringLiteral("Cadastrados"), "rbCadastrados", 0));
    linhaEmp->addWidget(radio(abaPrincipal, m_empregados, QStringLiteral("Não cadastrados"), "rbNaoCadastrados", 1));
    m_empregados->button(0)->setChecked(true);
    linhaEmp->addSpacing(20);
    m_painelModo = new QWidget(abaPrincipal);
    auto* linhaModo = new QHBoxLayout(m_painelModo);
    linhaModo->setContentsMargins(0, 0, 0, 0);
    linhaModo->addWidget(new QLabel(QStringLiteral("Imprimir por:"), m_painelModo));
    m_modo = new QButtonGroup(this);
    auto* rbCliente
        = radio(m_painelModo, m_modo, QStringLiteral("Cliente"), "rbCliente", static_cast<int>(A::Modo::Cliente));
    auto* rbHolding
        = radio(m_painelModo, m_modo, QStringLiteral("Holding"), "rbHolding", static_cast<int>(A::Modo::Holding));
    rbCliente->setChecked(true);
    linhaModo->addWidget(rbCliente);
    linhaModo->addWidget(rbHolding);
    linhaEmp->addWidget(m_painelModo);
    linhaEmp->addStretch();
    lp->addLayout(linhaEmp);

    auto* fc = new QGridLayout;
    lHolding = new QLabel(QStringLiteral("Holding"), abaPrincipal);
    cbHolding = nomeado(new QComboBox(abaPrincipal), "cbHolding");
    lHolding->setBuddy(cbHolding);
    lClienteRotulo = nomeado(new QLabel(QStringLiteral("Cliente"), abaPrincipal), "lClienteRotulo");
    cbCliente = nomeado(new QComboBox(abaPrincipal), "cbCliente");
    cbCliente->setMinimumWidth(380);
    lClienteRotulo->setBuddy(cbCliente);
    fc->addWidget(lHolding, 0, 0);
    fc->addWidget(cbHolding, 0, 1);
    fc->addWidget(lClienteRotulo, 1, 0);
    fc->addWidget(cbCliente, 1, 1);
    auto* lAvulso = new QLabel(QStringLiteral("Avulso"), abaPrincipal);
    edAvulso = nomeado(new QLineEdit(abaPrincipal), "edAvulso");
    lAvulso->setBuddy(edAvulso);
    m_soNaoCadastrados = { lAvulso, edAvulso };
    fc->addWidget(lAvulso, 2, 0);
    fc->addWidget(edAvulso, 2, 1);
    fc->setColumnStretch(1, 1);
    lp->addLayout(fc);

    auto* meio = new QHBoxLayout;
    auto* colEmp = new QVBoxLayout;
    auto* linhaProcura = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Procura:"), abaPrincipal);
    edProcura = nomeado(new QLineEdit(abaPrincipal), "edProcura");
    lProcura->setBuddy(edProcura);
    linhaProcura->addWidget(lProcura);
    linhaProcura->addWidget(edProcura, 1);
    colEmp->addLayout(linhaProcura);
    lvEmpregados = nomeado(new QListWidget(abaPrincipal), "lvEmpregados");
    lvEmpregados->setMinimumSize(360, 200);
    colEmp->addWidget(lvEmpregados, 1);
    auto* linhaLista = new QHBoxLayout;
    lEncontrados = nomeado(new QLabel(A::textoEncontrados(0), abaPrincipal), "lEncontrados");
    auto* bbTodos = nomeado(new QPushButton(QStringLiteral("&Selecionar Todos"), abaPrincipal), "bbTodos");
    auto* bbLimpaSelecao = nomeado(new QPushButton(QStringLiteral("&Limpar Seleção"), abaPrincipal), "bbLimpaSelecao");
    linhaLista->addWidget(lEncontrados, 1);
    linhaLista->addWidget(bbTodos);
    linhaLista->addWidget(bbLimpaSelecao);
    colEmp->addLayout(linhaLista);
    auto* painelEmp = new QWidget(abaPrincipal);
    painelEmp->setLayout(colEmp);
    colEmp->setContentsMargins(0, 0, 0, 0);
    meio->addWidget(painelEmp, 1);

    auto* form = new QFormLayout;
    cbMedicoCoordenador = nomeado(new QComboBox(abaPrincipal), "cbMedicoCoordenador");
    cbMedicoExaminador = nomeado(new QComboBox(abaPrincipal), "cbMedicoExaminador");
    form->addRow(QStringLiteral("Médico Coordenador"), cbMedicoCoordenador);
    form->addRow(QStringLiteral("Médico Examinador"), cbMedicoExaminador);
    cbEstado = nomeado(new QComboBox(abaPrincipal), "cbEstado");
    cbEstado->addItem(QString());
    for (const char* uf : { "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB",
             "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO" })
        cbEstado->addItem(QString::fromLatin1(uf));
    form->addRow(QStringLiteral("Estado"), cbEstado);
    auto* linhaCidade = new QHBoxLayout;
    edCidade = nomeado(new QLineEdit(abaPrincipal), "edCidade");
    edCidade->setMinimumWidth(100);
    edCidade->setMaximumWidth(110);
    auto* bCidade = nomeado(new QToolButton(abaPrincipal), "bCidade");
    bCidade->setText(QStringLiteral("..."));
    bCidade->setToolTip(QStringLiteral("Escolher a cidade"));
    lCidade = nomeado(new QLabel(abaPrincipal), "lCidade");
    lCidade->setMinimumWidth(160);
    linhaCidade->addWidget(edCidade);
    linhaCidade->addWidget(bCidade);
    linhaCidade->addWidget(lCidade, 1);
    form->addRow(QStringLiteral("Cidade"), linhaCidade);
    cbTipoExame = nomeado(new QComboBox(abaPrincipal), "cbTipoExame");
    cbTipoExame->addItem(QStringLiteral("ADMISSIONAL"), ExamesDevidos::Admissional);
    cbTipoExame->addItem(QStringLiteral("PERIÓDICO"), ExamesDevidos::Periodico);
    cbTipoExame->addItem(QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), ExamesDevidos::Mudanca);
    cbTipoExame->addItem(QStringLiteral("RETORNO AO TRABALHO"), ExamesDevidos::Retorno);
    cbTipoExame->addItem(QStringLiteral("DEMISSIONAL"), ExamesDevidos::Demissional);
    cbTipoExame->setCurrentIndex(1);
    form->addRow(QStringLiteral("Tipo de Exame"), cbTipoExame);
    deDataExame = nomeado(new zk::grid::DateEdit(abaPrincipal), "deDataExame");
    deDataExame->setDate(QDate::currentDate());
    form->addRow(QStringLiteral("Data do Ex. Clínico"), deDataExame);
    deDataComplementar = nomeado(new zk::grid::DateEdit(abaPrincipal), "deDataComplementar");
    form->addRow(QStringLiteral("Data do Ex. Compl."), deDataComplementar);
    meio->addLayout(form);
    lp->addLayout(meio, 1);
    m_abas->addTab(abaPrincipal, QStringLiteral("Dados Principais"));
    m_soCadastrados = { m_painelModo, painelEmp, cbMedicoCoordenador, cbMedicoExaminador, cbEstado, edCidade, bCidade,
        lCidade, form->labelForField(cbMedicoCoordenador), form->labelForField(cbMedicoExaminador),
        form->labelForField(cbEstado), form->labelForField(linhaCidade) };

    // ---- Configuração da Impressão
    auto* config = new QWidget(m_abas);
    auto* lc = new QGridLayout(config);
    auto* gTipo = nomeado(new QGroupBox(QStringLiteral("Imprimir:"), config), "rgTipo");
    auto* lt = new QVBoxLayout(gTipo);
    m_tipo = new QButtonGroup(this);
    lt->addWidget(radio(gTipo, m_tipo, QStringLiteral("Aso"), "rbAso", static_cast<int>(A::Principal::Aso)));
    lt->addWidget(
        radio(gTipo, m_tipo, QStringLiteral("Aso A4 Padrao"), "rbAsoA4", static_cast<int>(A::Principal::AsoA4Padrao)));
    lt->addWidget(radio(gTipo, m_tipo, QStringLiteral("Cabeçalho da Ficha Médica"), "rbCabecalho",
        static_cast<int>(A::Principal::Cabecalho)));
    lt->addWidget(radio(
        gTipo, m_tipo, QStringLiteral("Só listagens"), "rbListagens", static_cast<int>(A::Principal::SoListagens)));
    m_tipo->button(static_cast<int>(A::Principal::AsoA4Padrao))->setChecked(true);
    lc->addWidget(gTipo, 0, 0);
    auto* opcoes = new QVBoxLayout;
    ckNaoMostrarNascimento
        = caixa(config, QStringLiteral("Não mostrar a data de Nascimento"), "ckNaoMostrarNascimento");
    ckProxPeriodico = caixa(config,
        QStringLiteral("Calcular 1 ano para o próx. periódico sobre a Data do Exame e imprimí-lo."), "ckProxPeriodico");
    ckListagemEmp = caixa(config, QStringLiteral("Imprimir listagem de empregados selecionados."), "ckListagemEmp");
    ckListagemExames = caixa(config,
        QStringLiteral("Imprimir listagem de empregados selecionados + exames complementares."), "ckListagemExames");
    ckIgnorarPeriodicidade
        = caixa(config, QStringLiteral("Ignorar periodicidade do exame complementar"), "ckIgnorarPeriodicidade");
    ckIgnorarTipo = caixa(config, QStringLiteral("Ignorar tipo de exame clínico no escopo"), "ckIgnorarTipo");
    ckAutorizacao = caixa(config, QStringLiteral("Imprimir autorização (encaminhamento) de exames"), "ckAutorizacao");
    for (QCheckBox* c : { ckNaoMostrarNascimento, ckProxPeriodico, ckListagemEmp, ckListagemExames,
             ckIgnorarPeriodicidade, ckIgnorarTipo, ckAutorizacao })
        opcoes->addWidget(c);
    opcoes->addStretch();
    lc->addLayout(opcoes, 0, 1, 2, 1);
    auto* gAcuidade = nomeado(new QGroupBox(QStringLiteral("Acuidade Visual"), config), "rgAcuidade");
    auto* la = new QVBoxLayout(gAcuidade);
    m_acuidade = new QButtonGroup(this);
    la->addWidget(radio(gAcuidade, m_acuidade, QStringLiteral("Não Imprimir"), "rbAcuidadeNao", 0));
    la->addWidget(radio(gAcuidade, m_acuidade, QStringLiteral("Imprimir Timbrada"), "rbAcuidadeTimbrada", 1));
    la->addWidget(radio(gAcuidade, m_acuidade, QStringLiteral("Imprimir  Não timbrada"), "rbAcuidadeNaoTimbrada", 2));
    m_acuidade->button(0)->setChecked(true);
    lc->addWidget(gAcuidade, 1, 0);
    auto* gAudio = nomeado(new QGroupBox(QStringLiteral("Ficha de Audiometria"), config), "rgFichaAudiometria");
    auto* lau = new QVBoxLayout(gAudio);
    m_audiometria = new QButtonGroup(this);
    lau->addWidget(radio(gAudio, m_audiometria, QStringLiteral("Não Imprimir"), "rbAudiometriaNao", 0));
    lau->addWidget(radio(gAudio, m_audiometria, QStringLiteral("Imprimir"), "rbAudiometria", 1));
    m_audiometria->button(0)->setChecked(true);
    lc->addWidget(gAudio, 2, 0);
    pAudiometro = nomeado(new QGroupBox(QStringLiteral("Audiômetro"), config), "pAudiometro");
    auto* lpa = new QFormLayout(pAudiometro);
    auto* lAudiometro = nomeado(new QLabel(pAudiometro), "lAudiometro");
    auto* lCalibracao = nomeado(new QLabel(pAudiometro), "lCalibracao");
    lpa->addRow(QStringLiteral("Audiômetro Utilizado"), lAudiometro);
    lpa->addRow(QStringLiteral("Data Calibração"), lCalibracao);
    lpa->addRow(
        new QLabel(QStringLiteral("* Dados do audiômetro só poderão\nser alterados na emissão através da\nficha "
                                  "médica"),
            pAudiometro));
    pAudiometro->setVisible(false);
    lc->addWidget(pAudiometro, 2, 1);
    lc->setRowStretch(3, 1);
    m_abas->addTab(config, QStringLiteral("Configuração da Impressão"));

    // ---- Dados dos Não Cadastrados
    m_abaNaoCadastrados = new QWidget(m_abas);
    auto* ln = new QFormLayout(m_abaNaoCadastrados);
    edEmpregado = nomeado(new QLineEdit(m_abaNaoCadastrados), "edEmpregado");
    edEmpregado->setMaxLength(80);
    connect(edEmpregado, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edEmpregado->cursorPosition();
        edEmpregado->setText(t.toUpper());
        edEmpregado->setCursorPosition(pos);
    });
    edFuncao = nomeado(new QLineEdit(m_abaNaoCadastrados), "edFuncao");
    edFuncao->setMaxLength(47);
    edSetor = nomeado(new QLineEdit(m_abaNaoCadastrados), "edSetor");
    edSetor->setMaxLength(60);
    mRiscos = nomeado(new QPlainTextEdit(m_abaNaoCadastrados), "mRiscos");
    mExames = nomeado(new QPlainTextEdit(m_abaNaoCadastrados), "mExames");
    for (QPlainTextEdit* m : { mRiscos, mExames })
        m->setMaximumHeight(60);
    cbCredenciado = nomeado(new QComboBox(m_abaNaoCadastrados), "cbCredenciado");
    deNascimento = nomeado(new zk::grid::DateEdit(m_abaNaoCadastrados), "deNascimento");
    cbEstadoCivil = nomeado(new QComboBox(m_abaNaoCadastrados), "cbEstadoCivil");
    cbEstadoCivil->addItems({ QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"), QStringLiteral("Viúvo(a)"),
        QStringLiteral("Separado(a)"), QStringLiteral("Divorciado(a)"), QStringLiteral("Amasiado(a)") });
    edDocumento = nomeado(new QLineEdit(m_abaNaoCadastrados), "edDocumento");
    edDocumento->setMaxLength(40);
    edFone = nomeado(new QLineEdit(m_abaNaoCadastrados), "edFone");
    edFone->setMaxLength(100);
    edMensagem = nomeado(new QLineEdit(m_abaNaoCadastrados), "edMensagem");
    edMensagem->setMaxLength(100);
    mObs = nomeado(new QPlainTextEdit(m_abaNaoCadastrados), "mObs");
    mObs->setMaximumHeight(60);
    ln->addRow(QStringLiteral("Empregado:"), edEmpregado);
    ln->addRow(QStringLiteral("Função:"), edFuncao);
    ln->addRow(QStringLiteral("Setor:"), edSetor);
    ln->addRow(QStringLiteral("Riscos Ocupacionais:"), mRiscos);
    ln->addRow(QStringLiteral("Exames Complementares:"), mExames);
    ln->addRow(QStringLiteral("Credenciado:"), cbCredenciado);
    ln->addRow(QStringLiteral("Data de Nascimento:"), deNascimento);
    ln->addRow(QStringLiteral("Estado Civil"), cbEstadoCivil);
    ln->addRow(QStringLiteral("Doc.Identificação:"), edDocumento);
    ln->addRow(QStringLiteral("Telefone para Contato:"), edFone);
    ln->addRow(QStringLiteral("Mensagem Aso:"), edMensagem);
    ln->addRow(QStringLiteral("Observações:"), mObs);
    auto* botoesNc = new QHBoxLayout;
    auto* bbInclui = nomeado(new QPushButton(QStringLiteral("&Inclui"), m_abaNaoCadastrados), "bbInclui");
    auto* bbSeleciona = nomeado(new QPushButton(QStringLiteral("&Seleção"), m_abaNaoCadastrados), "bbSeleciona");
    bbSeleciona->setToolTip(QStringLiteral("Seleciona o registro atual"));
    botoesNc->addStretch();
    botoesNc->addWidget(bbInclui);
    botoesNc->addWidget(bbSeleciona);
    ln->addRow(botoesNc);
    m_abas->addTab(m_abaNaoCadastrados, QStringLiteral("Dados dos Não Cadastrados"));

    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = nomeado(new QPushButton(QStringLiteral("&Confirma"), this), "bbConfirma");
    auto* bbFecha = nomeado(new QPushButton(QStringLiteral("&Fecha"), this), "bbFecha");
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);

    connect(bbLimpaSelecao, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(bbTodos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelAsoExterno::executa);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::close);
    connect(bbInclui, &QPushButton::clicked, this, &TfrmRelAsoExterno::inclui);
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmRelAsoExterno::seleciona);
    connect(edProcura, &QLineEdit::textChanged, this, &TfrmRelAsoExterno::procura);
    connect(m_empregados, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            aplicaModo();
    });
    connect(m_modo, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (!marcado)
            return;
        preencheHoldings();
        preencheClientes();
        carrega();
    });
    connect(cbHolding, &QComboBox::activated, this, [this] {
        preencheClientes();
        carrega();
    });
    connect(edCidade, &QLineEdit::editingFinished, this, &TfrmRelAsoExterno::mostraCidade);
    connect(bCidade, &QToolButton::clicked, this, &TfrmRelAsoExterno::escolheCidade);
    edCidade->installEventFilter(this);
    connect(m_tipo, &QButtonGroup::idToggled, this, [this](int, bool) {
        const auto p = principal();
        ckAutorizacao->setVisible(p == A::Principal::Aso || p == A::Principal::AsoA4Padrao);
    });
    connect(m_audiometria, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (id == 1)
            pAudiometro->setVisible(marcado);
    });

    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto pg = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 ASO_MENSAGEM, AUDIOMETRO_UTILIZADO, DATA_CALIBRACAO FROM "
                           "PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
        if (!pg.empty()) {
            edMensagem->setText(txt(pg.front().value(0)));
            lAudiometro->setText(txt(pg.front().value(1)));
            const QVariant cal = pg.front().value(2);
            if (!cal.isNull())
                lCalibracao->setText(cal.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
        }
        const auto clinica = Sql::rows(c, QStringLiteral("SELECT FIRST 1 TELEFONE FROM CLINICA WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel } });
        if (!clinica.empty())
            edFone->setText(txt(clinica.front().value(0)));
        cbCredenciado->addItem(QString(), 0);
        for (const QSqlRecord& r :
            Sql::rows(c,
                QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
            cbCredenciado->addItem(txt(r.value(1)), r.value(0).toInt());
    });
    preencheMedicos();
    preencheHoldings();
    preencheClientes();
    aplicaModo();
}

bool TfrmRelAsoExterno::eventFilter(QObject* o, QEvent* e)
{
    // Right arrow in the city code opens the city picker.
    if (o == edCidade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right
        && static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
        escolheCidade();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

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
        if (w)
            w->setVisible(cad);
    for (QWidget* w : std::as_const(m_soNaoCadastrados))
        w->setVisible(!cad);
    m_tipo->button(0)->parentWidget()->setVisible(cad);
    ckNaoMostrarNascimento->setVisible(cad);
    m_abas->setTabVisible(m_abas->indexOf(m_abaNaoCadastrados), !cad);
    m_abas->setCurrentIndex(0);
    const bool holding = cad && modo() == A::Modo::Holding;
    lHolding->setVisible(holding);
    cbHolding->setVisible(holding);
    lClienteRotulo->setText(holding ? QStringLiteral("Matriz") : QStringLiteral("Cliente"));
    if (cad)
        carrega();
}

void TfrmRelAsoExterno::preencheHoldings()
{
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
        if (m_dm.cliente().id() <= 0)
            return;
        const QString razao = Geral::RetornaRazaoCliente(c, m_dm.cliente().id()).texto().trimmed();
        if (!razao.isEmpty())
            cbCliente->addItem(razao, m_dm.cliente().id());
    });
}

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
            const QString tipo = cli.empty() ? QString() : txt(cli.front().value(0));
            if (tipo == QLatin1String("P"))
                m_idMedicoCoordenador = m_dm.parametros().usuario.MEDICO_COORDENADOR();
            else if (tipo == QLatin1String("E"))
                m_idMedicoCoordenador = cli.front().value(1).toInt();
        }
        const QString ativos = QStringLiteral("(INATIVO IS NULL OR INATIVO <> 1)");
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE ") + ativos
                     + QStringLiteral(" AND TIPO = 'M' ORDER BY NOME, ID_MEDICO"))) {
            cbMedicoCoordenador->addItem(txt(r.value(1)), r.value(0).toInt());
            if (r.value(0).toInt() == m_idMedicoCoordenador && m_idMedicoCoordenador > 0)
                cbMedicoCoordenador->setCurrentIndex(cbMedicoCoordenador->count() - 1);
        }
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE ") + ativos
                     + QStringLiteral(" AND TIPO IN ('M', 'P') ORDER BY NOME, ID_MEDICO")))
            cbMedicoExaminador->addItem(txt(r.value(1)), r.value(0).toInt());
    });
}

void TfrmRelAsoExterno::mostraCidade()
{
    lCidade->clear();
    const int id = edCidade->text().trimmed().toInt();
    if (id > 0)
        Dialogos::protege([&] { lCidade->setText(Enderecos::nomeCidade(m_dm.dbTolvane(), id).value_or(QString())); });
}

void TfrmRelAsoExterno::escolheCidade()
{
    const int id = TelasEmpresa::escolheCidade(m_dm, cbEstado->currentText(), this);
    if (id > 0)
        edCidade->setText(QString::number(id));
    edCidade->setFocus();
    mostraCidade();
}

void TfrmRelAsoExterno::carrega()
{
    m_carregados.clear();
    lvEmpregados->clear();
    m_codigoInexistente = true;
    const int id = modo() == A::Modo::Holding ? cbHolding->currentData().toInt() : cbCliente->currentData().toInt();
    Dialogos::protege([&] {
        if (id <= 0 || cbCliente->count() == 0)
            return;
        m_codigoInexistente = false;
        m_carregados = A::empregados(m_dm.dbTolvane(), modo(), id);
    });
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
    A::Pedido p;
    p.modo = modo();
    p.holdingOuClienteVazio = m_codigoInexistente;
    p.carregados = m_carregados;
    for (int i = 0; i < p.carregados.size() && i < lvEmpregados->count(); ++i)
        p.carregados[i].selecionado = lvEmpregados->item(i)->checkState() == Qt::Checked;
    p.calcularProxPeriodico = ckProxPeriodico->isChecked();
    p.dataExame = deDataExame->date();
    p.cidade = edCidade->text().trimmed().toInt();
    QVector<A::Empregado> selecionados;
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
            d.clienteAvulso = !m_dm.Cliente_Avulso_Particular.trimmed().isEmpty()
                && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
            linhasSelecao = A::selecao(c, sel, d);
            asoTipoImpressao = ParametrosGerais::le(c).ASO_TIPO_IMPRESSAO().trimmed();
            grade = A::grade(c, m_dm.sessao().IdEmpresaSel, sel, o, ExamesDevidos::parametros(c), modo(),
                [&](int passo, int porcento) {
                    espera.setLabelText(A::textoPasso(passo));
                    espera.setValue(porcento);
                    QCoreApplication::processEvents();
                });
        });
    }
    if (!ok)
        return;
    if (!ckListagemExames->isChecked())
        grade.listagem.clear();

    A::Escolha e;
    e.modo = modo();
    e.principal = principal();
    e.asoTipoImpressao = asoTipoImpressao;
    e.acuidade = static_cast<A::Acuidade>(m_acuidade->checkedId());
    e.audiometria = m_audiometria->checkedId() == 1;
    e.listagemEmpregados = ckListagemEmp->isChecked();
    e.listagemExames = ckListagemExames->isChecked();
    const int cliente = m_dm.cliente().id();
    e.variante08 = Variantes::instalacao().ativa(V::V08, cliente);
    e.variante10 = Variantes::instalacao().ativa(V::V10, cliente);
    e.variante17 = Variantes::instalacao().ativa(V::V17, cliente);
    e.variante30 = Variantes::instalacao().ativa(V::V30, cliente);

    ImpressaoAsoExterno::Execucao ex;
    ex.selecao = linhasSelecao;
    ex.grade = grade;
    ex.tela = telaVariaveis();
    ex.variante30 = e.variante30;
    ex.autorizacao.tipo = ex.tela.exames.tipo;
    ex.autorizacao.tipoExame = ex.tela.tipoExame;
    ex.autorizacao.idEmpresa = ex.tela.idEmpresa;
    ex.autorizacao.idClienteSel = ex.tela.idClienteSel;
    ex.autorizacao.clienteAvulso = ex.tela.clienteAvulso;
    ex.autorizacao.obs = mObs->toPlainText();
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
    for (const A::Impressao& i : A::impressoes(e)) {
        if (i.tipo == A::Impressao::Tipo::Texto) {
            if (!imprimeTexto(sel))
                return;
            continue;
        }
        if (i.tipo == A::Impressao::Tipo::ListagemExames && grade.listagem.isEmpty()) {
            Dialogos::erro(A::kSemListagemExames);
            continue;
        }
        if (!ImpressaoAsoExterno::disponivel(i.modelo)) {
            Dialogos::aviso(ImpressaoFicha::naoDisponivel(i.modelo));
            continue;
        }
        Dialogos::protege([&] { zk::report::showPreview(ImpressaoAsoExterno::monta(c, i.modelo, ex), i.titulo); });
    }
}

bool TfrmRelAsoExterno::imprimeTexto(const QVector<A::Empregado>& selecionados)
{
    auto& c = m_dm.dbTolvane();
    std::optional<AsoTexto::Layout> layout;
    if (!Dialogos::protege([&] { layout = AsoTexto::layout(c); }))
        return false;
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
                espera.setValue(ids.isEmpty() ? 100 : int(feitas * 100 / ids.size()));
                QCoreApplication::processEvents();
                if (aoPaginaTexto())
                    aoPaginaTexto()(feitas);
                return espera.wasCanceled();
            });
        });
    }
    if (!ok)
        return false;
    // The pages built so far are printed, also after a cancel.
    bool envia = true;
    if (m_dm.parametros().usuario.VISUALIZAR_O_ASO_MATRICIAL() == 1) {
        TfrmPreviewMatricial previa(r.paginas, AsoTexto::kTituloTrabalho, this);
        envia = previa.exec() == QDialog::Accepted;
    }
    if (envia && r.trabalho.paginas > 0)
        Dialogos::protege(
            [&] { zk::dotmatrix::envia(AsoTexto::destino(), AsoTexto::kTituloTrabalho, r.trabalho.bytes); });
    if (r.trabalho.cancelado) {
        Dialogos::informacao(AsoTexto::kProcessoCancelado, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

AsoExternoVariaveis::Tela TfrmRelAsoExterno::telaVariaveis() const
{
    AsoExternoVariaveis::Tela t;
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
    r.estadoCivil = cbEstadoCivil->currentIndex();
    return r;
}

void TfrmRelAsoExterno::executaNaoCadastrados()
{
    const AsoPreenchido::Registro r = registroNaoCadastrado();
    if (!Dialogos::protege([&] {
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
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            AsoPreenchido::Impressao i;
            i.credenciado = cbCredenciado->currentText();
            i.avulso = edAvulso->text();
            i.nomeCliente = cbCliente->currentText();
            i.tipoExame = cbTipoExame->currentText();
            i.proxPeriodico = ckProxPeriodico->isChecked();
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
    for (QLineEdit* e : { edEmpregado, edDocumento, edFuncao, edSetor, edFone, edMensagem })
        e->clear();
    for (QPlainTextEdit* m : { mRiscos, mExames, mObs })
        m->clear();
    deNascimento->setDate(QDate());
    cbCredenciado->setCurrentIndex(0);
    cbEstadoCivil->setCurrentIndex(0);
}

void TfrmRelAsoExterno::seleciona()
{
    TfrmRelAsoPreenchidoSelecao picker(m_dm, this);
    picker.exec();
    const auto& e = picker.escolhido();
    if (!e)
        return;
    deDataExame->setDate(e->dataExame);
    edEmpregado->setText(e->empregado);
    deNascimento->setDate(e->nascimento);
    edDocumento->setText(e->documento);
    edFuncao->setText(e->funcao);
    edSetor->setText(e->setor);
    const int cred = cbCredenciado->findData(e->idCredenciado);
    cbCredenciado->setCurrentIndex(cred >= 0 ? cred : 0);
    mRiscos->setPlainText(e->riscos);
    mExames->setPlainText(e->exames);
    edFone->setText(e->telefone);
    edMensagem->setText(e->mensagem);
    mObs->setPlainText(e->obs);
    cbEstadoCivil->setCurrentIndex(std::clamp(e->estadoCivil, 0, 5));
}
