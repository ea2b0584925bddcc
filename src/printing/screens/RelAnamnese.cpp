/*
 * Prints the anamnesis of employees' latest records through two dialogs. The small one asks
 * whether to print the current employee or to open the listing, where a client and several
 * employees can be chosen. Both gather the clinic and the records under a guard and end in
 * ImpressaoAnamnese::imprime. The listing may change the data module's client while open, so it
 * remembers the one it found and selects it again when destroyed.
 */
#include "printing/screens/RelAnamnese.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/data/Sql.h"
#include "printing/Anamnese.h"
#include "printing/FormulariosAvulsos.h"
#include "printing/screens/ImpressaoAnamnese.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;
namespace S = SelecaoEmpregados;

// The client is saved in the initialiser list, before the combo box can change it in the shared
// data module.
TfrmRelAnamnese::TfrmRelAnamnese(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAnterior(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelAnamnese"));
    setWindowTitle(QStringLiteral("Listagem da Anamnese"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(420);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    auto* edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    form->addRow(QStringLiteral("Procura:"), edtProcura);
    raiz->addLayout(form);
    m_grade = FormulariosTelas::gradeEmpregados(this, raiz);
    // The result of confirma is dropped and the screen stays open, so another selection can be
    // printed.
    FormulariosTelas::botoesSelecao(this, raiz, *m_grade, QStringLiteral("Fecha"), [this] { confirma(); });

    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    Dialogos::protege([&] {
        FormulariosTelas::preencheClientes(cbCliente, S::clientesAtivos(m_dm.dbTolvane()), m_dm.cliente().id());
    });
    // Placed after the guarded call so that it runs even when reading the clients fails.
    Geral::Aguarde(QString());
    // The first load is made by hand: the combo box is connected only further down, so filling it
    // does not trigger a reload.
    carregaEmpregados();

    FormulariosTelas::aoTrocarCliente(cbCliente, m_dm, [this] { carregaEmpregados(); });
    FormulariosTelas::procuraEmMaiusculas(edtProcura, *m_grade);
    FormulariosTelas::concluiTela(this, nullptr);
}

TfrmRelAnamnese::~TfrmRelAnamnese()
{
    // Guarded because an exception leaving a destructor would end the program.
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAnterior); });
}

void TfrmRelAnamnese::carregaEmpregados()
{
    // An empty combo box has no current data, which converts to 0, and client 0 lists no
    // employees.
    FormulariosTelas::carregaEmpregados(m_dm, cbCliente->currentData().toInt(), *m_grade);
}

// Goes from the cheapest check to the costliest: an empty list, no ticked employee, the
// confirmation window, and only then the database. True means the printout was shown.
bool TfrmRelAnamnese::confirma()
{
    const auto lista = m_grade->lista();
    if (lista.isEmpty()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Impressão impossível"));
        return false;
    }
    const auto escolhidos = S::escolhidos(lista);
    if (escolhidos.isEmpty()) {
        Dialogos::erro(QStringLiteral("Favor Selecionar pelo menos um empregado."));
        return false;
    }
    if (!FormulariosTelas::confirmaEmpregados(this, QStringLiteral("frmRelAnamneseMens"),
            QStringLiteral("Listagem da Anamnese - Confirmação"),
            QStringLiteral("Será emitida a Anamnese para o(s) empregado(s) abaixo relacionado(s)"), escolhidos))
        return false;
    Anamnese::Resultado r;
    F::Clinica clinica;
    // The clinic and the records are read under one guard, so a failure in either returns before
    // anything is printed.
    if (!Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            clinica = F::carregaClinica(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
            // The progress callback ties the build to the wait window; a cancelled build comes
            // back as r.cancelado rather than as a failure.
            r = Anamnese::monta(
                c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel, escolhidos, Geral::progressoDaEspera());
        }))
        return false;
    if (r.cancelado) {
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
        return false;
    }
    // Nothing was gathered for the chosen employees, so no preview opens and no message is given
    // here.
    if (r.impressoes.isEmpty())
        return false;
    return ImpressaoAnamnese::imprime(clinica, r.impressoes);
}

// Client and employee are fixed when the dialog opens, so imprimeAtual does not depend on later
// changes to the data module's client.
TfrmRelAnamneseTipo::TfrmRelAnamneseTipo(TDMBase& dm, int empregado, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
    , m_empregado(empregado)
{
    setObjectName(QStringLiteral("frmRelAnamneseTipo"));
    setWindowTitle(QStringLiteral("Impressão da Anamnese - Tipo"));
    QString nome;
    Dialogos::protege([&] {
        // The employee is looked up by client and code together. If the query fails, nome stays
        // empty and the dialog still opens, with "Atual: " alone on the first choice.
        nome = zk::data::Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT NOME FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), m_cliente }, { QStringLiteral("E"), m_empregado } })
                   .toString()
                   .trimmed();
    });
    auto* raiz = new QVBoxLayout(this);
    auto* rgTipo = new QGroupBox(this);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* tipos = new QVBoxLayout(rgTipo);
    rbAtual = new QRadioButton(QStringLiteral("Atual: ") + nome, rgTipo);
    rbAtual->setObjectName(QStringLiteral("rbAtual"));
    rbOutros = new QRadioButton(QStringLiteral("Outro(s)"), rgTipo);
    rbOutros->setObjectName(QStringLiteral("rbOutros"));
    rbAtual->setChecked(true);
    tipos->addWidget(rbAtual);
    tipos->addWidget(rbOutros);
    raiz->addWidget(rgTipo);
    auto* botoes = new QHBoxLayout;
    auto* bbOK = new QPushButton(QStringLiteral("&OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    auto* bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch();
    botoes->addWidget(bbOK);
    botoes->addWidget(bbCancela);
    raiz->addLayout(botoes);
    connect(bbOK, &QPushButton::clicked, this, &TfrmRelAnamneseTipo::ok);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

void TfrmRelAnamneseTipo::ok()
{
    if (rbOutros->isChecked()) {
        // The listing lives in this block: exec waits for it to close, and its destructor gives
        // the previous client back before this dialog is accepted.
        TfrmRelAnamnese listagem(m_dm, this);
        listagem.exec();
    } else {
        imprimeAtual();
    }
    // Runs on both paths whatever their outcome, so the dialog also closes when nothing was
    // printed.
    accept();
}

bool TfrmRelAnamneseTipo::imprimeAtual()
{
    std::optional<Anamnese::Impressao> p;
    F::Clinica clinica;
    Geral::Aguarde(QStringLiteral("Processando Anamnese..."));
    const bool ok = Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto ficha = Anamnese::ultimaFicha(c, m_cliente, m_empregado);
        // An employee without a record leaves p empty while the guard still succeeds, which is why
        // both ok and p are tested below.
        if (!ficha)
            return;
        clinica = F::carregaClinica(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        // Loads the full context of the latest record and turns it into one printout, using the
        // same company and user as the clinic above.
        p = Anamnese::impressao(
            ImpressaoFicha::carrega(c, *ficha, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel), c);
    });
    // Outside the guard, so it runs after a failure as well, and before the preview opens.
    Geral::Aguarde(QString());
    if (!ok || !p)
        return false;
    // The single printout is wrapped in a one-element list, so it takes the same path as the
    // listing's.
    return ImpressaoAnamnese::imprime(clinica, { *p });
}
