#pragma once
// The hazard and risk editor `TfrmPGR_InventarioRiscos_Edicao` ("PGR -
// Edição do Perigo/Risco"): one risk row of the GHE, its exposure profile,
// control measures, classification, monitoring criteria, notes and
// risk-map symbol. "&Grava" writes it through PerigosRiscos::grava (one
// transaction; a change of agent takes the plan items along); a refusal
// shows its message and puts the focus on its field.

#include "pgr/PerigosRiscos.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDMBase;

class TfrmPGR_InventarioRiscos_Edicao : public QDialog {
    Q_OBJECT
public:
    // idAgente 0: a new row of the GHE; else the stored row of that agent.
    TfrmPGR_InventarioRiscos_Edicao(TDMBase& dm, const PGR::GHE& ghe, int idAgente, QWidget* parent = nullptr);

    // The agent of the saved row (the hazard list selects it), 0 before.
    int idRiscoPDCA() const { return m_salvo; }

    // Reads the screen's values, checks and writes; true when saved.
    bool grava();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void monta();
    void mostra();
    void mostraAgente();
    void mostraPerigo();
    void classifica();
    void tipoAvaliacaoMudou();
    void escolheMapa(int tamanho);
    void importaCriterio();
    void importaFonte();
    void cadastroAgentes();
    PerigosRiscos::Risco le() const;
    void focaColuna(const QString& coluna);

    TDMBase& m_dm;
    PGR::GHE m_ghe;
    int m_idAgenteAntigo = 0;
    int m_salvo = 0;
    PerigosRiscos::Risco m_risco;
    QVariantMap m_carregada;
    QString m_setorTexto, m_gheTexto; // "code-description"

    QTabWidget* pcPaginas = nullptr;
    QLineEdit* edtPerigo = nullptr;
    QLabel* lDescPerigo = nullptr;
    QLineEdit* edtAgente = nullptr;
    QLabel* lDescAgente = nullptr;
    QLabel* lTipoRisco = nullptr;
    QLabel* lEsocial = nullptr;
    QPlainTextEdit* memLesoes = nullptr;
    QPlainTextEdit* memFontes = nullptr;
    QPlainTextEdit* memNormatizacao = nullptr;
    QDoubleSpinBox* edtLimite = nullptr;
    QComboBox* cbUnidade = nullptr;
    QDoubleSpinBox* edtIntensidade = nullptr;
    QLineEdit* edtTecnica = nullptr;
    QComboBox* cbTipoAvaliacao = nullptr;
    QList<QComboBox*> m_medidas; // POAD, eficaz, EPC, eficaz, EPI, eficaz
    QComboBox* cbGravidade = nullptr;
    QComboBox* cbExposicao = nullptr;
    QComboBox* cbProbabilidade = nullptr;
    QLabel* lSeveridade = nullptr;
    QLabel* lImpacto = nullptr;
    QLabel* lPrazo = nullptr;
    QPlainTextEdit* memCriterio = nullptr;
    QPlainTextEdit* memObs = nullptr;
    QList<QPushButton*> m_mapas; // small, medium, large, clear
    QLabel* lMapa = nullptr;
    QLabel* lMapaTexto = nullptr;
    QMap<QString, QWidget*> m_campos; // column -> its input
};
