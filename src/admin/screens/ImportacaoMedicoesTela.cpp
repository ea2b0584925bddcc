/*
 * Runs a two-step import: the first tab picks a client and a spreadsheet, the second shows the
 * grid that was read, its errors and the button that imports it. lePlanilha() fills m_leitura and
 * sets m_lida only for a reading without errors; processaImportacao() works from those two members
 * and does not open the spreadsheet again. A new choice of spreadsheet therefore counts only after
 * another lePlanilha(). Dialogs, grid and progress shared with other imports come from
 * TelaImportacao, reading and storing from ImportacaoMedicoes.
 */
#include "admin/screens/ImportacaoMedicoesTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// Two choices divided by ";;", each with its pattern in brackets, the form QFileDialog takes.
const char* const Filtro = "Excel 2007 ou superior (*.xlsx);;Excel 97-2003 (*.xls)";

// One function object for the whole program, created on first use. setEscolheArquivo() replaces it
// for every instance of this screen, including those already open, since it is looked up at each
// pick.
TfrmImportacaoMedicoes::EscolheArquivo& escolheArquivo()
{
    static TfrmImportacaoMedicoes::EscolheArquivo f;
    return f;
}

using TelaImportacao::Espera;

// The buttons of this screen do not take Enter: it moves to the next box.
QPushButton* botao(QWidget* dono, const QString& texto, const char* nome)
{
    auto* b = TelaImportacao::botao(dono, texto, nome);
    b->setAutoDefault(false);
    return b;
}

// Quotes the caption given to btnExportarPlanilha in the constructor; a change to one needs the
// other.
const char* const Nota = "Obtenha o modelo da planilha no botão \"Exportar Planilha Básica para Excel\".";

// Shown in two places: after a reading with errors and when such a reading is sent to be imported.
const char* const FalhaLeitura = "Processamento gerou erro\nVerifique as células inválidas, resolva e tente novamnete.";

} // namespace

void TfrmImportacaoMedicoes::setEscolheArquivo(EscolheArquivo escolhe)
{
    escolheArquivo() = std::move(escolhe);
}

