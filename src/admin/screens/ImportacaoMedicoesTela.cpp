#include "admin/screens/ImportacaoMedicoesTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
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

QString dialogoArquivo(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Planilhas do Excel"), QString(),
        S("Excel 2007 ou superior (*.xlsx);;Excel 97-2003 (*.xls)"));
}

TfrmImportacaoMedicoes::EscolheArquivo& escolheArquivo()
{
    static TfrmImportacaoMedicoes::EscolheArquivo f = &dialogoArquivo;
    return f;
}

// Closes the wait window on every way out.
struct Espera {
    explicit Espera(const QString& texto) { Geral::Aguarde(texto); }
    ~Espera() { fecha(); }
    void fecha()
    {
        if (!m_aberta)
            return;
        m_aberta = false;
        try {
            Geral::Aguarde(QString());
        } catch (...) {
        }
    }
    bool m_aberta = true;
};

QPushButton* botao(QWidget* dono, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

const char* const Ajuda
    = "A planilha deve ter as colunas abaixo, nesta ordem:\n"
      "A - Nome do Empregado\nB - Função\nC - Setor\nD - Data de Nascimento\nE - Sexo (M ou F)\nF - RG\n"
      "G - RG - Órgão Expedidor\nH - RG - Estado\nI - Data de Admissão\nJ - CPF\n\n"
      "A primeira linha contém os títulos das colunas, que são ignorados e substituídos.\n"
      "Os registros são lidos a partir da segunda linha.\n\n"
      "Obtenha o modelo da planilha no botão \"Exportar Planilha Básica para Excel\".";

const char* const FalhaLeitura = "Processamento gerou erro\nVerifique as células inválidas, resolva e tente novamnete.";

} // namespace

void TfrmImportacaoMedicoes::setEscolheArquivo(EscolheArquivo escolhe)
{
    escolheArquivo() = escolhe ? std::move(escolhe) : EscolheArquivo(&dialogoArquivo);
}

TfrmImportacaoMedicoes::TfrmImportacaoMedicoes(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmImportacaoMedicoes"));
    setWindowTitle(S("Importação de Avaliações"));
    // The boxes of this screen hold no record: the builder lays them out unbound.
    m_semDados = new zk::data::DataSet(m_dm.dbTolvane(), this);
    m_binder = new zk::grid::FieldBinder(m_semDados, this);

    auto* raiz = new QVBoxLayout(this);
    pCliente = new QLabel(this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    pCliente->setProperty("tag", 2);
    raiz->addWidget(pCliente);
    m_paginas = new QTabWidget(this);
    raiz->addWidget(m_paginas, 1);

    // Page 1: the client and the file.
    auto* config = new QWidget(m_paginas);
    auto* lc = new QVBoxLayout(config);
    auto* campos = new QWidget(config);
    lc->addWidget(campos);
    Formulario f(*m_binder, campos, m_dm.dbTolvane(), QString(), 2);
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
    ajuda->setPlainText(S(Ajuda));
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
    sgImporta = new QTableWidget(proc);
    sgImporta->setObjectName(QStringLiteral("sgImporta"));
    sgImporta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(sgImporta, 2);
    auto* direita = new QWidget(proc);
    auto* ld = new QVBoxLayout(direita);
    ld->setContentsMargins(0, 0, 0, 0);
    auto* status = new QWidget(direita);
    ld->addWidget(status, 1);
    Formulario fs(*m_binder, status, m_dm.dbTolvane());
    mStatus = fs.memo({ .name = QStringLiteral("mStatus") }, 10);
    mStatus->setReadOnly(true);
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
    carregaClientes();
    m_paginas->setCurrentIndex(0);
    if (!m_dm.DirMeusDocumentosVelmorawork.isEmpty())
        Geral::CriaSubDir(m_dm.DirMeusDocumentosVelmorawork + QStringLiteral("Importacao"));
}

TfrmImportacaoMedicoes::~TfrmImportacaoMedicoes() = default;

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
        if (clientes[i].id == m_dm.IdClienteSel && escolhido == 0 && m_dm.IdClienteSel > 0)
            escolhido = i;
    }
    if (!clientes.isEmpty()) {
        cbCliente->setCurrentIndex(escolhido);
        pCliente->setText(cbCliente->currentText());
    }
}

