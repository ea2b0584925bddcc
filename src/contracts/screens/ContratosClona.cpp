/*
 * Lets the operator pick the client that a contract is copied onto; it only collects the choice
 * and does no copying. The constructor shows the source client and fills a combo with the other
 * active clients, each item holding the client id as its data. Picking one copies that id to the
 * code label, and confirma() then runs the checks against the database. Only when these pass and
 * the operator answers Yes is m_destino set, just before accept(), so saida() stays empty after a
 * cancelled or refused dialog.
 */
#include "contracts/screens/ContratosClona.h"

#include "contracts/ClonagemContratos.h"
#include "contracts/screens/RodapeConfirma.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;

TfrmContratosClona::TfrmContratosClona(TDMBase& dm, int idClienteOrigem, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmContratosClona"));
    setWindowTitle(QStringLiteral("Contratos - Clonagem"));
    auto* v = new QVBoxLayout(this);
    auto* origem = new QGroupBox(QStringLiteral("Cliente Origem"));
    auto* destino = new QGroupBox(QStringLiteral("Cliente Destino"));
    v->addWidget(origem);
    v->addWidget(destino);
    auto* lCodigoOrigem = new QLabel(QString::number(idClienteOrigem));
    lCodigoOrigem->setObjectName(QStringLiteral("lCodigoOrigem"));
    auto* lRazaoOrigem = new QLabel;
    lRazaoOrigem->setObjectName(QStringLiteral("lRazaoOrigem"));
    {
        zk::grid::FormBuilder f(origem, 2);
        f.add(lCodigoOrigem, QStringLiteral("Código"));
        f.add(lRazaoOrigem, QStringLiteral("Razão Social"));
    }
    cbDestino = new QComboBox;
    cbDestino->setObjectName(QStringLiteral("cbDestino"));
    cbDestino->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lCodigoDestino = new QLabel;
    lCodigoDestino->setObjectName(QStringLiteral("lCodigoDestino"));
    lCodigoDestino->setMinimumWidth(70);
    {
        zk::grid::FormBuilder f(destino, 2);
        f.add(lCodigoDestino, QStringLiteral("Código"));
        f.add(cbDestino, QStringLiteral("Razão Social"));
    }
    auto* bbConfirma = rodapeConfirma(this, v);

    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        m_origem = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idClienteOrigem } })
                       .toString();
        lRazaoOrigem->setText(m_origem);
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ATIVO = 'S' "
                                "AND ID_CLIENTE <> :C ORDER BY RAZAO_SOCIAL"),
                 { { QStringLiteral("C"), idClienteOrigem } })) {
            cbDestino->addItem(r.value(1).toString(), r.value(0));
            cbDestino->setItemData(cbDestino->count() - 1, r.value(2).toString(), Qt::ToolTipRole);
        }
    });
    // The first item added to an empty combo becomes current by itself, so the selection is taken
    // back: the operator has to choose a target. The signal is connected after this, so the code
    // label starts empty and the fill does not write to it.
    cbDestino->setCurrentIndex(-1);
    connect(cbDestino, &QComboBox::currentIndexChanged, this,
        [this](int i) { lCodigoDestino->setText(i >= 0 ? cbDestino->itemData(i).toString() : QString()); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmContratosClona::confirma);
    NavegacaoTeclas::instala(this);
}

void TfrmContratosClona::confirma()
{
    // Index -1 means nothing was picked, and the button then does nothing. The check must come
    // before itemData(), which would turn a missing item into client 0.
    const int i = cbDestino->currentIndex();
    if (i < 0)
        return;
    const int destino = cbDestino->itemData(i).toInt();
    QString recusa;
    if (!Dialogos::protege(
            [&] { recusa = ClonagemContratos::recusaDestino(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, destino); }))
        return;
    // An empty text means the target can receive the contract. Otherwise the text is shown and the
    // dialog stays open, so that another client can be picked.
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Atenção"), ClonagemContratos::pergunta(m_origem, cbDestino->itemText(i)),
            Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        != Dialogos::Botao::Sim)
        return;
    m_destino = destino;
    accept();
}
