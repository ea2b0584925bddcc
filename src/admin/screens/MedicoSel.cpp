#include "admin/screens/MedicoSel.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmMedicoSel::TfrmMedicoSel(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("frmConfMedico"));
    setWindowTitle(QStringLiteral("Configuração do Profissional"));
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Código"), this));
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    topo->addWidget(edtPesquisa, 1);
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    topo->addWidget(LMDButton1);
    lay->addLayout(topo);
    dbgManut = new QTableWidget(0, 1, this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    dbgManut->setHorizontalHeaderLabels({QStringLiteral("Nome")});
    dbgManut->horizontalHeader()->setStretchLastSection(true);
    dbgManut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgManut->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgManut->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgManut->verticalHeader()->hide();
    lay->addWidget(dbgManut, 1);
    auto* base = new QHBoxLayout;
    base->addStretch();
    bbGrava = new QPushButton(QStringLiteral("&Confirma"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbGrava->setDefault(true);
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    base->addWidget(bbGrava);
    base->addWidget(bbCancela);
    lay->addLayout(base);

    edtPesquisa->installEventFilter(this);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmMedicoSel::confirma);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgManut, &QTableWidget::cellDoubleClicked, this, &TfrmMedicoSel::confirma);
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            edtPesquisa->setText(t.toUpper());
        const int linha = Seletores::localiza(m_medicos, edtPesquisa->text());
        if (linha >= 0)
            dbgManut->selectRow(linha);
    });
    resize(520, 480);
    Geral::CriaFundo(this);
}

void TfrmMedicoSel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    try {
        m_medicos = Seletores::medicos(m_dm.dbTolvane());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    dbgManut->setRowCount(int(m_medicos.size()));
    for (int i = 0; i < int(m_medicos.size()); ++i)
        dbgManut->setItem(i, 0, new QTableWidgetItem(m_medicos[size_t(i)].nome));
    if (!m_medicos.empty())
        dbgManut->selectRow(0);
    edtPesquisa->setFocus();
}

void TfrmMedicoSel::confirma()
{
    const int linha = dbgManut->currentRow();
    if (m_medicos.empty() || linha < 0 || linha >= int(m_medicos.size())) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Cadastre um médico."));
        return;
    }
    const Seletores::Medico& m = m_medicos[size_t(linha)];
    m_dm.IdMedicoSel = m.id;
    m_dm.NomeMedico = m.nome;
    if (m_dm.IdMedicoSel > 0) {
        try {
            Seletores::GravaMedicoAtual(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_dm.IdUsuarioSel, m_dm.IdMedicoSel);
            Dialogos::mensagem(QStringLiteral("Confirmação"), QStringLiteral("Profissional ") + m.nome + QStringLiteral(" configurado."),
                               Dialogos::Icone::Informacao);
        } catch (const zk::Error& e) {
            // The choice holds for this run only.
            Dialogos::erro(e.message());
        }
    }
    accept();
}

void TfrmMedicoSel::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (dbgManut->hasFocus()) {
            confirma();
            return;
        }
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmMedicoSel::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtPesquisa && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            dbgManut->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
