#pragma once
// `TfrmRelRelatorioAnualAssistentePPRA` ("Assistente (Visualização/Impressão)
// do PCMSO, PGR, AET, etc."): the selected client's PCMSO and PGR with their
// base year, the parts of each document (per-user INI), the options (their
// remembered ticks) and the side screens. The documents read the options
// through opcoes(), never the boxes.

#include "documents/Assistente.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDMBase;
class GrupoOpcoes;

class TfrmRelRelatorioAnualAssistentePPRA : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TipoImpressao MEMBER TipoImpressao)
    Q_PROPERTY(QString TipoChamadaForm MEMBER TipoChamadaForm)
    Q_PROPERTY(bool abertoDoEscopo MEMBER abertoDoEscopo)
public:
    explicit TfrmRelRelatorioAnualAssistentePPRA(TDMBase& dm, QWidget* parent = nullptr);

    QString TipoImpressao = QStringLiteral("PCMSO");
    QString TipoChamadaForm;
    bool abertoDoEscopo = false; // the scope screen is open: no "Formatação"
    QString TipoPGR;
    QString UltimaRevisaoPCMSO;
    int _UltimoAnoBasePCMSO = 0;
    int _UltimoAnoBasePGR = 0;

    // The options and parts as the documents read them.
    const Assistente::Opcoes& opcoes() const;
    Assistente::Partes partes() const;
    GrupoOpcoes& grupos() { return *m_grupos; }

    // What a print stores before its document: the parts in the INI file,
    // the remembered ticks and the logo parameter.
    void gravaEscolhas();
    // The PGR document, once built, after the choices are stored.
    std::function<void(TfrmRelRelatorioAnualAssistentePPRA&)> imprimePGR;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void abertura();
    void anoBaseEscolhido();
    void abreControleRevisoes();
    void imprime(const QString& tipo);
    QWidget* paginaPCMSO();
    QWidget* paginaPGR();
    QWidget* paginaBasicas();
    QWidget* paginaCadastros();

    TDMBase& m_dm;
    bool m_aberto = false;
    GrupoOpcoes* m_grupos = nullptr;
    QLabel* pCliente = nullptr;
    QLabel* pCodPCMSO = nullptr;
    QLabel* pAnoBasePCMSO = nullptr;
    QLineEdit* edtDataIni = nullptr;
    QLineEdit* edtDataFim = nullptr;
    QLabel* pCodPGR = nullptr;
    QLabel* pAnoBasePGR = nullptr;
    QLabel* pPeriodoPGR = nullptr;
    QLineEdit* edtDataIniPGR = nullptr;
    QLineEdit* edtDataFimPGR = nullptr;
    QLineEdit* edtDataUltimaVisita = nullptr;
    QLineEdit* edtDataElaboracaoPGR = nullptr;
    QComboBox* cbAnoBase = nullptr;
    QComboBox* cbSetor_PCMSO = nullptr;
    QComboBox* cbSetor_PGR = nullptr;
    QTabWidget* pcAssistente = nullptr;
    QList<QCheckBox*> cgOpcoesPCMSO;
    QList<QCheckBox*> cgOpcoesPGR;
    QPushButton* bFormatacao = nullptr;
    int m_idUltimoPGR = 0;
};
