/*
 * Asks for a department, a position and a grouping, then has EmpresaRegras build the staff report
 * and hands it to m_mostra. The constructor fills both combo boxes from the database behind a
 * first entry that stands for all; confirma() turns the choices back into filters. Database errors
 * are caught in both places and shown as a message.
 */
#include "admin/screens/FuncionariosCadImp.h"

#include "admin/EmpresaRegras.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmFuncionariosCadImp::TfrmFuncionariosCadImp(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Listagem de Usuários"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cbDepartamento = new QComboBox(this);
    cbDepartamento->setObjectName(QStringLiteral("cbDepartamento"));
    cbCargo = new QComboBox(this);
    cbCargo->setObjectName(QStringLiteral("cbCargo"));
    f->addRow(QStringLiteral("Departamento"), cbDepartamento);
    f->addRow(QStringLiteral("Cargo"), cbCargo);
    v->addLayout(f);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), this);
    tipo->setObjectName(QStringLiteral("rgTipo"));
    auto* tv = new QVBoxLayout(tipo);
    rbDepartamento = new QRadioButton(QStringLiteral("Por Departamento"), tipo);
    rbDepartamento->setObjectName(QStringLiteral("rbDepartamento"));
    rbCargo = new QRadioButton(QStringLiteral("Por Cargo"), tipo);
    rbCargo->setObjectName(QStringLiteral("rbCargo"));
    rbDepartamento->setChecked(true);
    tv->addWidget(rbDepartamento);
    tv->addWidget(rbCargo);
    v->addWidget(tipo);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = bb->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    ok->setDefault(true);
    QPushButton* cancela = bb->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("bbCancela"));
    v->addWidget(bb);
    // Confirma runs the report without closing the dialog, so several listings can be made in a
    // row; Cancela is the button wired to reject().
    connect(ok, &QPushButton::clicked, this, &TfrmFuncionariosCadImp::confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    // The entry for all must stay at index 0 in both boxes, ahead of the names read below, because
    // confirma() takes index 0 as no filter.
    cbDepartamento->addItem(QStringLiteral("Todos"));
    cbCargo->addItem(QStringLiteral("Todas"));
    try {
        cbDepartamento->addItems(EmpresaRegras::descricoesSetores(dm.dbTolvane(), dm.sessao().IdEmpresaSel));
        cbCargo->addItems(EmpresaRegras::descricoesFuncoes(dm.dbTolvane(), dm.sessao().IdEmpresaSel));
    } catch (const zk::Error& e) {
        // The lists stay at "all", and the user knows why.
        Dialogos::erro(e.message());
    }
    // Set during construction, so a later setMostra() replaces it.
    m_mostra = [](const zk::report::PreparedReport& r, const QString& t) { zk::report::showPreview(r, t); };
    Geral::CriaFundo(this);
}

void TfrmFuncionariosCadImp::confirma()
{
    const bool porCargo = rbCargo->isChecked();
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    try {
        const QString setor = cbDepartamento->currentIndex() > 0 ? cbDepartamento->currentText() : QString();
        const QString funcao = cbCargo->currentIndex() > 0 ? cbCargo->currentText() : QString();
        const zk::report::PreparedReport r = EmpresaRegras::relatorioFuncionarios(
            m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, setor, funcao, porCargo);
        // The wait message is taken down before the preview opens; the catch block does the same
        // before its error message.
        Geral::Aguarde(QString());
        m_mostra(r, porCargo ? QStringLiteral("Listagem de Usuários por Cargo")
                             : QStringLiteral("Listagem de Usuário por Departamento"));
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
}