void TfrmImportacaoMedicoes::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        e->accept();
        return;
    case Qt::Key_Escape:
        focusPreviousChild();
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TfrmImportacaoMedicoes::escolhePlanilha()
{
    const QString arquivo = escolheArquivo()(this);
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
    const QList<QStringList>& grade = m_leitura.grade;
    sgImporta->clear();
    sgImporta->setColumnCount(ImportacaoMedicoes::Colunas);
    sgImporta->setRowCount(qMax(0, int(grade.size()) - 1));
    sgImporta->setHorizontalHeaderLabels(grade.value(0));
    for (int i = 1; i < grade.size(); ++i) {
        for (int j = 0; j < ImportacaoMedicoes::Colunas; ++j) {
            const QString texto = grade[i].value(j);
            auto* item = new QTableWidgetItem(texto);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (ImportacaoMedicoes::marcador(texto)) {
                item->setForeground(Qt::white);
                item->setBackground(Qt::red);
            }
            sgImporta->setItem(i - 1, j, item);
        }
    }
}

void TfrmImportacaoMedicoes::lePlanilha()
{
    mStatus->clear();
    m_lida = false;
    m_leitura = {};
    try {
        Espera espera(QStringLiteral("Processando planilha..."));
        m_leitura = ImportacaoMedicoes::lePlanilha(edtPlanilha->text());
    } catch (const zk::Error& e) {
        m_btnProcessar->setEnabled(false);
        Dialogos::erro(e.message());
        return;
    }
    m_lida = m_leitura.sucesso();
    mStatus->setPlainText(m_leitura.status);
    mostraGrade();
    m_paginas->setCurrentIndex(1);
    m_btnProcessar->setEnabled(m_lida);
    if (m_lida)
        Dialogos::mensagem(QCoreApplication::applicationName(), S("Sucesso!!! Pronto para importação"));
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
    if (m_leitura.grade.size() <= 2) {
        Dialogos::erro(S("Planina excel não processada ou quantidade de linhas insuficientes.\n"
                         "Necessário no mínimo 2 linhas para importação de dados."));
        return;
    }
    ImportacaoMedicoes::Opcoes o;
    o.idCliente = cbCliente->currentData().toInt();
    if (o.idCliente <= 0) {
        Dialogos::erro(S("Selecione o cliente."));
        return;
    }
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            S("Serão lançados os empregados mostrados \nna grade de importação para o cliente: \n\n'")
                + cbCliente->currentText() + S("'\n\nConfirma o processo?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    auto& c = m_dm.dbTolvane();
    try {
        if (ImportacaoEmpregados::clienteTemEmpregados(c, o.idCliente)
            && Dialogos::pergunta(QStringLiteral("Cuidado"),
                   S("===> C U I D A D O <===\n\n\nJá existem empregados cadastrados neste cliente.\n"
                     "Tem certeza que deseja continuar?\n\n\n"),
                   Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
                != Botao::Sim)
            return;
        // New rows take the registry's default city and state.
        o.cidadePadrao = m_dm.parametro(QStringLiteral("CIDADE_PADRAO"));
        o.estadoPadrao = m_dm.parametro(QStringLiteral("ESTADO_PADRAO"));
        Espera espera(QStringLiteral("Importando dados..."));
        ImportacaoMedicoes::importa(c, m_leitura.grade, o, [](int p) { Geral::AguardeProgresso(p); });
        espera.fecha();
        Dialogos::informacao(S("Importação efetuada com sucesso"), S("Atenção"));
    } catch (const zk::Error& e) {
        Dialogos::informacao(e.message(), S("Atenção"));
    }
}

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
