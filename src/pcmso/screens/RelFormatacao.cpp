#include "pcmso/screens/RelFormatacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/screens/ComboClientes.h"
#include "pcmso/RelatorioFormatacao.h"
#include "pcmso/screens/FocoPorTeclas.h"
#include "pcmso/screens/RelatoriosFormatacao.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <functional>

namespace Sql = zk::data::Sql;

namespace {

using Dialogos::protege;

QPushButton* botao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

TfrmRelFormatacao::TfrmRelFormatacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , ClienteAtual(dm.IdClienteSel)
{
    setObjectName(QStringLiteral("frmRelFormatacao"));
    setWindowTitle(QStringLiteral("Relatório da Formatação"));
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(420);
    cbSetor = new QComboBox(this);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setMinimumWidth(420);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    form->addRow(QStringLiteral("Setor"), cbSetor);
    l->addLayout(form);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("cgOcultarExames"));
    auto* gl = new QVBoxLayout(grupo);
    cgOcultarExames = new QCheckBox(QStringLiteral("Ocultar exames"), grupo);
    cgOcultarExames->setObjectName(QStringLiteral("cbOcultarExames"));
    gl->addWidget(cgOcultarExames);
    l->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    auto* bbImprime = botao(this, QStringLiteral("&Imprime"), "bbImprime");
    auto* bbFecha = botao(this, QStringLiteral("&Fecha"), "bbFecha");
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(bbImprime);
    botoes->addWidget(bbFecha);
    l->addLayout(botoes);
    FocoPorTeclas::instala(
        this, { cbCliente, cbSetor, cgOcultarExames }, [this](bool frente) { focusNextPrevChild(frente); });

    protege([&] { Geral::ProcessaComboBoxClientes(cbCliente, false, m_dm); });
    clienteMudou();
    connect(cbCliente, &QComboBox::currentIndexChanged, this, &TfrmRelFormatacao::clienteMudou);
    connect(bbImprime, &QPushButton::clicked, this, &TfrmRelFormatacao::imprime);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRelFormatacao::clienteMudou()
{
    const int id = cbCliente->currentData().toInt();
    if (id > 0)
        m_dm.IdClienteSel = id;
    const QSignalBlocker b(cbSetor);
    cbSetor->clear();
    cbSetor->addItem(QStringLiteral("Todos"), 0);
    m_anoBase = 0;
    protege([&] {
        if (id <= 0)
            return;
        m_anoBase = Geral2::ContextoPCMSO(m_dm.dbTolvane(), id).anoBase;
        for (const auto& r : Sql::rows(m_dm.dbTolvane(),
                 QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND "
                                "(DESATIVADO IS NULL OR DESATIVADO < 1) ORDER BY DESCRICAO"),
                 { { QStringLiteral("C"), id } }))
            cbSetor->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
    });
    cbSetor->setCurrentIndex(0);
}

bool TfrmRelFormatacao::imprime()
{
    const int cliente = cbCliente->currentData().toInt();
    if (cliente <= 0)
        return false;
    const int setor = cbSetor->currentData().toInt();
    return protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto secoes = RelatorioFormatacao::secoes(c, cliente, m_anoBase, setor);
        const auto r = RelatoriosFormatacao::relatorio(secoes, cbCliente->currentText(),
            RelatoriosFormatacao::rodapeEmpresa(c, m_dm.IdEmpresaSel), cgOcultarExames->isChecked());
        zk::report::showPreview(r, QStringLiteral("Relatório da Formatação"));
    });
}

void TfrmRelFormatacao::done(int r)
{
    m_dm.IdClienteSel = ClienteAtual;
    QDialog::done(r);
}