TfrmImportacaoMedicoes::TfrmImportacaoMedicoes(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("frmImportacaoMedicoes"));
    setWindowTitle(S("Importação de Avaliações"));
    // The boxes of this screen hold no record: the builder lays them out unbound.
    m_semDados = new zk::data::DataSet(m_dm.dbTolvane(), this);
    m_binder = new zk::grid::FieldBinder(m_semDados, this);

    const TelaImportacao::Moldura moldura = TelaImportacao::criaMoldura(this);
    pCliente = moldura.pCliente;
    m_paginas = moldura.paginas;

    // Page 1: the client and the file.
    auto* config = new QWidget(m_paginas);
    auto* lc = new QVBoxLayout(config);
    auto* campos = new QWidget(config);
    lc->addWidget(campos);
    Formulario f(*m_binder, campos, m_dm.dbTolvane(), QString(), 2);
    // Created without options; carregaClientes() adds the clients at the end of the constructor.
    cbCliente = f.options({ .name = QStringLiteral("cbCliente"), .label = QStringLiteral("Cliente:"), .span = 2 }, {});
    cbCliente->setMinimumWidth(420);
    f.newRow();
    edtPlanilha
        = f.text({ .name = QStringLiteral("edtPlanilha"), .label = QStringLiteral("Planilha:"), .length = 255 });
    edtPlanilha->setMinimumWidth(420);
    auto* btnPlanilha = botao(campos, QStringLiteral("..."), "btnPlanilha");
    f.add(btnPlanilha, QString());
    f.newRow();
    QPlainTextEdit* ajuda = f.memo({ .name = QStringLiteral("mAjuda"), .span = 2 }, 14);
    // The help text is built from the same Colunas table that mostraGrade() uses, so a change to
    // the columns reaches both.
    ajuda->setPlainText(TelaImportacao::ajuda(ImportacaoMedicoes::Colunas, S(Nota)));
    ajuda->setAccessibleName(S("Instruções da importação"));
    ajuda->setReadOnly(true);
    ajuda->setProperty("tag", 50);
    auto* linhaBotoes = new QHBoxLayout;
    auto* btnLer = botao(config, QStringLiteral("Ler Planilha do Excel"), "btnLerPlanilha");
    auto* btnExportar = botao(config, S("Exportar Planilha Básica para Excel"), "btnExportarPlanilha");
    linhaBotoes->addWidget(btnLer);
    linhaBotoes->addWidget(btnExportar);
    linhaBotoes->addStretch(1);
    lc->addLayout(linhaBotoes);
    lc->addStretch(1);
    m_paginas->addTab(config, S("Configuração da Importação"));

    // Page 2: the grid and the errors.
    auto* proc = new QWidget(m_paginas);
    auto* lp = new QHBoxLayout(proc);
    sgImporta = TelaImportacao::criaGrade(proc);
    lp->addWidget(sgImporta, 2);
    auto* direita = new QWidget(proc);
    auto* ld = new QVBoxLayout(direita);
    ld->setContentsMargins(0, 0, 0, 0);
    auto* status = new QWidget(direita);
    ld->addWidget(status, 1);
    Formulario fs(*m_binder, status, m_dm.dbTolvane());
    mStatus = fs.memo({ .name = QStringLiteral("mStatus") }, 10);
    mStatus->setReadOnly(true);
    mStatus->setAccessibleName(S("Erros da leitura da planilha"));
    m_btnProcessar = botao(direita, S("Processar Importação"), "btnProcessar");
    ld->addWidget(m_btnProcessar);
    lp->addWidget(direita, 1);
    m_paginas->addTab(proc, QStringLiteral("Processamento"));

    connect(btnPlanilha, &QPushButton::clicked, this, [this] { escolhePlanilha(); });
    connect(btnLer, &QPushButton::clicked, this, [this] { lePlanilha(); });
    connect(btnExportar, &QPushButton::clicked, this, [this] { exportaPlanilhaBasica(); });
    connect(m_btnProcessar, &QPushButton::clicked, this, [this] { processaImportacao(); });
    connect(cbCliente, &QComboBox::currentTextChanged, pCliente, &QLabel::setText);

    Geral::CriaFundo(this);
    // Runs once all widgets exist, since it fills cbCliente and writes to pCliente.
    carregaClientes();
    m_paginas->setCurrentIndex(0);
    // The folder name is appended without a separator, so the setting has to end with one. With no
    // setting, no folder is created.
    if (!m_dm.sessao().DirMeusDocumentosVelmorawork.isEmpty())
        Geral::CriaSubDir(m_dm.sessao().DirMeusDocumentosVelmorawork + QStringLiteral("Importacao"));
}

TfrmImportacaoMedicoes::~TfrmImportacaoMedicoes() = default;

