/*
 * Fills the picker with the professionals on its first showing and turns the confirmed row into
 * the current one. Table rows and m_medicos share the same order, so a row number serves as index
 * into the list both for the search and for the confirmation.
 */
#include "admin/screens/MedicoSel.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

TfrmMedicoSel::TfrmMedicoSel(TDMBase& dm, QWidget* parent)
    : Seletor(QStringLiteral("frmConfMedico"), QStringLiteral("Configuração do Profissional"), QStringLiteral("Código"),
        { QStringLiteral("Nome") }, parent)
    , m_dm(dm)
{
    dbgManut->horizontalHeader()->setStretchLastSection(true);
    resize(520, 480);
    Geral::CriaFundo(this);
}

void TfrmMedicoSel::textoDigitado(const QString& texto)
{
    const int linha = Seletores::localiza(m_medicos, texto);
    if (linha >= 0)
        dbgManut->selectRow(linha);
}

void TfrmMedicoSel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can receive more than one show event; the flag keeps a later one from reading the
    // list again and losing the selected row.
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
    const int linha = linhaEscolhida(int(m_medicos.size()), QStringLiteral("Arquivo vazio. Cadastre um médico."));
    if (linha < 0)
        return;
    const Seletores::Medico& m = m_medicos[size_t(linha)];
    // Set before the write, so a failed write still leaves the choice in memory. An id of zero or
    // less is kept in memory without writing the parameter row.
    m_dm.IdMedicoSel = m.id;
    if (m_dm.IdMedicoSel > 0) {
        try {
            Seletores::GravaMedicoAtual(
                m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel, m_dm.IdMedicoSel);
            Dialogos::mensagem(QStringLiteral("Confirmação"), QStringLiteral("Profissional ") + m.nome + QStringLiteral(" configurado."),
                               Dialogos::Icone::Informacao);
        } catch (const zk::Error& e) {
            // The choice holds for this run only.
            Dialogos::erro(e.message());
        }
    }
    accept();
}
