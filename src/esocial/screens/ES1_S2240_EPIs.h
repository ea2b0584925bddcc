#pragma once
// The S-2240 agent editor `TfrmES1_S2240_EPIs` ("Edição do Agente Nocivo")
// over one harmful agent of a PCMSO group, and its companion
// `TfrmEPILancamentoESOCIAL` that asks for the CA of an equipment item being
// added. The PCMSO scope screen opens the editor through the opener
// registry, handing the agent's keys as the properties "idEscopo" and
// "idCodigo" (and "somenteLeitura" for a closed base year). The agent's
// evaluation is written by "&Grava"; its equipment at once by "Inclui" and
// "Elimina".

#include "esocial/AgenteS2240.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmEPILancamentoESOCIAL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEPILancamentoESOCIAL(QWidget* parent = nullptr);
    int tag() const { return m_tag; }
    QString ca() const;
    void grava();

    QLineEdit* edCA;
    QPushButton* bConsultaCA;
    QPushButton* bbGrava;
    QPushButton* bFecha;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_tag = 0;
};

class TfrmES1_S2240_EPIs : public QDialog {
    Q_OBJECT
public:
    TfrmES1_S2240_EPIs(TDMBase& dm, QWidget* parent = nullptr);

    void grava();
    void incluiEpi();
    void eliminaEpi();
    void carregaCatalogo();
    void carregaConfigurados();
    // What the boxes hold now.
    eSocial::AvaliacaoAgente avaliacao() const;

    QTabWidget* pcPrincipal;
    QPlainTextEdit* mmInformacoes;
    QComboBox* cbTipoAvaliacao;
    QGroupBox* gbDadosQuantitativos;
    QLineEdit* edTecnica;
    QDoubleSpinBox* edIntensidade;
    QDoubleSpinBox* edLimite;
    QComboBox* cbUnidade;
    QComboBox* cbEPC;
    QComboBox* cbEPCEficaz;
    QComboBox* cbEPIUtiliza;
    QComboBox* cbEPIEficaz;
    QComboBox* cbMedProtecao;
    QComboBox* cbCondFuncto;
    QComboBox* cbUsoInint;
    QComboBox* cbPrzValid;
    QComboBox* cbPeriodicTroca;
    QComboBox* cbHigienizacao;
    QLineEdit* edNrProcJud;
    QPushButton* bAjudaProcesso;
    QLineEdit* edPesquisaEpi;
    QTableWidget* dbgCatalogo;
    QTableWidget* dbgConfigurados;
    QPushButton* bbInclui;
    QPushButton* bbElimina;
    QPushButton* bbCadastroEpis;
    QPushButton* bbGrava;
    QPushButton* bbCancela;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();
    void tipoMudou();
    QWidget* campo(const QString& coluna) const;

    TDMBase& m_dm;
    int m_idEscopo = 0;
    int m_idCodigo = 0;
    eSocial::AgenteCarregado m_agente;
    QVector<eSocial::EpiCatalogo> m_catalogo;
    QVector<eSocial::EpiDoAgente> m_configurados;
    bool m_carregado = false;
};