// A failed query leaves the box without entries; processaImportacao() then finds no client id and
// stops. The wait notice lives inside the try block, so it is gone before the error message opens.
void TfrmImportacaoMedicoes::carregaClientes()
{
    QList<ImportacaoMedicoes::Cliente> clientes;
    try {
        Espera espera(QStringLiteral("Criando listagem de clientes..."));
        clientes = ImportacaoMedicoes::clientesAtivos(m_dm.dbTolvane());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    int escolhido = 0;
    for (int i = 0; i < clientes.size(); ++i) {
        cbCliente->addItem(clientes[i].razaoSocial, clientes[i].id);
        // Looks for the current client among the entries. With ids 4, 9 and 15 and client 9
        // current, escolhido becomes 1; with no current client, or one not in the list, it stays 0
        // and the first entry is chosen.
        if (clientes[i].id == m_dm.cliente().id() && escolhido == 0 && m_dm.cliente().id() > 0)
            escolhido = i;
    }
    if (!clientes.isEmpty()) {
        // Setting the index it already has emits no signal, so the caption is written directly as
        // well.
        cbCliente->setCurrentIndex(escolhido);
        pCliente->setText(cbCliente->currentText());
    }
}

void TfrmImportacaoMedicoes::escolhePlanilha()
{
    const QString arquivo = TelaImportacao::escolhePlanilha(this, escolheArquivo(), S(Filtro));
    // An empty name means no choice was made; the earlier file name and messages then stay.
    if (arquivo.isEmpty())
        return;
    mStatus->clear();
    edtPlanilha->setText(arquivo);
}

void TfrmImportacaoMedicoes::exportaPlanilhaBasica()
{
    TfrmImportacaoMedicoesPlanilha dlg(this);
    dlg.exec();
}

void TfrmImportacaoMedicoes::mostraGrade()
{
    TelaImportacao::mostraGrade(sgImporta, m_leitura.grade, ImportacaoMedicoes::Colunas, &ImportacaoMedicoes::marcador);
}

void TfrmImportacaoMedicoes::lePlanilha()
{
    mStatus->clear();
    // The old result is dropped before reading, so a reading that breaks off cannot leave the
    // previous spreadsheet ready to import.
    m_lida = false;
    m_leitura = {};
    // There are two kinds of failure. When le() returns false the method ends here, on the same
    // tab. When the spreadsheet was read but holds errors, the grid and messages are still shown
    // on the second tab, with the import button disabled.
    if (!TelaImportacao::le(
            [this] { m_leitura = ImportacaoMedicoes::lePlanilha(edtPlanilha->text()); }, m_btnProcessar))
        return;
    m_lida = m_leitura.sucesso();
    mStatus->setPlainText(m_leitura.status);
    mostraGrade();
    m_paginas->setCurrentIndex(1);
    m_btnProcessar->setEnabled(m_lida);
    if (m_lida)
        TelaImportacao::mostraPronta();
    else
        Dialogos::erro(S(FalhaLeitura));
}

void TfrmImportacaoMedicoes::processaImportacao()
{
    // Only a clean reading is imported: marked cells would be stored as text.
    if (!m_lida && !m_leitura.grade.isEmpty()) {
        Dialogos::erro(S(FalhaLeitura));
        return;
    }
    // An empty grid gets past the test above and is dealt with here.
    if (!TelaImportacao::temLinhas(m_leitura.grade))
        return;
    ImportacaoMedicoes::Opcoes o;
    // The id that carregaClientes() stored beside the name. With no entry selected currentData()
    // is invalid and converts to 0, which the next test refuses.
    o.idCliente = cbCliente->currentData().toInt();
    if (o.idCliente <= 0) {
        Dialogos::erro(S("Selecione o cliente."));
        return;
    }
    if (!TelaImportacao::confirmaCliente(cbCliente->currentText()))
        return;
    auto& c = m_dm.dbTolvane();
    // The employee check, the default city and state and the import share one handler, so a
    // zk::Error from any of them ends in the same message. The question about existing employees
    // comes before importa(), so declining it leaves without importing.
    try {
        if (ImportacaoEmpregados::clienteTemEmpregados(c, o.idCliente)
            && !TelaImportacao::confirmaClienteComEmpregados(QString()))
            return;
        // New rows take the registry's default city and state.
        o.cidadePadrao = m_dm.parametros().usuario.cidadePadrao();
        o.estadoPadrao = m_dm.parametros().usuario.estadoPadrao();
        // The lambda holds c, o and the grid by reference, so it must finish before this method
        // returns.
        TelaImportacao::importa(
            [&](const auto& progresso) { ImportacaoMedicoes::importa(c, m_leitura.grade, o, progresso); });
    } catch (const zk::Error& e) {
        Dialogos::informacao(e.message(), S("Atenção"));
    }
}

// A small dialog opened by exportaPlanilhaBasica(). It uses the local botao(), so Enter does not
// press its buttons by auto-default.
TfrmImportacaoMedicoesPlanilha::TfrmImportacaoMedicoesPlanilha(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportacaoMedicoesPlanilha"));
    setWindowTitle(S("Exportação de Planilha Básica para Excel"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Exportacao Planilha Basica"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    raiz->addWidget(titulo);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    auto* ok = botao(this, QStringLiteral("&Ok"), "btnOk");
    auto* cancela = botao(this, QStringLiteral("&Cancela"), "btnCancela");
    linha->addWidget(ok);
    linha->addWidget(cancela);
    raiz->addLayout(linha);
    // "&Ok" has nothing to export yet: the dialog stays open.
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}
