#include "catalogues/screens/OpcoesClienteSetor.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "platform/data/Sql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

QPushButton* botaoNomeado(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

TelaOpcoesClienteSetor::TelaOpcoesClienteSetor(TDMBase& dm, const QString& nome, const QString& titulo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , ClienteAtual(dm.cliente().id())
{
    setObjectName(nome);
    setWindowTitle(titulo);
    m_layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // A client's name is long; a sector's list is as wide as its longest name.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(420);
    cbSetor = new QComboBox(this);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    form->addRow(QStringLiteral("Setor"), cbSetor);
    m_layout->addLayout(form);
}

// The action button comes back unconnected, so the caller must wire it. "&Fecha" goes through
// reject, which ends in done and so also restores the client.
QPushButton* TelaOpcoesClienteSetor::linhaBotoes(const QString& texto, const char* nome)
{
    auto* botoes = new QHBoxLayout;
    auto* acao = botaoNomeado(this, texto, nome);
    auto* bbFecha = botaoNomeado(this, QStringLiteral("&Fecha"), "bbFecha");
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(acao);
    botoes->addWidget(bbFecha);
    m_layout->addLayout(botoes);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    return acao;
}

void TelaOpcoesClienteSetor::preencheClientes(bool comTodos)
{
    Dialogos::protege([&] { Geral::ProcessaComboBoxClientes(cbCliente, comTodos, m_dm); });
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    // The first client stands in for a selected one the list does not hold.
    if (const int id = clienteEscolhido(); id > 0 && id != m_dm.cliente().id())
        Dialogos::protege([&] { m_dm.cliente().seleciona(id); });
}

int TelaOpcoesClienteSetor::clienteEscolhido() const
{
    return cbCliente->currentData().toInt();
}

void TelaOpcoesClienteSetor::recarregaSetores(const std::function<void()>& preenche)
{
    // Holds back currentIndexChanged while the list is emptied and refilled; it lasts until the
    // method returns.
    const QSignalBlocker b(cbSetor);
    cbSetor->clear();
    // Added outside the guard, so a failing `preenche` still leaves one valid entry to make
    // current.
    cbSetor->addItem(QStringLiteral("Todos"), 0);
    Dialogos::protege(preenche);
    cbSetor->setCurrentIndex(0);
}

void TelaOpcoesClienteSetor::adicionaSetores(int idCliente)
{
    // A sector whose DESATIVADO is null counts as active, as does one holding 0.
    for (const auto& r : Sql::rows(m_dm.dbTolvane(),
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND "
                            "(DESATIVADO IS NULL OR DESATIVADO < 1) ORDER BY DESCRICAO"),
             { { QStringLiteral("C"), idCliente } }))
        cbSetor->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
}

void TelaOpcoesClienteSetor::done(int r)
{
    // Guarded so that a failure to reselect the client does not stop the dialog from closing.
    Dialogos::protege([&] { m_dm.cliente().seleciona(ClienteAtual); });
    QDialog::done(r);
}
