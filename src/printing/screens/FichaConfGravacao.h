#pragma once
// "Confirma a Gravação ?" (TfrmFichaConfGravacao): the print selection
// after a record is saved. "Imprimir:" (record, ASO, header), the specific
// ASO group of Variante31, the options of Variante22 and Variante23, and the
// 46 numbered forms with the panels some need (audiometer and charts, the
// attendance period, the hearing-loss declaration, the psychologist, the
// contact e-mail, the special spirometry). One dialog per record list
// (daLista); it keeps its ticks between saves, except what prepara() sets.
//
// "&Ok" refuses the ASO of a record neither fit nor unfit when the
// parameters ask for it, stores the exam of reference and remembers the
// psychologist; a failed write is reported (and logged) and the dialog
// stays open. Tag is 1 after "&Ok", 0 otherwise; selecao() reads the answer.

#include "core/Variantes.h"
#include "printing/ConfGravacao.h"
#include "printing/DespachoImpressao.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TDMBase;

class TfrmFichaConfGravacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFichaConfGravacao(TDMBase& dm, QWidget* parent = nullptr);

    // The dialog of the record list the editor `w` was opened from (an
    // ancestor named TfrmFichaMedicaTipo, else the outermost ancestor),
    // created as its child on first use and freed with it.
    static TfrmFichaConfGravacao& daLista(TDMBase& dm, QWidget& w);

    // Before each show: the saved record, its exam type and the editor's
    // situation ("A", "I", other), the "Imprimir:" ticks, and the data read
    // afresh (e-mail, audiometer, exam of reference, psychologists).
    void prepara(int idFicha, const QString& tipoExame, const QString& situacao, bool ficha, bool aso, bool cabecalho,
        const Variantes& variantes);
    ImpressaoFicha::SelecaoImpressao selecao() const;

    int Tag = 0;

    QTabWidget* pcPaginas = nullptr;
    QGroupBox* cgImprimir = nullptr;
    std::array<QCheckBox*, 3> cgImprimirItens {}; // "Ficha Médica", "ASO", "Cabeçalho"
    QGroupBox* cgAsoEspecifico = nullptr; // "Aso Específico - 4 Vias"
    QCheckBox* cgImprimirGrafico = nullptr;
    QCheckBox* cgDataExame = nullptr;
    QCheckBox* cgDataProxPeriodico = nullptr;
    QCheckBox* cgLocaleData = nullptr;
    QCheckBox* cg4Vias = nullptr;
    QCheckBox* cgVariante23Anamnese = nullptr; // "Mostrar Codigo GEAP  e Validade"
    QCheckBox* cgNaoMostrarExameClinico = nullptr;
    QCheckBox* cgAsoVariante23Modelo2 = nullptr;
    QCheckBox* cgEspiroCOVID19 = nullptr;
    QGroupBox* cgImprimirForms = nullptr;
    std::array<QCheckBox*, ImpressaoFicha::kFormularios> cgForms {};
    QWidget* pAudiometro = nullptr;
    QLineEdit* edtAudiometro = nullptr;
    QLineEdit* edtDataCalibracao = nullptr;
    QLineEdit* edtExameOcupacional = nullptr;
    QWidget* pGraficoAudio = nullptr;
    QRadioButton* rgUtilizarGeradorSim = nullptr;
    QRadioButton* rgUtilizarGeradorNao = nullptr;
    QWidget* pGraficoAudioPequeno = nullptr;
    QRadioButton* rgAudioModeloPequenoSim = nullptr;
    QRadioButton* rgAudioModeloPequenoNao = nullptr;
    QWidget* pComparecimento = nullptr;
    QLineEdit* edtPeriodo = nullptr;
    QWidget* pPerdaAuditiva = nullptr;
    QPushButton* bPerdaAuditiva = nullptr;
    QWidget* pPsicologo = nullptr;
    QComboBox* cbPsicologo = nullptr;
    QWidget* peMailContato = nullptr;
    QLineEdit* edteMailContato = nullptr;
    QCheckBox* cgReciboAutomatico = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancela = nullptr;

    void ok(); // "&Ok"
    void formsMudaram(); // the panels by the forms ticked
    void asoEspecificoMudou(); // the four options while "Imprimir o Aso Específico" is ticked

public slots:
    void done(int r) override;

private:
    void monta();
    TDMBase& m_dm;
    int m_idFicha = 0;
    QString m_situacao;
    ImpressaoFicha::DadosSelecao m_dados;
    Variantes m_variantes;
    bool m_mostrarGEAP = true; // the box as the dialog last closed
    ImpressaoFicha::Psicologo m_psicologo; // chosen at "&Ok" (form 35)
};
