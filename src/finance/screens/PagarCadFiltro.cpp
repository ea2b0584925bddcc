#include "finance/screens/PagarCadFiltro.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/screens/PagarCad.h"
#include "platform/grid/DateEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTodos = QStringLiteral("Todos");

QList<zk::grid::Option> comTodos(const QStringList& l)
{
    return zk::grid::Option::texts(QStringList { kTodos } + l);
}

QString escolhido(const QComboBox* c)
{
    return c->currentIndex() <= 0 ? QString() : c->currentText();
}

void preseleciona(QComboBox* c, const QString& valor)
{
    const int i = valor.isEmpty() ? -1 : c->findText(valor);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

TfrmPagarCadFiltro::TfrmPagarCadFiltro(TDMBase& dm, TfrmPagarCad& tela, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tela(tela)
{
    setObjectName(QStringLiteral("frmPagarCadFiltro"));
    setWindowTitle(QStringLiteral("Filtro do Contas a Pagar"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Pagar::OpcoesFiltro o;
    Dialogos::protege([&] { o = Pagar::opcoesFiltro(dm.dbTolvane(), dm.sessao().IdEmpresaSel); });
    {
        Formulario f(area, dm.dbTolvane(), 1);
        cbFornecedor = f.options({ .name = "cbFornecedor", .label = "Fornecedor" }, comTodos(o.fornecedores));
        cbConta = f.options({ .name = "cbConta", .label = "Conta" }, comTodos(o.contas));
        cbCentro = f.options({ .name = "cbCentro", .label = "Centro de Custo" }, comTodos(o.centrosCusto));
        cbHistorico = f.options({ .name = "cbHistorico", .label = "Histórico" }, comTodos(o.historicos));
        dtInicial = f.date({ .name = "dtInicial", .label = "Data Inicial" });
        dtFinal = f.date({ .name = "dtFinal", .label = "Data Final" });
    }
    const Pagar::Criterios& cr = tela.criterios();
    preseleciona(cbFornecedor, cr.fornecedor);
    preseleciona(cbConta, cr.conta);
    preseleciona(cbCentro, cr.centroCusto);
    preseleciona(cbHistorico, cr.historico);
    dtInicial->setDate(cr.inicio);
    dtFinal->setDate(cr.fim);
    connect(dtInicial, &QLineEdit::editingFinished, this, [this] { confereDatas(true); });
    connect(dtFinal, &QLineEdit::editingFinished, this, [this] { confereDatas(false); });

    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("Confirma"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    QPushButton* fecha = botoes->addButton(QStringLiteral("Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmPagarCadFiltro::confirma);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
}

TfrmPagarCadFiltro::~TfrmPagarCadFiltro()
{
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}

bool TfrmPagarCadFiltro::confereDatas(bool inicial)
{
    const QDate i = dtInicial->date(), f = dtFinal->date();
    if (!i.isValid() || !f.isValid() || i <= f)
        return true;
    Dialogos::erro(inicial ? QStringLiteral("Data Inicial maior que Data Final")
                           : QStringLiteral("Data Final menor que Data Inicial"));
    (inicial ? dtInicial : dtFinal)->setFocus();
    return false;
}

void TfrmPagarCadFiltro::confirma()
{
    if (!confereDatas(true))
        return;
    Pagar::Criterios cr;
    cr.inicio = dtInicial->date();
    cr.fim = dtFinal->date();
    cr.fornecedor = escolhido(cbFornecedor);
    cr.conta = escolhido(cbConta);
    cr.centroCusto = escolhido(cbCentro);
    cr.historico = escolhido(cbHistorico);
    if (!Dialogos::protege([&] { Pagar::resolve(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cr); }))
        return;
    m_tela.defineCriterios(cr);
    accept();
}
