#include "printing/screens/RelAsoExterno.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "printing/ExamesDevidos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace A = AsoExterno;
namespace Sql = zk::data::Sql;

TfrmRelAsoExterno::TfrmRelAsoExterno(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelAsoExterno"));
    setWindowTitle(QStringLiteral("Aso Preenchido"));
    auto* raiz = new QVBoxLayout(this);

    auto* linhaModo = new QHBoxLayout;
    linhaModo->addWidget(new QLabel(QStringLiteral("Imprimir por:"), this));
    m_modo = new QButtonGroup(this);
    auto* rbCliente = new QRadioButton(QStringLiteral("Cliente"), this);
    rbCliente->setObjectName(QStringLiteral("rbCliente"));
    auto* rbHolding = new QRadioButton(QStringLiteral("Holding"), this);
    rbHolding->setObjectName(QStringLiteral("rbHolding"));
    m_modo->addButton(rbCliente, static_cast<int>(A::Modo::Cliente));
    m_modo->addButton(rbHolding, static_cast<int>(A::Modo::Holding));
    rbCliente->setChecked(true);
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setMaximumWidth(90);
    lNome = new QLabel(this);
    lNome->setObjectName(QStringLiteral("lNome"));
    linhaModo->addWidget(rbCliente);
    linhaModo->addWidget(rbHolding);
    linhaModo->addWidget(edCodigo);
    linhaModo->addWidget(lNome, 1);
    raiz->addLayout(linhaModo);

    auto* linhaProcura = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Procura:"), this);
    edProcura = new QLineEdit(this);
    edProcura->setObjectName(QStringLiteral("edProcura"));
    lProcura->setBuddy(edProcura);
    linhaProcura->addWidget(lProcura);
    linhaProcura->addWidget(edProcura, 1);
    raiz->addLayout(linhaProcura);

    lvEmpregados = new QListWidget(this);
    lvEmpregados->setObjectName(QStringLiteral("lvEmpregados"));
    lvEmpregados->setMinimumSize(480, 220);
    raiz->addWidget(lvEmpregados);
    auto* linhaLista = new QHBoxLayout;
    lEncontrados = new QLabel(A::textoEncontrados(0), this);
    lEncontrados->setObjectName(QStringLiteral("lEncontrados"));
    auto* bbTodos = new QPushButton(QStringLiteral("&Selecionar Todos"), this);
    bbTodos->setObjectName(QStringLiteral("bbTodos"));
    auto* bbLimpaSelecao = new QPushButton(QStringLiteral("&Limpar Seleção"), this);
    bbLimpaSelecao->setObjectName(QStringLiteral("bbLimpaSelecao"));
    linhaLista->addWidget(lEncontrados, 1);
    linhaLista->addWidget(bbTodos);
    linhaLista->addWidget(bbLimpaSelecao);
    raiz->addLayout(linhaLista);

    auto* form = new QFormLayout;
    cbTipoExame = new QComboBox(this);
    cbTipoExame->setObjectName(QStringLiteral("cbTipoExame"));
    cbTipoExame->addItem(QStringLiteral("ADMISSIONAL"), ExamesDevidos::Admissional);
    cbTipoExame->addItem(QStringLiteral("PERIÓDICO"), ExamesDevidos::Periodico);
    cbTipoExame->addItem(QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), ExamesDevidos::Mudanca);
    cbTipoExame->addItem(QStringLiteral("RETORNO AO TRABALHO"), ExamesDevidos::Retorno);
    cbTipoExame->addItem(QStringLiteral("DEMISSIONAL"), ExamesDevidos::Demissional);
    cbTipoExame->setCurrentIndex(1);
    form->addRow(QStringLiteral("Tipo de Exame"), cbTipoExame);
    deDataExame = new zk::grid::DateEdit(this);
    deDataExame->setObjectName(QStringLiteral("deDataExame"));
    deDataExame->setMaximumWidth(140);
    deDataExame->setDate(QDate::currentDate());
    form->addRow(QStringLiteral("Data do Ex. Clínico"), deDataExame);
    ckProxPeriodico = new QCheckBox(
        QStringLiteral("Calcular 1 ano para o próx. periódico sobre a Data do Exame e imprimí-lo."), this);
    ckProxPeriodico->setObjectName(QStringLiteral("ckProxPeriodico"));
    form->addRow(QString(), ckProxPeriodico);
    auto* linhaCidade = new QHBoxLayout;
    edCidade = new QLineEdit(this);
    edCidade->setObjectName(QStringLiteral("edCidade"));
    edCidade->setMaximumWidth(90);
    lCidade = new QLabel(this);
    lCidade->setObjectName(QStringLiteral("lCidade"));
    linhaCidade->addWidget(edCidade);
    linhaCidade->addWidget(lCidade, 1);
    form->addRow(QStringLiteral("Cidade"), linhaCidade);
    raiz->addLayout(form);

    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);

    connect(bbLimpaSelecao, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(bbTodos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::close);
    connect(edProcura, &QLineEdit::textChanged, this, &TfrmRelAsoExterno::procura);
    connect(edCodigo, &QLineEdit::editingFinished, this, &TfrmRelAsoExterno::carrega);
    connect(m_modo, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            carrega();
    });
    connect(edCidade, &QLineEdit::editingFinished, this, [this] {
        lCidade->clear();
        const int id = edCidade->text().trimmed().toInt();
        if (id > 0)
            Dialogos::protege(
                [&] { lCidade->setText(Enderecos::nomeCidade(m_dm.dbTolvane(), id).value_or(QString())); });
    });

    if (m_dm.IdClienteSel > 0)
        edCodigo->setText(QString::number(m_dm.IdClienteSel));
    carrega();
}

A::Modo TfrmRelAsoExterno::modo() const
{
    return static_cast<A::Modo>(m_modo->checkedId());
}

void TfrmRelAsoExterno::carrega()
{
    m_carregados.clear();
    lvEmpregados->clear();
    lNome->clear();
    const int id = edCodigo->text().trimmed().toInt();
    m_codigoInexistente = true;
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        if (id <= 0)
            return;
        if (modo() == A::Modo::Holding) {
            const auto r = Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM HOLDINGS WHERE ID_HOLDING = :H"),
                { { QStringLiteral("H"), id } });
            if (r.empty())
                return;
            lNome->setText(r.front().value(QStringLiteral("DESCRICAO")).toString().trimmed());
        } else {
            const QString razao = Geral::RetornaRazaoCliente(c, id).texto().trimmed();
            if (razao.isEmpty())
                return;
            lNome->setText(razao);
        }
        m_codigoInexistente = false;
        m_carregados = A::empregados(c, modo(), id);
    });
    for (const A::Empregado& e : std::as_const(m_carregados)) {
        auto* item = new QListWidgetItem(e.nome.trimmed(), lvEmpregados);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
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
