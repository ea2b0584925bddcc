/*
 * Asks which sectors a listing should cover and keeps the answer for the caller. The combo box is
 * filled from the database by processaSetores(), once at construction and again whenever the box
 * for deactivated sectors is toggled. confirma() stores the choice before it accepts the dialog,
 * so escolha() stays empty if the user closes it.
 */
#include "registry/clients/screens/ImpressaoSetoresOpcoes.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSetoresClienteCadImp::TfrmSetoresClienteCadImp(TDMBase& dm, int idCliente, bool soAtivos, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idCliente(idCliente)
    , m_soAtivos(soAtivos)
{
    setObjectName(QStringLiteral("TfrmSetoresClienteCadImp"));
    setWindowTitle(QStringLiteral("Impressão de Setores"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    cbSetor = new QComboBox;
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Widens only the drop-down list, so long sector names can be read there.
    cbSetor->view()->setMinimumWidth(600);
    f->addRow(QStringLiteral("Setor"), cbSetor);
    raiz->addLayout(f);
    cgDesativados = new QCheckBox(QStringLiteral("mostrar também os destivados"));
    cgDesativados->setObjectName(QStringLiteral("cgDesativados"));
    cgDesativados->setVisible(!soAtivos);
    raiz->addWidget(cgDesativados);
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"));
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setAutoDefault(false);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(bbConfirma);
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"));
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setAutoDefault(false);
    b->addWidget(bbFecha);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    raiz->addLayout(b);
    connect(cgDesativados, &QCheckBox::toggled, this, [this] { processaSetores(); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmSetoresClienteCadImp::confirma);
    NavegacaoTeclas::instala(this, { cbSetor, cgDesativados, bbConfirma, bbFecha });
    processaSetores();
}

void TfrmSetoresClienteCadImp::processaSetores()
{
    Geral::Aguarde(QStringLiteral("Processando setores..."));
    cbSetor->clear();
    cbSetor->addItem(QStringLiteral("Todos"), 0);
    try {
        for (const auto& s :
            ListagemSetores::setores(m_dm.dbTolvane(), m_idCliente, { 0, cgDesativados->isChecked() }, m_soAtivos))
            cbSetor->addItem(s.descricao, s.codigo);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    cbSetor->setCurrentIndex(0);
}

void TfrmSetoresClienteCadImp::confirma()
{
    // For an operator limited to active sectors the flag is forced to false, whatever the state of
    // the hidden box.
    m_escolha = ListagemSetores::Escolha { cbSetor->currentData().toInt(), !m_soAtivos && cgDesativados->isChecked() };
    accept();
}
