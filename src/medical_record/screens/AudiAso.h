#pragma once
// "Auditoria" (TfrmAudiAso): the access audit of records and employees (tab
// "Aso", printed as "RELATÓRIO DE AUDITORIA DO ASO") and of the agreement
// screens (tab "Convênios", a grid and "RELATÓRIO DE AUDITORIA DOS
// CONVÊNIOS"). Operators and clients are chosen by id (the list items
// carry it). Reads only.

#include "medical_record/AuditoriaAso.h"
#include "platform/report/PreparedReport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmAudiAso : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAudiAso(TDMBase& dm, QWidget* parent = nullptr);

    // Each runs the tab's date checks first; false when they stopped it.
    bool processaAso();
    bool processaConvenios();
    void imprimeAso();
    void imprimeConvenios();
    const QVector<AuditoriaAso::LinhaAso>& linhasAso() const { return m_aso; }
    const QVector<AuditoriaAso::LinhaConvenio>& linhasConvenios() const { return m_convenios; }

    QTabWidget* pcAbas = nullptr;
    QComboBox* cbUsuario = nullptr;
    zk::grid::DateEdit* dtInicial = nullptr;
    zk::grid::DateEdit* dtFinal = nullptr;
    QLineEdit* edFicha = nullptr;
    QComboBox* cbCliente = nullptr;
    QPushButton* bbImprimeAso = nullptr;
    zk::grid::DateEdit* dtInicialConv = nullptr;
    zk::grid::DateEdit* dtFinalConv = nullptr;
    QComboBox* cbUsuarioConv = nullptr;
    QLineEdit* edPaciente = nullptr;
    QComboBox* cbModulo = nullptr;
    QPushButton* bbProcessa = nullptr;
    QPushButton* bbImprimeConv = nullptr;
    QTableWidget* grdConvenios = nullptr;
    QPushButton* bbFecha = nullptr;
    QLabel* lTitulo = nullptr; // the title banner

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void mostraConvenios();
    TDMBase& m_dm;
    QVector<AuditoriaAso::LinhaAso> m_aso;
    QVector<AuditoriaAso::LinhaConvenio> m_convenios;
};
