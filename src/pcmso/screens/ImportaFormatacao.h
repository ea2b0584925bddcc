#pragma once
// "Importação de Formatação": the operator picks the origin group (a sector
// of the base year, one of its groups, with its functions, agents and exams
// shown) whose exams and risk agents go into the context's group (the
// destination); TfrmImportaFormatacaoMens confirms both. The form only
// chooses: EdicaoGrupo::importa copies (GruposPCMSO::importaFormatacao)
// after it closed with an origin.

#include "pcmso/ContextoEscopo.h"

#include <QDialog>

class TDMBase;
class QLabel;
class QPushButton;
class QTableWidget;

class TfrmImportaFormatacao : public QDialog {
    Q_OBJECT
public:
    TfrmImportaFormatacao(TDMBase& dm, const ContextoEscopo& ctx, int idSetorDestino, QWidget* parent = nullptr);

    QLabel* lDestino;
    QTableWidget* dbgSetores;
    QTableWidget* dbgGrupos;
    QTableWidget* dbgFuncoes;
    QTableWidget* dbgAgentes;
    QTableWidget* dbgExames;
    QPushButton* bImportaFormatacao;
    QPushButton* bbFecha;

    // The confirmed origin; 0 until the dialog confirmed one.
    int setorOrigem() const { return m_setorOrigem; }
    int escopoOrigem() const { return m_escopoOrigem; }

    void importa();

private:
    void mostraGrupos();
    void mostraGrupo();
    TDMBase& m_dm;
    ContextoEscopo m_ctx;
    int m_setorDestino;
    int m_setorOrigem = 0;
    int m_escopoOrigem = 0;
};

// "Importação de Formatação (PCMSO)": the origin and the destination;
// "Confirma" hands the four codes over, the close button clears them.
class TfrmImportaFormatacaoMens : public QDialog {
    Q_OBJECT
public:
    TfrmImportaFormatacaoMens(const QString& setorOrigem, const QString& grupoOrigem, const QString& setorDestino,
        const QString& grupoDestino, QWidget* parent = nullptr);
    QPushButton* bbConfirma;
    QPushButton* bbFecha;
};
